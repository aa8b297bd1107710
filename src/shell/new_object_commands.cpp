/*
 * Runs the commands that create stables, horses, feed lists and feeds, starting from actions that
 * Connect looks up by name. Handlers serving several actions get the action's name as sender and
 * branch on it. New stables and feed lists are built outside the navigation tree, handed over to
 * it, and then found again as a node that becomes the current one. The horse and feed commands
 * work the other way round: they read the current node first and stop when it does not fit. Hooks
 * such as HideSplash are filled in from outside, so each is tested before it is called.
 */
#include "shell/new_object_commands.h"

#include "foundation/app_context.h"
#include "foundation/file_names.h"
#include "foundation/message_dialogs.h"
#include "foundation/translate_text.h"
#include "foundation/truth_and_letters.h"
#include "horses/stable.h"
#include "nutrition/feed_list.h"
#include "presentation/new_object_names.h"
#include "shell/child_windows.h"
#include "shell/command_states.h"
#include "shell/node_selection.h"
#include "shell/shell_context.h"
#include "shell/start_of_work.h"
#include "windows/feed_list_window.h"
#include "windows/feed_list_window_registry.h"

#include <QAction>
#include <QFile>
#include <QMdiArea>
#include <QTreeWidget>

namespace {

// The menu item and the tool button count alike; a sender with any other name leads to an ordinary
// feed list.
bool IsFeedMixSender(const QString &sender)
{
    return sender == QLatin1String("miNewFeedMix") || sender == QLatin1String("btnNewFeedMix");
}

} // namespace

TNewObjectCommands::TNewObjectCommands(TShellContext &shell, TStartOfWork &work, TCommandStates &states,
                                       QMdiArea *mdiArea)
    : m_shell(shell), m_work(work), m_states(states), m_mdiArea(mdiArea)
{
}

// The model-horse flag, meal hours and guaranty feeds are set while the stable is still held here,
// so the tree receives it complete. Selecting the node comes before the control visibility is
// refreshed, so that the refresh meets the new selection.
TStable *TNewObjectCommands::MakeNewStable(bool NewModelStable)
{
    if (HideSplash)
        HideSplash();
    TNavigationTree &tree = m_work.Tree();
    const QString name = tree.GetFirstFreeStableName(TranslateKey(NewModelStable ? "ModelStableTxt" : "MyStableTxt"));
    auto made = std::make_unique<TStable>(name);
    made->SetModelHorseStable(NewModelStable);
    made->InitializeMealhours();
    made->InitializeFeedListWithGuarantyFeeds();
    // The move leaves made empty, so the pointer handed back by the tree is the one to use from
    // here on.
    TStable *stable = tree.InsertStable(std::move(made));
    QTreeWidgetItem *node = tree.FindStableNode(stable->StableName());
    node->setExpanded(true);
    tree.Widget().setCurrentItem(node);
    tree.UpdatetvAllIconsVer3();
    stable->ShowfrmStableInfo();
    m_states.SetHorseAndStableControlVisibility();
    return stable;
}

// Two senders make an ordinary stable and two a model-horse stable; a name outside these four does
// nothing.
void TNewObjectCommands::actStableNewExecute(const QString &sender)
{
    if (sender == QLatin1String("miMainNewStable") || sender == QLatin1String("btnNewStable"))
        MakeNewStable(false);
    else if (sender == QLatin1String("miNewModelHorseStable") || sender == QLatin1String("btnNewModelHorseStable"))
        MakeNewStable(true);
}

void TNewObjectCommands::actHorseNewExecute()
{
    TNavigationTree &tree = m_work.Tree();
    // A stable's own feed list counts as a place for a new horse too; with another kind of node,
    // or none, the command ends silently.
    if (!StableNodeSelected(tree) && !StableFeedListNodeSelected(tree) && !HorseNodeSelected(tree))
        return;
    // With a horse selected, the new horse joins the horse's stable.
    TStable *stable =
        HorseNodeSelected(tree) ? tree.OwningStableOf(tree.Widget().currentItem()) : tree.SelectedStable();
    if (!stable)
        return;
    // The result only goes to ShowFailure, so the tree and the command states are refreshed
    // whether or not a horse was made.
    ShowFailure(stable->CreateNewHorse());
    if (QTreeWidgetItem *node = tree.FindStableNode(stable->StableName()))
        tree.Widget().expandItem(node);
    tree.UpdatetvAllIconsVer3();
    m_states.SetHorseAndStableControlVisibility();
    if (m_mdiArea)
        CascadeChildWindows(*m_mdiArea);
}

// Without the user-data container or its collection the result is an empty list, which callers can
// use like any other.
QStringList TNewObjectCommands::quickFeedListNames() const
{
    QStringList names;
    if (m_shell.VandrelClasses && m_shell.VandrelClasses->UserFeedListCollection)
        m_shell.VandrelClasses->UserFeedListCollection->GetFeedListNameList(names);
    return names;
}

QStringList TNewObjectCommands::allFeedListNames() const
{
    QStringList names;
    m_work.Tree().GetAllFeedListNames(names);
    return names + quickFeedListNames();
}

