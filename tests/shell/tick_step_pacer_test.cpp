// A step of the autosave tick is sized by what its parts cost: it ends before a part that would
// not end within the step's time, whatever a part costs on this machine.
#include "shell/tick_step_pacer.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using std::chrono::microseconds;
using std::chrono::milliseconds;
using std::chrono::nanoseconds;

// The steps a tick takes to make parts of the given costs, each step's parts and its length.
struct Step
{
    int Parts = 0;
    nanoseconds Length{0};
};

std::vector<Step> StepsFor(const std::vector<nanoseconds> &costs, nanoseconds stepTime)
{
    TTickStepPacer pacer;
    nanoseconds now = milliseconds(1000);
    std::vector<Step> steps;
    size_t next = 0;
    while (next < costs.size()) {
        // The event loop runs between two steps.
        now += milliseconds(3);
        const nanoseconds begun = now;
        pacer.StepBegins(now);
        Step step;
        while (next < costs.size() && pacer.NextFits(now, stepTime)) {
            now += costs[next++];
            pacer.PartMade(now);
            ++step.Parts;
        }
        step.Length = now - begun;
        steps.push_back(step);
    }
    return steps;
}

std::vector<nanoseconds> Costs(size_t count, nanoseconds each)
{
    return std::vector<nanoseconds>(count, each);
}

TEST(TickStepPacer, AStepEndsBeforeAPartThatWouldNotEndWithinIt)
{
    struct Case
    {
        const char *what;
        std::vector<nanoseconds> costs;
        std::vector<int> parts;
        // Whether every part costs what the ones before it did, so that no step of two parts or
        // more outlasts the step's time.
        bool steady = true;
    };
    std::vector<nanoseconds> slowOnce = Costs(12, microseconds(1500));
    slowOnce[3] = milliseconds(6);
    const Case cases[] = {
        {"cheap parts fill the step", Costs(12, milliseconds(1)), {8, 4}},
        // A loaded machine: a part of 7 ms is one a step; the rule of a fixed time made two, 14 ms.
        {"dear parts one a step", Costs(3, milliseconds(7)), {1, 1, 1}},
        {"parts of 3 ms two a step", Costs(5, milliseconds(3)), {2, 2, 1}},
        // A part dearer than foreseen makes its step long once; the step after it weighs it, and
        // its weight fades as cheaper parts follow.
        {"one slow part", slowOnce, {4, 5, 3}, false},
        {"a part dearer than the step is still made", Costs(2, milliseconds(20)), {1, 1}},
    };
    for (const Case &c : cases) {
        const std::vector<Step> steps = StepsFor(c.costs, milliseconds(8));
        std::vector<int> parts;
        for (const Step &step : steps) {
            parts.push_back(step.Parts);
            if (c.steady && step.Parts > 1) {
                EXPECT_LE(step.Length, milliseconds(8)) << c.what;
            }
        }
        EXPECT_EQ(parts, c.parts) << c.what;
    }
}

} // namespace
