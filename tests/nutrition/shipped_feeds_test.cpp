// The feeds shipped with the program (resources/GlobalFeedCollection.xml) and the brand list that
// names their brand (resources/BrandsCollection.xml): read with the program's own loaders from a
// copy, checked against the published values, and the first start off line that seeds them.
#include "feeds_test_support.h"

#include "bench/shipped_feeds.h"
#include "foundation/preferences.h"
#include "foundation/reference_file_versions.h"
#include "nutrition/energy_protein_conversions.h"
#include "nutrition/feed_system.h"
#include "nutrition/shipped_collections.h"
#include "support/scoped_locale.h"
#include "support/shipped_translation.h"

#include <cmath>
#include <functional>
#include <map>

namespace {
// These paths are relative to the test's root folder, which stands in for the user's machine.
const QString SharedResources = QStringLiteral("Common Documents/Vandrel3/vandrel_data3/resources/");
const QString ShippedFeedsFolder = QStringLiteral("My Documents/Vandrel3/Save/Feeds/44/");
const QString ShippedGlobalFile = ShippedFeedsFolder + QStringLiteral("GlobalFeedCollection.xml");
const QString BrandFile = QStringLiteral("My Documents/Vandrel3/Temp/BrandsCollection.xml");
// The 13 template feeds with the IDs 100 to 112, and 17 others: the 14 rows of PublishedFeeds and
// 3 mineral feeds. A feed added to the shipped file changes this sum.
constexpr int ShippedFeedCount = 13 + 17;
constexpr int GenericBrandID = 101;

QByteArray shippedFile(const QString &name)
{
    QFile file(QDir(QStringLiteral(VANDREL_RESOURCES_DIR)).filePath(name));
    // ADD_FAILURE is used because the function returns a value, which the ASSERT macros do not
    // allow. The test goes on, already failed, with an empty array.
    if (!file.open(QIODevice::ReadOnly))
        ADD_FAILURE() << "missing shipped file " << name.toStdString();
    return file.readAll();
}

const QString Energy = QStringLiteral("Energy");
const QString Protein = QStringLiteral("Protein");

// Works on the program's own feed system and brand catalogue, reached through Nutrition(), so that
// a start in a test takes the same path as in the program.
class ShippedFeedsTest : public FeedsTest
{
protected:
    ShippedFeedsTest() : feeds(Nutrition().FeedSystem)
    {
        // Set before any loading. Country 44 decides the energy and protein systems in which
        // values are read until readAsPublished changes them.
        Nutrition().UserRequirementSetup.LoadFromCountryEPSelection(T3CountryEPSelection(44));
    }

    // Calls check with each template feed of a series and the one after it (an earlier cut first).
    void forEachCutAndTheNext(const std::vector<std::vector<TFeedTemplate>> &series,
                              const std::function<void(const TFeed &, const TFeed &)> &check) const
    {
        for (const std::vector<TFeedTemplate> &templates : series) {
            // Begins at 1 because each step looks back at its predecessor: a series of four gives
            // three comparisons, and a series of one gives none.
            for (std::size_t index = 1; index < templates.size(); ++index) {
                const TFeed *younger = feeds.GFeedCollection->GetTemplateFeed(templates[index - 1]);
                const TFeed *older = feeds.GFeedCollection->GetTemplateFeed(templates[index]);
                // Both feeds are dereferenced below. A missing one ends this helper at once, but
                // the calling test continues after it.
                ASSERT_TRUE(younger && older);
                SCOPED_TRACE(younger->FeedName.toStdString() + " before " + older->FeedName.toStdString());
                check(*younger, *older);
            }
        }
    }

    // The shipped files as the shared data folder holds them after the program's first start.
    void installShippedFiles() const
    {
        // Copies the bytes unchanged, so that tests can compare the program's working copies with
        // the shipped files directly.
        for (const QString &name : {QStringLiteral("GlobalFeedCollection.xml"), QStringLiteral("BrandsCollection.xml")})
            root.write(SharedResources + name, shippedFile(name));
    }

    // The start of the shell off line: the brand catalogue, then the three feed collections.
    void startOffLine()
    {
        // The order matters: feeds take their brand names from the brand catalogue, and the merged
        // collection is built from the two feed collections loaded before it.
        Nutrition().GBrands.LoadBrandCatalogue(false, nullptr);
        feeds.LoadGlobalFeedCollection(false);
        // Set by the load when the user's collection is damaged. A user who has no such file yet
        // must not be reported as having a damaged one.
        bool corrupt = false;
        feeds.LoadUserFeedCollection(corrupt);
        EXPECT_FALSE(corrupt);
        feeds.BuildMergedFeedCollection();
    }

    // The user reads energy as DE in Mcal and protein as crude protein, as the published tables do.
    static void readAsPublished()
    {
        // Changes how values are read out, not what the feeds hold, so it can be called after
        // loading and in the middle of a test.
        Nutrition().UserRequirementSetup.SetEnergyOutput(T3EnergyObject(TEnergyBasis::DE, TEnergyUnit::MCal, 1, 0));
        Nutrition().UserRequirementSetup.SetProteinOutput(T3ProteinObject(TProteinCalculationSystem::CP, 0));
    }

