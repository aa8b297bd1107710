#pragma once

#include <chrono>

// Sizes a step of the autosave tick by what its parts cost: each part's time is measured, and a
// step makes another part only while the dearest part seen lately would still end within the
// step's time, so that a slow machine makes fewer parts a step instead of longer steps. A step
// always makes one part. The dearest cost fades by a quarter with each cheaper part, so that one
// slow part makes the next steps short, not all of them.
class TTickStepPacer
{
public:
    using nanoseconds = std::chrono::nanoseconds;

    // A step begins at now.
    void StepBegins(nanoseconds now);
    // Whether the step, at now, makes another part within stepTime.
    bool NextFits(nanoseconds now, nanoseconds stepTime) const;
    // A part ended at now.
    void PartMade(nanoseconds now);
    // What the next part is expected to cost.
    nanoseconds PartCost() const { return m_partCost; }

private:
    nanoseconds m_stepBegan{0};
    nanoseconds m_lastEnd{0};
    nanoseconds m_partCost{0};
    int m_made = 0;
};
