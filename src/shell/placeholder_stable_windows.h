#pragma once

#include "horses/stable_services.h"

#include <QPointer>
#include <map>

class QMdiArea;
class QMdiSubWindow;

// The stable windows until the stable window itself arrives: one child window per stable that
// shows the stable's name, its owner and its horse counts.
class TPlaceholderStableWindows : public StableInfoWindows
{
public:
    explicit TPlaceholderStableWindows(QMdiArea &area) : m_area(area) {}

    bool IsStableWindowOpen(const TStable &stable) const override;
    void OpenStableWindow(TStable &stable) override;
    void UpdateHorseLists(TStable &stable) override;
    std::optional<QPoint> NormalStableWindowPosition(const THorseOwnerStable &stable) const override;

private:
    QMdiArea &m_area;
    std::map<const void *, QPointer<QMdiSubWindow>> m_windows;
};
