#include "feed_list_test_support.h"

#include "foundation/clock.h"
#include "nutrition/brands.h"
#include "nutrition/feed_system.h"
#include "support/scoped_locale.h"

#include <pugixml.hpp>

namespace {
constexpr double MJPerMCal = 4.185;

// Barley from the United Kingdom (DE MJ, CP), pellets of the user's from Norway (NE FU, DCP) and
// hay from the United States (DE MCal, CP), all per kg dry matter.
const FeedEntry SupplyBarley{101, "Barley", TFeedType::grain,
                             44,  86.0,     {{"Energy", 15.0}, {"Protein", 110.0}, {"Calcium", 0.6}, {"Iron", 60.0}}};
const FeedEntry SupplyPellets{-1, "Pellets", TFeedType::concentrate,
                              47, 90.0,      {{"Energy", 1.0}, {"Protein", 100.0}, {"Calcium", 12.0}, {"Iron", 250.0}}};
const FeedEntry SupplyHay{7, "Hay", TFeedType::hay,
                          1, 85.0,  {{"Energy", 2.0}, {"Protein", 100.0}, {"Calcium", 4.0}, {"Iron", 200.0}}};

class FeedListSupply : public FeedListsTest
{
protected:
    FeedListSupply()
    {
        installFeeds({SupplyBarley, SupplyHay}, {SupplyPellets});
        // 3 kg barley, 2 kg pellets, 8 kg hay and 1 kg of a feed this user does not have.
        ration = listOf({{101, TFeedInfo(0.5, 3.0)},
                         {-1, TFeedInfo(2.0, 2.0)},
                         {7, TFeedInfo(0.3, 8.0)},
                         {999, TFeedInfo(10.0, 1.0)}});
    }

    TFeedList ration;
};
} // namespace

TEST_F(FeedListSupply, NutrientsPerDayInTheUsersOutputs)
{
    // Per kg feed = per kg DM x DM / 100. Energy to DE MCal: barley MJ / 4.185; pellets FU NE
    // x 9.414 MJ, NE to DE x 1.33, / 4.185; hay unchanged. Protein to CP: pellets (not a roughage)
    // 1.0526 x DCP + 27.021 per kg DM; barley and hay unchanged.
    const double energy = 3 * 0.86 * 15.0 / MJPerMCal + 2 * 0.90 * 1.0 * 9.414 * 1.33 / MJPerMCal + 8 * 0.85 * 2.0;
    const double protein = 3 * 0.86 * 110.0 + 2 * 0.90 * (1.0526 * 100.0 + 27.021) + 8 * 0.85 * 100.0;
    const double calcium = 3 * 0.86 * 0.6 + 2 * 0.90 * 12.0 + 8 * 0.85 * 4.0;
    EXPECT_NEAR(ration.TotalAmountOfNutrientGiven(QStringLiteral("Energy")), energy, 1e-9);
    EXPECT_NEAR(ration.TotalAmountOfNutrientGiven(QStringLiteral("Protein")), protein, 1e-9);
    EXPECT_NEAR(ration.TotalAmountOfNutrientGiven(QStringLiteral("Calcium")), calcium, 1e-9);
    EXPECT_EQ(ration.TotalAmountOfNutrientGiven(QStringLiteral("Selenium")), 0.0) << "no feed has it";

    EXPECT_NEAR(ration.GetInfo(-1)->GetFeedNutrientAmount(-1, QStringLiteral("Calcium")), 2 * 0.90 * 12.0, 1e-12);
    EXPECT_EQ(ration.GetInfo(999)->GetFeedNutrientAmount(999, QStringLiteral("Calcium")), 0.0);

    // The same ration read in NE FU and DCP (Norway's systems).
    useOutputs(T3EnergyObject(TEnergyBasis::NE, TEnergyUnit::fe, 1.0, 0.0),
               T3ProteinObject(TProteinCalculationSystem::DCP, 0.0));
    // Barley (concentrate): MJ DE x 0.753 / 9.414. Hay (roughage): MCal x 4.185 to ME by
    // 0.8569 x - 0.1757, to NE by 0.59 x - 0.051 + 0.00121 x^2, / 9.414. Protein to DCP:
    // barley 0.95 x - 25.67, hay 0.955 x - 36.69.
    const double hayME = 0.8569 * 2.0 * MJPerMCal - 0.1757;
    const double hayNE = 0.59 * hayME - 0.051 + 0.00121 * hayME * hayME;
    const double energyFU = 3 * 0.86 * 15.0 * 0.753 / 9.414 + 2 * 0.90 * 1.0 + 8 * 0.85 * hayNE / 9.414;
    const double proteinDCP = 3 * 0.86 * (0.95 * 110.0 - 25.67) + 2 * 0.90 * 100.0 + 8 * 0.85 * (0.955 * 100.0 - 36.69);
    EXPECT_NEAR(ration.TotalAmountOfNutrientGiven(QStringLiteral("Energy")), energyFU, 1e-9);
    EXPECT_NEAR(ration.TotalAmountOfNutrientGiven(QStringLiteral("Protein")), proteinDCP, 1e-9);
}

