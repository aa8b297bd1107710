#pragma once

#include "foundation/operation_result.h"
#include "foundation/vandrel_date.h"

#include <QString>
#include <QStringList>
#include <vector>

// One nutrient's requirement rules in the older rule list: the nutrient's global name and number
// and its rule texts (formulas of the requirement-formula language).
class TBehovsobj
{
public:
    static const QString ClassName;

    QString intGlobalNutrientName;
    int intNutrientNo = 0;
    QStringList intBehovsStrenger;

    // The item alone in the textual component form, replacing the file.
    OperationResult writeToFile(const QString &fileName) const;
    // Reads an item written by writeToFile. A missing or damaged file, or one of another class,
    // changes nothing.
    OperationResult LoadFromFile(const QString &fileName);
};

// The older store of requirement rules: a named list of TBehovsobj, one per nutrient, kept as a
// textual component file (the preferences' Behovslistefilnavn) with the items as nested objects.
class TBehovsListe
{
public:
    static const QString ClassName;

    // An empty list "Test-liste" of animal kind 0, changed today.
    TBehovsListe();

    QString IntBehovsListeNavn = QStringLiteral("Test-liste");
    int SpraakNr = 0;
    double Versjon = 0.0;
    TDateTime EndretDato = NoDate;
    int DyreartNr = 0;

    // The list in the textual component form, replacing the file.
    OperationResult writeToFile(const QString &fileName) const;
    // Replaces the list's properties and items by those of the file. A missing or damaged file,
    // or one of another class, fails saying why and changes nothing.
    OperationResult LoadFromFile(const QString &fileName);

    int AntallBehovsobjekter() const { return static_cast<int>(Items.size()); }
    // The item at the position; none outside the list.
    const TBehovsobj *GetBehov(int index) const;
    TBehovsobj *GetBehov(int index);
    // The last item with that global nutrient name (exact letter case); none when no item has it.
    const TBehovsobj *GetBehov(const QString &nutrientName) const;
    // Replaces the item at the position; a position at or beyond the end appends it, a negative
    // one changes nothing.
    void Setbehov(int index, const TBehovsobj &item);
    // Kept for the interface: changes nothing.
    void Setbehov(const QString &nutrientName, const TBehovsobj &item);
    void add(const TBehovsobj &item);
    // The items' global nutrient names in list order.
    QStringList NutrientNames() const;

private:
    std::vector<TBehovsobj> Items;
};
