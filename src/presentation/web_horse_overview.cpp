/*
 * Turns the web service's JSON reply into keyed entries and derives from them what the web-horse
 * window shows. ReadOverview parses the reply and lets GetDataFromJSon fill one entry per element,
 * which AddWebHorseInfo stores under the next key. From there on the functions pass lists of keys,
 * not entries: a scope picks them, FilterWebHorseKeys narrows them and SortWebHorseKeys orders
 * them, looking entries up in the same collection. The count text, status lines, control states
 * and free names are built from plain input values instead.
 */
#include "presentation/web_horse_overview.h"

#include "foundation/clock.h"
#include "foundation/date_text.h"
#include "foundation/outside_dates.h"
#include "foundation/short_date_text.h"
#include "foundation/translate_text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QSet>
#include <algorithm>
#include <cmath>

namespace {

// A member as text: a text itself, a number its digits, a truth value "true" or "false", missing or
// null empty. Objects and arrays are no text.
bool WebHorseMemberText(const QJsonObject &element, const char *name, QString &text)
{
    const QJsonValue value = element.value(QLatin1String(name));
    switch (value.type()) {
    case QJsonValue::String:
        text = value.toString();
        return true;
    case QJsonValue::Double: {
        const double number = value.toDouble();
        // Whole numbers below 2 to the power 53 are exact in a double and are written as integers,
        // so 1234567 gives "1234567". Others get 17 significant digits, enough to restore the same
        // double: 0.5 gives "0.5".
        if (std::floor(number) == number && std::fabs(number) < 9007199254740992.0)
            text = QString::number(qint64(number));
        else
            text = QString::number(number, 'g', 17);
        return true;
    }
    case QJsonValue::Bool:
        text = value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
        return true;
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        text.clear();
        return true;
    default:
        text.clear();
        return false;
    }
}

// The day the horse was sent, read as every date from outside; one not set or refused is no date,
// and the entry is listed without one.
TDateTime WebHorseOrderDate(const QString &text)
{
    return ReadOutsideDate(text, TOutsideDateRule::AnyDay).Date;
}

// Appends the non-empty texts not yet present (ignoring case).
void AddDistinctWebHorseText(QStringList &list, QSet<QString> &seen, const QString &text)
{
    if (text.isEmpty())
        return;
    // The first spelling met is the one listed: after "Oslo", a later "OSLO" folds to the same
    // text and is skipped.
    const QString folded = text.toCaseFolded();
    if (seen.contains(folded))
        return;
    seen.insert(folded);
    list.append(text);
}

void SortWebHorseTextsIgnoringCase(QStringList &list)
{
    std::stable_sort(list.begin(), list.end(),
                     [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
}

// The position in the array is the sort rank, so the order of the names matters. The comparison is
// exact, and a text that matches none of the six ranks 0, together with "Young".
int WebHorseCategoryOrdinal(const QString &category)
{
    static const char *const names[] = {"Young", "Maintenance", "Training", "Pregnant", "Lactating", "Stallion"};
    for (int i = 0; i < 6; ++i)
        if (category == QLatin1String(names[i]))
            return i;
    return 0;
}

QString WebHorseColumnText(const TWebHorseInfo &entry, int column)
{
    switch (column) {
    case whcRegion:
        return entry.Region;
    case whcHorse:
        return entry.Horsename;
    case whcCustomer:
        return entry.OwnerName;
    case whcHandledBy:
        return entry.Consultant;
    default:
        return {};
    }
}

} // namespace

bool TWebHorseInfo::GetDataFromJSon(const QJsonObject &element)
{
    QString region;
    bool ok = WebHorseMemberText(element, "horse_id", ID);
    // The call stands before "&& ok" so that the member is read even when an earlier one failed;
    // the other way round, short-circuiting would leave the later fields unfilled.
    ok = WebHorseMemberText(element, "horse_name", Horsename) && ok;
    ok = WebHorseMemberText(element, "owner_name", OwnerName) && ok;
    ok = WebHorseMemberText(element, "category", Category) && ok;
    ok = WebHorseMemberText(element, "country", Country) && ok;
    ok = WebHorseMemberText(element, "date", DateString) && ok;
    ok = WebHorseMemberText(element, "consultant", Consultant) && ok;
    ok = WebHorseMemberText(element, "region", region) && ok;
    Region = WebHorseRegionText(region);
    CreateDate = WebHorseOrderDate(DateString);
    return ok;
}

QString WebHorseRegionText(const QString &received)
{
    // Only the first colon splits: "A: B: C" gives "B: C". A text that ends in its only colon
    // gives an empty region, which the region box leaves out.
    const qsizetype colon = received.indexOf(QLatin1Char(':'));
    return (colon < 0 ? received : received.mid(colon + 1)).trimmed();
}

int TWebHorseInfoCollection::AddWebHorseInfo(TWebHorseInfo entry)
{
    // The counter is increased before use and is not lowered by RemoveWebHorseInfo, so after keys
    // 1 to 3 and the removal of 3 the next entry gets 4. A key kept in a list therefore cannot
    // come to mean another horse.
    const int key = ++FLastKey;
    WebHorseInfoDict.emplace(key, std::move(entry));
    return key;
}

// The pointer leads into the map: it stays valid while other entries are added or removed, and
// ends with the removal of this entry.
const TWebHorseInfo *TWebHorseInfoCollection::GetWebHorseInfo(int key) const
{
    const auto found = WebHorseInfoDict.find(key);
    return found == WebHorseInfoDict.end() ? nullptr : &found->second;
}

void TWebHorseInfoCollection::RemoveWebHorseInfo(int key)
{
    WebHorseInfoDict.erase(key);
}

void TWebHorseInfoCollection::ClearConsultant(int key)
{
    const auto found = WebHorseInfoDict.find(key);
    if (found != WebHorseInfoDict.end())
        found->second.Consultant.clear();
}

QList<int> TWebHorseInfoCollection::GetWebHorseInfoCollectionIDList() const
{
    QList<int> keys;
    keys.reserve(Count());
    for (const auto &[key, entry] : WebHorseInfoDict)
        keys.append(key);
    return keys;
}

QList<int> TWebHorseInfoCollection::GetWebHorseInfoCollectionIDList(TTimeScope scope, bool onlyUnhandled) const
{
    const TDateRange range = TimeScopeDateRange(scope);
    QList<int> keys;
    for (const auto &[key, entry] : WebHorseInfoDict) {
        // Both ends of the range belong to it. An entry without a date is left out of this list
        // for any scope, though the list without arguments still holds it.
        if (entry.CreateDate == NoDate || entry.CreateDate < range.first || entry.CreateDate > range.last)
            continue;
        if (onlyUnhandled && !entry.Consultant.isEmpty())
            continue;
        keys.append(key);
    }
    return keys;
}

QString TWebHorseInfoCollection::GetWebHorseName(const QString &ID) const
{
    // Walks the entries in key order, so of several with the same ID the one read first answers.
    for (const auto &[key, entry] : WebHorseInfoDict)
        if (entry.ID.compare(ID, Qt::CaseInsensitive) == 0)
            return entry.Horsename;
    return {};
}

QString TWebHorseInfoCollection::ReadOverview(const QByteArray &reply)
{
    // The raw reply is kept before parsing, so it is there even when reading fails.
    FJsonHorses = reply;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(reply, &error);
    if (error.error != QJsonParseError::NoError)
        return error.errorString();
    if (!document.isObject())
        return TranslateKey("WebHorseReplyIsNoJsonObjectTxt");
    const QJsonValue horses = document.object().value(QLatin1String("horses"));
    if (!horses.isArray())
        return TranslateKey("WebHorseReplyHoldsNoHorsesListTxt");
    for (const QJsonValue &element : horses.toArray()) {
        if (!element.isObject())
            continue;
        TWebHorseInfo entry;
        // An entry with an object or array as one of its members is dropped whole and uses up no
        // key. IDs are not compared with those already stored, so reading the same reply twice
        // stores its horses twice, under new keys.
        if (entry.GetDataFromJSon(element.toObject()))
            AddWebHorseInfo(std::move(entry));
    }
    return {};
}

QList<int> FilterWebHorseKeys(const TWebHorseInfoCollection &overview, const QList<int> &keys, TWebHorseFilter filter,
                              const QString &chosen)
{
    if (filter == TWebHorseFilter::wfNone)
        return keys;
    // The dashes stand for every region only with the region filter; for a customer or consultant
    // they are compared like any name.
    if (filter == TWebHorseFilter::wfRegion && chosen == QLatin1String(AllWebHorseRegionsText))
        return keys;
    QList<int> kept;
    for (const int key : keys) {
        const TWebHorseInfo *entry = overview.GetWebHorseInfo(key);
        if (!entry)
            continue;
        const QString &value = filter == TWebHorseFilter::wfCustomer ? entry->OwnerName
            : filter == TWebHorseFilter::wfConsultant                ? entry->Consultant
                                                                     : entry->Region;
        if (value.compare(chosen, Qt::CaseInsensitive) == 0)
            kept.append(key);
    }
    return kept;
}

QStringList WebHorseRegions(const TWebHorseInfoCollection &overview)
{
    QStringList regions;
    QSet<QString> seen;
    // The keys come from the same overview, so each one finds its entry and the pointer needs no
    // check. WebHorseCustomers gets its keys from the caller and does check.
    for (const int key : overview.GetWebHorseInfoCollectionIDList())
        AddDistinctWebHorseText(regions, seen, overview.GetWebHorseInfo(key)->Region);
    return regions;
}

QStringList WebHorseConsultants(const TWebHorseInfoCollection &overview)
{
    QStringList consultants;
    QSet<QString> seen;
    for (const int key : overview.GetWebHorseInfoCollectionIDList())
        AddDistinctWebHorseText(consultants, seen, overview.GetWebHorseInfo(key)->Consultant);
    SortWebHorseTextsIgnoringCase(consultants);
    return consultants;
}

QStringList WebHorseCustomers(const TWebHorseInfoCollection &overview, const QList<int> &keys)
{
    QStringList customers;
    QSet<QString> seen;
    for (const int key : keys)
        if (const TWebHorseInfo *entry = overview.GetWebHorseInfo(key))
            AddDistinctWebHorseText(customers, seen, entry->OwnerName);
    SortWebHorseTextsIgnoringCase(customers);
    return customers;
}

QList<int> SortWebHorseKeys(const TWebHorseInfoCollection &overview, const QList<int> &keys, int column)
{
    if (column <= whcKey || column >= WebHorseColumnCount)
        return keys;
    struct Row
    {
        int key;
        const TWebHorseInfo *entry;
    };
    // Looks the entries up once before sorting, so the comparisons work on pointers and not on map
    // searches. Keys without an entry drop out here, whereas the early return above hands them
    // back untouched.
    std::vector<Row> rows;
    rows.reserve(keys.size());
    for (const int key : keys)
        if (const TWebHorseInfo *entry = overview.GetWebHorseInfo(key))
            rows.push_back({key, entry});
    if (column == whcCategory) {
        std::stable_sort(rows.begin(), rows.end(), [](const Row &a, const Row &b) {
            const int ca = WebHorseCategoryOrdinal(a.entry->Category);
            const int cb = WebHorseCategoryOrdinal(b.entry->Category);
            if (ca != cb)
                return ca < cb;
            return a.entry->OwnerName.compare(b.entry->OwnerName, Qt::CaseSensitive) < 0;
        });
    } else if (column == whcOrdered) {
        std::stable_sort(rows.begin(), rows.end(), [](const Row &a, const Row &b) {
            // Rounding down drops the time of day, so 45000.25 and 45000.75 count as equal and
            // keep their order.
            return std::floor(a.entry->CreateDate) < std::floor(b.entry->CreateDate);
        });
    } else {
        std::stable_sort(rows.begin(), rows.end(), [column](const Row &a, const Row &b) {
            return WebHorseColumnText(*a.entry, column).compare(WebHorseColumnText(*b.entry, column), Qt::CaseSensitive)
                < 0;
        });
    }
    QList<int> sorted;
    sorted.reserve(qsizetype(rows.size()));
    for (const Row &row : rows)
        sorted.append(row.key);
    return sorted;
}

QString WebHorseListCountText(const TWebHorseStatusInput &input)
{
    return QString::number(input.RowCount) + QLatin1Char(' ') + TranslateKey("HorsesTxt") + QLatin1Char(' ')
        + TranslateKeyLowerFirst("AvailableTxt") + QStringLiteral(", ") + QString::number(input.SelectedCount)
        + QLatin1Char(' ') + TranslateKey("Selected_nTxt");
}

QStringList WebHorseStatusLines(const TWebHorseStatusInput &input)
{
    QStringList lines;
    lines << TranslateKey("HorsesAvailableForSelectionTxt") + QStringLiteral(": ")
            + QString::number(input.OnlyUnhandled ? input.EntryCount : input.RowCount);
    lines << TranslateKey("RightClickHorseToResetAdministratorTxt");
    if (!input.PreparedStable.isEmpty())
        lines << input.PreparedStable + QStringLiteral(": ") + TranslateKey("ChangeNameAndSelectQuickFeedListTxt");
    if (!input.TransportStables.isEmpty()) {
        lines << TranslateKey("StablesReadyForTransferTxt") + QStringLiteral(" (")
                + QString::number(input.TransportStables.size()) + QLatin1Char(')');
        int number = 0;
        for (const TWebHorseStableLine &stable : input.TransportStables)
            lines << QString::number(++number) + QStringLiteral("  ") + stable.Name + QStringLiteral(" - ")
                    + TranslateKey("HorsesTxt") + QStringLiteral(": ") + QString::number(stable.HorseCount);
    }
    return lines;
}

TWebHorseControlStates WebHorseControlStates(const TWebHorseControlInput &input)
{
    TWebHorseControlStates states;
    states.SelectionArea = input.HasOverview && input.EntryCount > 0;
    states.AddRoughage = states.SelectionArea;
    // With 12 rows of which 2 are selected both buttons are on; with all 12 selected only Deselect
    // remains, and with no rows and no selection neither.
    states.SelectAll = input.SelectedCount < input.RowCount;
    states.Deselect = input.SelectedCount > 0;
    states.StableArea = input.SelectedCount > 0;
    states.QuickFeedListArea = input.QuickFeedListCount > 0 && input.StableUnderPreparation;
    states.StableNameAndButtons = input.StableUnderPreparation;
    states.TransferArea = input.TransportStableCount > 0 && !input.StableUnderPreparation;
    states.CustomerBox = input.RowCount > 0 && input.CustomerItems > 0;
    states.ConsultantBox = input.RowCount > 0 && input.ConsultantItems > 0;
    return states;
}

QString NextTransportStableName(int &number, const std::function<bool(const QString &)> &exists)
{
    QString stem = QStringLiteral("W") + TranslateKey("StableTxt") + QLatin1Char(' ')
        + ShortDateText(QDateToDateTime(Clock::today())) + QLatin1Char('-');
    stem.replace(QLatin1Char('.'), QLatin1Char('_')).replace(QLatin1Char('/'), QLatin1Char('_'));
    QString name = stem + QString::number(++number);
    // The count goes on from the caller's last value: with 3 the first try ends in "-4", and if
    // that exists "-5" follows. Without an exists function the first try is taken.
    while (exists && exists(name))
        name = stem + QString::number(++number);
    return name;
}

QString FreeWebHorseName(const QString &name, const QStringList &taken, int &counter)
{
    QString candidate = name;
    // For "Luna" with "luna" and "Luna-1" taken and counter 0, the tries are "Luna-1" and then
    // "Luna-2", leaving counter at 2. A later clash with the same counter goes on from 3, even for
    // another name, and a free name leaves counter as it was.
    while (taken.contains(candidate, Qt::CaseInsensitive))
        candidate = name + QLatin1Char('-') + QString::number(++counter);
    return candidate;
}