TEST_F(FeedListSupply, ByClassSelectionAndMeal)
{
    EXPECT_NEAR(ration.TotalAmountOfNutrientGivenFromFeedClass(QStringLiteral("Calcium"), RoughageFeeds),
                8 * 0.85 * 4.0, 1e-12);
    EXPECT_NEAR(ration.TotalAmountOfNutrientGivenFromFeedClass(QStringLiteral("Calcium"), ConcentrateFeeds),
                3 * 0.86 * 0.6 + 2 * 0.90 * 12.0, 1e-12);
    EXPECT_EQ(ration.TotalAmountOfNutrientGivenFromFeedClass(QStringLiteral("Calcium"), SupplementFeeds), 0.0);

    EXPECT_EQ(ration.NutrientGivenInSelectedFeeds(QStringLiteral("Calcium")), 0.0);
    ration.SelectFeed(-1);
    ration.SelectFeed(999);
    EXPECT_NEAR(ration.NutrientGivenInSelectedFeeds(QStringLiteral("Calcium")), 2 * 0.90 * 12.0, 1e-12);

    ration.GetInfo(-1)->Meals = QStringList{QStringLiteral("0.5"), QStringLiteral("1.5")};
    ration.GetInfo(7)->Meals = QStringList{QStringLiteral("4"), QStringLiteral("4")};
    EXPECT_EQ(ration.MealAmountOfNutrientGiven(QStringLiteral("Calcium"), 1), 0.0) << "before SetTempMealAllocations";
    ration.SetTempMealAllocations();
    EXPECT_NEAR(ration.MealAmountOfNutrientGiven(QStringLiteral("Calcium"), 1), 1.5 * 0.90 * 12.0 + 4 * 0.85 * 4.0,
                1e-12);
    EXPECT_NEAR(ration.MealAmountOfBucketFeedNutrientGiven(QStringLiteral("Calcium"), 1), 1.5 * 0.90 * 12.0, 1e-12);
    EXPECT_EQ(ration.MealAmountOfNutrientGiven(QStringLiteral("Calcium"), 2), 0.0);
}

TEST_F(FeedListSupply, KilogramsDryMatterAndCost)
{
    EXPECT_DOUBLE_EQ(ration.TotalKiloFeed(), 14.0) << "the missing feed's kilograms count";
    EXPECT_NEAR(ration.TotalKiloDM(), 3 * 0.86 + 2 * 0.90 + 8 * 0.85, 1e-12);
    EXPECT_NEAR(ration.TotalKiloDMFromFeedClass(RoughageFeeds), 8 * 0.85, 1e-12);
    EXPECT_NEAR(ration.FeedMixDryMater(), (3 * 0.86 + 2 * 0.90 + 8 * 0.85) * 100 / 14.0, 1e-12)
        << "the missing feed lowers the mix's dry matter";
    EXPECT_NEAR(ration.RationPrice(), 3 * 0.5 + 2 * 2.0 + 8 * 0.3, 1e-12) << "the missing feed costs nothing";
}

TEST_F(FeedListSupply, TrueIronCountsRoughageIronAtHalf)
{
    EXPECT_NEAR(ration.GetTrueIron(), 3 * 0.86 * 60.0 + 2 * 0.90 * 250.0 + 0.5 * 8 * 0.85 * 200.0, 1e-9);

    // 200 of iron from hay and 100 from a concentrate give 200.
    installFeeds({{1, "Hay", TFeedType::hay, 44, 100.0, {{"Iron", 100.0}}},
                  {2, "Cubes", TFeedType::concentrate, 44, 100.0, {{"Iron", 50.0}}}},
                 {});
    const TFeedList example = listOf({{1, TFeedInfo(0.0, 2.0)}, {2, TFeedInfo(0.0, 2.0)}});
    EXPECT_DOUBLE_EQ(example.TotalAmountOfNutrientGiven(QStringLiteral("Iron")), 300.0);
    EXPECT_DOUBLE_EQ(example.GetTrueIron(), 200.0);
}

