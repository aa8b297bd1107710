/*
 * Works only from the caller's clock readings and carries the expected part cost over from step to
 * step.
 */
#include "shell/tick_step_pacer.h"

#include <algorithm>

void TTickStepPacer::StepBegins(nanoseconds now)
{
    m_stepBegan = now;
    m_lastEnd = now;
    m_made = 0;
}

bool TTickStepPacer::NextFits(nanoseconds now, nanoseconds stepTime) const
{
    return m_made == 0 || now - m_stepBegan + m_partCost <= stepTime;
}

void TTickStepPacer::PartMade(nanoseconds now)
{
    const nanoseconds cost = now - m_lastEnd;
    m_lastEnd = now;
    ++m_made;
    // With 8 ms expected, a 2 ms part leaves 6 ms.
    m_partCost = std::max(cost, m_partCost - m_partCost / 4);
}
