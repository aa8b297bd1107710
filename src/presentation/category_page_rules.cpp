/*
 * Holds the calculations, texts and pictures behind the category pages, apart from any widget.
 * Figures for values not yet saved are computed on a temporary horse made by categoryPreviewHorse,
 * so the real one stays unchanged; TakeGrowthCurveGain is the exception and writes to the horse it
 * is given. The energy bar and the gain control each work out their geometry first and then paint
 * it. Month counts and mating rules are measured from today, so results can change from one day to
 * the next.
 */
#include "presentation/category_page_rules.h"

#include "foundation/number_text.h"
#include "foundation/round_nearest.h"
#include "foundation/short_date_text.h"
#include "foundation/translate_text.h"
#include "horses/horse.h"
#include "horses/horse_date_rules.h"
#include "nutrition/feed_list.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {
constexpr double DaysPerMonth = THorse::DaysPerMonth;

// A horse with the breed, body-weight log and feeds of the horse and the animal data given: what a
// page shows for data it has not yet written is computed on it.
std::unique_ptr<THorse> categoryPreviewHorse(const THorse &horse, const TAnimalData &data)
{
    // The preview gets its own copy of the feeds, or an empty list when the horse has none, so it
    // shares no feed list with the horse and can be dropped after one calculation.
    auto preview = THorse::Create(horse.FeedList() ? TFeedList::CreateCopyFeedList(*horse.FeedList())
                                                   : std::make_unique<TFeedList>());
    preview->Breed = horse.Breed;
    preview->BodyWeights = horse.BodyWeights;
    preview->Data = data;
    return preview;
}

} // namespace

int MonthNumberOf(TDateTime date)
{
    return MonthNumberSince(date, Today());
}

TDateTime DateOfMonthNumber(int n)
{
    // Rounding up makes sure the month is complete: for n = 2 the date is 31 days back, as 30 days
    // would fall short of 30.4375 and still count as month 1. An n below 1 is treated as 1 and
    // gives today.
    return Today() - std::ceil((std::max(n, 1) - 1) * DaysPerMonth);
}

bool NewMatingPossible(TDateTime foaling)
{
    // DateOf drops the time of day, so the hour of the foaling does not matter. The seventh day
    // after it still gives false, the eighth true.
    return Today() > DateOf(foaling) + 7;
}

// A mating far enough after the foaling means the box starts ticked. The mating that led to the
// foaling is then no longer at hand, so it is estimated as the foaling minus the gestation length.
// Otherwise the given mating is itself the earlier one and is kept as such.
TNewMatingChoice::TNewMatingChoice(TDateTime foaling, TDateTime mating, int gestationLength)
    : m_foaling(foaling), m_mating(mating), m_before(foaling - gestationLength),
      m_matedAgain(foaling != NoDate && !IsMatingTooSoonAfterFoaling(mating, foaling))
{
    if (!m_matedAgain)
        m_before = mating;
}

TDateTime TNewMatingChoice::EarliestDate() const
{
    return EarliestNewMatingDate(m_foaling);
}

void TNewMatingChoice::Tick()
{
    // A second tick would save the new date over the earlier mating, and Untick could no longer
    // bring that back.
    if (m_matedAgain)
        return;
    m_before = m_mating;
    m_matedAgain = true;
    m_mating = EarliestDate();
}

void TNewMatingChoice::Untick()
{
    // Without this test, a call on an unticked box would replace a date taken by Choose with the
    // older m_before.
    if (!m_matedAgain)
        return;
    m_matedAgain = false;
    m_mating = m_before;
}

bool TNewMatingChoice::Choose(TDateTime date)
{
    if (IsMatingTooSoonAfterFoaling(date, m_foaling))
        return false;
    m_mating = date;
    return true;
}

// Moves the new mating only when the changed foaling makes it too early; a date that still fits
// stays. m_before is left alone, so Untick gives the same date as before the change.
void TNewMatingChoice::SetFoaling(TDateTime foaling)
{
    m_foaling = foaling;
    if (m_matedAgain && IsMatingTooSoonAfterFoaling(m_mating, foaling))
        m_mating = EarliestDate();
}

