/*
 * Composes the explanatory text for a horse's category from the edit copy and the page's unsaved
 * choices. CategoryInfoText picks one builder per category; most of them begin with the shared
 * first line and end with the active-horse line if its box is ticked. Dates, gains and the
 * pregnancy warning come from the same rules the category pages use, so text and page agree.
 * Nothing is stored or changed.
 */
#include "presentation/category_info_texts.h"

#include "foundation/horse_enumeration_display.h"
#include "foundation/number_text.h"
#include "foundation/short_date_text.h"
#include "foundation/translate_text.h"
#include "horses/horse_date_rules.h"
#include "presentation/category_page_rules.h"
#include "presentation/horse_properties_write_back.h"

namespace {
using enum TAnimalCategory;

QString categoryInfoLowerFirst(const char *key)
{
    return TranslateTextLowerFirst(QLatin1String(key));
}

// Returns an empty string for an unticked box, so callers can append the result without a test;
// the line break is part of the line for the same reason.
QString categoryInfoActiveLine(bool ticked)
{
    return ticked ? QStringLiteral("\n") + TranslateKey("ActiveHorseHintTxt") : QString();
}

QString categoryInfoFirstLine(TAnimalCategory category, const char *infoKey)
{
    return TranslateKey("SelectedCategoryTxt") + ": " + AnimalCategoryDisplayName(category) + ". "
        + TranslateKey(infoKey);
}

QString youngInfoText(const THorsePropertiesEdit &edit, const TCategoryInfoState &state)
{
    QString text =
        categoryInfoFirstLine(acYoung, "YoungInfoTxt") + '\n' + YoungWorkIntensityDisplayName(state.YoungWork);
    // The enum's number is the step of the increase: each step adds 20 %, so a value of 2 shows 40
    // %. At 0 there is no increase to show, and only then can the active-horse line appear.
    const int work = int(state.YoungWork);
    if (work > 0)
        text += ". " + TranslateKey("EnergyRequirementTxt") + ' ' + categoryInfoLowerFirst("IncreasedTxt") + ' '
            + QString::number(20 * work) + '%';
    else
        text += categoryInfoActiveLine(state.ActiveTicked[int(acYoung)]);
    text += '\n' + WeightGainRateDisplayName(state.YoungGainRate) + ' ' + categoryInfoLowerFirst("RaisingIntensityTxt");
    // Without a horse there is no theoretical gain and the line is left out. With a gain of 0 the
    // line stays, but GainText drops the percentage.
    if (state.TheoreticalGain)
        text += '\n' + GainText(edit.UserDefinedWeightGain, *state.TheoreticalGain, QStringLiteral(" "));
    return text;
}

QString exerciseInfoText(const THorsePropertiesEdit &edit, const TCategoryInfoState &state)
{
    const double factor = edit.WorkFactor;
    const TWorkIntensity work = WorkIntensityFromLevel(acTraining, factor);
    // The name and the example change at different factors: up to 0.05 the name is the minimal
    // one, while the example stays minimal until 0.1. A factor of 0.07 thus shows the name of its
    // work intensity with the minimal example, if that intensity is the first.
    const QString className = factor <= 0.05 ? TranslateKey("MinimalTxt") : WorkIntensityDisplayName(work);
    const char *examples[] = {factor >= 0.1 ? "LightTrainingExampleTxt" : "MinimalTrainingExampleTxt",
                              "ModerateTrainingExampleTxt", "HardTrainingExampleTxt", "IntenseTrainingExampleTxt"};
    // The factor is the work on top of maintenance, so 0.25 is shown as 1.25 * maintenance.
    QString text = categoryInfoFirstLine(acTraining, "ExerciseInfoTxt") + " (" + FloatToFixedText(1 + factor, 15, 2)
        + " * " + AnimalCategoryDisplayName(acMaintenance) + ")\n\"" + className + "\" "
        + categoryInfoLowerFirst("TrainingTxt") + '\n' + TranslateKey(examples[int(work)]);
    if (PregnancyWarning(edit.Sex == TSex::seFemale, state.Covered, edit.MatingDate, factor))
        text += '\n' + TranslateKey("WarningTrainingAndPregnancyTxt") + "  (max " + FloatToFixedText(1.25, 15, 2)
            + " * " + AnimalCategoryDisplayName(acMaintenance).toLower() + ')';
    return text;
}

QString pregnantInfoText(const THorsePropertiesEdit &edit, const TCategoryInfoState &state)
{
    QString text = categoryInfoFirstLine(acPregnant, "PregnantInfoTxt") + '\n';
    if (state.Covered) {
        text += TranslateKey("MatingDateTxt") + ' ' + ShortDateText(edit.MatingDate) + ". ";
        // An implausible mating date is still shown, but no foaling date is worked out from it.
        if (!IsImplausibleMatingDate(edit.MatingDate))
            text += TranslateKey("ExpectedDateOfParturitionTxt") + ' '
                + ShortDateText(edit.MatingDate + state.GestationLength);
    } else {
        text += TranslateKey("MatingDateTxt") + ' ' + categoryInfoLowerFirst("MissingTxt");
    }
    return text + categoryInfoActiveLine(state.ActiveTicked[int(acPregnant)]);
}

QString lactatingInfoText(const THorsePropertiesEdit &edit, const TCategoryInfoState &state)
{
    QString text = categoryInfoFirstLine(acLactating, "LactationInfoTxt") + '\n' + TranslateKey("ParturitionDateTxt")
        + ' ' + ShortDateText(edit.ParturitionDate) + ", " + categoryInfoLowerFirst("LactationMonthTxt") + ' '
        + QString::number(MonthNumberOf(edit.ParturitionDate));
    // The foaling date shown here belongs to the new mating, not to the foaling that started this
    // lactation: the new mating date plus the gestation length, 340 days unless the caller sets
    // another.
    if (state.NewMating)
        text += '\n' + TranslateKey("MatingDateTxt") + ' ' + ShortDateText(*state.NewMating) + ". "
            + TranslateKey("ExpectedDateOfParturitionTxt") + ' '
            + ShortDateText(*state.NewMating + state.GestationLength);
    return text + categoryInfoActiveLine(state.ActiveTicked[int(acLactating)]);
}

QString stallionInfoText(const THorsePropertiesEdit &edit, const TCategoryInfoState &state)
{
    const QString active = categoryInfoActiveLine(state.ActiveTicked[int(acBreedingMale)]);
    // Out of service, the general description is enough; in service, the season's dates and the 5
    // % increase take its place. The active-horse line ends both forms.
    if (!state.StallionInService)
        return categoryInfoFirstLine(acBreedingMale, "BreedingStallionInfoTxt") + active;
    return TranslateKey("SelectedCategoryTxt") + ": " + AnimalCategoryDisplayName(acBreedingMale) + '\n'
        + TranslateKey("StallionInActiveServiceTxt") + ". " + TranslateKey("BreedingSeasonStartTxt") + ' '
        + ShortDateText(edit.BreedingStart) + ", " + TranslateKey("BreedingSeasonEndTxt") + ' '
        + ShortDateText(edit.BreedingEnd) + '\n' + TranslateKey("IncreasedEnergyProteinRequirementTxt") + " 5%"
        + active;
}
} // namespace

QString CategoryInfoText(TAnimalCategory category, const THorsePropertiesEdit &edit, const TCategoryInfoState &state)
{
    switch (category) {
    case acYoung:
        return youngInfoText(edit, state);
    case acMaintenance:
        return categoryInfoFirstLine(category, "MaintenanceInfoTxt")
            + categoryInfoActiveLine(state.ActiveTicked[int(acMaintenance)]);
    case acTraining:
        return exerciseInfoText(edit, state);
    case acPregnant:
        return pregnantInfoText(edit, state);
    case acLactating:
        return lactatingInfoText(edit, state);
    case acBreedingMale:
        return stallionInfoText(edit, state);
    }
    // Reached only for a value outside the six categories above. A new category needs its own case
    // here and room in ActiveTicked, which is indexed by the category's number.
    return {};
}
