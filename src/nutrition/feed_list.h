// The operations of TFeedList are spread over these files in src/nutrition/:
//   feed_list.cpp                 the lines: add, remove, kilos, prices, meal allocations, checksum
//   feed_list_analysis.cpp        a new own feed from a laboratory analysis file
//   feed_list_brands.cpp          the brands of the list's feeds, counts and removals by brand
//   feed_list_exchange.cpp        exchange files: the list with copies of its feeds, export and import
//   feed_list_feed_orders.cpp     the orders in which windows and reports show the feeds
//   feed_list_feed_selection.cpp  selections of lines by their feeds; lists of names, IDs and counts
//   feed_list_feeds.cpp           the lines with their feeds in the merged collection; the undo mirror reload
//   feed_list_files.cpp           file names and paths of lists, mirrors and copies
//   feed_list_lines.cpp           the lines, and the lines with their feeds for the sums (TFeedListLines)
//   feed_list_mirror.cpp          the undo mirror: writing it, and which own feeds existed when it was written
//   feed_list_reports.cpp         the price pages, the mix recipe and analysis, the icon, opening its windows
//   feed_list_selection.cpp       selecting lines, and moving prices and lines between lists
//   feed_list_supply.cpp          what the list supplies: nutrients, kilos, dry matter, cost, ratios, mixes
//   feed_list_xml.cpp             the XML element, the list file and the stream form

#pragma once

#include "foundation/feed_enumerations.h"
#include "foundation/object_serial.h"
#include "foundation/operation_result.h"
#include "foundation/vandrel_date.h"
#include "nutrition/feed_info.h"
#include "nutrition/feed_list_lines.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <set>
#include <vector>

class XmlLineWriter;

class FeedListWindows;
class TBrand;
class TFeed;
class TFeedCollection;
class TStable;
struct TFeedListEntry;

// A brand as the brand filters show it: its display name and the brand.
struct TBrandListEntry
{
    QString Name;
    const TBrand *Brand = nullptr;
};
using TBrandList = std::vector<TBrandListEntry>;

// A ration or a catalogue of feeds: one line per feed ID with kilograms, price and meals. The list
// never owns feeds: each line's feed is looked up in the merged working collection (values per kg
// feed) when it is needed, so a list survives every rebuild of that collection. A line whose feed
// the collection lacks (or all lines, while there is no collection) stays in the list; each
// operation says whether it skips such a line. Lines are kept in ascending order of feed ID, which
// is the order every "first" and "last" below refers to.
class TFeedList
{
public:
    // LastUpdated is now.
    TFeedList();
    explicit TFeedList(const QString &name);

    // The list's number among the program's objects.
    TObjectSerial Serial;

    // A new list holding everything the source's file would hold (lines with meals, mix flag and
    // type, last update), named source name + "-" + the translation of "CopyTxt". Selections and
    // the other kind flags are not copied; the source is not changed.
    static std::unique_ptr<TFeedList> CreateCopyFeedList(const TFeedList &source);
    // "FeedListTest" with lines for the two smallest feed IDs from 0 up that the merged collection
    // holds, each with Kilo = the ID and Price = ID x 2.5; fewer lines when it holds fewer.
    static std::unique_ptr<TFeedList> CreateTest();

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
    const std::map<int, TFeedInfo> &Lines() const { return FeedListFeedDict.Items(); }

    // Lines and their feeds in the merged collection.
    // The merged working collection; none before the user's feeds are loaded.
    static TFeedCollection *MergedFeedCollection();
    // The feed of the ID in the merged collection, or none.
    static TFeed *GetFeed(int ID);
    // The lines whose feed the merged collection holds, in line order, each with its feed and ID
    // (none without a collection). Kept until the set of lines or the collection changes.
    const std::vector<TResolvedFeedLine> &LinesWithFeeds() const;
    // The feed of the last line whose feed has exactly this name, or none.
    TFeed *GetFeed(const QString &name) const;
    // The last line whose feed has exactly this name, or none.
    TFeedInfo *GetInfoByName(const QString &name);
    // Removes the line of the merged collection's (first) feed of exactly this name.
    void RemoveInfo(const QString &name);
    void RemoveFeedsNotInFeedCollection();
    // Appends the decimal IDs of the lines whose feed is missing, then sorts all of texts as text.
    void ReportFeedsNotInFeedCollection(QStringList &texts) const;
    // Empties the list and adds an empty line for every feed (every user feed) of the collection;
    // nothing happens without a collection.
    void RepresentFeedsInFeedCollection(const TFeedCollection *collection);
    void RepresentUserFeedsInFeedCollection(const TFeedCollection *collection);
    bool IsFeedNameDuplicated(const QString &name) const;
    // The feed of the first line whose feed is a pasture; none when there is none.
    TFeed *GetFirstPastureFeed() const;
    bool HasPastureFeed() const;
    // The first line whose feed is a roughage; -2147483647 when there is none.
    int GetFirstRoughageFeedID() const;
    // The user's requirement setup as text.
    static QString InfoStreng();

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