    // Throws for a missing feed because a function that returns a reference can use no ASSERT
    // macro; gtest reports the exception as a failure of the test.
    const TFeed &mergedFeed(const QString &name) const
    {
        const TFeed *feed = feeds.GFeedCollection->GetFeedNamed(name);
        if (!feed)
            throw std::runtime_error("no feed " + name.toStdString());
        return *feed;
    }

    // A reference to the program's object, not a copy: what startOffLine loads is seen here at
    // once.
    TFeedSystem &feeds;
};

TEST_F(ShippedFeedsTest, TheShippedFilesAreWhatTheGeneratorWrites)
{
    // The comparison is byte for byte, so the writer has to run in the locale in which the shipped
    // file was written.
    ScopedLocale locale(QLocale::c());
    EXPECT_EQ(shipped_feeds::BuildShippedFeedCollection()->CollectionFileBytes(false),
              shippedFile(QStringLiteral("GlobalFeedCollection.xml")))
        << "run scripts/make-shipped-feeds after changing bench/shipped_feeds.h";

    const std::unique_ptr<TBrands> brands = shipped_feeds::BuildShippedBrands();
    // The folder is given with its closing slash, and it must exist before the save.
    brands->SetTempDirectory(root.filePath(QStringLiteral("generated")) + QLatin1Char('/'));
    QDir().mkpath(root.filePath(QStringLiteral("generated")));
    ASSERT_TRUE(brands->SaveToXMLFile());
    EXPECT_EQ(root.read(QStringLiteral("generated/BrandsCollection.xml")),
              shippedFile(QStringLiteral("BrandsCollection.xml")));
}

TEST_F(ShippedFeedsTest, TheFeedFileLoadsWithTheProgramsLoaderWithoutAMessage)
{
    // A comma locale too: the file is read the same in every locale.
    for (const QLocale &locale : {QLocale::c(), QLocale(QLocale::German, QLocale::Germany)}) {
        ScopedLocale scoped(locale);
        const QString copy = root.write(QStringLiteral("copy/GlobalFeedCollection.xml"),
                                        shippedFile(QStringLiteral("GlobalFeedCollection.xml")));
        root.write(QStringLiteral("copy/BrandsCollection.xml"), shippedFile(QStringLiteral("BrandsCollection.xml")));
        // A separate brand list, read from the copy. The feed loader is given this one, so the
        // program's own catalogue plays no part in the names checked below.
        TBrands brands;
        brands.SetTempDirectory(root.filePath(QStringLiteral("copy")) + QLatin1Char('/'));
        ASSERT_TRUE(brands.LoadFromXMLFile());
        EXPECT_EQ(brands.GetBrandName(GenericBrandID), QStringLiteral("GENERIC44"));
        EXPECT_EQ(brands.GetBrandName(TBrand::MyFeedsBrandID), QStringLiteral("MYFEED"));

        TFeedCollection collection;
        ASSERT_TRUE(collection.LoadFromFileClearText(copy, brands));
        EXPECT_TRUE(test.prompter.messages().empty());
        // The report and the skip count are checked besides the messages, because a feed left out
        // while loading need not stop the load.
        EXPECT_TRUE(collection.ReportList.isEmpty()) << collection.ReportList.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(collection.SkippedOnLoad(), 0);
        EXPECT_EQ(collection.Count(), ShippedFeedCount);
        for (const auto &[id, feed] : collection.Feeds()) {
            SCOPED_TRACE(feed->FeedName.toStdString());
            EXPECT_GT(id, 0); // feeds of the web-service collection
            // The key in the collection and the feed's own ID must agree, as both are used to find
            // a feed.
            EXPECT_EQ(feed->VarnokID, id);
            EXPECT_EQ(feed->Origin, 44);
            EXPECT_EQ(feed->BrandID, GenericBrandID);
            EXPECT_EQ(feed->BrandName, QStringLiteral("GENERIC44"));
            EXPECT_EQ(feed->FeedSource, TFeedSource::publicsource);
            EXPECT_GT(feed->DryMatter, 0.0);
            EXPECT_LE(feed->DryMatter, 100.0);
            EXPECT_FALSE(feed->IsPlaceHolder());
            for (const TNutrient &nutrient : feed->Nutrients())
                EXPECT_GE(nutrient.Value, 0.0) << nutrient.Name.toStdString();
        }
        // Written back by the program's writer (in the locale the file was written in), the file
        // is the same.
        if (locale == QLocale::c()) {
            EXPECT_EQ(collection.CollectionFileBytes(false),
                      root.read(QStringLiteral("copy/GlobalFeedCollection.xml")));
        }
    }
}

TEST_F(ShippedFeedsTest, AFirstStartOffLineFindsEveryTemplateFeed)
{
    installShippedFiles();
    startOffLine();
    // Seeding the user's folders from the shipped files is done without telling the user.
    EXPECT_TRUE(test.prompter.messages().empty());
    ASSERT_EQ(feeds.GFeedCollection->Count(), ShippedFeedCount);

    // The nutrients that each template feed must hold with a value above zero; a nutrient that is
    // missing or stored as 0 fails the test.
    const QStringList templateNutrients{Energy,
                                        Protein,
                                        QStringLiteral("Lysine"),
                                        QStringLiteral("Calcium"),
                                        QStringLiteral("Phosphorus"),
                                        QStringLiteral("Magnesium"),
                                        QStringLiteral("Sodium"),
                                        QStringLiteral("Potassium"),
                                        QStringLiteral("Chlor"),
                                        QStringLiteral("Sulphur"),
                                        QStringLiteral("Copper"),
                                        QStringLiteral("Zinc"),
                                        QStringLiteral("Selenium"),
                                        QStringLiteral("Vitamin_B1"),
                                        QStringLiteral("Vitamin_B2")};
    // Goes through the IDs instead of the loaded feeds, so that a template that is not there is
    // noticed.
    for (int templateID = 100; templateID <= 112; ++templateID) {
        SCOPED_TRACE(templateID);
        const TFeedTemplate feedTemplate = FeedTemplateOfText(QString::number(templateID));
        const TFeed *feed = feeds.GFeedCollection->GetTemplateFeed(feedTemplate);
        ASSERT_NE(feed, nullptr);
        EXPECT_EQ(feed->FeedTemplate, feedTemplate);
        // Ties the two numberings together: template 100 is feed 990100, and template 112 is feed
        // 990112.
        EXPECT_EQ(feed->VarnokID, 990000 + templateID);
        EXPECT_TRUE(IsRoughage(feed->FeedType));
        EXPECT_TRUE(Nutrition().GBrands.IsGenericBrand(feed->BrandID));
        EXPECT_GT(feed->DryMatter, 0.0);
        for (const QString &nutrient : templateNutrients)
            EXPECT_GT(feed->GetStoredValue(nutrient), 0.0) << nutrient.toStdString();
    }
}

TEST_F(ShippedFeedsTest, TheTemplatesOfACutLoseEnergyAndProteinAsTheGrassMatures)
{
    installShippedFiles();
    startOffLine();
    readAsPublished();
    using enum TFeedTemplate;
    // The last series runs from the legumes to medium cut grass hay, which thereby occurs in two
    // series and must fit in both.
    const std::vector<std::vector<TFeedTemplate>> series = {
        {TemplateFeed_HayEarlyCut, TemplateFeed_HayMediumCut, TemplateFeed_HayLateCut, TemplateFeed_Straw},
        {TemplateFeed_HaylageEarlyCut, TemplateFeed_HaylageMediumCut, TemplateFeed_HaylageLateCut},
        {TemplateFeed_PastureSpring, TemplateFeed_PastureSummer, TemplateFeed_PastureWinter},
        {TemplateFeed_AlfAlfa, TemplateFeed_HayCloverEarlyCut, TemplateFeed_HayCloverMediumCut,
         TemplateFeed_HayMediumCut},
    };
    // Values per kg dry matter are compared, so the high water content of pasture and haylage does
    // not hide the difference. Equal neighbours fail too.
    forEachCutAndTheNext(series, [&](const TFeed &younger, const TFeed &older) {
        EXPECT_GT(younger.GetNutrientDMValue(Energy), older.GetNutrientDMValue(Energy));
        EXPECT_GT(younger.GetNutrientDMValue(Protein), older.GetNutrientDMValue(Protein));
    });
}

// A hay ration is judged by the crude fibre its roughage brings: every shipped feed states its
// fibre, a roughage a share of its dry matter that hay, haylage and pasture have, and within a
// series of cuts the fibre grows as the grass matures.
TEST_F(ShippedFeedsTest, EveryFeedStatesItsCrudeFibreAndTheRoughagesHaveTheirs)
{
    installShippedFiles();
    startOffLine();
    const QString Fibre = QStringLiteral("Fibre");
    for (const auto &[id, feed] : feeds.GFeedCollection->Feeds()) {
        SCOPED_TRACE(feed->FeedName.toStdString());
        // Checked apart from the limits, because a feed without a fibre value could slip under the
        // upper limit for concentrates.
        EXPECT_TRUE(feed->HasNutrient(Fibre));
        const double perKgDM = feed->GetNutrientDMValue(Fibre);
        // Values are in g per kg dry matter, so 150 is 15 %. Feeds that are no roughage have an
        // upper limit only, since oil and minerals may well state 0.
        if (IsRoughage(feed->FeedType)) {
            EXPECT_GE(perKgDM, 150.0); // 15 % of DM: young pasture grass has about 20 %
            EXPECT_LE(perKgDM, 450.0); // straw, the coarsest, about 43 %
        } else {
            EXPECT_LE(perKgDM, 200.0); // beet pulp, the most of the concentrates
        }
    }
    using enum TFeedTemplate;
    // The legume series of the energy test is left out here; only the grass cuts and straw are
    // ordered by fibre.
    const std::vector<std::vector<TFeedTemplate>> series = {
        {TemplateFeed_HayEarlyCut, TemplateFeed_HayMediumCut, TemplateFeed_HayLateCut, TemplateFeed_Straw},
        {TemplateFeed_HaylageEarlyCut, TemplateFeed_HaylageMediumCut, TemplateFeed_HaylageLateCut},
        {TemplateFeed_PastureSpring, TemplateFeed_PastureSummer, TemplateFeed_PastureWinter},
    };
    forEachCutAndTheNext(series, [&](const TFeed &younger, const TFeed &older) {
        // The opposite direction from energy and protein: the younger cut must have less.
        EXPECT_LT(younger.GetNutrientDMValue(Fibre), older.GetNutrientDMValue(Fibre));
    });
}

// The published values per kg dry matter: DE in Mcal, thiamin (B1) and riboflavin (B2) in mg, the
// rest in % of DM (cf: crude fibre).
struct PublishedFeed
{
    // Must equal the feed's name in the shipped file letter for letter, because the feed is looked
    // up by it.
    const char *name;
    double dryMatter, de, cp, lysine, ca, p, mg, k, na, cf, starch, sugar, fat, cl, s, b1, b2;
};
// The numbers are matched to the fields by position alone, and a swapped pair would still compile.
// Oats begin with 89 % dry matter, 3.2 Mcal DE and 12.5 % crude protein; calcium comes before
// phosphorus, and potassium before sodium.
const PublishedFeed PublishedFeeds[] = {
    {"Grass hay, mid maturity", 88, 2.0, 10, 0.35, 0.45, 0.25, 0.17, 1.8, 0.03, 30, 2, 10, 2.5, 0.50, 0.20, 2.5, 10},
    {"Grass hay, late cut", 89, 1.8, 7, 0.25, 0.35, 0.20, 0.13, 1.5, 0.02, 34, 1.5, 8, 2, 0.40, 0.15, 2.0, 7},
    {"Timothy hay", 89, 1.9, 9, 0.3, 0.45, 0.22, 0.14, 1.7, 0.02, 32, 2, 9, 2.5, 0.50, 0.13, 2.5, 10},
    {"Grass haylage", 55, 2.2, 12, 0.4, 0.50, 0.28, 0.18, 2.4, 0.05, 28, 1, 6, 3, 0.60, 0.20, 2.0, 8},
    {"Alfalfa (lucerne) hay", 90, 2.3, 18, 0.8, 1.35, 0.25, 0.30, 2.3, 0.10, 29, 2, 6, 2, 0.40, 0.28, 3.4, 12},
    {"Pasture grass, spring", 20, 2.6, 20, 0.8, 0.55, 0.40, 0.20, 3.0, 0.05, 20, 2, 12, 4, 0.60, 0.25, 5.0, 15},
    {"Oats", 89, 3.2, 12.5, 0.45, 0.10, 0.38, 0.15, 0.5, 0.02, 11.5, 44, 2, 5, 0.10, 0.21, 6.5, 1.6},
    {"Barley", 89, 3.7, 12, 0.42, 0.06, 0.38, 0.14, 0.5, 0.02, 5.5, 57, 2.5, 2, 0.15, 0.16, 5.0, 1.9},
    {"Maize grain", 88, 3.9, 9, 0.26, 0.03, 0.30, 0.12, 0.4, 0.01, 2.5, 70, 2, 4, 0.05, 0.12, 3.9, 1.3},
    {"Wheat bran", 89, 3.3, 17, 0.65, 0.13, 1.20, 0.50, 1.4, 0.05, 11, 22, 6, 4, 0.07, 0.22, 6.0, 4.0},
    {"Sugar-beet pulp, dried", 90, 2.9, 9, 0.55, 0.90, 0.10, 0.25, 0.8, 0.25, 20, 0.5, 7, 0.8, 0.10, 0.22, 0.4, 0.8},
    {"Soybean meal, 44 % CP", 89, 3.6, 49, 3.0, 0.35, 0.70, 0.30, 2.3, 0.03, 7, 2, 9, 1.5, 0.05, 0.44, 6.5, 3.0},
    {"Linseed, whole", 92, 4.3, 22, 0.9, 0.25, 0.60, 0.40, 0.9, 0.08, 6.5, 2, 2, 37, 0.05, 0.23, 17, 1.7},
    {"Vegetable oil", 100, 8.5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 100, 0, 0, 0, 0},
};

TEST_F(ShippedFeedsTest, EveryStarterFeedReadsAsItsPublishedValues)
{
    installShippedFiles();
    startOffLine();
    readAsPublished();
    for (const PublishedFeed &published : PublishedFeeds) {
        SCOPED_TRACE(published.name);
        const TFeed &feed = mergedFeed(QString::fromUtf8(published.name));
        // The starter feeds are separate from the template feeds, even where the names are alike,
        // as with the hays.
        EXPECT_EQ(feed.FeedTemplate, TFeedTemplate::TemplateFeed_NotTemplate);
        EXPECT_DOUBLE_EQ(feed.DryMatter, published.dryMatter);
        // Energy and protein come back through the program's conversions from the stored system.
        EXPECT_NEAR(feed.GetNutrientDMValue(Energy), published.de, 0.001);
        // Keyed by the program's nutrient names, which are not always those of the fields: cl is
        // stored as Chlor, and cf as Fibre.
        const std::map<QString, double> percentOfDM = {
            {Protein, published.cp},
            {QStringLiteral("Lysine"), published.lysine},
            {QStringLiteral("Calcium"), published.ca},
            {QStringLiteral("Phosphorus"), published.p},
            {QStringLiteral("Magnesium"), published.mg},
            {QStringLiteral("Potassium"), published.k},
            {QStringLiteral("Sodium"), published.na},
            {QStringLiteral("Fibre"), published.cf},
            {QStringLiteral("Starch"), published.starch},
            {QStringLiteral("Sugar"), published.sugar},
            {QStringLiteral("Fat"), published.fat},
            {QStringLiteral("Chlor"), published.cl},
            {QStringLiteral("Sulphur"), published.s},
        };
        for (const auto &[nutrient, percent] : percentOfDM) {
            // Needed besides the value, because a nutrient that is absent reads as 0 as well. The
            // zeros of vegetable oil must be stated in the file, not left out.
            EXPECT_TRUE(feed.HasNutrient(nutrient)) << nutrient.toStdString();
            // One percent of dry matter is 10 g per kg, so the 12.5 % protein of oats must read as
            // 125.
            EXPECT_NEAR(feed.GetNutrientDMValue(nutrient), percent * 10, 0.001) << nutrient.toStdString();
        }
        const std::map<QString, double> milligramsPerKgDM = {
            {QStringLiteral("Vitamin_B1"), published.b1},
            {QStringLiteral("Vitamin_B2"), published.b2},
        };
        // The vitamins are published per kg already and are compared without a factor.
        for (const auto &[nutrient, milligrams] : milligramsPerKgDM) {
            EXPECT_TRUE(feed.HasNutrient(nutrient)) << nutrient.toStdString();
            EXPECT_NEAR(feed.GetNutrientDMValue(nutrient), milligrams, 0.001) << nutrient.toStdString();
        }
    }
}

TEST_F(ShippedFeedsTest, TraceElementsAndVitaminsAreTheMiddleOfThePublishedRanges)
{
    installShippedFiles();
    startOffLine();
    struct Case
    {
        const char *feed;
        const char *nutrient;
        double perKgDM; // < 0: the feed has no value of it
    };
    // The negative rows make sure that a feed without a published figure has no entry, so that the
    // gap is not taken for a measured zero.
    const Case cases[] = {
        {"Grass hay, mid maturity", "Manganese", 60},
        {"Grass hay, mid maturity", "Iron", 190},
        {"Grass hay, mid maturity", "Vitamin_A", 20000},
        {"Grass haylage", "Vitamin_E", 40},
        {"Pasture grass, spring", "Vitamin_A", 100000},
        {"Pasture grass, spring", "Vitamin_E", 200},
        {"Oats", "Manganese", 27.5},
        {"Oats", "Iron", 70},
        {"Oats", "Copper", 6},
        {"Barley", "Zinc", 27.5},
        {"Maize grain", "Selenium", 0.06},
        {"Wheat bran", "Iodine", 0.2},
        {"Linseed, whole", "Cobalt", 0.125},
        {"Oats", "Vitamin_A", -1},
        {"Vegetable oil", "Iron", -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.feed) + " " + c.nutrient);
        const TFeed &feed = mergedFeed(QString::fromUtf8(c.feed));
        const QString nutrient = QString::fromUtf8(c.nutrient);
        // Works in both directions: a value has to be there for a row with a figure, and must not
        // be there for a row with -1.
        EXPECT_EQ(feed.HasNutrient(nutrient), c.perKgDM >= 0);
        if (c.perKgDM >= 0) {
            EXPECT_NEAR(feed.GetNutrientDMValue(nutrient), c.perKgDM, 0.001);
        }
    }
    // The mark for feeds rich in carotene is a field of its own, not a nutrient, and must tell
    // fresh pasture from hay.
    EXPECT_TRUE(mergedFeed(QStringLiteral("Pasture grass, spring")).CarotenRich);
    EXPECT_FALSE(mergedFeed(QStringLiteral("Grass hay, mid maturity")).CarotenRich);
}

