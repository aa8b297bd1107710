/*
 * Checks that TFeed, which stores energy and protein per kg feed in the system of its origin,
 * returns them in the systems useNutrients has selected as output. The tests select an output,
 * build a feed with feedOf and compare what it returns with figures worked out by hand or through
 * the conversion functions. The selection acts when a value is read, so one feed can be read again
 * after another useNutrients call. One test goes the other way and converts a template's values
 * into the system of a new feed's origin.
 */
#include "feeds_test_support.h"

#include "energy_protein_objects.h"
#include "nutrition/energy_protein_conversions.h"
#include "nutrition/feed.h"
#include "nutrition/feed_energy_protein_conversions.h"

#include <cmath>

namespace {
const T3EnergyObject DEMCal(TEnergyBasis::DE, TEnergyUnit::MCal, 1, 0);
const T3EnergyObject NEFU(TEnergyBasis::NE, TEnergyUnit::fe, 1, 0);

// The numbers carry no unit, the origin decides what they mean: 12.5 with origin 44 is MJ of DE,
// 0.35 with origin 47 is NE FU. Calcium is fixed as a nutrient that needs no conversion.
TFeed feedOf(TFeedType type, int origin, double dryMatter, double energy, double protein)
{
    TFeed feed;
    feed.FeedType = type;
    feed.Origin = origin;
    feed.DryMatter = dryMatter;
    feed.AddNutrient(TNutrient(QStringLiteral("Energy"), TNutrientSource::nsAnalysed, energy));
    feed.AddNutrient(TNutrient(QStringLiteral("Protein"), TNutrientSource::nsAnalysed, protein));
    feed.AddNutrient(TNutrient(QStringLiteral("Calcium"), TNutrientSource::nsAnalysed, 4.25));
    return feed;
}

class FeedValuesTest : public FeedsTest
{
};
} // namespace

TEST_F(FeedValuesTest, WithinTheOriginsSystemValuesPassUnchanged)
{
    useNutrients(DigestibleEnergyMJ, CrudeProtein);
    const TFeed feed = feedOf(TFeedType::concentrate, 44, 88, 12.5, 110);
    EXPECT_DOUBLE_EQ(feed.GetNutrientValue(QStringLiteral("Energy")), 12.5);
    EXPECT_DOUBLE_EQ(feed.GetNutrientValue(QStringLiteral("Protein")), 110);
    EXPECT_DOUBLE_EQ(feed.GetNutrientValue(QStringLiteral("Calcium")), 4.25);
    EXPECT_DOUBLE_EQ(feed.GetNutrientValue(QStringLiteral("Biotin")), 0);
    EXPECT_DOUBLE_EQ(feed.GetNutrientDMValue(QStringLiteral("Calcium")), 4.25 * 100 / 88);
}

TEST_F(FeedValuesTest, EnergyAndProteinAreConvertedPerKgDryMatter)
{
    useNutrients(DigestibleEnergyMJ, CrudeProtein);
    // A Norwegian hay: NE FU and DCP per kg feed at 85 % dry matter.
    const TFeed hay = feedOf(TFeedType::hay, 47, 85, 0.35, 30);
    // Roughage is converted per kg dry matter: 0.35 becomes 0.35 * 100 / 85 = 0.412 NE FU, is
    // converted, and is then scaled by 0.85 back to per kg feed.
    const double energyPerDM =
        ConvertRoughageEnergy(TFeedType::hay, NEFU.WithValue(0.35 * 100 / 85), DigestibleEnergyMJ).EValue;
    EXPECT_NEAR(hay.GetNutrientValue(QStringLiteral("Energy")), energyPerDM * 0.85, 1e-12);
    // The constant 38.41 makes the order matter. Per kg dry matter 30 is 35.29, the regression
    // gives 75.36, and times 0.85 that is 64.06; applied straight to 30 it would give 69.82.
    EXPECT_NEAR(hay.GetNutrientValue(QStringLiteral("Protein")), (1.047 * (30 / 0.85) + 38.41) * 0.85, 1e-9);

    // At 100 % dry matter the regression applies to the stored value as it is.
    const TFeed dry = feedOf(TFeedType::hay, 47, 100, 0.35, 30);
    EXPECT_NEAR(dry.GetNutrientValue(QStringLiteral("Protein")), 1.047 * 30 + 38.41, 1e-9);

    // Concentrates take the proportional conversion.
    const TFeed oats = feedOf(TFeedType::grain, 44, 87, 13.0, 100);
    useNutrients(DEMCal, CrudeProtein);
    T3EnergyObject target = DEMCal;
    // In a proportional conversion the dry matter cancels out, so this equals 13.0 / 4.185, about
    // 3.11 MCal.
    EXPECT_NEAR(oats.GetNutrientValue(QStringLiteral("Energy")),
                ConvertEnergy(DigestibleEnergyMJ.WithValue(13.0 * 100 / 87), target).EValue * 0.87, 1e-12);
}