    // Selections by feed (feed_list_feed_selection.cpp); lines whose feed is missing are skipped
    // unless said otherwise. A generic feed is one whose brand name contains "GENERIC".
    // Selects every line whose feed has exactly this name.
    void SelectFeed(const QString &feedName);
    // Every line with a feed becomes selected exactly when its type is in the class of the number:
    // 0 roughage, 1 concentrate and grain, 2 vitamin/mineral mix, 3 and 4 digestive and medical;
    // any other number names no type.
    void SelectAllFeedClassIdenticalFeeds(int feedClassID);
    void AddSelectionOfFeedClassIdenticalFeeds(int feedClassID);
    void SelectAllFeedTypeIdenticalFeeds(TFeedType feedType);
    // Clears every flag, then selects the generic feeds of the type.
    void SelectAllFeedTypeIdenticalGenericFeeds(TFeedType feedType);
    // Additionally selects the lines whose feed has exactly that brand name / brand ID.
    void SelectBrandedFeeds(const QString &brandName);
    void SelectBrandedFeeds(int brandID);
    int SelectedCount(TFeedType feedType) const;
    void GetNamesOfSelectedFeedsAsStringList(QStringList &texts) const;
    // Empty when nothing is selected; otherwise the names, each followed by CR LF.
    QString GetNamesOfSelectedFeedsAsText() const;

    // Ordered lists (feed_list_feed_orders.cpp). Every order ends in the feed ID, so two feeds of
    // one name both appear, each in its place; the name lists follow the ID lists one to one.
    // The feeds by type (enumeration order), then name.
    std::vector<int> TypeSortedFeedIDs() const;
    void GetFeedNamesTypeSortedAsStringList(QStringList &texts) const;
    // Empties texts, then the IDs in that order: the order in which windows and reports show a
    // list's feeds.
    void GetFeedIDsTypeSortedAsStringList(QStringList &texts) const;
    // The selected feeds grouped by brand in the order of GetBrandObjectsInStringList, each brand's
    // feeds by name.
    std::vector<int> SelectedFeedIDsBrandSorted() const;
    void GetNamesOfSelectedFeedsBrandSortedAsStringList(QStringList &texts) const;
    // The selected feeds by price, the highest first (equal prices in reverse line order).
    std::vector<int> SelectedFeedIDsSortedOnPrice() const;
    // Empties texts, then the names in that order.
    void GetNamesOfSelectedFeedsSortedOnPrice(QStringList &texts) const;
    // The generic feeds of the roughage class (hay, haylage, pasture, roots, feed mix/TMR) or of
    // the concentrate class (grain, concentrate), type by type, each type's names sorted; nothing
    // for another class. Leaves exactly the generic feeds of the last type processed selected.
    void GetSortedGenericFeedTypedFeedNamesList(TFeedClass feedClass, QStringList &sortedNames);
    void GetSortedGenericRoughageNameList(QStringList &sortedNames);
    // Appends the IDs of the brand's feeds, ordered by feed name.
    void GetBrandFeedIDsAlphabeticallySortedAsStringList(int brandID, QStringList &texts) const;

    // Names, IDs and counts.
    void GetFeedIDsAsStringList(QStringList &texts) const;
    void GetUserFeedIDsAsStringList(QStringList &texts) const;
    void GetFeedNamesAsStringList(QStringList &texts) const;
    // The names, each followed by CR LF; "0 " + "feedsTxt" and CR LF for a list without lines.
    QString GetFeedNamesAsString() const;
    void GetFeedNamesForAFeedTypeAsStringList(QStringList &texts, TFeedType feedType) const;
    // Per feed: name + "  Amount(kg) = " + kilograms + " Price = " + price.
    void GetFeedNamesKilosAsStringList(QStringList &texts) const;
    int GetFeedCount(TFeedClass feedClass) const;
    int GetFeedCount(TFeedType feedType) const;

