#include "shell/user_data_restore.h"

#include "foundation/app_context.h"
#include "foundation/clock.h"
#include "foundation/held_messages_prompter.h"
#include "foundation/message_dialogs.h"
#include "foundation/parallel_for_holding_messages.h"
#include "foundation/preferences.h"
#include "foundation/progress_reporter.h"
#include "foundation/shell_services.h"
#include "foundation/short_date_text.h"
#include "foundation/text_file.h"
#include "foundation/translate_text.h"
#include "foundation/xml_reader.h"
#include "horses/stable.h"
#include "horses/stable_elements_reading.h"
#include "nutrition/feed.h"
#include "nutrition/feed_collection.h"
#include "nutrition/feed_element_reuse.h"
#include "nutrition/feed_list.h"
#include "nutrition/feed_system.h"
#include "nutrition/nutrition_context.h"
#include "shell/deferred_prompter.h"
#include "shell/navigation_tree.h"
#include "shell/user_data_export.h"
#include "shell/user_data_export_parts.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <atomic>
#include <functional>
#include <vector>

TParsedUserDataExport::TParsedUserDataExport() : UserFeeds(std::make_unique<TFeedCollection>())
{
    UserFeeds->SetFeedsExpressedPerKgDM(true);
}
TParsedUserDataExport::~TParsedUserDataExport() = default;
TParsedUserDataExport::TParsedUserDataExport(TParsedUserDataExport &&) noexcept = default;
TParsedUserDataExport &TParsedUserDataExport::operator=(TParsedUserDataExport &&) noexcept = default;