TEST_F(ShippedFeedsTest, OatsPerKgFeedGiveThePublishedValuesTimesTheirDryMatter)
{
    installShippedFiles();
    startOffLine();
    const TFeed &oats = mergedFeed(QStringLiteral("Oats"));
    // The rest of the test relies on this: GetNutrientValue has to answer per kg of feed as it is,
    // and not per kg dry matter.
    ASSERT_FALSE(feeds.GFeedCollection->FeedsExpressedPerKgDM());

    // Read in the stored system (DE MJ, the default of country 44), then converted back to Mcal
    // with the program's conversion.
    const T3EnergyObject stored = T3CountryEPSelection(44).CountryDefaultEnergy();
    // If the default unit were another one, the conversion below would start from a wrong
    // assumption, so the test stops here.
    ASSERT_EQ(stored.EUnit, TEnergyUnit::MJ);
    const double perKgFeedMJ = oats.GetNutrientValue(Energy);
    T3EnergyObject mcal(TEnergyBasis::DE, TEnergyUnit::MCal, 1, 0);
    // Published values refer to dry matter, of which oats have 89 %: 3.2 * 0.89 = 2.848 Mcal per
    // kg feed. WithValue puts the value read into the stored system, and ConvertEnergy takes it
    // from there to Mcal.
    EXPECT_NEAR(ConvertEnergy(stored.WithValue(perKgFeedMJ), mcal).EValue, 3.2 * 0.89, 0.001);
    // From percent of dry matter to g per kg feed: 12.5 * 10 * 0.89 = 111.25.
    EXPECT_NEAR(oats.GetNutrientValue(Protein), 12.5 * 0.89 * 10, 0.001);

    // Read directly in the published system.
    readAsPublished();
    // Must give the same 2.848 without an explicit conversion. The value in MJ had to be read
    // before readAsPublished, which changes what this very call returns.
    EXPECT_NEAR(oats.GetNutrientValue(Energy), 3.2 * 0.89, 0.001);
    EXPECT_NEAR(oats.GetNutrientValue(Protein), 125 * 0.89, 0.001);
    // 44 % starch is 440 g per kg dry matter, and so 391.6 g per kg feed.
    EXPECT_NEAR(oats.GetNutrientValue(QStringLiteral("Starch")), 440 * 0.89, 0.001);
}

