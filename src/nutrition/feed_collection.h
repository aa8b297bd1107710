// The operations of TFeedCollection are spread over these files in src/nutrition/:
//   feed_collection.cpp             the feeds: add, remove, look up, name and ID lists, templates
//   feed_collection_exports.cpp     dumps besides the program's own files (CSV, single feed files)
//   feed_collection_files.cpp       the collection files and the collection element of exchange files
//   feed_collection_sync.cpp        the update of the web-service collection from the web service

#pragma once

#include "foundation/http_client.h"
#include "foundation/operation_result.h"
#include "foundation/vandrel_date.h"
#include "nutrition/change_stamp.h"
#include "nutrition/feed.h"
#include "nutrition/xml_child_element_scanner.h"

#include <QHash>
#include <QStringList>
#include <map>
#include <memory>

class TBrands;

// A set of feeds keyed by their feed ID (the feed's VarnokID): positive for the web service's
// feeds, negative for the user's own (-1, -2, ...), 0 for no feed. The collection shares its feed
// objects: a caller that took a feed out may keep using it after the collection let it go.
//
// Iteration follows the IDs in ascending order, so every list, file and copy comes out the same
// for the same feeds.
class TFeedCollection
{
public:
    using FeedPtr = std::shared_ptr<TFeed>;
    using FeedMap = std::map<int, FeedPtr>;

    explicit TFeedCollection(HttpClient *client = nullptr) : FNetHttpClient(client) {}

    // Contents.
    int Count() const { return int(FeedDict.size()); }
    int UserFeedCount() const;
    const FeedMap &Feeds() const { return FeedDict; }
    // Adds the feed under the ID when the ID is absent; false (and the feed not stored) otherwise.
    bool AddFeed(int id, FeedPtr feed);
    void Removefeed(int id);
    // Removes every feed and empties the report list and the feed orders.
    void Clear();
    bool HasFeed(int id) const;
    // A feed's name equals the name ignoring case.
    bool HasFeedNamed(const QString &name) const;
    // The feed of the ID, or none, without a share in it: the pointer is good while the collection
    // holds the feed (until the feed is removed, the collection cleared or rebuilt). A lookup that
    // runs many times within one computation (the supply totals) uses it; a caller that keeps the
    // feed beyond that takes a share with GetFeedPtr.
    TFeed *GetFeed(int id) const;
    FeedPtr GetFeedPtr(int id) const;
    // Taken anew whenever a feed is added, removed or put in another's place, so that what was
    // found by GetFeed under one stamp is found the same while the stamp stays.
    quint64 ChangeStamp() const { return FChangeStamp.Value(); }
    // The first feed whose name equals the name exactly; none when no feed has it (also when only
    // the case differs).
    TFeed *GetFeedNamed(const QString &name) const;
    std::unique_ptr<TFeed> GetFeedCopy(int id) const;
    // -1 for an empty collection, otherwise min(0, the smallest ID) - 1.
    int GetFirstFreeUserFeedID() const;
    // The name without its trailing digits ("MyFeedTxt" translated when nothing is left), followed
    // by the smallest number from 1 that no feed's name has.
    QString GetFirstFreeFeedName(const QString &name) const;
    // The first feed of that template and origin, or none.
    TFeed *GetTemplateFeed(TFeedTemplate feedTemplate, int country) const;
    // The first feed of that template whose brand is "GENERIC" + the country, or none.
    TFeed *GetGenericTemplateFeed(TFeedTemplate feedTemplate, int country, const TBrands &brands) const;
    // The same for the user's requirements country and the brand catalogue of the run.
    TFeed *GetTemplateFeed(TFeedTemplate feedTemplate) const;
    // The first feed with exactly that name whose dry matter rounded to 2 decimals is the given one.
    TFeed *FindMatchingUserFeed(const QString &name, double dryMatter) const;

    // Lists, filled into the caller's list.
    // Every feed name (the list is emptied first).
    void GetFeedNameList(QStringList &list) const;
    // "[<ID text>] <name>" per feed, added, then the list sorted.
    void Get_ID_FeedNameList(QStringList &list) const;
    // Every ID text, sorted (the list is emptied first).
    void GetFeedIDList(QStringList &list) const;
    // "<brand ID padded to 3 digits> <name>" per feed, added, then sorted.
    void GetBrandIDFeedNameList(QStringList &list) const;
    void GetFeedsWithBrandID(int brandID, QStringList &list) const;
    // "Count = <n>".
    QString ReportInfo() const;
    // A sign character ("-" or "0") and the absolute value padded to 6 digits: "0000123", "-000005".
    static QString IDText(int id);