    // Brands (feed_list_brands.cpp).
    // The brands of the list's feeds as the brand filters show them: the generic brands (the
    // active country's first, the others by name), then the user's own brand, then every other
    // brand by name; two brands of one name each have an entry, in the order of their first feeds.
    // Feeds whose brand the catalogue lacks are left out.
    void GetBrandObjectsInStringList(TBrandList &brandNames) const;
    // The brands of the IDs in that order: brandIDs are the distinct brand IDs of a list's feeds in
    // the order of their first feeds; IDs the catalogue lacks are left out. The entries are added
    // to brandNames, whose earlier entries are sorted with the companies.
    static void GetBrandObjectsOfBrandIDs(const std::vector<int> &brandIDs, TBrandList &brandNames);
    // The same, keeping the brands that have a feed of the class index (0 roughage, 1 concentrate,
    // 2 supplement, 3 digestive/medical, 4 other).
    void GetBrandObjectsInBrandListByFeedClassID(TBrandList &brandList, int feedClassID) const;
    // The same for every class index at once (one look at each line): a class without a feed is
    // absent.
    std::map<int, TBrandList> BrandObjectsByFeedClassID() const;
    // The number of lines whose feed is of the brand of one of the texts, summed over the texts.
    // A text is a brand as the brand filters show it: a brand's name, a generic brand's national
    // name (the generic text alone standing for the active country's generic brand) or the
    // my-feeds text.
    int BrandBasedFeedCount(const QStringList &brandList) const;
    // The lines whose feed is of a real brand: neither generic nor the user's own.
    int BrandedFeedsCount() const;
    void RemoveBrandInfos(int brandID);
    // Lines with a price other than 0; brandID -1 counts every line, another brand ID only the
    // lines whose feed has that brand.
    int PricedFeedCount(int brandID) const;
    // name + " = " + price per priced line with a feed, sorted, each followed by CR LF.
    QString PricedFeedsText() const;

    // Test listing: an empty line, "FeedList count = " + count, the names with kilograms and
    // prices, an empty line; the text form keeps the first 21 lines, each followed by CR LF.
    void TestReport(QStringList &reportList) const;
    QString TestReportText() const;

    // Prices and lines between lists.
    // Every line whose ID is also in the donor takes the donor line's price; with omitZeroPrices a
    // donor price of exactly 0 is not taken.
    void TransferFeedPricesFrom(const TFeedList &donor, bool omitZeroPrices = false);
    // For every selected line of the source: a line of the same ID takes its price (kilograms and
    // meals stay); otherwise a copy of its price and kilograms is added.
    void TransferSelectedFeedInfos(const TFeedList &source);

    // Meals.
    // Every line given out in that many meals of nothing yet (TFeedInfo::ResetMeals).
    void ResetMeals(int numberOfMeals);
    void SetTempMealAllocations();
    bool HasAllocatedMeals() const;

    // Supply totals (feed_list_supply.cpp). A line contributes to a nutrient when the merged
    // collection holds its feed and the feed has the nutrient; the value per kg feed is the feed's
    // GetNutrientValue (energy and protein in the user's outputs). No value is kept: each sum reads
    // the lines and their feeds as they are (only where they lie is kept, TFeedListLines).
    double TotalAmountOfNutrientGiven(const QString &nutrient) const;
    double TotalAmountOfNutrientGivenFromFeedClass(const QString &nutrient, TFeedClass feedClass) const;
    // The supply in one meal (0 = first meal) from the meal slots of the last SetTempMealAllocations.
    double MealAmountOfNutrientGiven(const QString &nutrient, int mealNo) const;
    double MealAmountOfBucketFeedNutrientGiven(const QString &nutrient, int mealNo) const;
    double NutrientGivenInSelectedFeeds(const QString &nutrient) const;
    // The iron supply with the iron of roughages counted at half.
    double GetTrueIron() const;
    // The part of an amount of iron in a feed of the type that GetTrueIron counts.
    static double TrueIronOf(TFeedType type, double iron);
    // (Na / 23 + K / 39.1 - (Cl / 35.5 + S / 16)) x 1000 over the daily supplies: milliequivalents
    // per day for supplies in grams.
    double DCABBalance() const;
    // Supply of the first over supply of the second; 0 when the second is 0.
    double RationNutrientRatio(const QString &nutrient1, const QString &nutrient2) const;
    QString RationNutrientRatioText(const QString &nutrient1, const QString &nutrient2) const;
    // Kilograms of feed of every line, whether its feed exists or not.
    double TotalKiloFeed() const;
    // Kilograms of dry matter of the lines whose feed exists.
    double TotalKiloDM() const;
    double TotalKiloDMFromFeedClass(TFeedClass feedClass) const;
    // Dry matter in percent of the whole list; 100 for a list without kilograms.
    double FeedMixDryMater() const;
    // Cost per day of the lines whose feed exists.
    double RationPrice() const;
    QString RationPriceInfo() const;
    // A new blank feed of the user's own (brand 6, origin the user's requirements country, today).
    static std::unique_ptr<TFeed> GetInitializedNewEditFeed();
    // The selected lines combined into one new feed with values per kg dry matter: each nutrient of
    // the organizer's sequence is the selected lines' supply over their dry matter, and the dry
    // matter is theirs. Energy and protein are worked out in the default systems of the new feed's
    // origin country, the systems in which a feed stores them. None when no selected line has dry
    // matter. The caller owns the feed.
    std::unique_ptr<TFeed> CombineFeedListFeedsToOneFeed() const;

