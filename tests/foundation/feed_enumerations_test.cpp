#include "foundation/feed_enumerations.h"

#include <gtest/gtest.h>
#include <stdexcept>

TEST(FeedEnumerations, FeedSourceNamesAndTheirTwoDefaults)
{
    for (std::size_t index = 0; index < FeedSourceStoredNames.size(); ++index) {
        const auto source = static_cast<TFeedSource>(index);
        EXPECT_EQ(FeedSourceToStr(source), FeedSourceName(source));
        EXPECT_EQ(StrToFeedSource(FeedSourceName(source)), source);
        EXPECT_EQ(FeedSourceOfName(FeedSourceName(source)), source);
    }
    EXPECT_EQ(FeedSourceName(TFeedSource::publicsource), QStringLiteral("Publicsource"));
    EXPECT_EQ(StrToFeedSource(QString()), TFeedSource::ownersource);
    EXPECT_EQ(StrToFeedSource(QStringLiteral("guaranty")), TFeedSource::ownersource);
    EXPECT_EQ(FeedSourceOfName(QString()), TFeedSource::guaranty);
    try {
        FeedSourceToStr(static_cast<TFeedSource>(7));
        ADD_FAILURE() << "no exception";
    } catch (const std::invalid_argument &error) {
        EXPECT_STREQ(error.what(), "FeedSourceToStr: Unknown \"TFeedSource\" value");
    }
}

TEST(FeedEnumerations, FeedTypeNames)
{
    const char *expected[] = {"Pasture", "Haylage",         "Hay",         "Roots",     "Concentrate",
                              "Grain",   "Vitamin/Mineral", "FeedMix/TMR", "Digestive", "Medical"};
    for (int index = 0; index < 10; ++index) {
        const auto type = static_cast<TFeedType>(index);
        EXPECT_EQ(FeedTypeToString(type), QLatin1String(expected[index]));
        EXPECT_EQ(FeedTypeOfName(QLatin1String(expected[index])), type);
        EXPECT_EQ(StringToFeedType(QLatin1String(expected[index])), type);
    }
    EXPECT_EQ(FeedTypeOfName(QStringLiteral("Straw")), TFeedType::hay);
    EXPECT_EQ(FeedTypeOfName(QStringLiteral("pasture")), TFeedType::hay);
    EXPECT_EQ(FeedTypeName(static_cast<TFeedType>(10)), QString());
    EXPECT_THROW(FeedTypeToString(static_cast<TFeedType>(10)), std::invalid_argument);
}

TEST(FeedEnumerations, FeedTemplatesByNameAndID)
{
    EXPECT_EQ(FeedTemplateID(TFeedTemplate::TemplateFeed_NotTemplate), 0);
    EXPECT_EQ(FeedTemplateID(TFeedTemplate::TemplateFeed_HayEarlyCut), 100);
    EXPECT_EQ(FeedTemplateID(TFeedTemplate::TemplateFeed_PastureWinter), 112);
    for (std::size_t index = 0; index < FeedTemplateValueNames.size(); ++index) {
        const auto feedTemplate = static_cast<TFeedTemplate>(index);
        EXPECT_EQ(FeedTemplateOfText(FeedTemplateName(feedTemplate)), feedTemplate);
        if (index > 0) {
            EXPECT_EQ(FeedTemplateOfText(QString::number(FeedTemplateID(feedTemplate))), feedTemplate);
        }
    }
    const struct
    {
        const char *text;
        TFeedTemplate expected;
    } cases[] = {{"105", TFeedTemplate::TemplateFeed_HaylageMediumCut},
                 {"TemplateFeed_Straw", TFeedTemplate::TemplateFeed_Straw},
                 {"99", TFeedTemplate::TemplateFeed_NotTemplate},
                 {"113", TFeedTemplate::TemplateFeed_NotTemplate},
                 {"105a", TFeedTemplate::TemplateFeed_NotTemplate},
                 {" 105", TFeedTemplate::TemplateFeed_NotTemplate},
                 {"-100", TFeedTemplate::TemplateFeed_NotTemplate},
                 {"", TFeedTemplate::TemplateFeed_NotTemplate},
                 {"templatefeed_straw", TFeedTemplate::TemplateFeed_NotTemplate}};
    for (const auto &row : cases)
        EXPECT_EQ(FeedTemplateOfText(QLatin1String(row.text)), row.expected) << row.text;
}