TEST_F(FeedValuesTest, AFeedWithoutDryMatterNeverGivesInfiniteOrUndefinedValues)
{
    struct Case
    {
        const char *name;
        TFeedType type;
        int origin;
        T3EnergyObject energyOutput;
        T3ProteinObject proteinOutput;
        double energy;
        double protein;
    };
    // With dry matter 0 nothing can be brought to a dry matter basis. Equal systems still pass 9.5
    // and 80 through, and a proportional energy factor gives 9.5 / 4.185 = 2.27. The regressions,
    // and the protein conversion of the concentrate, give 0.
    const Case table[] = {
        {"same systems", TFeedType::hay, 44, DigestibleEnergyMJ, CrudeProtein, 9.5, 80},
        {"roughage through regressions", TFeedType::hay, 47, DigestibleEnergyMJ, CrudeProtein, 0, 0},
        {"concentrate, proportional energy", TFeedType::concentrate, 44, DEMCal, DigestibleCrudeProtein, 9.5 / 4.185,
         0},
    };
    for (const Case &c : table) {
        SCOPED_TRACE(c.name);
        useNutrients(c.energyOutput, c.proteinOutput);
        const TFeed feed = feedOf(c.type, c.origin, 0, 9.5, 80);
        const double energy = feed.GetNutrientValue(QStringLiteral("Energy"));
        const double protein = feed.GetNutrientValue(QStringLiteral("Protein"));
        EXPECT_TRUE(std::isfinite(energy));
        EXPECT_TRUE(std::isfinite(protein));
        EXPECT_NEAR(energy, c.energy, 1e-9);
        EXPECT_NEAR(protein, c.protein, 1e-9);
        for (const char *name : {"Energy", "Protein", "Calcium"})
            EXPECT_EQ(feed.GetNutrientDMValue(QLatin1String(name)), 0.0) << name;
        EXPECT_FALSE(feed.GetNutrientValueText(QStringLiteral("Energy")).contains(QLatin1String("NAN")));
    }
}

TEST_F(FeedValuesTest, AnOriginWithoutSelectionOfItsOwnReadsAsAnyCountry)
{
    useNutrients(DEMCal, CrudeProtein);
    const TFeed hungarian = feedOf(TFeedType::concentrate, 36, 88, 3.1, 120);
    // Read in the system of origin 44 instead, 3.1 would count as MJ and come out near 0.74.
    EXPECT_DOUBLE_EQ(hungarian.GetNutrientValue(QStringLiteral("Energy")), 3.1); // any country: DE MCal CP
    EXPECT_DOUBLE_EQ(hungarian.GetNutrientValue(QStringLiteral("Protein")), 120);
}

TEST_F(FeedValuesTest, TextsUnitsAndLysine)
{
    useNutrients(DigestibleEnergyMJ, CrudeProtein);
    const TFeed feed = feedOf(TFeedType::concentrate, 44, 50, 12.345, 110);
    // As the feed page shows them: every whole digit and the two feed decimals of calcium.
    EXPECT_EQ(feed.GetNutrientValueText(QStringLiteral("Calcium")), QStringLiteral("4.25"));
    EXPECT_EQ(feed.GetNutrientDMValueText(QStringLiteral("Calcium")), QStringLiteral("8.50"));
    EXPECT_EQ(feed.GetNutrientUnitText(QStringLiteral("Calcium")), QStringLiteral("g"));
    EXPECT_EQ(feed.GetNutrientUnitText(QStringLiteral("Biotin")), QString()); // the feed lacks it
    EXPECT_DOUBLE_EQ(feed.GetLysineWhenProteinIsChanged(100), 3);
    useNutrients(DigestibleEnergyMJ, DigestibleCrudeProtein);
    // The same argument gives 3 with crude protein and 5.4 with digestible crude protein, so the
    // result depends on the output selected at the time of the call.
    EXPECT_DOUBLE_EQ(feed.GetLysineWhenProteinIsChanged(100), 5.4);

    TFeed unknown;
    unknown.AddNutrient(TNutrient(QStringLiteral("Unobtainium"), TNutrientSource::nsAnalysed, 1.23456));
    // A name without a known definition falls back to two decimals and an empty unit instead of
    // failing.
    EXPECT_EQ(unknown.GetNutrientValueText(QStringLiteral("Unobtainium")), QStringLiteral("1.23"));
    EXPECT_EQ(unknown.GetNutrientUnitText(QStringLiteral("Unobtainium")), QString());
}

