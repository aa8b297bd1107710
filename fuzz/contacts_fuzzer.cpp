// The contacts register ("Contacts.xml" in the user-data folder) as the program reads it at start
// and writes it at shut-down. A register the reader takes must come back with the same bytes
// through write, read and write; a file it does not take must be kept as it was.
#include "fuzz_environment.h"
#include "fuzz_user_files.h"

#include "foundation/contacts.h"
#include "foundation/xml_reader.h"

#include <QFile>

namespace {

// True when the bytes parse as a document whose element is Contacts: a register the reader can
// take. Any other file is not the user's register and must outlive the program's next save.
bool IsContactsDocument(const QByteArray &bytes)
{
    XmlDocument document;
    return document.loadText(bytes) && document.hasDocumentElement("Contacts");
}

bool SaveContacts(const TContacts &contacts)
{
    return bool(contacts.SaveToXMLFile());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzEnvironment::Get();
    const QString path = TContacts::ContactsFilePath();
    const QByteArray bytes = FuzzBytes(data, size);
    FuzzEnvironment::Get().WriteAt(path, data, size);

    // Start and shut-down of a session.
    TContacts contacts;
    const bool loaded = bool(contacts.LoadfromXMLfile());
    (void)contacts.NameList();
    (void)contacts.TestReport();
    (void)SaveContacts(contacts);

    if (!loaded || !IsContactsDocument(bytes)) {
        RequireKeptAsItWas("contacts register", path, bytes);
    } else {
        RequireSameRoundTrip(
            "contacts register", path, [&contacts](const QString &) { return SaveContacts(contacts); },
            [](const QString &) {
                TContacts again;
                return bool(again.LoadfromXMLfile()) && SaveContacts(again);
            });
    }
    RemoveFilesSetAside(path);
    QFile::remove(path);
    return 0;
}
