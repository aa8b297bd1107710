// The pages of a stable of 20 horses that show many nutrients, each horse with a 20-line ration
// over 5,000 generated feeds, on the shipped requirement data and the default user nutrients: the
// ration plan's nutrient table, the simple ration sheet, the requirement list and the rows of the
// nutrient-graphics page. Beside the pages, as their baseline, THorse's calls of one name at a time
// for the nutrients they show (GetRequirement, GetIntake and the ration pages' status): what the
// values alone cost when asked name by name. The works run in turns, round after round, so that the load of the machine
// falls on all alike; each figure is the minimum and the median of the rounds, in milliseconds for
// the stable's 20 horses.
#include "bench_horses.h"

#include "horses/ration_reports.h"
#include "horses/requirement_report.h"
#include "horses/shown_nutrient_values.h"
#include "presentation/nutrient_graphics_rows.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int PageRounds = 15;
constexpr int StableHorses = 20;

volatile double PageSink = 0;

struct PageFigures
{
    double minimum;
    double median;
};

double millisecondsOfPage(const std::function<double()> &work)
{
    const auto start = std::chrono::steady_clock::now();
    PageSink = PageSink + work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

struct PageWork
{
    const char *name;
    std::function<double()> work;
    int baseline = -1; // the work whose figures the ratio divides by, or none
};

// THorse's calls of each nutrient's name, as the pages asked before they took the values in one pass.
double perNameValues(const QStringList &nutrients)
{
    double sum = 0;
    for (int index = 0; index < StableHorses; ++index) {
        const THorse &horse = *bench::horses()[size_t(index)];
        for (const QString &nutrient : nutrients)
            sum += horse.GetRequirement(nutrient).value_or(0) + horse.GetIntake(nutrient)
                + int(RationReportFlag(horse, nutrient));
    }
    return sum;
}

// The same values in one pass over each horse.
double onePassValues(const QStringList &nutrients)
{
    double sum = 0;
    for (int index = 0; index < StableHorses; ++index) {
        const TShownNutrientValues values(*bench::horses()[size_t(index)], nutrients);
        for (int number = 0; number < values.Count(); ++number)
            sum +=
                values.At(number).Requirement.value_or(0) + values.At(number).Supply + int(values.RationStatus(number));
    }
    return sum;
}

template <typename Page>
double everyHorse(Page page)
{
    double sum = 0;
    for (int index = 0; index < StableHorses; ++index)
        sum += double(page(*bench::horses()[size_t(index)]));
    return sum;
}

void RunPages()
{
    (void)bench::horses();
    Nutrition().UserSettings.UserNutrients().InitializeDefault(Nutrition().NutrientOrganizer);
    QStringList requirementList;
    Nutrition()
        .NutrientOrganizer.NutrientSchemas.GetNutrientSchema(RequirementListSchema)
        .GetNutrientSequence(requirementList);
    const QStringList reported = RationReportNutrients();
    const QStringList graphed = RationGraphNutrients();
    std::printf("a stable of %d horses, 20-line rations; %lld reported, %lld graphed nutrients; %d interleaved "
                "rounds; milliseconds for the stable\n",
                StableHorses, static_cast<long long>(reported.size()), static_cast<long long>(graphed.size()),
                PageRounds);
    const std::vector<PageWork> works = {
        {"per name, reported", [&] { return perNameValues(reported); }},
        {"ration plan nutrient table",
         [] { return everyHorse([](const THorse &h) { return NutrientAmountsTableAsHtml(h).size(); }); }, 0},
        {"simple ration sheet",
         [] { return everyHorse([](const THorse &h) { return RationSimpleAsHTML(h).size(); }); }},
        {"per name, requirement list", [&] { return perNameValues(requirementList); }},
        {"requirement list", [] { return everyHorse([](const THorse &h) { return RequirementsAsHTML(h).size(); }); },
         3},
        {"per name, graphed", [&] { return perNameValues(graphed); }},
        {"nutrient-graphics rows",
         [] { return everyHorse([](const THorse &h) { return GraphNutrientsOf(h).size(); }); }, 5},
        {"one pass, reported", [&] { return onePassValues(reported); }, 0},
        {"one pass, requirement list", [&] { return onePassValues(requirementList); }, 3},
    };
    std::vector<std::vector<double>> times(works.size());
    for (int round = 0; round < PageRounds; ++round) {
        for (size_t index = 0; index < works.size(); ++index)
            times[index].push_back(millisecondsOfPage(works[index].work));
    }
    std::vector<PageFigures> figures;
    for (std::vector<double> &list : times) {
        std::sort(list.begin(), list.end());
        figures.push_back({list.front(), list[list.size() / 2]});
    }
    std::printf("%-28s %9s %9s   %s\n", "work", "min", "median", "ratio to the names' calls (min, median)");
    for (size_t index = 0; index < works.size(); ++index) {
        std::printf("%-28s %9.3f %9.3f", works[index].name, figures[index].minimum, figures[index].median);
        if (works[index].baseline >= 0) {
            const PageFigures &base = figures[size_t(works[index].baseline)];
            std::printf("   %.2f %.2f", figures[index].minimum / base.minimum, figures[index].median / base.median);
        }
        std::printf("\n");
    }
}

} // namespace

int main()
{
    RunPages();
    return 0;
}
