#pragma once

#include "horses/horse_nutrient_values.h"

#include <QString>
#include <QStringList>
#include <vector>

class THorse;

// Cobalt and vitamin B12 stand in for each other: the one for the other, empty for any other nutrient.
QString CobaltB12Partner(const QString &nutrient);
// The status of a nutrient as the ration pages show it: its own status, except that a red cobalt or
// vitamin B12 counts as green while the other of the two covers it (is rated green or yellow).
TFlag RationStatusWithPartner(const QString &nutrient, TFlag flag, bool partnerCovers);

// What a page or report shows of a list of nutrients of one horse, computed in one pass over the
// horse's requirements and ration (HorseNutrientValues): each value as THorse's call of the name
// gives it. Read by the nutrient's place in the list given; a name given twice has its values at
// both places. The partner of cobalt or vitamin B12 is computed beside them, for the ration pages'
// status.
class TShownNutrientValues
{
public:
    TShownNutrientValues(const THorse &horse, const QStringList &nutrients, TDateTime today = Today());

    int Count() const { return int(m_numbers.size()); }
    const TNutrientValues &At(int index) const { return m_values[m_numbers[size_t(index)]]; }
    // The status as the ration pages show it (RationStatusWithPartner).
    TFlag RationStatus(int index) const;

private:
    std::vector<size_t> m_numbers;  // by place in the list given, the number in the calculation
    std::vector<size_t> m_partners; // by number, the partner's number, or none (npos)
    QStringList m_computed;
    std::vector<TNutrientValues> m_values;
};
