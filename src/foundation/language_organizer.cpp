#include "foundation/language_organizer.h"

#include "foundation/json_object_members.h"
#include "foundation/text_file.h"
#include "foundation/translate_text.h"
#include "foundation/xml_reader.h"
#include "foundation/xml_text.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {
OperationResult twiceFailure(int country)
{
    return OperationResult::failure(TranslateKey("TranslationCountryGivenTwiceTxt").arg(QString::number(country)));
}

// The text of a file failure: the file and what went wrong.
OperationResult fileFailure(const QString &fileName, const QString &cause)
{
    return OperationResult::failure(fileName + QStringLiteral(": ") + cause);
}
} // namespace

std::unique_ptr<TLanguageOrganizer> TLanguageOrganizer::CreateFromJson(const QString &json, OperationResult *result)
{
    auto organizer = std::make_unique<TLanguageOrganizer>();
    OperationResult loaded = organizer->LoadFromJson(json);
    const bool ok = loaded.ok;
    if (result)
        *result = std::move(loaded);
    return ok ? std::move(organizer) : nullptr;
}

void TLanguageOrganizer::Clear()
{
    FCountryLangDict.clear();
}

bool TLanguageOrganizer::AddCountry(int country)
{
    return FCountryLangDict.try_emplace(country, std::make_unique<TLanguageTranslation>()).second;
}

void TLanguageOrganizer::AddCountryTranslation(int country, const TLanguageTranslation &translation)
{
    (void)AddCountry(country);
    *FCountryLangDict.at(country) = translation;
}

bool TLanguageOrganizer::HasCountry(int country) const
{
    return FCountryLangDict.count(country) > 0;
}

TLanguageTranslation *TLanguageOrganizer::GetCountryTranslation(int country)
{
    const auto it = FCountryLangDict.find(country);
    return it != FCountryLangDict.end() ? it->second.get() : nullptr;
}

const TLanguageTranslation *TLanguageOrganizer::GetCountryTranslation(int country) const
{
    const auto it = FCountryLangDict.find(country);
    return it != FCountryLangDict.end() ? it->second.get() : nullptr;
}

void TLanguageOrganizer::SetActiveCountry(int country)
{
    if (HasCountry(country))
        FActiveCountry = country;
    else if (HasCountry(TranslationFallbackCountry))
        FActiveCountry = TranslationFallbackCountry;
    else
        FActiveCountry = 0;
}

QString TLanguageOrganizer::GT(const QString &key) const
{
    return GTCountry(key, FActiveCountry);
}

QString TLanguageOrganizer::GTCountry(const QString &key, int country) const
{
    const TLanguageTranslation *translation = GetCountryTranslation(country);
    return translation ? translation->GetTranslation(key) : QString();
}

void TLanguageOrganizer::SetTranslation(const QString &key, const QString &text)
{
    SetTranslationForCountry(key, text, FActiveCountry);
}

void TLanguageOrganizer::SetTranslationForCountry(const QString &key, const QString &text, int country)
{
    if (TLanguageTranslation *translation = GetCountryTranslation(country))
        translation->Add(key, text);
}

OperationResult TLanguageOrganizer::LoadfromXMLFile(const QString &fileName)
{
    XmlDocument document;
    if (!document.loadFile(fileName))
        return fileFailure(fileName, document.errorMessage());
    if (!document.hasDocumentElement("LanguageOrganizer"))
        return OperationResult::success();
    OperationResult result = LoadfromXMLNode(document.documentElement());
    if (!result)
        result.message = fileName + QStringLiteral(": ") + result.message;
    return result;
}

OperationResult TLanguageOrganizer::LoadfromXMLNode(const pugi::xml_node &node)
{
    for (pugi::xml_node language = node.child("Language"); language; language = language.next_sibling()) {
        if (language.type() != pugi::node_element)
            continue;
        if (OperationResult result = loadLanguage(language); !result)
            return result;
    }
    return OperationResult::success();
}

OperationResult TLanguageOrganizer::loadLanguage(const pugi::xml_node &language)
{
    if (!XmlHasChild(language, "Country"))
        return OperationResult::success();
    const QString code = XmlChildText(language, "Country").trimmed();
    bool isNumber = false;
    const int country = code.toInt(&isNumber);
    if (!isNumber)
        return OperationResult::failure(TranslateKey("CountryCodeIsNotANumberTxt").arg(code));
    const pugi::xml_node translation = language.child("LanguageTranslation");
    if (!translation)
        return OperationResult::success();
    if (!AddCountry(country))
        return twiceFailure(country);
    return GetCountryTranslation(country)->LoadfromXMLNode(translation);
}

