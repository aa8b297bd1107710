// The requirement pass and the supply-plus-status pass of every nutrient of "AllNutrients" over
// 1,000 mixed horses, under each requirement system, beside a direct computation of the same values:
// every nutrient on its own from compiled equations, horse quantities computed once and feed values
// in a table resolved beforehand. The direct computation is a second way to the same values, not the
// least work the pass must do: the requirement pass shares work between nutrients that it does not,
// so the two come out about even (the pass ahead under some systems, behind under others, from run
// to run). Each pass and its direct computation run in turns, round after
// round, so that the load of the machine falls on both alike; each figure is the minimum and the
// median of the rounds, in microseconds per horse, with the ratios of the rounds (minimum, median,
// maximum) beside their goals (the requirement pass within 2x, the supply-plus-status pass within
// 3x). Then a horse window's refresh of one horse, the stable's nutrient overview of 200 horses and every nutrient of 200 horses, each the best of several
// rounds.
#include "interleaved_rounds.h"
#include "nutrient_limits.h"

#include "horses/stable.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>

namespace {

constexpr int Rounds = 7;
constexpr int InterleavedRounds = 15;
constexpr double RequirementGoal = 2.0;
constexpr double SupplyAndStatusGoal = 3.0;

volatile double Sink = 0;

// The best time of the rounds, in microseconds.
double BestMicroseconds(const std::function<double()> &work)
{
    double best = std::numeric_limits<double>::max();
    for (int round = 0; round < Rounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        Sink = Sink + work();
        const auto end = std::chrono::steady_clock::now();
        best = std::min(best, std::chrono::duration<double, std::micro>(end - start).count());
    }
    return best;
}

// One line of a pass beside its direct computation: minimum and median of each, the ratios of the
// rounds and the goal.
void PrintPassLine(const QString &system, const char *what, const std::vector<double> &pass,
                   const std::vector<double> &direct, double goal)
{
    const bench::RoundFigures passFigures = bench::roundFiguresOf(pass);
    const bench::RoundFigures directFigures = bench::roundFiguresOf(direct);
    const bench::RoundFigures ratios = bench::roundRatiosOf(pass, direct);
    std::printf("%-8s %-14s %9.3f %9.3f %9.3f %9.3f %7.2f %7.2f %7.2f   %.0fx\n", qPrintable(system), what,
                passFigures.minimum, passFigures.median, directFigures.minimum, directFigures.median, ratios.minimum,
                ratios.median, ratios.maximum, goal);
}

void Run()
{
    const auto &all = bench::horses();
    const QStringList &nutrients = bench::allNutrients();
    std::printf("%lld horses x %lld nutrients of AllNutrients; %d interleaved rounds; microseconds per horse\n",
                static_cast<long long>(all.size()), static_cast<long long>(nutrients.size()), InterleavedRounds);
    std::printf("%-8s %-14s %9s %9s %9s %9s %7s %7s %7s   %s\n", "system", "pass", "min", "median", "direct min",
                "direct med", "ratio", "ratio m", "ratio x", "goal");
    const double perHorse = double(all.size());
    for (T3RequirementType type : {T3RequirementType::rtnrc2007, T3RequirementType::rtnordic, T3RequirementType::rtinra,
                                   T3RequirementType::rtdutch, T3RequirementType::rtgfe2014}) {
        Nutrition().UserRequirementSetup.SetRequirementType(type);
        const T3Requirement *system = Nutrition().RequirementSystem.FindRequirement(type);
        const bench::ResolvedEquations resolved = bench::resolveEquations(*system);
        TNutrientSelection selection(nutrients);
        std::vector<std::vector<TNutrientValues>> values(all.size());

        const auto requirements = [&] {
            double sum = 0;
            const TDateTime today = Today();
            for (size_t index = 0; index < all.size(); ++index) {
                ComputeHorseRequirements(THorseRequirementPass(*all[index], today), selection, values[index]);
                sum += values[index][0].Requirement.value_or(0);
            }
            return sum;
        };
        std::vector<double> direct;
        const auto requirementsDirect = [&] {
            double sum = 0;
            const TDateTime today = Today();
            for (const auto &horse : all)
                sum += bench::directRequirements(*horse, *system, resolved, today, direct);
            return sum;
        };

        // The requirements the ratings read, and the direct computation's rations, resolved into the table's rows
        // beforehand.
        Sink = Sink + requirements();
        std::vector<std::vector<bench::ResolvedLine>> rations;
        for (const auto &horse : all)
            rations.push_back(bench::resolvedRation(*horse, selection));
        const auto supply = [&] {
            double sum = 0;
            for (size_t index = 0; index < all.size(); ++index) {
                ComputeHorseSupplyAndStatus(*all[index], selection, values[index]);
                sum += values[index][0].Supply + int(values[index][1].Flag);
            }
            return sum;
        };
        std::vector<double> totals;
        const auto supplyDirect = [&] {
            double sum = 0;
            for (size_t index = 0; index < all.size(); ++index)
                sum += bench::directSupplyAndStatus(*all[index], rations[index], selection, values[index], totals);
            return sum;
        };
        const std::vector<std::vector<double>> times = bench::interleavedTimes(
            {requirements, requirementsDirect, supply, supplyDirect}, InterleavedRounds, perHorse, Sink);
        const QString name = RequirementTypeName(type);
        PrintPassLine(name, "requirement", times[0], times[1], RequirementGoal);
        PrintPassLine(name, "supply+status", times[2], times[3], SupplyAndStatusGoal);
    }

    Nutrition().UserRequirementSetup.SetRequirementType(T3RequirementType::rtnrc2007);
    // A horse window's refresh: every nutrient of one horse, the nutrients resolved anew.
    const double window = BestMicroseconds([&] {
        double sum = 0;
        for (int repeat = 0; repeat < 100; ++repeat) {
            TNutrientSelection selection(nutrients);
            const std::vector<TNutrientValues> values = HorseNutrientValues(*all[size_t(repeat)], selection);
            sum += values[0].Supply;
        }
        return sum;
    });
    // The stable's nutrient overview of 200 horses (its lines, as the file gets them).
    TStable stable(QStringLiteral("Overview"));
    std::mt19937 random(11);
    for (int index = 0; index < 200; ++index) {
        auto horse = bench::makeHorse(random);
        horse->HorseName = QStringLiteral("Horse %1").arg(index);
        stable.AddHorse(std::move(horse));
    }
    const double stableOverview = BestMicroseconds([&] { return double(stable.NutrientOverviewLines().size()); });
    // Every nutrient of 200 horses: one selection for all of them.
    const double overview = BestMicroseconds([&] {
        TNutrientSelection selection(nutrients);
        const TDateTime today = Today();
        double sum = 0;
        for (size_t index = 0; index < 200; ++index)
            sum += HorseNutrientValues(*all[index], selection, today)[0].Supply;
        return sum;
    });
    std::printf("horse window refresh (one horse, all nutrients: requirement, supply, status): %.1f us\n",
                window / 100);
    std::printf("stable nutrient overview of 200 horses (TStable::NutrientOverviewLines): %.2f ms\n",
                stableOverview / 1000);
    std::printf("all nutrients of 200 horses (requirement, supply, status): %.2f ms\n", overview / 1000);
}

} // namespace

int main(int argc, char **argv)
{
    (void)argc;
    (void)argv;
    Run();
    return 0;
}
