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
    double maximum;
};

inline RoundFigures roundFiguresOf(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return {times.front(), times[times.size() / 2], times.back()};
}

// The ratio of two works round by round, each round's times set against each other.
inline RoundFigures roundRatiosOf(const std::vector<double> &times, const std::vector<double> &yardstick)
{
    std::vector<double> ratios;
    for (size_t round = 0; round < times.size() && round < yardstick.size(); ++round)
        ratios.push_back(times[round] / yardstick[round]);
    return roundFiguresOf(ratios);
}

// Each work in turn, rounds times; the times of each work round by round, in microseconds per
// count. What a work returns goes to sink, so that its work is not left out.
inline std::vector<std::vector<double>> interleavedTimes(const std::vector<std::function<double()>> &works, int rounds,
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
    return times;
}

// The figures of each work timed as interleavedTimes times them.
inline std::vector<RoundFigures> interleavedFigures(const std::vector<std::function<double()>> &works, int rounds,
                                                    double count, volatile double &sink)
{
    const std::vector<std::vector<double>> times = interleavedTimes(works, rounds, count, sink);
    std::vector<RoundFigures> figures;
    for (const auto &list : times)
        figures.push_back(roundFiguresOf(list));
    return figures;
}

} // namespace bench
