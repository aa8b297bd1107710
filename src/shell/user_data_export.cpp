#include "shell/user_data_export.h"

#include "foundation/message_dialogs.h"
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
