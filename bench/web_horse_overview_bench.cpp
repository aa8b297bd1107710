// The web-horse overview of 5,000 horses: reading the service's reply, rebuilding the list rows after
// a change of the time scope and the customer choice (with the selection boxes' items), and after
// a sort by order date and by customer.
#include "foundation/app_context.h"
#include "foundation/clock.h"
#include "presentation/web_horse_list_model.h"
#include "presentation/web_horse_overview.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <benchmark/benchmark.h>

namespace {

// Each benchmark calls this first. The function-local statics are built on the first call only,
// while the clock is set again on every call.
void WebHorseBenchSetUp()
{
    // QCoreApplication keeps a reference to argc and uses argv for as long as it lives, so these
    // must be static like the application itself.
    static int argc = 1;
    static char name[] = "bench_web_horse_overview";
    static char *argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    static AppContext context;
    // The same day as the newest order date in the generated reply, so the ages of the orders do
    // not shift with the day of the run.
    Clock::setFixed(QDateTime(QDate(2022, 12, 10), QTime(9, 0)));
}

// Every field is computed from the index, so the same count gives the same bytes in each run.
QByteArray WebHorseBenchReply(int horses)
{
    static const char *const categories[] = {"Young", "Maintenance", "Training", "Pregnant", "Lactating", "Stallion"};
    QJsonArray list;
    for (int i = 0; i < horses; ++i) {
        // 7919 and 400 share no factor, so 400 horses in a row get 400 different dates in
        // scattered order: horse 1 is 319 days back, on 25/01/2022.
        const QDate ordered = QDate(2022, 12, 10).addDays(-(i * 7919 % 400));
        // With 5,000 horses the names are all different but out of order (horse 162 is "Horse
        // 22"), each customer owns seven or eight horses, and two horses in three have no
        // consultant.
        list.append(QJsonObject{
            {QStringLiteral("horse_id"), 100000 + i},
            {QStringLiteral("horse_name"), QStringLiteral("Horse %1").arg(i * 31 % horses)},
            {QStringLiteral("owner_name"), QStringLiteral("Customer %1").arg(i % 700)},
            {QStringLiteral("category"), QString::fromLatin1(categories[i % 6])},
            {QStringLiteral("country"), QStringLiteral("Norway")},
            {QStringLiteral("date"), ordered.toString(QStringLiteral("dd/MM/yyyy"))},
            {QStringLiteral("consultant"), i % 3 ? QString() : QStringLiteral("Consultant %1").arg(i % 40)},
            {QStringLiteral("region"), QStringLiteral("Area: Region %1").arg(i % 25)},
        });
    }
    return QJsonDocument(QJsonObject{{QStringLiteral("horses"), list}}).toJson(QJsonDocument::Compact);
}

constexpr int WebHorseBenchHorses = 5000;

void BM_WebHorseOverviewLoad(benchmark::State &state)
{
    WebHorseBenchSetUp();
    // Built outside the loop, so that only reading the reply is timed.
    const QByteArray reply = WebHorseBenchReply(WebHorseBenchHorses);
    TWebHorseListModel rows;
    for (auto _ : state) {
        TWebHorseInfoCollection overview;
        benchmark::DoNotOptimize(overview.ReadOverview(reply));
        rows.SetRows(&overview, overview.GetWebHorseInfoCollectionIDList(tsAll, false));
        benchmark::DoNotOptimize(WebHorseRegions(overview));
        // The model outlives this pass's collection, so it must let go of the pointer before the
        // collection is destroyed.
        rows.SetRows(nullptr, {});
    }
}
BENCHMARK(BM_WebHorseOverviewLoad)->Unit(benchmark::kMillisecond);

void BM_WebHorseFilterChange(benchmark::State &state)
{
    WebHorseBenchSetUp();
    TWebHorseInfoCollection overview;
    (void)overview.ReadOverview(WebHorseBenchReply(WebHorseBenchHorses));
    TWebHorseListModel rows;
    for (auto _ : state) {
        QList<int> keys = overview.GetWebHorseInfoCollectionIDList(tsAll, false);
        keys = FilterWebHorseKeys(overview, keys, TWebHorseFilter::wfCustomer, QStringLiteral("customer 12"));
        rows.SetRows(&overview, keys);
        benchmark::DoNotOptimize(WebHorseRegions(overview));
        benchmark::DoNotOptimize(WebHorseConsultants(overview));
        benchmark::DoNotOptimize(WebHorseCustomers(overview, overview.GetWebHorseInfoCollectionIDList()));
    }
}
BENCHMARK(BM_WebHorseFilterChange)->Unit(benchmark::kMillisecond);

void BM_WebHorseSort(benchmark::State &state)
{
    WebHorseBenchSetUp();
    TWebHorseInfoCollection overview;
    (void)overview.ReadOverview(WebHorseBenchReply(WebHorseBenchHorses));
    // Const and taken once, so every pass sorts from the same starting order.
    const QList<int> keys = overview.GetWebHorseInfoCollectionIDList();
    TWebHorseListModel rows;
    for (auto _ : state) {
        rows.SetRows(&overview, SortWebHorseKeys(overview, keys, int(state.range(0))));
        benchmark::DoNotOptimize(rows.rowCount());
    }
}
// Each Arg is a run of its own, and its column reaches the sort through state.range(0).
BENCHMARK(BM_WebHorseSort)->Arg(whcOrdered)->Arg(whcCustomer)->Arg(whcCategory)->Unit(benchmark::kMillisecond);

} // namespace
