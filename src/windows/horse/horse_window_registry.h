#pragma once

#include "horses/horse_windows.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <map>

class HorseStableServices;
class StableUserData;
class QMdiArea;
class QMdiSubWindow;
class TfrmHorse;

// The horse windows of the main window: at most one per horse, each a child window of the main
// window's area of child windows. The horses open them through the HorseWindows interface.
class THorseWindowRegistry : public QObject, public HorseWindows
{
    Q_OBJECT

public:
    // stable is what the windows ask of their horses' stables; none for a program without stables.
    THorseWindowRegistry(QMdiArea &area, HorseStableServices *stable, QObject *parent = nullptr);

    bool IsHorseWindowOpen(const THorse &horse) const override;
    void BringHorseWindowToFront(THorse &horse) override;
    void OpenHorseWindow(THorse &horse, std::optional<QPoint> topLeft) override;
    // Closes the horse's window the ordinary way (the caller has made sure it asks nothing).
    void CloseHorseWindow(THorse &horse) override;
    // Runs the new-horse wizard modally with the main window as owner; true when the user saved.
    // The breeds come from the horse's stable (its user data), else from those given to
    // SetUserData; the name check uses the other horses of the horse's stable.
    bool ShowNewHorseWizard(THorse &horse) override;
    // The control-data view comes with its own window: until then it shows nothing.
    void ShowControlData(THorse &horse) override;
    // The breed catalogues the wizard offers for a horse whose stable names none; not owned.
    void SetUserData(const StableUserData *userData) { m_userData = userData; }

    // The open window of the horse; none when it has none.
    TfrmHorse *HorseWindow(const THorse &horse) const;
    QMdiSubWindow *HorseSubWindow(const THorse &horse) const;
    int OpenWindowCount() const { return int(m_windows.size()); }
    // The name parts of the open windows' working files (THorseTempFiles::Stem).
    QStringList WorkingFileStems() const;

private:
    QMdiArea &m_area;
    HorseStableServices *m_stable;
    const StableUserData *m_userData = nullptr;
    std::map<const THorse *, QPointer<QMdiSubWindow>> m_windows;
};