TEST_F(ShippedFeedsTest, MineralsPerKgFeedGiveTheirLabelValues)
{
    installShippedFiles();
    startOffLine();
    struct Case
    {
        const char *feed;
        double dryMatter;
        const char *nutrient;
        double perKgFeed;
    };
    // Label values hold for the product as it is, so no dry matter factor is applied to them here.
    // For salt the two parts add up to the whole: 393 + 607 = 1000 g per kg.
    const Case cases[] = {
        {"Salt (sodium chloride)", 100, "Sodium", 393},
        {"Salt (sodium chloride)", 100, "Chlor", 607},
        {"Limestone (calcium carbonate)", 99, "Calcium", 380},
        {"Horse mineral and vitamin mix", 95, "Calcium", 180},
        {"Horse mineral and vitamin mix", 95, "Phosphorus", 50},
        {"Horse mineral and vitamin mix", 95, "Magnesium", 50},
        {"Horse mineral and vitamin mix", 95, "Sodium", 60},
        {"Horse mineral and vitamin mix", 95, "Chlor", 90},
        {"Horse mineral and vitamin mix", 95, "Copper", 1250},
        {"Horse mineral and vitamin mix", 95, "Zinc", 4000},
        {"Horse mineral and vitamin mix", 95, "Manganese", 3000},
        {"Horse mineral and vitamin mix", 95, "Selenium", 25},
        {"Horse mineral and vitamin mix", 95, "Iodine", 40},
        {"Horse mineral and vitamin mix", 95, "Cobalt", 10},
        {"Horse mineral and vitamin mix", 95, "Vitamin_A", 300000},
        {"Horse mineral and vitamin mix", 95, "Vitamin_D", 40000},
        {"Horse mineral and vitamin mix", 95, "Vitamin_E", 5000},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.feed) + " " + c.nutrient);
        const TFeed &feed = mergedFeed(QString::fromUtf8(c.feed));
        // Salt and limestone are filed under the same type as the vitamin mix, although they hold
        // no vitamins.
        EXPECT_EQ(feed.FeedType, TFeedType::vitminmix);
        EXPECT_DOUBLE_EQ(feed.DryMatter, c.dryMatter);
        EXPECT_NEAR(feed.GetNutrientValue(QString::fromUtf8(c.nutrient)), c.perKgFeed, 0.01);
    }
}