bool PregnancyWarning(bool female, bool covered, TDateTime mating, double workFactor)
{
    // More than 8 whole months means at least 9, which is reached 274 days after the mating: 9 *
    // 30.4375 = 273.94.
    return female && covered && mating != NoDate && std::floor((Today() - DateOf(mating)) / DaysPerMonth) > 8
        && workFactor >= 0.25;
}

TExerciseEnergies ExerciseEnergiesOf(const THorse &horse, double workFactor)
{
    static const QString Energy = QStringLiteral("Energy");
    // One copy of the data is changed step by step, so the order counts: the user's maintenance
    // factor must still be in place for the first two requirements and is cleared only for the
    // third. A requirement that cannot be had counts as 0.
    TAnimalData data = horse.Data;
    data.AnimalCategory = TAnimalCategory::acTraining;
    data.UserDefWorkFactor = workFactor;
    TExerciseEnergies energies;
    energies.Total = categoryPreviewHorse(horse, data)->GetRequirement(Energy).value_or(0);
    data.AnimalCategory = TAnimalCategory::acMaintenance;
    data.UserDefWorkFactor = 0;
    energies.Maintenance = categoryPreviewHorse(horse, data)->GetRequirement(Energy).value_or(0);
    data.UserDefMaintenanceEnergyFactor = 0;
    energies.MaintenanceWithoutFactor = categoryPreviewHorse(horse, data)->GetRequirement(Energy).value_or(0);
    // Based on maintenance without the user's factor, so that factor does not raise the work as
    // well: 60 at a work factor of 0.25 gives 15.
    energies.Work = energies.MaintenanceWithoutFactor * workFactor;
    return energies;
}

QString ExerciseEnergyText(const TExerciseEnergies &energies, double maintenanceFactor, double workFactor,
                           const QString &unit, const QString &maintenanceName,
                           const std::function<QString(double)> &format)
{
    const QString u = ' ' + unit;
    const QString training = TranslateText(QStringLiteral("TrainingTxt")) + ": " + format(energies.Work) + u;
    // With a user's factor the total is the sum of the two parts shown, and the factor appears as
    // a signed percentage, -0.05 as -5%. Without one, the total is the computed requirement,
    // explained as a multiple of maintenance.
    if (maintenanceFactor != 0) {
        const QString sign = maintenanceFactor >= 0 ? QStringLiteral(" (+") : QStringLiteral(" (-");
        return TranslateText(QStringLiteral("MaintenanceTxt")) + ' ' + format(energies.Maintenance) + u + ' ' + sign
            + QString::number(RoundNearest(std::abs(maintenanceFactor) * 100)) + "%)\n" + training + '\n'
            + TranslateText(QStringLiteral("TotalTxt")) + ": " + format(energies.Work + energies.Maintenance) + u;
    }
    return TranslateText(QStringLiteral("MaintenanceTxt")) + ": " + format(energies.Maintenance) + u + '\n' + training
        + '\n' + TranslateText(QStringLiteral("TotalTxt")) + ": " + format(energies.Total) + u + " ("
        + FloatToFixedText(1 + workFactor, 15, 2) + " * " + maintenanceName + ')';
}

// With a width of 250, p is 2 and the 100 % mark lies at 200. An intake of 90 against a
// requirement of 100 with 60 % roughage puts the end of green at 108 and of yellow at 180.
TEnergyBar EnergyBarGeometry(double intake, double requirement, double roughagePercent, int width)
{
    const double p = width / 125.0;
    TEnergyBar bar;
    bar.HundredX = RoundNearest(100 * p);
    // The requirement is tested first, which keeps the division from meeting a zero.
    if (requirement > 0 && intake / requirement < 1.26) {
        const double share = std::clamp(roughagePercent, 0.0, 100.0);
        bar.GreenEnd = RoundNearest(intake * share / 100 * 100 / requirement * p);
        bar.YellowEnd = RoundNearest(intake * p * 100 / requirement);
    } else {
        bar.RedEnd = RoundNearest(p * 126);
    }
    return bar;
}

