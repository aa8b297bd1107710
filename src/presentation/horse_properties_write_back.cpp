/*
 * Carries a horse's properties into an edit copy and back, and checks a chosen category or typed
 * name. PropertiesEditOf fills the copy, and ApplyPropertiesToHorse writes it back through
 * ApplyPropertiesToAnimalData before it brings the body-weight log and the growth gain into line.
 * The category's own values can change the category just written, so the later steps read it from
 * the animal data, not from the edit. Writing can also change the edit: its work factor and its
 * YoungMadeAdult flag.
 */
#include "presentation/horse_properties_write_back.h"

#include "foundation/file_names.h"
#include "foundation/translate_text.h"
#include "horses/animal_data.h"
#include "horses/horse.h"
#include "horses/horse_date_rules.h"
#include "presentation/category_page_rules.h"

#include <algorithm>

namespace {
// In these categories the active-horse box alone decides the work factor. Exercise is left out
// because its factor is typed by the user, and pregnancy because applyActiveBox treats it
// separately.
bool boxSetsActive(TAnimalCategory category)
{
    return category == TAnimalCategory::acYoung || category == TAnimalCategory::acMaintenance
        || category == TAnimalCategory::acLactating || category == TAnimalCategory::acBreedingMale;
}

void writeCategoryValues(THorsePropertiesEdit &edit, TAnimalData &data)
{
    // Branches on the edit's category, so a case that changes data.AnimalCategory does not lead
    // into the new category's case: an exercised mare who becomes pregnant here skips the
    // acPregnant branch.
    switch (edit.Category) {
    case TAnimalCategory::acYoung:
        data.ExpectedAdultWeight = edit.ExpectedAdultWeight;
        data.UserDefWeightGain = edit.UserDefinedWeightGain;
        data.YoungHorseWorkIntensity = edit.YoungWork;
        data.YoungHorseWeightGainRate = edit.YoungGainRate;
        break;
    case TAnimalCategory::acMaintenance:
        break;
    case TAnimalCategory::acTraining:
        data.UserDefWorkFactor = edit.WorkFactor;
        data.WorkIntensity = WorkIntensityFromLevel(TAnimalCategory::acTraining, edit.WorkFactor);
        // With an implausible date the mare stays in exercise and her stored mating date is left
        // alone.
        if (edit.HorseIsCovered && !IsImplausibleMatingDate(edit.MatingDate)) {
            data.AnimalCategory = TAnimalCategory::acPregnant;
            data.MatingDate = edit.MatingDate;
        }
        break;
    case TAnimalCategory::acPregnant:
        // FreeToRoam still holds the value from before this write, as applyActiveBox sets it only
        // later. For a mare who roamed free, the work intensity therefore stays as stored.
        if (!data.FreeToRoam) {
            // The factor is the exercise level / 100, so level 1 (0.01) counts as no exercise and
            // level 2 (0.02) is stored. The edit is zeroed as well because the category choice
            // below and applyActiveBox read the factor from there.
            if (edit.WorkFactor > 0.011) {
                data.UserDefWorkFactor = edit.WorkFactor;
                data.WorkIntensity = WorkIntensityFromLevel(TAnimalCategory::acPregnant, edit.WorkFactor);
            } else {
                edit.WorkFactor = 0;
                data.UserDefWorkFactor = 0;
            }
        }
        if (edit.HorseIsCovered) {
            data.MatingDate = edit.MatingDate;
        } else {
            data.MatingDate = NoDate;
            // A mare no longer covered goes to exercise if a work factor remains, for example
            // 0.05, and to maintenance if it is 0.
            data.AnimalCategory = edit.WorkFactor != 0 ? TAnimalCategory::acTraining : TAnimalCategory::acMaintenance;
        }
        break;
    case TAnimalCategory::acLactating:
        // The foaling date is stored unconditionally. The mating date has to pass all three tests
        // below, so one that lies in the future leaves the stored date in place.
        data.PartusDate = edit.ParturitionDate;
        // Only a new mating after the foaling replaces the stored one.
        if (edit.MatedAgain && edit.MatingDate <= Now()
            && !IsMatingTooSoonAfterFoaling(edit.MatingDate, edit.ParturitionDate))
            data.MatingDate = edit.MatingDate;
        break;
    case TAnimalCategory::acBreedingMale:
        data.BreedingPeriodStartDate = edit.BreedingStart;
        data.BreedingPeriodEndDate = edit.BreedingEnd;
        // The season's dates stay stored even when the stallion goes to maintenance.
        if (!IsDateWithinPeriod(edit.BreedingStart, edit.BreedingEnd))
            data.AnimalCategory = TAnimalCategory::acMaintenance;
        break;
    }
}

// Goes by the category as finally written, and leaves a horse in exercise untouched. It has to run
// after the work factor is reset, or the 0.101 of an active horse would be wiped out again.
void applyActiveBox(THorsePropertiesEdit &edit, TAnimalData &data)
{
    const TAnimalCategory category = data.AnimalCategory;
    if (boxSetsActive(category)) {
        data.UserDefWorkFactor = edit.ActiveHorse ? ActiveHorseWorkFactor : 0;
        data.FreeToRoam = edit.ActiveHorse;
    } else if (category == TAnimalCategory::acPregnant) {
        // Goes through the edit so that edit and data agree afterwards: an active pregnant mare
        // with 0.3 ends up with 0.101 in both. Without the box her own factor stays.
        if (edit.ActiveHorse)
            edit.WorkFactor = ActiveHorseWorkFactor;
        data.UserDefWorkFactor = edit.WorkFactor;
        data.FreeToRoam = edit.ActiveHorse;
    }
}
} // namespace

