#pragma once

#include <QString>
#include <vector>

class TStable;

// One node of the active-horse tree below its root (the stable): a category heading (depth 1, no
// horse) or a horse (depth 1 in the plain form, 2 below its category).
struct HorseTreeRow
{
    int Depth = 1;
    QString Text;
    int ImageIndex = 0;
    QString HorseName; // empty for a category heading
};

// Grouped or plain (alphabetical) form of every stable window's active-horse tree; one setting
// for the whole program, not saved.
bool &SortHorsesByCategory();

// The rows of the active-horse tree: the active horses in name order (without regard to case), or
// below each animal category that has active horses when byCategory. A name the stable cannot
// resolve is left out.
std::vector<HorseTreeRow> ActiveHorseTreeRows(const TStable &stable, bool byCategory);

// The picture of a horse in quarantine, wherever the program tells it: the stable's trees and the
// horse window's treatment page.
inline constexpr int QuarantinedHorsePicture = 58;

// The horse's picture in the tree: by stable type, with the quarantine picture in a normal stable.
int ActiveHorseImageIndex(const TStable &stable, bool hasQuarantine);

// The picture of the horses of a stable type in the information page's header and buttons.
struct StableTypeImages
{
    int StableFlag = 0;
    int ActiveHorses = 0;
    int NewHorseButton = 0;
};
StableTypeImages StableTypeImagesOf(const TStable &stable);
