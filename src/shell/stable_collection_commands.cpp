/*
 * Carries out work on several stables at once: writing them to files, mailing them, deleting them
 * and importing them. Connect ties three commands to the handlers; two of them open the same
 * window in different modes, and that window calls back here with the ticked names. Names, not
 * pointers, pass between window and handlers, so each handler looks a stable up in the tree when
 * it acts and passes over a name no longer found there. Import goes the other way, moving stables
 * read from a file into the tree.
 */
#include "shell/stable_collection_commands.h"

#include "foundation/app_context.h"
#include "foundation/busy_cursor.h"
#include "foundation/message_dialogs.h"
#include "foundation/preferences.h"
#include "foundation/progress_reporter.h"
#include "foundation/prompter.h"
#include "foundation/shell_services.h"
#include "foundation/translate_text.h"
#include "horses/stable.h"
#include "horses/stable_collection.h"
#include "nutrition/feed_system.h"
#include "nutrition/nutrition_context.h"
#include "shell/mail_hand_off.h"
#include "shell/navigation_tree.h"
#include "shell/tree_commands.h"
#include "widgets/window_registry.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

ShellServices *StableCollectionShellServices()
{
    AppContext *context = AppContext::current();
    return context ? context->shell : nullptr;
}

} // namespace

TStableCollectionCommands::TStableCollectionCommands(TTreeCommands &treeCommands, QMdiArea *mdiArea)
    : m_treeCommands(treeCommands), m_mdiArea(mdiArea)
{
}

// The window's actions hold this object's address, so the window must not outlive it. Closing the
// window may have deleted it already; the QPointer is then null and the delete does nothing.
TStableCollectionCommands::~TStableCollectionCommands()
{
    delete m_window.data();
}

TNavigationTree &TStableCollectionCommands::tree() const
{
    return m_treeCommands.Tree();
}

TfrmExportStables &TStableCollectionCommands::ShowExportStables(TfrmExportStablesMode mode)
{
    if (!m_window) {
        TfrmExportStables::Actions actions;
        actions.StableNames = [this] {
            QStringList names;
            tree().GetStableNames(names);
            return names;
        };
        actions.SaveCollectionFile = [this](const QStringList &names) { SaveCollectionFile(names); };
        actions.SaveIndividualFiles = [this](const QStringList &names) { SaveIndividualFiles(names); };
        actions.Email = [this](const QStringList &names) { EmailStables(names); };
        actions.DeleteStables = [this](const QStringList &names) { DeleteStables(names); };
        m_window = new TfrmExportStables(std::move(actions));
        // Closing deletes the window, which empties m_window, so the next ShowExportStables builds
        // a new one.
        m_window->setAttribute(Qt::WA_DeleteOnClose);
        if (m_mdiArea) {
            // addSubWindow makes the window a child of the frame, so deleting the frame on close
            // takes the window with it. Without an MDI area the window stands on its own, and the
            // cast of its parent below gives null.
            QMdiSubWindow *frame = m_mdiArea->addSubWindow(m_window);
            frame->setAttribute(Qt::WA_DeleteOnClose);
            PlaceChildWindow(*m_mdiArea, *frame, frame->sizeHint(), std::nullopt, 0);
        }
    }
    m_window->SetFormMode(mode);
    m_window->show();
    if (auto *frame = qobject_cast<QMdiSubWindow *>(m_window->parentWidget())) {
        frame->show();
        if (m_mdiArea)
            ActivateChildWindow(*m_mdiArea, *frame);
    }
    return *m_window;
}

QString TStableCollectionCommands::WriteCollectionFile(const QStringList &names)
{
    std::vector<const TStable *> stables;
    for (const QString &name : names)
        if (const TStable *stable = tree().GetStable(name))
            stables.push_back(stable);
    const QString fileName = TStableCollection::CollectionFilePath(int(names.size()));
    BusyCursor busy;
    const OperationResult saved = TStableCollection::SaveExportFile(stables, fileName, &Progress());
    if (!saved) {
        ShowFailure(saved);
        // The empty path tells SaveCollectionFile and EmailStables to stop without a message of
        // their own, since the failure was shown here.
        return {};
    }
    return fileName;
}

void TStableCollectionCommands::SaveCollectionFile(const QStringList &names)
{
    const QString fileName = WriteCollectionFile(names);
    if (fileName.isEmpty())
        return;
    ShowClassicMessage(QString::number(names.size()) + QLatin1Char(' ') + TranslateKey("StablesTxt") + QLatin1Char(' ')
                       + TranslateKeyLowerFirst("SavedAsTxt") + QLatin1Char(' ')
                       + TranslateKeyLowerFirst("ACollectionOfTxt") + QLatin1Char(' ')
                       + TranslateKeyLowerFirst("StablesTxt") + QStringLiteral("\r\n\r\n") + fileName);
}

