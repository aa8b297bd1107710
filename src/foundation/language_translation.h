#pragma once

#include "foundation/operation_result.h"

#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QStringList>
#include <pugixml.hpp>

// The user-interface texts of one country: key to text. Keys are stored upper-cased, so every
// operation that takes a key compares keys case-insensitively; texts are stored unchanged.
//
// Loaders return an OperationResult. A failure (a file that does not parse, an entry without
// Key or Value) stops the load; the entries read before it stay loaded.
class TLanguageTranslation
{
public:
    // Stores the text under the upper-cased key, replacing an existing text.
    void Add(const QString &key, const QString &text);
    // The stored text, or an empty text when the key is absent.
    QString GetTranslation(const QString &key) const;
    // The stored (upper-cased) key of the first entry, in key order, whose text equals text
    // exactly; empty when there is none.
    QString FindKey(const QString &text) const;
    int Count() const { return int(FLangDict.size()); }
    void Clear() { FLangDict.clear(); }

    // One line per entry, "KEY=text", sorted.
    QStringList KeyValueStrings() const;

    // Reads Name elements (attributes Key and Value, the value in Base64) from the first Name
    // child of node onwards; every following sibling element is read as an entry too.
    OperationResult LoadfromXMLNode(const pugi::xml_node &node);
    // Reads a file whose document element is LanguageTranslation, every child element as a Name
    // entry. Another document element reads nothing and is no failure.
    OperationResult LoadfromXMLFile(const QString &fileName);
    // Appends the LanguageTranslation element: the start tag, one
    // <Name Key="KEY" Value="BASE64" /> line per entry and the end tag, all at indent.
    void LanguageTranslationAsXML(QStringList &lines, int indent) const;
    // The XML file: declaration, then the element at indentation 2.
    OperationResult SaveToXMLFile(const QString &fileName) const;

    // The entries as a JSON object of key to text.
    QJsonObject LanguageTranslationAsJson() const;
    // That object as a JSON file (UTF-8).
    OperationResult SaveToJsonFile(const QString &fileName) const;

    // Lines "  KEY = 'text';", sorted, UTF-8. The country code is not written.
    OperationResult SaveToKeyValueTextFile(const QString &fileName, int countryCode) const;
    // The same lines as the source text of a resource-string unit "Langstrings".
    OperationResult SaveToResourceFile(const QString &fileName, int countryCode) const;
    // Reads a file written by SaveToResourceFile or SaveToKeyValueTextFile.
    OperationResult LoadFromResourceFile(const QString &fileName);

    bool operator==(const TLanguageTranslation &other) const { return FLangDict == other.FLangDict; }

private:
    // The sorted "  KEY = 'text';" lines of both text forms.
    QStringList keyValueLines() const;
    OperationResult loadEntriesFrom(pugi::xml_node first);

    QMap<QString, QString> FLangDict;
};

// The stored form of a key: upper-cased without regard to the locale, so a key reads the same
// whatever the user's language.
QString TranslationKey(const QString &key);
