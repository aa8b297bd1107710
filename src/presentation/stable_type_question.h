#pragma once

#include "foundation/prompter.h"

// The question before a stable changes between a model-horse stable and a normal one: the warning
// of the change as title, Yes or No; closing it answers neither.
PromptQuestion StableTypeChangeQuestion(bool toModelStable);
