/*
 * Lists the safety and maximum factors of a requirement set for the requirements page and switches
 * the set in use by name. The rows follow the nutrient sequence, not the order of items in the
 * set.
 */
#include "presentation/requirement_factor_rows.h"

#include "foundation/number_text.h"
#include "nutrition/requirement_set_in_use.h"

std::vector<RequirementFactorRow> RequirementFactorRows(const QStringList &nutrientSequence,
                                                        const THorseRequirement *set)
{
    std::vector<RequirementFactorRow> rows(RequirementFactorRowCount);
    // A longer sequence is cut at the row count; a shorter one leaves the remaining rows at their
    // defaults.
    for (int index = 0; index < RequirementFactorRowCount && index < nutrientSequence.size(); ++index) {
        RequirementFactorRow &row = rows[std::size_t(index)];
        row.Nutrient = nutrientSequence[index];
        // The name is filled in before this lookup, so a nutrient without an item still shows,
        // with factors 0.
        if (const TNutrientRequirement *item = set ? set->NutrientRequirements().FindName(row.Nutrient) : nullptr) {
            row.SafetyFactor = item->NutrientOptFactor();
            row.MaxFactor = item->NutrientMaxFactor();
        }
    }
    return rows;
}

QString RequirementFactorText(double factor)
{
    return FloatToFixedText(factor, 15, 2);
}

bool ChooseRequirementSetByName(TRequirementSetInUse &inUse, THorseRequirements &sets, const QString &name)
{
    THorseRequirement *set = sets.FindHorseRequirement(name);
    // The lookup ignores letter case; the user must type the set's exact name.
    if (!set || set->RequirementSystemName() != name || set == inUse.HorseRequirement())
        return false;
    return inUse.Choose(sets, name);
}