OperationResult TLanguageOrganizer::LoadALanguageFromXML(int country, const QString &fileName)
{
    TLanguageTranslation translation;
    OperationResult result = translation.LoadfromXMLFile(fileName);
    // A file that could not be read changes nothing.
    if (!result && translation.Count() == 0)
        return result;
    AddCountryTranslation(country, translation);
    return result;
}

OperationResult TLanguageOrganizer::LoadFromJson(const QString &json)
{
    QString text = json;
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    QString error;
    const auto members = JsonObjectMembers(text.toUtf8(), &error);
    if (!members)
        return OperationResult::failure(error);
    for (const JsonObjectMember &member : *members) {
        if (OperationResult result = loadJsonCountry(member.name, member.value); !result)
            return result;
    }
    return OperationResult::success();
}

OperationResult TLanguageOrganizer::loadJsonCountry(const QString &name, const QByteArray &value)
{
    bool isNumber = false;
    const int country = name.trimmed().toInt(&isNumber);
    if (!isNumber)
        return OperationResult::failure(TranslateKey("CountryCodeIsNotANumberTxt").arg(name));
    const QJsonDocument texts = QJsonDocument::fromJson(value);
    if (!texts.isObject())
        return OperationResult::failure(TranslateKey("CountryTextsNotAJsonObjectTxt").arg(QString::number(country)));
    if (!AddCountry(country))
        return twiceFailure(country);
    TLanguageTranslation *translation = GetCountryTranslation(country);
    const QJsonObject object = texts.object();
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        if (!it.value().isString()) {
            return OperationResult::failure(
                TranslateKey("CountryTextNotAJsonStringTxt").arg(it.key(), QString::number(country)));
        }
        translation->Add(it.key(), it.value().toString());
    }
    return OperationResult::success();
}

OperationResult TLanguageOrganizer::LoadFromJSonFile(const QString &fileName)
{
    QString error;
    const std::optional<QString> text = LoadUTF8TextFile(fileName, &error);
    if (!text)
        return OperationResult::failure(error);
    OperationResult result = LoadFromJson(*text);
    if (!result)
        result.message = fileName + QStringLiteral(": ") + result.message;
    return result;
}

void TLanguageOrganizer::GetLanguageOrganizerAsXML(QStringList &lines, int indent) const
{
    const QString root = QStringLiteral("LanguageOrganizer");
    const QString language = QStringLiteral("Language");
    lines.append(XMLIndent(indent) + XMLStartTag(root));
    for (const auto &[country, translation] : FCountryLangDict) {
        lines.append(XMLIndent(indent + 2) + XMLStartTag(language));
        lines.append(XMLIndent(indent + 4) + XMLElement(QStringLiteral("Country"), QString::number(country)));
        translation->LanguageTranslationAsXML(lines, indent + 4);
        lines.append(XMLIndent(indent + 2) + XMLEndTag(language));
        lines.append(QString());
    }
    lines.append(XMLIndent(indent) + XMLEndTag(root));
}

OperationResult TLanguageOrganizer::SaveToXMLFile(const QString &fileName) const
{
    QStringList lines{XMLDeclaration()};
    GetLanguageOrganizerAsXML(lines, 0);
    return SaveTextLines(fileName, lines);
}

QString TLanguageOrganizer::GetLanguageOrganizerAsJson() const
{
    QJsonObject countries;
    for (const auto &[country, translation] : FCountryLangDict)
        countries.insert(QString::number(country), translation->LanguageTranslationAsJson());
    return QString::fromUtf8(QJsonDocument(countries).toJson(QJsonDocument::Indented));
}

OperationResult TLanguageOrganizer::SaveToJsonFile(const QString &fileName) const
{
    return SaveUTF8TextFile(fileName, GetLanguageOrganizerAsJson());
}

void TLanguageOrganizer::GetLangaugeTranslationForActiveCountry(QStringList &lines) const
{
    const TLanguageTranslation *translation = GetCountryTranslation(FActiveCountry);
    if (!translation)
        return;
    lines.append(XMLStartTag(QStringLiteral("Language")));
    lines.append(XMLIndent(2) + XMLTagOpen(QStringLiteral("Country"))
                 + XMLAttribute(QStringLiteral("CountryCode"), QString::number(FActiveCountry)) + XMLTagClose());
    translation->LanguageTranslationAsXML(lines, 4);
    lines.append(XMLIndent(2) + XMLEndTag(QStringLiteral("Country")));
    lines.append(XMLEndTag(QStringLiteral("Language")));
    lines.append(QString());
}

QStringList TLanguageOrganizer::TranslationCountryList() const
{
    QStringList codes;
    for (const auto &entry : FCountryLangDict)
        codes.append(QString::number(entry.first));
    codes.sort();
    return codes;
}
