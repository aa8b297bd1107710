#pragma once

#include "nutrition/user_settings.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class TNutrientOrganizer;

// The rules of the nutrients page of the preferences window: which nutrients the ration reports
// and graphs list, and the user's own decimals of the minerals and vitamins in reports.

// One entry of the choice box: a nutrient offered for the usage, by its display and global name.
struct NutrientChoiceEntry
{
    QString DisplayName;
    QString GlobalName;
    bool Ticked = false;
};

// The nutrients offered for the usage (not unavailable), in the settings' order, ticked when shown.
std::vector<NutrientChoiceEntry> NutrientChoiceEntries(const TUserNutrients &nutrients,
                                                       const TNutrientOrganizer &organizer, TOutputUsageType usage);
// Stores the entries for the usage: a ticked entry becomes shown, an unticked one hidden. A
// nutrient that is unavailable for the usage stays so, whatever the entries say.
void StoreNutrientChoice(TUserNutrients &nutrients, TOutputUsageType usage,
                         const std::vector<NutrientChoiceEntry> &entries);

// The nutrients whose decimals the user may choose: those of the groups "Macrominerals",
// "Microminerals" and "Vitamins" of the schema "GroupedNutrients", in that order (global names).
QStringList DecimalSelectableNutrientList(const TNutrientOrganizer &organizer);

// One row of the decimals table.
struct NutrientDecimalRow
{
    QString DisplayName;
    QString GlobalName;
    int DefaultDecimals = 0; // 0 when the nutrient has no reference element
    int UsedDecimals = 0;    // the user's decimals when set, else the default
};
std::vector<NutrientDecimalRow> NutrientDecimalRows(const TNutrientOrganizer &organizer);

// The decimals a cell's text gives: a whole number from 0 to 3; none for anything else.
std::optional<int> ParseNutrientDecimals(const QString &text);

// The question asked before the user's decimals of a nutrient are stored.
struct NutrientDecimalsQuestion
{
    QString Caption;
    QString Title;
    QString Text;
};
NutrientDecimalsQuestion DecimalsChangedQuestion(const NutrientDecimalRow &row, int newDecimals);

// Stores the decimals as the user's own for the nutrient, under its reference element's base name
// and unit, replacing an earlier choice. False, and nothing stored, when the nutrient has no
// reference element or the decimals lie outside 0 to 3.
bool StoreUserNutrientDecimals(TNutrientOrganizer &organizer, const QString &globalName, int decimals);
