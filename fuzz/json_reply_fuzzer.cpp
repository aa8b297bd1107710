// A JSON reply of the web service, read member by member in document order (the user's feed
// list, the status reply). A text that parses as a JSON object must give its members under the
// names the whole parse gives them, and one that does not must give none.
#include "fuzz_environment.h"

#include "foundation/json_object_members.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzEnvironment::Get();
    const QByteArray bytes = FuzzBytes(data, size);
    QString error;
    const auto members = JsonObjectMembers(bytes, &error);
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    if (members.has_value() != document.isObject()) {
        std::fprintf(stderr,
                     members ? "JsonObjectMembers reads members from a text that is no JSON object\n"
                             : "JsonObjectMembers refuses a JSON object: %s\n",
                     qPrintable(error));
        std::abort();
    }
    // Qt's object does not keep names that hold a NUL character apart, so those are not compared.
    const bool nameWithNul = members
        && std::any_of(members->begin(), members->end(),
                       [](const JsonObjectMember &member) { return member.name.contains(QChar(0)); });
    if (members && !nameWithNul) {
        // The same names as the parse of the whole document, each repeated name kept once there.
        // The names are compared with the object's list of keys, not looked up: Qt drops a name's
        // leading U+FEFF when it gives the name out but not when it looks the name up.
        const QJsonObject object = document.object();
        const QStringList keys = object.keys();
        const QSet<QString> objectNames(keys.begin(), keys.end());
        QSet<QString> names;
        for (const JsonObjectMember &member : *members) {
            names.insert(member.name);
            if (!objectNames.contains(member.name)) {
                std::fprintf(stderr, "JsonObjectMembers reads a member the object does not hold: %s\n",
                             qPrintable(member.name));
                std::abort();
            }
        }
        if (names.size() != objectNames.size()) {
            std::fprintf(stderr, "JsonObjectMembers reads %lld names, the object holds %lld\n", qlonglong(names.size()),
                         qlonglong(objectNames.size()));
            std::abort();
        }
    }
    return 0;
}