TEST_F(FeedListSupply, DCABOfTheDailySupply)
{
    installFeeds({{1,
                   "Minerals",
                   TFeedType::vitminmix,
                   44,
                   100.0,
                   {{"Sodium", 10.0}, {"Potassium", 100.0}, {"Chlor", 40.0}, {"Sulphur", 20.0}}}},
                 {});
    const TFeedList list = listOf({{1, TFeedInfo(0.0, 1.0)}});
    EXPECT_NEAR(list.DCABBalance(), 615.57, 0.005);
    EXPECT_NEAR(list.DCABBalance(), (10.0 / 23 + 100.0 / 39.1 - (40.0 / 35.5 + 20.0 / 16)) * 1000, 1e-9);
}

TEST_F(FeedListSupply, RatiosAndTheirText)
{
    ScopedLocale locale(QLocale::c());
    const double calcium = ration.TotalAmountOfNutrientGiven(QStringLiteral("Calcium"));
    const double protein = ration.TotalAmountOfNutrientGiven(QStringLiteral("Protein"));
    EXPECT_DOUBLE_EQ(ration.RationNutrientRatio(QStringLiteral("Protein"), QStringLiteral("Calcium")),
                     protein / calcium);
    EXPECT_EQ(ration.RationNutrientRatio(QStringLiteral("Calcium"), QStringLiteral("Selenium")), 0.0);

    installFeeds({{1, "Hay", TFeedType::hay, 44, 100.0, {{"Calcium", 6.0}, {"Phosphorus", 3.0}}}}, {});
    const TFeedList list = listOf({{1, TFeedInfo(0.0, 2.0)}});
    EXPECT_EQ(list.RationNutrientRatioText(QStringLiteral("Calcium"), QStringLiteral("Phosphorus")),
              QStringLiteral("Calcium/Phosphorus RatioTxt = 2.0 g/g"));
}

TEST_F(FeedListSupply, PriceInfo)
{
    ScopedLocale locale(QLocale::c());
    test.shell.homeCountry = 44;
    EXPECT_EQ(ration.RationPriceInfo(), QStringLiteral("RationCostTxt 7.90 £PerDayTxt"));
    test.shell.homeCountry = 47;
    EXPECT_EQ(ration.RationPriceInfo(), QStringLiteral("RationCostTxt 7.90 krPerDayTxt"))
        << "English texts for a user in Norway: the currency of home";
    test.shell.homeCountry = 353;
    EXPECT_EQ(ration.RationPriceInfo(), QStringLiteral("RationCostTxt 7.90 €PerDayTxt"));
    EXPECT_EQ(TFeedList().RationPriceInfo(), QStringLiteral("RationCostTxt NotCalculatedTxt"));
}

TEST_F(FeedListSupply, AnEmptyListSuppliesNothing)
{
    const TFeedList empty;
    EXPECT_EQ(empty.TotalAmountOfNutrientGiven(QStringLiteral("Energy")), 0.0);
    EXPECT_EQ(empty.TotalKiloFeed(), 0.0);
    EXPECT_EQ(empty.TotalKiloDM(), 0.0);
    EXPECT_EQ(empty.FeedMixDryMater(), 100.0);
    EXPECT_EQ(empty.GetTrueIron(), 0.0);
    EXPECT_EQ(empty.DCABBalance(), 0.0);
    EXPECT_EQ(empty.CombineFeedListFeedsToOneFeed(), nullptr);
}

TEST_F(FeedListSupply, WithoutAMergedCollectionNothingIsSupplied)
{
    Nutrition().FeedSystem.GFeedCollection.reset();
    EXPECT_EQ(ration.TotalAmountOfNutrientGiven(QStringLiteral("Calcium")), 0.0);
    EXPECT_EQ(ration.TotalKiloDM(), 0.0);
    EXPECT_EQ(ration.TotalKiloFeed(), 14.0);
}

