/*
 * Checks the web horse overview from the received JSON to what the user sees. Entries are read
 * from a reply or added by hand, get a key from the collection, and from then on are handled as
 * lists of keys: chosen by time scope, filtered, sorted and handed to the list model. Further
 * tests cover the status texts, the states of the controls and the making of free names. The clock
 * is fixed, and the locale too where dates are written out, so the expected results do not depend
 * on the day or machine.
 */
#include "presentation/web_horse_overview.h"
#include "presentation/web_horse_list_model.h"

#include "foundation/clock.h"
#include "support/scoped_locale.h"
#include "support/test_context.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {

// Four web horses ordered around a fixed today, 10 December 2022.
class WebHorseOverviewTest : public ::testing::Test
{
protected:
    TestContext test;
    FixedClock clock{QDateTime(QDate(2022, 12, 10), QTime(9, 0))};
    TWebHorseInfoCollection overview;

    // Returns the key the collection gave the entry. The ID is the name in capitals, so "Nora" has
    // the ID "NORA". Fields are set directly, so the region is not trimmed or cut at a colon as it
    // is when read from JSON.
    int add(const char *name, const char *customer, const char *date, const char *consultant = "",
            const char *region = "", const char *category = "Maintenance")
    {
        TWebHorseInfo entry;
        entry.ID = QString::fromLatin1(name).toUpper();
        entry.Horsename = QString::fromLatin1(name);
        entry.OwnerName = QString::fromLatin1(customer);
        entry.DateString = QString::fromLatin1(date);
        entry.Consultant = QString::fromLatin1(consultant);
        entry.Region = QString::fromLatin1(region);
        entry.Category = QString::fromLatin1(category);
        QJsonObject element;
        element.insert(QStringLiteral("date"), entry.DateString);
        // The date goes through the JSON reader of a scratch entry, so the tests use the same
        // parsing as real replies. A text such as "soon" gives an entry without a date.
        TWebHorseInfo dated;
        dated.GetDataFromJSon(element);
        entry.CreateDate = dated.CreateDate;
        return overview.AddWebHorseInfo(entry);
    }
};

TEST(WebHorseInfoTest, MembersReadAsTextWhetherMissingNullOrNumeric)
{
    // The number 4711 becomes text, null and missing members become empty, and the array in
    // "weight" does no harm because it is not a member that gets read. The date is day first:
    // 05/12 is 5 December.
    const QByteArray element = R"({"horse_id": 4711, "horse_name": "Dolly", "owner_name": null,
        "category": "Young", "date": "05/12/2022", "consultant": "", "region": "North: Oslo",
        "weight": [1, 2]})";
    TWebHorseInfo entry;
    ASSERT_TRUE(entry.GetDataFromJSon(QJsonDocument::fromJson(element).object()));
    EXPECT_EQ(entry.ID, QStringLiteral("4711"));
    EXPECT_EQ(entry.Horsename, QStringLiteral("Dolly"));
    EXPECT_EQ(entry.OwnerName, QString());
    EXPECT_EQ(entry.Country, QString()); // missing
    EXPECT_EQ(entry.Region, QStringLiteral("Oslo"));
    EXPECT_EQ(DateTimeToQDate(entry.CreateDate), QDate(2022, 12, 5));

    TWebHorseInfo nested;
    // An object where a text is expected makes the whole entry fail, unlike the null above.
    EXPECT_FALSE(nested.GetDataFromJSon(QJsonDocument::fromJson(R"({"horse_name": {"a": 1}})").object()));
    TWebHorseInfo fraction;
    // A date that does not exist, such as 31 February, leaves the entry readable and only its date
    // empty.
    ASSERT_TRUE(fraction.GetDataFromJSon(QJsonDocument::fromJson(R"({"horse_id": 1.5, "date": "31/02/2022"})").object()));
    EXPECT_EQ(fraction.ID, QStringLiteral("1.5"));
    EXPECT_EQ(fraction.CreateDate, NoDate);
    // A date of no day in the range is none either.
    for (const char *date : {"31/12/9999", "00/00/0000", "29/02/2023"}) {
        TWebHorseInfo dated;
        QJsonObject element;
        element.insert(QStringLiteral("date"), QLatin1String(date));
        dated.GetDataFromJSon(element);
        EXPECT_EQ(dated.CreateDate, NoDate) << date;
    }
}

TEST(WebHorseInfoTest, RegionIsTheTextAfterTheFirstColonTrimmed)
{
    const struct
    {
        // Only the first colon splits, so "A:B:C" keeps "B:C". Without a colon the whole text is
        // the region, and nothing after the colon gives an empty one.
        const char *received, *region;
    } cases[] = {{"North: Oslo", "Oslo"}, {"  Bergen ", "Bergen"}, {"A:B:C", "B:C"}, {":", ""}, {"", ""}};
    for (const auto &c : cases)
        EXPECT_EQ(WebHorseRegionText(QString::fromUtf8(c.received)), QString::fromUtf8(c.region)) << c.received;
}

