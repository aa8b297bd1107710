#include "nutrition/nutrition_boot.h"

#include "foundation/message_dialogs.h"
#include "foundation/preferences.h"
#include "foundation/translate_text.h"
#include "nutrition/nutrition_context.h"

#include <QDir>
#include <QFileInfo>

namespace {
// The utility document holds every factor this many times larger.
constexpr double StoredFactorScale = 10.0;

QString userSettingsFile(const QString &userDataFolder)
{
    return QDir(userDataFolder).filePath(QStringLiteral("UserSettings.xml"));
}

void reportFaultyEquations(const T3RequirementSystem &catalogue)
{
    QStringList faults;
    catalogue.GetFaultyEquations(faults);
    if (!faults.isEmpty())
        ShowClassicMessage(TranslateKey("UncompiledRequirementEquationsTxt").arg(faults.join(QStringLiteral("\r\n"))));
}
} // namespace

void InitializeNutrientOrganizer(NutritionContext &nutrition, const QString &resourcesFolder,
                                 const QString &userDataFolder)
{
    TNutrientOrganizer &organizer = nutrition.NutrientOrganizer;
    const QString fileName = QDir(resourcesFolder).filePath(QStringLiteral("NutrientOrganizer.xml"));
    if (QFileInfo::exists(fileName)) {
        if (organizer.LoadfromXMLFile(fileName)) {
            organizer.NutrientSchemas.SetActiveSchema(TNutrientSchemas::AllNutrientsName);
            organizer.SetActiveCountry(TPreferences::ActiveCountry());
        }
    } else {
        ShowClassicMessage(TranslateKey("PleaseInstallNutrientOrganizerFileTxt").arg(fileName));
    }
    const QString userFile = QDir(userDataFolder).filePath(QStringLiteral("UserNutrientInformation.xml"));
    if (QFileInfo::exists(userFile))
        (void)organizer.UserNutrientInformation.LoadNutrientElementsFromXMLFile(userFile);
}

void InitializeVandrelUtilitiesObject(NutritionContext &nutrition, const QString &resourcesFolder,
                                      const QString &userSetName)
{
    nutrition.HorseRequirement.Clear();
    const QString fileName = QDir(resourcesFolder).filePath(QStringLiteral("UtilityClassData.xml"));
    if (!QFileInfo::exists(fileName)) {
        ShowClassicMessage(TranslateKey("UtilityFileNotFoundOrNotLoadedTxt").arg(fileName));
        return;
    }
    if (!nutrition.VandrelUtilities.LoadFromFile(fileName))
        return; // the document told the user and keeps no sets
    THorseRequirements &sets = nutrition.VandrelUtilities.RequirementSystem().HorseRequirements();
    for (int index = 0; index < sets.Count(); ++index)
        sets.Items(index)->DivideFactors(StoredFactorScale);
    nutrition.HorseRequirement.Choose(sets, DefaultRequirementSetName);
    // A user who has chosen no set keeps the default, also beside a set without a name.
    if (!userSetName.isEmpty())
        nutrition.HorseRequirement.Choose(sets, userSetName);
    if (!nutrition.HorseRequirement.HorseRequirement())
        ShowClassicMessage(TranslateKey("NoRequirementSetToScaleTxt")
                               .arg(userSetName, DefaultRequirementSetName, fileName));
}

bool BootT3Requirementsystem(NutritionContext &nutrition, int accountCountry, const QString &resourcesFolder,
                             const QString &tempFolder)
{
    return BootT3Requirementsystem(nutrition, accountCountry, resourcesFolder, tempFolder, nullptr);
}

bool BootT3Requirementsystem(NutritionContext &nutrition, int accountCountry, const QString &resourcesFolder,
                             const QString &tempFolder, std::unique_ptr<T3RequirementSystem> catalogue)
{
    T3UserRequirementSetup &setup = nutrition.UserRequirementSetup;
    setup.SetBootFileFolder(tempFolder);
    setup.LoadFromCountryEPSelection(nutrition.CountryEPSelections.Selection(accountCountry));
    (void)setup.SaveToFile(setup.BootFileName());

    const QString fileName = QDir(resourcesFolder).filePath(QStringLiteral("VandrelT3Requirements.xml"));
    // The file adds its systems to an empty catalogue: one read already is the same.
    if (catalogue && nutrition.RequirementSystem.RequirementCount() == 0) {
        nutrition.RequirementSystem = std::move(*catalogue);
        reportFaultyEquations(nutrition.RequirementSystem);
    } else if (QFileInfo::exists(fileName)) {
        const OperationResult loaded = nutrition.RequirementSystem.LoadFromXMLFile(fileName);
        if (!loaded) {
            ShowClassicMessage(TranslateKey("ErrorBootingRequirementSystemTxt")
                                   .arg(loaded.message, TranslateKey("FileNotFoundTxt"), fileName));
            return false;
        }
        reportFaultyEquations(nutrition.RequirementSystem);
    }
    nutrition.RequirementSystem.SetActiveRequirement(setup.RequirementType());
    return true;
}

void LoadUserSettings(NutritionContext &nutrition, const QString &userDataFolder)
{
    const QString fileName = userSettingsFile(userDataFolder);
    if (QFileInfo::exists(fileName)) {
        if (!nutrition.UserSettings.LoadFromFile(fileName))
            nutrition.UserSettings.UserNutrients().InitializeDefault(nutrition.NutrientOrganizer);
        return;
    }
    nutrition.UserSettings.UserNutrients().InitializeDefault(nutrition.NutrientOrganizer);
    (void)SaveUserSettings(nutrition, userDataFolder);
}

OperationResult SaveUserSettings(const NutritionContext &nutrition, const QString &userDataFolder)
{
    OperationResult result = nutrition.UserSettings.SaveToFile(userSettingsFile(userDataFolder), true);
    if (!result)
        ShowClassicMessage(result.message);
    return result;
}
