#include "feeds_test_support.h"

#include "foundation/xml_reader.h"
#include "nutrition/brands.h"
#include "nutrition/feed_collection.h"
#include "nutrition/feed_element_reuse.h"

namespace {

// A collection element holding one feed of that ID, name and dry matter.
QByteArray FeedElementReuseCollection(int id, const QString &name, double dryMatter)
{
    TFeedCollection collection;
    auto feed = std::make_shared<TFeed>();
    feed->VarnokID = id;
    feed->FeedName = name;
    feed->DryMatter = dryMatter;
    feed->AddNutrient(TNutrient(QStringLiteral("Calcium"), TNutrientSource::nsAnalysed, 8));
    collection.AddFeed(id, feed);
    QStringList lines;
    collection.AsXML(lines, 0);
    return lines.join(QStringLiteral("\r\n")).toUtf8();
}

class FeedElementReuseTest : public FeedsTest
{
protected:
    // Reads the collection element of text, as the restore reads the feeds each horse carries.
    QStringList read(const QByteArray &text, TFeedCollection &into)
    {
        documents.push_back(std::make_unique<XmlDocument>());
        EXPECT_TRUE(documents.back()->loadText(text));
        return into.LoadFromXMLNode(documents.back()->documentElement(), brands);
    }

    TBrands brands;
    // The documents outlive the guard, as the export file does in a restore.
    std::vector<std::unique_ptr<XmlDocument>> documents;
};

TEST_F(FeedElementReuseTest, AnEqualElementGivesACopyAndADifferentOneIsReadAnew)
{
    const FeedElementReuse reuse;
    TFeedCollection first;
    TFeedCollection same;
    TFeedCollection changed;
    TFeedCollection renamed;
    EXPECT_TRUE(read(FeedElementReuseCollection(-7, QStringLiteral("Hay"), 50), first).isEmpty());
    EXPECT_TRUE(read(FeedElementReuseCollection(-7, QStringLiteral("Hay"), 50), same).isEmpty());
    // The same ID with other content is another feed, not the one read before.
    EXPECT_TRUE(read(FeedElementReuseCollection(-7, QStringLiteral("Hay"), 60), changed).isEmpty());
    EXPECT_TRUE(read(FeedElementReuseCollection(-7, QStringLiteral("Hay 2"), 50), renamed).isEmpty());

    ASSERT_NE(same.GetFeed(-7), nullptr);
    EXPECT_EQ(same.GetFeed(-7)->FeedName, QStringLiteral("Hay"));
    EXPECT_DOUBLE_EQ(same.GetFeed(-7)->DryMatter, 50);
    EXPECT_EQ(same.GetFeed(-7)->NutrientCount(), first.GetFeed(-7)->NutrientCount());
    ASSERT_NE(changed.GetFeed(-7), nullptr);
    EXPECT_DOUBLE_EQ(changed.GetFeed(-7)->DryMatter, 60);
    ASSERT_NE(renamed.GetFeed(-7), nullptr);
    EXPECT_EQ(renamed.GetFeed(-7)->FeedName, QStringLiteral("Hay 2"));

    // Each collection owns its feed: a change to one reaches no other.
    EXPECT_NE(same.GetFeed(-7), first.GetFeed(-7));
    first.GetFeed(-7)->FeedName = QStringLiteral("Edited");
    TFeedCollection later;
    EXPECT_TRUE(read(FeedElementReuseCollection(-7, QStringLiteral("Hay"), 50), later).isEmpty());
    EXPECT_EQ(same.GetFeed(-7)->FeedName, QStringLiteral("Hay"));
    EXPECT_EQ(later.GetFeed(-7)->FeedName, QStringLiteral("Hay"));
}

TEST_F(FeedElementReuseTest, ADamagedFeedIsToldEachTimeItIsRead)
{
    const QByteArray damaged = FeedElementReuseCollection(-7, QStringLiteral("Hay"), 50)
                                   .replace(QByteArray("<Origin>"), QByteArray("<Origin>x"));
    ASSERT_TRUE(damaged.contains("<Origin>x"));
    const FeedElementReuse reuse;
    for (int round = 0; round < 2; ++round) {
        TFeedCollection collection;
        EXPECT_FALSE(read(damaged, collection).isEmpty()) << "round " << round;
        ASSERT_NE(collection.GetFeed(-7), nullptr);
    }
}

} // namespace
