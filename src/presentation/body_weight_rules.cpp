#include "presentation/body_weight_rules.h"

#include "foundation/date_text.h"
#include "foundation/number_text.h"
#include "foundation/short_date_text.h"
#include "foundation/translate_text.h"
#include "horses/horse.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

namespace {
// The calculator never starts below this weight, in kg.
constexpr int GirthCalculatorLowestStart = 10;

bool IsYoungForWeights(const THorse &horse)
{
    return !horse.IsAdult();
}
} // namespace

bool ChestGirthInRange(int girth)
{
    return girth >= MinChestGirth && girth <= MaxChestGirth;
}

double ExpectedAdultWeightOf(const THorse &horse)
{
    return horse.Data.ExpectedAdultWeight > 0 ? horse.Data.ExpectedAdultWeight : horse.HorseBreedAdultBodyWeight();
}

double AddedWeightKilos(const THorse &horse)
{
    return IsYoungForWeights(horse) ? horse.TheoreticalBodyWeight(Today()) : ExpectedAdultWeightOf(horse);
}

void AddWeightEntry(THorse &horse)
{
    horse.BodyWeights.Add(TWeight::Estimated, AddedWeightKilos(horse), Today());
    horse.BodyWeights.SortByDate();
}

bool LogDefaultWeightWhenEmpty(THorse &horse)
{
    if (horse.BodyWeights.Count() > 0)
        return false;
    horse.BodyWeights.Add(TWeight::Estimated, 500, Today());
    return true;
}

bool AcceptWeightEstimate(THorse &horse, int entry, double weight)
{
    TWeight *logged = horse.BodyWeights.GetWeight(entry);
    if (!logged)
        return false;
    logged->Weight = weight;
    logged->WeightRegistration = TWeight::Estimated;
    horse.BodyWeights.SortByDate();
    return true;
}

TGirthCalculatorRange GirthCalculatorRange(double expectedAdultWeight, bool young)
{
    TGirthCalculatorRange range;
    const int rounded = int(std::lround(expectedAdultWeight));
    if (young) {
        range.Start = int(std::lround(expectedAdultWeight * 0.1)) / 10 * 10;
        range.End = rounded / 100 * 100 + 100;
        range.Step = range.End < 500 ? 10 : 20;
    } else {
        range.Start = int(std::trunc(expectedAdultWeight)) / 100 * 100 - 200;
        range.End = rounded / 100 * 100 + 200;
        range.Step = 10;
    }
    range.Start = std::max(range.Start, GirthCalculatorLowestStart);
    range.End = std::max(range.End, range.Start);
    return range;
}

QStringList GirthCalculatorWeights(const TGirthCalculatorRange &range)
{
    QStringList weights;
    int weight = range.Start;
    for (;; weight += range.Step) {
        weights << QString::number(weight) + QStringLiteral(" kg");
        if (weight >= range.End)
            break;
    }
    return weights;
}

int GirthCalculatorSelection(const TGirthCalculatorRange &range, double lastWeight)
{
    int selected = 0;
    int index = 0;
    for (int weight = range.Start;; weight += range.Step, ++index) {
        if (weight <= lastWeight)
            selected = index;
        if (weight >= range.End)
            break;
    }
    return selected;
}

double GirthCalculatorWeightOf(const QString &entry)
{
    const qsizetype kg = entry.indexOf(QStringLiteral("kg"));
    return TextToFloat((kg < 0 ? entry : entry.left(kg)).trimmed());
}

TMaintenanceAdjustmentText MaintenanceAdjustmentText(int position)
{
    if (position < 0)
        return {TranslateKey("HorseSlimmingTxt") + QLatin1Char(' ') + QString::number(-position) + QLatin1Char('%'),
                true};
    if (position > 0)
        return {TranslateKey("HorseFatteningTxt") + QLatin1Char(' ') + QString::number(position) + QLatin1Char('%'),
                true};
    return {TranslateKey("NormalTxt") + QLatin1Char(' ') + TranslateKeyLowerFirst("ConditionTxt"), false};
}

int MaintenanceAdjustmentPosition(double factor)
{
    return std::clamp(int(std::lround(factor * 100)), -50, 50);
}

bool WeightGraphShown(const THorse &horse)
{
    return horse.BodyWeights.Count() >= (IsYoungForWeights(horse) ? 2 : 1);
}

TWeightGraphAxes WeightGraphAxes(const THorse &horse, TDateTime today)
{
    TWeightGraphAxes axes;
    if (!IsYoungForWeights(horse)) {
        const TWeight *max = horse.BodyWeights.MaxWeight();
        axes.WeightMax = max ? max->Weight * 1.25 : 0;
        axes.TimeEnd = DateOf(today) + 15;
        return axes;
    }
    const QDate birth = DateTimeToQDate(horse.Data.BirthDate);
    axes.TimeEnd = QDateToDateTime(birth.addMonths(horse.YoungHorseAgeInMonths(today) > 14 ? 36 : 16));
    axes.WeightMax = double(std::lround(ExpectedAdultWeightOf(horse) * 4 / 35)) * 10;
    return axes;
}

double WeightAxisStep(double weightMax)
{
    constexpr double MostSteps = 8;
    if (!(weightMax > 0) || !std::isfinite(weightMax))
        return 0;
    const double power = std::pow(10.0, std::floor(std::log10(weightMax / MostSteps)));
    for (double factor : {1.0, 2.0, 5.0, 10.0})
        if (weightMax / (factor * power) <= MostSteps)
            return factor * power;
    return 10 * power;
}

std::vector<TWeightBandPoint> WeightGraphBand(const THorse &horse, TDateTime end)
{
    std::vector<TWeightBandPoint> band;
    for (TDateTime day = DateOf(horse.Data.BirthDate); day < DateOf(end); day += 1) {
        const double weight = horse.TheoreticalBodyWeight(day);
        band.push_back({day, weight * 0.95, weight * 1.05});
    }
    return band;
}

QString WeightGraphLabel(const THorse &horse, TDateTime today)
{
    if (!IsYoungForWeights(horse))
        return TranslateKey("BodyWeightCurveTxt");
    return TranslateKey("GrowthCurveExplanationYoungHorseTxt") + QStringLiteral(" (")
        + QString::number(std::lround(horse.TheoreticalBodyWeight(today))) + QStringLiteral(" kg)");
}

std::optional<TDateTime> TypedWeightDate(const QString &text)
{
    const QString trimmed = text.trimmed();
    const QLocale locale;
    for (const QString &format : {ShortDateFormat(), QStringLiteral("dd/MM/yyyy")}) {
        const QDate date = locale.toDate(trimmed, format);
        if (date.isValid())
            return QDateToDateTime(date);
    }
    return std::nullopt;
}
