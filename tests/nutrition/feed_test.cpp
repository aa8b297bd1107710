/*
 * Checks how a feed stores its nutrients, converts them between dry matter and feed basis and
 * decides whether it matches another feed, and also its copies, icons and brand names. A feed is
 * built in memory, often by the hay helper, then changed and read back through its own methods.
 * Order matters in the basis tests, since a conversion rewrites the stored values that later lines
 * read. The brand name test also fills the shared Nutrition() catalogue and sets up a TestContext
 * before doing so.
 */
#include "feeds_test_support.h"

#include "nutrition/brands.h"
#include "nutrition/feed.h"

#include <cmath>

namespace {
TFeed hay(double dryMatter)
{
    TFeed feed;
    feed.FeedName = QStringLiteral("Hay");
    feed.FeedType = TFeedType::hay;
    feed.DryMatter = dryMatter;
    feed.Origin = 47;
    return feed;
}
} // namespace

TEST(Feed, AddingANutrientTwiceKeepsTheFirstWhileSetReplaces)
{
    TFeed feed;
    EXPECT_TRUE(feed.AddNutrient(TNutrient(QStringLiteral("Calcium"), TNutrientSource::nsAnalysed, 5)));
    // The name alone is the key: a second Calcium is refused with false even though its source
    // differs, and the first value stays.
    EXPECT_FALSE(feed.AddNutrient(TNutrient(QStringLiteral("Calcium"), TNutrientSource::nsUserdefined, 9)));
    EXPECT_DOUBLE_EQ(feed.GetStoredValue(QStringLiteral("Calcium")), 5);
    EXPECT_FALSE(feed.HasNutrient(QStringLiteral("calcium"))); // names compare with case

    // SetNutrient covers both cases: Calcium exists and is replaced, source included, while Sodium
    // is new and is added. The count is therefore 2 and not 3.
    feed.SetNutrient(TNutrient(QStringLiteral("Calcium"), TNutrientSource::nsTemplated, 7));
    feed.SetNutrient(TNutrient(QStringLiteral("Sodium"), TNutrientSource::nsAnalysed, 1));
    EXPECT_EQ(feed.NutrientCount(), 2);
    EXPECT_DOUBLE_EQ(feed.GetStoredValue(QStringLiteral("Calcium")), 7);
    EXPECT_EQ(feed.GetNutrient(QStringLiteral("Calcium"))->NutrientSource, TNutrientSource::nsTemplated);
    EXPECT_EQ(feed.GetNutrient(QStringLiteral("Biotin")), nullptr);
    // An absent nutrient reads as 0, just like a stored zero. GetNutrient or HasNutrient tells the
    // two apart.
    EXPECT_DOUBLE_EQ(feed.GetStoredValue(QStringLiteral("Biotin")), 0);
}

TEST(Feed, ChecksumAndPlaceHolder)
{
    TFeed feed = hay(85.9);
    EXPECT_TRUE(feed.IsPlaceHolder());
    feed.AddNutrient(TNutrient(QStringLiteral("Calcium"), TNutrientSource::nsAnalysed, 12.36));
    EXPECT_FALSE(feed.IsPlaceHolder());
    // Fractions are cut off, not rounded: 85.9 counts as 85, and 12.36 counts as tenths, 123.6,
    // cut to 123. The sum is 258.
    EXPECT_EQ(feed.CheckSumNow(), 85 + 47 + 3 + 123);
    // Lacking nutrients does not by itself make a placeholder: the default feed has none either
    // and is not one.
    EXPECT_FALSE(TFeed().IsPlaceHolder());
}

TEST(Feed, ValuesMoveBetweenDryMatterAndFeedBasis)
{
    TFeed feed = hay(50);
    feed.AddNutrient(TNutrient(QStringLiteral("Calcium"), TNutrientSource::nsAnalysed, 8));
    feed.ExpressPerKGFeed();
    // Half of the feed is dry matter, so 8 per kg dry matter is stored as 8 * 50 / 100 = 4. The
    // dry matter value is then worked back as 4 * 100 / 50 = 8, so the feed must know which basis
    // its stored values are on.
    EXPECT_DOUBLE_EQ(feed.GetStoredValue(QStringLiteral("Calcium")), 4);
    EXPECT_DOUBLE_EQ(feed.GetNutrientDMValue(QStringLiteral("Calcium")), 8);
    feed.ExpressPerKGDM();
    EXPECT_DOUBLE_EQ(feed.GetStoredValue(QStringLiteral("Calcium")), 8);
}

TEST(Feed, AFeedWithoutDryMatterNeverGivesInfiniteValues)
{
    TFeed feed = hay(0);
    feed.AddNutrient(TNutrient(QStringLiteral("Calcium"), TNutrientSource::nsAnalysed, 8));
    // With no dry matter the dry matter value is given as 0, whatever is stored; the stored 8 is
    // untouched until the change to feed basis makes it 8 * 0 / 100 = 0.
    EXPECT_DOUBLE_EQ(feed.GetNutrientDMValue(QStringLiteral("Calcium")), 0);
    feed.ExpressPerKGDM();
    EXPECT_DOUBLE_EQ(feed.GetStoredValue(QStringLiteral("Calcium")), 8);
    feed.ExpressPerKGFeed();
    EXPECT_DOUBLE_EQ(feed.GetStoredValue(QStringLiteral("Calcium")), 0);
}

