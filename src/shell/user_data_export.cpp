#include "shell/user_data_export.h"

#include "foundation/background_writes.h"
#include "foundation/message_dialogs.h"
#include "foundation/parallel_for_holding_messages.h"
#include "foundation/preferences.h"
#include "foundation/text_file.h"
#include "foundation/translate_text.h"
#include "foundation/xml_line_writer.h"
#include "horses/stable.h"
#include "nutrition/feed_list.h"
#include "nutrition/feed_list_export.h"
#include "nutrition/nutrition_context.h"
#include "shell/navigation_tree.h"

#include <atomic>
#include <exception>
#include <string>

std::vector<const TFeedList *> BackupedUserFeedLists(const TNavigationTree &tree)
{
    // One walk of the tree: a lookup by name per list would walk it again for every list.
    std::vector<const TFeedList *> lists;
    for (const QTreeWidgetItem *node : tree.NodesInTreeOrder()) {
        const TFeedList *list = tree.FeedListOf(node);
        if (!list || list->IsStableFeedList || list->IsGuarantyFeedList || list->IsQuickFeedList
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

// The export file's bytes (UTF-8 with byte-order mark, CR LF), handed to write piece by piece: the
// stables' elements are made side by side and written in name order as they come.
OperationResult WriteUserDataExport(const TNavigationTree &tree, const TFileBytesSink &write)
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
    const std::vector<TStable *> stables = tree.StablesInNameOrder();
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
        });

    XmlLineWriter tail;
    tail.EndTag(2, "StableExportCollection");
    for (const TFeedList *list : BackupedUserFeedLists(tree))
        WriteFeedListExport(*list, tail, 2);
    tail.EndTag(0, "VandrelUserDataExport");
    if (writing)
        WriteBytes(write, tail.Bytes());
    return OperationResult::success();
}

} // namespace

OperationResult MakeExportBackupFile(const TNavigationTree &tree, const QString &fileName)
{
    // The export is written beside the autosave's files, not while they are.
    WaitForBackgroundWrites();
    return SaveProducedBytesToFile(fileName,
                                   [&tree](const TFileBytesSink &write) { return WriteUserDataExport(tree, write); });
}

QString UserDataExportFileName(const QDateTime &now)
{
    return TPreferences::DefaultBackupFolder() + QStringLiteral("UserDataExport_")
        + now.toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss")) + QStringLiteral(".xml");
}
