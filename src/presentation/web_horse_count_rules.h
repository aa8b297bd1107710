#pragma once

#include <optional>

// The unhandled-only box once the counts of the user's web horses are known: checked exactly when
// some are new, as soon as the service holds any; while it holds none the box stays as it is.
std::optional<bool> WebHorseUnhandledOnlyAfterCounts(int total, int fresh);
