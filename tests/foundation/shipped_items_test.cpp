#include "foundation/shipped_items.h"
#include "support/temp_known_folders.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

namespace {
// Items 1 to 5 of a shipped collection "Items.xml", whose earlier version the history knows: the
// digests are the items' texts.
class ShippedItemsTest : public ::testing::Test
{
protected:
    ShippedItemsTest()
    {
        UseTempKnownFolders(test.context.folders, root);
        root.write(QStringLiteral("installed/resources/ShippedHistory.sha256"),
                   TextDigest(QStringLiteral("1 old")) + "  Items.xml#1\n" + TextDigest(QStringLiteral("1 new"))
                       + "  Items.xml#1\n" + TextDigest(QStringLiteral("2 old")) + "  Items.xml#2\n"
                       + TextDigest(QStringLiteral("2 new")) + "  Items.xml#2\n");
    }

    // The items the working copy takes from the shipped file of the text, which ships items 1 and 2
    // in their new form and 3 as new; working: each item's text in the copy.
    QList<int> take(const QByteArray &shippedText, const std::map<int, QString> &working)
    {
        root.write(QStringLiteral("installed/resources/Items.xml"), shippedText);
        TShippedItems items(QStringLiteral("Items.xml"), root.filePath(QStringLiteral("Items.xml.shipped")));
        if (!items.ShippedFileIsNew(root.filePath(QStringLiteral("installed/resources/Items.xml"))))
            return {};
        const std::map<int, QByteArray> shipped{{1, TextDigest(QStringLiteral("1 new"))},
                                                {2, TextDigest(QStringLiteral("2 new"))},
                                                {3, TextDigest(QStringLiteral("3 new"))}};
        const QList<int> taken = items.ItemsToTake(shipped, [&working](int id) -> std::optional<QByteArray> {
            const auto item = working.find(id);
            return item == working.end() ? std::nullopt : std::optional(TextDigest(item->second));
        });
        EXPECT_TRUE(items.WriteRecord());
        return taken;
    }

    TempDataRoot root;
    TestContext test;
};
} // namespace

// A copy made by a program that kept no record: an item in an earlier shipped form is taken, a
// changed one kept, a missing one added; the record then tells the next comparison what the copy
// was compared with.
TEST_F(ShippedItemsTest, WithoutARecordTheHistoryTellsTheItemsNobodyChanged)
{
    EXPECT_EQ(take("v2", {{1, QStringLiteral("1 old")}, {2, QStringLiteral("2 mine")}, {4, QStringLiteral("web")}}),
              QList<int>({1, 3}));
}

TEST_F(ShippedItemsTest, ARecordedCopyTakesWhatNobodyChangedAndLeavesOutWhatItLost)
{
    // The first comparison records the shipped forms; then a newer program ships new forms of all.
    ASSERT_EQ(take("v2", {{1, QStringLiteral("1 new")}, {2, QStringLiteral("2 new")}, {3, QStringLiteral("3 new")}}),
              QList<int>());
    EXPECT_EQ(take("v2", {}), QList<int>()) << "an unchanged shipped file is not compared again";

    root.write(QStringLiteral("installed/resources/ShippedHistory.sha256"), "");
    root.write(QStringLiteral("Items.xml.shipped"),
               root.read(QStringLiteral("Items.xml.shipped"))
                   .replace(TextDigest(QStringLiteral("1 new")), TextDigest(QStringLiteral("1 v2")))
                   .replace(TextDigest(QStringLiteral("2 new")), TextDigest(QStringLiteral("2 v2")))
                   .replace(TextDigest(QStringLiteral("3 new")), TextDigest(QStringLiteral("3 v2"))));
    // 1 as it was shipped: taken; 2 changed since: kept; 3 lost since: stays away.
    EXPECT_EQ(take("v3", {{1, QStringLiteral("1 v2")}, {2, QStringLiteral("2 mine")}}), QList<int>({1}));
}
