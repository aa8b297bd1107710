// The web service's list of the user's own feeds kept there: a JSON object of feed name -> feed ID
// ({"My hay": 501, "Oats": "502"}), read into the names of the user's feeds on the server. What
// must hold:
// - the members read are those Qt's JSON reader reads in the reply's text (a byte that is no UTF-8
//   read as U+FFFD): a reply it refuses, or that is no object, gives none; otherwise the same names, and for a name given more than once its last value is
//   the one Qt keeps;
// - the dictionary holds, for each ID that a member gives as a whole number (bare or quoted), the
//   name of the first such member, and nothing else; the message shows exactly that;
// - the same reply read again changes nothing.
#include "fuzz_environment.h"
#include "fuzz_horses.h"
#include "fuzz_web_replies.h"

#include "foundation/json_object_members.h"
#include "foundation/prompter.h"
#include "nutrition/feed_collection.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <climits>
#include <cmath>
#include <cstdio>
#include <map>

namespace {

constexpr int NamesUserID = 4711;

// Keeps the last message instead of showing it.
class LastMessage : public LogPrompter
{
public:
    void showMessage(const QString &text) override { Text = text; }
    QString Text;
};

// The ID a member value gives: a number that is whole and an int, or a text that is a whole number.
std::optional<int> WholeNumberID(const QJsonValue &value)
{
    if (value.isDouble()) {
        const double number = value.toDouble();
        if (number >= INT_MIN && number <= INT_MAX && std::floor(number) == number)
            return int(number);
        return std::nullopt;
    }
    bool isID = false;
    const int id = value.toString().toInt(&isID);
    return value.isString() && isID ? std::optional<int>(id) : std::nullopt;
}

// The members must be those of Qt's JSON reader.
std::vector<JsonObjectMember> CheckedMembers(const QByteArray &reply)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(reply, &error);
    const bool isObject = error.error == QJsonParseError::NoError && document.isObject();
    const std::optional<std::vector<JsonObjectMember>> members = JsonObjectMembers(reply);
    RequireFuzz(members.has_value() == isObject, "the members are read of a reply that is no JSON object, or not read");
    if (!members)
        return {};
    // The object's members by iterating it: QJsonObject's own look-up by name can miss a name that
    // holds a NUL character.
    const QJsonObject object = document.object();
    std::map<QString, QJsonValue> expected;
    for (auto member = object.constBegin(); member != object.constEnd(); ++member)
        expected[member.key()] = member.value();
    std::map<QString, QJsonValue> read;
    bool nameWithNul = false;
    for (const JsonObjectMember &member : *members) {
        read[member.name] = JsonValueOfText(member.value);
        nameWithNul = nameWithNul || member.name.contains(QChar(0));
    }
    // Qt's object does not keep names that hold NUL characters apart (two such names can become
    // one), so the names are compared only where none holds one.
    if (nameWithNul)
        return *members;
    if (read != expected) {
        for (const auto &[name, value] : read)
            std::fprintf(stderr, "read \"%s\" (UTF-8 %s)\n", qPrintable(name), name.toUtf8().toHex().constData());
        RequireFuzz(false, "the members read are not the object's: the last of each name with its value");
    }
    return *members;
}

QString ExpectedMessage(const std::vector<JsonObjectMember> &members)
{
    std::map<int, QString> names;
    for (const JsonObjectMember &member : members)
        if (const std::optional<int> id = WholeNumberID(JsonValueOfText(member.value)))
            names.emplace(*id, member.name);
    QString text = QStringLiteral("Finished PopulateUserFeedNamesDictionary");
    for (const auto &[id, name] : names)
        text += QStringLiteral("\r\n") + QString::number(id) + QLatin1Char(' ') + name;
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    AppContext &context = FuzzEnvironment::Get().Context();
    const QByteArray reply = FuzzBytes(data, size);
    // The reply is read as text: a byte that is no UTF-8 stands for U+FFFD.
    const QString expected = ExpectedMessage(CheckedMembers(FuzzText(data, size).toUtf8()));

    FuzzWebReplies service({{QStringLiteral("feed/userfeed_list/"), 200, reply}});
    TFeedCollection collection(&service);
    LastMessage shown;
    Prompter *quiet = context.prompter;
    context.prompter = &shown;
    collection.PopulateUserFeedNamesDictionary(NamesUserID);
    const QString first = shown.Text;
    collection.PopulateUserFeedNamesDictionary(NamesUserID);
    context.prompter = quiet;
    if (first != expected) {
        std::fprintf(stderr, "---- shown\n%s\n---- expected\n%s\n", qPrintable(first), qPrintable(expected));
        RequireFuzz(false, "the user feed names are not those of the reply");
    }
    RequireFuzz(shown.Text == first, "the same reply read again changed the user feed names");
    return 0;
}
