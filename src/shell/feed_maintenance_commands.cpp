/*
 * Carries out the commands that update, clean out and import feeds, feed lists and stables.
 * Connect ties each handler to the menu action of its name. The handlers reach the feed system
 * through Nutrition() and the navigation tree through m_treeCommands, and most of them finish by
 * renewing the tree's icons or the command states so that both match the changed data. The imports
 * share one course: test the file, read it into a new object, ask for a free name, and only then
 * give the object to the tree, which owns it from there on.
 */
#include "shell/feed_maintenance_commands.h"

#include "foundation/app_context.h"
#include "foundation/bounded_file.h"
#include "foundation/busy_cursor.h"
#include "foundation/file_names.h"
#include "foundation/message_dialogs.h"
#include "foundation/preferences.h"
#include "foundation/progress_reporter.h"
#include "foundation/prompter.h"
#include "foundation/translate_text.h"
#include "foundation/truth_and_letters.h"
#include "foundation/xml_file_load_error.h"
#include "foundation/xml_reader.h"
#include "horses/stable.h"
#include "horses/stable_collection.h"
#include "nutrition/feed_list.h"
#include "nutrition/feed_list_collection.h"
#include "nutrition/feed_system.h"
#include "nutrition/nutrition_context.h"
#include "nutrition/outside_feed_texts.h"
#include "nutrition/unused_user_feeds.h"
#include "presentation/import_name_question.h"
#include "shell/feed_use_query.h"
#include "shell/navigation_tree.h"
#include "shell/shell_context.h"
#include "shell/tree_commands.h"
#include "widgets/window_registry.h"

#include <QAction>
#include <QTreeWidget>

// kindKey is a translation key such as "StableTxt", not a finished text.
QString IllegalImportFileMessage(const char *kindKey, const QString &fileName)
{
    return TranslateKey(kindKey) + QStringLiteral(": ") + TranslateKey("IllegalTxt") + QLatin1Char(' ')
        + TranslateKeyLowerFirst("ImportFileTxt") + QStringLiteral("\r\n") + TranslateKey("ImportTxt")
        + QLatin1Char(' ') + TranslateKeyLowerFirst("CancelledTxt") + QStringLiteral("\r\n") + fileName;
}

// Only references are kept, so the shell and the tree commands must outlive this object.
TFeedMaintenanceCommands::TFeedMaintenanceCommands(TShellContext &shell, TTreeCommands &treeCommands)
    : m_shell(shell), m_treeCommands(treeCommands)
{
}

TNavigationTree &TFeedMaintenanceCommands::tree() const
{
    return m_treeCommands.Tree();
}

// Null when the shell has no VandrelClasses or these hold no quick lists, so callers test the
// result. It is looked up at each call, which avoids keeping a pointer to a collection that has
// since been replaced.
const TFeedListCollection *TFeedMaintenanceCommands::quickLists() const
{
    return m_shell.VandrelClasses ? m_shell.VandrelClasses->UserFeedListCollection.get() : nullptr;
}

// The callback is optional; without it the handlers do their work and just skip this step.
void TFeedMaintenanceCommands::refreshCommandStates() const
{
    if (RefreshCommandStates)
        RefreshCommandStates();
}

// Names of the tree's lists and of the quick lists are judged together. The test is on the file
// names they lead to with ".xml" added, so two names that differ as text can still clash.
bool TFeedMaintenanceCommands::feedListNameTaken(const QString &name) const
{
    QStringList names;
    tree().GetAllFeedListNames(names);
    if (const TFeedListCollection *quick = quickLists())
        quick->GetFeedListNameList(names);
    for (const QString &existing : std::as_const(names))
        if (LegalFileNamesClash(existing, name, QStringLiteral(".xml")))
            return true;
    return false;
}

bool TFeedMaintenanceCommands::stableNameTaken(const QString &name) const
{
    return tree().StableNameExists(name);
}

// Feed update.

