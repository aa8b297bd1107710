#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// The numbered nutrient slots of the analyses in the program's older files, and the nutrients'
// global names. Slot 4 also answers to the old spelling "Phosporus".
class TOldAnalyseSupport
{
public:
    TOldAnalyseSupport();

    // The slot of a global name (exact, case-sensitive); -1 for a name outside the table.
    int GetOldAnalysisIndex(const QString &nutrientName) const;
    // The name of a slot of the old table (0 to 32) or of the extended table (0 to 8); empty for a
    // slot outside the table.
    QString GetNutrientNameFromIndex(int index) const;
    QString GetExtendedNutrientNameFromIndex(int index) const;
    // The 33 names in slot order.
    const QStringList &GetNameList() const { return AnalysesNameList; }

private:
    QHash<QString, int> IndexDict;
    QStringList AnalysesNameList;
    QStringList ExtNameList;
};
