// The requirement pass and the supply-plus-status pass of every nutrient of "AllNutrients" over
// 1,000 mixed horses, under each requirement system, beside their limits: the same values computed
// directly from compiled equations, horse quantities computed once and feed values in a table
// resolved beforehand. Prints each time per horse and its ratio to the limit (the goal: 3 or
// less), then a horse window's refresh of one horse, the stable's nutrient overview of 200 horses
// and every nutrient of 200 horses. Each time is the
// best of several rounds, so that other work on the machine counts as little as it can.
#include "bench_horses.h"

#include "horses/cbv_requirements.h"
#include "horses/horse_nutrient_values.h"
#include "horses/horse_requirement_pass.h"
#include "horses/horse_supply_rating.h"
#include "horses/stable.h"
#include "horses/standard_requirements.h"
#include "nutrition/energy_protein_conversions.h"
#include "nutrition/requirement_native_units.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>

namespace {

constexpr int Rounds = 7;
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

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

// The limit's horse quantities: plain numbers, computed once per horse.
struct DirectQuantities : TEquationQuantities
{
    double values[14] = {};
    double fetusEnergy = NaN;
    double fetusProtein = NaN;
    double Quantity(TEquationName name, const QString &nutrient) const override
    {
        if (name == TEquationName::Fetus)
            return nutrient == QLatin1String("Energy") ? fetusEnergy
                : nutrient == QLatin1String("Protein") ? fetusProtein
                                                       : NaN;
        return values[int(name)];
    }
};

DirectQuantities directQuantities(const THorse &horse, const TDirectRequirementHorse &direct, TDateTime today)
{
    DirectQuantities q;
    const auto month = [](int m) { return THorse::IsKnownReproductionMonth(m) ? double(m) : NaN; };
    q.values[int(TEquationName::Bw)] = direct.LastBW;
    q.values[int(TEquationName::Mop)] = month(direct.PregnancyMonth);
    q.values[int(TEquationName::Mol)] = month(direct.LactationMonth);
    q.values[int(TEquationName::Moage)] = direct.YoungHorseAgeInMonths;
    q.values[int(TEquationName::Yhtrained)] =
        horse.Data.YoungHorseWorkIntensity != TYoungHorseWorkIntensity::wiYoungZeroTraining;
    q.values[int(TEquationName::Ti)] =
        horse.IsAdult() ? int(horse.Data.WorkIntensity) : int(horse.Data.YoungHorseWorkIntensity);
    q.values[int(TEquationName::Adg)] = direct.TheoreticalGain;
    q.values[int(TEquationName::Milk)] = horse.MilkProduction(today);
    q.values[int(TEquationName::Sweat)] = horse.Sweatloss();
    q.values[int(TEquationName::Maintlevel)] = int(horse.Maintenancelevel_NRC2007());
    q.values[int(TEquationName::Er)] = NaN;
    q.values[int(TEquationName::Cp)] = NaN;
    q.values[int(TEquationName::Dmintake)] = horse.DMIntake_NRC2007();
    if (THorse::IsKnownReproductionMonth(direct.PregnancyMonth)) {
        q.fetusEnergy = horse.FetalDemands(0, today);
        q.fetusProtein = horse.FetalDemands(1, today);
    }
    return q;
}

// The equations of the system in use, resolved beforehand by nutrient and category.
struct ResolvedEquations
{
    std::vector<std::array<const T3NutrientEquation *, 6>> equations;
    std::vector<double> factors;
    const TNutrientEquation *setProtein[6] = {};
};

ResolvedEquations resolveEquations(const T3Requirement &system)
{
    ResolvedEquations resolved;
    const T3RequirementSystem &catalogue = Nutrition().RequirementSystem;
    for (const QString &nutrient : bench::allNutrients()) {
        std::array<const T3NutrientEquation *, 6> byCategory{};
        for (int category = 0; category < 6; ++category) {
            const TAnimalCategory c = TAnimalCategory(category);
            byCategory[size_t(category)] = system.FindNutrientEquation(nutrient, c);
            if (!byCategory[size_t(category)])
                byCategory[size_t(category)] = catalogue.FindNrcFallback(nutrient, c);
        }
        resolved.equations.push_back(byCategory);
        resolved.factors.push_back(Nutrition().HorseRequirement.OptimumFactor(nutrient));
    }
    for (int category = 0; category < 6; ++category)
        resolved.setProtein[category] =
            Nutrition().HorseRequirement.GetNutrientEquation(QStringLiteral("Protein"), TAnimalCategory(category));
    return resolved;
}

// The limit of the requirement pass: every nutrient of one horse, computed directly.
double directRequirements(const THorse &horse, const T3Requirement &system, const ResolvedEquations &resolved,
                          TDateTime today, std::vector<double> &out)
{
    const TDirectRequirementHorse direct = horse.DirectRequirementHorse(today);
    const DirectQuantities q = directQuantities(horse, direct, today);
    const int category = int(horse.Data.AnimalCategory);
    const QStringList &nutrients = bench::allNutrients();
    const T3UserRequirementSetup &setup = Nutrition().UserRequirementSetup;
    const T3RequirementType type = system.RequirementType();
    double sum = 0;
    out.resize(size_t(nutrients.size()));
    for (int number = 0; number < nutrients.size(); ++number) {
        const QString &nutrient = nutrients[number];
        std::optional<double> value;
        if (nutrient == QLatin1String("Energy")) {
            std::optional<double> energy;
            if (type == T3RequirementType::rtnrc2007)
                energy = Nrc2007Energy(
                    direct, resolved.equations[size_t(number)][size_t(category)]->Compiled().Evaluate(q, nutrient));
            else if (type == T3RequirementType::rtdutch)
                energy =
                    CbvRequirements(direct) ? std::optional<double>(CbvRequirements(direct)->Energy) : std::nullopt;
            else
                energy = StandardEnergy(direct);
            if (energy) {
                T3EnergyObject output = setup.EnergyOutput();
                value = ConvertEnergy(RequirementEnergyObject(type).WithValue(*energy), output).EValue;
            }
        } else if (nutrient == QLatin1String("Protein") || nutrient == QLatin1String("Lysine")) {
            const bool lysine = nutrient == QLatin1String("Lysine");
            std::optional<double> protein;
            if (type == T3RequirementType::rtnrc2007 && lysine)
                protein = resolved.setProtein[category]->Compiled().Evaluate(q, QStringLiteral("Protein"));
            else if (type == T3RequirementType::rtnrc2007)
                protein = resolved.equations[size_t(number)][size_t(category)]->Compiled().Evaluate(q, nutrient);
            else if (type == T3RequirementType::rtdutch)
                protein =
                    CbvRequirements(direct) ? std::optional<double>(CbvRequirements(direct)->Protein) : std::nullopt;
            else
                protein = DcpRequirement(direct, 0);
            if (protein)
                value = lysine
                    ? *protein * (type == T3RequirementType::rtnrc2007 ? 0.043 : LysineShareOfProtein(direct))
                    : ConvertRequirementProtein(RequirementProteinObject(type).WithValue(*protein),
                                                setup.ProteinOutput())
                          .ProteinValue();
        } else if (const T3NutrientEquation *equation = resolved.equations[size_t(number)][size_t(category)]) {
            value = equation->Compiled().Evaluate(q, nutrient);
        }
        out[size_t(number)] = value ? *value * resolved.factors[size_t(number)] : NaN;
        sum += value.value_or(0);
    }
    return sum;
}

// A ration resolved beforehand: each line's row of feed values and its kilograms.
struct ResolvedLine
{
    const TFeedValueTable::Row *row;
    double kilo;
};

// The limit of the supply-plus-status pass: the sums over the resolved lines (with the vitamin A
// of concentrates and supplements and the iron that counts, which the rating needs) and the
// ratings of the requirements computed before.
double directSupplyAndStatus(const THorse &horse, const std::vector<ResolvedLine> &lines, TNutrientSelection &selection,
                             const std::vector<TNutrientValues> &requirements, std::vector<double> &totals)
{
    const size_t count = size_t(selection.Count());
    const int vitaminA = selection.FeedValues().NumberOf(QStringLiteral("Vitamin_A"));
    const int iron = selection.FeedValues().NumberOf(QStringLiteral("Iron"));
    totals.assign(count, 0.0);
    double vitaminAWithoutRoughage = 0;
    double trueIron = 0;
    for (const ResolvedLine &line : lines) {
        const double *values = line.row->Values.data();
        for (size_t number = 0; number < count; ++number)
            totals[number] += values[number] * line.kilo;
        if (ConcentrateFeeds.contains(line.row->FeedType) || SupplementFeeds.contains(line.row->FeedType))
            vitaminAWithoutRoughage += values[vitaminA] * line.kilo;
        trueIron +=
            RoughageFeeds.contains(line.row->FeedType) ? values[iron] * line.kilo * 0.5 : values[iron] * line.kilo;
    }
    const TSupplyRangeFacts facts = HorseSupplyRangeFacts(horse);
    double flags = 0;
    for (size_t number = 0; number < count; ++number) {
        const std::optional<double> requirement = requirements[number].RequirementWithoutFactor;
        if (!requirement)
            continue;
        flags += int(RateSupply(
            totals[number],
            NutrientSupplyRange(selection.Name(int(number)), *requirement, selection.MaxFactor(int(number)), facts)));
    }
    return flags + totals[0] + vitaminAWithoutRoughage + trueIron;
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
        const ResolvedEquations resolved = resolveEquations(*system);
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
                sum += directRequirements(*horse, *system, resolved, today, direct);
            return sum;
        });

        // The limit's rations, resolved into the table's rows beforehand.
        std::vector<std::vector<ResolvedLine>> rations;
        for (const auto &horse : all) {
            std::vector<ResolvedLine> lines;
            for (const auto &[ID, line] : horse->FeedList()->Lines()) {
                if (const TFeedValueTable::Row *row = selection.FeedValues().FeedRow(ID))
                    lines.push_back({row, line.Kilo()});
            }
            rations.push_back(std::move(lines));
        }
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
                sum += directSupplyAndStatus(*all[index], rations[index], selection, values[index], totals);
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
