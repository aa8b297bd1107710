#pragma once

#include "foundation/enum_names.h"
#include "foundation/operation_result.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <map>
#include <pugixml.hpp>

// The display names of one enumeration: the stored global name of each value and, per country,
// the display name of each global name. The typed TEnumNameOrganizer<T> below is what callers use;
// this base holds the values by their position.
class TEnumNameOrganizerBase
{
public:
    // typeName names the enumeration; elementName is its element in the translation file when that
    // differs from the type name.
    explicit TEnumNameOrganizerBase(const QString &typeName, const QString &elementName = {});

    QString TypeName() const { return FTypeName; }
    QString ElementName() const { return FElementName; }
    int ActiveCountry() const { return FActiveCountry; }
    void SetActiveCountry(int country) { FActiveCountry = country; }

    int CountCountries() const { return int(CountryItemNames.size()); }
    // The country codes, each followed by CR LF, in ascending order.
    QString CountryList() const;
    // Adds an empty name table for the country unless it has one.
    void AddCountry(int country);
    // Records a display name; false (and nothing changed) when the country already names that global name.
    bool AddTranslation(int country, const QString &globalName, const QString &displayName);

    // The display name in the active country, or the global name itself when the country has none.
    QString DisplayName(const QString &globalName) const;
    // The display name in the given country, or the global name when the country or name is missing.
    QString DisplayNameForCountry(int country, const QString &globalName) const;
    // The global name whose display name in the country equals the text exactly (values in
    // enumeration order, the first wins); empty when none does.
    QString GetGlobalName(int country, const QString &displayName) const;

    // Reads the Country elements of one enumeration element. All or nothing: on a damaged entry (a
    // country code that is no whole number, a Name without Global or Value, a global name twice in
    // one country) the names stay as they were and the failure says why.
    OperationResult LoadFromXMLNode(const pugi::xml_node &typeNode);
    // Reads a file whose document element is the enumeration element (by type or element name) or
    // holds it. Another file, a damaged file or a damaged entry is reported to the user and leaves
    // the names as they were.
    OperationResult LoadFromXMLFile(const QString &fileName);

    // The enumeration element (named as in the translation file) with every country, in ascending
    // order, and every global name: the start tag at indent, countries at indent + 2,
    // names at indent + 4 (the global name where a country has no display name).
    void AsXML(QStringList &lines, int indent) const;
    // The same element with one country only.
    void AsCountryXML(int country, int indent, QStringList &lines) const;
    // One country as a JSON object {"45": {"Young": "...", ...}}; empty when the country is missing.
    QString AsCountryJson(int country) const;
    // AsXML at indentation 4, saved as UTF-8 with byte-order mark and without declaration.
    OperationResult SaveToXMLFile(const QString &fileName) const;
    // The same text repeated copies times: a template for translators.
    OperationResult SaveTemplateFile(const QString &fileName, int copies) const;

protected:
    // False (and nothing changed) when the value has a global name already.
    bool AddGlobalItemNameOfOrdinal(int ordinal, const QString &globalName);
    bool AddTranslationOfOrdinal(int country, int ordinal, const QString &displayName);
    QString DisplayNameOfOrdinal(int ordinal) const;
    // The last value (in enumeration order) with that global name; -1 when none.
    int OrdinalOfGlobalName(const QString &globalName) const;
    QString GlobalNameOfOrdinal(int ordinal) const;

private:
    void appendCountryXML(QStringList &lines, int country, int indent) const;
    // The enumeration element of the document: the document element itself or a child of it.
    pugi::xml_node findTypeNode(const pugi::xml_node &documentElement) const;

    QString FTypeName;
    QString FElementName;
    std::map<int, QString> GlobalItemNames;
    QMap<int, QMap<QString, QString>> CountryItemNames;
    int FActiveCountry = 0;
};

template <typename T>
class TEnumNameOrganizer : public TEnumNameOrganizerBase
{
public:
    using TEnumNameOrganizerBase::AddTranslation;
    using TEnumNameOrganizerBase::DisplayName;

    explicit TEnumNameOrganizer(const QString &typeName, const QString &elementName = {})
        : TEnumNameOrganizerBase(typeName, elementName)
    {
    }
    // An organizer that knows the global name of every value of the table.
    template <std::size_t N>
    TEnumNameOrganizer(const QString &typeName, const TEnumNames<N> &globalNames, const QString &elementName = {})
        : TEnumNameOrganizerBase(typeName, elementName)
    {
        BootFromCode(globalNames);
    }

    // Gives every value of the table that has no global name yet its name from the table; values
    // that have one keep it, so an organizer made from the table is left as it is.
    template <std::size_t N>
    void BootFromCode(const TEnumNames<N> &globalNames)
    {
        for (std::size_t index = 0; index < N; ++index) {
            const T value = static_cast<T>(index);
            if (GlobalItemName(value).isEmpty())
                AddGlobalItemName(value, QLatin1String(globalNames[index]));
        }
    }

    bool AddGlobalItemName(T value, const QString &globalName)
    {
        return AddGlobalItemNameOfOrdinal(static_cast<int>(value), globalName);
    }
    // The same as AddTranslation under the value's global name; false when it has none.
    bool AddTranslation(int country, T value, const QString &displayName)
    {
        return AddTranslationOfOrdinal(country, static_cast<int>(value), displayName);
    }
    // Empty when the value has no global name.
    QString DisplayName(T value) const { return DisplayNameOfOrdinal(static_cast<int>(value)); }
    // The value with that global name; the first value of the enumeration when none has it.
    T GlobalItemType(const QString &globalName) const
    {
        const int ordinal = OrdinalOfGlobalName(globalName);
        return static_cast<T>(ordinal < 0 ? 0 : ordinal);
    }
    QString GlobalItemName(T value) const { return GlobalNameOfOrdinal(static_cast<int>(value)); }
};
