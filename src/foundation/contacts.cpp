#include "foundation/contacts.h"

#include "foundation/app_context.h"
#include "foundation/base64_text.h"
#include "foundation/language_organizer.h"
#include "foundation/line_end.h"
#include "foundation/preferences.h"
#include "foundation/text_file.h"
#include "foundation/translate_text.h"
#include "foundation/xml_file_loading.h"
#include "foundation/xml_reader.h"
#include "foundation/xml_text.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>
#include <algorithm>

namespace {


// The text of a Base64 attribute: decoded when it is well-formed Base64 of UTF-8 text, otherwise
// the text itself (older files and hand edits hold plain names).
QString DecodedOrPlain(const QString &text)
{
    QString compact = text;
    compact.remove(QRegularExpression(QStringLiteral("\\s")));
    static const QRegularExpression base64(
        QStringLiteral("^(?:[A-Za-z0-9+/]{4})*(?:[A-Za-z0-9+/]{2}==|[A-Za-z0-9+/]{3}=)?$"));
    if (compact.isEmpty() || !base64.match(compact).hasMatch())
        return text;
    const QByteArray bytes = QByteArray::fromBase64(compact.toLatin1());
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = utf8.decode(bytes);
    if (utf8.hasError() || decoded.contains(QChar(0)))
        return text;
    return decoded;
}

QString CsvField(const QString &value)
{
    if (!value.contains(QLatin1Char(';')) && !value.contains(QLatin1Char('"')) && !value.contains(QLatin1Char('\n'))
        && !value.contains(QLatin1Char('\r')))
        return value;
    QString quoted = value;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString AsciiFolded(const QString &text)
{
    QString folded = text;
    for (QChar &c : folded)
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + 32);
    return folded;
}

} // namespace

void TContact::AsXML(QStringList &lines, int indent) const
{
    lines << XMLIndent(indent + 2) + XMLTagOpen(QStringLiteral("Contact"))
            + XMLAttribute(QStringLiteral("Name"), EncodeBase64Text(Name))
            + XMLAttribute(QStringLiteral("Street"), EncodeBase64Text(StreetAddress))
            + XMLAttribute(QStringLiteral("Post"), EncodeBase64Text(PostalAddress))
            + XMLAttribute(QStringLiteral("Country"), Country) + XMLAttribute(QStringLiteral("Phone"), Phone)
            + XMLAttribute(QStringLiteral("Email"), Email) + XMLAttribute(QStringLiteral("url"), URL)
            + XMLEmptyTagClose();
}

void TContact::LoadFromXMLNode(const pugi::xml_node &node)
{
    Name = DecodedOrPlain(XmlAttributeText(node, "Name"));
    StreetAddress = DecodedOrPlain(XmlAttributeText(node, "Street"));
    PostalAddress = DecodedOrPlain(XmlAttributeText(node, "Post"));
    Country = XmlAttributeText(node, "Country");
    Phone = XmlAttributeText(node, "Phone");
    Email = XmlAttributeText(node, "Email");
    URL = XmlAttributeText(node, "url");
}

QStringList TContact::ReportValues() const
{
    return {Name, StreetAddress, PostalAddress, Country, Phone, Email, URL};
}

QString TContact::ReportValuesCommaSeparated() const
{
    QStringList fields;
    for (const QString &value : ReportValues())
        fields << CsvField(value);
    return fields.join(QLatin1Char(';'));
}

QString TContact::CommaSeparatedHeader(int country)
{
    const AppContext *context = AppContext::current();
    const TLanguageOrganizer *organizer = context ? context->LanguageOrganizer.get() : nullptr;
    QString header;
    for (const char *key : {"NameTxt", "AddressTxt", "PostalCodeTxt", "CountryTxt", "PhoneTxt", "EmailTxt"}) {
        const QString text = organizer ? organizer->GTCountry(QLatin1String(key), country) : QString();
        header += (text.isEmpty() ? TranslateText(QLatin1String(key)) : text) + QLatin1Char(';');
    }
    return header + QStringLiteral("URL;");
}

void TContacts::Add(std::unique_ptr<TContact> contact)
{
    if (!contact)
        return;
    FList.push_back(std::move(contact));
    Sort();
}

TContact *TContacts::Add(const QString &name)
{
    FList.push_back(std::make_unique<TContact>(name));
    return FList.back().get();
}

void TContacts::Delete(int index)
{
    if (index >= 0 && index < Count())
        FList.erase(FList.begin() + index);
}

TContact *TContacts::GetContact(int index) const
{
    return index >= 0 && index < Count() ? FList[size_t(index)].get() : nullptr;
}

void TContacts::SetContact(int index, const TContact &contact)
{
    if (TContact *target = GetContact(index))
        *target = contact;
    else
        Add(std::make_unique<TContact>(contact));
}

QStringList TContacts::NameList() const
{
    QStringList names;
    for (const auto &contact : FList)
        names << contact->Name;
    return names;
}

TContact *TContacts::FindContactByName(const QString &name) const
{
    for (const auto &contact : FList)
        if (contact->Name.compare(name, Qt::CaseInsensitive) == 0)
            return contact.get();
    return nullptr;
}

bool TContacts::HasContact(const TContact &contact) const
{
    const TContact *found = FindContactByName(contact.Name);
    return found && found->Email.compare(contact.Email, Qt::CaseInsensitive) == 0;
}

void TContacts::Sort()
{
    std::stable_sort(FList.begin(), FList.end(),
                     [](const auto &a, const auto &b) { return AsciiFolded(a->Name) < AsciiFolded(b->Name); });
}

void TContacts::Asxml(QStringList &lines, int indent) const
{
    lines << XMLIndent(indent) + XMLStartTag(QStringLiteral("Contacts"));
    for (const auto &contact : FList)
        if (!contact->Name.isEmpty())
            contact->AsXML(lines, indent + 2);
    lines << XMLIndent(indent) + XMLEndTag(QStringLiteral("Contacts"));
}

void TContacts::ContactsAsCSV(QStringList &lines) const
{
    lines << TContact::CommaSeparatedHeader(TPreferences::ActiveCountry());
    for (const auto &contact : FList)
        if (!contact->Name.isEmpty())
            lines << contact->ReportValuesCommaSeparated();
}

void TContacts::LoadFromXMLNode(const pugi::xml_node &node)
{
    if (!node.first_child())
        return;
    Clear();
    for (pugi::xml_node child = node.child("Contact"); child; child = child.next_sibling("Contact")) {
        auto contact = std::make_unique<TContact>();
        contact->LoadFromXMLNode(child);
        FList.push_back(std::move(contact));
    }
    Sort();
}

QString TContacts::ContactsFilePath()
{
    return TPreferences::UserDataFolder() + ContactsFileName();
}

OperationResult TContacts::LoadfromXMLfile()
{
    const QString path = ContactsFilePath();
    if (!QFileInfo::exists(path))
        return OperationResult::success();
    XmlDocument document;
    if (OperationResult loaded = LoadXmlFileOfRootReportingDamage(document, path, "Contacts"); !loaded)
        return loaded;
    LoadFromXMLNode(document.documentElement());
    return OperationResult::success();
}

OperationResult TContacts::SaveToXMLFile() const
{
    QStringList lines{XMLDeclaration()};
    Asxml(lines, 2);
    return SaveTextLines(ContactsFilePath(), lines);
}

void TContacts::TestReport(QStringList &lines) const
{
    for (const auto &contact : FList)
        lines << contact->ReportValues() << QString();
}

QString TContacts::TestReport() const
{
    QStringList lines;
    TestReport(lines);
    return lines.join(CRLF);
}