    // The list's icon, its report pages and its windows (feed_list_reports.cpp). Feed and list
    // names are HTML-escaped in the pages.
    // The list's picture in the shared image list: 33 stable list, else 32 guaranty list, else 34
    // mix list, else 85 quick list, else 91 user list, else 48 open list, else 30.
    int FeedListIcon() const;
    // The prices of every priced feed grouped by brand. Leaves exactly the lines with a price
    // above 0 selected.
    QString GetAllFeedPricesAsHTML();
    // The prices of the brand's feeds by name, 0 included; lines joined by CR LF.
    QString GetSelectedBrandFeedPricesAsHTML(int brandID) const;
    // For a mix list: the recipe (the price per kg of mix when the lines have prices, every feed
    // with its share and kilograms) and the values of the feed combined from all lines, per kg feed
    // and per kg dry matter, under the name "NutrientsTxt" (+ " (" + horseFeedName + ")" when given).
    // Empty for another list and for a list without dry matter. The selections are kept.
    QString FeedMixRecipeAndFeedAnalysisAsHTML(const QString &horseFeedName);
    // The recipe alone; empty for a list that is not a mix list.
    QString FeedMixRecipeAsHTML() const;
    // The combined feed's complete values without the legend; empty when the list has no dry matter.
    QString FeedMixAnalysisAsHTML();
    // Records the start checksum, writes the undo mirror (not for the guaranty list) and shows the
    // list's feed-list window.
    void ShowfrmFeedListInfo(FeedListWindows &windows);
    // Records the start checksum, removes the lines whose feed the merged collection lacks (telling
    // the user which) and shows the list's feed-mix window.
    void ShowfrmFeedCalculator(FeedListWindows &windows);

    // The FeedList element and the files made of it.
    // Appends the FeedList element at indent: Name (Base64), LastUpdated, for a mix list MixFeedList
    // and FeedType, a line of blanks, and FeedInfoList with one FeedInfo per line.
    void FeedListAsXML(QStringList &lines, int indent) const;
    void FeedListAsXML(XmlLineWriter &writer, int indent) const;
    void AsXML(QStringList &lines, int indent) const { FeedListAsXML(lines, indent); }
    // Reads a FeedList element; the lines read are added to those present. A missing or unreadable
    // LastUpdated reads as now and an unreadable FeedInfo is skipped: the rest of the list is kept.
    // A LastUpdated that cannot be read, each line skipped for want of a readable FeedID and each
    // amount or price refused (TFeedInfo::LoadFromXMLNode) is added to the problems (when given).
    void LoadFromXMLNode(const pugi::xml_node &node, QStringList *problems = nullptr);
    // The feed-list file. Saving tells the user when it fails (the old file then stays); after a
    // successful save the list counts as unchanged.
    OperationResult SaveToFile(const QString &fileName);
    // Reads a feed-list file; a file whose root is not FeedList reads nothing and is no failure.
    // A file that cannot be read or parsed fails with the parser's message, for the caller to report.
    // What the list could not take of a file that parses (LoadFromXMLNode's problems) is told here.
    OperationResult LoadFromFile(const QString &fileName);
    // The same document in memory.
    QByteArray SaveToStream() const;
    // Reads such a document; tells the user and returns false when it does not parse or its root
    // is not FeedList.
    bool LoadfromStream(const QByteArray &stream);

    // Diagnostic and XML-object text forms.
    QString FeedListAsXMLString() const;
    void FeedListAsTVandrelXMLObjectXML(QStringList &lines, int indent) const;