TEST_F(ShippedFeedsTest, TheFirstStartSeedsTheUsersFilesOnceAndNeverReplacesThem)
{
    installShippedFiles();
    startOffLine();
    // The copies must equal the shipped files byte for byte, so seeding copies them and does not
    // write them anew.
    EXPECT_EQ(root.read(ShippedGlobalFile), shippedFile(QStringLiteral("GlobalFeedCollection.xml")));
    EXPECT_EQ(root.read(BrandFile), shippedFile(QStringLiteral("BrandsCollection.xml")));
    // Nothing is shipped for the user's own feeds, and a start does not create an empty file for
    // them.
    EXPECT_FALSE(root.exists(ShippedFeedsFolder + QStringLiteral("UserFeedCollection.xml")));

    // The user's own files, valid or damaged, stay as they are.
    const QByteArray userGlobal = FeedFixture(QStringLiteral("collections/GlobalFeedCollection.xml"));
    const QByteArray userBrands = FeedFixture(QStringLiteral("brands/BrandsCollection.xml"));
    root.write(ShippedGlobalFile, userGlobal);
    root.write(BrandFile, userBrands);
    startOffLine();
    EXPECT_EQ(root.read(ShippedGlobalFile), userGlobal);
    EXPECT_EQ(root.read(BrandFile), userBrands);
    // The three feeds of the user's file and no more. 990100 is the first template feed, so its
    // absence shows that the shipped feeds were not mixed in.
    EXPECT_EQ(feeds.GGlobalFeedCollection->Count(), 3);
    EXPECT_FALSE(feeds.GGlobalFeedCollection->HasFeed(990100));

    // A damaged file is told and moved aside, not replaced by the shipped one.
    root.write(ShippedGlobalFile, "<FeedCollection><Feed>");
    startOffLine();
    EXPECT_FALSE(root.exists(ShippedGlobalFile));
    // The damaged content is kept under a name ending in _Error, so the user can still get at it.
    EXPECT_EQ(root.read(ShippedGlobalFile + QStringLiteral("_Error")), "<FeedCollection><Feed>");
    EXPECT_EQ(feeds.GGlobalFeedCollection->Count(), 0);
    // The messages were never cleared in this test, so this also shows that the two starts before
    // told nothing.
    EXPECT_EQ(test.prompter.messages().size(), 1u);
}

