#include "nutrition/requirement_set_in_use.h"

#include "foundation/message_dialogs.h"
#include "nutrition/nutrition_context.h"

#include <QDir>
#include <QFileInfo>

namespace {
// The file holds every factor this many times larger.
constexpr double StoredFactorScale = 10.0;
} // namespace

QString TRequirementSetInUse::Name() const
{
    return FHorseRequirement ? FHorseRequirement->RequirementSystemName() : QString();
}

bool TRequirementSetInUse::Choose(THorseRequirements &sets, const QString &name)
{
    THorseRequirement *found = sets.FindHorseRequirement(name);
    if (!found)
        return false;
    FHorseRequirement = found;
    return true;
}

const TNutrientRequirement *TRequirementSetInUse::FindNutrientRequirement(const QString &nutrient) const
{
    return FHorseRequirement ? FHorseRequirement->NutrientRequirements().Find(nutrient) : nullptr;
}

double TRequirementSetInUse::OptimumFactor(const QString &nutrient) const
{
    const TNutrientRequirement *requirement = FindNutrientRequirement(nutrient);
    return requirement ? requirement->NutrientOptFactor() : 1.0;
}

void InitializeVandrelUtilitiesObject(NutritionContext &nutrition, const QString &resourcesFolder,
                                      const QString &userSetName)
{
    nutrition.HorseRequirement.Clear();
    const QString fileName = QDir(resourcesFolder).filePath(QStringLiteral("UtilityClassData.xml"));
    if (!QFileInfo::exists(fileName)) {
        ShowClassicMessage(QStringLiteral("File not found or not loaded\r\n") + fileName);
        return;
    }
    if (!nutrition.VandrelUtilities.LoadFromFile(fileName))
        return; // the document told the user and keeps no sets
    THorseRequirements &sets = nutrition.VandrelUtilities.RequirementSystem().HorseRequirements();
    for (int index = 0; index < sets.Count(); ++index)
        sets.Items(index)->DivideFactors(StoredFactorScale);
    nutrition.HorseRequirement.Choose(sets, DefaultRequirementSetName);
    nutrition.HorseRequirement.Choose(sets, userSetName);
    if (!nutrition.HorseRequirement.HorseRequirement())
        ShowClassicMessage(QStringLiteral("No requirement set \"%1\" or \"%2\" in %3\r\nRequirements are not scaled")
                               .arg(userSetName, DefaultRequirementSetName, fileName));
}
