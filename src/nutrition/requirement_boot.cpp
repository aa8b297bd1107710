#include "nutrition/requirement_boot.h"

#include "foundation/message_dialogs.h"
#include "foundation/translate_text.h"
#include "nutrition/nutrition_context.h"

#include <QDir>
#include <QFileInfo>

bool BootT3Requirementsystem(int accountCountry, const QString &resourcesFolder, const QString &tempFolder)
{
    NutritionContext &nutrition = Nutrition();
    T3UserRequirementSetup &setup = nutrition.UserRequirementSetup;
    setup.SetBootFileFolder(tempFolder);
    setup.LoadFromCountryEPSelection(nutrition.CountryEPSelections.Selection(accountCountry));
    (void)setup.SaveToFile(setup.BootFileName());

    const QString fileName = QDir(resourcesFolder).filePath(QStringLiteral("VandrelT3Requirements.xml"));
    if (QFileInfo::exists(fileName)) {
        const OperationResult loaded = nutrition.RequirementSystem.LoadFromXMLFile(fileName);
        if (!loaded) {
            ShowClassicMessage(QStringLiteral("Error booting Requirementsystem\r\n") + loaded.message + QStringLiteral("\r\n")
                               + TranslateText(QStringLiteral("FileNotFoundTxt")) + QLatin1Char(' ') + fileName
                               + QStringLiteral("\r\nProgram closes"));
            return false;
        }
    }
    nutrition.RequirementSystem.SetActiveRequirement(setup.RequirementType());
    return true;
}
