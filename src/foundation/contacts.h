#pragma once

#include "foundation/operation_result.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <pugixml.hpp>
#include <vector>

// One person or firm the user sends reports to.
class TContact
{
public:
    TContact() = default;
    explicit TContact(const QString &contactName) : Name(contactName) {}

    QString Name;
    QString StreetAddress;
    QString PostalAddress;
    QString Country;
    QString Phone;
    QString Email;
    QString URL;

    // Appends the one Contact line, indented by indent + 2 blanks. Name, street and postal
    // address are stored in Base64, the other fields as they are.
    void AsXML(QStringList &lines, int indent) const;
    // Reads the attributes of a Contact element; a Base64 field that does not decode is taken as
    // it stands, a missing attribute gives an empty text.
    void LoadFromXMLNode(const pugi::xml_node &node);
};

// The contacts register of the run ("Contacts.xml" in the user-data folder), sorted by name
// ignoring case after loading and after Add of a contact object.
class TContacts
{
public:
    static inline const QString ContactsFileName = QStringLiteral("Contacts.xml");

    int Count() const { return int(FList.size()); }
    void Clear() { FList.clear(); }

    // Takes the contact over and sorts.
    void Add(std::unique_ptr<TContact> contact);
    // Appends a contact with only the name, without sorting; the new contact.
    TContact *Add(const QString &name);
    // Removes the contact at the index; nothing outside the list.
    void Delete(int index);
    // The contact at the index, or none outside the list.
    TContact *GetContact(int index) const;
    // Copies the fields of contact into the one at the index; outside the list, adds a copy.
    void SetContact(int index, const TContact &contact);
    QStringList NameList() const;
    // The first contact whose name equals name ignoring case, or none.
    TContact *FindContactByName(const QString &name) const;
    // True when a contact of that name (ignoring case) has the same e-mail address (ignoring case).
    bool HasContact(const TContact &contact) const;
    void Sort();

    void Asxml(QStringList &lines, int indent) const;
    // Reads the Contact children of a Contacts element in place of the register's contacts.
    void LoadFromXMLNode(const pugi::xml_node &node);
    // Reads Contacts.xml of folder when it exists. A file that does not parse is moved aside
    // ("_Error") and told to the user; the register then stays as it was. Another document
    // element loads nothing.
    OperationResult LoadfromXMLfile(const QString &folder);
    // Writes Contacts.xml into folder (UTF-8 with byte-order mark); contacts without a name are
    // left out. A failed write keeps the old file and is returned.
    OperationResult SaveToXMLFile(const QString &folder) const;

    // Kept for the contacts dialog.
    QString LastSavedContactName;

private:
    std::vector<std::unique_ptr<TContact>> FList;
};
