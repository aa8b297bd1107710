#pragma once

#include "horses/stable_services.h"
#include "windows/stable_info_page.h"

#include <QPointer>
#include <map>

class QMdiArea;
class TfrmStableInfo;

// The stable windows of the main window's document area, one per stable. Stables open their
// window through it (StableInfoWindows); a horse asked for in a stable window opens through the
// stable's horse windows.
class StableWindowList : public StableInfoWindows
{
public:
    StableWindowList(QMdiArea &area, StableWindowEnvironment environment);

    bool IsStableWindowOpen(const TStable &stable) const override;
    // A second call for a stable with an open window shows that window again and refills it.
    void OpenStableWindow(TStable &stable) override;
    void UpdateHorseLists(TStable &stable) override;
    std::optional<QPoint> NormalStableWindowPosition(const THorseOwnerStable &stable) const override;

    // The stable's open window; none when it has none.
    TfrmStableInfo *StableWindow(const TStable &stable) const;

private:
    QMdiArea &FArea;
    StableWindowEnvironment FEnvironment;
    std::map<const TStable *, QPointer<TfrmStableInfo>> FWindows;
};
