// The web service's reply to the question how many web horses the user has and how many are new:
// {"num_horses": n, "num_new_horses": m}. The counts read must be the reply's whole numbers, both
// within the range of a count of horses (OutsideRange::HorseCount), or 0 and 0 when the reply is no such object; a reply that did not come whole with
// status 200 gives 0 and 0 whatever its body.
#include "fuzz_environment.h"

#include "foundation/http_client.h"
#include "foundation/outside_numbers.h"
#include "presentation/command_state_rules.h"
#include "shell/web_horse_count.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

// The count of the member when it is a whole number within the range of a count of horses.
std::optional<int> WebHorseCountMember(const QJsonObject &object, const char *name)
{
    const QJsonValue value = object.value(QLatin1String(name));
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    if (!OutsideRange::HorseCount.Holds(number) || std::floor(number) != number)
        return std::nullopt;
    return int(number);
}

TWebHorseCounts ExpectedWebHorseCounts(const QByteArray &body)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return {};
    const std::optional<int> total = WebHorseCountMember(document.object(), "num_horses");
    const std::optional<int> fresh = WebHorseCountMember(document.object(), "num_new_horses");
    if (!total || !fresh)
        return {};
    return {*total, *fresh};
}

void RequireWebHorseCounts(const char *reply, const TWebHorseCounts &read, const TWebHorseCounts &expected)
{
    if (read == expected)
        return;
    std::fprintf(stderr, "web horse count of %s: read %d and %d, the reply holds %d and %d\n", reply, read.Total,
                 read.New, expected.Total, expected.New);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzEnvironment::Get();
    HttpResponse reply;
    reply.status = 200;
    reply.body = FuzzBytes(data, size);
    const TWebHorseCounts counts = WebHorseCountsOf(reply);
    RequireWebHorseCounts("a reply with status 200", counts, ExpectedWebHorseCounts(reply.body));
    (void)WebHorseHint(counts.Total, counts.New);

    reply.status = 500;
    RequireWebHorseCounts("a reply with status 500", WebHorseCountsOf(reply), {});
    reply.status = 200;
    reply.error = QStringLiteral("Connection closed");
    RequireWebHorseCounts("a broken reply", WebHorseCountsOf(reply), {});
    return 0;
}
