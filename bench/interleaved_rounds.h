#pragma once

// Works timed in turns, round after round, so that the load of a shared machine falls on each of
// them alike: each work's minimum and median time of the rounds, divided by a count (horses).
#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

namespace bench {

struct RoundFigures
{
    double minimum;
    double median;
};

inline RoundFigures roundFiguresOf(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return {times.front(), times[times.size() / 2]};
}

// Each work in turn, rounds times; the figures of each, in microseconds per count. What a work
// returns goes to sink, so that its work is not left out.
inline std::vector<RoundFigures> interleavedFigures(const std::vector<std::function<double()>> &works, int rounds,
                                                    double count, volatile double &sink)
{
    std::vector<std::vector<double>> times(works.size());
    for (int round = 0; round < rounds; ++round) {
        for (size_t index = 0; index < works.size(); ++index) {
            const auto start = std::chrono::steady_clock::now();
            sink = sink + works[index]();
            const auto end = std::chrono::steady_clock::now();
            times[index].push_back(std::chrono::duration<double, std::micro>(end - start).count() / count);
        }
    }
    std::vector<RoundFigures> figures;
    for (const auto &list : times)
        figures.push_back(roundFiguresOf(list));
    return figures;
}

} // namespace bench
