#pragma once

#include "horses/horse_windows.h"

#include <QObject>
#include <QStringList>

class HorseStableServices;
class StableUserData;
class QMdiSubWindow;
class TChangeNotifier;
class TWindowRegistry;
class TfrmHorse;

// The horse windows as the horses open them (the HorseWindows interface): the horse-window layer
// makes each window and hands it to the program's one window registry, which keeps at most one per
// horse and places, raises and closes it like every other object window.
class THorseWindowRegistry : public QObject, public HorseWindows
{
    Q_OBJECT

public:
    // stable is what the windows ask of their horses' stables; none for a program without stables.
    // changes, when given, tells the windows of changes made elsewhere.
    THorseWindowRegistry(TWindowRegistry &windows, HorseStableServices *stable, TChangeNotifier *changes = nullptr,
                         QObject *parent = nullptr);

    bool IsHorseWindowOpen(const THorse &horse) const override;
    void BringHorseWindowToFront(THorse &horse) override;
    // A window opened without a place lies 20 x the number of other open horse windows down and
    // right; every window is kept inside the visible part of the area.
    void OpenHorseWindow(THorse &horse, std::optional<QPoint> topLeft) override;
    // Closes the horse's window the ordinary way (the caller has made sure it asks nothing).
    void CloseHorseWindow(THorse &horse) override;
    void WriteHorseWindowEdits(THorse &horse) override;
    // Runs the new-horse wizard modally with the main window as owner; true when the user saved.
    // The breeds come from the horse's stable (its user data), else from those given to
    // SetUserData; the name check uses the other horses of the horse's stable.
    bool ShowNewHorseWizard(THorse &horse) override;
    void ShowHorseTreatments(THorse &horse, const QString &typeNodeText) override;
    // The breed catalogues the wizard offers for a horse whose stable names none; not owned.
    void SetUserData(const StableUserData *userData) { m_userData = userData; }

    // The open window of the horse; none when it has none.
    TfrmHorse *HorseWindow(const THorse &horse) const;
    QMdiSubWindow *HorseSubWindow(const THorse &horse) const;
    int OpenWindowCount() const;
    // The name parts of the open windows' working files (THorseTempFiles::Stem).
    QStringList WorkingFileStems() const;

private:
    void selectHorseNode(const THorse *horse) const;

    TWindowRegistry &m_windows;
    HorseStableServices *m_stable;
    TChangeNotifier *m_changes;
    const StableUserData *m_userData = nullptr;
};