void TFeedMaintenanceCommands::miUpdateFeedsFromVarnokClick()
{
    TFeedSystem &feeds = Nutrition().FeedSystem;
    // The result decides only about the guaranty list. The user's feeds are reloaded and the merge
    // is made either way.
    const bool updated = feeds.UpdateAllFeedsFromServer();
    // A damaged file of the user's feeds is told and kept; the feeds in memory stay.
    (void)feeds.ReloadUserFeedCollection();
    // Must come after both the update and the reload, or the merged collection would be built from
    // the feeds as they were before.
    feeds.BuildMergedFeedCollection();
    if (updated)
        rebuildGuarantyList();
    tree().UpdatetvAllIconsVer3();
    refreshCommandStates();
}

// Refills the existing list object instead of replacing it, so pointers to it stay valid.
void TFeedMaintenanceCommands::rebuildGuarantyList() const
{
    TFeedList *guaranty = tree().GetFeedList(m_shell.State.GuarantyListName);
    // An empty name or a name the tree does not know ends in a message, with no list touched.
    if (m_shell.State.GuarantyListName.isEmpty() || !guaranty) {
        ShowClassicMessage(TranslateKey("GuarantyFeedListNotAvailableRestartTxt"));
        return;
    }
    // Emptied first, so that no old entry stays beside the feeds of the new collection.
    guaranty->Clear();
    guaranty->RepresentFeedsInFeedCollection(Nutrition().FeedSystem.GGlobalFeedCollection.get());
    // A list that cannot be written tells so itself.
    (void)guaranty->SaveToFile(guaranty->FeedListFileName());
}

// Clean-out of the user's own feeds.

void TFeedMaintenanceCommands::closeOwnFeedsListWindow() const
{
    TWindowRegistry *registry = m_treeCommands.Windows().Registry;
    if (!registry)
        return;
    QStringList names;
    tree().GetAllFeedListNames(names);
    // The list is recognised by its IsUserFeedList flag, since its name gives no hint here. The
    // loop does not stop at the first match.
    for (const QString &name : std::as_const(names))
        if (TFeedList *list = tree().GetFeedList(name); list && list->IsUserFeedList)
            registry->Discard(WindowKeyOf(TWindowKind::FeedList, *list));
}

// Works in three stages: find the feeds nothing uses, ask the user about them, and remove them by
// ID. Each early return before RemoveUserFeeds leaves the feeds as they are.
void TFeedMaintenanceCommands::miUserdefinedFeedsClick()
{
    TFeedSystem &feeds = Nutrition().FeedSystem;
    // A missing collection and an empty one are treated alike: there is nothing to clean out.
    if (!feeds.GUserFeedCollection || feeds.GUserFeedCollection->Count() == 0) {
        ShowClassicMessage(TranslateKey("UserDefinedFeedsTxt") + QLatin1Char(' ')
                           + TranslateKeyLowerFirst("MissingTxt"));
        return;
    }
    // Closed before the search, so that no open window still shows feeds that are about to go. It
    // stays closed even if the user then declines.
    closeOwnFeedsListWindow();
    std::vector<TUnusedUserFeed> unused;
    {
        // The block limits the busy cursor to the search, so it is over before the dialogs below
        // appear.
        BusyCursor busy;
        const TFeedListCollection *quick = quickLists();
        // Each candidate ID goes through IsfeedInUse, which searches the stables, the tree's lists
        // and the quick lists. The cost thus grows with the number of own feeds times the size of
        // all that data, hence the progress reporter.
        unused = UnusedUserFeeds(
            *feeds.GUserFeedCollection, [this, quick](int id) { return IsfeedInUse(tree(), quick, id); }, &Progress());
    }
    if (unused.empty()) {
        ShowClassicMessage(TranslateKey("UserDefinedFeedsTxt") + QStringLiteral(": ") + TranslateKey("AllFeedsInUseTxt")
                           + QStringLiteral(". ") + TranslateKey("NothingToDeleteTxt"));
        return;
    }
    if (YesNoDialog(TranslateKey("UserDefinedFeedsTxt"), UnusedUserFeedsTitle(unused), UnusedUserFeedsText(unused))
        != mrYes)
        return;
    std::vector<int> ids;
    for (const TUnusedUserFeed &feed : unused)
        ids.push_back(feed.ID);
    // All IDs go in one call. On failure neither the message about removed feeds nor the icon
    // renewal follows.
    const OperationResult removed = feeds.RemoveUserFeeds(ids);
    if (!removed)
        return; // told by the save
    ShowClassicMessage(QString::number(ids.size()) + QLatin1Char(' ') + TranslateKey("FeedsTxt") + QLatin1Char(' ')
                       + TranslateKeyLowerFirst("RemovedTxt"));
    tree().UpdatetvAllIconsVer3();
}

