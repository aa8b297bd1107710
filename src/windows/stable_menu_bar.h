#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QMenuBar;

// Shows the stable menu of the active stable window in the main window's menu bar, after the
// bar's own menus, and takes it out again when another child window or none is active. A stable
// window that closes takes its menu with it.
class TStableMenuBar : public QObject
{
    Q_OBJECT
public:
    // changed runs after the stable menu came into or left the bar.
    TStableMenuBar(QMdiArea &area, QMenuBar &bar, std::function<void()> changed);

private:
    void ShowMenuOf(QMdiSubWindow *active);

    QPointer<QMenuBar> FBar;
    std::function<void()> FChanged;
    QPointer<QMenu> FShown;
};
