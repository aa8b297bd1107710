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

    // Appends, at indent + 2 blanks, <Contact Name=".." Street=".." Post=".." Country=".." Phone=".."
    // Email=".." url=".." />: name, street and postal address in Base64, the others as they are.
    void AsXML(QStringList &lines, int indent) const;
    // Reads the attributes; a missing one gives an empty text. Name, street and postal address are
    // decoded from Base64 when they are valid Base64 of UTF-8 text, and taken as they stand otherwise.
    void LoadFromXMLNode(const pugi::xml_node &node);

    // The seven fields, one per line.
    QStringList ReportValues() const;
    // The seven fields joined by ";" (a field holding ";", '"' or a line break is quoted).
    QString ReportValuesCommaSeparated() const;
    // The translated names of the fields in the country, each followed by ";", then "URL;".
    static QString CommaSeparatedHeader(int country);
};

// The contacts register of the run: the people and firms the mail and contacts dialogs offer, kept
// in "Contacts.xml" in the user-data folder.
class TContacts
{
public:
    int Count() const { return int(FList.size()); }
    void Clear() { FList.clear(); }

    // Takes the contact over and sorts the register by name.
    void Add(std::unique_ptr<TContact> contact);
    // Appends a contact with only the name, unsorted; returns it.
    TContact *Add(const QString &name);
    // Removes the contact at the index; nothing outside 0 .. Count - 1.
    void Delete(int index);
    // The contact at the index, none outside 0 .. Count - 1.
    TContact *GetContact(int index) const;
    // Inside 0 .. Count - 1 copies the seven fields into the contact at the index; otherwise adds a
    // copy of the contact.
    void SetContact(int index, const TContact &contact);
    // The names of all contacts in register order.
    QStringList NameList() const;
    // The first contact whose name equals the name, letter case aside; none when there is none.
    TContact *FindContactByName(const QString &name) const;
    // True when a contact of that name has the same e-mail address, letter case aside.
    bool HasContact(const TContact &contact) const;
    // Sorts by name, ASCII letter case aside; contacts of equal names keep their order.
    void Sort();

    // indent + "<Contacts>", the line of every contact with a name at indent + 4, indent + "</Contacts>".
    void Asxml(QStringList &lines, int indent) const;
    // The CSV header of the active country and the line of every contact with a name.
    void ContactsAsCSV(QStringList &lines) const;
    // When the node has Contact children: replaces the register by them, sorted.
    void LoadFromXMLNode(const pugi::xml_node &node);

    static QString ContactsFileName() { return QStringLiteral("Contacts.xml"); }
    // The user-data folder + ContactsFileName.
    static QString ContactsFilePath();
    // Reads the register's file. A missing file changes nothing and succeeds. A damaged file, or one
    // whose document element is not Contacts, is moved aside and told (XMLFileLoadError), so that
    // the save at shut-down does not write over it, and the register stays as it was.
    OperationResult LoadfromXMLfile();
    // Writes the register's file: the XML declaration, "  <Contacts>", the contacts with a name,
    // "  </Contacts>", UTF-8 with byte-order mark.
    OperationResult SaveToXMLFile() const;

    // For every contact its seven values and an empty line.
    void TestReport(QStringList &lines) const;
    QString TestReport() const;

    QString LastSavedContactName; // kept for the dialogs

private:
    std::vector<std::unique_ptr<TContact>> FList;
};