QImage EnergyBarImage(const TEnergyBar &bar, int width, int height, const QString &caption)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font(QStringLiteral("Sans Serif"));
    font.setPixelSize(11);
    painter.setFont(font);
    painter.setPen(Qt::red);
    const QFontMetrics metrics(font);
    // The caption ends 5 pixels left of the 100 % mark, but starts at the left edge if it is too
    // long for that.
    painter.drawText(QPoint(std::max(0, bar.HundredX - 5 - metrics.horizontalAdvance(caption)), metrics.ascent() + 1),
                     caption);
    const int top = metrics.height() + 4;
    if (bar.RedEnd > 0) {
        painter.fillRect(QRect(0, top, bar.RedEnd, 20), Qt::red);
    } else {
        painter.fillRect(QRect(0, top, bar.GreenEnd, 20), QColor(0x008000));
        painter.fillRect(QRect(bar.GreenEnd, top, bar.YellowEnd - bar.GreenEnd, 20), Qt::yellow);
    }
    // Painted last so that the bar does not cover it; it stands out 2 pixels above and below the
    // bar.
    painter.fillRect(QRect(bar.HundredX - 1, top - 2, 2, 24), Qt::red);
    return image;
}

// Pixels per kilogram: half the width stands for 0.75 of the theoretical gain, so a width of 300
// and a gain of 0.5 give 400. The result 0 tells GainMarkerX that there is no scale.
double GainScale(double theoretical, int width)
{
    if (!(theoretical > 0))
        return 0;
    return (width / 2.0) / (0.75 * theoretical);
}

double SteppedGain(double gain, double theoretical, int clicks)
{
    if (!(theoretical > 0))
        return gain;
    // Counted in hundredths, the unit the gain is shown in; the tolerance keeps a gain read back
    // from its decimal text on its hundredth.
    constexpr double Hundredths = 100;
    constexpr double Tolerance = 1e-6;
    double lowest = std::ceil(0.25 * theoretical * Hundredths - Tolerance);
    double highest = std::floor(1.75 * theoretical * Hundredths + Tolerance);
    // For a theoretical gain of 0.005 the rounded ends would be 1 and 0, and std::clamp needs its
    // lower end not above its upper one.
    if (lowest > highest) { // a band narrower than a hundredth keeps its exact ends
        lowest = 0.25 * theoretical * Hundredths;
        highest = 1.75 * theoretical * Hundredths;
    }
    // With a theoretical gain of 0.5 the limits are 13 and 87. A gain of 0.437 is 43.7 steps: one
    // click up gives 0.44, one down 0.43. The tolerance matters for a gain such as 0.29, whose
    // product with 100 falls just under 29; without it a click up would stay at 0.29.
    double steps = gain * Hundredths;
    if (clicks == 0 && steps >= lowest && steps <= highest)
        return gain;
    // A gain between two hundredths goes to the next one in the click's direction first.
    if (clicks > 0)
        steps = std::floor(steps + Tolerance) + clicks;
    else if (clicks < 0)
        steps = std::ceil(steps - Tolerance) + clicks;
    return std::clamp(steps, lowest, highest) / Hundredths;
}

int GainMarkerX(double gain, double theoretical, int width)
{
    const double scale = GainScale(theoretical, width);
    return RoundNearest(width / 2.0 + (scale == 0 ? 0 : (gain - theoretical) * scale));
}

QImage GainControlImage(double gain, double theoretical, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    const int top = height / 2 - 10;
    // Each sixth of the width is a quarter of the theoretical gain. The layers are painted over
    // each other from the outside in: red throughout, yellow from 0.5 to 1.5 times that gain,
    // green from 0.75 to 1.25. The marker comes last to stay on top.
    painter.fillRect(QRect(0, top, width, 20), QColor(0xFF0000));
    painter.fillRect(QRect(width / 6, top, width * 5 / 6 - width / 6, 20), QColor(0xFFFF00));
    painter.fillRect(QRect(width * 2 / 6, top, width * 4 / 6 - width * 2 / 6, 20), QColor(0x008000));
    painter.setPen(Qt::black);
    painter.drawLine(width / 2, top, width / 2, top + 19);
    const int x = GainMarkerX(gain, theoretical, width);
    painter.fillRect(QRect(x - 2, 8, 5, height - 16), QColor(0xFF0000));
    return image;
}