namespace {
// The supply as the lines' feeds in the merged collection give it now, each feed looked up
// afresh and each value read from a fresh copy of the feed.
double SupplyLookedUpAfresh(const TFeedList &list, const QString &nutrient)
{
    const TFeedCollection *merged = TFeedList::MergedFeedCollection();
    double sum = 0.0;
    for (const auto &[ID, line] : list.Lines()) {
        if (const TFeed *feed = merged ? merged->GetFeed(ID) : nullptr)
            sum += feed->GetFeedCopy()->GetNutrientValue(nutrient) * line.Kilo();
    }
    return sum;
}

std::shared_ptr<TFeed> SupplyTestFeed(int ID, double calcium)
{
    std::shared_ptr<TFeed> feed =
        MakeFeed({ID, "Another", TFeedType::grain, 44, 80.0, {{"Energy", 11.0}, {"Calcium", calcium}}});
    return feed;
}
} // namespace

// Each change of the merged collection, of its feeds and of the lines, made after the supply was
// summed once: the next sums are those of the collection and the lines as they are now.
TEST_F(FeedListSupply, EveryChangeIsSeenByTheNextSum)
{
    struct Case
    {
        const char *what;
        void (*change)(TFeedCollection &merged, TFeedList &ration);
    };
    const Case cases[] = {
        {"AddFeed of the missing feed",
         [](TFeedCollection &merged, TFeedList &) { merged.AddFeed(999, SupplyTestFeed(999, 5)); }},
        {"Removefeed", [](TFeedCollection &merged, TFeedList &) { merged.Removefeed(101); }},
        {"another feed under the same ID",
         [](TFeedCollection &merged, TFeedList &) {
             merged.Removefeed(7);
             merged.AddFeed(7, SupplyTestFeed(7, 9));
         }},
        {"Clear", [](TFeedCollection &merged, TFeedList &) { merged.Clear(); }},
        {"TakeFeeds", [](TFeedCollection &merged, TFeedList &) { (void)merged.TakeFeeds(); }},
        {"RestoreFeeds with another feed",
         [](TFeedCollection &merged, TFeedList &) {
             TFeedCollection::FeedMap feeds = merged.TakeFeeds();
             feeds[101] = SupplyTestFeed(101, 2);
             merged.RestoreFeeds(std::move(feeds));
         }},
        {"LoadFromXMLNode",
         [](TFeedCollection &merged, TFeedList &) {
             const QString element = SupplyTestFeed(999, 5)->FeedAsXMLString();
             pugi::xml_document document;
             ASSERT_TRUE(
                 document.load_string(("<FeedCollection>" + element + "</FeedCollection>").toUtf8().constData()));
             (void)merged.LoadFromXMLNode(document.child("FeedCollection"), TBrands());
             ASSERT_TRUE(merged.HasFeed(999));
         }},
        {"CopyUniqueFeedsFromDonorFeedCollection",
         [](TFeedCollection &merged, TFeedList &) {
             TFeedCollection donor;
             donor.SetFeedsExpressedPerKgDM(merged.FeedsExpressedPerKgDM());
             donor.AddFeed(999, SupplyTestFeed(999, 5));
             merged.CopyUniqueFeedsFromDonorFeedCollection(donor);
         }},
        {"assigned another collection",
         [](TFeedCollection &merged, TFeedList &) {
             TFeedCollection other;
             other.AddFeed(101, SupplyTestFeed(101, 2));
             merged = other;
         }},
        {"a feed's value set",
         [](TFeedCollection &merged, TFeedList &) {
             merged.GetFeed(101)->SetNutrient(TNutrient(QStringLiteral("Calcium"), TNutrientSource::nsAnalysed, 3));
         }},
        {"a feed's values written in place",
         [](TFeedCollection &merged, TFeedList &) {
             merged.GetFeed(7)->GetNutrient(QStringLiteral("Calcium"))->Value = 0.25;
             merged.GetFeed(7)->GetNutrient(QStringLiteral("Energy"))->Value = 1.5;
         }},
        {"the merged collection built anew",
         [](TFeedCollection &, TFeedList &) {
             Nutrition().FeedSystem.GGlobalFeedCollection->AddFeed(999, SupplyTestFeed(999, 5));
             Nutrition().FeedSystem.BuildMergedFeedCollection();
         }},
        {"a line added as a copy of another",
         [](TFeedCollection &, TFeedList &ration) {
             ration.RemoveInfo(999);
             ASSERT_TRUE(ration.Add(998, *ration.GetInfo(7)));
         }},
        {"a line assigned another",
         [](TFeedCollection &, TFeedList &ration) { *ration.GetInfo(101) = *ration.GetInfo(7); }},
        {"a line's kilograms", [](TFeedCollection &, TFeedList &ration) { ration.GetInfo(-1)->SetKilo(4.5); }},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.what);
        installFeeds({SupplyBarley, SupplyHay}, {SupplyPellets});
        TFeedList list = listOf({{101, TFeedInfo(0.5, 3.0)},
                                 {-1, TFeedInfo(2.0, 2.0)},
                                 {7, TFeedInfo(0.3, 8.0)},
                                 {999, TFeedInfo(10.0, 1.0)}});
        for (const char *nutrient : {"Calcium", "Energy"})
            EXPECT_DOUBLE_EQ(list.TotalAmountOfNutrientGiven(QString::fromLatin1(nutrient)),
                             SupplyLookedUpAfresh(list, QString::fromLatin1(nutrient)));
        test.change(*TFeedList::MergedFeedCollection(), list);
        for (const char *nutrient : {"Calcium", "Energy"}) {
            const QString name = QString::fromLatin1(nutrient);
            EXPECT_DOUBLE_EQ(list.TotalAmountOfNutrientGiven(name), SupplyLookedUpAfresh(list, name)) << nutrient;
            EXPECT_DOUBLE_EQ(list.TotalAmountOfNutrientGiven(name), SupplyLookedUpAfresh(list, name)) << nutrient;
        }
    }
}

