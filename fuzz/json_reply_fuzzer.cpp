// A JSON reply of the web service, read member by member in document order (the user's feed
// list, the status reply). A text that parses as a JSON object must give its members under the
// names the whole parse gives them, and one that does not must give none.
#include "fuzz_environment.h"

#include "foundation/json_object_members.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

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
    if (members) {
        // The same names as the parse of the whole document, each repeated name kept once there.
        const QJsonObject object = document.object();
        QSet<QString> names;
        for (const JsonObjectMember &member : *members) {
            names.insert(member.name);
            if (!object.contains(member.name)) {
                std::fprintf(stderr, "JsonObjectMembers reads a member the object does not hold: %s\n",
                             qPrintable(member.name));
                std::abort();
            }
        }
        if (names.size() != object.size()) {
            std::fprintf(stderr, "JsonObjectMembers reads %lld names, the object holds %lld\n", qlonglong(names.size()),
                         qlonglong(object.size()));
            std::abort();
        }
    }
    return 0;
}
