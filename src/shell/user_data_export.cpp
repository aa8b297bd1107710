#include "shell/user_data_export.h"

#include "foundation/message_dialogs.h"
#include "foundation/preferences.h"
#include "foundation/text_file.h"
#include "foundation/translate_text.h"
#include "horses/stable.h"
#include "nutrition/feed_list.h"
#include "nutrition/feed_list_export.h"
#include "shell/navigation_tree.h"

#include <exception>
#include <functional>

QStringList GetBackupedUserFeedListNames(const TNavigationTree &tree)
{
    QStringList all;
    tree.GetAllFeedListNames(all);
    QStringList names;
    for (const QString &name : all) {
        const TFeedList *list = tree.GetFeedList(name);
        if (!list || list->IsStableFeedList || list->IsGuarantyFeedList || list->IsQuickFeedList
            || list->IsOpenSourceFeedList)
            continue;
        names << list->FeedListName;
    }
    return names;
}

namespace {

// Hands the export's lines to sink piece by piece (the opening, each stable, the rest), so that a
// large export need not be held as one list of lines.
void WriteUserDataExport(const TNavigationTree &tree, const std::function<void(const QStringList &)> &sink)
{
    // Horses and stables naming the same feed share its element.
    const FeedListExportFeedReuse reuseFeeds;
    sink({QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"), QStringLiteral("<VandrelUserDataExport>"),
          QStringLiteral("  <StableExportCollection>")});
    for (const TStable *stable : tree.StablesInNameOrder()) {
        QStringList element;
        try {
            // The stable's export element sits two levels below the root.
            stable->AsExportXML(element, 2);
        } catch (const std::exception &e) {
            ShowClassicMessage(TranslateText(QStringLiteral("ErrorTxt"))
                               + QStringLiteral("Could not create XML for userdata\r\n") + QString::fromUtf8(e.what()));
            continue;
        }
        // The export form carries only the stable feed list's lines in use; the whole list rides
        // along, so that a restore brings the stable back as it was.
        if (!element.isEmpty() && stable->StableFeedList) {
            const QString closing = element.takeLast();
            element << QStringLiteral("      <") + QLatin1String(BackupStableFeedListTag) + QLatin1Char('>');
            stable->StableFeedList->FeedListAsXML(element, 8);
            element << QStringLiteral("      </") + QLatin1String(BackupStableFeedListTag) + QLatin1Char('>')
                    << closing;
        }
        element << QString();
        sink(element);
    }
    QStringList rest{QStringLiteral("  </StableExportCollection>")};
    for (const QString &name : GetBackupedUserFeedListNames(tree))
        if (const TFeedList *list = tree.GetFeedList(name))
            list->AsExportXML(rest, 2);
    rest << QStringLiteral("</VandrelUserDataExport>");
    sink(rest);
}

} // namespace

QStringList UserDataExportLines(const TNavigationTree &tree)
{
    QStringList lines;
    WriteUserDataExport(tree, [&lines](const QStringList &piece) { lines << piece; });
    return lines;
}

OperationResult MakeExportBackupFile(const TNavigationTree &tree, const QString &fileName)
{
    // The bytes as SaveTextLines makes them of the lines: byte-order mark, UTF-8, CR LF.
    QByteArray bytes("\xEF\xBB\xBF");
    WriteUserDataExport(tree, [&bytes](const QStringList &piece) {
        for (const QString &line : piece) {
            bytes += line.toUtf8();
            bytes += "\r\n";
        }
    });
    return SaveBytesToFile(fileName, bytes);
}

QString UserDataExportFileName(const QDateTime &now)
{
    return TPreferences::DefaultBackupFolder() + QStringLiteral("UserDataExport_")
        + now.toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss")) + QStringLiteral(".xml");
}