// A working copy made by an earlier version, whose shipped feeds had no chloride, sulphur, thiamin
// or riboflavin, takes the feeds as this version ships them at its next start and says how many;
// a feed changed since (here by its name) is kept as it is. The start after that changes nothing.
TEST_F(ShippedFeedsTest, AnEarlierVersionsWorkingCopyTakesTheNewerShippedFeedsAndKeepsAChangedOne)
{
    ASSERT_TRUE(UseShippedTranslation(test.context));
    installShippedFiles();
    // The list of earlier shipped forms, which lets a start tell an untouched older feed from one
    // that the user changed.
    root.write(QStringLiteral("installed/resources/ShippedHistory.sha256"),
               shippedFile(QStringLiteral("ShippedHistory.sha256")));
    // Kept without the new name: the expected count is worked out from this text, while the
    // working copy gets the changed one.
    const QByteArray earlier = FeedFixture(QStringLiteral("collections/EarlierShippedGlobalFeedCollection.xml"));
    root.write(ShippedGlobalFile,
               QByteArray(earlier).replace("<FeedName>Hay, early cut</FeedName>",
                                           "<FeedName>Hay, early cut, analysed</FeedName>"));
    // What the copy must take: every feed whose earlier form is not the shipped one, but the changed.
    const TBrands noBrands;
    TFeedCollection earlierFeeds, shippedFeeds;
    root.write(QStringLiteral("earlier.xml"), earlier);
    ASSERT_TRUE(earlierFeeds.LoadFromFileClearText(root.filePath(QStringLiteral("earlier.xml")), noBrands, false));
    ASSERT_TRUE(shippedFeeds.LoadFromFileClearText(
        root.filePath(SharedResources + QStringLiteral("GlobalFeedCollection.xml")), noBrands, false));
    // Counts the feeds whose digest differs between the two versions. Each shipped ID must also
    // occur in the earlier file, since the feed found there is dereferenced.
    int newer = 0;
    for (const auto &[id, feed] : shippedFeeds.Feeds())
        newer += FeedFormDigest(*feed) != FeedFormDigest(*earlierFeeds.GetFeed(id)) ? 1 : 0;
    // Guards the test itself: with few differing feeds the checks below would show little.
    ASSERT_GT(newer, 20);

    startOffLine();
    ASSERT_EQ(test.prompter.messages().size(), 1u);
    // One less than the count, because the renamed hay is also older than the shipped one but is
    // left alone. If all 30 feeds differed, the message would say 29.
    EXPECT_EQ(test.prompter.messages().front(),
              QStringLiteral("%1 feeds that came with this version of Vandrel were brought up to date in your feed "
                             "collection.")
                  .arg(newer - 1));
    const TFeed &hay = mergedFeed(QStringLiteral("Hay, medium cut"));
    EXPECT_GT(hay.GetNutrientValue(QStringLiteral("Vitamin_B1")), 0);
    EXPECT_GT(hay.GetNutrientValue(QStringLiteral("Chlor")), 0);
    // Compares the digests of the loaded feeds, so a feed that was only partly brought up to date
    // fails as well.
    for (const auto &[id, feed] : shippedFeeds.Feeds()) {
        if (feed->FeedName != QStringLiteral("Hay, early cut"))
            EXPECT_EQ(FeedFormDigest(*feeds.GGlobalFeedCollection->GetFeed(id)), FeedFormDigest(*feed))
                << feed->FeedName.toStdString();
    }
    const TFeed &changed = mergedFeed(QStringLiteral("Hay, early cut, analysed"));
    // A missing nutrient reads as 0: the renamed hay has taken none of the newer values.
    EXPECT_EQ(changed.GetNutrientValue(QStringLiteral("Vitamin_B1")), 0);

    // The file holds what the program shows; the next start compares nothing again.
    const QByteArray written = root.read(ShippedGlobalFile);
    EXPECT_TRUE(written.contains("<FeedName>Hay, early cut, analysed</FeedName>"));
    // Every shipped feed's thiamin but the changed hay's.
    EXPECT_EQ(written.count("Name=\"Vitamin_B1\""),
              shippedFile(QStringLiteral("GlobalFeedCollection.xml")).count("Name=\"Vitamin_B1\"") - 1);
    // The message of the first start has to go, so that silence in the second one can be seen.
    test.prompter.clearMessages();
    startOffLine();
    EXPECT_TRUE(test.prompter.messages().empty());
    // Byte for byte the same, so the second start neither updates a feed again nor alters the file
    // in another way.
    EXPECT_EQ(root.read(ShippedGlobalFile), written);
}