TEST(FeedEnumerations, NutrientSourceIgnoresOnlyAsciiCase)
{
    EXPECT_EQ(NutrientSourceName(TNutrientSource::nsTemplated), QStringLiteral("Templated"));
    EXPECT_EQ(NutrientSourceOfName(QStringLiteral("USERDEFINED")), TNutrientSource::nsUserdefined);
    EXPECT_EQ(NutrientSourceOfName(QStringLiteral("templated")), TNutrientSource::nsTemplated);
    EXPECT_EQ(NutrientSourceOfName(QStringLiteral("Unknown")), TNutrientSource::nsAnalysed);
    EXPECT_EQ(NutrientSourceOfName(QString()), TNutrientSource::nsAnalysed);
    // U+0130 (dotted capital I) folds to "i" only under Unicode rules.
    EXPECT_EQ(NutrientSourceOfName(QStringLiteral("Userdef\u0130ned")), TNutrientSource::nsAnalysed);
}

TEST(FeedEnumerations, FeedClassOfEveryType)
{
    const struct
    {
        TFeedType type;
        int index;
        const char *textKey;
    } cases[] = {{TFeedType::pasture, 0, "RoughageTxt"},
                 {TFeedType::haylage, 0, "RoughageTxt"},
                 {TFeedType::hay, 0, "RoughageTxt"},
                 {TFeedType::roots, 0, "RoughageTxt"},
                 {TFeedType::concentrate, 1, "ConcentrateTxt"},
                 {TFeedType::grain, 1, "ConcentrateTxt"},
                 {TFeedType::vitminmix, 2, "FeedSupplementTxt"},
                 {TFeedType::feedmix_tmr, 0, "RoughageTxt"},
                 {TFeedType::digestive, 3, "DigestiveMedicalFeedsTxt"},
                 {TFeedType::medical, 3, "DigestiveMedicalFeedsTxt"}};
    const TFeedClass byIndex[] = {RoughageFeeds, ConcentrateFeeds, SupplementFeeds, DigestiveMedicalFeeds};
    for (const auto &row : cases) {
        EXPECT_EQ(FeedClassIndex(row.type), row.index) << int(row.type);
        EXPECT_TRUE(FeedClassOfType(row.type) == byIndex[row.index]) << int(row.type);
        EXPECT_TRUE(FeedClassOfType(row.type).contains(row.type));
        // Until the translations are loaded a key translates to itself.
        EXPECT_EQ(FeedClassText(row.type), QLatin1String(row.textKey));
    }
}

TEST(FeedEnumerations, FeedSetsHoldTheirTypes)
{
    EXPECT_TRUE(BucketFeeds.contains(TFeedType::roots));
    EXPECT_TRUE(RoughageFeeds.contains(TFeedType::roots));
    EXPECT_FALSE(BucketFeeds.contains(TFeedType::hay));
    EXPECT_TRUE(PastureFeeds.contains(TFeedType::pasture));
    EXPECT_FALSE(PastureFeeds.contains(TFeedType::haylage));
    EXPECT_TRUE(NonMedicalFeeds.contains(TFeedType::feedmix_tmr));
    EXPECT_FALSE(NonMedicalFeeds.contains(TFeedType::digestive));
    EXPECT_FALSE(NonMedicalFeeds.contains(TFeedType::medical));
    EXPECT_TRUE(OtherFeeds == DigestiveMedicalFeeds);
    EXPECT_EQ(TID_FeedClass(3).ID_FeedClass, 3);
}

TEST(FeedEnumerations, RoundUpToStep)
{
    const struct
    {
        double amount;
        int step;
        double expected;
    } cases[] = {{2.6, 250, 2.75}, {2.5, 250, 2.75}, {2.0, 250, 2.25}, {2.8, 250, 3.0},
                 {0.1, 250, 0.25}, {2.6, 500, 3.0},  {2.6, 0, 2.6},    {2.6, -250, 2.6}};
    for (const auto &row : cases)
        EXPECT_NEAR(RoundUpToStep(row.amount, row.step), row.expected, 1e-9) << row.amount << " step " << row.step;
}

TEST(FeedEnumerations, NutrientColourLegendOnlyForOwnFeeds)
{
    EXPECT_EQ(NutrientColourLegendHTML(TFeedSource::guaranty), QString());
    EXPECT_EQ(NutrientColourLegendHTML(TFeedSource::publicsource), QString());
    EXPECT_EQ(NutrientColourLegendHTML(TFeedSource::ownersource),
              QStringLiteral("<font face=\"Arial, Helvetica, sans-serif\" size=\"1\" color=\"black\" face=\"bold\">"
                             "BlackTxt: AnalysedNutrientTxt.<Br><font color=\"grey\">GreyTxt: "
                             "TemplateValueSelectedByVandrelTxt.<BR><font color=\"green\">GreenTxt: "
                             "UserDefinedNutrientTxt</font><br><br>"));
}
