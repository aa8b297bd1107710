/*
 * Each activation of a child window compares the menu it calls for with the one shown, and the bar
 * is touched only when they differ.
 */
#include "windows/stable_menu_bar.h"

#include "windows/stable_window.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>

TStableMenuBar::TStableMenuBar(QMdiArea &area, QMenuBar &bar, std::function<void()> changed)
    : FBar(&bar), FChanged(std::move(changed))
{
    connect(&area, &QMdiArea::subWindowActivated, this, &TStableMenuBar::ShowMenuOf);
}

void TStableMenuBar::ShowMenuOf(QMdiSubWindow *active)
{
    const auto *window = active ? qobject_cast<TfrmStableInfo *>(active->widget()) : nullptr;
    QMenu *menu = window ? window->MenuStable() : nullptr;
    if (menu == FShown || !FBar)
        return;
    // FShown is a QPointer and turns null when its menu is destroyed, so a deleted menu is not
    // used here.
    if (FShown)
        FBar->removeAction(FShown->menuAction());
    FShown = menu;
    if (menu)
        FBar->addAction(menu->menuAction());
    if (FChanged)
        FChanged();
}
