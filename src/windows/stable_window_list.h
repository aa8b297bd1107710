#pragma once

#include "horses/stable_services.h"
#include "windows/stable_info_page.h"

#include <memory>

class TChangeNotifier;
class TStableMenuBar;
class TWindowRegistry;
class TfrmStableInfo;

// The stable windows as the stables open them (StableInfoWindows): this layer makes each window
// and hands it to the program's one window registry, which keeps at most one per stable. A horse
// asked for in a stable window opens through the stable's horse windows.
class StableWindowList : public StableInfoWindows
{
public:
    // changes, when given, tells the windows of changes made elsewhere (their stable's horses).
    // With a menu bar in the environment, the active stable window's menu is shown in it.
    StableWindowList(TWindowRegistry &windows, StableWindowEnvironment environment, TChangeNotifier *changes = nullptr);
    ~StableWindowList() override;

    bool IsStableWindowOpen(const TStable &stable) const override;
    // A second call for a stable with an open window shows that window again and refills it.
    void OpenStableWindow(TStable &stable) override;
    void FocusStableMealCount(TStable &stable) override;
    std::optional<QPoint> NormalStableWindowPosition(const THorseOwnerStable &stable) const override;

    // The stable's open window; none when it has none.
    TfrmStableInfo *StableWindow(const TStable &stable) const;

private:
    TWindowRegistry &FWindows;
    StableWindowEnvironment FEnvironment;
    TChangeNotifier *FChanges;
    std::unique_ptr<TStableMenuBar> FMenuBar;
};