// A brand list made by a program that kept no record and lacks a brand this version ships gets it;
// the brands it holds stay.
TEST_F(ShippedFeedsTest, AnEarlierBrandListGetsTheShippedBrandItLacks)
{
    ASSERT_TRUE(UseShippedTranslation(test.context));
    installShippedFiles();
    root.write(QStringLiteral("installed/resources/ShippedHistory.sha256"),
               shippedFile(QStringLiteral("ShippedHistory.sha256")));
    QByteArray earlier = shippedFile(QStringLiteral("BrandsCollection.xml"));
    const qsizetype generic = earlier.indexOf("  <brand id=\"101\"");
    // indexOf gives -1 when the text is not found, and remove would then cut at the wrong place.
    ASSERT_GT(generic, 0);
    // Cuts from the indentation of the brand up to and including its closing tag, whose 8
    // characters are added because indexOf gives the start of the tag.
    earlier.remove(generic, earlier.indexOf("</brand>", generic) + 8 - generic);
    root.write(BrandFile, earlier);

    startOffLine();
    // The brand must be in the catalogue in memory and, as checked below, in the user's file too;
    // otherwise each start would have to add it again.
    EXPECT_TRUE(Nutrition().GBrands.HasBrand(GenericBrandID));
    EXPECT_TRUE(Nutrition().GBrands.HasBrand(TBrand::MyFeedsBrandID));
    EXPECT_TRUE(root.read(BrandFile).contains("GENERIC44"));
    ASSERT_EQ(test.prompter.messages().size(), 1u);
    // Just the one brand that was cut out is counted, not the one the list still had.
    EXPECT_TRUE(test.prompter.messages().front().startsWith(QStringLiteral("1 brands")));
}

