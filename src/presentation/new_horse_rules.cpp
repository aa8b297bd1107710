/*
 * Turns the age lists of the new-horse page into a birth date and back, proposes a weight and
 * writes the finished choice into a THorse. Ages travel as list indexes: for adults index 0 means
 * 3 years, for young horses 0 years. The current day is passed in as today, so all steps of one
 * choice should use the same value. ApplyNewHorseChoice comes last and relies on the caller to
 * have checked name, breed and weight range.
 */
#include "presentation/new_horse_rules.h"

#include "foundation/number_text.h"
#include "foundation/round_half_even.h"
#include "foundation/translate_text.h"
#include "horses/breed.h"
#include "horses/growth_curves.h"
#include "horses/horse.h"
#include "horses/horse_date_rules.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int YoungestAdultYears = 3;
constexpr int OldestAdultYears = 40;
constexpr int OldestYoungYears = 2;
constexpr int MonthsInYear = 12;
constexpr double DaysPerYearOfDate = 365;  // from a date to an age
constexpr double DaysPerYearOfAge = 365.4; // from an age to a date
constexpr double DaysPerMonthOfAge = 30.4;
// The oldest adult the years list shows: 40.5 years of 365 days round to 40.
constexpr int OldestAdultDays = 14782;

int FirstYear(bool adult)
{
    return adult ? YoungestAdultYears : 0;
}

int LastYear(bool adult)
{
    return adult ? OldestAdultYears : OldestYoungYears;
}

} // namespace

QString AgeItemText(int number)
{
    // 5 becomes "   5"; TypedAgeItemIndex trims this padding away again.
    return QString::number(number).rightJustified(4, QLatin1Char(' '));
}

QStringList NewHorseYearItems(bool adult)
{
    QStringList items;
    for (int year = FirstYear(adult); year <= LastYear(adult); ++year)
        items << AgeItemText(year);
    return items;
}

QStringList NewHorseMonthItems()
{
    QStringList items;
    for (int month = 0; month < MonthsInYear; ++month)
        items << AgeItemText(month);
    return items;
}

TNewHorseAge DefaultNewHorseAge(bool adult)
{
    // Index 2 in the adult list is 5 years; a young horse starts at 0 years and 6 months.
    return adult ? TNewHorseAge{5 - YoungestAdultYears, 0} : TNewHorseAge{0, 6};
}

TDateTime DefaultNewHorseBirthDate(bool adult, TDateTime today)
{
    // Calendar months that match DefaultNewHorseAge: 60 for 5 years, 6 for half a year.
    return QDateToDateTime(DateTimeToQDate(today).addMonths(adult ? -60 : -6));
}

TNewHorseAge NewHorseAgeOfBirthDate(TDateTime birthDate, TDateTime today, bool adult)
{
    // A birth date after today counts as 0 days old.
    const double days = std::max(0.0, today - birthDate);
    if (adult) {
        // Adults are rounded to the nearest year: 1300 days / 365 is 3.56, so 4 years and index 1.
        // The clamp keeps the index inside the list.
        const int years = int(RoundHalfEven(days / DaysPerYearOfDate));
        return {std::clamp(years, YoungestAdultYears, OldestAdultYears) - YoungestAdultYears, 0};
    }
    // Full years are cut off and the rest is rounded to months: 400 days give 1 year, and the
    // remaining 35 days / 30.4 give 1 month.
    int years = int(std::floor(days / DaysPerYearOfDate));
    int months = int(RoundHalfEven((days - years * DaysPerYearOfDate) / DaysPerMonthOfAge));
    // The rest can round up to a full year: 360 days / 30.4 is 11.8, so 12 months, which becomes 1
    // year and 0 months.
    if (months >= MonthsInYear) {
        ++years;
        months -= MonthsInYear;
    }
    // Beyond the young list the age stops at its last entries, 2 years and 11 months.
    if (years > OldestYoungYears)
        return {OldestYoungYears, MonthsInYear - 1};
    return {years, months};
}

TDateTime NewHorseBirthDateOfAge(bool adult, TNewHorseAge age, TDateTime today)
{
    const double years = age.YearsIndex + FirstYear(adult);
    // Adult index 2 is 5 years, so 5 x 365.4 = 1827 days; NewHorseAgeOfBirthDate reads that back
    // as 5 years, since 1827 / 365 is 5.005. The months index is ignored for adults.
    const double days =
        adult ? years * DaysPerYearOfAge : years * DaysPerYearOfAge + age.MonthsIndex * DaysPerMonthOfAge;
    return today - RoundHalfEven(days);
}

TDateTime EarliestNewHorseBirthDate(bool adult, TDateTime today)
{
    // The limit date itself is the latest birth date of an adult and the day after it the earliest
    // of a young horse, so the two ranges meet without overlapping.
    return adult ? today - OldestAdultDays : YoungHorseBirthDateLimit(today) + 1;
}

TDateTime LatestNewHorseBirthDate(bool adult, TDateTime today)
{
    return adult ? YoungHorseBirthDateLimit(today) : today;
}

