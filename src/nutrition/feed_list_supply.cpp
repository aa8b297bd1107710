// What a feed list supplies: nutrients per day, per feed class, per meal and from the selected
// lines, kilograms of feed and dry matter, cost, the cation-anion balance, the iron that counts,
// ratios, and the one feed a mix list is combined into.
#include "nutrition/feed_list.h"

#include "foundation/app_context.h"
#include "foundation/countries.h"
#include "foundation/number_text.h"
#include "foundation/preferences.h"
#include "foundation/shell_services.h"
#include "foundation/translate_text.h"
#include "nutrition/brand.h"
#include "nutrition/feed.h"
#include "nutrition/feed_collection.h"
#include "nutrition/nutrition_context.h"

namespace {
const QString Iron = QStringLiteral("Iron");

// While it lives, the user's energy and protein outputs are the default systems of a country, so
// that feed values come out in the systems in which a feed of that origin stores them.
class CountryDefaultOutputs
{
public:
    explicit CountryDefaultOutputs(int country)
        : FSetup(Nutrition().UserRequirementSetup), FEnergy(FSetup.EnergyOutput()), FProtein(FSetup.ProteinOutput())
    {
        const T3CountryEPSelection &selection = Nutrition().CountryEPSelections.Selection(country);
        FSetup.SetEnergyOutput(selection.CountryDefaultEnergy());
        FSetup.SetProteinOutput(selection.CountryDefaultProtein());
    }
    ~CountryDefaultOutputs()
    {
        FSetup.SetEnergyOutput(FEnergy);
        FSetup.SetProteinOutput(FProtein);
    }
    CountryDefaultOutputs(const CountryDefaultOutputs &) = delete;
    CountryDefaultOutputs &operator=(const CountryDefaultOutputs &) = delete;

private:
    T3UserRequirementSetup &FSetup;
    const T3EnergyObject FEnergy;
    const T3ProteinObject FProtein;
};
} // namespace

double TFeedInfo::GetFeedNutrientAmount(int feedID, const QString &nutrient) const
{
    const TFeed *feed = TFeedList::GetFeed(feedID);
    return feed ? feed->GetNutrientValue(nutrient) * Kilo() : 0.0;
}

namespace {
// The sum over the lines whose feed exists and passes the test, of amount(line, feed), in the
// order of the lines. Nothing rebuilds the merged collection while a sum runs, so its feeds are
// looked up without taking a share in them.
template <typename Test, typename Amount>
double SumOverFeeds(const std::map<int, TFeedInfo> &lines, Test test, Amount amount)
{
    const TFeedCollection *collection = TFeedList::MergedFeedCollection();
    double sum = 0.0;
    if (!collection)
        return sum;
    for (const auto &[ID, line] : lines) {
        const TFeed *feed = collection->GetFeed(ID);
        if (feed && test(line, *feed))
            sum += amount(line, *feed);
    }
    return sum;
}

// The tests of SumOverFeeds.
constexpr auto EveryLine = [](const TFeedInfo &, const TFeed &) { return true; };
constexpr auto SelectedLines = [](const TFeedInfo &line, const TFeed &) { return line.Selected(); };
auto LinesOfClass(TFeedClass feedClass)
{
    return [feedClass](const TFeedInfo &, const TFeed &feed) { return feedClass.contains(feed.FeedType); };
}

// The amounts of SumOverFeeds: the line's kilograms of feed and of dry matter, the nutrient in the
// line's kilograms and in one meal of the line.
constexpr auto KilosOfFeed = [](const TFeedInfo &line, const TFeed &) { return line.Kilo(); };
constexpr auto KilosOfDryMatter = [](const TFeedInfo &line, const TFeed &feed) {
    return feed.DryMatter / 100 * line.Kilo();
};
auto DailyAmountOf(const QString &nutrient)
{
    return
        [&nutrient](const TFeedInfo &line, const TFeed &feed) { return feed.GetNutrientValue(nutrient) * line.Kilo(); };
}
auto MealAmountOf(const QString &nutrient, int mealNo)
{
    return [&nutrient, mealNo](const TFeedInfo &line, const TFeed &feed) {
        return line.MealAllocation(mealNo) * feed.GetNutrientValue(nutrient);
    };
}
} // namespace

double TFeedList::TotalAmountOfNutrientGiven(const QString &nutrient) const
{
    return SumOverFeeds(FeedListFeedDict, EveryLine, DailyAmountOf(nutrient));
}

double TFeedList::TotalAmountOfNutrientGivenFromFeedClass(const QString &nutrient, TFeedClass feedClass) const
{
    return SumOverFeeds(FeedListFeedDict, LinesOfClass(feedClass), DailyAmountOf(nutrient));
}

double TFeedList::MealAmountOfNutrientGiven(const QString &nutrient, int mealNo) const
{
    return SumOverFeeds(FeedListFeedDict, EveryLine, MealAmountOf(nutrient, mealNo));
}

double TFeedList::MealAmountOfBucketFeedNutrientGiven(const QString &nutrient, int mealNo) const
{
    return SumOverFeeds(FeedListFeedDict, LinesOfClass(BucketFeeds), MealAmountOf(nutrient, mealNo));
}

