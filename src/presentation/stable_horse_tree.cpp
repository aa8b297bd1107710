/*
 * Turns a stable's active horses into a flat list of rows whose depth and order describe the tree.
 * The row builder either lists the horses directly or walks a fixed set of categories, and both
 * ways use one helper that resolves names and picks the picture. Pictures follow the stable type
 * first, and quarantine counts only in a normal stable. The grouped-or-plain setting is kept
 * apart: the builder takes the choice as an argument and does not read the setting.
 */
#include "presentation/stable_horse_tree.h"

#include "foundation/horse_enumeration_display.h"
#include "horses/horse.h"
#include "horses/stable.h"

namespace {

// An animal category's heading above its horses.
constexpr int CategoryImage = 77;
// The order here is the order of the headings in the grouped form.
constexpr TAnimalCategory Categories[] = {TAnimalCategory::acYoung,     TAnimalCategory::acMaintenance,
                                          TAnimalCategory::acTraining,  TAnimalCategory::acPregnant,
                                          TAnimalCategory::acLactating, TAnimalCategory::acBreedingMale};

void AddHorseRows(const TStable &stable, const QStringList &names, int depth, std::vector<HorseTreeRow> &rows)
{
    for (const QString &name : names)
        if (const THorse *horse = stable.GetHorse(name))
            rows.push_back(
                {depth, horse->HorseName, ActiveHorseImageIndex(stable, horse->HasQuarantine()), horse->HorseName});
}

} // namespace

bool &SortHorsesByCategory()
{
    // One variable shared by all callers through the reference: assigning to the result changes
    // the setting for the next reader.
    static bool byCategory = false;
    return byCategory;
}

int ActiveHorseImageIndex(const TStable &stable, bool hasQuarantine)
{
    switch (stable.StableType()) {
    case TStableType::stModelStable:
        return 28;
    case TStableType::stWebStable:
        return 94;
    case TStableType::stArchivedStable:
        return 29;
    case TStableType::stNormalStable:
        break;
    }
    // A normal stable ends up here, with 58 for a quarantined horse and 26 otherwise. The types
    // handled above return before quarantine is looked at.
    return hasQuarantine ? QuarantinedHorsePicture : 26;
}

std::vector<HorseTreeRow> ActiveHorseTreeRows(const TStable &stable, bool byCategory)
{
    std::vector<HorseTreeRow> rows;
    if (!byCategory) {
        AddHorseRows(stable, stable.ActiveHorseList(), 1, rows);
        return rows;
    }
    for (TAnimalCategory category : Categories) {
        QStringList names;
        stable.GetActiveHorsesByCategory(category, names);
        if (names.isEmpty())
            continue;
        rows.push_back({1, AnimalCategoryDisplayName(category), CategoryImage, QString()});
        AddHorseRows(stable, names, 2, rows);
    }
    return rows;
}

StableTypeImages StableTypeImagesOf(const TStable &stable)
{
    switch (stable.StableType()) {
    case TStableType::stModelStable:
        return {25, 28, 28};
    case TStableType::stWebStable:
        return {87, 86, 26};
    case TStableType::stArchivedStable:
        return {24, 29, 26};
    case TStableType::stNormalStable:
        break;
    }
    return {24, 26, 26};
}