namespace {

const QString RestoreCRLF = QStringLiteral("\r\n");

// Reads one FeedListExport: the list as it was written and the own feeds it carries. False, with
// the reason, when anything of it cannot be read.
bool ReadRestoredFeedList(const pugi::xml_node &node, TParsedUserDataExport &parsed, QString *why)
{
    const pugi::xml_node listNode = node.child("FeedList");
    if (!listNode) {
        *why = TranslateKey("FeedListExportWithoutFeedListTxt");
        return false;
    }
    auto list = std::make_unique<TFeedList>();
    QStringList problems;
    list->LoadFromXMLNode(listNode, &problems);
    TFeedCollection carried;
    carried.SetFeedsExpressedPerKgDM(true);
    problems << carried.LoadFromXMLNode(node.child("FeedCollection"), Nutrition().GBrands);
    if (!problems.isEmpty()) {
        *why = list->FeedListName + QStringLiteral(": ") + problems.mid(0, 10).join(RestoreCRLF);
        return false;
    }
    for (const auto &[ID, feed] : carried.Feeds())
        if (ID < 0 && !parsed.UserFeeds->HasFeed(ID))
            parsed.UserFeeds->AddFeed(ID, carried.GetFeedCopy(ID));
    parsed.FeedLists.push_back(std::move(list));
    return true;
}

// While the export's stables are read, their rations are matched against the export's own feeds,
// not the user's present ones. A feed the matching adds goes into the export's collection, whose
// file for that time lies in the temporary folder. The user's collection comes back afterwards,
// with the merged collection rebuilt when the matching touched it.
class TRestoreFeedsInPlace
{
public:
    explicit TRestoreFeedsInPlace(TFeedCollection &exported) : m_system(Nutrition().FeedSystem), m_exported(exported)
    {
        m_exported.SetCollFileName(TPreferences::TempFolder() + QStringLiteral("RestoreUserFeedCollection.xml"));
        m_countBefore = m_exported.Feeds().size();
        m_user = std::move(m_system.GUserFeedCollection);
        m_system.GUserFeedCollection.reset(&m_exported);
    }
    ~TRestoreFeedsInPlace()
    {
        (void)m_system.GUserFeedCollection.release();
        m_system.GUserFeedCollection = std::move(m_user);
        m_exported.SetCollFileName(QString());
        if (m_exported.Feeds().size() != m_countBefore) {
            m_system.BuildMergedFeedCollection();
            if (m_system.OnUserFeedsChanged)
                m_system.OnUserFeedsChanged();
        }
    }
    TRestoreFeedsInPlace(const TRestoreFeedsInPlace &) = delete;
    TRestoreFeedsInPlace &operator=(const TRestoreFeedsInPlace &) = delete;

private:
    TFeedSystem &m_system;
    TFeedCollection &m_exported;
    std::unique_ptr<TFeedCollection> m_user;
    size_t m_countBefore = 0;
};

// The stable feed list as the export carried it whole, in place of the lines in use that the
// export form gives it; a stable without that element keeps what the export form gave.
bool ReadWholeStableFeedList(const pugi::xml_node &stableNode, TStable &stable, QString *why)
{
    const pugi::xml_node whole = stableNode.child(BackupStableFeedListTag).child("FeedList");
    if (!whole || !stable.StableFeedList)
        return true;
    QStringList problems;
    stable.StableFeedList->Clear();
    stable.StableFeedList->LoadFromXMLNode(whole, &problems);
    if (problems.isEmpty())
        return true;
    *why = stable.StableName() + QStringLiteral(": ") + problems.mid(0, 10).join(RestoreCRLF);
    return false;
}

// Reads one stable of the export, with the whole stable feed list it carries. False, with the reason,
// when it cannot be read in full.
bool ReadRestoredStable(const pugi::xml_node &node, std::unique_ptr<TStable> &stable, QString *why)
{
    stable = std::make_unique<TStable>();
    const OperationResult read = stable->LoadFromXMLNode(node);
    if (!read) {
        *why = read.message;
        return false;
    }
    return ReadWholeStableFeedList(node, *stable, why);
}

// One stable read on a helper thread, and how the reading went.
struct TRestoredStableReading
{
    std::unique_ptr<TStable> stable;
    bool read = false;
    // The reading would add own feeds or asked the user something: the stable is read again in turn.
    bool again = false;
    QString why;
    // What the reading told the user, held until the reading is taken.
    std::vector<HeldMessage> messages;
};

// A stable element of the export, found on the thread that reads it: a node of the whole document,
// or its part of the text parsed into holder. An empty node when the part does not parse.
using TStableElementAt = std::function<pugi::xml_node(size_t at, pugi::xml_document &holder)>;

// How the reading of the stables went; unparsed: a stable's part did not parse by itself, and the
// whole document is to be read instead.
enum class TStablesReading { Read, NotRead, Unparsed };

// Reads the stables side by side on the machine's cores against the export's own feeds, which
// none of the readings changes. Takes the stables into parsed in file order, with what their
// readings told the user, up to the first whose lists would add own feeds or that asks the user
// something, and gives its index (the count of elements when there is none): the
// stables from there on are to be read one after the other. NotRead, with the reason, when a
// stable before it cannot be read.
TStablesReading ReadRestoredStablesSideBySide(size_t count, const TStableElementAt &elementAt,
                                              TParsedUserDataExport &parsed, size_t &firstToReadInTurn, QString *why,
                                              ProgressPacer &pacer)
{
    PrepareStableReadingSideBySide();
    std::vector<TRestoredStableReading> readings(count);
    // Elements after a failed or stopped one need no reading.
    std::atomic<size_t> firstStop{count};
    std::atomic<bool> unparsed{false};
    std::atomic<int> readCount{0};
    const auto stopAt = [&firstStop](size_t at) {
        size_t stop = firstStop.load();
        while (at < stop && !firstStop.compare_exchange_weak(stop, at)) {
        }
    };
    const bool kept = ParallelForHoldingMessagesWhenKept(
        int(count),
        [&](int index) {
            const size_t at = size_t(index);
            // The tree outlives the guards, which keep nodes of it. Every element is found here,
            // also those read in turn afterwards: a part that does not parse sends the caller to
            // the whole document before any stable has told the user anything.
            pugi::xml_document holder;
            const pugi::xml_node element = elementAt(at, holder);
            if (!element) {
                unparsed.store(true);
                stopAt(at);
                return;
            }
            if (at > firstStop.load(std::memory_order_relaxed))
                return;
            // The guards of the reading belong to the thread that reads.
            const FeedElementReuse reuseFeeds;
            const TFeedList::KeepLinesOfMissingFeeds keepLines;
            const TFeedList::MatchWithoutAddingFeeds matchOnly;
            TRestoredStableReading &reading = readings[at];
            // A reading that is made again in turn tells the user only then.
            HeldMessagesPrompter held;
            {
                const ThreadPrompterScope quiet(held);
                try {
                    reading.read = ReadRestoredStable(element, reading.stable, &reading.why);
                    reading.again = !matchOnly.AddedNone();
                } catch (const QuestionOffMainThread &) {
                    reading.again = true;
                }
            }
            reading.messages = held.heldMessages();
            if (!reading.read || reading.again)
                stopAt(at);
            ++readCount;
        },
        [&unparsed] { return !unparsed.load(); }, [](int) {}, [&] { pacer.Report(readCount.load()); });
    if (!kept)
        return TStablesReading::Unparsed;
    for (size_t at = 0; at < readings.size(); ++at) {
        TRestoredStableReading &reading = readings[at];
        if (reading.again) {
            firstToReadInTurn = at;
            return TStablesReading::Read;
        }
        for (const HeldMessage &message : reading.messages)
            ShowHeldMessage(message);
        if (!reading.read) {
            *why = reading.why;
            return TStablesReading::NotRead;
        }
        parsed.Stables.push_back(std::move(reading.stable));
    }
    firstToReadInTurn = readings.size();
    return TStablesReading::Read;
}

TStablesReading ReadRestoredStables(size_t count, const TStableElementAt &elementAt, TParsedUserDataExport &parsed,
                                    QString *why, ProgressReporter &progress)
{
    ProgressPacer pacer(progress, int(count));
    const TRestoreFeedsInPlace feeds(*parsed.UserFeeds);
    // The export is this user's own: a ration line whose feed was in no collection at export time
    // comes back as it was, its feed still missing.
    const TFeedList::KeepLinesOfMissingFeeds keepLines;
    size_t firstToReadInTurn = 0;
    if (const TStablesReading sideBySide =
            ReadRestoredStablesSideBySide(count, elementAt, parsed, firstToReadInTurn, why, pacer);
        sideBySide != TStablesReading::Read)
        return sideBySide;
    // A stable whose lists add own feeds changes what the stables after it are matched against.
    for (size_t at = firstToReadInTurn; at < count; ++at) {
        pugi::xml_document holder;
        const pugi::xml_node element = elementAt(at, holder);
        if (!element)
            return TStablesReading::Unparsed;
        const FeedElementReuse reuseFeeds;
        std::unique_ptr<TStable> stable;
        if (!ReadRestoredStable(element, stable, why))
            return TStablesReading::NotRead;
        parsed.Stables.push_back(std::move(stable));
        pacer.Report(int(at + 1));
    }
    pacer.Report(int(count));
    return TStablesReading::Read;
}

// Reads the export part by part (see user_data_export_parts.h). None with why empty when the text
// cannot be read this way, none with the reason when a feed list or stable cannot be read.
std::optional<TParsedUserDataExport> ParseUserDataExportInParts(const QString &fileName, QString *why,
                                                                ProgressReporter &progress)
{
    // The file stays open from the scan to the last part: a file put in its place meanwhile
    // changes nothing that is read.
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return std::nullopt;
    const std::optional<TUserDataExportParts> parts = FindUserDataExportParts(file);
    if (!parts)
        return std::nullopt;
    TParsedUserDataExport parsed;
    {
        // Each distinct feed element of the lists is read once; the lists' trees outlive the guard.
        std::vector<pugi::xml_document> lists(parts->FeedLists.size());
        const FeedElementReuse reuseFeeds;
        for (size_t at = 0; at < lists.size(); ++at) {
            const QByteArray &listText = parts->FeedLists[at];
            if (!lists[at].load_buffer(listText.constData(), size_t(listText.size()), pugi::parse_default,
                                       pugi::encoding_utf8))
                return std::nullopt;
            if (!ReadRestoredFeedList(lists[at].document_element(), parsed, why))
                return std::nullopt;
        }
    }
    const TStableElementAt partAt = [&parts, &file](size_t at, pugi::xml_document &holder) {
        QByteArray bytes;
        return ReadUserDataExportPart(file, parts->Stables[at], bytes)
                && holder.load_buffer(bytes.constData(), size_t(bytes.size()), pugi::parse_default, pugi::encoding_utf8)
            ? holder.document_element()
            : pugi::xml_node();
    };
    switch (ReadRestoredStables(parts->Stables.size(), partAt, parsed, why, progress)) {
    case TStablesReading::Read:
        // A file written over where it lies while it was read may hold parts of two versions.
        if (file.size() == parts->Size)
            return parsed;
        break;
    case TStablesReading::NotRead:
        return std::nullopt;
    case TStablesReading::Unparsed:
        break;
    }
    why->clear();
    return std::nullopt;
}

// Reads the export as one document.
std::optional<TParsedUserDataExport> ParseWholeUserDataExport(const QString &fileName, QString *why,
                                                              ProgressReporter &progress)
{
    XmlDocument document;
    // Every horse and stable carries the feeds it names: each distinct feed element is read once.
    const FeedElementReuse reuseFeeds;
    if (!document.loadFile(fileName))
        *why = document.errorMessage();
    else if (!document.hasDocumentElement("VandrelUserDataExport"))
        *why = TranslateKey("FileIsNoUserDataExportTxt");
    else if (!document.documentElement().child("StableExportCollection"))
        *why = TranslateKey("FileHoldsNoStableExportCollectionTxt");
    if (!why->isEmpty())
        return std::nullopt;
    TParsedUserDataExport parsed;
    for (pugi::xml_node node = document.documentElement().child("FeedListExport"); node;
         node = node.next_sibling("FeedListExport"))
        if (!ReadRestoredFeedList(node, parsed, why))
            return std::nullopt;
    std::vector<pugi::xml_node> elements;
    const pugi::xml_node collection = document.documentElement().child("StableExportCollection");
    for (pugi::xml_node node = collection.child("Stable"); node; node = node.next_sibling("Stable"))
        elements.push_back(node);
    const TStableElementAt nodeAt = [&elements](size_t at, pugi::xml_document &) { return elements[at]; };
    if (ReadRestoredStables(elements.size(), nodeAt, parsed, why, progress) != TStablesReading::Read)
        return std::nullopt;
    return parsed;
}

// The export file is sound, but what it would replace could not be written aside first.
QString RestoreNotStartedText(const QString &fileName, const QString &why)
{
    return TranslateText(QStringLiteral("InstallBackupTxt")) + QStringLiteral(": ")
        + TranslateTextLowerFirst(QStringLiteral("CancelledTxt")) + RestoreCRLF
        + TranslateText(QStringLiteral("CouldNotSaveTxt")) + QStringLiteral(": ") + why + RestoreCRLF + RestoreCRLF
        + fileName;
}

// A window the user kept open holds an object the restore would replace.
QString RestoreWindowsOpenText(const QString &fileName)
{
    return TranslateText(QStringLiteral("InstallBackupTxt")) + QStringLiteral(": ")
        + TranslateTextLowerFirst(QStringLiteral("CancelledTxt")) + RestoreCRLF
        + TranslateText(QStringLiteral("CloseOpenWindowsTxt")) + RestoreCRLF + RestoreCRLF + fileName;
}

// The restore is done, or done but for the saves that failed, and the replaced data lie in the folder.
QString RestoreDoneText(const TRestoreResult &result)
{
    const QString outcome = result.Unsaved.isEmpty()
        ? TranslateTextLowerFirst(QStringLiteral("CompletedTxt")) + QStringLiteral("!")
        : TranslateText(QStringLiteral("ErrorTxt")) + RestoreCRLF + TranslateText(QStringLiteral("CouldNotSaveTxt"))
            + QStringLiteral(":") + RestoreCRLF + result.Unsaved.join(RestoreCRLF);
    return TranslateText(QStringLiteral("InstallBackupTxt")) + QStringLiteral(": ") + outcome + RestoreCRLF
        + RestoreCRLF + TranslateText(QStringLiteral("BackupDataTxt")) + QStringLiteral(":") + RestoreCRLF
        + result.ReplacedFolder;
}

QString RestoreCancelledText(const QString &fileName, const QString &why)
{
    return TranslateText(QStringLiteral("IllegalTxt")) + QLatin1Char(' ')
        + TranslateTextLowerFirst(QStringLiteral("ImportFileTxt")) + RestoreCRLF
        + TranslateText(QStringLiteral("ImportTxt")) + QLatin1Char(' ')
        + TranslateTextLowerFirst(QStringLiteral("CancelledTxt")) + RestoreCRLF + fileName + RestoreCRLF + RestoreCRLF
        + why;
}

// Writes the stables and own feeds the restore replaces into a folder of their own; the bar counts
// the pieces of the stables' document: its head, each stable and its tail.
OperationResult WriteReplacedState(const QString &folder, const TRestoreHooks &hooks, int stables,
                                   ProgressReporter &progress)
{
    if (!QDir().mkpath(folder))
        return OperationResult::failure(TranslateText(QStringLiteral("FailedToCreateTxt")) + QLatin1Char(' ') + folder);
    if (!hooks.StablesDocument)
        return OperationResult::failure(TranslateKey("NoStablesDocumentTxt"));
    progress.ReportTask(TranslateText(QStringLiteral("BackupDataTxt")) + QStringLiteral(": ") + folder);
    ProgressPacer pacer(progress, stables + 2);
    int pieces = 0;
    // Written as it is made, never held whole.
    const OperationResult saved =
        SaveProducedBytesToFile(folder + QStringLiteral("UserData.xml"), [&](const TFileBytesSink &write) {
            return hooks.StablesDocument([&](QByteArrayView piece) {
                pacer.Report(++pieces);
                return write(piece);
            });
        });
    if (!saved)
        return saved;
    const TFeedCollection *userFeeds = Nutrition().FeedSystem.GUserFeedCollection.get();
    if (!userFeeds)
        return OperationResult::success();
    return userFeeds->SaveToNamedFileCleartext(folder + QStringLiteral("UserFeedCollection.xml"));
}

// A list name none of the taken names is, ignoring case: name, then name + " -Dup", " --Dup", ...;
// it joins the taken names.
QString FreeRestoredListName(QStringList &taken, const QString &name)
{
    QString candidate = name;
    for (int hyphens = 1; taken.contains(candidate, Qt::CaseInsensitive); ++hyphens)
        candidate = name + QLatin1Char(' ') + QString(hyphens, QLatin1Char('-')) + QStringLiteral("Dup");
    taken << candidate;
    return candidate;
}

// Notes a save of the restore that failed. Each save tells its failure itself; the restore holds
// those messages back (held) and tells every failure once, in its own message.
void KeepUnsaved(const OperationResult &saved, TRestoreResult &result)
{
    if (!saved)
        result.Unsaved << saved.message;
}

// The swap: the export's own feeds replace the user's, the tree is built anew from the feed-list
// files and takes the export's lists and stables.
void SwapInRestoredData(TNavigationTree &tree, TParsedUserDataExport &parsed, const QDate &backupDate,
                        const TRestoreHooks &hooks, TRestoreResult &result)
{
    HeldMessagesPrompter held;
    TFeedSystem &feedSystem = Nutrition().FeedSystem;
    if (feedSystem.GUserFeedCollection) {
        TFeedCollection &user = *feedSystem.GUserFeedCollection;
        user.Clear();
        for (const auto &[ID, feed] : parsed.UserFeeds->Feeds())
            user.AddFeed(ID, parsed.UserFeeds->GetFeedCopy(ID));
        const ThreadPrompterScope quiet(held);
        KeepUnsaved(feedSystem.SaveUserFeedsAndRefresh(), result);
    }
    tree.Clear();
    if (hooks.BootFeedListNodes)
        hooks.BootFeedListNodes();
    // The names of the tree's lists, gathered once: each restored list's name joins them.
    QStringList takenListNames;
    tree.GetAllFeedListNames(takenListNames);
    for (std::unique_ptr<TFeedList> &list : parsed.FeedLists) {
        // The own-feeds list is built from the user's feeds, which now are the export's.
        if (list->FeedListName == hooks.MyFeedsListName)
            continue;
        list->FeedListName = FreeRestoredListName(takenListNames, RestoredFeedListName(list->FeedListName, backupDate));
        list->IsGuarantyFeedList = false;
        TFeedList *added = tree.AddGlobalFeedlist(std::move(list));
        const ThreadPrompterScope quiet(held);
        KeepUnsaved(added->SaveToFile(added->FeedListFileName()), result);
        ++result.FeedLists;
    }
    tree.AddStablesInOrder(parsed.Stables);
    result.Stables += int(parsed.Stables.size());
    tree.UpdatetvAllIconsVer3();
}

ShellServices *RestoreShell()
{
    AppContext *context = AppContext::current();
    return context ? context->shell : nullptr;
}

} // namespace

