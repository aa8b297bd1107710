#include "windows/horse/horse_window_registry.h"

#include "horses/horse.h"
#include "horses/stable.h"
#include "presentation/horse_stable_services.h"
#include "windows/horse/horse_window.h"
#include "windows/horse/new_horse_wizard.h"

#include <QMdiArea>
#include <QMdiSubWindow>

THorseWindowRegistry::THorseWindowRegistry(QMdiArea &area, HorseStableServices *stable, QObject *parent)
    : QObject(parent), m_area(area), m_stable(stable)
{
    // An activated horse window selects its horse in the tree.
    connect(&m_area, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow *subWindow) {
        auto *window = subWindow ? qobject_cast<TfrmHorse *>(subWindow->widget()) : nullptr;
        if (window && window->Horse() && window->Horse()->OwnerStablePtr && m_stable)
            m_stable->SelectHorseNode(*window->Horse());
    });
}

bool THorseWindowRegistry::IsHorseWindowOpen(const THorse &horse) const
{
    return HorseSubWindow(horse) != nullptr;
}

QMdiSubWindow *THorseWindowRegistry::HorseSubWindow(const THorse &horse) const
{
    const auto found = m_windows.find(&horse);
    return found == m_windows.end() ? nullptr : found->second.data();
}

TfrmHorse *THorseWindowRegistry::HorseWindow(const THorse &horse) const
{
    QMdiSubWindow *subWindow = HorseSubWindow(horse);
    return subWindow ? qobject_cast<TfrmHorse *>(subWindow->widget()) : nullptr;
}

QStringList THorseWindowRegistry::WorkingFileStems() const
{
    QStringList stems;
    for (const auto &[horse, subWindow] : m_windows) {
        if (const TfrmHorse *window = subWindow ? qobject_cast<TfrmHorse *>(subWindow->widget()) : nullptr)
            stems << window->TempFiles().Stem();
    }
    return stems;
}

void THorseWindowRegistry::BringHorseWindowToFront(THorse &horse)
{
    if (QMdiSubWindow *subWindow = HorseSubWindow(horse)) {
        subWindow->showNormal();
        m_area.setActiveSubWindow(subWindow);
        subWindow->raise();
    }
}

void THorseWindowRegistry::OpenHorseWindow(THorse &horse, std::optional<QPoint> topLeft)
{
    auto *window = new TfrmHorse(horse, m_stable);
    QMdiSubWindow *subWindow = m_area.addSubWindow(window);
    subWindow->setAttribute(Qt::WA_DeleteOnClose);
    m_windows[&horse] = subWindow;
    connect(window, &TfrmHorse::HorseReleased, this, [this](THorse *released) { m_windows.erase(released); });
    subWindow->resize(1000, 720);
    if (topLeft)
        subWindow->move(*topLeft);
    subWindow->show();
    window->SetScreenCaption();
    m_area.setActiveSubWindow(subWindow);
}

void THorseWindowRegistry::CloseHorseWindow(THorse &horse)
{
    if (QMdiSubWindow *subWindow = HorseSubWindow(horse))
        subWindow->close();
}

bool THorseWindowRegistry::ShowNewHorseWizard(THorse &horse)
{
    TNewHorseCatalogues catalogues;
    const StableUserData *userData = m_userData;
    if (const auto *stable = dynamic_cast<const TStable *>(horse.OwnerStablePtr)) {
        if (stable->Services.UserData)
            userData = stable->Services.UserData;
        catalogues.StableHorseNames = stable->HorseNames();
    }
    if (userData) {
        catalogues.Breeds = userData->Breeds();
        catalogues.UserBreeds = userData->UserBreeds();
    }
    TfrmNewHorse wizard(m_area.window(), horse, std::move(catalogues));
    wizard.exec();
    return wizard.HorseAccept != 0;
}

void THorseWindowRegistry::ShowControlData(THorse &) {}
