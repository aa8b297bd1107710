#pragma once

#include "foundation/prompter.h"

#include <QString>

// The questions of the navigation tree's commands. Closing one without an answer is Cancel.

// The deletions answer Yes or Cancel. A stable goes with all its horses, which its text says.
PromptQuestion StableDeletionQuestion(const QString &stableName);
PromptQuestion HorseDeletionQuestion(const QString &horseName);
// The caption names a list of the open feed source as such.
PromptQuestion FeedListDeletionQuestion(const QString &listName, bool openSourceList);

// Moving (or copying) the horse to the stable picked: Yes goes ahead, No lets the user pick again,
// Cancel ends the move.
PromptQuestion MoveHorseQuestion(const QString &horseName, const QString &stableName);
