#pragma once

#include "foundation/time_scope.h"
#include "foundation/vandrel_date.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>

// One web horse of the overview the web service sends: what the customer submitted, as text.
struct TWebHorseInfo
{
    QString ID;
    QString Horsename;
    QString OwnerName;
    QString DateString;
    QString Region;
    QString Category;
    QString Consultant;
    QString Country;
    // The order date read from DateString ("dd/mm/yyyy"); NoDate when that is no date.
    TDateTime CreateDate = NoDate;

    // Fills the entry from one element of "horses". A missing or null member gives an empty text, a
    // number its digits; false when a member is of another kind (object, array).
    bool GetDataFromJSon(const QJsonObject &element);
};

// The region as the list shows it: the text after the first ":" ("North: Oslo" gives "Oslo"), or the
// whole value, trimmed either way.
QString WebHorseRegionText(const QString &received);

// The overview: its entries under keys of their own, given in sequence from 1 (never the service's
// ID, never reused while the overview lives).
class TWebHorseInfoCollection
{
public:
    int Count() const { return int(WebHorseInfoDict.size()); }
    int AddWebHorseInfo(TWebHorseInfo entry);
    const TWebHorseInfo *GetWebHorseInfo(int key) const;
    void RemoveWebHorseInfo(int key);
    // Clears the consultant of the entry (the horse is unhandled again).
    void ClearConsultant(int key);
    // Every key, in key order.
    QList<int> GetWebHorseInfoCollectionIDList() const;
    // The keys of the entries ordered within the scope, with onlyUnhandled those without consultant.
    QList<int> GetWebHorseInfoCollectionIDList(TTimeScope scope, bool onlyUnhandled) const;
    // The horse name of the entry whose service ID equals the text, ignoring case; empty when none.
    QString GetWebHorseName(const QString &ID) const;

    // Reads the overview reply {"horses": [...]} into entries; an element that does not read is
    // left out. Returns the failure's message (empty when the reply read): a reply that is no JSON
    // object or holds no array "horses". Entries read before stay.
    QString ReadOverview(const QByteArray &reply);
    QByteArray FJsonHorses;

private:
    std::map<int, TWebHorseInfo> WebHorseInfoDict;
    int FLastKey = 0;
};

// The one selection box that narrows the listed keys.
enum class TWebHorseFilter { wfNone, wfCustomer, wfConsultant, wfRegion };
// The region item that stands for every region.
inline constexpr const char *AllWebHorseRegionsText = "-----";
// The keys whose customer, consultant or region equals the chosen text, ignoring case. The region
// item "-----" and no filter keep every key.
QList<int> FilterWebHorseKeys(const TWebHorseInfoCollection &overview, const QList<int> &keys,
                              TWebHorseFilter filter, const QString &chosen);

// The items of the selection boxes: regions of the whole overview in key order, consultants of the
// whole overview sorted, customers of the listed keys sorted; none empty, none twice ignoring case.
QStringList WebHorseRegions(const TWebHorseInfoCollection &overview);
QStringList WebHorseConsultants(const TWebHorseInfoCollection &overview);
QStringList WebHorseCustomers(const TWebHorseInfoCollection &overview, const QList<int> &keys);

// The list's columns.
enum TWebHorseColumn : int { whcKey, whcRegion, whcCategory, whcHorse, whcCustomer, whcOrdered, whcHandledBy };
inline constexpr int WebHorseColumnCount = 7;
// The keys sorted by the column (texts ordinal and case-sensitive, dates oldest first by whole days,
// categories in the order Young .. Stallion and then by customer; equal rows keep their order).
// The key column and columns beyond the last sort nothing and give the keys unchanged.
QList<int> SortWebHorseKeys(const TWebHorseInfoCollection &overview, const QList<int> &keys, int column);

// A transport stable waiting for transfer, as the status lines name it.
struct TWebHorseStableLine
{
    QString Name;
    int HorseCount = 0;
};
struct TWebHorseStatusInput
{
    int EntryCount = 0;
    int RowCount = 0;
    int SelectedCount = 0;
    bool OnlyUnhandled = true;
    QString PreparedStable; // empty when no stable is under preparation
    QList<TWebHorseStableLine> TransportStables;
};
// "12 horses available, 2 selected"
QString WebHorseListCountText(const TWebHorseStatusInput &input);
// The help and status lines of the memo.
QStringList WebHorseStatusLines(const TWebHorseStatusInput &input);

// Which controls the window shows or enables.
struct TWebHorseControlInput
{
    bool HasOverview = false;
    int EntryCount = 0;
    int RowCount = 0;
    int SelectedCount = 0;
    bool StableUnderPreparation = false;
    int TransportStableCount = 0;
    int QuickFeedListCount = 0;
    int CustomerItems = 0;
    int ConsultantItems = 0;
};
struct TWebHorseControlStates
{
    bool SelectionArea = false;
    bool AddRoughage = false;
    bool SelectAll = false;
    bool Deselect = false;
    bool StableArea = false;
    bool QuickFeedListArea = false;
    bool StableNameAndButtons = false;
    bool TransferArea = false;
    bool CustomerBox = false;
    bool ConsultantBox = false;
    bool operator==(const TWebHorseControlStates &) const = default;
};
TWebHorseControlStates WebHorseControlStates(const TWebHorseControlInput &input);

// The name of the next transport stable: "W" + the word for stable + " " + today's short date with
// "." and "/" as "_" + "-" + number. number is increased first, and again while a stable of that
// name exists (exists compares ignoring case).
QString NextTransportStableName(int &number, const std::function<bool(const QString &)> &exists);
// The name a fetched horse gets in a stable whose horses already carry names: the name itself when
// free, else name + "-" + n with n counting up from counter + 1 until free (all ignoring case);
// counter keeps the last n used.
QString FreeWebHorseName(const QString &name, const QStringList &taken, int &counter);
