/*
 * Checks how TFeed takes a record of the web service, in which an outer feed element carries name,
 * description, url and brand_id as attributes and the Feed element itself as base64 content.
 * LoadfromVarnokFeed2 unpacks such a record, reads the inner element and lets the attributes
 * override it. A record that cannot be unpacked or read makes the call fail with a message, while
 * a damaged brand_id goes into problems and the load succeeds.
 */
#include "feeds_test_support.h"

#include "foundation/base64_text.h"
#include "nutrition/brands.h"
#include "nutrition/feed.h"
#include "support/shipped_translation.h"

namespace {
// A record of the web service around a Feed element.
QByteArray record(const QByteArray &feedElement, const QByteArray &attributes)
{
    // Base64 keeps the inner markup out of the outer parse. The line breaks and spaces around it
    // become part of the content, so decoding has to cope with them.
    return "<?xml version=\"1.0\"?>\n<feed " + attributes + "><content>\n  " + EncodeBase64Bytes(feedElement)
        + "\n</content></feed>";
}

// This description and url are the service's placeholder texts: the loader treats them as nothing
// given and keeps those of the inner element.
const QByteArray ServiceAttributes =
    "name=\"Oats (service)\" description=\"Feed description missing\" url=\"Feed URL missing\" brand_id=\"12\"";

class FeedWebRecordTest : public FeedsTest
{
protected:
    FeedWebRecordTest() { brands.AddBrand(12, std::make_unique<TBrand>(12, QStringLiteral("Oats & Co"))); }

    TBrands brands;
    QStringList problems;
};
} // namespace

TEST_F(FeedWebRecordTest, TheServiceNameAlwaysWinsAndPlaceholdersKeepTheInnerTexts)
{
    TFeed feed;
    ASSERT_TRUE(feed.LoadfromVarnokFeed2(record(FeedFixture(QStringLiteral("feed/OatsFeed.xml")), ServiceAttributes),
                                         brands, problems));
    EXPECT_TRUE(problems.isEmpty());
    EXPECT_EQ(feed.FeedName, QStringLiteral("Oats (service)"));
    EXPECT_EQ(feed.UserText, QStringLiteral("Rolled & steamed, < 5 % husk, \"soft\""));
    EXPECT_EQ(feed.FeedUrl, QStringLiteral("https://oats.example/?a=1&b=2"));
    EXPECT_EQ(feed.BrandID, 12);
    EXPECT_EQ(feed.BrandName, QStringLiteral("Oats & Co"));
    EXPECT_EQ(feed.NutrientCount(), 4);
    EXPECT_EQ(feed.VarnokID, 1234);

    // Real texts replace the inner ones, with the escaped ampersand decoded. Brand 77 is not
    // registered in the fixture, so its name becomes MYFEED.
    TFeed described;
    ASSERT_TRUE(described.LoadfromVarnokFeed2(
        record(FeedFixture(QStringLiteral("feed/OatsFeed.xml")),
               "name=\"N\" description=\"From &amp; the service\" url=\"https://service.example/\" brand_id=\"77\""),
        brands, problems));
    EXPECT_EQ(described.UserText, QStringLiteral("From & the service"));
    EXPECT_EQ(described.FeedUrl, QStringLiteral("https://service.example/"));
    EXPECT_EQ(described.BrandName, QStringLiteral("MYFEED"));
}

TEST_F(FeedWebRecordTest, TemplateIDIsReadAndFeedTemplateWins)
{
    const QByteArray withID = "<Feed><FeedName>x</FeedName><TemplateID>104</TemplateID><VarnokID>1</VarnokID>"
                              "<BrandID>1</BrandID><Origin>47</Origin><Updated>01/01/2020/10/00</Updated></Feed>";
    TFeed feed;
    ASSERT_TRUE(feed.LoadfromVarnokFeed2(record(withID, ServiceAttributes), brands, problems));
    EXPECT_EQ(feed.FeedTemplate, TFeedTemplate::TemplateFeed_HaylageEarlyCut);
    EXPECT_TRUE(problems.isEmpty());

    QByteArray both = withID;
    // Matches just the closing tag of the whole element, since that of FeedName goes on before its
    // bracket. Both template elements are then present, and the name outranks the number 104.
    both.replace("</Feed>", "<FeedTemplate>TemplateFeed_Straw</FeedTemplate></Feed>");
    ASSERT_TRUE(feed.LoadfromVarnokFeed2(record(both, ServiceAttributes), brands, problems));
    EXPECT_EQ(feed.FeedTemplate, TFeedTemplate::TemplateFeed_Straw);
}

TEST_F(FeedWebRecordTest, ARecordThatCannotBeTakenLeavesTheFeedUnchanged)
{
    ASSERT_TRUE(UseShippedTranslation(test.context));
    struct Case
    {
        const char *name;
        QByteArray body;
        const char *message;
    };
    // The rows fail one stage later each time: outer XML, content, UTF-8 decoding (the bytes ff
    // and fe cannot occur in UTF-8), inner XML, inner root element.
    const Case table[] = {
        {"not XML", "<feed name=\"x\"><content>", "Download of a feed terminated"},
        {"no content", "<feed name=\"Oats\"/>", "Oats\r\nError Decoding Feed XML"},
        {"not UTF-8",
         "<feed name=\"Oats\"><content>" + EncodeBase64Bytes("<Feed>\xff\xfe</Feed>") + "</content></feed>",
         "Decoding Feed XML"},
        {"inner text not XML", record("<Feed><FeedName>", ServiceAttributes), "Error reading Oats (service)"},
        {"inner element not a Feed", record("<Horse/>", ServiceAttributes), "Error reading Oats (service)"},
    };
    for (const Case &c : table) {
        SCOPED_TRACE(c.name);
        TFeed feed;
        // Old values in place show whether a failing load wrote anything before it gave up.
        feed.FeedName = QStringLiteral("Old");
        feed.AddNutrient(TNutrient(QStringLiteral("Calcium"), TNutrientSource::nsAnalysed, 3));
        const OperationResult result = feed.LoadfromVarnokFeed2(c.body, brands, problems);
        EXPECT_FALSE(result);
        EXPECT_TRUE(result.message.contains(QLatin1String(c.message))) << result.message.toStdString();
        EXPECT_EQ(feed.FeedName, QStringLiteral("Old"));
        EXPECT_EQ(feed.NutrientCount(), 1);
    }
}

TEST_F(FeedWebRecordTest, ADamagedBrandIDIsReportedAndTheFeedIsKept)
{
    TFeed feed;
    ASSERT_TRUE(feed.LoadfromVarnokFeed2(
        record(FeedFixture(QStringLiteral("feed/OatsFeed.xml")), "name=\"Oats\" brand_id=\"twelve\""), brands,
        problems));
    // One entry: the absent description and url are not reported, just the brand_id that is no
    // number.
    ASSERT_EQ(problems.size(), 1);
    EXPECT_TRUE(problems.first().startsWith(QStringLiteral("brand_id")));
    EXPECT_EQ(feed.BrandID, 12); // the inner BrandID stays
    EXPECT_EQ(feed.NutrientCount(), 4);
}