// Every shipped feed and brand as it stands is in the list of shipped versions, so that the next
// version knows the working copies this one makes.
TEST_F(ShippedFeedsTest, TheShippedHistoryHoldsEveryShippedFeedAndBrandAsItStands)
{
    // A feed can have been shipped in several forms under the same key, hence the multi hash. The
    // checks below ask for key and digest together, as finding the key alone would prove nothing
    // about the present form.
    const QMultiHash<QString, QByteArray> history =
        ReadShippedHistory(QDir(QStringLiteral(VANDREL_RESOURCES_DIR)).filePath(QLatin1String(ShippedHistoryName)));
    installShippedFiles();
    startOffLine();
    // Stops an empty or incomplete collection from passing the loop without a check.
    ASSERT_EQ(feeds.GGlobalFeedCollection->Count(), ShippedFeedCount);
    // The key is the file name and the ID, such as GlobalFeedCollection.xml#990100. Changing a
    // shipped feed without adding its new digest to the list fails here.
    for (const auto &[id, feed] : feeds.GGlobalFeedCollection->Feeds())
        EXPECT_TRUE(history.contains(QStringLiteral("GlobalFeedCollection.xml#%1").arg(id), FeedFormDigest(*feed)))
            << feed->FeedName.toStdString() << ": run scripts/shipped-history";
    const TBrands &brands = Nutrition().GBrands;
    // The generic brand and the one for the user's own feeds.
    ASSERT_EQ(brands.Count(), 2);
    for (const int id : brands.BrandIDs())
        EXPECT_TRUE(
            history.contains(QStringLiteral("BrandsCollection.xml#%1").arg(id), BrandFormDigest(*brands.GetBrand(id))))
            << id << ": run scripts/shipped-history";
}

TEST_F(ShippedFeedsTest, WithoutShippedFilesAFirstStartHasNoFeeds)
{
    // The shared folder is left empty on purpose: there is nothing to seed from.
    startOffLine();
    // No empty files may be left behind. They would count as the user's own, and a later start
    // that does find shipped files would not replace them.
    EXPECT_FALSE(root.exists(ShippedGlobalFile));
    EXPECT_FALSE(root.exists(BrandFile));
    EXPECT_EQ(feeds.GFeedCollection->Count(), 0);
    EXPECT_EQ(Nutrition().GBrands.Count(), 0);
    // Missing shipped files are no error for the user; the program starts with empty collections
    // and says nothing.
    EXPECT_TRUE(test.prompter.messages().empty());
}
} // namespace