TPropertiesWriteOutcome ApplyPropertiesToAnimalData(THorsePropertiesEdit &edit, TAnimalData &data)
{
    TPropertiesWriteOutcome outcome;
    data.HorseImageSource = edit.ImageSource;
    data.ImageFileName = edit.ImageFileName;
    // The data still holds the old category here, so this has to come before the new one is
    // written. A horse that was and stays young skips it and gets its expected weight from the
    // edit in writeCategoryValues.
    if (data.AnimalCategory != TAnimalCategory::acYoung || edit.YoungMadeAdult) {
        outcome.BreedUndefined = !edit.BreedAdultWeight.has_value();
        data.ExpectedAdultWeight = edit.BreedAdultWeight.value_or(FallbackAdultWeight);
    }
    // Has to come before writeCategoryValues, which may replace it with the category that follows
    // from the dates and boxes.
    data.AnimalCategory = edit.Category;
    data.BirthDate = edit.BirthDate;
    data.GestationLength = edit.GestationLength;
    data.Sex = edit.Sex;
    writeCategoryValues(edit, data);
    // Tests the resulting category, so a mare moved from pregnancy to exercise keeps her factor.
    if (data.AnimalCategory != TAnimalCategory::acTraining && data.AnimalCategory != TAnimalCategory::acPregnant)
        data.UserDefWorkFactor = 0;
    applyActiveBox(edit, data);
    data.FathersName = edit.FathersName;
    data.MothersName = edit.MothersName;
    data.RegNo = edit.RegNo;
    return outcome;
}

TPropertiesWriteOutcome ApplyPropertiesToHorse(THorsePropertiesEdit &edit, THorse &horse)
{
    // Read before the write, which overwrites it; the comparison below needs the old value to
    // notice a change.
    const double adultWeightBefore = horse.Data.ExpectedAdultWeight;
    const TPropertiesWriteOutcome outcome = ApplyPropertiesToAnimalData(edit, horse.Data);
    horse.HorseOwner = edit.Owner.trimmed();
    // A horse made adult loses its old log altogether, so there is nothing to fit. For a young
    // horse the exact comparison of doubles works because an unedited weight returns from the edit
    // as the same value.
    if (edit.YoungMadeAdult)
        horse.BodyWeights.Clear();
    else if (!horse.IsAdult() && horse.Data.ExpectedAdultWeight != adultWeightBefore)
        horse.FitBodyWeightsToGrowthCurve();
    TakeGrowthCurveGain(horse); // on the curve of the adult weight and birth date just written
    // The log starts again once.
    edit.YoungMadeAdult = false;
    // Has to follow the clearing above, so that a log just emptied gets its first entry.
    horse.LogBreedAdultWeightWhenEmpty();
    return outcome;
}

