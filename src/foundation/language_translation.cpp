#include "foundation/language_translation.h"

#include "foundation/base64_text.h"
#include "foundation/text_file.h"
#include "foundation/translate_text.h"
#include "foundation/xml_reader.h"
#include "foundation/xml_text.h"

#include <QJsonDocument>

namespace {
const char *const NameTag = "Name";
const char *const TranslationTag = "LanguageTranslation";

// Base64 on one line: the line breaks of the stored form would end up inside an attribute.
QString base64Value(const QString &text)
{
    return EncodeBase64Text(text).remove(QStringLiteral("\r\n"));
}

// A line that the resource-file reader leaves out: the unit's keywords and comments.
bool isResourceFrameLine(const QString &line)
{
    return line.isEmpty() || line.startsWith(QStringLiteral("//"))
        || line.compare(QStringLiteral("implementation"), Qt::CaseInsensitive) == 0
        || line.compare(QStringLiteral("resourcestring"), Qt::CaseInsensitive) == 0;
}
} // namespace

QString TranslationKey(const QString &key)
{
    return key.toUpper();
}

void TLanguageTranslation::Add(const QString &key, const QString &text)
{
    FLangDict.insert(TranslationKey(key), text);
}

QString TLanguageTranslation::GetTranslation(const QString &key) const
{
    return FLangDict.value(TranslationKey(key));
}

QString TLanguageTranslation::FindKey(const QString &text) const
{
    for (auto it = FLangDict.cbegin(); it != FLangDict.cend(); ++it) {
        if (it.value() == text)
            return it.key();
    }
    return {};
}

QStringList TLanguageTranslation::KeyValueStrings() const
{
    QStringList lines;
    for (auto it = FLangDict.cbegin(); it != FLangDict.cend(); ++it)
        lines.append(it.key() + u'=' + it.value());
    lines.sort();
    return lines;
}

OperationResult TLanguageTranslation::loadEntriesFrom(pugi::xml_node first)
{
    for (pugi::xml_node entry = first; entry; entry = entry.next_sibling()) {
        if (entry.type() != pugi::node_element)
            continue;
        const pugi::xml_attribute key = entry.attribute("Key");
        const pugi::xml_attribute value = entry.attribute("Value");
        if (!key || !value) {
            return OperationResult::failure(TranslateKey("TranslationElementWithoutKeyOrValueTxt")
                                                .arg(QString::fromUtf8(entry.name()), QString::number(Count())));
        }
        Add(QString::fromUtf8(key.value()), DecodeBase64Text(QByteArrayView(value.value())));
    }
    return OperationResult::success();
}

OperationResult TLanguageTranslation::LoadfromXMLNode(const pugi::xml_node &node)
{
    return loadEntriesFrom(node.child(NameTag));
}

OperationResult TLanguageTranslation::LoadfromXMLFile(const QString &fileName)
{
    XmlDocument document;
    if (!document.loadFile(fileName))
        return OperationResult::failure(fileName + QStringLiteral(": ") + document.errorMessage());
    if (!document.hasDocumentElement(TranslationTag))
        return OperationResult::success();
    return loadEntriesFrom(document.documentElement().first_child());
}

void TLanguageTranslation::LanguageTranslationAsXML(QStringList &lines, int indent) const
{
    const QString tag = QString::fromLatin1(TranslationTag);
    lines.append(XMLIndent(indent) + XMLStartTag(tag));
    for (auto it = FLangDict.cbegin(); it != FLangDict.cend(); ++it) {
        lines.append(XMLIndent(indent) + XMLTagOpen(QString::fromLatin1(NameTag))
                     + XMLAttribute(QStringLiteral("Key"), it.key())
                     + XMLAttribute(QStringLiteral("Value"), base64Value(it.value())) + XMLEmptyTagClose());
    }
    lines.append(XMLIndent(indent) + XMLEndTag(tag));
}

OperationResult TLanguageTranslation::SaveToXMLFile(const QString &fileName) const
{
    QStringList lines{XMLDeclaration()};
    LanguageTranslationAsXML(lines, 2);
    return SaveTextLines(fileName, lines);
}

QJsonObject TLanguageTranslation::LanguageTranslationAsJson() const
{
    QJsonObject object;
    for (auto it = FLangDict.cbegin(); it != FLangDict.cend(); ++it)
        object.insert(it.key(), it.value());
    return object;
}

OperationResult TLanguageTranslation::SaveToJsonFile(const QString &fileName) const
{
    const QByteArray json = QJsonDocument(LanguageTranslationAsJson()).toJson(QJsonDocument::Indented);
    return SaveUTF8TextFile(fileName, QString::fromUtf8(json));
}

QStringList TLanguageTranslation::keyValueLines() const
{
    QStringList lines;
    for (auto it = FLangDict.cbegin(); it != FLangDict.cend(); ++it)
        lines.append(QStringLiteral("  ") + it.key() + QStringLiteral(" = '") + it.value() + QStringLiteral("';"));
    lines.sort();
    return lines;
}

OperationResult TLanguageTranslation::SaveToKeyValueTextFile(const QString &fileName, int) const
{
    return SaveTextLines(fileName, keyValueLines());
}

OperationResult TLanguageTranslation::SaveToResourceFile(const QString &fileName, int) const
{
    QStringList lines{QStringLiteral("Unit Langstrings;"), QStringLiteral("interface"),
                      QStringLiteral("resourcestring")};
    lines += keyValueLines();
    lines += QStringList{QStringLiteral("implementation"), QStringLiteral("end.")};
    return SaveTextLines(fileName, lines);
}

OperationResult TLanguageTranslation::LoadFromResourceFile(const QString &fileName)
{
    QString error;
    const std::optional<QString> text = LoadUTF8TextFile(fileName, &error);
    if (!text)
        return OperationResult::failure(error);

    QStringList lines;
    for (const QString &line : text->split(u'\n')) {
        const QString trimmed = line.trimmed();
        if (!isResourceFrameLine(trimmed))
            lines.append(trimmed);
    }
    lines.sort();
    for (const QString &line : lines) {
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0)
            continue;
        const QString key = line.left(equals).trimmed();
        if (key.isEmpty())
            continue;
        // The rest is "'text';": drop the opening quote and the closing "';".
        const QString quoted = line.mid(equals + 1).trimmed();
        Add(key, quoted.size() >= 3 ? quoted.mid(1, quoted.size() - 3) : QString());
    }
    return OperationResult::success();
}
