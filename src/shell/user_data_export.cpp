#include "shell/user_data_export.h"

#include "foundation/background_writes.h"
#include "foundation/message_dialogs.h"
#include "foundation/preferences.h"
#include "foundation/text_file.h"
#include "foundation/translate_text.h"
#include "foundation/xml_line_writer.h"
#include "horses/stable.h"
#include "nutrition/feed_list.h"
#include "nutrition/feed_list_export.h"
#include "shell/navigation_tree.h"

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
// lines in use, so that a restore brings the stable back as it was. A stable whose element cannot
// be built is told and writes nothing.
void WriteExportedStable(const TStable &stable, XmlLineWriter &writer)
{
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
        ShowClassicMessage(TranslateText(QStringLiteral("ErrorTxt"))
                           + QStringLiteral("Could not create XML for userdata\r\n") + QString::fromUtf8(e.what()));
        return;
    }
    element.BlankLine(0);
    writer.AppendBytes(element.Bytes());
}

// The export file's bytes: UTF-8 with byte-order mark, CR LF.
std::string UserDataExportBytes(const TNavigationTree &tree)
{
    // Horses and stables naming the same feed share its element.
    const FeedListExportFeedReuse reuseFeeds;
    XmlLineWriter writer;
    writer.ByteOrderMark();
    writer.Line(u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    writer.StartTag(0, "VandrelUserDataExport");
    writer.StartTag(2, "StableExportCollection");
    for (const TStable *stable : tree.StablesInNameOrder())
        WriteExportedStable(*stable, writer);
    writer.EndTag(2, "StableExportCollection");
    for (const TFeedList *list : BackupedUserFeedLists(tree))
        WriteFeedListExport(*list, writer, 2);
    writer.EndTag(0, "VandrelUserDataExport");
    return writer.TakeBytes();
}

} // namespace

OperationResult MakeExportBackupFile(const TNavigationTree &tree, const QString &fileName)
{
    // The export is written beside the autosave's files, not while they are.
    WaitForBackgroundWrites();
    const std::string bytes = UserDataExportBytes(tree);
    return SaveBytesToFile(fileName, QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size())));
}

QString UserDataExportFileName(const QDateTime &now)
{
    return TPreferences::DefaultBackupFolder() + QStringLiteral("UserDataExport_")
        + now.toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss")) + QStringLiteral(".xml");
}
