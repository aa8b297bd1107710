#pragma once

#include <QString>

class THorse;

// The small view of a horse's name and owner holds them in this record while it is open; closing the
// view (but by Cancel) writes them back.
struct THorseControlData
{
    QString HorseName;
    QString HorseOwner;

    // Copies the horse's name and owner into the record.
    void GetHorseData(const THorse &horse);
    // Writes the record back into the horse: the owner always; the name only when it is a name the
    // horse may take (not empty, no character a file name may not hold, no other horse of its
    // stable has it), since the name is the horse's key in its stable and names its files. The
    // answer is empty when everything was written, else the message why the name was kept.
    QString PutHorseData(THorse &horse) const;
};
