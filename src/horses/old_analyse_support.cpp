#include "horses/old_analyse_support.h"

namespace {
// The extended table holds the old table's slots from Biotin on.
constexpr int FirstExtendedSlot = 24;
} // namespace

TOldAnalyseSupport::TOldAnalyseSupport()
    : AnalysesNameList{QStringLiteral("Energy"),
                       QStringLiteral("Protein"),
                       QStringLiteral("Lysine"),
                       QStringLiteral("Calcium"),
                       QStringLiteral("Phosphorus"),
                       QStringLiteral("Magnesium"),
                       QStringLiteral("CalciumPhosporus"),
                       QStringLiteral("Sodium"),
                       QStringLiteral("Iron"),
                       QStringLiteral("Copper"),
                       QStringLiteral("Manganese"),
                       QStringLiteral("Zinc"),
                       QStringLiteral("Selenium"),
                       QStringLiteral("Cobalt"),
                       QStringLiteral("Iodine"),
                       QStringLiteral("Vitamin_A"),
                       QStringLiteral("Vitamin_D"),
                       QStringLiteral("Vitamin_E"),
                       QStringLiteral("Vitamin_B1"),
                       QStringLiteral("Vitamin_B2"),
                       QStringLiteral("Vitamin_B6"),
                       QStringLiteral("Vitamin_B12"),
                       QStringLiteral("Niacin"),
                       QStringLiteral("Folic_acid"),
                       QStringLiteral("Biotin"),
                       QStringLiteral("Fibre"),
                       QStringLiteral("Starch"),
                       QStringLiteral("Fat"),
                       QStringLiteral("Sugar"),
                       QStringLiteral("Potassium"),
                       QStringLiteral("Chlor"),
                       QStringLiteral("Sulphur"),
                       QStringLiteral("Vitamin_C")},
      ExtNameList(AnalysesNameList.mid(FirstExtendedSlot))
{
    for (int index = 0; index < AnalysesNameList.size(); ++index)
        IndexDict.insert(AnalysesNameList.at(index), index);
    IndexDict.insert(QStringLiteral("Phosporus"), 4);
}

int TOldAnalyseSupport::GetOldAnalysisIndex(const QString &nutrientName) const
{
    return IndexDict.value(nutrientName, -1);
}

QString TOldAnalyseSupport::GetNutrientNameFromIndex(int index) const
{
    return AnalysesNameList.value(index);
}

QString TOldAnalyseSupport::GetExtendedNutrientNameFromIndex(int index) const
{
    return ExtNameList.value(index);
}
