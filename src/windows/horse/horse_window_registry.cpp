/*
 * Opens, finds, raises and closes the horse windows and runs the wizard for a new horse. Each
 * horse is turned into a window key, and the shared registry m_windows does the keeping, so this
 * class has no list of windows that could fall out of step. Lookups give null for a horse without
 * an open window. The stable services and the change notifier may both be null, and the steps that
 * need them are then left out.
 */
#include "windows/horse/horse_window_registry.h"

#include "horses/horse.h"
#include "horses/stable.h"
#include "presentation/change_notifier.h"
#include "presentation/horse_stable_services.h"
#include "widgets/window_registry.h"
#include "windows/horse/horse_window.h"
#include "windows/horse/new_horse_wizard.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace {
// Room for the overview and the feeding pages where the area has it.
constexpr QSize HorseWindowRoomySize(1000, 720);

TWindowKey HorseWindowKey(const THorse &horse)
{
    return WindowKeyOf(TWindowKind::Horse, horse);
}
} // namespace

THorseWindowRegistry::THorseWindowRegistry(TWindowRegistry &windows, HorseStableServices *stable,
                                           TChangeNotifier *changes, QObject *parent)
    : QObject(parent), m_windows(windows), m_stable(stable), m_changes(changes)
{
    // An activated horse window selects its horse in the tree.
    connect(&m_windows.Area(), &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow *active) {
        // Qt also sends this signal with null when no child window is active, and for windows of
        // other kinds. Comparing frames lets only a horse window through.
        for (const TWindowKey &key : m_windows.OpenKeys(TWindowKind::Horse))
            if (active && m_windows.Frame(key) == active)
                selectHorseNode(static_cast<const TfrmHorse *>(m_windows.Widget(key))->Horse());
    });
}

bool THorseWindowRegistry::IsHorseWindowOpen(const THorse &horse) const
{
    return m_windows.IsOpen(HorseWindowKey(horse));
}

QMdiSubWindow *THorseWindowRegistry::HorseSubWindow(const THorse &horse) const
{
    return m_windows.Frame(HorseWindowKey(horse));
}

TfrmHorse *THorseWindowRegistry::HorseWindow(const THorse &horse) const
{
    // Every window of the horse kind is one this layer made.
    return static_cast<TfrmHorse *>(m_windows.Widget(HorseWindowKey(horse)));
}

int THorseWindowRegistry::OpenWindowCount() const
{
    return m_windows.OpenCount(TWindowKind::Horse);
}

QStringList THorseWindowRegistry::WorkingFileStems() const
{
    QStringList stems;
    for (const TWindowKey &key : m_windows.OpenKeys(TWindowKind::Horse))
        stems << static_cast<const TfrmHorse *>(m_windows.Widget(key))->TempFiles().Stem();
    return stems;
}

void THorseWindowRegistry::BringHorseWindowToFront(THorse &horse)
{
    m_windows.BringToFront(HorseWindowKey(horse));
}

// Builds a new window at each call without looking for an open one; IsHorseWindowOpen tells a
// caller whether BringHorseWindowToFront is the call to make instead. The window is subscribed to
// changes before it is added, and its caption is set once it has been added.
void THorseWindowRegistry::OpenHorseWindow(THorse &horse, std::optional<QPoint> topLeft)
{
    auto *window = new TfrmHorse(horse, m_stable);
    if (m_changes)
        window->Subscribe(*m_changes);
    m_windows.Add(HorseWindowKey(horse), window, *window, HorseWindowRoomySize, topLeft);
    window->SetScreenCaption();
}

void THorseWindowRegistry::selectHorseNode(const THorse *horse) const
{
    // The horse is null when the window no longer holds one, and a horse without a stable has no
    // node to select.
    if (m_stable && horse && horse->OwnerStablePtr)
        m_stable->SelectHorseNode(*horse);
}

void THorseWindowRegistry::CloseHorseWindow(THorse &horse)
{
    m_windows.Close(HorseWindowKey(horse));
}

void THorseWindowRegistry::WriteHorseWindowEdits(THorse &horse)
{
    // Without an open window there are no edits to write, so the call does nothing.
    if (ObjectWindow *window = m_windows.Window(HorseWindowKey(horse)))
        window->WriteEdits();
}

bool THorseWindowRegistry::ShowNewHorseWizard(THorse &horse)
{
    TNewHorseCatalogues catalogues;
    const StableUserData *userData = m_userData;
    // The cast gives null for a horse without a stable, or with an owner that is not a TStable.
    // The wizard then gets no names to compare with, and its breeds come from m_userData.
    if (const auto *stable = dynamic_cast<const TStable *>(horse.OwnerStablePtr)) {
        // A stable without user data of its own leaves the fallback in place. If that is null too,
        // both breed lists stay empty.
        if (stable->Services.UserData)
            userData = stable->Services.UserData;
        catalogues.StableHorseNames = stable->HorseNames();
    }
    if (userData) {
        catalogues.Breeds = userData->Breeds();
        catalogues.UserBreeds = userData->UserBreeds();
    }
    TfrmNewHorse wizard(m_windows.Area().window(), horse, std::move(catalogues));
    // Blocks until the wizard closes; the answer is then read from the wizard itself, which lives
    // until this method returns.
    wizard.exec();
    return wizard.HorseAccept != 0;
}

void THorseWindowRegistry::ShowHorseTreatments(THorse &horse, const QString &typeNodeText)
{
    // The inherited handling runs whether or not a window is open; an open window is then also
    // turned to the treatment type.
    HorseWindows::ShowHorseTreatments(horse, typeNodeText);
    if (TfrmHorse *window = HorseWindow(horse))
        window->ShowTreatmentType(typeNodeText);
}