// The name passes three gates before the list joins the tree: the prompt, the name check and the
// test for an existing file. For "btnNewFeedMix", mix is true, so FeedMixTxt serves both as the
// base of the proposed name and in the prompt's title; for "btnNewFeedList" the base is empty and
// the title uses FeedListTxt.
void TNewObjectCommands::actFeedlistNewExecute(const QString &sender)
{
    const bool mix = IsFeedMixSender(sender);
    const QString base = mix ? TranslateKey("FeedMixTxt") : QString();
    // Quick list names are passed along because they are not part of the tree, yet the name check
    // below compares against them as well.
    const QString proposal =
        m_work.Tree().GetFirstFreeFeedListName(base, quickFeedListNames(), TranslateKey("MyFeedListTxt"));
    const QString kind = mix ? base : TranslateKey("FeedListTxt");
    const std::optional<QString> typed = UserPrompter().editString(
        TranslateKey("NewTxt") + QLatin1Char(' ') + kind, TranslateKey("NameTxt") + QLatin1Char(':'), proposal);
    // No value ends the command without a message, whereas an empty text goes on to the name
    // check.
    if (!typed)
        return;
    // Trimming comes before the checks, so " Hay " is compared, reported and stored as "Hay", and
    // a name of blanks only becomes empty.
    const QString name = typed->trimmed();
    const QString exists =
        TranslateKey("FeedListTxt") + QLatin1Char(' ') + name + QLatin1Char(' ') + TranslateKey("ExistsTxt");
    switch (CheckNewFeedListName(name, allFeedListNames())) {
    case NewNameVerdict::Empty:
        ShowClassicMessage(TranslateKey("NameMissingTxt"));
        return;
    case NewNameVerdict::Illegal:
        IsLegalFileName(name); // tells which characters may not be used
        return;
    case NewNameVerdict::Exists:
        ShowClassicMessage(exists);
        return;
    case NewNameVerdict::Accepted:
        break;
    }
    auto list = std::make_unique<TFeedList>(name);
    // Set before the file name is asked for and the list is saved, so both steps work on a list
    // that already has its kind.
    list->IsMixFeedList = mix;
    // A file of that name that no list of the tree shows is not overwritten.
    const QString fileName = list->FeedListFileName();
    if (QFile::exists(fileName)) {
        ShowClassicMessage(exists);
        return;
    }
    const OperationResult saved = list->SaveToFile(fileName);
    // The list is still held by the local pointer and is destroyed on return, so a list that
    // failed to save does not reach the tree.
    if (!saved.ok)
        return; // the save has told why
    TFeedList *added = m_work.Tree().AddGlobalFeedlist(std::move(list));
    // The list's serial, not its name, leads to its node.
    QTreeWidgetItem *node = m_work.Tree().FeedListNode(added->Serial.Value());
    if (!node)
        return;
    // The node is made current before the states are updated, and is then opened through the same
    // handler as a double-click.
    m_work.Tree().Widget().setCurrentItem(node);
    m_states.UpdateSelectionStates();
    m_work.tvAllDblClick(node);
}

// A mix goes to the feed calculator, even when the new-feed hook is set. An ordinary list goes to
// that hook, or to its plain window when the hook is missing. Without a window registry, a mix
// opens nothing.
void TNewObjectCommands::actFeedNewExecute()
{
    TFeedList *list = m_work.Tree().SelectedFeedList();
    if (!list) {
        ShowClassicMessage(TranslateKey("SelectTxt") + QLatin1Char(' ')
                           + LowerCaseFirstLetter(TranslateKey("FeedListTxt")));
        return;
    }
    FeedListWindows *windows = m_work.Windows.FeedLists;
    if (list->IsMixFeedList) {
        if (windows)
            list->ShowfrmFeedCalculator(*windows);
    } else if (ShowNewFeedPage) {
        ShowNewFeedPage(*list);
    } else if (windows) {
        list->ShowfrmFeedListInfo(*windows);
    }
}

void TNewObjectCommands::miMainDeleteStableClick()
{
    if (StableNodeSelected(m_work.Tree()) && popDeleteItemClick)
        popDeleteItemClick();
}

// Names for which the lookup gives no action are skipped. The handlers capture this object, so it
// has to live as long as the actions can be triggered; each connection ends with its action.
void TNewObjectCommands::Connect(const std::function<QAction *(const QString &)> &command)
{
    auto on = [&command](const char *name, std::function<void()> handler) {
        if (QAction *action = command(QString::fromLatin1(name)))
            QObject::connect(action, &QAction::triggered, action, [handler = std::move(handler)] { handler(); });
    };
    for (const char *name : {"miMainNewStable", "btnNewStable", "miNewModelHorseStable", "btnNewModelHorseStable"}) {
        // Each handler keeps its own copy of the name, since it runs long after the loop has
        // ended.
        const QString sender = QString::fromLatin1(name);
        on(name, [this, sender] { actStableNewExecute(sender); });
    }
    for (const char *name : {"miMainNewFeedlist", "btnNewFeedList", "miNewFeedMix", "btnNewFeedMix"}) {
        const QString sender = QString::fromLatin1(name);
        on(name, [this, sender] { actFeedlistNewExecute(sender); });
    }
    on("btnNewHorse", [this] { actHorseNewExecute(); });
    on("btnNewFeed", [this] { actFeedNewExecute(); });
    on("miMainDeleteStable", [this] { miMainDeleteStableClick(); });
}

// The returned function keeps a reference to the registry, which must therefore outlive it. The
// window is shown first and looked up afterwards; if the registry then has none for the list, the
// page is left alone.
std::function<void(TFeedList &)> NewFeedPageOpener(TFeedListWindowRegistry &registry)
{
    return [&registry](TFeedList &list) {
        list.ShowfrmFeedListInfo(registry);
        if (TfrmFeedListInfo *window = registry.FeedListWindow(list))
            window->SetActivePage(TFeedListPage::NewFeed);
    };
}
