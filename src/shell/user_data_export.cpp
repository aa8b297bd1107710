#include "shell/user_data_export.h"

#include "foundation/app_context.h"
#include "foundation/background_writes.h"
#include "foundation/held_messages_prompter.h"
#include "foundation/message_dialogs.h"
#include "foundation/parallel_for_holding_messages.h"
#include "foundation/preferences.h"
#include "foundation/progress_reporter.h"
#include "foundation/shell_services.h"
#include "foundation/text_file.h"
#include "foundation/translate_text.h"
#include "foundation/work_beside_event_loop.h"
#include "foundation/xml_line_writer.h"
#include "horses/stable.h"
#include "nutrition/feed_list.h"
#include "nutrition/feed_list_export.h"
#include "nutrition/nutrition_context.h"
#include "shell/navigation_tree.h"

#include <QDir>
#include <QWidget>

#include <atomic>
#include <exception>
#include <functional>
#include <optional>
#include <string>

std::vector<const TFeedList *> BackupedUserFeedLists(const TNavigationTree &tree)
{
    // The stables' lists sit below their stables' nodes and are not carried: the top level holds
    // all the others, and the horses' nodes need not be walked.
    std::vector<const TFeedList *> lists;
    for (const TFeedList *list : tree.TopLevelFeedLists()) {
        if (list->IsStableFeedList || list->IsGuarantyFeedList || list->IsQuickFeedList
            || list->IsOpenSourceFeedList)
            continue;
        lists.push_back(list);
    }
    return lists;
}

QStringList GetBackupedUserFeedListNames(const TNavigationTree &tree)
{
    QStringList names;
    for (const TFeedList *list : BackupedUserFeedLists(tree))
        names << list->FeedListName;
    return names;
}

