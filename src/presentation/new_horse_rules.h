#pragma once

#include "foundation/horse_enumerations.h"
#include "foundation/vandrel_date.h"
#include "nutrition/requirement_type.h"

#include <QString>
#include <QStringList>

class TBreed;
class THorse;

// The rules of the new-horse wizard, without its window: the age lists, the conversions between
// birth date and age, the weight proposal and its range, and what the horse takes on save.

// The whole-year lists: 3 to 40 for an adult, 0 to 2 for a young horse; the months 0 to 11. Every
// number is written right-aligned in four characters ("   5").
QStringList NewHorseYearItems(bool adult);
QStringList NewHorseMonthItems();
QString AgeItemText(int number);

// The age as the wizard's lists show it: the index of the years item and of the months item.
struct TNewHorseAge
{
    int YearsIndex = 0;
    int MonthsIndex = 0;
    bool operator==(const TNewHorseAge &) const = default;
};

// The ages the wizard starts from: an adult of 5 years (months box unused, 0), a young horse of 0
// years and 6 months.
TNewHorseAge DefaultNewHorseAge(bool adult);
// The birth dates the wizard starts from: an adult born 60 calendar months before today, a young
// horse 6 months before.
TDateTime DefaultNewHorseBirthDate(bool adult, TDateTime today);

// From birth date to age, with years of 365 days and months of 30.4 days, rounded to the nearest
// whole number with ties to even. An adult's years are rounded (an adult has no months: 0); a young
// horse's are the whole years lived, and its months the rest rounded (twelve of them make a year),
// so a foal of 200 days is 0 years and 7 months. The result always lies in the lists.
TNewHorseAge NewHorseAgeOfBirthDate(TDateTime birthDate, TDateTime today, bool adult);
// From age to birth date: an adult today - (years) x 365.4 days, a young horse today - years x
// 365.4 - months x 30.4 days, the days rounded with ties to even.
TDateTime NewHorseBirthDateOfAge(bool adult, TNewHorseAge age, TDateTime today);

// The birth dates an age group takes (the range of the wizard's date picker): a young horse is born
// within the last 1095 days, today included, an adult at least 1095 days ago and at most 14782 days
// ago (40 years by the list).
TDateTime EarliestNewHorseBirthDate(bool adult, TDateTime today);
TDateTime LatestNewHorseBirthDate(bool adult, TDateTime today);

// The item of the list whose text, trimmed, is the typed text, trimmed; the fallback index when
// none is.
int TypedAgeItemIndex(const QStringList &items, const QString &typed, int fallbackIndex);
// What a typed text that matches no item selects: the start age's item of that list.
int FallbackYearsIndex(bool adult);
int FallbackMonthsIndex();

// The weight the wizard proposes: the breed's adult weight for the sex; for a young horse the
// growth-curve weight of today for the birth date and that adult weight. Written as whole
// kilograms (four significant digits).
double NewHorseWeightProposal(const TBreed &breed, TSex sex, bool adult, TDateTime birthDate, TDateTime today,
                              T3RequirementType requirementType);
QString NewHorseWeightText(double kilograms);
// Whether the weight box's text is the proposal: the same text but for blanks and letter case.
bool IsNewHorseWeightProposal(const QString &weightText, const QString &proposalText);
// The weight box's text once the proposal changes (the age or birth date changed): the new proposal
// while the box still shows the one before or nothing; a weight the user typed stays.
QString NewHorseWeightBoxText(const QString &shown, const QString &previousProposal, const QString &newProposal);

// The weights a new horse takes: 20 to 1200 kg, both included.
constexpr double LightestNewHorseWeight = 20;
constexpr double HeaviestNewHorseWeight = 1200;
bool IsNewHorseWeightInRange(double kilograms);
// "Invalid weight\r\nValid range: 20 <-> 1200 kg" in the user's language.
QString InvalidNewHorseWeightText();
// "Horse name Missing" in the user's language: the message of an empty name.
QString MissingHorseNameText();
// "Select breed!" in the user's language.
QString SelectBreedMessage();
// "Select breed" with a lower-case "breed": the placeholder of a breed box without a choice.
QString SelectBreedPlaceholder();

// The category the horse leaves the wizard with. A young horse is young. An adult is a maintenance
// horse, except a mare that came into the wizard pregnant or lactating: she stays so.
TAnimalCategory NewHorseCategory(bool adult, TSex sex, TAnimalCategory currentCategory);

// What the user chose in the wizard.
struct TNewHorseChoice
{
    QString Name;
    TDateTime BirthDate = NoDate;
    TSex Sex = TSex::seFemale;
    bool Adult = true;
    const TBreed *Breed = nullptr; // must be set
    QString WeightText;            // as typed
    QString ProposalText;          // the proposal for today, as the weight box was given it
};

// Writes the choice into the horse, as of today:
// - name, birth date, sex, the category NewHorseCategory gives, the breed's values and, as expected
//   adult weight, the breed's adult weight for the sex;
// - a pregnant mare without a plausible mating date is mated today, a lactating mare without a
//   plausible foaling date foaled today;
// - the body-weight log is cleared; an adult gets one registered weight of the typed value today;
//   a young horse gets its growth weights (birth weight and today's estimate), and a typed weight
//   that is not the proposal replaces today's estimate as a registered weight.
// The weight must be in range (IsNewHorseWeightInRange of TextToFloat of the text).
void ApplyNewHorseChoice(const TNewHorseChoice &choice, THorse &horse, TDateTime today);
