#pragma once

#include <QPoint>
#include <QString>
#include <optional>

class THorse;
class THorseOwnerStable;

// The horse's windows as the horse opens them. The horse-window layer implements this (the window
// of a horse and its new-horse wizard, each with the main window as owner) and keeps track of which
// horse has which window; tests use a fake.
class HorseWindows
{
public:
    virtual ~HorseWindows() = default;

    virtual bool IsHorseWindowOpen(const THorse &horse) const = 0;
    virtual void BringHorseWindowToFront(THorse &horse) = 0;
    // Creates the horse window, places its top-left corner when a place is given, shows it and
    // lets it set its caption from the horse.
    virtual void OpenHorseWindow(THorse &horse, std::optional<QPoint> topLeft) = 0;
    // Closes the horse's window the ordinary way; the caller has made sure it asks nothing.
    virtual void CloseHorseWindow(THorse &horse) = 0;
    // Writes the edits still in the controls of the horse's window into the horse; nothing where
    // the horse has no window.
    virtual void WriteHorseWindowEdits(THorse &horse) { Q_UNUSED(horse); }
    // Closes the horse's window, when open, without a question: its edits are written into the
    // horse first and count as unchanged, so that nothing keeps the window open on a horse that is
    // about to go.
    void CloseHorseWindowQuietly(THorse &horse);
    // Shows the new-horse wizard modally; true when the user accepted the new horse.
    virtual bool ShowNewHorseWizard(THorse &horse) = 0;
    // Brings the horse's window forward, or opens it, on its treatment page; with the text of a
    // treatment type's node, that node of the window's treatment tree is expanded and selected.
    // Without a treatment page to switch to, the window only comes forward.
    virtual void ShowHorseTreatments(THorse &horse, const QString &typeNodeText)
    {
        Q_UNUSED(typeNodeText);
        if (IsHorseWindowOpen(horse))
            BringHorseWindowToFront(horse);
        else
            OpenHorseWindow(horse, std::nullopt);
    }
};

// The stable window as a horse window placement reads it.
class StableWindows
{
public:
    virtual ~StableWindows() = default;

    // The top-left corner of the stable's window when it is visible in its normal window state;
    // none otherwise.
    virtual std::optional<QPoint> NormalStableWindowPosition(const THorseOwnerStable &stable) const = 0;
};