namespace {
const FeedEntry SupplyOats{102, "Oats", TFeedType::grain,
                           44,  88.0,   {{"Energy", 13.0}, {"Calcium", 0.9}, {"Iron", 70.0}}};

// The sums over a ration that the pages read.
struct RationSums
{
    double calcium = 0, energy = 0, roughageCalcium = 0, selectedCalcium = 0, firstMealCalcium = 0, trueIron = 0,
           kiloDM = 0, price = 0;
};

RationSums SumsOfTheList(const TFeedList &list)
{
    const QString calcium = QStringLiteral("Calcium");
    return {list.TotalAmountOfNutrientGiven(calcium),
            list.TotalAmountOfNutrientGiven(QStringLiteral("Energy")),
            list.TotalAmountOfNutrientGivenFromFeedClass(calcium, RoughageFeeds),
            list.NutrientGivenInSelectedFeeds(calcium),
            list.MealAmountOfNutrientGiven(calcium, 0),
            list.GetTrueIron(),
            list.TotalKiloDM(),
            list.RationPrice()};
}

// The same sums over the list's lines as they are now, each feed looked up afresh.
RationSums SumsLookedUpAfresh(const TFeedList &list)
{
    const QString calcium = QStringLiteral("Calcium");
    RationSums sums;
    for (const auto &[ID, line] : list.Lines()) {
        const TFeed *feed = TFeedList::MergedFeedCollection()->GetFeed(ID);
        if (!feed)
            continue;
        const double lineCalcium = feed->GetNutrientValue(calcium) * line.Kilo();
        sums.calcium += lineCalcium;
        sums.energy += feed->GetNutrientValue(QStringLiteral("Energy")) * line.Kilo();
        sums.roughageCalcium += RoughageFeeds.contains(feed->FeedType) ? lineCalcium : 0.0;
        sums.selectedCalcium += line.Selected() ? lineCalcium : 0.0;
        sums.firstMealCalcium += line.MealAllocation(0) * feed->GetNutrientValue(calcium);
        sums.trueIron +=
            TFeedList::TrueIronOf(feed->FeedType, feed->GetNutrientValue(QStringLiteral("Iron")) * line.Kilo());
        sums.kiloDM += feed->DryMatter / 100 * line.Kilo();
        sums.price += line.FeedCostForAllocation();
    }
    return sums;
}

void ExpectSumsOfTheLinesAsTheyAre(const TFeedList &list)
{
    const RationSums sums = SumsOfTheList(list);
    const RationSums afresh = SumsLookedUpAfresh(list);
    EXPECT_DOUBLE_EQ(sums.calcium, afresh.calcium);
    EXPECT_DOUBLE_EQ(sums.energy, afresh.energy);
    EXPECT_DOUBLE_EQ(sums.roughageCalcium, afresh.roughageCalcium);
    EXPECT_DOUBLE_EQ(sums.selectedCalcium, afresh.selectedCalcium);
    EXPECT_DOUBLE_EQ(sums.firstMealCalcium, afresh.firstMealCalcium);
    EXPECT_DOUBLE_EQ(sums.trueIron, afresh.trueIron);
    EXPECT_DOUBLE_EQ(sums.kiloDM, afresh.kiloDM);
    EXPECT_DOUBLE_EQ(sums.price, afresh.price);
}

bool SameSums(const RationSums &one, const RationSums &other)
{
    return one.calcium == other.calcium && one.energy == other.energy && one.roughageCalcium == other.roughageCalcium
        && one.selectedCalcium == other.selectedCalcium && one.firstMealCalcium == other.firstMealCalcium
        && one.trueIron == other.trueIron && one.kiloDM == other.kiloDM && one.price == other.price;
}

// A list of one line of oats, 2 kg at 1.5 a kg, selected.
TFeedList OatsList()
{
    TFeedList list(QStringLiteral("Oats"));
    list.Add(102, TFeedInfo(1.5, 2.0));
    list.SelectAllFeeds();
    return list;
}
} // namespace