std::optional<TParsedUserDataExport> ParseUserDataExport(const QString &fileName, QString *why,
                                                         ProgressReporter *progress)
{
    ProgressReporter &shown = progress ? *progress : Progress();
    QString reason;
    std::optional<TParsedUserDataExport> parsed = ParseUserDataExportInParts(fileName, &reason, shown);
    if (!parsed && reason.isEmpty())
        parsed = ParseWholeUserDataExport(fileName, &reason, shown);
    if (!parsed && why)
        *why = reason;
    return parsed;
}

QString RestoredFeedListName(const QString &name, const QDate &backupDate)
{
    return name + QStringLiteral("_Backup")
        + QLocale().toString(backupDate, ShortDateFormat()).replace(QLatin1Char('/'), QLatin1Char('_'));
}

QString BeforeRestoreFolder(const QString &backupRoot, const QDateTime &now)
{
    const QString base =
        backupRoot + QStringLiteral("BeforeRestore_") + now.toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss"));
    QString folder = base;
    for (int n = 2; QFileInfo::exists(folder); ++n)
        folder = base + QStringLiteral(" (%1)").arg(n);
    return folder + QLatin1Char('/');
}

TRestoreResult LoadVarnokBackupFile(TNavigationTree &tree, const QString &fileName, const QDate &backupDate,
                                    const TRestoreHooks &hooks, bool deleteFile)
{
    TRestoreResult result;
    if (!QFileInfo::exists(fileName)) {
        ShowClassicMessage(TranslateText(QStringLiteral("FileTxt")) + QLatin1Char(' ')
                           + TranslateTextLowerFirst(QStringLiteral("NotFoundTxt")) + RestoreCRLF + fileName);
        return result;
    }
    // The autosave must not write a tree that is half the old and half the restored data; the
    // pause is counted, so the nested pauses of the feed matching cannot end it.
    const AutosavePause pause(RestoreShell());
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The progress window shows each step, and the windows repaint meanwhile.
    ProgressReporter &progress = Progress();
    progress.Init(TranslateText(QStringLiteral("InstallBackupTxt")));
    progress.ReportTask(TranslateText(QStringLiteral("ReadingTxt")) + QStringLiteral(": ") + fileName);
    QString why;
    // What the reading tells (a message for each damaged horse) is held and told with the outcome,
    // in its one message, a run of many of one kind as one.
    DeferredPrompter told(UserPrompter());
    std::optional<TParsedUserDataExport> parsed;
    {
        const ThreadPrompterScope scope(told);
        parsed = ParseUserDataExport(fileName, &why, &progress);
    }
    QString failure;
    if (!parsed) {
        failure = RestoreCancelledText(fileName, why);
    } else {
        const QString folder = BeforeRestoreFolder(TPreferences::DefaultBackupFolder(), Clock::now());
        const OperationResult aside = WriteReplacedState(folder, hooks, int(tree.Stables().size()), progress);
        if (!aside) {
            failure = RestoreNotStartedText(fileName, aside.message);
        } else if (hooks.CloseObjectWindows && !hooks.CloseObjectWindows()) {
            // Nothing was replaced: the copy set aside goes again.
            QDir(folder).removeRecursively();
            failure = RestoreWindowsOpenText(fileName);
        } else {
            result.ReplacedFolder = folder;
            progress.ReportTask(TranslateText(QStringLiteral("StablesTxt")) + QStringLiteral(": ")
                                + QString::number(parsed->Stables.size()));
            SwapInRestoredData(tree, *parsed, backupDate, hooks, result);
            result.Restored = true;
        }
    }
    QApplication::restoreOverrideCursor();
    progress.Hide();
    const QStringList outcome = QStringList{failure.isEmpty() ? RestoreDoneText(result) : failure} + told.Release();
    ShowClassicMessage(outcome.join(RestoreCRLF + RestoreCRLF));
    // A download of this run goes once it was read, installed or not; a file the user picked stays.
    if (deleteFile)
        QFile::remove(fileName);
    return result;
}
