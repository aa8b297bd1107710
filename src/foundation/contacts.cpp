#include "foundation/contacts.h"

#include "foundation/base64_text.h"
#include "foundation/message_dialogs.h"
#include "foundation/text_file.h"
#include "foundation/xml_file_loading.h"
#include "foundation/xml_reader.h"
#include "foundation/xml_text.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace {
// The text of a Base64 field; the stored text itself when it is no Base64 of UTF-8 text.
QString decodedField(const QString &stored)
{
    const auto decoded = QByteArray::fromBase64Encoding(stored.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (stored.isEmpty() || !decoded)
        return stored;
    const QString text = QString::fromUtf8(*decoded);
    return text.contains(QChar::ReplacementCharacter) ? stored : text;
}
} // namespace

void TContact::AsXML(QStringList &lines, int indent) const
{
    lines << XMLIndent(indent + 2) + XMLTagOpen(QStringLiteral("Contact")) + XMLAttribute(QStringLiteral("Name"), EncodeBase64Text(Name))
                 + XMLAttribute(QStringLiteral("Street"), EncodeBase64Text(StreetAddress))
                 + XMLAttribute(QStringLiteral("Post"), EncodeBase64Text(PostalAddress))
                 + XMLAttribute(QStringLiteral("Country"), Country) + XMLAttribute(QStringLiteral("Phone"), Phone)
                 + XMLAttribute(QStringLiteral("Email"), Email) + XMLAttribute(QStringLiteral("url"), URL)
                 + XMLEmptyTagClose();
}

void TContact::LoadFromXMLNode(const pugi::xml_node &node)
{
    Name = decodedField(XmlAttributeText(node, "Name"));
    StreetAddress = decodedField(XmlAttributeText(node, "Street"));
    PostalAddress = decodedField(XmlAttributeText(node, "Post"));
    Country = XmlAttributeText(node, "Country");
    Phone = XmlAttributeText(node, "Phone");
    Email = XmlAttributeText(node, "Email");
    URL = XmlAttributeText(node, "url");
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
    if (TContact *existing = GetContact(index))
        *existing = contact;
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
    for (const auto &contact : FList) {
        if (contact->Name.compare(name, Qt::CaseInsensitive) == 0)
            return contact.get();
    }
    return nullptr;
}

bool TContacts::HasContact(const TContact &contact) const
{
    const TContact *found = FindContactByName(contact.Name);
    return found && found->Email.compare(contact.Email, Qt::CaseInsensitive) == 0;
}

void TContacts::Sort()
{
    std::stable_sort(FList.begin(), FList.end(), [](const auto &a, const auto &b) {
        return a->Name.compare(b->Name, Qt::CaseInsensitive) < 0;
    });
}

void TContacts::Asxml(QStringList &lines, int indent) const
{
    lines << XMLIndent(indent) + XMLStartTag(QStringLiteral("Contacts"));
    for (const auto &contact : FList) {
        if (!contact->Name.isEmpty())
            contact->AsXML(lines, indent + 2);
    }
    lines << XMLIndent(indent) + XMLEndTag(QStringLiteral("Contacts"));
}

void TContacts::LoadFromXMLNode(const pugi::xml_node &node)
{
    if (!node.first_child())
        return;
    FList.clear();
    for (pugi::xml_node child = node.child("Contact"); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element)
            continue;
        auto contact = std::make_unique<TContact>();
        contact->LoadFromXMLNode(child);
        FList.push_back(std::move(contact));
    }
    Sort();
}

OperationResult TContacts::LoadfromXMLfile(const QString &folder)
{
    const QString fileName = QDir(folder).filePath(ContactsFileName);
    if (!QFileInfo::exists(fileName))
        return OperationResult::success();
    XmlDocument document;
    if (OperationResult loaded = LoadXmlFileReportingDamage(document, fileName); !loaded)
        return loaded;
    if (document.hasDocumentElement("Contacts"))
        LoadFromXMLNode(document.documentElement());
    return OperationResult::success();
}

OperationResult TContacts::SaveToXMLFile(const QString &folder) const
{
    QStringList lines{XMLDeclaration()};
    Asxml(lines, 2);
    return SaveTextLines(QDir(folder).filePath(ContactsFileName), lines);
}
