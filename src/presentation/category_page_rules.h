#pragma once

#include "foundation/vandrel_date.h"

#include <QImage>
#include <QString>
#include <functional>
#include <optional>

class TAnimalData;
class THorse;

// The rules of the category pages of the horse window that do not need a widget: month numbers of
// pregnancy and lactation, the new-mating choice of a lactating mare, the exercise energy texts
// and bar, and the young horse's gain control.

// The month number of today counted from the date as the horse's requirements count it
// (MonthNumberSince): whole months of 30.4375 days, cut toward zero, plus one.
int MonthNumberOf(TDateTime date);
// The latest date (going back from today) whose month number is n (at least 1).
TDateTime DateOfMonthNumber(int n);
// Today lies more than 7 days after the foaling: a new mating can be entered.
bool NewMatingPossible(TDateTime foaling);

// The lactating page's "mated again" box. Ticking proposes the foaling + 8 days; unticking brings
// back the mating date the mare had before, so an earlier mating is never lost.
class TNewMatingChoice
{
public:
    TNewMatingChoice(TDateTime foaling, TDateTime mating, int gestationLength);
    bool MatedAgain() const { return m_matedAgain; }
    TDateTime MatingDate() const { return m_mating; }
    TDateTime EarliestDate() const;
    void Tick();
    void Untick();
    // A date more than 7 days after the foaling is taken; false for an earlier one.
    bool Choose(TDateTime date);
    void SetFoaling(TDateTime foaling);

private:
    TDateTime m_foaling;
    TDateTime m_mating;
    TDateTime m_before;
    bool m_matedAgain;
};

// Pregnancy warning: a covered mare more than 8 whole months after the mating with a work factor
// of at least 0.25.
bool PregnancyWarning(bool female, bool covered, TDateTime mating, double workFactor);

// The exercise page's requirement text. m: maintenance; w: work; t: the exercise requirement;
// f: the user's maintenance-energy factor; format writes an energy value.
struct TExerciseEnergies
{
    double Maintenance = 0;              // M
    double MaintenanceWithoutFactor = 0; // M0
    double Total = 0;                    // T
    double Work = 0;                     // W = M0 x factor
};
// The energies of the exercise page for a work factor the page holds but has not yet written: each
// requirement is computed on a copy of the horse's animal data (in exercise at that factor, in
// maintenance, in maintenance without the user's factor); the work is the maintenance without the
// factor times the work factor. The horse stays as it is.
TExerciseEnergies ExerciseEnergiesOf(const THorse &horse, double workFactor);
QString ExerciseEnergyText(const TExerciseEnergies &energies, double maintenanceFactor, double workFactor,
                           const QString &unit, const QString &maintenanceName,
                           const std::function<QString(double)> &format);

// The energy bar: green (roughage share) and yellow (the rest of the intake) up to the intake in
// percent of the requirement, p = width / 125 pixels per percent; red over 126 % when the intake
// reaches 126 % or the requirement is 0.
struct TEnergyBar
{
    int GreenEnd = 0;
    int YellowEnd = 0;
    int RedEnd = 0; // 0 unless the bar is red
    int HundredX = 0;
};
TEnergyBar EnergyBarGeometry(double intake, double requirement, double roughagePercent, int width);
QImage EnergyBarImage(const TEnergyBar &bar, int width, int height, const QString &caption);

// The young horse's gain control, a band that stands for 0.25 to 1.75 times the theoretical gain t
// over the width. Without a theoretical gain (0 or less) nothing moves and the marker stays in the
// middle.
double GainScale(double theoretical, int width);
// Moves the gain by 0.01 kg a day per click, the unit it is shown in, onto whole hundredths (a gain
// between two goes to the next one in the click's direction first), and keeps it within the
// hundredths from 0.25 t to 1.75 t; a refresh (no click) moves only a gain outside those.
double SteppedGain(double gain, double theoretical, int clicks);
int GainMarkerX(double gain, double theoretical, int width);
QImage GainControlImage(double gain, double theoretical, int width, int height);
// "<selected gain> kg/day<sep>(<p>% theoretical gain)"; without a theoretical gain the percentage
// is left out.
QString GainText(double gain, double theoretical, const QString &separator);

// The horse's theoretical daily gain today were its expected adult weight the one given (0 for an
// adult), computed on a copy of its animal data.
double TheoreticalGainWith(const THorse &horse, double expectedAdultWeight);

// A young horse that follows its growth curve (every raising intensity but wgAdvanced), or has no
// daily gain of its own (0), stores its curve's gain of today, the gain its requirements use and
// its properties page selects; true when the stored gain changed. Adults and the gain the user
// chose under wgAdvanced are left alone.
bool TakeGrowthCurveGain(THorse &horse);

// The young horse's body-weight labels, its growth curve taken with the expected adult weight given
// (not yet written): its last registered weight, or that none is, and today's weight on the curve;
// both empty for an empty log.
struct TYoungWeightLabels
{
    QString LastRegistered;
    QString TodaysTheoretical;
};
TYoungWeightLabels YoungWeightLabels(const THorse &horse, double expectedAdultWeight);

// The exercise page's energy of the ration: the supply with 2 decimals and the user's energy output
// ("12.34 MJ DE").
QString RationEnergyContentText(double supply, const QString &unitBasis);

// The message of a mating date outside the plausible window, naming the window.
QString IllegalMatingDateMessage(TDateTime date);

// A typed expected adult weight: the weight, or the message that refuses it.
struct TAdultWeightEntry
{
    std::optional<int> Weight;
    QString Message;
};
TAdultWeightEntry CheckExpectedAdultWeight(const QString &text);
