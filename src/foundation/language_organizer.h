#pragma once

#include "foundation/countries.h"
#include "foundation/language_translation.h"
#include "foundation/operation_result.h"

#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <pugixml.hpp>

// The country whose texts every lookup falls back to.
constexpr int TranslationFallbackCountry = FallbackCountry;

// The user-interface texts of every country (countries by telephone code) and the active country.
// One organizer lives in the application context; TranslateText reads it.
//
// Loaders return an OperationResult. A failure (a file or text that does not parse, a country
// code that is not a number, a Name without Key or Value, a country given twice) stops the load
// and its message says why; the countries and texts read before it stay loaded. A document
// element other than LanguageOrganizer loads nothing and is no failure.
class TLanguageOrganizer
{
public:
    TLanguageOrganizer() = default;
    TLanguageOrganizer(const TLanguageOrganizer &) = delete;
    TLanguageOrganizer &operator=(const TLanguageOrganizer &) = delete;

    // A new organizer filled from JSON text; none when the text cannot be loaded in full
    // (result, when given, then says why).
    static std::unique_ptr<TLanguageOrganizer> CreateFromJson(const QString &json, OperationResult *result = nullptr);

    // Removes every country.
    void Clear();
    int Count() const { return int(FCountryLangDict.size()); }

    // Adds an empty translation for the country; false when the country is already there.
    [[nodiscard]] bool AddCountry(int country);
    // Adds the country when missing, then replaces its texts by those of translation.
    void AddCountryTranslation(int country, const TLanguageTranslation &translation);
    bool HasCountry(int country) const;
    // The country's translation, or none when the country is absent.
    TLanguageTranslation *GetCountryTranslation(int country);
    const TLanguageTranslation *GetCountryTranslation(int country) const;

    int ActiveCountry() const { return FActiveCountry; }
    // Makes the country active when it is loaded; otherwise 44 when that is loaded; otherwise 0.
    void SetActiveCountry(int country);

    // The text of the key in the active country; empty when the key or the country is missing.
    QString GT(const QString &key) const;
    // The text of the key in the country; empty when the key or the country is missing.
    QString GTCountry(const QString &key, int country) const;
    // Adds the text to the active country when it is loaded; otherwise does nothing.
    void SetTranslation(const QString &key, const QString &text);
    // Adds the text to the country when it is loaded; otherwise does nothing.
    void SetTranslationForCountry(const QString &key, const QString &text, int country);

    // Reads "TranslationOrganizer.xml" (document element LanguageOrganizer).
    OperationResult LoadfromXMLFile(const QString &fileName);
    // Reads the languages of a LanguageOrganizer element.
    OperationResult LoadfromXMLNode(const pugi::xml_node &node);
    // Replaces the country's texts (creating the country when missing) by those of a
    // LanguageTranslation file. A file that cannot be read (missing, does not parse) leaves the
    // country as it was.
    OperationResult LoadALanguageFromXML(int country, const QString &fileName);
    // Reads the JSON form: an object of country codes, each an object of key to text.
    OperationResult LoadFromJson(const QString &json);
    // LoadFromJson on the text of a UTF-8 file; a missing file is a failure that loads nothing.
    OperationResult LoadFromJSonFile(const QString &fileName);

    // Appends the LanguageOrganizer element with every country, starting at indent.
    void GetLanguageOrganizerAsXML(QStringList &lines, int indent) const;
    // The XML file (declaration, element at indentation 0), UTF-8.
    OperationResult SaveToXMLFile(const QString &fileName) const;
    // The JSON form of every country.
    QString GetLanguageOrganizerAsJson() const;
    OperationResult SaveToJsonFile(const QString &fileName) const;
    // Appends the active country alone: <Language>, <Country CountryCode="..">, its
    // LanguageTranslation element at indentation 4, </Country>, </Language> and an empty line.
    // Appends nothing when no country is active.
    void GetLangaugeTranslationForActiveCountry(QStringList &lines) const;

    // The loaded country codes as decimal texts, sorted as texts ("1", "31", "353", "44").
    QStringList TranslationCountryList() const;

private:
    OperationResult loadLanguage(const pugi::xml_node &language);
    OperationResult loadJsonCountry(const QString &name, const QByteArray &value);

    std::map<int, std::unique_ptr<TLanguageTranslation>> FCountryLangDict;
    int FActiveCountry = 0;
};