// Each change of the lines or of their values, made after the ration was summed: the next sums are
// those of the lines as they are now.
TEST_F(FeedListSupply, EveryChangeOfTheLinesIsSeenByTheNextSums)
{
    struct Case
    {
        const char *what;
        void (*change)(TFeedList &ration);
    };
    const Case cases[] = {
        {"Add", [](TFeedList &ration) { ASSERT_TRUE(ration.Add(102, TFeedInfo(1.0, 2.0))); }},
        {"RemoveInfo of an ID", [](TFeedList &ration) { ration.RemoveInfo(7); }},
        {"RemoveInfo of a name", [](TFeedList &ration) { ration.RemoveInfo(QStringLiteral("Barley")); }},
        {"Clear", [](TFeedList &ration) { ration.Clear(); }},
        {"RemoveSelectedFeeds",
         [](TFeedList &ration) {
             ration.SelectFeed(7);
             ration.RemoveSelectedFeeds();
         }},
        {"RemoveNonSelectedFeedInfos",
         [](TFeedList &ration) {
             ration.SelectFeed(7);
             ration.RemoveNonSelectedFeedInfos();
         }},
        {"RemoveBrandInfos", [](TFeedList &ration) { ration.RemoveBrandInfos(0); }},
        {"TransferSelectedFeedInfos adds a line",
         [](TFeedList &ration) { ration.TransferSelectedFeedInfos(OatsList()); }},
        {"RepresentFeedsInFeedCollection",
         [](TFeedList &ration) { ration.RepresentFeedsInFeedCollection(TFeedList::MergedFeedCollection()); }},
        {"LoadFromXMLNode adds a line",
         [](TFeedList &ration) {
             pugi::xml_document document;
             ASSERT_TRUE(document.load_string(
                 "<FeedList><FeedInfoList><FeedInfo><FeedID>102</FeedID><Kilo>2</Kilo><Price>1</Price></FeedInfo>"
                 "</FeedInfoList></FeedList>"));
             ration.LoadFromXMLNode(document.child("FeedList"));
         }},
        {"LoadfromStream adds a line",
         [](TFeedList &ration) { ASSERT_TRUE(ration.LoadfromStream(OatsList().SaveToStream())); }},
        {"assigned a copy of another list",
         [](TFeedList &ration) {
             const TFeedList other = OatsList();
             ration = other;
         }},
        {"assigned another list by move", [](TFeedList &ration) { ration = OatsList(); }},
        {"swapped with another list",
         [](TFeedList &ration) {
             TFeedList other = OatsList();
             std::swap(ration, other);
         }},
        {"a line's kilograms", [](TFeedList &ration) { ration.GetInfo(101)->SetKilo(5.0); }},
        {"kilograms added to a line", [](TFeedList &ration) { ration.GetInfo(-1)->AddKilo(1.0); }},
        {"ClearKilos", [](TFeedList &ration) { ration.ClearKilos(); }},
        {"ClearValues", [](TFeedList &ration) { ration.ClearValues(); }},
        {"SetPrice", [](TFeedList &ration) { ration.SetPrice(7, 2.0); }},
        {"TransferFeedPricesFrom",
         [](TFeedList &ration) {
             TFeedList donor;
             donor.Add(101, TFeedInfo(4.0, 0.0));
             ration.TransferFeedPricesFrom(donor);
         }},
        {"a line assigned another's values", [](TFeedList &ration) { *ration.GetInfo(101) = *ration.GetInfo(7); }},
        {"a line selected", [](TFeedList &ration) { ration.SelectFeed(101); }},
        {"meals planned anew",
         [](TFeedList &ration) {
             ration.GetInfo(101)->Meals = QStringList{QStringLiteral("3")};
             ration.SetTempMealAllocations();
         }},
        {"a meal slot written in place", [](TFeedList &ration) { ration.GetInfo(7)->TempMealAllocations[0] = 1.0; }},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.what);
        installFeeds({SupplyBarley, SupplyHay, SupplyOats}, {SupplyPellets});
        TFeedList list = listOf({{101, TFeedInfo(0.5, 3.0)},
                                 {-1, TFeedInfo(2.0, 2.0)},
                                 {7, TFeedInfo(0.3, 8.0)},
                                 {999, TFeedInfo(10.0, 1.0)}});
        list.GetInfo(7)->Meals = QStringList{QStringLiteral("4"), QStringLiteral("4")};
        list.SetTempMealAllocations();
        ExpectSumsOfTheLinesAsTheyAre(list);
        const RationSums before = SumsOfTheList(list);
        test.change(list);
        EXPECT_FALSE(SameSums(SumsOfTheList(list), before)) << "the change is one the sums show";
        ExpectSumsOfTheLinesAsTheyAre(list);
    }
}

