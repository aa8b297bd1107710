#pragma once

#include "foundation/prompter.h"

// The questions of the feed-selection page of the horse window.

// Before every feed of the horse's list is removed: Yes or No; closing it is No.
PromptQuestion ClearHorseFeedsQuestion();
// Before a grazing horse stops grazing, which deletes its feeds and pasture: Continue (mrYes) or
// Cancel; closing it is Cancel.
PromptQuestion QuitGrazingQuestion();
// When grazing is chosen but the horse's list holds no pasture yet: Continue (mrYes) lets the user
// pick one, Cancel gives grazing up; closing it is Cancel.
PromptQuestion PastureFeedMissingQuestion();
// When the selection holds no roughage: Yes goes back to select one, No goes on without; closing
// it is No. The text names the least dry matter from roughage per day.
PromptQuestion RoughageMissingPrompt(double minRoughageDM);