void TStableCollectionCommands::SaveIndividualFiles(const QStringList &names)
{
    OperationResult failure = OperationResult::success();
    {
        BusyCursor busy;
        for (const QString &name : names)
            if (const TStable *stable = tree().GetStable(name))
                if (OperationResult saved = stable->SaveAsExportFile(true); !saved && failure)
                    failure = saved;
    }
    ShowClassicMessage(QString::number(names.size()) + QLatin1Char(' ') + TranslateKey("StablesTxt") + QLatin1Char(' ')
                       + TranslateKeyLowerFirst("SavedAsExportFilesTxt"));
    // SaveAsExportFile told each failure already.
}

void TStableCollectionCommands::EmailStables(const QStringList &names)
{
    const QString fileName = WriteCollectionFile(names);
    if (fileName.isEmpty())
        return;
    // The collection file is written by now and is left in place when there is no mail to send it
    // with.
    if (!m_treeCommands.Mail) {
        ShowClassicMessage(TranslateKey("ErrorNoEmailAvailableTxt"));
        return;
    }
    TMailMessage message;
    message.Subject = QStringLiteral("StableCollection");
    message.Body = TranslateKey("StableCollectionMailBodyTxt").arg(names.join(QStringLiteral("\r\n")));
    message.Attachments << fileName;
    BusyCursor busy;
    m_treeCommands.Mail->Send(message);
}

void TStableCollectionCommands::DeleteStables(const QStringList &names)
{
    BusyCursor busy;
    // Each node is looked up only when its turn comes, so no item pointer is kept across the
    // deletion of another. The command states are renewed once, after the last.
    for (const QString &name : names)
        if (QTreeWidgetItem *node = tree().FindStableNode(name))
            m_treeCommands.DeleteStableByNode(node);
    if (RefreshCommandStates)
        RefreshCommandStates();
}

void TStableCollectionCommands::miImportStableCollectionFileClick()
{
    const QString fileName = UserPrompter().chooseFileToOpen(
        TranslateKey("ImportExternalTxt") + QLatin1Char(' ') + TranslateKeyLowerFirst("StablesTxt"),
        TPreferences::ExportImportFolder(),
        QStringLiteral("StableCollection (StableCollection*.xml);;All XML files (*.XML *.xml)"));
    if (fileName.isEmpty() || !TStableCollection::IsXMLExportFile(fileName))
        return;
    ImportStableCollectionFile(fileName);
}

int TStableCollectionCommands::ImportStableCollectionFile(const QString &fileName)
{
    // Lives until the function returns, so no autosave tick writes the tree while only some of the
    // stables are in it.
    const AutosavePause pause(StableCollectionShellServices());
    BusyCursor busy;
    TStableCollection collection;
    // The stables read whole are taken in also when others in the file could not be read.
    ShowFailure(collection.LoadFromExportFile(fileName));
    int added = 0;
    // Each stable enters the tree before the next name is tested. With two stables called Nord in
    // the file and none in the tree, the first keeps its name and the second finds it taken and is
    // renamed.
    for (std::unique_ptr<TStable> &stable : collection.TakeStables()) {
        const QString name =
            ImportedObjectName(stable->StableName(), [this](const QString &n) { return tree().StableNameExists(n); });
        if (name != stable->StableName()) {
            // Renamed while still owned here; after the move below, stable is empty and must not
            // be used.
            stable->SetStableName(name);
            stable->SetFeedListName();
        }
        tree().InsertStable(std::move(stable));
        ++added;
    }
    // Saved once for the whole import. A failure is only shown: the stables stay in the tree and
    // are still counted in the result.
    if (const OperationResult saved = Nutrition().FeedSystem.SaveUserFeedsAndRefresh(); !saved)
        ShowClassicMessage(TranslateKey("ErrorTxt") + QLatin1Char(' ') + TranslateKey("UpdateTxt") + QLatin1Char(' ')
                           + TranslateKeyLowerFirst("ScreenTxt") + QStringLiteral("\r\n") + saved.message);
    tree().UpdatetvAllIconsVer3();
    if (RefreshCommandStates)
        RefreshCommandStates();
    return added;
}

void TStableCollectionCommands::Connect(const std::function<QAction *(const QString &)> &command)
{
    const std::pair<const char *, std::function<void()>> handlers[] = {
        {"miExportStableCollectionFile", [this] { ShowExportStables(TfrmExportStablesMode::esModeExport); }},
        {"miDeleteMultipleStables", [this] { ShowExportStables(TfrmExportStablesMode::esModeDelete); }},
        {"miImportStableCollectionFile", [this] { miImportStableCollectionFileClick(); }},
    };
    // A name without an action is passed over. The connection copies the handler, so the array may
    // end with this function, but the handler keeps this object's address, and the object must
    // exist whenever the action can fire.
    for (const auto &[name, handler] : handlers)
        if (QAction *action = command(QString::fromLatin1(name)))
            QObject::connect(action, &QAction::triggered, action, handler);
}