// A copy or a move of a list sums the lines it holds itself, whatever becomes of the list it came
// from.
TEST_F(FeedListSupply, ACopyOrAMoveSumsItsOwnLines)
{
    installFeeds({SupplyBarley, SupplyHay, SupplyOats}, {SupplyPellets});
    auto source = std::make_unique<TFeedList>(ration);
    ExpectSumsOfTheLinesAsTheyAre(*source);
    TFeedList copy(*source);
    const RationSums ofTheCopy = SumsOfTheList(copy);
    source->GetInfo(101)->SetKilo(9.0);
    source->RemoveInfo(7);
    EXPECT_TRUE(SameSums(SumsOfTheList(copy), ofTheCopy)) << "the source's changes are not the copy's";
    ExpectSumsOfTheLinesAsTheyAre(*source);

    TFeedList moved(std::move(*source));
    ExpectSumsOfTheLinesAsTheyAre(moved);
    ExpectSumsOfTheLinesAsTheyAre(*source);
    source->Add(102, TFeedInfo(1.0, 2.0));
    ExpectSumsOfTheLinesAsTheyAre(*source);
    source.reset();
    ExpectSumsOfTheLinesAsTheyAre(moved);
    ExpectSumsOfTheLinesAsTheyAre(copy);
    EXPECT_TRUE(SameSums(SumsOfTheList(copy), ofTheCopy));
}

TEST_F(FeedListSupply, CombinedMixUsesTheSameLinesAboveAndBelowTheLine)
{
    FixedClock clock(QDateTime(QDate(2024, 3, 10), QTime(14, 30)));
    Nutrition().UserRequirementSetup.SetSelectedRequirementsCountry(47);
    ration.SelectFeed(101);
    ration.SelectFeed(999);
    const std::unique_ptr<TFeed> mix = ration.CombineFeedListFeedsToOneFeed();
    ASSERT_NE(mix, nullptr);
    // Only the barley takes part: its own values per kg DM, energy and protein in Norway's
    // systems (the new feed's origin): MJ DE x 0.753 / 9.414 FU NE, 0.95 x CP - 25.67 DCP.
    EXPECT_NEAR(mix->GetStoredValue(QStringLiteral("Calcium")), 0.6, 1e-12);
    EXPECT_NEAR(mix->GetStoredValue(QStringLiteral("Iron")), 60.0, 1e-12);
    EXPECT_NEAR(mix->GetStoredValue(QStringLiteral("Energy")), 15.0 * 0.753 / 9.414, 1e-12);
    EXPECT_NEAR(mix->GetStoredValue(QStringLiteral("Protein")), 0.95 * 110.0 - 25.67, 1e-12);
    EXPECT_NEAR(mix->DryMatter, 86.0, 1e-12);
    EXPECT_EQ(mix->NutrientCount(), 10) << "every nutrient of the organizer's sequence";
    EXPECT_EQ(mix->GetNutrient(QStringLiteral("Selenium"))->NutrientSource, TNutrientSource::nsUserdefined);
    EXPECT_EQ(mix->Origin, 47);
    EXPECT_EQ(mix->BrandID, 6);
    EXPECT_EQ(mix->FeedSource, TFeedSource::ownersource);
    EXPECT_EQ(mix->LastUpDated, EncodeDate(2024, 3, 10));
    EXPECT_TRUE(mix->FeedName.isEmpty());
    EXPECT_EQ(Nutrition().UserRequirementSetup.EnergyOutput().EUnit, TEnergyUnit::MCal) << "the user's outputs stay";
    EXPECT_EQ(Nutrition().UserRequirementSetup.ProteinOutput().ProteinBasis(), TProteinCalculationSystem::CP);

    ration.ClearFeedSelections();
    ration.SelectFeed(999);
    EXPECT_EQ(ration.CombineFeedListFeedsToOneFeed(), nullptr) << "no selected line with dry matter";
}

