// The delete commands of TTreeCommands.
#include "shell/tree_commands.h"

#include "foundation/app_context.h"
#include "foundation/folder_routines.h"
#include "foundation/message_dialogs.h"
#include "foundation/preferences.h"
#include "foundation/prompter.h"
#include "foundation/translate_text.h"
#include "horses/horse.h"
#include "horses/horse_groups.h"
#include "horses/stable.h"
#include "nutrition/feed_list.h"
#include "presentation/horse_group_rules.h"
#include "presentation/tree_questions.h"
#include "shell/navigation_tree.h"
#include "widgets/window_registry.h"

#include <QDir>
#include <QFile>
#include <QMdiSubWindow>
#include <QTreeWidget>

namespace {
// True when the user answers the question Yes.
bool ConfirmDeletion(const PromptQuestion &question)
{
    return UserPrompter().ask(question) == mrYes;
}
} // namespace

void TTreeCommands::popDeleteItemClick()
{
    QTreeWidgetItem *node = selectedNode();
    if (TStable *stable = m_tree.StableOf(node)) {
        if (ConfirmDeletion(StableDeletionQuestion(stable->StableName())))
            DeleteStableByNode(node);
    } else if (THorse *horse = m_tree.HorseOf(node)) {
        DragHorseID = 0;
        TStable *owner = m_tree.OwningStableOf(node);
        if (!owner) {
            ShowClassicMessage(TranslateKey("ErrorTxt") + QStringLiteral(": ") + TranslateKey("IllegalOperationTxt"));
        } else if (ConfirmDeletion(HorseDeletionQuestion(horse->HorseName))) {
            QTreeWidgetItem *stableNode = node->parent();
            DeleteHorseByNode(node, *owner);
            stableNode->setExpanded(true);
        }
    } else if (TFeedList *list = m_tree.FeedListOf(node); list && !list->IsStableFeedList) {
        if (list->IsGuarantyFeedList || list->IsUserFeedList)
            return;
        if (ConfirmDeletion(FeedListDeletionQuestion(list->FeedListName, list->IsOpenSourceFeedList)))
            DeleteFeedlistByNode(node);
    }
    m_tree.UpdatetvAllIconsVer3();
    refreshCommandStates();
}

void TTreeCommands::DeleteHorseByNode(QTreeWidgetItem *horseNode, TStable &stable)
{
    THorse *horse = m_tree.HorseOf(horseNode);
    if (!horse)
        return;
    // The window's last edits count for nothing now: it closes without asking.
    keepHorseWindowEdits(*horse);
    stable.DeleteHorse(horse->HorseName);
}

void TTreeCommands::closeFeedListWindows(TFeedList &list) const
{
    list.StartChecksum = list.CheckSumNow();
    if (!m_windows.Registry)
        return;
    // Both windows a list can have: its feed-list window and, for a mix list, its feed-mix window.
    for (const TWindowKind kind : {TWindowKind::FeedList, TWindowKind::FeedMix})
        m_windows.Registry->Discard(WindowKeyOf(kind, list));
}

void TTreeCommands::DeleteStableByNode(QTreeWidgetItem *stableNode)
{
    TStable *stable = m_tree.StableOf(stableNode);
    if (!stable || stableNode->parent())
        return;
    // Every window is told first that its object is unchanged, so that none asks whether to save
    // and none stays open on an object that is freed: the horses' and the group horses' windows.
    if (m_windows.Horses)
        for (const auto &entry : stable->HorseCollection.Horses())
            m_windows.Horses->CloseHorseWindowQuietly(*entry.second);
    for (const auto &group : stable->HorseGroups.Groups())
        CloseGroupHorseWindows(*stable, *group);
    if (stable->StableFeedList)
        closeFeedListWindows(*stable->StableFeedList);
    if (const TWindowKey key = WindowKeyOf(TWindowKind::Stable, *stable); openWindow(key)) {
        stable->StartChecksum = stable->CheckSumNow();
        // Its closing registers a name typed in it: the report folder is known only afterwards.
        m_windows.Registry->Close(key);
        m_windows.Registry->Discard(key);
    }
    const QString reports = QDir::cleanPath(TPreferences::UserReportsFolder() + stable->StableNameComponent());
    stable->DeleteReportFiles(true);
    m_tree.DeleteStableNode(stableNode);
    if (QDir(reports).exists() && IsPathInsideFolder(reports, TPreferences::UserReportsFolder())
        && !QDir(reports).removeRecursively())
        ShowClassicMessage(TranslateKey("ErrorTxt") + QLatin1Char(' ') + TranslateKey("DeleteTxt")
                           + QStringLiteral("\r\n") + reports);
}

void TTreeCommands::DeleteFeedlistByNode(QTreeWidgetItem *feedListNode)
{
    TFeedList *list = m_tree.FeedListOf(feedListNode);
    if (!list || feedListNode->parent())
        return;
    closeFeedListWindows(*list);
    const QString file = list->FeedListFileName();
    if (QFile::exists(file) && !QFile::remove(file))
        ShowClassicMessage(TranslateKey("ErrorTxt") + QLatin1Char(' ') + TranslateKey("DeleteTxt")
                           + QStringLiteral("\r\n") + file);
    m_tree.DeleteFeedListNode(feedListNode);
}