    // Basis of the values.
    bool FeedsExpressedPerKgDM() const { return FFeedsExpressedPerKgDM; }
    void SetFeedsExpressedPerKgDM(bool perKgDM) { FFeedsExpressedPerKgDM = perKgDM; }
    // Per kg DM: every feed x dry matter / 100, and the collection becomes per kg feed.
    void ExpressAllFeedValuesPerKGFeed();
    // Copies of the donor's feeds whose IDs this collection lacks, put on this collection's basis.
    void CopyUniqueFeedsFromDonorFeedCollection(const TFeedCollection &donor);

    // Files (feed_collection_files.cpp).
    QString CollFileName() const { return FCollFilename; }
    void SetCollFileName(const QString &fileName) { FCollFilename = fileName; }
    // The collection file: UTF-8 with byte-order mark; the declaration, " " CR, "<FeedCollection>",
    // " " CR, then " " CR and the Feed element at indent 2 (lines joined by CR LF) per feed, and
    // "</FeedCollection>" with nothing after it.
    QByteArray CollectionFileBytes(bool userFeedsOnly) const;
    // Writes every feed as it stands to the file. A failed write keeps the old file.
    OperationResult SaveToNamedFileCleartext(const QString &fileName) const;
    OperationResult SaveToFileClearText() const { return SaveToNamedFileCleartext(FCollFilename); }
    OperationResult SaveToFile() const { return SaveToFileClearText(); }
    // Writes only the feeds with a negative ID, per kg DM, to CollFileName.
    OperationResult SaveUserFeedsToFile() const;
    // Adds the feeds of the file (a repeated ID keeps the first). A file that does not parse or has
    // another document element loads nothing and fails (told to the user unless tellUser is
    // false); the collection is then as it was. Damaged fields of a feed are defaulted and reported
    // in one message and in ReportList; a feed without a readable ID is skipped and counted
    // (SkippedOnLoad).
    OperationResult LoadFromFileClearText(const QString &fileName, const TBrands &brands, bool tellUser = true);
    OperationResult LoadFromFile(const TBrands &brands) { return LoadFromFileClearText(FCollFilename, brands); }
    bool HasSavedCollectionFile() const;
    // The file exists and its text (without byte-order mark) begins with the XML declaration.
    bool HasSavedEncryptedCollectionFile() const;
    // The file parses and its document element is FeedCollection.
    static bool IsFeedCollectionFile(const QString &fileName);
    int SkippedOnLoad() const { return FSkippedOnLoad; }
    // "<FeedCollection>" at indent, every Feed element at indent + 2, "</FeedCollection>".
    void AsXML(QStringList &lines, int indent) const;
    // Adds the Feed children of the node; problems as for the file.
    QStringList LoadFromXMLNode(const pugi::xml_node &node, const TBrands &brands);

    // Exports (feed_collection_exports.cpp).
    // The CSV header lines and one line per feed, UTF-8 with byte-order mark.
    OperationResult SaveAsCSVFile(const QString &fileName, bool useDMValues) const;
    // The item form of every feed, with the collection's file name and LastUpdated, UTF-8.
    OperationResult SaveAsTVandrelXMLObjectXML(const QString &fileName) const;
    // The same to the temporary folder's "FeedCollectionV3_<active country>.xml".
    OperationResult SaveAsTVandrelXMLObjectXML() const;
    static QString TVandrelXMLObjectFileName();
    // Each feed's Feed element as its own file <folder><feed name>.xml; the number written. Feeds
    // whose names give one legal file name get " (2)", " (3)", ... in the order of their IDs. The
    // message names the files that could not be written and why.
    int WriteIndividualXMLFeedFiles(const QString &folder) const;
    void TestGetFeedTemplates(QStringList &lines) const;
    TDateTime LastUpdated() const { return FLastUpdated; }
    void SetLastUpdated(TDateTime value) { FLastUpdated = value; }

    // Report lines about loading and updating.
    QStringList ReportList;
    // Pending feed orders during an update: "<ID>=<server time text>".
    QStringList FeedOrderList;

