#pragma once

#include "foundation/prompter.h"

class HorseStableServices;
class THorse;
class THorseTempFiles;

// The four answers of the closing question of a changed horse window.
enum class THorseCloseChoice {
    Keep,          // keep the edits
    ReturnToSaved, // return to the last saved state
    Stay,          // the window stays open
    Delete,        // delete the horse
};

// Modal results of the closing question: Yes, No and Cancel as everywhere, and one of its own for
// the deletion.
inline constexpr int mrDeleteHorse = 20;

// The window asks only when the horse's change checksum differs from the one taken when it
// opened (or last saved). The caller first copies every edit of the window into the horse.
bool HorseNeedsCloseQuestion(const THorse &horse);

// The caption of the horse's window: the horse name + "  (" + the stable name + ")", the horse name
// alone without a stable.
QString HorseWindowCaption(const THorse &horse);

// The question: the window's caption, so that the user sees which window asks, the horse's name as
// title, the text of "SaveChangedDataTxt", and the
// four choices as radio buttons under one OK button, the first one preselected. Closing it without
// a choice answers Cancel.
PromptQuestion HorseCloseQuestion(const THorse &horse);
THorseCloseChoice CloseChoiceOfResult(int modalResult);

// What becomes of the window after a choice.
struct THorseCloseOutcome
{
    bool closeWindow = false;
    bool horseDeleted = false; // the horse object no longer exists
};

// Carries out the choice on the horse, its stable (none for a horse without one) and the window's
// working files:
// - Keep: the stable's last selected diet becomes the horse's feed list, both files are deleted,
//   the horse is no longer new, the window closes;
// - ReturnToSaved: the horse is read again in place from the save file, else the start file
//   (unchanged when neither exists), and takes the prices shared into it since (the files'
//   ApplySharedPrices), then as Keep; a file that cannot be read is told, and the window stays
//   open with its files;
// - Stay: nothing; the window stays open;
// - Delete: both files are deleted; a horse with a stable is deleted through the stable services
//   (tree node, stable, report files, stable window); the window closes. A horse without a stable
//   is not deleted.
THorseCloseOutcome ApplyHorseCloseChoice(THorseCloseChoice choice, THorse &horse, HorseStableServices *stable,
                                         const THorseTempFiles &files);
// The window closes on an unchanged horse: both files are deleted.
void CloseUnchangedHorse(const THorseTempFiles &files);
