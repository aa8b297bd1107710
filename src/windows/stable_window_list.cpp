#include "windows/stable_window_list.h"

#include "horses/horse.h"
#include "horses/stable.h"
#include "widgets/window_registry.h"
#include "windows/stable_menu_bar.h"
#include "windows/stable_window.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

namespace {
// Room for the meal times beside the horse list with its buttons, where the area has it.
constexpr QSize StableWindowRoomySize(880, 640);

TWindowKey StableWindowKey(const TStable &stable)
{
    return WindowKeyOf(TWindowKind::Stable, stable);
}
} // namespace

StableWindowList::StableWindowList(TWindowRegistry &windows, StableWindowEnvironment environment,
                                   TChangeNotifier *changes)
    : FWindows(windows), FEnvironment(std::move(environment)), FChanges(changes)
{
    if (FEnvironment.MenuBar)
        FMenuBar = std::make_unique<TStableMenuBar>(windows.Area(), *FEnvironment.MenuBar, FEnvironment.MenuBarChanged);
}

StableWindowList::~StableWindowList() = default;

TfrmStableInfo *StableWindowList::StableWindow(const TStable &stable) const
{
    // Every window of the stable kind is one this layer made.
    return static_cast<TfrmStableInfo *>(FWindows.Widget(StableWindowKey(stable)));
}

bool StableWindowList::IsStableWindowOpen(const TStable &stable) const
{
    return FWindows.IsOpen(StableWindowKey(stable));
}

void StableWindowList::FocusStableMealCount(TStable &stable)
{
    if (TfrmStableInfo *open = StableWindow(stable))
        open->FocusMealCount();
}

void StableWindowList::OpenStableWindow(TStable &stable)
{
    if (TfrmStableInfo *open = StableWindow(stable)) {
        FWindows.BringToFront(StableWindowKey(stable));
        open->FormShow();
        return;
    }
    auto *window = new TfrmStableInfo(stable, FEnvironment);
    if (FChanges)
        window->Subscribe(*FChanges);
    QObject::connect(window, &TfrmStableInfo::OpenHorseRequested, window, [&stable](const QString &horseName) {
        THorse *horse = stable.GetHorse(horseName);
        if (horse && stable.Services.Horses)
            horse->ShowfrmHorseInfo(*stable.Services.Horses, stable.Services.Windows);
    });
    QMdiSubWindow *frame = FWindows.Add(StableWindowKey(stable), window, *window, StableWindowRoomySize);
    window->FormShow();
    window->FocusName();
    QObject::connect(&FWindows.Area(), &QMdiArea::subWindowActivated, window, [window, frame](QMdiSubWindow *active) {
        if (active == frame)
            window->FormActivate();
    });
}

std::optional<QPoint> StableWindowList::NormalStableWindowPosition(const THorseOwnerStable &stable) const
{
    const auto *owned = dynamic_cast<const TStable *>(&stable);
    const QMdiSubWindow *frame = owned ? FWindows.Frame(StableWindowKey(*owned)) : nullptr;
    if (!frame || !frame->isVisible() || frame->windowState() != Qt::WindowNoState)
        return std::nullopt;
    return frame->pos();
}