TEST(Feed, CompatibilityComparesTypeDryMatterCalciumAndSelenium)
{
    struct Case
    {
        const char *name;
        double dryMatter;
        double calcium;
        TFeedType type;
        bool compatible;
    };
    // Dry matter is compared to two decimals, cut off and not rounded: 85.001 and 85.009 both
    // count as 85.00, while 85.01 is a different value. Rounding would turn 85.009 into 85.01 and
    // fail the first row. Each of the last two rows changes one other property.
    const Case table[] = {
        {"85.001 vs 85.009", 85.009, 4, TFeedType::hay, true},
        {"85.00 vs 85.01", 85.01, 4, TFeedType::hay, false},
        {"other calcium", 85.001, 4.5, TFeedType::hay, false},
        {"other type", 85.001, 4, TFeedType::haylage, false},
    };
    TFeed first = hay(85.001);
    first.AddNutrient(TNutrient(QStringLiteral("Calcium"), TNutrientSource::nsAnalysed, 4));
    for (const Case &c : table) {
        SCOPED_TRACE(c.name);
        TFeed second = hay(c.dryMatter);
        second.FeedType = c.type;
        second.AddNutrient(TNutrient(QStringLiteral("Calcium"), TNutrientSource::nsAnalysed, c.calcium));
        EXPECT_EQ(first.IsCompatible(&second), c.compatible);
    }
    EXPECT_FALSE(first.IsCompatible(nullptr));

    // Values from a damaged file, far beyond the range of an integer, are compared as they are.
    const struct
    {
        double first;
        double second;
        bool compatible;
    } huge[] = {
        {1e54, 1e54, true},
        {1e54, 5e54, false},
        {1e54, -1e54, false},
        {1e300, 1e300, true},
        {std::nan(""), std::nan(""), false},
    };
    // NaN equals nothing, not even itself, so two feeds holding it are not compatible.
    for (const auto &c : huge) {
        SCOPED_TRACE(c.first);
        TFeed one = hay(c.first);
        TFeed other = hay(c.second);
        EXPECT_EQ(one.IsCompatible(&other), c.compatible);
        // Dry matter is made equal and valid here, so the second comparison can depend only on
        // selenium.
        one.DryMatter = other.DryMatter = 85;
        one.AddNutrient(TNutrient(QStringLiteral("Selenium"), TNutrientSource::nsAnalysed, c.first));
        other.AddNutrient(TNutrient(QStringLiteral("Selenium"), TNutrientSource::nsAnalysed, c.second));
        EXPECT_EQ(one.IsCompatible(&other), c.compatible);
    }
}

TEST(Feed, TheCopyIsIndependentAndLeavesTheDocumentationOut)
{
    TFeed feed = hay(85);
    feed.BrandID = 12;
    feed.Documentation = QStringLiteral("laboratory notes");
    feed.AddNutrient(TNutrient(QStringLiteral("Calcium"), TNutrientSource::nsAnalysed, 4));
    const std::unique_ptr<TFeed> copy = feed.GetFeedCopy();
    // Changing the nutrient through the copy must not reach the original, so the copy needs
    // nutrient objects of its own and not shared pointers.
    copy->GetNutrient(QStringLiteral("Calcium"))->Value = 9;
    EXPECT_DOUBLE_EQ(feed.GetStoredValue(QStringLiteral("Calcium")), 4);
    EXPECT_EQ(copy->BrandID, 12);
    EXPECT_EQ(copy->FeedName, feed.FeedName);
    EXPECT_TRUE(copy->Documentation.isEmpty());
}

TEST(Feed, IconsFollowClassSourceAndGenericBrand)
{
    struct Case
    {
        TFeedType type;
        TFeedSource source;
        const char *brand;
        int icon;
        int typeIcon;
    };
    // The first two rows differ only in brand name: the GENERIC mark gives 39 and a company name
    // 43. The type icon is the same for both, as it does not depend on the brand.
    const Case table[] = {
        {TFeedType::concentrate, TFeedSource::guaranty, "GENERIC47", 39, 64},
        {TFeedType::concentrate, TFeedSource::guaranty, "Oats & Co", 43, 64},
        {TFeedType::hay, TFeedSource::publicsource, "", 37, 63},
        {TFeedType::vitminmix, TFeedSource::ownersource, "", 46, 65},
        {TFeedType::medical, TFeedSource::guaranty, "x", 40, 63},
        {TFeedType::digestive, TFeedSource::ownersource, "", 44, 63},
    };
    for (const Case &c : table) {
        TFeed feed;
        feed.FeedType = c.type;
        feed.FeedSource = c.source;
        feed.BrandName = QLatin1String(c.brand);
        EXPECT_EQ(feed.FeedIcon(), c.icon) << int(c.type) << " " << int(c.source);
        EXPECT_EQ(feed.FeedTypeIcon(), c.typeIcon) << int(c.type);
    }
}

TEST(Feed, TheBrandNameComesFromTheCatalogue)
{
    TBrands brands;
    brands.AddBrand(12, std::make_unique<TBrand>(12, QStringLiteral("Oats & Co")));
    TFeed feed;
    feed.BrandID = 12;
    feed.SetBrandName(brands);
    EXPECT_EQ(feed.BrandName, QStringLiteral("Oats & Co"));
    feed.BrandID = 77;
    feed.SetBrandName(brands);
    // A brand ID the catalogue lacks is shown as its number, so the name is not left at the
    // earlier brand's text.
    EXPECT_EQ(feed.BrandName, QStringLiteral("77"));

    TestContext test;
    Nutrition().GBrands.AddBrand(77, std::make_unique<TBrand>(77, QStringLiteral("Seventy-seven")));
    // Without an argument the name comes from the shared catalogue. The local one has no brand 77,
    // so a mix-up would give "77" again.
    feed.SetBrandName();
    EXPECT_EQ(feed.BrandName, QStringLiteral("Seventy-seven"));
}