// Imports.

void TFeedMaintenanceCommands::miImportExternalFeedListClick()
{
    // Several files can be chosen. With none, the loop is skipped and only the command states are
    // renewed.
    const QStringList files = UserPrompter().chooseFilesToOpen(
        TranslateKey("ImportTxt") + QLatin1Char(' ') + TranslateKeyLowerFirst("ExternalTxt") + QLatin1Char(' ')
            + TranslateKeyLowerFirst("FeedListTxt"),
        TPreferences::ExportImportFolder(),
        TranslateKey("FeedListTxt") + QStringLiteral(" Ver3 (*FeedsExportImport.xml);;All XML files (*.XML *.xml)"));
    for (const QString &file : files) {
        // The size is tested before anything reads the file's contents. A file that is too large
        // is skipped and the others still get their turn.
        if (FileLargerThan(file, FeedListExchangeFileMaxBytes)) {
            ShowClassicMessage(FileTooLargeText(file, FeedListExchangeFileMaxBytes));
            continue;
        }
        if (!TFeedList::IsXMLExportFile(file)) {
            ShowClassicMessage(IllegalImportFileMessage("FeedListTxt", file));
            continue;
        }
        auto list = std::make_unique<TFeedList>();
        // The reader tells the user what it could not read; the list then stays out of the tree.
        if (!list->ImportFromXMLExportFile(file))
            continue;
        // Four bytes are held back for ".xml", the ending that feedListNameTaken also reckons
        // with, so the name still fits once the ending is added.
        const QString legal = LegalFileNamePart(list->FeedListName, MaxFileNameBytes - 4);
        const std::optional<QString> name = AskFreeImportName(
            legal, [this](const QString &n) { return feedListNameTaken(n); }, "FeedListNameTxt",
            "ImportExternalFeedListTxt");
        // Giving up on the name ends the whole import, whereas an unsuitable file above only skips
        // itself. Lists added from earlier files stay.
        if (!name)
            break;
        list->FeedListName = *name;
        // IsfeedInUse passes over guaranty lists. With the flag left on, feeds held only by this
        // imported list would count as unused and be offered for deletion.
        list->IsGuarantyFeedList = false;
        // The tree takes ownership, so list is empty from here on. added is a plain pointer into
        // the tree and can be null, which is why it is tested before saving.
        TFeedList *added = tree().AddGlobalFeedlist(std::move(list));
        // A failure here is shown but does not stop the import; the icons and the list's own file
        // still follow.
        ShowFailure(Nutrition().FeedSystem.SaveUserFeedsAndRefresh());
        tree().UpdatetvAllIconsVer3();
        if (added)
            (void)added->SaveToFile(added->FeedListFileName());
    }
    refreshCommandStates();
}