TEST(WebHorseInfoTest, OverviewRepliesThatDoNotReadAreToldAndKeepWhatWasRead)
{
    // A bad element is skipped without failing the reply: of the four in the first case, the one
    // with an array as name and the bare 7 drop out, leaving 2. The reply fails as a whole when it
    // does not parse, is not an object or has no "horses" array; an empty array is a valid reply.
    const struct
    {
        const char *reply;
        int entries;
        bool fails;
    } cases[] = {
        {R"({"horses": [{"horse_id": 1, "horse_name": "A"}, {"horse_name": [1]}, 7, {"horse_id": "3"}]})", 2, false},
        {R"({"horses": []})", 0, false},
        {"", 0, true},
        {R"({"horses": [{"horse_id": 1}, {"horse_)", 0, true}, // truncated: nothing parses
        {R"([{"horse_id": 1}])", 0, true},
        {R"({"count": 3})", 0, true},
        {R"({"horses": "none"})", 0, true},
    };
    for (const auto &c : cases) {
        TWebHorseInfoCollection read;
        const QString failure = read.ReadOverview(QByteArray(c.reply));
        EXPECT_EQ(read.Count(), c.entries) << c.reply;
        EXPECT_EQ(!failure.isEmpty(), c.fails) << c.reply;
        // The raw reply is kept whether or not it could be read.
        EXPECT_EQ(read.FJsonHorses, QByteArray(c.reply));
    }
}

TEST_F(WebHorseOverviewTest, KeysAreSequentialAndNeverReused)
{
    const int first = add("Dolly", "Berg", "01/12/2022");
    const int second = add("Max", "Berg", "01/12/2022");
    EXPECT_EQ(second, first + 1);
    // Removing the newest entry is the telling case: a key taken from the highest one still
    // present would hand out this number again.
    overview.RemoveWebHorseInfo(second);
    EXPECT_EQ(overview.GetWebHorseInfo(second), nullptr);
    EXPECT_EQ(add("Nora", "Berg", "01/12/2022"), second + 1);
    EXPECT_EQ(overview.GetWebHorseInfoCollectionIDList(), (QList<int>{first, second + 1}));
    // Far more entries than four-digit random keys could hold.
    for (int i = 0; i < 12000; ++i)
        add("Many", "Berg", "01/12/2022");
    // Dolly, Nora and the 12000 added in the loop; Max was removed.
    EXPECT_EQ(overview.Count(), 12002);
    // The lookup ignores case, as the stored ID is "NORA". An unknown ID gives an empty text.
    EXPECT_EQ(overview.GetWebHorseName(QStringLiteral("nora")), QStringLiteral("Nora"));
    EXPECT_EQ(overview.GetWebHorseName(QStringLiteral("nobody")), QString());
}

