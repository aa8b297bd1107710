#pragma once

// TStable is spread over stable.cpp (data, horses, feed lists, window and names),
// stable_file.cpp (the Stable element and the stable files), stable_nutrient_overview.cpp (the
// semicolon-separated overview) and stable_reports.cpp (the report folder and the six reports).

#include "foundation/horse_enumerations.h"
#include "foundation/object_serial.h"
#include "foundation/operation_result.h"
#include "horses/horse_collection.h"
#include "horses/horse_groups.h"
#include "horses/horse_owner_stable.h"
#include "horses/stable_services.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <pugixml.hpp>

class XmlLineWriter;

class TFeedList;

enum class TStableType { stNormalStable = 0, stModelStable = 1, stWebStable = 2, stArchivedStable = 3 };

// The unit in which the user keeps horses: its horses (active and archived), horse groups, stable
// feed list, quick feed list, the feed list last chosen as a horse diet, meal hours and diary. The
// stable owns its horses and feed lists. It calls up into the tree and the windows only through the
// services it is given.
class TStable : public THorseOwnerStable
{
public:
    // A normal stable with no name, no meal hours and no stable feed list yet.
    TStable();
    // The same with the name; the stable feed list is made and named.
    explicit TStable(const QString &aStableName);
    ~TStable() override;
    TStable(const TStable &) = delete;
    TStable &operator=(const TStable &) = delete;

    StableServices Services;
    // The stable's number among the program's objects.
    const TObjectSerial Serial;
    // Tells the services' change listener that the stable changed (its kind or its horses), so
    // that the tree and the stable's window show it.
    void AnnounceChanged();

    // Name, owner, diary and kinds.
    QString StableName() const override { return FStableName; }
    void SetStableName(const QString &name) { FStableName = name; }
    QString FStableOwner;
    QString StableDiary; // the lines of the stable window's notes
    QString QuickFeedListName;
    QString FPreSelectedBreedGlobalName;
    bool FIsModelHorseStable = false;
    TStableType FStableType = TStableType::stNormalStable;
    // The model flag and the stored type together: a model stable, or a normal one. The change
    // is announced, so that the tree shows the pictures of the new type.
    void SetModelHorseStable(bool model);
    bool UseExportXMLFileMode = false;
    int StartChecksum = 0;
    // The stored type, except that a stored normal stable with the model flag reads as a model stable.
    TStableType StableType() const;
    // 25 for a model stable, 95 for a web stable, 24 otherwise.
    int StableIcon20pix() const;
    // 28 in a model stable, 94 in a web stable, otherwise 27 for a horse on pasture and 26 else.
    int StableHorseIcon20Pix(const THorse &horse) const;
    // The sum of the character codes of the name and the owner.
    int CheckSumNow() const;

    // THorseOwnerStable.
    bool IsModelHorseStable() const override { return FIsModelHorseStable; }
    int NumberOfMeals() const override { return FNumberOfMeals; }
    QStringList MealHours() const override { return FMealHours; }
    QString PreselectedBreedName() const override { return FPreSelectedBreedGlobalName; }
    int VisibleHorseWindowCount() const override { return VisibleHorseScreenCount(); }

    // Meal hours: whole seconds after midnight as decimal text ("28800" is 08:00).
    void SetMealHours(const QStringList &mealHours);
    // Appends 08:00, 12:00, 16:00 and 20:00; the number of meals becomes the number of hours.
    void InitializeMealhours();

