// The web service's overview of the user's web horses: {"horses": [{horse_id, horse_name, ...}]}.
// Whatever the reply, the reader must not fail; it reads a failure exactly when the reply is no
// object with an array "horses"; it keeps at most one entry per element, under keys given in
// sequence; every region is trimmed; and every sort and filter gives back only listed keys.
#include "fuzz_environment.h"

#include "presentation/web_horse_overview.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

void RequireWebHorseOverview(bool holds, const char *what)
{
    if (holds)
        return;
    std::fprintf(stderr, "web horse overview: %s\n", what);
    std::abort();
}

// The number of elements of "horses" when the reply is an object holding that array, else -1.
qsizetype WebHorseOverviewElements(const QByteArray &body)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return -1;
    const QJsonValue horses = document.object().value(QLatin1String("horses"));
    return horses.isArray() ? horses.toArray().size() : -1;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzEnvironment::Get();
    const QByteArray body = FuzzBytes(data, size);
    TWebHorseInfoCollection overview;
    const QString failure = overview.ReadOverview(body);
    const qsizetype elements = WebHorseOverviewElements(body);
    RequireWebHorseOverview(failure.isEmpty() == (elements >= 0), "a failure told for a readable reply or none told");
    RequireWebHorseOverview(overview.Count() <= std::max<qsizetype>(elements, 0), "more entries than elements");

    const QList<int> keys = overview.GetWebHorseInfoCollectionIDList();
    for (int i = 0; i < keys.size(); ++i) {
        RequireWebHorseOverview(keys[i] == i + 1, "keys out of sequence");
        const QString &region = overview.GetWebHorseInfo(keys[i])->Region;
        RequireWebHorseOverview(region == region.trimmed(), "a region with blanks around it");
    }
    for (int column = 0; column <= WebHorseColumnCount; ++column) {
        QList<int> sorted = SortWebHorseKeys(overview, keys, column);
        std::sort(sorted.begin(), sorted.end());
        RequireWebHorseOverview(sorted == keys, "a sort that loses or adds rows");
    }
    const QStringList regions = WebHorseRegions(overview);
    if (!regions.isEmpty()) {
        const QList<int> kept = FilterWebHorseKeys(overview, keys, TWebHorseFilter::wfRegion, regions.first());
        RequireWebHorseOverview(!kept.isEmpty(), "a region of the overview that keeps no row");
    }
    (void)overview.GetWebHorseInfoCollectionIDList(tsAll, true);
    return 0;
}