double TFeedList::NutrientGivenInSelectedFeeds(const QString &nutrient) const
{
    return SumOverFeeds(FeedListFeedDict, SelectedLines, DailyAmountOf(nutrient));
}

double TFeedList::GetTrueIron() const
{
    return SumOverFeeds(FeedListFeedDict, EveryLine, [](const TFeedInfo &line, const TFeed &feed) {
        return TrueIronOf(feed.FeedType, feed.GetNutrientValue(Iron) * line.Kilo());
    });
}

double TFeedList::TrueIronOf(TFeedType type, double iron)
{
    return RoughageFeeds.contains(type) ? iron * 0.5 : iron;
}

double TFeedList::DCABBalance() const
{
    const double sodium = TotalAmountOfNutrientGiven(QStringLiteral("Sodium"));
    const double potassium = TotalAmountOfNutrientGiven(QStringLiteral("Potassium"));
    const double chlor = TotalAmountOfNutrientGiven(QStringLiteral("Chlor"));
    const double sulphur = TotalAmountOfNutrientGiven(QStringLiteral("Sulphur"));
    return (sodium / 23 + potassium / 39.1 - (chlor / 35.5 + sulphur / 16)) * 1000;
}

double TFeedList::RationNutrientRatio(const QString &nutrient1, const QString &nutrient2) const
{
    const double divisor = TotalAmountOfNutrientGiven(nutrient2);
    if (divisor == 0.0)
        return 0.0;
    return TotalAmountOfNutrientGiven(nutrient1) / divisor;
}

QString TFeedList::RationNutrientRatioText(const QString &nutrient1, const QString &nutrient2) const
{
    const TNutrientOrganizer &organizer = Nutrition().NutrientOrganizer;
    return organizer.GetName(nutrient1) + QLatin1Char('/') + organizer.GetName(nutrient2) + QLatin1Char(' ')
        + TranslateTextCountryCase(QStringLiteral("RatioTxt")) + QStringLiteral(" = ")
        + FloatToFixedText(RationNutrientRatio(nutrient1, nutrient2), 6, 1).trimmed() + QLatin1Char(' ')
        + organizer.GetUnit(nutrient1) + QLatin1Char('/') + organizer.GetUnit(nutrient2);
}

double TFeedList::TotalKiloFeed() const
{
    double sum = 0.0;
    for (const auto &[ID, line] : FeedListFeedDict)
        sum += line.Kilo();
    return sum;
}

double TFeedList::TotalKiloDM() const
{
    return SumOverFeeds(FeedListFeedDict, EveryLine, KilosOfDryMatter);
}

double TFeedList::TotalKiloDMFromFeedClass(TFeedClass feedClass) const
{
    return SumOverFeeds(FeedListFeedDict, LinesOfClass(feedClass), KilosOfDryMatter);
}

double TFeedList::FeedMixDryMater() const
{
    const double kilos = TotalKiloFeed();
    if (kilos == 0.0)
        return 100.0;
    return TotalKiloDM() * 100 / kilos;
}

double TFeedList::RationPrice() const
{
    return SumOverFeeds(FeedListFeedDict, EveryLine,
                        [](const TFeedInfo &line, const TFeed &) { return line.FeedCostForAllocation(); });
}

QString TFeedList::RationPriceInfo() const
{
    const double price = RationPrice();
    const QString cost = TranslateText(QStringLiteral("RationCostTxt"));
    if (price <= 0.0)
        return cost + QLatin1Char(' ') + TranslateText(QStringLiteral("NotCalculatedTxt"));
    return cost + QLatin1Char(' ') + FormatFloatPadded(price, 6, 2).trimmed() + QLatin1Char(' ')
        + UserCurrencySymbol() + TranslateText(QStringLiteral("PerDayTxt"));
}

std::unique_ptr<TFeed> TFeedList::GetInitializedNewEditFeed()
{
    NutritionContext &nutrition = Nutrition();
    auto feed = std::make_unique<TFeed>();
    feed->FeedSource = TFeedSource::ownersource;
    feed->FeedTemplate = TFeedTemplate::TemplateFeed_NotTemplate;
    feed->BrandID = TBrand::MyFeedsBrandID;
    feed->SetBrandName(nutrition.GBrands);
    feed->Origin = nutrition.UserRequirementSetup.SelectedRequirementsCountry();
    feed->LastUpDated = Today();
    return feed;
}

std::unique_ptr<TFeed> TFeedList::CombineFeedListFeedsToOneFeed() const
{
    const double dryMatter = SumOverFeeds(FeedListFeedDict, SelectedLines, KilosOfDryMatter);
    if (dryMatter <= 0.0)
        return nullptr;
    const double kilos = SumOverFeeds(FeedListFeedDict, SelectedLines, KilosOfFeed);

    std::unique_ptr<TFeed> mix = GetInitializedNewEditFeed();
    QStringList nutrients;
    Nutrition().NutrientOrganizer.GetNutrientSequence(nutrients);
    const CountryDefaultOutputs storedSystems(mix->Origin);
    for (const QString &nutrient : nutrients)
        mix->AddNutrient(
            TNutrient(nutrient, TNutrientSource::nsUserdefined, NutrientGivenInSelectedFeeds(nutrient) / dryMatter));
    mix->DryMatter = dryMatter * 100 / kilos;
    return mix;
}
