#pragma once

#include <QString>
#include <QStringList>
#include <vector>

class THorseRequirement;
class THorseRequirements;
class TRequirementSetInUse;

// The rules of the requirements page of the preferences window: the factors of the requirement set
// in use, and the choice of another set by its name.

// The table always has this many rows; the rows beyond the nutrient sequence stay empty.
inline constexpr int RequirementFactorRowCount = 27;

struct RequirementFactorRow
{
    QString Nutrient; // empty for a row beyond the sequence
    double SafetyFactor = 0.0;
    double MaxFactor = 0.0;
};
// The rows of the nutrients of the sequence with the set's factors (0 and 0 for a nutrient the set
// has no item for, and for every nutrient without a set).
std::vector<RequirementFactorRow> RequirementFactorRows(const QStringList &nutrientSequence,
                                                        const THorseRequirement *set);
// A factor as the table shows it: two decimals.
QString RequirementFactorText(double factor);

// Makes the set of exactly that name the set in use; false, and nothing changed, when no set has
// that name or it is the set in use already.
bool ChooseRequirementSetByName(TRequirementSetInUse &inUse, THorseRequirements &sets, const QString &name);
