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

#include <algorithm>
#include <vector>

namespace {
const QString Iron = QStringLiteral("Iron");
const TNutrientKey &ironKey()
{
    static const TNutrientKey key(Iron);
    return key;
}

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
// Whether two resolutions name the same lines, IDs and feeds in the same order.
[[maybe_unused]] bool SameResolution(const std::vector<TResolvedFeedLine> &kept,
                                     const std::vector<TResolvedFeedLine> &afresh)
{
    return std::equal(kept.begin(), kept.end(), afresh.begin(), afresh.end(),
                      [](const TResolvedFeedLine &one, const TResolvedFeedLine &other) {
                          return one.Line == other.Line && one.Feed == other.Feed && one.ID == other.ID;
                      });
}

// The sum over the lines whose feed exists and passes the test, of amount(line, feed), in the
// order of the lines. Nothing rebuilds the merged collection while a sum runs. The lines are read
// from their resolved copy, side by side with their feeds, each as it is now; in Debug builds that
// copy is checked against the lines and feeds looked up afresh. While a line is summed, the reads
// of lines further on are started: of the line and of where its feed finds its values eight
// places ahead, and by warm(feed) of what its amount reads four places ahead, so that the first
// sum over a ration does not wait on lines and feeds far apart in memory, and the sums that find
// them at hand pay little for it. The total stays in a register: nothing on the way of a line whose
// values are at hand calls out.
template <typename Test, typename Amount, typename Warm>
double SumOverFeeds(const TFeedListLines &lines, Test test, Amount amount, Warm warm)
{
    const TFeedCollection *collection = TFeedList::MergedFeedCollection();
    double sum = 0.0;
    if (!collection)
        return sum;
    const std::vector<TResolvedFeedLine> &resolved = lines.Resolved(*collection, collection->ChangeStamp());
    Q_ASSERT(SameResolution(resolved, lines.ResolvedAfresh(*collection)));
    constexpr size_t FarAhead = 8;
    constexpr size_t NearAhead = 4;
    const TResolvedFeedLine *entries = resolved.data();
    const size_t count = resolved.size();
    const auto warmFar = [entries](size_t index) {
        __builtin_prefetch(entries[index].Line);
        entries[index].Feed->PrefetchValueTable();
    };
    for (size_t index = 0; index < std::min(count, FarAhead); ++index)
        warmFar(index);
    for (size_t index = 0; index < std::min(count, NearAhead); ++index)
        warm(*entries[index].Feed);
    for (size_t index = 0; index < count; ++index) {
        if (index + FarAhead < count)
            warmFar(index + FarAhead);
        if (index + NearAhead < count)
            warm(*entries[index + NearAhead].Feed);
        const TResolvedFeedLine &entry = entries[index];
        if (test(*entry.Line, *entry.Feed))
            sum += amount(*entry.Line, *entry.Feed);
    }
    return sum;
}

template <typename Test, typename Amount>
double SumOverFeeds(const TFeedListLines &lines, Test test, Amount amount)
{
    return SumOverFeeds(lines, test, amount, [](const TFeed &) {});
}

// The tests of SumOverFeeds.
constexpr auto EveryLine = [](const TFeedInfo &, const TFeed &) { return true; };
constexpr auto SelectedLines = [](const TFeedInfo &line, const TFeed &) { return line.Selected(); };
auto LinesOfClass(TFeedClass feedClass)
{
    return [feedClass](const TFeedInfo &, const TFeed &feed) { return feedClass.contains(feed.FeedType); };
}

// The amounts of SumOverFeeds: the line's kilograms of feed and of dry matter, the nutrient in the
// line's kilograms and in one meal of the line, where valueOf(feed) is the nutrient's value per kg
// feed.
constexpr auto KilosOfFeed = [](const TFeedInfo &line, const TFeed &) { return line.Kilo(); };
constexpr auto KilosOfDryMatter = [](const TFeedInfo &line, const TFeed &feed) {
    return feed.DryMatter / 100 * line.Kilo();
};
constexpr auto DailyAmountOf = [](auto valueOf) {
    return [valueOf](const TFeedInfo &line, const TFeed &feed) { return valueOf(feed) * line.Kilo(); };
};
auto MealAmountOf(int mealNo)
{
    return [mealNo](auto valueOf) {
        return [valueOf, mealNo](const TFeedInfo &line, const TFeed &feed) {
            return line.MealAllocation(mealNo) * valueOf(feed);
        };
    };
}

// The sum of the nutrient over the lines that pass the test, in the amounts amountOf(valueOf)
// gives. The nutrient is looked up once for all the lines, and so are the user's energy and
// protein outputs for the nutrients read in them; every other nutrient is read as stored, with
// nothing asked per line but its value.
template <typename Test, typename AmountOf>
double SumOfNutrient(const TFeedListLines &lines, const QString &nutrient, Test test, AmountOf amountOf)
{
    const TNutrientKey key(nutrient);
    if (key.ValueKind == TNutrientKey::Kind::Stored) {
        const int number = key.Number;
        return SumOverFeeds(lines, test,
                            amountOf([number](const TFeed &feed) { return feed.StoredValueOfNumber(number); }),
                            [number](const TFeed &feed) { feed.PrefetchStoredValue(number); });
    }
    const TFeedValueOutputs outputs = TFeedValueOutputs::Now();
    return SumOverFeeds(lines, test,
                        amountOf([&key, &outputs](const TFeed &feed) { return feed.GetNutrientValue(key, outputs); }),
                        [&key](const TFeed &feed) { feed.PrefetchNutrientValue(key); });
}
} // namespace

double TFeedList::TotalAmountOfNutrientGiven(const QString &nutrient) const
{
    return SumOfNutrient(FeedListFeedDict, nutrient, EveryLine, DailyAmountOf);
}

double TFeedList::TotalAmountOfNutrientGivenFromFeedClass(const QString &nutrient, TFeedClass feedClass) const
{
    return SumOfNutrient(FeedListFeedDict, nutrient, LinesOfClass(feedClass), DailyAmountOf);
}

double TFeedList::MealAmountOfNutrientGiven(const QString &nutrient, int mealNo) const
{
    return SumOfNutrient(FeedListFeedDict, nutrient, EveryLine, MealAmountOf(mealNo));
}

double TFeedList::MealAmountOfBucketFeedNutrientGiven(const QString &nutrient, int mealNo) const
{
    return SumOfNutrient(FeedListFeedDict, nutrient, LinesOfClass(BucketFeeds), MealAmountOf(mealNo));
}

double TFeedList::NutrientGivenInSelectedFeeds(const QString &nutrient) const
{
    return SumOfNutrient(FeedListFeedDict, nutrient, SelectedLines, DailyAmountOf);
}

double TFeedList::GetTrueIron() const
{
    // Iron is read as stored.
    const int iron = ironKey().Number;
    return SumOverFeeds(
        FeedListFeedDict, EveryLine,
        [iron](const TFeedInfo &line, const TFeed &feed) {
            return TrueIronOf(feed.FeedType, feed.StoredValueOfNumber(iron) * line.Kilo());
        },
        [iron](const TFeed &feed) { feed.PrefetchStoredValue(iron); });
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
    return cost + QLatin1Char(' ') + FormatFloatPadded(price, 6, 2).trimmed() + QLatin1Char(' ') + UserCurrencySymbol()
        + TranslateText(QStringLiteral("PerDayTxt"));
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
