/*
 * Retakes the checksum after writing the edits, so a closing horse window finds nothing changed.
 */
#include "horses/horse_windows.h"

#include "horses/horse.h"

void HorseWindows::CloseHorseWindowQuietly(THorse &horse)
{
    if (!IsHorseWindowOpen(horse))
        return;
    WriteHorseWindowEdits(horse);
    horse.ChecksumStart = horse.CheckSumNow();
    CloseHorseWindow(horse);
}
