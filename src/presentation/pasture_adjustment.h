#pragma once

#include <QString>

class THorse;

// The dry-matter room a grazing horse leaves for its pasture, in kg of dry
// matter per day.
struct TPastureRoom
{
    double PastureKilos = 0.0;     // fresh kilos of the pasture line now
    double PastureDryMatter = 0.0; // dry matter of the pasture feed, percent
    double MaxDMIntake = 0.0;      // the horse's most dry matter per day
    double OtherRoughageDM = 0.0;  // dry matter of every other roughage line
    double ConcentrateDM = 0.0;    // dry matter of the concentrate and grain lines
    double PastureDMIntake = 0.0;  // what the horse takes in on pasture by its hours and quality
};

enum class TPastureCase {
    LimitedByRoom,  // the requested pasture does not fit: it shrinks to the room
                    // left
    RaisedToIntake, // the horse grazes more than requested and the room allows it
    Unchanged,      // neither, or a pasture without dry matter
};

struct TPastureAdjustment
{
    double Kilos = 0.0;
    TPastureCase Case = TPastureCase::Unchanged;
};

// Room = MaxDMIntake - OtherRoughageDM - 0.7 x ConcentrateDM. When the
// requested pasture dry matter exceeds the room, the pasture shrinks to the
// room; otherwise, when the grazing intake lies above the request and below the
// room, it rises to the intake. New kilos are cut to one decimal (a result a
// rounding error below a whole tenth is that tenth) and never fall below 0. A
// pasture without dry matter keeps its kilos.
TPastureAdjustment AdjustPasture(const TPastureRoom &room);

// The room of the horse's ration: its first pasture line, the dry matter of its
// other lines by class, its maximum and its pasture intake. None for a horse
// without a pasture line.
bool PastureRoomOfHorse(const THorse &horse, TPastureRoom &room);

// What an adjustment did to the pasture line: its fresh kilos before and after.
struct TPastureLineChange
{
    int FeedID = 0;
    double Before = 0.0;
    double After = 0.0;
    TPastureCase Case = TPastureCase::Unchanged;

    // The kilos changed by more than the grid shows (hundredths).
    bool Changed() const;
};

// Adjusts the first pasture line of a grazing horse and leaves it as the only
// selected line of the horse's list. False, with nothing changed, when the
// horse has no pasture line; true and nothing changed for a horse that does not
// graze. When given, change tells what became of the pasture line (a horse that
// does not graze leaves it untouched).
bool AdjustHorsePasture(THorse &horse, TPastureLineChange *change = nullptr);

// What the amounts page tells the user when the adjustment changed the pasture
// line: the feed, its kilos before and after, and why (the grazing intake of the
// horse's hours on pasture, or the room the rest of the ration leaves). Empty
// when the kilos did not change.
QString PastureChangeNotice(const QString &feedName, const TPastureLineChange &change);

// What a grazing horse's window tells the user when the adjustment finds no
// pasture line: "No pasture selected", then how to go on.
QString NoPastureSelectedMessage();
