/*
 * Checks the rules that turn a tree node into its popup menu. Each case fills a TTreePopupNode,
 * has TreePopupTableFor build the table from it, and reads single entries back with EntryOf. The
 * first test compares visibility, the second whether an entry can be chosen, the third captions
 * and image numbers. The node's kind and flags are the only input that varies, so a changed rule
 * shows up as one failing case.
 */
#include "presentation/tree_popup_rules.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

namespace {

using Item = TTreePopupItem;
using Kind = TTreePopupNode::Kind;

// The items shown, as letters in menu order: S show, D delete, R rename, E e-mail, C copy,
// X export file, I horse import, Z reset, M move (save, read and testing never show).
QString ShownItems(const TTreePopupTable &table)
{
    // The three '!' items stand for entries no node may show. No expected string holds a '!', so
    // one of them turning visible fails the comparison. The letters come out in the order of this
    // array, so the table's own order is not tested.
    const std::pair<Item, char> letters[] = {
        {Item::Show, 'S'},
        {Item::Save, '!'},
        {Item::Delete, 'D'},
        {Item::Rename, 'R'},
        {Item::Email, 'E'},
        {Item::CopyObject, 'C'},
        {Item::ReadObject, '!'},
        {Item::MakeExportFile, 'X'},
        {Item::ImportExternalHorse, 'I'},
        {Item::ResetObjectProperties, 'Z'},
        {Item::MoveObject, 'M'},
        {Item::Testing, '!'},
    };
    QString shown;
    for (const auto &[item, letter] : letters)
        if (EntryOf(table, item).visible)
            shown += QLatin1Char(letter);
    return shown;
}

// The three flags are independent fields; the cases set at most one at a time, which leaves
// combinations untested. The name "L" turns up again in the expected captions.
TTreePopupNode List(bool stableList, bool guaranty, bool own)
{
    TTreePopupNode node;
    node.kind = Kind::FeedList;
    node.name = QStringLiteral("L");
    node.stableFeedList = stableList;
    node.guarantyList = guaranty;
    node.ownFeedsList = own;
    return node;
}

TEST(TreePopupRules, EachKindOfNodeShowsItsItems)
{
    TestContext test;
    TTreePopupNode stable{Kind::Stable, QStringLiteral("Hilltop")};
    TTreePopupNode horse{Kind::Horse, QStringLiteral("Bess")};
    struct Case
    {
        const char *what;
        TTreePopupNode node;
        const char *shown;
    } cases[] = {
        {"stable", stable, "SDREXIZ"},
        {"horse", horse, "SDRECXM"},
        {"ordinary feed list", List(false, false, false), "SDRECX"},
        {"stable feed list", List(true, false, false), "SEX"},
        {"guaranty list", List(false, true, false), "S"},
        {"own-feeds list", List(false, false, true), "S"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ShownItems(TreePopupTableFor(c.node)), QString::fromLatin1(c.shown));
    }
}

TEST(TreePopupRules, ResetCanBeChosenOnlyForAStableThatIsNotNormal)
{
    TestContext test;
    TTreePopupNode stable{Kind::Stable, QStringLiteral("Hilltop")};
    // A new stable node counts as normal, so its reset entry is visible (the 'Z' above) but
    // disabled.
    EXPECT_FALSE(EntryOf(TreePopupTableFor(stable), Item::ResetObjectProperties).enabled);
    stable.normalStable = false;
    EXPECT_TRUE(EntryOf(TreePopupTableFor(stable), Item::ResetObjectProperties).enabled);
    // Clearing normalStable must not cost the stable its other entries.
    EXPECT_TRUE(EntryOf(TreePopupTableFor(stable), Item::Delete).enabled);
}

TEST(TreePopupRules, CaptionsAndCopyImagesFollowTheNode)
{
    TestContext test; // no texts loaded: every text is its key
    TTreePopupNode stable{Kind::Stable, QStringLiteral("Hilltop")};
    TTreePopupNode horse{Kind::Horse, QStringLiteral("Bess")};
    const TTreePopupNode list = List(false, false, false);
    struct Case
    {
        TTreePopupNode node;
        Item item;
        const char *caption;
        // Only the two copy entries expect a picture, 26 for a horse and 30 for a feed list; the
        // others expect -1.
        int image;
    } cases[] = {
        {stable, Item::Show, "ShowTxt: Hilltop", -1},
        {horse, Item::Show, "ShowTxt: Bess", -1},
        {horse, Item::Email, "ExportTxt: Bess (EmailTxt)", -1},
        {stable, Item::MakeExportFile, "ExportFileTxt: Hilltop", -1},
        {horse, Item::MakeExportFile, "SaveTxt ExportFileTxt: Bess", -1},
        {list, Item::MakeExportFile, "SaveTxt ExportFileTxt: L", -1},
        {horse, Item::CopyObject, "CopyHorseTxt: Bess", 26},
        {list, Item::CopyObject, "CopyTxt: L", 30},
        {horse, Item::MoveObject, "MoveTxt: Bess", -1},
        {stable, Item::ResetObjectProperties, "ResetToNormalTxt: stableTxt", -1},
        {stable, Item::Save, "SaveTxt localFileTxt: Hilltop", -1},
        {horse, Item::Save, "SaveTxt: Bess", -1},
        {stable, Item::ImportExternalHorse, "ImportExternalHorseTxt", -1},
    };
    for (const Case &c : cases) {
        // The table is held in a local because the entry below is taken from it by reference.
        // Captions are filled in for hidden entries too, which is why Save has cases here.
        const TTreePopupTable table = TreePopupTableFor(c.node);
        const TTreePopupEntry &entry = EntryOf(table, c.item);
        EXPECT_EQ(entry.caption, QString::fromLatin1(c.caption)) << TreePopupItemName(c.item).toStdString();
        EXPECT_EQ(entry.imageIndex, c.image) << TreePopupItemName(c.item).toStdString();
    }
}

} // namespace