    // Horses (names compare exactly).
    THorseCollection HorseCollection;
    THorseGroups HorseGroups;
    // Adds the horse; it belongs to this stable from then on. Returns it (none when the
    // collection is full and the horse was dropped).
    THorse *AddHorse(std::unique_ptr<THorse> horse);
    THorse *GetHorse(const QString &horseName) const { return HorseCollection.GetHorse(horseName); }
    bool HasHorse(const QString &horseName) const { return HorseCollection.HasHorse(horseName); }
    // One of the horses (active or archived) bears the name, letter case ignored.
    bool HasHorseNameIgnoringCase(const QString &horseName) const;
    QStringList HorseNames() const override;
    int GetHorseID(const QString &horseName) const { return HorseCollection.GetHorseID(horseName); }
    // The names of the active (archived) horses, sorted without regard to letter case.
    QStringList ActiveHorseList() const;
    // The active horses in ActiveHorseList order: every one once, also where two bear one name.
    std::vector<THorse *> ActiveHorses() const;
    QStringList ArchivedHorseList() const;
    int ActiveHorseCount() const { return HorseCollection.ActiveCount(); }
    int ArchivedHorseCount() const { return HorseCollection.ArchivedCount(); }
    // Appends the active horses of the category, in ActiveHorseList order.
    void GetActiveHorsesByCategory(TAnimalCategory category, QStringList &sl) const;
    // Appends the pregnant active horses by ascending mating date (among equal dates the later
    // name first), those whose mating date is not set last.
    void GetFoalingList(QStringList &sl) const;
    int QuarantinedHorseCount() const;
    // The active horses whose horse window is open.
    int VisibleHorseScreenCount() const;
    // Appends, by planned date, "<horse>: <treatment>, <planned date>" for the first pending
    // treatment of every active horse that has one.
    void GetPlannedHorseTreatmentsInfo(QStringList &sl) const;
    // The name without its trailing decimal digits, followed by the first of 1, 2, 3, ... that no
    // horse of the stable bears; with Qt::CaseInsensitive a name differing only in letter case
    // counts as borne.
    QString GetFirstFreeHorseName(const QString &horseName, Qt::CaseSensitivity taken = Qt::CaseSensitive) const;

    // Makes a horse of this stable and runs the new-horse wizard. Only an accepted horse joins
    // the stable: until then no tree node, window, autosave or stable window sees it. Accepted,
    // it gets the quick feed list's feeds and its breed picture, takes its place in the tree and
    // its window opens; declined, the stable and its tree are as they were. A failure is returned
    // as "Could not create a new horse..", and the stable is then as it was.
    OperationResult CreateNewHorse();
    // A copy of the horse under the first free name of "<name>_Copy", added, shown in the tree and
    // opened. Returns it; none, with the message "Could not create a horse copy..", on failure.
    THorse *OpprettKopiHest(const THorse &orgHest, OperationResult *result = nullptr);
    // Reads a horse file (an export file or a horse file of its own) into a new horse of this
    // stable. A name the stable has is replaced by the first free one, with its feed list's name,
    // and the user told. Feeds the stable feed list lacks and the merged collection holds get an
    // empty line there. Nothing changes when the file holds no horse. A horse the file gives as
    // archived joins the archive and gets no tree node. An added horse is told as a change of the
    // stable, and given in imported when asked for.
    OperationResult ImportHorse(const QString &fileName, THorse **imported = nullptr);
    // Closes the horse's window without a question, frees the horse and tells that the stable
    // changed; false when there is none.
    bool DeleteHorse(const QString &horseName);
    // Frees every horse.
    void DeleteHorses() { HorseCollection.Clear(); }

    // Feed lists.
    std::unique_ptr<TFeedList> StableFeedList; // none until initialised or loaded
    // The translated "FeedListTxt" + "_" + stable name.
    QString GetStableFeedListName() const;
    // Gives the stable feed list that name; makes the list when missing.
    void SetFeedListName();
    // Makes the stable feed list when missing, flags it as a stable list, names it and gives it an
    // empty line for every feed of the web-service collection.
    void InitializeFeedListWithGuarantyFeeds();
    // The summed daily feed use of the active horses, priced from the stable feed list; rebuilt on
    // every call and owned by the stable.
    const TFeedList &StableFeedRequirements();
    double StableFeedCostPerDay();
    // Sets the feed's price in the feed list of every active horse that has it
    // (THorse::TakeSharedFeedPrice) and tells the listener of each horse it reached, so that an
    // open horse window shows the price and keeps it. The stable feed list stays as it is.
    void ShareFeedPriceWithActiveHorses(int feedID, double price);
    // ShareFeedPriceWithActiveHorses, then saves the stable file (SaveAsLocalFile).
    OperationResult BroadcastFeedprice(int feedID, double newPrice);
    bool IsFeedInUseByHorses(int feedID) const;
    bool HasQuickFeedlist() const { return FQuickFeedList != nullptr; }
    TFeedList *QuickFeedList() const { return FQuickFeedList.get(); }
    void SetQuickFeedList(std::shared_ptr<TFeedList> list) { FQuickFeedList = std::move(list); }
    // Takes a copy of the user's quick feed list of that name; nothing changes when there is none.
    void SetActiveQuickFeedList(const QString &feedListName);
    // The last-diet list becomes a copy of the list's lines with 0 kg per day.
    void SetLastSelectedDiet(const TFeedList &value);
    const TFeedList &LastSelectedHorseDiet() const { return *FLastSelectedHorseDiet; }

