#include "shell/user_data_export.h"

#include "foundation/message_dialogs.h"
#include "foundation/preferences.h"
#include "foundation/text_file.h"
#include "foundation/translate_text.h"
#include "horses/stable.h"
#include "nutrition/feed_list.h"
#include "shell/navigation_tree.h"

#include <exception>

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

QStringList UserDataExportLines(const TNavigationTree &tree)
{
    QStringList lines{QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"),
                      QStringLiteral("<VandrelUserDataExport>"), QStringLiteral("  <StableExportCollection>")};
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
        lines << element << QString();
    }
    lines << QStringLiteral("  </StableExportCollection>");
    for (const QString &name : GetBackupedUserFeedListNames(tree))
        if (const TFeedList *list = tree.GetFeedList(name))
            list->AsExportXML(lines, 2);
    lines << QStringLiteral("</VandrelUserDataExport>");
    return lines;
}

OperationResult MakeExportBackupFile(const TNavigationTree &tree, const QString &fileName)
{
    return SaveTextLines(fileName, UserDataExportLines(tree));
}

QString UserDataExportFileName(const QDateTime &now)
{
    return TPreferences::DefaultBackupFolder() + QStringLiteral("UserDataExport_")
        + now.toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss")) + QStringLiteral(".xml");
}