namespace {

// The stable's element in the export, with the whole stable feed list beside the export form's
// lines in use, so that a restore brings the stable back as it was, followed by a blank line. A
// stable whose element cannot be built is told and gives no bytes.
std::string ExportedStableBytes(const TStable &stable)
{
    // The horses of the stable naming the same feed share its element.
    const FeedListExportFeedReuse reuseFeeds;
    XmlLineWriter element;
    try {
        // The stable's export element sits two levels below the root; the list whole beside it
        // spares the copies of the feeds no horse eats.
        stable.AsExportXML(
            element, 2,
            [&stable](XmlLineWriter &inner, int indent) {
                if (!stable.StableFeedList)
                    return;
                inner.StartTag(indent, BackupStableFeedListTag);
                stable.StableFeedList->FeedListAsXML(inner, indent + 2);
                inner.EndTag(indent, BackupStableFeedListTag);
            },
            TStable::ExportedFeedLines::FeedsInUse);
    } catch (const std::exception &e) {
        ShowClassicMessage(TranslateKey("ErrorCouldNotCreateExportXmlTxt").arg(QString::fromUtf8(e.what())));
        return {};
    }
    element.BlankLine(0);
    return element.TakeBytes();
}

bool WriteBytes(const TFileBytesSink &write, const std::string &bytes)
{
    return write(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
}

// What an export writes, taken from the tree on the windows' thread: the stables in name order and
// the feed lists the export carries.
struct TExportContent
{
    std::vector<TStable *> Stables;
    std::vector<const TFeedList *> FeedLists;
};

TExportContent ExportContentOf(const TNavigationTree &tree)
{
    return {tree.StablesInNameOrder(), BackupedUserFeedLists(tree)};
}

// The export file's bytes (UTF-8 with byte-order mark, CR LF), handed to write piece by piece: the
// stables' elements are made side by side and written in name order as they come; written() after
// each stable's turn.
OperationResult WriteUserDataExport(const TExportContent &content, const TFileBytesSink &write,
                                    const std::function<void()> &written)
{
    // Horses and stables naming the same feed share its element.
    const FeedListExportFeedReuse reuseFeeds;
    XmlLineWriter head;
    head.ByteOrderMark();
    head.Line(u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    head.StartTag(0, "VandrelUserDataExport");
    head.StartTag(2, "StableExportCollection");
    // Once a piece could not be written, the elements still to come need not be made.
    std::atomic<bool> writing = WriteBytes(write, head.Bytes());

    // The feeds the helpers look up are there before they start, not made by the first to ask.
    Nutrition();
    const std::vector<TStable *> &stables = content.Stables;
    std::vector<std::string> elements(stables.size());
    ParallelForHoldingMessages(
        int(stables.size()),
        [&](int index) {
            if (writing)
                elements[size_t(index)] = ExportedStableBytes(*stables[size_t(index)]);
        },
        [&](int index) {
            if (writing && !WriteBytes(write, elements[size_t(index)]))
                writing = false;
            std::string().swap(elements[size_t(index)]);
            if (written)
                written();
        });

    XmlLineWriter tail;
    tail.EndTag(2, "StableExportCollection");
    for (const TFeedList *list : content.FeedLists)
        WriteFeedListExport(*list, tail, 2);
    tail.EndTag(0, "VandrelUserDataExport");
    if (writing)
        WriteBytes(write, tail.Bytes());
    return OperationResult::success();
}

OperationResult SaveUserDataExport(const TExportContent &content, const QString &fileName,
                                   const std::function<void()> &written = {})
{
    return SaveProducedBytesToFile(
        fileName, [&](const TFileBytesSink &write) { return WriteUserDataExport(content, write, written); });
}

ShellServices *ExportShell()
{
    AppContext *context = AppContext::current();
    return context ? context->shell : nullptr;
}

// The progress window shown for the lifetime of the guard, with the caption; modal meanwhile, so
// that the window system keeps it over the windows that wait for it.
class ModalProgress
{
public:
    ModalProgress(ProgressReporter &progress, const QString &caption)
        : m_progress(progress), m_window(dynamic_cast<QWidget *>(&progress))
    {
        if (m_window) {
            m_before = m_window->windowModality();
            // The modality of a window takes effect when it is shown.
            m_window->hide();
            m_window->setWindowModality(Qt::ApplicationModal);
        }
        m_progress.Init(caption);
    }
    ~ModalProgress()
    {
        m_progress.Hide();
        if (m_window)
            m_window->setWindowModality(m_before);
    }
    ModalProgress(const ModalProgress &) = delete;
    ModalProgress &operator=(const ModalProgress &) = delete;

private:
    ProgressReporter &m_progress;
    QWidget *m_window;
    Qt::WindowModality m_before = Qt::NonModal;
};

} // namespace

OperationResult MakeExportBackupFile(const TNavigationTree &tree, const QString &fileName)
{
    // The export is written beside the autosave's files, not while they are.
    WaitForBackgroundWrites();
    return SaveUserDataExport(ExportContentOf(tree), fileName);
}

OperationResult MakeExportBackupFileAside(const TNavigationTree &tree, const QString &fileName,
                                          ProgressReporter &progress)
{
    // No tick runs while the stables are read on the other threads: neither its step that moves
    // typed text into the horses nor its steps that make the stables' parts. Its write still
    // running is waited for, as every write beside its files waits.
    const AutosavePause pause(ExportShell());
    WaitForBackgroundWrites();
    const TExportContent content = ExportContentOf(tree);
    // The feeds the other threads look up are made here, not by the first of them to ask.
    Nutrition();
    std::optional<OperationResult> saved;
    // The messages of the stables' elements are held on the export's thread and told here once the
    // write has ended, before its outcome.
    HeldMessagesPrompter held;
    {
        const ModalProgress shown(progress, TranslateText(QStringLiteral("ExportFileTxt")));
        progress.ReportTask(QDir::toNativeSeparators(fileName));
        progress.SetMax(int(content.Stables.size()));
        std::atomic<int> stablesWritten = 0;
        int reported = -1;
        RunBesideEventLoop(
            [&] {
                const ThreadPrompterScope scope(held);
                saved = SaveUserDataExport(content, fileName, [&stablesWritten] { ++stablesWritten; });
            },
            [&] {
                if (const int now = stablesWritten; now != reported)
                    progress.ReportProgress(reported = now);
            });
    }
    for (const HeldMessage &message : held.heldMessages())
        ShowHeldMessage(message);
    return *saved;
}

QString UserDataExportFileName(const QDateTime &now)
{
    return TPreferences::DefaultBackupFolder() + QStringLiteral("UserDataExport_")
        + now.toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss")) + QStringLiteral(".xml");
}