    // Window and names.
    // Opens the stable window and records the start checksum; nothing without windows.
    void ShowfrmStableInfo();
    // Renames the stable: its feed list, tree node and report folder follow. The reports are moved
    // (or, when the new folder exists, merged into it) before the old folder goes; a failure is
    // told, keeps the reports where they were and does not stop the rename. A new name equal to
    // the current one changes nothing.
    void RegisterNewStableName(const QString &newStableName);
    // Moves the report folder of that name component, with the stable's own reports in it, to the
    // stable's own folder and name component, as a rename does; nothing when there is no such folder.
    void TakeReportsFiledUnder(const QString &nameComponent);
    // A stable's or horse's name as one part of a file or folder name: DistinctFileNamePart cut to
    // 100 bytes of UTF-8, which leaves room for the words, numbers and dates the report and export
    // files add to it; two names never share it.
    static QString NameComponent(const QString &name);
    // The name component that earlier versions of the program gave a name: its legal file name cut
    // to 100 bytes, shared by names that only differ in what that form cuts or replaces. Reports
    // on disk may still carry it.
    static QString EarlierNameComponent(const QString &name);
    QString StableNameComponent() const { return NameComponent(FStableName); }
    // The active save folder + the stable's name component + "/".
    QString StallDirNavn() const;
    QString TestReport() const { return HorseCollection.Testreport(); }

    // Stable files (stable_file.cpp).
    // The Stable element at indent, in the export form while UseExportXMLFileMode is set.
    void AsXML(QStringList &sl, int indent) const;
    void AsXML(XmlLineWriter &writer, int indent) const;
    QString StableAsXMLString() const;
    // The user-data form of the Stable element (AsXML) in pieces, for a writer that makes it a few
    // horses at a time: what comes before the horses' elements, up to "<HorseCollection>", and what
    // comes after them, from "</HorseCollection>". Between them go the horses' elements
    // (HorseAsXML) at indent + 4, in name order.
    void XMLBeforeHorses(XmlLineWriter &writer, int indent) const;
    void XMLAfterHorses(XmlLineWriter &writer, int indent) const;
    // The lines the export form's stable feed list carries, each with a copy of its feed.
    enum class ExportedFeedLines {
        // Every line of the stable feed list as the user keeps it there (its price and amount),
        // then the feeds in use that it lacks: what the user put in the list comes back.
        WholeStableFeedList,
        // Only the feeds in use, each line as the first horse to eat it has it, and the lines of
        // the user's own feeds: for a file that carries the stable feed list whole beside.
        FeedsInUse,
    };
    // The export form at indent + 2: the horses' export form, FeedListExport holding the whole
    // stable feed list and the feeds in use, no last diet. The stable itself is not changed. The
    // feeds in use are those of the active horses and of the group horses; a line whose feed no
    // collection holds is left out.
    void AsExportXML(QStringList &sl, int indent) const;
    // The same into writer; extra, when given, writes what the element carries besides, after the
    // feed list (at the indent it is given).
    void AsExportXML(XmlLineWriter &writer, int indent,
                     const std::function<void(XmlLineWriter &writer, int indent)> &extra = {},
                     ExportedFeedLines lines = ExportedFeedLines::WholeStableFeedList) const;
    QString StableObjectFileName() const;              // name component + ".xml"
    static QString StableFilePath();                   // the export/import folder
    QString StableFileName() const;                    // export/import folder + name component + ".xml"
    QString ExportImportFileName() const;              // ... + "_StableExportImport.xml"
    QString StableExportImportHorseFilePrefix() const; // ... + "_"
    QString NutrientOverviewFileName() const;          // temporary folder + name component + "_HorseNutrients.csv"
    // The declaration and the element at indent 0, UTF-8 with byte-order mark.
    OperationResult Savetofile(const QString &fileName) const;
    // Savetofile(StableFileName) and the message where it went (or why not).
    OperationResult SaveAsLocalFile() const;
    // The export form at indent 0, no declaration, to ExportImportFileName; unless silent the
    // message where it went.
    OperationResult SaveAsExportFile(bool silent) const;
    // The file parses and its document element is Stable.
    static bool IsXMLExportFile(const QString &fileName);
    // Reads a stable file into this stable and attaches the user's quick feed list it names. A file
    // whose document element is not Stable reads nothing and is no failure; one that does not parse
    // fails with the parser's message.
    OperationResult LoadFromFile(const QString &fileName);
    // Reads a Stable element into this stable. Every element is read on its own: a damaged one is
    // passed over and named in the result (a failure whose message lists what was dropped), the
    // rest is kept. The export form is recognised by its FeedListExport.
    OperationResult LoadFromXMLNode(const pugi::xml_node &stableNode);
    // Writes the nutrient overview of the active horses (semicolon-separated, UTF-8) and tells the
    // user where it went.
    OperationResult HorsesNutrientExcretion();
    // The overview's lines.
    QStringList NutrientOverviewLines() const;

