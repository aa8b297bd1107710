#include "nutrition/requirement_equations.h"

#include "foundation/horse_enumeration_display.h"
#include "nutrition/vandrel_utilities.h"

namespace {

// The nutrients a requirement system takes over from a requirement set.
const QStringList BootNutrients = {"Energy",     "Protein",    "Lysine",      "Calcium",   "Phosphorus",
                                   "Magnesium",  "Sodium",     "Chlor",       "Potassium", "Iron",
                                   "Copper",     "Manganese",  "Zinc",        "Selenium",  "Cobalt",
                                   "Iodine",     "Vitamin_A",  "Vitamin_D",   "Vitamin_E", "Vitamin_B1",
                                   "Vitamin_B2", "Vitamin_B6", "Vitamin_B12", "Niacin",    "Folic_acid"};

constexpr int CategoryCount = int(AnimalCategoryGlobalNames.size());

QString valuePair(const QString &name, const QString &equation)
{
    return name + QStringLiteral(" = ") + equation;
}

} // namespace

void T3Requirement::GetNutrientEquationValuePairs(TAnimalCategory category, const QStringList &nutrients,
                                                  QStringList &lines) const
{
    for (const QString &nutrient : nutrients)
        lines.append(valuePair(nutrient, GetNutrientEquation(nutrient, category)));
}

void T3Requirement::GetCategoryEquationValuePairs(const QString &nutrient, QStringList &lines) const
{
    for (int index = 0; index < CategoryCount; ++index) {
        const auto category = static_cast<TAnimalCategory>(index);
        lines.append(valuePair(AnimalCategoryDisplayName(category), GetNutrientEquation(nutrient, category)));
    }
}

void T3Requirement::BootFromVandrelXMLObject(const THorseRequirement &horseRequirement)
{
    for (const QString &nutrient : BootNutrients) {
        if (!horseRequirement.NutrientRequirements().Find(nutrient))
            continue;
        for (int index = 0; index < CategoryCount; ++index) {
            const auto category = static_cast<TAnimalCategory>(index);
            const TNutrientEquation *equation = horseRequirement.GetNutrientEquation(nutrient, category);
            if (equation && !equation->Equation().isEmpty())
                nutrientRequirement(nutrient).AddEquation(category, equation->Equation());
        }
    }
}
