/*
 * Opens the find and server dialogs on demand and publishes the window keeper through the
 * application context. Each dialog is held by a guarded pointer that turns null when Qt deletes
 * the widget, so the next request makes a new one. The change notifier has to be set before the
 * find window is made, since the language connection is set up only at that moment.
 */
#include "shell/main_form_dialogs.h"

#include "foundation/app_context.h"
#include "presentation/change_notifier.h"
#include "shell/find_horse_source.h"
#include "shell/main_form.h"
#include "shell/navigation_tree.h"
#include "shell/servers_dialog.h"
#include "shell/shell_context.h"
#include "shell/start_of_work.h"
#include "widgets/window_registry.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>

TMainFormDialogs::TMainFormDialogs(TShellContext &shell, Tmainform &mainform, TStartOfWork &work, HttpClient &http)
    : FMainform(mainform), FWork(work), FHttp(http), FWindows(shell.Contacts, mainform)
{
    if (AppContext *context = AppContext::current())
        context->windows = &FWindows;
    FWindows.StableByID = [&work](quint64 stableID) { return work.Tree().StableByID(stableID); };
    for (const char *name : {"miContacts", "btnContacts"})
        QObject::connect(mainform.Command(QString::fromLatin1(name)), &QAction::triggered, &mainform,
                         [this] { FWindows.ShowContactsDialog(); });
    QObject::connect(mainform.Command(QStringLiteral("btnSearch")), &QAction::triggered, &mainform,
                     [this] { btnFindHorseClick(); });
    QObject::connect(mainform.Command(QStringLiteral("miVandrelServer")), &QAction::triggered, &mainform,
                     [this] { miVandrelServerClick(); });
}

TMainFormDialogs::~TMainFormDialogs()
{
    // Another keeper may have been registered since; only this object's own entry is taken out.
    if (AppContext *context = AppContext::current(); context && context->windows == &FWindows)
        context->windows = nullptr;
    // The frame is the find window's parent, so deleting the frame deletes both. After a close by
    // the user the pointer is already null.
    if (FFindHorse)
        delete FFindHorse->parentWidget();
    // Null when the dialog was never made or the main window, its parent, has already deleted it;
    // deleting null does nothing.
    delete FServers.data();
}

void TMainFormDialogs::SetChangeNotifier(TChangeNotifier *changes)
{
    FChanges = changes;
    FWindows.SetChangeNotifier(changes);
}

TfrmFindHorse_Child &TMainFormDialogs::btnFindHorseClick()
{
    if (!FFindHorse) {
        FFindHorse = new TfrmFindHorse_Child(FindHorseSourceOf(FWork));
        if (FChanges)
            QObject::connect(FChanges, &TChangeNotifier::LanguageChanged, FFindHorse, &TfrmFindHorse_Child::Oversett);
        QMdiSubWindow *frame = FMainform.MdiArea()->addSubWindow(FFindHorse);
        // Closing deletes the frame and the find window in it, which empties FFindHorse and makes
        // the next click build a fresh window.
        frame->setAttribute(Qt::WA_DeleteOnClose);
        frame->setWindowIcon(FMainform.Command(QStringLiteral("btnSearch"))->icon());
        PlaceChildWindow(*FMainform.MdiArea(), *frame, frame->sizeHint(), std::nullopt, 0);
    }
    // Adding the window to the area made the frame its parent, for a new window and an existing
    // one alike.
    auto *frame = qobject_cast<QMdiSubWindow *>(FFindHorse->parentWidget());
    frame->showNormal();
    FFindHorse->show();
    ActivateChildWindow(*FMainform.MdiArea(), *frame);
    return *FFindHorse;
}

TfrmServers &TMainFormDialogs::ServersDialog()
{
    if (!FServers) {
        // The dialog has no delete-on-close here, so the same one is reused until the main window
        // goes.
        FServers = new TfrmServers(FHttp, &FMainform);
        FServers->RefreshMainTexts = [this] { FMainform.Oversett(); };
        // The main window closes once the modal dialog has returned, through its ordinary close.
        FServers->CloseProgram = [this] { QTimer::singleShot(0, &FMainform, [this] { FMainform.close(); }); };
    }
    return *FServers;
}

void TMainFormDialogs::miVandrelServerClick()
{
    ServersDialog().exec();
}