void TFeedMaintenanceCommands::miImportExternalStableClick()
{
    const QStringList files = UserPrompter().chooseFilesToOpen(
        TranslateKey("ImportExternalTxt") + QLatin1Char(' ') + TranslateKeyLowerFirst("StableTxt"),
        TPreferences::ExportImportFolder(),
        TranslateKey("StableTxt") + QStringLiteral(" Ver3 (*StableExportImport.xml);;All XML files (*.XML *.xml)"));
    for (const QString &file : files) {
        if (!TStable::IsXMLExportFile(file)) {
            ShowClassicMessage(IllegalImportFileMessage("StableTxt", file));
            continue;
        }
        // False covers both a file that could not be read and a name the user declined. Either way
        // the next file is tried, unlike in the feed-list import, where declining ends the loop.
        if (ImportExternalStable(file)) {
            ShowFailure(Nutrition().FeedSystem.SaveUserFeedsAndRefresh());
            tree().UpdatetvAllIconsVer3();
        }
    }
    refreshCommandStates();
}

bool TFeedMaintenanceCommands::ImportExternalStable(const QString &fileName)
{
    XmlDocument document;
    // The root element is tested here as well, because this method is public and can be called
    // without the IsXMLExportFile test.
    if (!document.loadFile(fileName) || !document.hasDocumentElement("Stable"))
        return false;
    auto stable = std::make_unique<TStable>();
    // The export mode applies to this one read. It is switched off before the result is looked at,
    // so no stable enters the tree with it on.
    stable->UseExportXMLFileMode = true;
    const OperationResult read = stable->LoadFromXMLNode(document.documentElement());
    stable->UseExportXMLFileMode = false;
    // Only a stable read whole joins the tree.
    if (!read) {
        ShowClassicMessage(XMLFileLoadError(fileName, read.message));
        return false;
    }
    const QString legal = LegalFileNamePart(stable->StableName(), MaxFileNameBytes - 32);
    const std::optional<QString> name = AskFreeImportName(
        legal, [this](const QString &n) { return stableNameTaken(n); }, "StableNameTxt", "ImportExternalStableTxt");
    if (!name)
        return false;
    stable->SetStableName(*name);
    // Comes after the new name is set: it is passed no name and can only work from what the stable
    // holds by then.
    stable->SetFeedListName();
    tree().InsertStable(std::move(stable));
    return true;
}

void TFeedMaintenanceCommands::miImportExternalHorseClick()
{
    QTreeWidgetItem *node = tree().Widget().currentItem();
    // The import needs a stable to put the horse into. If the current node gives none, the user is
    // asked to select one.
    if (TStable *stable = tree().StableOf(node)) {
        m_treeCommands.ImportExternalHorse(*stable);
        return;
    }
    ShowClassicMessage(UpperCaseFirstLetter(TranslateKey("StableTxt")) + QLatin1Char(' ')
                       + TranslateKeyLowerFirst("NotSelectedTxt") + QStringLiteral("\r\n")
                       + TranslateKey("SelectStableTxt"));
}

void TFeedMaintenanceCommands::Connect(const std::function<QAction *(const QString &)> &command)
{
    // The strings must match the action names exactly, since they are the only link between menu
    // and handler.
    const std::pair<const char *, std::function<void()>> handlers[] = {
        {"miUpdateFeedsFromVarnok", [this] { miUpdateFeedsFromVarnokClick(); }},
        {"miUserdefinedFeeds", [this] { miUserdefinedFeedsClick(); }},
        {"miImportExternalFeedList", [this] { miImportExternalFeedListClick(); }},
        {"miImportExternalStable", [this] { miImportExternalStableClick(); }},
        {"miImportExternalHorse", [this] { miImportExternalHorseClick(); }},
    };
    // An action that command does not find is skipped. Each connection keeps its own copy of the
    // handler, as the table ends with this method. The action is the context object, so the
    // connection ends with the action and not with this object, which must therefore live as long
    // as the actions can be triggered. A second call to Connect would make every handler run twice
    // per click.
    for (const auto &[name, handler] : handlers)
        if (QAction *action = command(QString::fromLatin1(name)))
            QObject::connect(action, &QAction::triggered, action, handler);
}