    // File names. The list's name becomes a file name only as a legal file name, cut to fit.
    QString FeedListObjectFileName() const; // legal name + ".xml"
    static QString FeedListFilePath();      // the feed folder of the active country
    QString FeedListFileName() const;       // FeedListFilePath + FeedListObjectFileName
    QString GlobalFeedlistFileName() const; // the same path; the folder is not created
    // True when a list of one of the names would share a file with a list of this name: their
    // legal file names are one, ignoring case. A new or renamed list takes only a name not taken.
    static bool FeedListNameTaken(const QString &name, const QStringList &names);

    // The undo mirror (feed_list_mirror.cpp): a copy of the list written when its window opens,
    // from which the window's changes can be dropped. Each list writes a mirror file of its own in
    // the temporary folder, so that lists whose names give one legal file name never share one.
    // Writes the mirror (in place of this list's earlier one) and notes which of the user's own
    // feeds exist now. A failed write is told and leaves the list without a mirror.
    OperationResult SaveMirrorXML();
    // The mirror's file; empty while the list has none.
    QString MirrorFileName() const { return FMirrorFileName; }
    // Deletes the undo mirror when it exists.
    void DeleteMirrorXMLFile();
    // Drops the changes made since the mirror was written: the list is emptied and filled from the
    // mirror, then the user's own feeds that were made meanwhile (lines with negative IDs that the
    // mirror lacks and that the user's collection did not hold when the mirror was written) are
    // removed by the feed system, which saves the user's feeds and rebuilds the merged collection,
    // unless another list, quick list or ration holds them (TFeedSystem::IsFeedInUse).
    // An own feed that existed before is never removed. Nothing happens without a mirror; a
    // mirror that cannot be read is told and changes nothing.
    void ReloadMirrorXML();

    // Exchange files (feed_list_exchange.cpp): the list together with copies of its feeds, so that
    // another installation can take it in.
    // Appends the FeedListExport element: the FeedList element, an empty line and a FeedCollection
    // element with a copy of every line's feed, values per kg dry matter.
    void AsExportXML(QStringList &lines, int indent) const;
    // Export folder + legal name + ExportImportFileSuffix.
    static inline const QString ExportImportFileSuffix = QStringLiteral("_FeedsExportImport.xml");
    QString ExportImportFileName() const;
    // Writes the exchange file (the element alone, no declaration) and tells the user where it
    // went, or that it could not be written.
    OperationResult SaveAsExportFile() const;
    QString SavedMessage(const QString &fileName) const;
    // True when the file parses and its document element is FeedListExport; a file larger than
    // FeedListExchangeFileMaxBytes (outside_feed_texts.h) is not read and is none.
    static bool IsXMLExportFile(const QString &fileName);
    // Reads an exchange file with matching of its feeds (LoadFromXMLExportNode); a file that does
    // not parse, holds no FeedListExport or no FeedList in it, or is larger than
    // FeedListExchangeFileMaxBytes is told and leaves the list as it was.
    bool ImportFromXMLExportFile(const QString &fileName);
    // Takes in a FeedListExport element: name, last update and mix flag from its FeedList, and a
    // line for every line whose feed the element carries, under the ID that feed has for this
    // user: a web-service feed this user has keeps its ID; otherwise a user feed of the same name
    // that is compatible is taken; otherwise the feed becomes a new user feed under a new negative
    // ID. Lines present before stay; a line taken in keeps its meals (selections are not taken
    // over). New feeds are saved with the user's feeds and the merged collection is rebuilt at
    // once, so every imported line finds its feed. The autosave pauses meanwhile. False, and
    // nothing changed, when the element holds no FeedList or the user's feeds are not loaded yet.
    // Problems in the element's feeds are told, as when reading without matching. The names and
    // descriptions of the feeds it carries are cut to what a feed keeps (outside_feed_texts.h)
    // before they are matched, which one message tells.
    bool LoadFromXMLExportNode(const pugi::xml_node &node);
    // While one lives, LoadFromXMLExportNode also keeps every line whose feed the element lacks,
    // under its own ID with its feed missing, as a plain FeedList keeps it: for the restore of
    // this user's own export, whose IDs are this user's, and for a horse taken in from a file,
    // whose ration keeps its lines as in its own stable. A file may come from another user
    // (Senders): an own feed's ID (below 0) that one of this user's feeds bears names another
    // feed here, and that line is left out and noted in the innermost guard (LeftOut). Guards
    // nest, the innermost one holds; they belong to one thread.
    class KeepLinesOfMissingFeeds
    {
    public:
        enum class TLineIDs { ThisUsers, Senders };
        explicit KeepLinesOfMissingFeeds(TLineIDs IDs = TLineIDs::ThisUsers);
        ~KeepLinesOfMissingFeeds();
        KeepLinesOfMissingFeeds(const KeepLinesOfMissingFeeds &) = delete;
        KeepLinesOfMissingFeeds &operator=(const KeepLinesOfMissingFeeds &) = delete;
        static bool Active();
        // Whether the innermost guard reads lines under a sender's IDs.
        static bool SendersIDs();
        // Notes the ID of a line left out in the innermost guard.
        static void NoteLeftOut(int ID);
        // The IDs of the lines left out while this guard was the innermost one, as text.
        const QStringList &LeftOut() const { return m_leftOut; }