TEST_F(FeedListSupply, CombinedMixOfTheWholeListInTheUsersOwnSystems)
{
    Nutrition().UserRequirementSetup.SetSelectedRequirementsCountry(1);
    ration.RemoveInfo(999);
    ration.SelectAllFeeds();
    const std::unique_ptr<TFeed> mix = ration.CombineFeedListFeedsToOneFeed();
    ASSERT_NE(mix, nullptr);
    const double dryMatter = 3 * 0.86 + 2 * 0.90 + 8 * 0.85;
    EXPECT_NEAR(mix->GetStoredValue(QStringLiteral("Calcium")),
                ration.TotalAmountOfNutrientGiven(QStringLiteral("Calcium")) / dryMatter, 1e-12);
    EXPECT_NEAR(mix->GetStoredValue(QStringLiteral("Energy")),
                ration.TotalAmountOfNutrientGiven(QStringLiteral("Energy")) / dryMatter, 1e-12)
        << "origin 1 stores DE MCal, the user's output";
    EXPECT_NEAR(mix->DryMatter, dryMatter * 100 / 13.0, 1e-12);
}

namespace {
// Fourteen feeds, each with calcium and iron of a size far from the others', so that a sum that
// takes a line twice, leaves one out or adds them in another order comes out different. Feed 5
// lacks calcium, feed 9 lacks every nutrient but energy.
std::vector<FeedEntry> LongRationFeeds()
{
    static const TFeedType types[] = {TFeedType::grain, TFeedType::hay, TFeedType::concentrate, TFeedType::pasture,
                                      TFeedType::haylage};
    std::vector<FeedEntry> feeds;
    for (int ID = 1; ID <= 14; ++ID) {
        const double scale = ID % 2 ? 1e9 : 1e-3;
        std::vector<std::pair<const char *, double>> values{{"Energy", 10.0 + ID}};
        if (ID != 9)
            values.emplace_back("Iron", scale * 7 * ID);
        if (ID != 5 && ID != 9)
            values.emplace_back("Calcium", scale * (ID % 3 ? 1.3 : -1.1) * ID);
        feeds.push_back({ID, "Feed", types[ID % 5], ID % 2 ? 44 : 1, 80.0 + ID, values});
    }
    return feeds;
}
} // namespace

// Rations of one line up to more lines than a sum reads ahead, among them a line without a feed and
// a feed whose values were written in place: every sum takes each line once, in line order.
TEST_F(FeedListSupply, EveryLineOfALongRationCountsOnceInLineOrder)
{
    installFeeds(LongRationFeeds(), {});
    TFeedCollection &merged = *TFeedList::MergedFeedCollection();
    merged.GetFeed(12)->GetNutrient(QStringLiteral("Calcium"))->Value = 3e9;
    for (int count = 1; count <= 15; ++count) {
        SCOPED_TRACE(count);
        TFeedList list(QStringLiteral("Long"));
        for (int ID = 1; ID <= count; ++ID) {
            // Line 15 names a feed the collection lacks.
            ASSERT_TRUE(list.Add(ID, TFeedInfo(0.1 * ID, 0.5 + ID % 4)));
            list.GetInfo(ID)->Meals = QStringList{QString::number(0.25 * ID)};
            if (ID % 3 == 0)
                list.SelectFeed(ID);
        }
        list.SetTempMealAllocations();
        const RationSums afresh = SumsLookedUpAfresh(list);
        EXPECT_TRUE(SameSums(SumsOfTheList(list), afresh));
        EXPECT_TRUE(SameSums(SumsOfTheList(list), afresh)) << "summed again";
    }
}
