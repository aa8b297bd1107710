#pragma once

#include <QString>
#include <QtGlobal>
#include <compare>

// The kinds of object that have a window of their own.
enum class TWindowKind { Horse, Stable, FeedList, FeedMix };

// A window's key: the kind of its object and the object's number (TObjectSerial).
struct TWindowKey
{
    TWindowKind Kind = TWindowKind::Horse;
    quint64 ID = 0;

    auto operator<=>(const TWindowKey &) const = default;
};

// The key of the object's window; the object carries its number as Serial.
template <typename Object>
TWindowKey WindowKeyOf(TWindowKind kind, const Object &object)
{
    return {kind, object.Serial.Value()};
}

// What other code may ask of an object's window, instead of reaching into its controls.
class ObjectWindow
{
public:
    virtual ~ObjectWindow() = default;

    // Writes the edits still in the controls into the object; its checksum then shows them as
    // changes, so the closing question still comes.
    virtual void WriteEdits() = 0;
    // Writes the edits into the object and keeps them: the object counts as unchanged from now on
    // (an object saved to a file of its own is saved first). False when they could not be kept: the
    // user was told, and the window still asks when it closes.
    virtual bool KeepEdits() = 0;
    // Writes the text typed in the window's text fields and not yet in the object into the object,
    // for the autosave: the window stays as it is (focus, cursor, selection, what its editors count
    // as modified) and nothing beside the object changes. True when the object changed.
    virtual bool WriteTypedText() { return false; }
    // Puts the focus in the window's name field, on the page that holds it.
    virtual void FocusName() = 0;
    // The object was renamed elsewhere: the window shows the name.
    virtual void TakeNewName(const QString &name) = 0;
    // The window still holds its object: it lets go when it closes, or when its object is about to
    // go while it closes.
    virtual bool HoldsObject() const { return true; }
};