int TypedAgeItemIndex(const QStringList &items, const QString &typed, int fallbackIndex)
{
    // Compared as text and not as a number: "5" finds "   5", but "05" gives the fallback.
    const QString wanted = typed.trimmed();
    for (int index = 0; index < items.size(); ++index)
        if (items.at(index).trimmed() == wanted)
            return index;
    return fallbackIndex;
}

int FallbackYearsIndex(bool adult)
{
    return DefaultNewHorseAge(adult).YearsIndex;
}

int FallbackMonthsIndex()
{
    return DefaultNewHorseAge(false).MonthsIndex;
}

double NewHorseWeightProposal(const TBreed &breed, TSex sex, bool adult, TDateTime birthDate, TDateTime today,
                              T3RequirementType requirementType)
{
    const double adultWeight = breed.GetAdultWeight(sex);
    if (adult)
        return adultWeight;
    // The growth curve takes the same adult weight as its end point that an adult would be given
    // directly.
    return GrowthCurveWeight(today, birthDate, adultWeight, requirementType);
}

QString NewHorseWeightText(double kilograms)
{
    return FloatToFixedText(kilograms, 4, 0);
}

bool IsNewHorseWeightProposal(const QString &weightText, const QString &proposalText)
{
    return weightText.trimmed().compare(proposalText.trimmed(), Qt::CaseInsensitive) == 0;
}

QString NewHorseWeightBoxText(const QString &shown, const QString &previousProposal, const QString &newProposal)
{
    // A new breed, sex or age may replace an empty box or the former proposal, but not a weight
    // the user typed. Typing exactly the proposed number counts as keeping the proposal.
    if (shown.trimmed().isEmpty() || IsNewHorseWeightProposal(shown, previousProposal))
        return newProposal;
    return shown;
}

bool IsNewHorseWeightInRange(double kilograms)
{
    // Both limits are themselves allowed.
    return kilograms >= LightestNewHorseWeight && kilograms <= HeaviestNewHorseWeight;
}

QString InvalidNewHorseWeightText()
{
    // The range is plain text here, so a change of LightestNewHorseWeight or
    // HeaviestNewHorseWeight has to be repeated in it.
    return TranslateText(QStringLiteral("InvalidWeightTxt")) + QStringLiteral("\r\n")
        + TranslateText(QStringLiteral("ValidRangeTxt")) + QStringLiteral(": 20 <-> 1200 kg");
}

QString MissingHorseNameText()
{
    return TranslateText(QStringLiteral("HorseNameTxt")) + QLatin1Char(' ')
        + TranslateText(QStringLiteral("MissingTxt"));
}

QString SelectBreedPlaceholder()
{
    return TranslateText(QStringLiteral("SelectTxt")) + QLatin1Char(' ')
        + TranslateTextLowerFirst(QStringLiteral("BreedTxt"));
}

QString SelectBreedMessage()
{
    return SelectBreedPlaceholder() + QLatin1Char('!');
}

TAnimalCategory NewHorseCategory(bool adult, TSex sex, TAnimalCategory currentCategory)
{
    if (!adult)
        return TAnimalCategory::acYoung;
    const bool mareCategory =
        currentCategory == TAnimalCategory::acPregnant || currentCategory == TAnimalCategory::acLactating;
    // A mare keeps her pregnant or lactating category; with the sex changed to male the horse
    // falls back to maintenance.
    if (sex == TSex::seFemale && mareCategory)
        return currentCategory;
    return TAnimalCategory::acMaintenance;
}

void ApplyNewHorseChoice(const TNewHorseChoice &choice, THorse &horse, TDateTime today)
{
    // The breed is dereferenced below, so the caller must have one selected.
    Q_ASSERT(choice.Breed);
    TAnimalData &data = horse.Data;
    horse.HorseName = choice.Name;
    data.BirthDate = choice.BirthDate;
    // Settled before the date checks below, which depend on the new category.
    data.AnimalCategory = NewHorseCategory(choice.Adult, choice.Sex, data.AnimalCategory);
    data.Sex = choice.Sex;
    horse.Breed.SetBreedValues(*choice.Breed);
    data.ExpectedAdultWeight = choice.Breed->GetAdultWeight(choice.Sex);
    // A plausible mating date is kept; only an implausible one gives way to today. The foaling
    // date follows the same rule.
    if (data.AnimalCategory == TAnimalCategory::acPregnant && IsImplausibleMatingDate(data.MatingDate))
        data.MatingDate = today;
    if (data.AnimalCategory == TAnimalCategory::acLactating && IsImplausibleFoalingDate(data.PartusDate))
        data.PartusDate = today;

    const double weight = TextToFloat(choice.WeightText.trimmed());
    // Weights the horse had before are dropped, so the new series starts empty.
    horse.BodyWeights.Clear();
    if (choice.Adult) {
        horse.BodyWeights.Add(TWeight::Registered, weight, today);
        return;
    }
    horse.InitializeYoungHorseBodyWeights();
    // With the proposal left standing, the weights just initialized stay as they are.
    if (!IsNewHorseWeightProposal(choice.WeightText, choice.ProposalText)) {
        // Today's estimate gives way to the weight the user typed.
        if (horse.BodyWeights.Count() > 1)
            horse.BodyWeights.Delete(1);
        horse.BodyWeights.Add(TWeight::Registered, weight, today);
    }
}
