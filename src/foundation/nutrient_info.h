#pragma once

#include "foundation/operation_result.h"

#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <pugixml.hpp>

// One nutrient: its base (global) name, unit and number of display decimals.
class TNutrientElement
{
public:
    TNutrientElement(const QString &baseName, int decimals, const QString &units);
    // Reads Name, Unit and Decimals from a NutrientElement element; none when Decimals is not a
    // whole number (problem then says why).
    static std::unique_ptr<TNutrientElement> CreatefromXMLNode(const pugi::xml_node &node, QString &problem);

    QString Units() const { return FUnits; }
    QString BaseName() const { return FBaseName; }
    int Dec() const { return FDec; }
    int Id() const { return FID; }
    void SetId(int id) { FID = id; }

    // <NutrientElement Name="..." Unit="..." Decimals="2"/>
    QString GetNutrientElementAsXML() const;

private:
    QString FUnits;
    QString FBaseName;
    int FDec = 0;
    int FID = 0;
};

// Nutrient elements by global name, with the display names of the global names per country.
class TNutrientInfo
{
public:
    // Empties the information (and forgets a failed load of the user's file).
    void Clear();

    // Adds the element under the name, replacing an element of that name; the element gets a new
    // random identifier from 0 to 9999 that is not in use.
    void AddNutrient(const QString &name, std::unique_ptr<TNutrientElement> element);
    bool HasNutrientelement(const QString &name) const;
    // None when the name has no element.
    TNutrientElement *GetNutrientElement(const QString &name) const;
    int NutrientElementCount() const { return int(NutrientDict.size()); }
    bool HasCountryInfo(int country) const;
    int GetInternalId(const QString &name) const; // -1 when the name has no element

    int ActiveCountry() const { return FActiveCountry; }
    void SetActiveCountry(int country) { FActiveCountry = country; }

    // Reads the NutrientElement children of a NutrientInfo element; a name already present is
    // skipped. All or nothing: on an element whose Decimals is no whole number nothing is added and
    // the failure says why.
    OperationResult LoadNutrientElementsFromXMLNode(const pugi::xml_node &node);
    // Reads the Country children of a NutrientNames element. All or nothing, as above; a country
    // code that is no whole number, a country already held or given twice, or a global name given
    // twice in one country fails.
    OperationResult LoadCountryNutrientNamesFromXMLNode(const pugi::xml_node &node);

    // Reads a file whose document element is NutrientNames, as LoadCountryNutrientNamesFromXMLNode.
    // Another document element ("<file>: Not valid NutrientNames-file"), one without any Country
    // ("<file>: Country node found"), a damaged file or a damaged entry is reported to the user
    // and loads nothing.
    OperationResult LoadCountryNutrientNamesFromXMLFile(const QString &fileName);
    // Reads the user's nutrient decimals file (document element NutrientInfo with NutrientElement
    // children). A damaged file, another document element or a damaged element is reported to the
    // user and loads nothing; a missing file is a failure without a message.
    OperationResult LoadNutrientElementsFromXMLFile(const QString &fileName);
    // True after LoadNutrientElementsFromXMLFile met a file it could not read, until the
    // information is changed.
    bool FileLoadFailed() const { return FLoadFailed; }

    // The NutrientInfo element: start tag at indent, one NutrientElement line per nutrient (in name
    // order) at indent + 2, end tag.
    void GetNutrientElementsAsXML(QStringList &lines, int indent) const;
    // The NutrientInfo element, then the NutrientNames element at the same indent with every Country
    // at indent + 2, its Name lines at indent + 4, and an empty line after each Country.
    void GetNutrientInfoAsXML(QStringList &lines, int indent) const;
    // The NutrientNames element alone, as GetNutrientInfoAsXML writes it.
    void GetCountryNutrientsAsXML(QStringList &lines, int indent) const;
    // GetNutrientInfoAsXML at indent 0, without declaration, UTF-8.
    OperationResult SaveNutrientInfoToFile(const QString &fileName) const;
    // The declaration and the NutrientInfo element, UTF-8.
    OperationResult SaveNutrientElementsToFile(const QString &fileName) const;
    // The user's file at shut-down: saved when the information holds a nutrient, deleted when it
    // holds none; left alone when it could not be read at start and nothing has changed since.
    OperationResult StoreUserNutrientFile(const QString &fileName) const;

    // The display name in the active country (the global name when the country lacks it); when the
    // active country has no names at all, the element's base name, or the name followed by
    // " has no Nutrient Element".
    QString GetDisplayName(const QString &name) const;
    // The base name of the element with that identifier; empty when none has it.
    QString GetDisplayNameOfId(int id) const;
    // "Protein" for any protein name; otherwise the global name whose display name in the active
    // country equals the text (the last in name order), or empty. When the active country has no
    // names, the display names are the base names, and those are matched.
    QString GetGlobalNutrientName(const QString &displayName) const;

private:
    // Display names by global name, for one country.
    using TNameTable = std::map<QString, QString>;

    const TNameTable *activeNames() const;
    int unusedId() const;

    std::map<QString, std::unique_ptr<TNutrientElement>> NutrientDict;
    std::map<int, TNutrientElement *> NutrientByID;
    std::map<int, TNameTable> CountryNutrientNames;
    int FActiveCountry = 0;
    bool FLoadFailed = false;
};
