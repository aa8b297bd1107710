/*
 * Builds a set of callbacks through which the feed-mix windows reach the tree, the quick lists and
 * the horse windows. Nothing is copied up front: each callback asks its source when called, so the
 * answers follow later changes. Apart from the guaranty list's name, they work through captured
 * references, so shell, work and horses must outlive the returned environment and all its copies.
 */
#include "shell/feed_mix_environment_of.h"

#include "foundation/app_context.h"
#include "foundation/shell_services.h"
#include "horses/horse.h"
#include "horses/stable.h"
#include "nutrition/feed_list.h"
#include "nutrition/feed_list_collection.h"
#include "presentation/horse_tabs.h"
#include "shell/navigation_tree.h"
#include "shell/shell_context.h"
#include "shell/start_of_work.h"
#include "shell/vandrel_classes.h"
#include "windows/horse/horse_window.h"
#include "windows/horse/horse_window_registry.h"

#include <QTreeWidget>

TFeedMixEnvironment FeedMixEnvironmentOf(TShellContext &shell, TStartOfWork &work, THorseWindowRegistry &horses)
{
    TFeedMixEnvironment environment;
    environment.FeedListNames = [&work] {
        QStringList names;
        work.Tree().GetAllFeedListNames(names);
        return names;
    };
    environment.ReservedFeedListNames = [&shell] {
        QStringList names;
        // Without quick lists no name is reserved and the result is empty.
        if (shell.VandrelClasses && shell.VandrelClasses->UserFeedListCollection)
            shell.VandrelClasses->UserFeedListCollection->GetFeedListNameList(names);
        return names;
    };
    environment.FeedList = [&work](const QString &name) { return work.Tree().GetFeedList(name); };
    // Ownership of the list passes to the tree; the caller goes on with the pointer it gets back.
    environment.AddFeedList = [&work](std::unique_ptr<TFeedList> list) {
        return work.Tree().AddGlobalFeedlist(std::move(list));
    };
    // Asks the current application context instead of the captured shell, and gives an empty name
    // while there is no context or it has no shell.
    environment.GuarantyFeedListName = [] {
        const AppContext *context = AppContext::current();
        return context && context->shell ? context->shell->guarantyFeedListName() : QString();
    };
    environment.MyFeedsFeedListName = [&work] {
        QStringList names;
        work.Tree().GetAllFeedListNames(names);
        // The first list flagged IsUserFeedList wins; an empty string means there is none.
        for (const QString &name : names)
            if (const TFeedList *list = work.Tree().GetFeedList(name); list && list->IsUserFeedList)
                return name;
        return QString();
    };
    environment.StableNames = [&work] {
        QStringList names;
        work.Tree().GetStableNames(names);
        return names;
    };
    environment.Stable = [&work](const QString &name) { return work.Tree().GetStable(name); };
    environment.StableByID = [&work](quint64 stableID) { return work.Tree().StableByID(stableID); };
    environment.OpenHorseAllocation = [&horses](THorse &horse) {
        // The window must be shown before it is looked up. The main page is chosen before the
        // feeding page, which is a page within it.
        horse.ShowfrmHorseInfo(horses);
        if (TfrmHorse *window = horses.HorseWindow(horse)) {
            window->ShowMainPage(THorseTab::tsFeedsAndfeeding);
            window->ShowFeedingPage(THorseTab::tsAllocateFeed);
        }
    };
    environment.SelectFeedListNode = [&work](const TFeedList &list) {
        // Found by serial number, so a renamed list is still found. Without a node the selection
        // stays as it is.
        if (QTreeWidgetItem *node = work.Tree().FeedListNode(list.Serial.Value()))
            work.Tree().Widget().setCurrentItem(node);
    };
    return environment;
}
