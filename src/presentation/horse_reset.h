#pragma once

#include "presentation/horse_tabs.h"

class TFeedList;
class THorse;

// The reset commands of the horse window's Horse menu.
enum class THorseReset {
    FeedAmounts,            // every line keeps its feed with 0 kg
    FeedChoices,            // every line removed
    HorseToDefault,         // an adult becomes a maintenance horse without work
    HorseAndFeedsToDefault, // the same, and every line removed
};

// Carries out the reset on the horse and answers the page the window opens next: the amounts page,
// the selection page, or the overview.
THorseTab ApplyHorseReset(THorseReset reset, THorse &horse);

// Which reset items are enabled: the amounts with kilograms above 0, the choices with lines.
struct THorseResetMenuState
{
    bool feedAmounts = false;
    bool feedChoices = false;
};
THorseResetMenuState HorseResetMenuState(const TFeedList *feedList);