    // Stable reports (stable_reports.cpp).
    // The user reports folder + the name component + "/", made when missing.
    QString ReportFolder() const override;
    // "<30 + kind><word>_<name component>_<today without . and />.htm".
    QString StableInfoFileName(int infoFileNo) const;
    QString PathStableInfoFileName(int infoFileNo) const;
    // The page of the kind (0 to 5); empty for any other kind.
    QString StableInfoPage(int infoFileNo);
    QString StallInfoAsHTML() const;
    QString StableFeedRequirementASHTML();
    QString StableMealsForAllHorsesAsHTML();
    QString StableDailyRationsSummaryAsHTML();
    QString HorseTreatmentsAsHTML() const;
    QString StableExpectedFoalingsAsHTML() const;
    // Writes the page to PathStableInfoFileName, UTF-8 with byte-order mark; a failure is told.
    OperationResult Store_StallInfoFileAsHTML(int fileNo);
    // The files directly in the report folder.
    int ReportFileCount() const;
    // The stable's own report files: "3<digit><word>_<name component>_<date>.htm".
    int StableReportFileCount() const;
    // The report files of one of the stable's horses, of every extension (IsHorseReportFileName).
    int HorseReportFileCount(const QString &horseName) const;
    // Deletes the stable's own report files; with includeHorsesAndFolders the whole report folder.
    // Nothing is deleted that is not strictly inside the user reports folder.
    void DeleteReportFiles(bool includeHorsesAndFolders = false);
    // Deletes the report files of the horse of that name.
    void DeleteHorseReportFiles(const QString &horseName);
    // The file name with its first "_<old name component>_" replaced by "_<name component>_".
    QString UpdateReportFileName(const QString &oldStableName, const QString &oldReportFileName) const;

private:
    // The Stable element in the form, with the stable feed list given and what extra writes last.
    void WriteStableElement(XmlLineWriter &writer, int indent, bool exportForm, const TFeedList &stableFeedList,
                            const std::function<void(XmlLineWriter &writer, int indent)> &extra = {}) const;
    // The element up to its horses, and from after them to its end.
    void writeElementHead(XmlLineWriter &writer, int indent, bool exportForm) const;
    void writeElementTail(XmlLineWriter &writer, int indent, bool exportForm, const TFeedList &stableFeedList,
                          const std::function<void(XmlLineWriter &writer, int indent)> &extra = {}) const;
    // Gives every horse whose name an earlier horse of the stable bears (letter case ignored) the
    // first free "-Dup" form of it (FirstFreeDupName), so that names find one horse each; the
    // active horses come first, each kind in the order it was added. Tells the user of the new
    // names in one short message: the first few renamings, and the count when there are more.
    void GiveHorsesDistinctNames();
    // Removes from the active horses' feed lists the user feeds the user no longer has, and gives
    // the stable feed list a line for every user feed they use. Nothing while the user's feeds are
    // not loaded.
    void CheckUserFeeds();
    // Adds the horse under a new key and gives it this stable as its owning stable.
    THorse *AdoptHorse(std::unique_ptr<THorse> horse);
    // Closes the horse's window without a question, removes its node and report files and frees it.
    void RemoveHorse(THorse &horse);
    // The new horse's tree node and window, after it is added.
    void ShowAddedHorse(THorse &horse, bool placeInNameOrder);
    // Gives the stable's own report files of the folder the new tag instead of the old one; the
    // files that cannot be renamed are told.
    void RenameStableReportFiles(const QString &folder, const QString &oldTag, const QString &newTag) const;
    // Moves or merges the old report folder into the new one; false (told) on failure.
    bool MoveReportFolder(const QString &oldFolder, const QString &newFolder) const;

    QString FStableName;
    int FNumberOfMeals = 0;
    QStringList FMealHours;
    std::unique_ptr<TFeedList> FCumulatedStableFeedList;
    std::shared_ptr<TFeedList> FQuickFeedList;
    std::unique_ptr<TFeedList> FLastSelectedHorseDiet;
};

// What the user is told of a horse that comes in under a new name because its own is taken:
// "<name>: New name = <new name>".
QString HorseRenamedMessage(const QString &oldName, const QString &newName);
