#include "horses/shown_nutrient_values.h"

QString CobaltB12Partner(const QString &nutrient)
{
    if (nutrient == QLatin1String("Cobalt"))
        return QStringLiteral("Vitamin_B12");
    if (nutrient == QLatin1String("Vitamin_B12"))
        return QStringLiteral("Cobalt");
    return QString();
}

TFlag RationStatusWithPartner(const QString &nutrient, TFlag flag, bool partnerCovers)
{
    if (flag == fcRed && partnerCovers && !CobaltB12Partner(nutrient).isEmpty())
        return fcGreen;
    return flag;
}

namespace {
constexpr size_t NoShownPartner = size_t(-1);

// The place of the name among those computed, added at the end when it is not there yet.
size_t shownNutrientNumber(QStringList &computed, const QString &nutrient)
{
    const qsizetype found = computed.indexOf(nutrient);
    if (found >= 0)
        return size_t(found);
    computed.append(nutrient);
    return size_t(computed.size() - 1);
}
} // namespace

TShownNutrientValues::TShownNutrientValues(const THorse &horse, const QStringList &nutrients, TDateTime today)
{
    // Each name is computed once: the calculation's feed-value table holds one number per name.
    for (const QString &nutrient : nutrients)
        m_numbers.push_back(shownNutrientNumber(m_computed, nutrient));
    const qsizetype shown = m_computed.size();
    m_partners.assign(size_t(shown), NoShownPartner);
    for (qsizetype number = 0; number < shown; ++number) {
        const QString partner = CobaltB12Partner(m_computed[number]);
        if (!partner.isEmpty())
            m_partners[size_t(number)] = shownNutrientNumber(m_computed, partner);
    }
    TNutrientSelection selection(m_computed);
    m_values = HorseNutrientValues(horse, selection, today);
}

TFlag TShownNutrientValues::RationStatus(int index) const
{
    const size_t number = m_numbers[size_t(index)];
    const size_t partner = m_partners[number];
    const TFlag partnerFlag = partner == NoShownPartner ? fcUnknown : m_values[partner].Flag;
    return RationStatusWithPartner(m_computed[qsizetype(number)], m_values[number].Flag,
                                   partnerFlag == fcGreen || partnerFlag == fcYellow);
}
