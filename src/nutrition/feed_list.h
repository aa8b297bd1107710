#pragma once

#include "foundation/feed_enumerations.h"
#include "foundation/operation_result.h"
#include "foundation/vandrel_date.h"
#include "nutrition/feed_info.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <optional>
#include <pugixml.hpp>

class TStable;

// A ration or a catalogue of feeds: one line per feed ID with kilograms, price and meals. The list
// never owns feeds: each line's feed is looked up in the merged working collection when it is
// needed, so a list survives every rebuild of that collection. Lines are kept in ascending order of
// feed ID, which is the order every "first" and "last" below refers to.
class TFeedList
{
public:
    // LastUpdated is now.
    TFeedList();
    explicit TFeedList(const QString &name);

    // A new list holding everything the source's file would hold (lines with meals, mix flag and
    // type, last update), named source name + "-" + the translation of "CopyTxt". Selections and
    // the other kind flags are not copied; the source is not changed.
    static std::unique_ptr<TFeedList> CreateCopyFeedList(const TFeedList &source);

    TDateTime LastUpdated() const { return FLastUpdated; }
    void SetLastUpdated(TDateTime value) { FLastUpdated = value; }

    // Lines.
    // Adds the line under the ID when the ID is not present yet; false (and no change) otherwise.
    bool Add(int ID, const TFeedInfo &line);
    int Count() const { return int(FeedListFeedDict.size()); }
    bool HasFeed(int ID) const { return FeedListFeedDict.count(ID) != 0; }
    TFeedInfo *GetInfo(int ID);
    const TFeedInfo *GetInfo(int ID) const;
    // A new line with the price and kilograms of the line (no meals, not selected); none when absent.
    std::optional<TFeedInfo> GetInfoCopy(int ID) const;
    double GetKilo(int ID) const;
    double GetPrice(int ID) const;
    void SetPrice(int ID, double price);
    void RemoveInfo(int ID);
    void Clear();
    void ClearKilos();
    void ClearValues();
    // Removes the line of ID 0, which is never a valid feed.
    void CleanoutZeroFeedIds();
    // The first ID; 0 for an empty list.
    int GetFirstFeedID() const;
    // The lines in ascending order of feed ID.
    const std::map<int, TFeedInfo> &Lines() const { return FeedListFeedDict; }

    // Selections (the flags double as working state of several operations, as each one says).
    void SelectAllFeeds();
    void ClearFeedSelections();
    // Selects the line of the ID when there is one.
    void SelectFeed(int ID);
    // Selects each line whose ID is also a line of the source; other flags stay.
    void SelectFeedsPresentInFeedList(const TFeedList &source);
    int SelectedCount() const;
    void RemoveSelectedFeeds();
    void RemoveNonSelectedFeedInfos();
    // Appends the decimal IDs of the selected lines.
    void GetIDsOfSelectedFeedsAsStringList(QStringList &texts) const;
    // Appends the decimal ID of every line.
    void GetFeedInfoIDsRawAsStringList(QStringList &texts) const;

    // Prices and lines between lists.
    // Every line whose ID is also in the donor takes the donor line's price; with omitZeroPrices a
    // donor price of exactly 0 is not taken.
    void TransferFeedPricesFrom(const TFeedList &donor, bool omitZeroPrices = false);
    // For every selected line of the source: a line of the same ID takes its price (kilograms and
    // meals stay); otherwise a copy of its price and kilograms is added.
    void TransferSelectedFeedInfos(const TFeedList &source);

    // Meals.
    void SetTempMealAllocations();
    bool HasAllocatedMeals() const;

    // The FeedList element and the files made of it.
    // Appends the FeedList element at indent: Name (Base64), LastUpdated, for a mix list MixFeedList
    // and FeedType, a line of blanks, and FeedInfoList with one FeedInfo per line.
    void FeedListAsXML(QStringList &lines, int indent) const;
    void AsXML(QStringList &lines, int indent) const { FeedListAsXML(lines, indent); }
    // Reads a FeedList element; the lines read are added to those present. A missing or unreadable
    // LastUpdated reads as now and an unreadable FeedInfo is skipped: the rest of the list is kept.
    void LoadFromXMLNode(const pugi::xml_node &node);
    // The feed-list file. Saving tells the user when it fails (the old file then stays); after a
    // successful save the list counts as unchanged.
    OperationResult SaveToFile(const QString &fileName);
    // Reads a feed-list file; a file whose root is not FeedList reads nothing and is no failure.
    // A file that cannot be read or parsed fails with the parser's message, for the caller to report.
    OperationResult LoadFromFile(const QString &fileName);
    // The same document in memory.
    QByteArray SaveToStream() const;
    // Reads such a document; tells the user and returns false when it does not parse or its root
    // is not FeedList.
    bool LoadfromStream(const QByteArray &stream);

    // Diagnostic and XML-object text forms.
    QString FeedListAsXMLString() const;
    void FeedListAsTVandrelXMLObjectXML(QStringList &lines, int indent) const;

    // File names. The list's name becomes a file name only as a legal file name.
    QString FeedListObjectFileName() const;       // legal name + ".xml"
    static QString FeedListFilePath();            // the feed folder of the active country
    QString FeedListFileName() const;             // FeedListFilePath + FeedListObjectFileName
    QString GlobalFeedlistFileName() const;       // the same path; the folder is not created
    QString MirrorFileName() const;               // temporary folder + FeedListObjectFileName

    // Deletes the undo mirror when it exists.
    void DeleteMirrorXMLFile() const;

    // Checksums.
    int CheckSumNow() const;
    // Name, "StartCheckSum = " and "CheckSumNow = " on three lines.
    QString CheckSumsText() const;

    QString FeedListName;
    // Kind flags; only the mix flag is stored, the others are set by whoever creates or loads the list.
    bool IsStableFeedList = false;
    bool IsGuarantyFeedList = false;
    bool IsMixFeedList = false;
    bool IsUserFeedList = false;
    bool IsOpenSourceFeedList = false;
    bool IsQuickFeedList = false;
    // For a mix list, the type of the combined feed; stored with the mix flag.
    TFeedType FeedMixFeedType = TFeedType::hay;
    // The checksum when the list's window opened or the list was last saved.
    int StartChecksum = 0;
    // The shell's tree node that shows the list, and the stable that owns a stable list: handles
    // the layers above set and read; the list never dereferences them.
    void *FeedListOwnerNode = nullptr;
    TStable *OwnerStable = nullptr;

private:
    TDateTime FLastUpdated;
    std::map<int, TFeedInfo> FeedListFeedDict;
};