TEST_F(WebHorseOverviewTest, TimeScopesAndTheUnhandledOnlyChoice)
{
    // The entries sit on the edges of the scopes: 10/12/2021, exactly a year back, still belongs
    // to tsAll and the day before it does not. Tomorrow's entry and the one without a date belong
    // to no scope tested here.
    const int today = add("Today", "A", "10/12/2022");
    const int yesterdayHandled = add("Yesterday", "A", "09/12/2022", "Kari");
    const int lastMonth = add("LastMonth", "A", "15/11/2022");
    const int yearAgo = add("YearAgo", "A", "10/12/2021");
    const int tooOld = add("TooOld", "A", "09/12/2021");
    add("Tomorrow", "A", "11/12/2022");
    add("NoDate", "A", "soon");
    const struct
    {
        TTimeScope scope;
        // Unhandled means that no consultant is set, so asking for it drops yesterday's entry,
        // which has Kari.
        bool onlyUnhandled;
        QList<int> keys;
    } cases[] = {
        {tsToDay, false, {today}},
        {tsYesterDay, false, {yesterdayHandled}},
        {tsYesterDay, true, {}},
        {tsThisWeek, false, {today, yesterdayHandled}}, // Monday 5 December to today
        {tsLastMonth, false, {lastMonth}},
        {tsAll, false, {today, yesterdayHandled, lastMonth, yearAgo}},
        {tsAll, true, {today, lastMonth, yearAgo}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(overview.GetWebHorseInfoCollectionIDList(c.scope, c.onlyUnhandled), c.keys)
            << int(c.scope) << " " << c.onlyUnhandled;
    (void)tooOld;
}

TEST_F(WebHorseOverviewTest, FiltersAndSelectionBoxItems)
{
    const int a = add("A", "berg", "01/12/2022", "Kari", "Oslo");
    const int b = add("B", "Aas", "01/12/2022", "", "oslo");
    const int c = add("C", "Berg", "01/12/2022", "anne", "Bergen");
    const int d = add("D", "Dahl", "01/12/2022", "KARI", "");
    const QList<int> all{a, b, c, d};
    // The chosen text matches whatever its case. The dashes stand for no choice and keep every
    // key, as wfNone does whatever the text. Kept keys stay in their incoming order.
    const struct
    {
        TWebHorseFilter filter;
        const char *chosen;
        QList<int> kept;
    } cases[] = {
        {TWebHorseFilter::wfCustomer, "BERG", {a, c}},
        {TWebHorseFilter::wfConsultant, "kari", {a, d}},
        {TWebHorseFilter::wfRegion, "OSLO", {a, b}},
        {TWebHorseFilter::wfRegion, "-----", all},
        {TWebHorseFilter::wfNone, "Oslo", all},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FilterWebHorseKeys(overview, all, c.filter, QString::fromLatin1(c.chosen)), c.kept) << c.chosen;

    // Names that differ only in case count once, in the spelling met first, and empty ones are
    // left out. Regions keep the order in which they appear, while consultants are sorted without
    // regard to case, so "anne" comes before "Kari".
    EXPECT_EQ(WebHorseRegions(overview), (QStringList{"Oslo", "Bergen"}));
    EXPECT_EQ(WebHorseConsultants(overview), (QStringList{"anne", "Kari"}));
    // Customers come from the listed rows only, after a customer choice too.
    EXPECT_EQ(WebHorseCustomers(overview, all), (QStringList{"Aas", "berg", "Dahl"}));
    EXPECT_EQ(WebHorseCustomers(overview, FilterWebHorseKeys(overview, all, TWebHorseFilter::wfCustomer,
                                                             QStringLiteral("Berg"))),
              (QStringList{"berg"}));
}

TEST_F(WebHorseOverviewTest, SortsByColumn)
{
    const int a = add("b", "Zed", "05/12/2022", "Kari", "Oslo", "Stallion");
    const int b = add("A", "Bo", "03/12/2022", "", "Bergen", "Young");
    const int c = add("a", "Al", "04/12/2022", "Anne", "oslo", "Unknown");
    const int d = add("C", "Cy", "03/12/2022", "", "Alta", "Maintenance");
    const QList<int> keys{a, b, c, d};
    // Regions compare without case, so "Oslo" and "oslo" tie and keep their order, but horse names
    // compare with case, giving A, C, a, b. Entries without a consultant come first under
    // whcHandledBy. By category the order is young, maintenance, stallion; the unknown c joins the
    // young and leads them because Al comes before Bo. Sorting by whcKey or by column 7 changes
    // nothing.
    const struct
    {
        int column;
        QList<int> sorted;
    } cases[] = {
        {whcKey, keys},
        {whcRegion, {d, b, a, c}},
        {whcCategory, {c, b, d, a}}, // unknown counts as young; then by customer
        {whcHorse, {b, d, c, a}},
        {whcCustomer, {c, b, d, a}},
        {whcOrdered, {b, d, c, a}}, // oldest first, equal days keep their order
        {whcHandledBy, {b, d, c, a}},
        {7, keys},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SortWebHorseKeys(overview, keys, c.column), c.sorted) << c.column;
}

TEST_F(WebHorseOverviewTest, StatusLinesNameTheStables)
{
    TWebHorseStatusInput input;
    input.EntryCount = 12;
    input.RowCount = 5;
    input.SelectedCount = 2;
    // The texts appear as their keys because no translations are loaded.
    EXPECT_EQ(WebHorseListCountText(input), QStringLiteral("5 HorsesTxt availableTxt, 2 Selected_nTxt"));
    EXPECT_EQ(WebHorseStatusLines(input),
              (QStringList{"HorsesAvailableForSelectionTxt: 12", "RightClickHorseToResetAdministratorTxt"}));
    // With these three changes the first line counts the 5 rows instead of the 12 entries. The
    // prepared stable adds a line of its own, and the waiting stables add a heading with their
    // number, then one line each, counted from 1.
    input.OnlyUnhandled = false;
    input.PreparedStable = QStringLiteral("W1");
    input.TransportStables = {{QStringLiteral("W0"), 3}, {QStringLiteral("Mine"), 1}};
    EXPECT_EQ(WebHorseStatusLines(input),
              (QStringList{"HorsesAvailableForSelectionTxt: 5", "RightClickHorseToResetAdministratorTxt",
                           "W1: ChangeNameAndSelectQuickFeedListTxt", "StablesReadyForTransferTxt (2)",
                           "1  W0 - HorsesTxt: 3", "2  Mine - HorsesTxt: 1"}));
}

TEST_F(WebHorseOverviewTest, ListRowsFollowTheKeysAndCarryThem)
{
    // The expected 05.12.2022 is the German short form, so the locale must be set before the cell
    // is read.
    ScopedLocale german(QLocale(QLocale::German, QLocale::Germany));
    const int a = add("Dolly", "Berg", "05/12/2022", "Kari", "Oslo");
    const int b = add("Max", "Aas", "bad date");
    TWebHorseListModel rows;
    // The keys are given in reverse order of adding, so row 0 is Max and row 1 is Dolly. This
    // shows that the model follows the key list and not the collection.
    rows.SetRows(&overview, {b, a});
    ASSERT_EQ(rows.rowCount(), 2);
    ASSERT_EQ(rows.columnCount(), WebHorseColumnCount);
    EXPECT_EQ(rows.KeyOfRow(1), a);
    EXPECT_EQ(rows.index(1, whcKey).data().toString(), QString::number(a));
    // The key can be read from any column through the user role, here from the consultant's cell.
    EXPECT_EQ(rows.index(0, whcHandledBy).data(Qt::UserRole).toInt(), b);
    EXPECT_EQ(rows.index(1, whcOrdered).data().toString(), QStringLiteral("05.12.2022"));
    EXPECT_EQ(rows.index(0, whcOrdered).data().toString(), QString());
    EXPECT_EQ(rows.index(1, whcRegion).data().toString(), QStringLiteral("Oslo"));
    EXPECT_EQ(rows.headerData(whcKey, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("ID"));
    // A removed entry leaves an empty row until the list is rebuilt, never a stale one.
    overview.RemoveWebHorseInfo(a);
    // The row still has its key, but the entry is looked up when the cell is read and is gone by
    // then.
    EXPECT_EQ(rows.index(1, whcHorse).data().toString(), QString());
}

TEST(WebHorseControlStatesTest, ControlsFollowOverviewSelectionAndStables)
{
    // Inputs and states are filled by position, so inserting or moving a field in either struct
    // shifts the values in these cases. Where fewer values are given, the remaining fields keep
    // their defaults. An overview that is loaded but has no entries must give the same states as
    // none at all.
    const struct
    {
        const char *name;
        TWebHorseControlInput input;
        TWebHorseControlStates states;
    } cases[] = {
        {"nothing loaded", {}, {}},
        {"empty overview", {true, 0, 0, 0, false, 0, 2, 0, 0}, {}},
        {"rows, none selected", {true, 4, 3, 0, false, 0, 2, 2, 1},
         {true, true, true, false, false, false, false, false, true, true}},
        {"all selected, preparing", {true, 4, 3, 3, true, 1, 2, 0, 0},
         {true, true, false, true, true, true, true, false, false, false}},
        {"stables wait", {true, 4, 3, 1, false, 1, 0, 1, 0},
         {true, true, true, true, true, false, false, true, true, false}},
        {"no rows hides the boxes", {true, 4, 0, 0, false, 0, 0, 3, 3}, {true, true, false, false}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(WebHorseControlStates(c.input), c.states) << c.name;
}

TEST(WebHorseNamesTest, TransportStableNameSkipsStablesThatExist)
{
    TestContext test;
    FixedClock clock(QDateTime(QDate(2022, 12, 10), QTime(9, 0)));
    ScopedLocale german(QLocale(QLocale::German, QLocale::Germany));
    int number = 0;
    // The number is raised before it is used, so 0 gives "-1". With no function to ask about
    // existing stables, the first name is taken.
    EXPECT_EQ(NextTransportStableName(number, {}), QStringLiteral("WStableTxt 10_12_2022-1"));
    const QStringList existing{"wstabletxt 10_12_2022-2", "WStableTxt 10_12_2022-3"};
    auto exists = [&](const QString &name) { return existing.contains(name, Qt::CaseInsensitive); };
    // Continues from 1: numbers 2 and 3 are taken, the former in another case, so 4 is used and
    // left in the variable for the next call.
    EXPECT_EQ(NextTransportStableName(number, exists), QStringLiteral("WStableTxt 10_12_2022-4"));
    EXPECT_EQ(number, 4);
}

TEST(WebHorseNamesTest, HorseNamesInAStableAreMadeFree)
{
    QStringList stable;
    int counter = 0;
    // One counter serves all names: "dolly" clashes with "Dolly" despite the case and gets 1, the
    // next "Dolly" gets 2, and "Max" is free and stays without a number.
    for (const char *name : {"Dolly", "dolly", "Dolly", "Max"})
        stable << FreeWebHorseName(QString::fromLatin1(name), stable, counter);
    EXPECT_EQ(stable, (QStringList{"Dolly", "dolly-1", "Dolly-2", "Max"}));
    // A name already carrying the number is skipped over.
    counter = 0;
    EXPECT_EQ(FreeWebHorseName(QStringLiteral("Nora"), {"Nora", "Nora-1"}, counter), QStringLiteral("Nora-2"));
}

} // namespace