    // Synchronisation with the web service (feed_collection_sync.cpp). The requests go through the
    // collection's HTTP client; the progress window shows what happens.
    void SetNetHttpClient(HttpClient *client) { FNetHttpClient = client; }
    // The whole update for the user: the wait for the server's feed cache, the feed orders with the
    // withdrawal of feeds no longer offered, and the download of every ordered feed. True when feeds
    // were ordered. When the list of the user's feeds cannot be had (UpdateFailed), the collection
    // is left exactly as it was before the update. A feed that cannot be downloaded (no complete
    // reply, a reply other than 200, a record that cannot be read) keeps its last version and is
    // reported; the loop goes on with the others. After three replies in a row that broke off, the
    // remaining feeds are not asked for and are reported the same way.
    bool DownloadAuthorizedVarnokFeeds(int userID, const QString &userName, const TBrands &brands);
    // GETs the cache state; true when the server answers 200, and true when it cannot be reached,
    // so that a wait ends: the update has then failed (UpdateFailed), told once at its end as the
    // program being off line. Empties the feed orders.
    bool FeedCacheComplete(int userID);
    // Makes the feed orders from the server's list of the user's feeds and removes the feeds the
    // server withdrew (status 404). A malformed entry is skipped and counted.
    void MakeFeedOrdersFromVarnok(int userID);
    // Downloads every ordered feed and puts it in place of the feed of its ID.
    void GetAndStoreVarnokFeedsForUser(int userID, const TBrands &brands);
    // Puts a newer version of a feed in place of the feed of its ID (or adds it), with the date of
    // that version, as every update does.
    void StoreUpdatedFeed(int id, FeedPtr feed, TDateTime updated);
    // The feed of the ID from the web service, or none: a request without a complete reply, a
    // reply other than 200 and a record that cannot be read are counted as failed feeds.
    FeedPtr DownloadOneVarnokFeed(int userID, int feedID, const TBrands &brands);
    QString FeedDownloadErrorText(int userID, int feedID) const;

    // The cache state as FeedCacheComplete, with the status of the reply (0 when none came).
    bool FeedCacheComplete(int userID, int &statusCode);

    // What the last update met.
    bool UpdateFailed() const { return FUpdateFailed; }
    int SkippedServerEntries() const { return FSkippedEntries; }
    int FailedFeedDownloads() const { return int(FFailedFeeds.size()); }
    // The IDs of the feeds that could not be downloaded, in the order of the feed orders.
    const QList<int> &FailedFeedIDs() const { return FFailedFeedIDs; }

    // Hands the feeds over and leaves the collection empty; RestoreFeeds puts such feeds back.
    FeedMap TakeFeeds();
    void RestoreFeeds(FeedMap feeds);

private:
    // Reads the Feed elements from first on into feeds; the problems of damaged feeds are added.
    // reuseRead: elements of a document that outlives the reading, which a FeedElementReuse guard
    // may read once for all their equals.
    void readFeedElements(const pugi::xml_node &first, const TBrands &brands, FeedMap &feeds, QStringList &problems,
                          bool reuseRead = false);
    // Reads one Feed element into feeds (a repeated ID keeps the first); a feed without an ID to be
    // kept under is counted in FSkippedOnLoad. The problems of a damaged feed are added. The feed
    // read, when it was read whole with an ID, else none.
    const TFeed *readFeed(const pugi::xml_node &node, const TBrands &brands, FeedMap &feeds, QStringList &problems);
    void takeOverLoaded(FeedMap &feeds);
    // Read a collection file into feeds; the message for the user when it cannot be read, else empty.
    QString readFile(const QString &fileName, XmlChildElementScanner::Mode mode, const TBrands &brands, FeedMap &feeds,
                     QStringList &problems);
    QString readScannedFile(XmlChildElementScanner &scanner, const QString &fileName, const TBrands &brands,
                            FeedMap &feeds, QStringList &problems);
    QString readWholeFile(const QByteArray &text, const QString &fileName, const TBrands &brands, FeedMap &feeds,
                          QStringList &problems);
    void waitForFeedCache(int userID, const QString &userName);
    void processServerFeedEntry(const pugi::xml_node &entry);
    // The update cannot go on: the reason is kept for the one message at its end.
    void failUpdate(const QString &reason);
    void tellFailedFeeds();

    // The feeds again by ID in a hash, for the lookups of every line of every ration; made anew
    // whenever FeedDict is changed other than by adding or removing one feed.
    void indexFeeds();
    // The index emptied, for a FeedDict that was emptied.
    void clearIndex();

    FeedMap FeedDict;
    QHash<int, TFeed *> FFeedIndex;
    // Bumped with every change of FFeedIndex.
    TChangeStamp FChangeStamp;
    QString FCollFilename;
    TDateTime FLastUpdated = NoDate;
    bool FFeedsExpressedPerKgDM = true;
    HttpClient *FNetHttpClient = nullptr;
    int FSkippedOnLoad = 0;
    bool FFeedCacheComplete = false;
    HttpResponse FResponse;
    bool FHasResponse = false;
    bool FUpdateFailed = false;
    QString FUpdateFailure;
    int FSkippedEntries = 0;
    QStringList FFailedFeeds;
    QList<int> FFailedFeedIDs;
};