// BreedAdultWeight is not filled in here. The caller has to set it before writing an adult back,
// or the expected weight becomes 500 and the outcome reports an undefined breed.
THorsePropertiesEdit PropertiesEditOf(const THorse &horse)
{
    const TAnimalData &data = horse.Data;
    THorsePropertiesEdit edit;
    edit.Category = data.AnimalCategory;
    edit.Sex = data.Sex;
    edit.BirthDate = data.BirthDate;
    edit.ImageSource = data.HorseImageSource;
    edit.ImageFileName = data.ImageFileName;
    edit.ExpectedAdultWeight = data.ExpectedAdultWeight;
    edit.UserDefinedWeightGain = data.UserDefWeightGain;
    edit.YoungWork = data.YoungHorseWorkIntensity;
    edit.YoungGainRate = data.YoungHorseWeightGainRate;
    edit.WorkFactor = data.UserDefWorkFactor;
    // The box has no stored counterpart; it is derived from the category.
    edit.HorseIsCovered = data.AnimalCategory == TAnimalCategory::acPregnant;
    edit.MatingDate = data.MatingDate;
    edit.ParturitionDate = data.PartusDate;
    edit.GestationLength = data.GestationLength;
    // Without a foaling date the box stays off, whatever mating date is stored.
    edit.MatedAgain = data.PartusDate != NoDate && !IsMatingTooSoonAfterFoaling(data.MatingDate, data.PartusDate);
    edit.BreedingStart = data.BreedingPeriodStartDate;
    edit.BreedingEnd = data.BreedingPeriodEndDate;
    edit.ActiveHorse = horse.IsActiveHorse();
    edit.FathersName = data.FathersName;
    edit.MothersName = data.MothersName;
    edit.RegNo = data.RegNo;
    edit.Owner = horse.HorseOwner;
    return edit;
}

// Gives a verdict only and changes nothing. A horse with a young birth date for which acTraining
// is chosen yields YoungBecomesAdult; an adult for which acYoung is chosen is refused.
TCategoryChange CategoryChangeOf(TAnimalCategory chosen, TDateTime birthDate)
{
    const bool youngBirth = IsYoungHorseBirthDate(birthDate);
    if (chosen == TAnimalCategory::acYoung)
        return youngBirth ? TCategoryChange::Allowed : TCategoryChange::AdultCannotBeYoung;
    return youngBirth ? TCategoryChange::YoungBecomesAdult : TCategoryChange::Allowed;
}

TDateTime AdultBirthDateOfYoungHorse()
{
    // Counts calendar months, not days: 29 February gives 28 February five years earlier.
    return QDateToDateTime(DateTimeToQDate(Today()).addMonths(-60));
}

// The first failed test decides: empty, then illegal, then duplicate. Only the verdict is
// returned, so the caller has to trim the name itself before storing it.
THorseNameCheck CheckHorseName(const QString &typed, const QString &currentName, const QStringList &stableNames)
{
    const QString name = typed.trimmed();
    if (name.isEmpty())
        return THorseNameCheck::Empty;
    if (!IsLegalFileName(name))
        return THorseNameCheck::Illegal;
    // Names are told apart ignoring case, as files and lookups are named after them; the horse's
    // own name is no clash, so a change of case alone is accepted.
    const bool clashes = std::any_of(stableNames.begin(), stableNames.end(), [&](const QString &other) {
        // The own name is left out by exact spelling and the others are compared without case: if
        // another horse is called "Star", typing " STAR " gives Duplicate.
        return other != currentName && other.compare(name, Qt::CaseInsensitive) == 0;
    });
    if (clashes)
        return THorseNameCheck::Duplicate;
    return THorseNameCheck::Accepted;
}

// Joins translated pieces into two sentences; pieces inside a sentence get a small first letter.
QString DuplicateHorseNameText()
{
    return TranslateText(QStringLiteral("ErrorTxt")) + ' ' + TranslateText(QStringLiteral("HorseNameTxt")) + ' '
        + TranslateTextLowerFirst(QStringLiteral("ExistsTxt")) + ". " + TranslateText(QStringLiteral("ChangeTxt")) + ' '
        + TranslateTextLowerFirst(QStringLiteral("HorseNameTxt"));
}
