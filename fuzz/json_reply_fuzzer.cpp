// A JSON reply of the web service, read member by member in document order (the user's feed
// list, the status reply). A text that parses as a JSON object must give its members, and one that
// does not must give none.
#include "fuzz_environment.h"

#include "foundation/json_object_members.h"

#include <QJsonDocument>
#include <QJsonObject>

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
        std::fprintf(stderr, members ? "JsonObjectMembers reads members from a text that is no JSON object\n"
                                     : "JsonObjectMembers refuses a JSON object: %s\n",
                     qPrintable(error));
        std::abort();
    }
    if (members && members->size() < size_t(document.object().size())) {
        std::fprintf(stderr, "JsonObjectMembers reads fewer members than the object holds\n");
        std::abort();
    }
    return 0;
}