TEST_F(FeedValuesTest, TheTemplateKindFollowsTheEnergyLevel)
{
    useNutrients(DigestibleEnergyMJ, CrudeProtein);
    T3EnergyObject norwegian = NEFU; // origin 47 stores NE FU: the limits are 0.66 and 0.52 as they stand
    const double high = ConvertEnergy(NEFU.WithValue(0.66), norwegian).EValue;
    struct Case
    {
        TFeedType type;
        double energyPerDM;
        TFeedTemplate expected;
    };
    using enum TFeedTemplate;
    // Both limits belong to the level above them: 0.66 exactly is the top level, 0.52 exactly the
    // middle one. 0.60 lies between them and 0.40 below. Roots and concentrates have no template
    // kind, even at 0.70.
    const Case table[] = {
        {TFeedType::pasture, high, TemplateFeed_PastureSpring},
        {TFeedType::pasture, 0.60, TemplateFeed_PastureSummer},
        {TFeedType::pasture, 0.40, TemplateFeed_PastureWinter},
        {TFeedType::haylage, 0.52, TemplateFeed_HaylageMediumCut},
        {TFeedType::hay, 0.70, TemplateFeed_HayEarlyCut},
        {TFeedType::roots, 0.70, TemplateFeed_NotTemplate},
        {TFeedType::concentrate, 0.70, TemplateFeed_NotTemplate},
    };
    for (const Case &c : table) {
        // The table is per kg dry matter but the feed stores per kg feed, so 0.60 is stored as
        // 0.48 at 80 % dry matter.
        const TFeed feed = feedOf(c.type, 47, 80, c.energyPerDM * 0.8, 30);
        EXPECT_EQ(feed.FindTemplateTypeForNewFeed(), c.expected) << int(c.type) << " " << c.energyPerDM;
    }
    // Without dry matter, or without an energy nutrient as below, there is no level to judge by
    // and the feed gets no template kind.
    EXPECT_EQ(feedOf(TFeedType::hay, 47, 0, 0.7, 30).FindTemplateTypeForNewFeed(), TemplateFeed_NotTemplate);
    TFeed withoutEnergy;
    withoutEnergy.FeedType = TFeedType::hay;
    withoutEnergy.DryMatter = 85;
    EXPECT_EQ(withoutEnergy.FindTemplateTypeForNewFeed(), TemplateFeed_NotTemplate);
}

TEST_F(FeedValuesTest, TemplateValuesFillWhatTheFeedLacksInItsOwnSystem)
{
    useNutrients(DigestibleEnergyMJ, CrudeProtein);
    // A Danish template hay (NE FU, DCP) per kg feed at 80 % dry matter, without biotin or sodium.
    const TFeed templateHay = feedOf(TFeedType::hay, 45, 80, 0.48, 64);
    // A new British hay (DE MJ, CP) at 50 % dry matter that has its calcium already.
    TFeed hay;
    // Built by hand because feedOf would add energy and protein, which this feed has to lack for
    // the template to fill them.
    hay.FeedType = TFeedType::hay;
    hay.Origin = 44;
    hay.DryMatter = 50;
    hay.AddNutrient(TNutrient(QStringLiteral("Calcium"), TNutrientSource::nsAnalysed, 2));

    hay.GetTemplateValues(templateHay);

    // Still 2 and not scaled from the template's 4.25: a nutrient the feed has is left alone, its
    // source included.
    EXPECT_DOUBLE_EQ(hay.GetStoredValue(QStringLiteral("Calcium")), 2);
    EXPECT_EQ(hay.GetNutrient(QStringLiteral("Calcium"))->NutrientSource, TNutrientSource::nsAnalysed);
    const TNutrient *biotin = hay.GetNutrient(QStringLiteral("Biotin"));
    ASSERT_NE(biotin, nullptr);
    EXPECT_EQ(biotin->NutrientSource, TNutrientSource::nsUserdefined);
    EXPECT_DOUBLE_EQ(biotin->Value, 0);
    // Energy and protein are stored in the British system: per kg DM of the template, converted,
    // times the new feed's dry matter.
    const double energy = ConvertRoughageEnergy(TFeedType::hay, NEFU.WithValue(0.6), DigestibleEnergyMJ).EValue * 0.5;
    EXPECT_NEAR(hay.GetStoredValue(QStringLiteral("Energy")), energy, 1e-12);
    // 64 / 0.8 = 80 per kg dry matter, the regression gives 122.17, and half of it, 61.085, is
    // stored at 50 % dry matter.
    EXPECT_NEAR(hay.GetStoredValue(QStringLiteral("Protein")), (1.047 * 80 + 38.41) * 0.5, 1e-9);
    EXPECT_EQ(hay.GetNutrient(QStringLiteral("Energy"))->NutrientSource, TNutrientSource::nsTemplated);
    // With the British output the user reads them back unchanged.
    EXPECT_NEAR(hay.GetNutrientValue(QStringLiteral("Energy")), energy, 1e-12);
    EXPECT_EQ(hay.NutrientCount(), 6);
    EXPECT_NE(hay.LastUpDated, NoDate);

    TFeed withoutDryMatter;
    withoutDryMatter.GetTemplateValues(templateHay);
    EXPECT_DOUBLE_EQ(withoutDryMatter.DryMatter, 80);
}