    private:
        KeepLinesOfMissingFeeds *m_outer;
        TLineIDs m_IDs;
        QStringList m_leftOut;
    };
    // While one lives, LoadFromXMLExportNode leaves the user's feeds and the autosave alone: an
    // element that would add feeds to the user's own is only noted (AddedNone turns false), and its
    // list is to be dropped. For reading many elements side by side on helper threads against
    // feeds nobody changes meanwhile, under a pause the caller holds. Guards belong to one thread.
    class MatchWithoutAddingFeeds
    {
    public:
        MatchWithoutAddingFeeds();
        ~MatchWithoutAddingFeeds();
        MatchWithoutAddingFeeds(const MatchWithoutAddingFeeds &) = delete;
        MatchWithoutAddingFeeds &operator=(const MatchWithoutAddingFeeds &) = delete;
        // False once an element read under this guard would have added feeds.
        bool AddedNone() const;
        static bool Active();
        static void NoteFeedsToAdd();

    private:
        bool m_wouldAddBefore;
    };
    // Read the list and the element's feeds as they are, without matching.
    bool ImportFromXMLExportFile(const QString &fileName, TFeedCollection &feedCollection);
    bool LoadFromXMLExportNodeToFeedCollection(const pugi::xml_node &node, TFeedCollection &feedCollection);
    // True when the file is an analysis file of a known laboratory; a file that cannot be read
    // is told and gives false.
    static bool IsValidVandrelXMLFile(const QString &fileName);
    // A new own feed read from a laboratory analysis file (feed_list_analysis.cpp), completed from
    // the template feed of its kind of roughage when the merged collection has one. None when the
    // file is no analysis file or its import failed (the user was told). The caller owns the feed.
    static std::unique_ptr<TFeed> LoadFromXMLFeedAnalysisFile(const QString &fileName);

    // Checksums.
    // A hash of the lines (ID, kilograms, price, meals) and of their feeds' own checksums: any
    // change the user makes to a line changes it. An empty list gives 0. It is never stored.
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
    // The stable that owns a stable list: a handle the layers above set and read; the list never
    // dereferences it.
    TStable *OwnerStable = nullptr;

private:
    // The lines whose feed the merged collection holds (only the selected ones when asked), in
    // line order.
    std::vector<TFeedListEntry> Entries(bool selectedOnly) const;
    // The names of the feeds of the IDs, in that order.
    static QStringList FeedNames(const std::vector<int> &IDs);
    // The lines combined into one feed (CombineFeedListFeedsToOneFeed over every line) with values
    // per kg feed; the selection flags are left as they were. None without dry matter.
    std::unique_ptr<TFeed> CombinedFeedPerKgFeed();
    // The recipe page: head, title, price line, the table of the feeds' shares. CR LF lines.
    QStringList FeedMixRecipeLines() const;
    // A generic feed: its brand name contains "GENERIC".
    static bool IsGenericFeed(const TFeed &feed);

    TDateTime FLastUpdated;
    TFeedListLines FeedListFeedDict;
    // The undo mirror's file and the user's own feeds when it was written.
    QString FMirrorFileName;
    std::set<int> FMirrorUserFeedIDs;
};

// Keeps the selection flags of a list: the lines selected when the keeper was made are exactly the
// selected ones again when it goes (lines added meanwhile end up not selected).
class TFeedListSelectionKeeper
{
public:
    explicit TFeedListSelectionKeeper(TFeedList &list);
    ~TFeedListSelectionKeeper();
    TFeedListSelectionKeeper(const TFeedListSelectionKeeper &) = delete;
    TFeedListSelectionKeeper &operator=(const TFeedListSelectionKeeper &) = delete;

private:
    TFeedList &m_list;
    std::vector<int> m_selected;
};
