/*
 * Keeps at most one web-horse window in the child-window area. Both commands lead to Show, which
 * builds the window with its services when there is none and otherwise brings the existing one to
 * the front. The window calls back into this object to read stable names and add stables, so it
 * must not outlive it.
 */
#include "shell/web_horse_centre.h"

#include "horses/stable.h"
#include "shell/main_form.h"
#include "shell/navigation_tree.h"
#include "shell/shell_context.h"
#include "shell/start_of_work.h"
#include "shell/web_horse_window.h"
#include "widgets/window_registry.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {
// The size the web-horse window asks for where the area has room for it.
constexpr QSize WebHorseWindowRoomySize(1000, 600);
} // namespace

TWebHorseCentre::TWebHorseCentre(TShellContext &shell, Tmainform &mainform, TStartOfWork &work, HttpClient &http)
    : FShell(shell), FMainform(mainform), FWork(work), FHttp(http)
{
    // The connections end with the main form, not with this object, which must therefore exist
    // whenever a command can be triggered.
    for (const char *name : {"miWebHorses", "btnWebHorse"})
        QObject::connect(mainform.Command(QString::fromLatin1(name)), &QAction::triggered, &mainform,
                         [this] { Show(); });
}

TWebHorseCentre::~TWebHorseCentre()
{
    // Deleting the frame deletes the window inside it, and with it the callbacks that hold this
    // object.
    if (FWindow)
        delete FWindow->parentWidget();
}

TfrmWebHorse &TWebHorseCentre::Show()
{
    if (!FWindow) {
        TWebHorseServices services;
        services.Http = &FHttp;
        services.UserID = FShell.State.Account.UserID;
        services.Contacts = &FShell.Contacts;
        // Asked anew at each call, so stables added after the window opened are included.
        services.StableNames = [this] {
            QStringList names;
            FWork.Tree().GetStableNames(names);
            return names;
        };
        services.AddStableToTree = [this](std::unique_ptr<TStable> stable) {
            FWork.Tree().AddStableToTVAll(std::move(stable));
            FWork.Tree().UpdatetvAllIconsVer3();
            // Looked up when a stable arrives, so the callback may also be set after the window
            // was made.
            if (RefreshCommandStates)
                RefreshCommandStates();
        };
        services.UserData = &FWork.UserData();
        FWindow = new TfrmWebHorse(std::move(services));
        QMdiArea &area = *FMainform.MdiArea();
        QMdiSubWindow *frame = area.addSubWindow(FWindow);
        // Closing destroys the frame and its window; the QPointer then turns null and the next
        // Show builds a new one.
        frame->setAttribute(Qt::WA_DeleteOnClose);
        // The larger value counts in each direction: a hint of 800 by 700 asks for 1000 by 700.
        PlaceChildWindow(area, *frame, frame->sizeHint().expandedTo(WebHorseWindowRoomySize), std::nullopt, 0);
    }
    auto *frame = qobject_cast<QMdiSubWindow *>(FWindow->parentWidget());
    // Brings a minimized or maximized frame back to its normal size.
    frame->showNormal();
    FWindow->show();
    ActivateChildWindow(*FMainform.MdiArea(), *frame);
    return *FWindow;
}
