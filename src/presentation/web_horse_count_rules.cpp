/*
 * Turns the two horse counts into the unhandled-only box's next state.
 */
#include "presentation/web_horse_count_rules.h"

std::optional<bool> WebHorseUnhandledOnlyAfterCounts(int total, int fresh)
{
    if (total <= 0)
        return std::nullopt;
    return fresh > 0;
}
