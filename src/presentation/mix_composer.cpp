/*
 * Does the sums behind a feed mix on the TFeedList passed in and keeps no state of its own.
 * ScaleToTotal and StepKilo write kilograms back into the list's lines, while the other functions
 * only read totals or format numbers. The share, scaling and price functions test their divisor
 * first, so a mix without kilograms gives a fixed answer instead of a division by zero.
 */
#include "presentation/mix_composer.h"

#include "foundation/countries.h"
#include "foundation/number_text.h"
#include "foundation/translate_text.h"
#include "nutrition/feed.h"
#include "nutrition/feed_list.h"

namespace MixComposer {

QString ShareText(double kilo, double totalKilo)
{
    if (totalKilo <= 0.0)
        return QStringLiteral("0%").rightJustified(6);
    // 2.5 kg of 10 kg gives "25.00%", right-aligned so that the column lines up.
    return (FormatFloatPadded(kilo * 100 / totalKilo, 7, 2) + QLatin1Char('%')).rightJustified(8);
}

bool ScaleToTotal(TFeedList &mix, double newTotal)
{
    const double current = mix.TotalKiloFeed();
    if (newTotal <= 0.0 || current <= 0.0)
        return false;
    // Taken once before the loop, because every SetKilo shifts the total. Lines of 4 and 6 kg with
    // a new total of 20 give a factor of 2 and become 8 and 12 kg.
    const double factor = newTotal / current;
    for (const auto &[ID, line] : mix.Lines())
        mix.GetInfo(ID)->SetKilo(line.Kilo() * factor);
    return true;
}

bool StepKilo(TFeedList &mix, int feedID, double step, bool up)
{
    TFeedInfo *line = mix.GetInfo(feedID);
    if (!line)
        return false;
    const double kilo = up ? line->Kilo() + step : line->Kilo() - step;
    // Stepping 0.05 kg down by 0.1 would give -0.05, which is stored as 0.
    line->SetKilo(kilo < 0.0 ? 0.0 : kilo);
    return true;
}

double StepOfItem(int item)
{
    switch (item) {
    case 1:
        return 0.1;
    case 2:
        return 0.01;
    default:
        return 1.0;
    }
}

TFeedType SuggestMixFeedType(const TFeedList &mix)
{
    const double totalDryMatter = mix.TotalKiloDM();
    if (totalDryMatter <= 0.0) {
        const int roughage = mix.GetFeedCount(RoughageFeeds);
        const int concentrate = mix.GetFeedCount(ConcentrateFeeds);
        if (roughage + concentrate < mix.GetFeedCount(SupplementFeeds))
            return TFeedType::vitminmix;
        // Roughage must be strictly ahead: two lines of each class give concentrate.
        return roughage > concentrate ? TFeedType::hay : TFeedType::concentrate;
    }
    const double roughage = mix.TotalKiloDMFromFeedClass(RoughageFeeds);
    const double concentrate = mix.TotalKiloDMFromFeedClass(ConcentrateFeeds);
    if (mix.TotalKiloDMFromFeedClass(SupplementFeeds) > roughage + concentrate)
        return TFeedType::vitminmix;
    if (roughage <= concentrate)
        return TFeedType::concentrate;
    // Only reached when roughage leads, so the dry matter share of the whole mix picks the
    // roughage type: 5 kg dry matter in 10 kg feed is 0.5, which gives haylage.
    const double fraction = totalDryMatter / mix.TotalKiloFeed();
    if (fraction >= 0.75)
        return TFeedType::hay;
    return fraction >= 0.3 ? TFeedType::haylage : TFeedType::pasture;
}

double MixPricePerKg(const TFeedList &mix)
{
    const double kilo = mix.TotalKiloFeed();
    const double cost = mix.RationPrice();
    return kilo > 0.0 && cost > 0.0 ? cost / kilo : 0.0;
}

QString MixCostText(const TFeedList &mix, int country, const QString &currencySymbol)
{
    const QString lead = TranslateKey("FeedMixCostTxt") + QLatin1Char(' ');
    const double kilo = mix.TotalKiloFeed();
    const double cost = mix.RationPrice();
    // The same condition under which MixPricePerKg returns 0.
    if (kilo <= 0.0 || cost <= 0.0)
        return lead + TranslateKeyLowerFirst("NotAvailableTxt");
    const int decimals = PriceDecimals(country);
    return lead + FormatFloatPadded(cost / kilo, 8, decimals).trimmed() + QLatin1Char(' ') + currencySymbol
        + QStringLiteral("/kg.   ") + FormatFloatPadded(kilo, 10, 1).trimmed() + QStringLiteral(" kg = ")
        + FormatFloatPadded(cost, 8, decimals).trimmed() + QLatin1Char(' ') + currencySymbol;
}

} // namespace MixComposer