QString GainText(double gain, double theoretical, const QString &separator)
{
    QString text = TranslateText(QStringLiteral("SelectedGainNowTxt")) + ' ' + FloatToFixedText(gain, 15, 2) + ' '
        + TranslateText(QStringLiteral("KgPerDayTxt"));
    if (theoretical > 0)
        text += separator + '(' + QString::number(RoundNearest(gain * 100 / theoretical)) + "% "
            + TranslateTextLowerFirst(QStringLiteral("TheoreticalGainTxt")) + ')';
    return text;
}

double TheoreticalGainWith(const THorse &horse, double expectedAdultWeight)
{
    TAnimalData data = horse.Data;
    data.ExpectedAdultWeight = expectedAdultWeight;
    return categoryPreviewHorse(horse, data)->TheoreticalGain(Today());
}

bool TakeGrowthCurveGain(THorse &horse)
{
    TAnimalData &data = horse.Data;
    if (data.AnimalCategory != TAnimalCategory::acYoung)
        return false;
    if (data.YoungHorseWeightGainRate == TYoungHorseWeightGainRate::wgAdvanced && data.UserDefWeightGain != 0)
        return false;
    const double curve = horse.YoungHorseDailyGainAt(Today());
    // An unchanged gain is reported as no change, so the caller can use the result to decide
    // whether there is anything to save.
    if (data.UserDefWeightGain == curve)
        return false;
    data.UserDefWeightGain = curve;
    return true;
}

TYoungWeightLabels YoungWeightLabels(const THorse &horse, double expectedAdultWeight)
{
    TYoungWeightLabels labels;
    if (horse.BodyWeights.Count() == 0)
        return labels;
    // A log can hold weights of which none is registered; the pointer is then null and the label
    // says so.
    const TWeight *registered = horse.BodyWeights.GetLastRegisteredWeight();
    labels.LastRegistered = registered
        ? TranslateText(QStringLiteral("BWLastRegisteredTxt")) + ' ' + registered->DateKgText()
        : TranslateText(QStringLiteral("BWNotRegisteredTxt"));
    TAnimalData data = horse.Data;
    data.ExpectedAdultWeight = expectedAdultWeight;
    // Only this label depends on the expected adult weight passed in; the registered weight comes
    // straight from the horse's log.
    const double today = categoryPreviewHorse(horse, data)->WeightAtDate(Today());
    labels.TodaysTheoretical = TranslateText(QStringLiteral("TheoreticalBodyWeightTxt")) + ' '
        + TranslateTextLowerFirst(QStringLiteral("TodayTxt")) + ": " + FloatToFixedText(today, 15, 0) + " kg";
    return labels;
}

QString RationEnergyContentText(double supply, const QString &unitBasis)
{
    // The trim removes the blank left at the end when there is no unit.
    return (FloatToFixedText(supply, 15, 2) + ' ' + unitBasis).trimmed();
}

QString IllegalMatingDateMessage(TDateTime date)
{
    return TranslateText(QStringLiteral("IllegalMatingDateTxt")) + ' ' + ShortDateText(date) + "\r\n"
        + TranslateText(QStringLiteral("MatingDateTxt")) + ' ' + TranslateText(QStringLiteral("WithinIntervalTxt"))
        + ' ' + ShortDateText(EarliestPlausibleMatingDate()) + " - " + ShortDateText(Today());
}

TAdultWeightEntry CheckExpectedAdultWeight(const QString &text)
{
    TAdultWeightEntry entry;
    const QString invalid = TranslateText(QStringLiteral("InvalidWeightTxt"));
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        entry.Message = invalid + " (min 50 kg)";
        return entry;
    }
    bool ok = false;
    // Only whole numbers pass: "550.5" or "550 kg" gets the message without a limit, as does a
    // number too large for an int. Both 50 and 1600 are accepted. Weight is set only on success
    // and Message only on refusal.
    const int weight = trimmed.toInt(&ok);
    if (!ok)
        entry.Message = invalid;
    else if (weight > 1600)
        entry.Message = invalid + " (max 1600 kg)";
    else if (weight < 50)
        entry.Message = invalid + " (min 50 kg)";
    else
        entry.Weight = weight;
    return entry;
}
