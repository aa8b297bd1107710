// The requirement pass and the supply-plus-status pass of every nutrient of "AllNutrients" over
// 1,000 mixed horses, under each requirement system, beside their limits: the same values computed
// directly from compiled equations, horse quantities computed once and feed values in a table
// resolved beforehand. Prints each time per horse and its ratio to the limit (the goal: 3 or
// less), then a horse window's refresh of one horse, the stable's nutrient overview of 200 horses
// and every nutrient of 200 horses. Each time is the
// best of several rounds, so that other work on the machine counts as little as it can.
#include "nutrient_limits.h"

#include "horses/stable.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>

namespace {

constexpr int Rounds = 7;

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

void Run()
{
    const auto &all = bench::horses();
    const QStringList &nutrients = bench::allNutrients();
    std::printf("%lld horses x %lld nutrients of AllNutrients; best of %d rounds; microseconds per horse\n",
                static_cast<long long>(all.size()), static_cast<long long>(nutrients.size()), Rounds);
    std::printf("%-8s %12s %12s %7s %16s %12s %7s\n", "system", "requirement", "limit", "ratio", "supply+status",
                "limit", "ratio");
    const double perHorse = double(all.size());
    for (T3RequirementType type : {T3RequirementType::rtnrc2007, T3RequirementType::rtnordic, T3RequirementType::rtinra,
                                   T3RequirementType::rtdutch, T3RequirementType::rtgfe2014}) {
        Nutrition().UserRequirementSetup.SetRequirementType(type);
        const T3Requirement *system = Nutrition().RequirementSystem.FindRequirement(type);
        const bench::ResolvedEquations resolved = bench::resolveEquations(*system);
        TNutrientSelection selection(nutrients);
        std::vector<std::vector<TNutrientValues>> values(all.size());

        const double requirements = BestMicroseconds([&] {
            double sum = 0;
            const TDateTime today = Today();
            for (size_t index = 0; index < all.size(); ++index) {
                ComputeHorseRequirements(THorseRequirementPass(*all[index], today), selection, values[index]);
                sum += values[index][0].Requirement.value_or(0);
            }
            return sum;
        });
        std::vector<double> direct;
        const double requirementLimit = BestMicroseconds([&] {
            double sum = 0;
            const TDateTime today = Today();
            for (const auto &horse : all)
                sum += bench::directRequirements(*horse, *system, resolved, today, direct);
            return sum;
        });

        // The limit's rations, resolved into the table's rows beforehand.
        std::vector<std::vector<bench::ResolvedLine>> rations;
        for (const auto &horse : all)
            rations.push_back(bench::resolvedRation(*horse, selection));
        const double supply = BestMicroseconds([&] {
            double sum = 0;
            for (size_t index = 0; index < all.size(); ++index) {
                ComputeHorseSupplyAndStatus(*all[index], selection, values[index]);
                sum += values[index][0].Supply + int(values[index][1].Flag);
            }
            return sum;
        });
        std::vector<double> totals;
        const double supplyLimit = BestMicroseconds([&] {
            double sum = 0;
            for (size_t index = 0; index < all.size(); ++index)
                sum += bench::directSupplyAndStatus(*all[index], rations[index], selection, values[index], totals);
            return sum;
        });
        std::printf("%-8s %12.3f %12.3f %7.2f %16.3f %12.3f %7.2f\n", qPrintable(RequirementTypeName(type)),
                    requirements / perHorse, requirementLimit / perHorse, requirements / requirementLimit,
                    supply / perHorse, supplyLimit / perHorse, supply / supplyLimit);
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
