/*
 * Supplies the hand-written side of the benchmarks' comparisons, split into lookups done once and
 * arithmetic that is timed. resolveEquations runs once per requirement system and resolvedRation
 * once per horse; their results then feed directRequirements and directSupplyAndStatus, which run
 * again in each round. Data is matched by position instead of by name: equations and factors
 * follow bench::allNutrients(), while supply totals and ratings follow the numbering of the
 * TNutrientSelection. Resolved data therefore belongs to the system or selection it was made from
 * and has to be rebuilt when that changes. Both timed functions return a sum that callers pass on,
 * so that the work has a visible result.
 */
#pragma once

// The limits the nutrient benchmarks measure against: every requirement of a horse computed
// directly from compiled equations and horse quantities computed once, and the supply and status
// of every nutrient summed over feed values in a table resolved beforehand.
#include "bench_horses.h"

#include "horses/cbv_requirements.h"
#include "horses/horse_nutrient_values.h"
#include "horses/horse_requirement_pass.h"
#include "horses/horse_supply_rating.h"
#include "horses/standard_requirements.h"
#include "nutrition/energy_protein_conversions.h"
#include "nutrition/requirement_native_units.h"

#include <array>
#include <limits>
#include <vector>

namespace bench {

// Stands for "no value" in quantities and results; unlike 0 it carries through arithmetic, so a
// missing quantity cannot pass for a real zero.
inline constexpr double LimitNaN = std::numeric_limits<double>::quiet_NaN();

// The limit's horse quantities: plain numbers, computed once per horse.
struct DirectQuantities : TEquationQuantities
{
    // Indexed by the number of a TEquationName without a bounds check, so each name read through
    // here must be numbered below 14. Entries that directQuantities does not set read as 0.
    double values[14] = {};
    double fetusEnergy = LimitNaN;
    double fetusProtein = LimitNaN;
    double Quantity(TEquationName name, const QString &nutrient) const override
    {
        // Fetus is the one quantity that depends on the nutrient asked for, so it bypasses the
        // array; nutrients other than energy and protein get NaN.
        if (name == TEquationName::Fetus)
            return nutrient == QLatin1String("Energy") ? fetusEnergy
                : nutrient == QLatin1String("Protein") ? fetusProtein
                                                       : LimitNaN;
        return values[int(name)];
    }
};

inline DirectQuantities directQuantities(const THorse &horse, const TDirectRequirementHorse &direct, TDateTime today)
{
    DirectQuantities q;
    // An unknown month becomes NaN, since 0 would enter an equation as if it were a real month.
    const auto month = [](int m) { return THorse::IsKnownReproductionMonth(m) ? double(m) : LimitNaN; };
    q.values[int(TEquationName::Bw)] = direct.LastBW;
    q.values[int(TEquationName::Mop)] = month(direct.PregnancyMonth);
    q.values[int(TEquationName::Mol)] = month(direct.LactationMonth);
    q.values[int(TEquationName::Moage)] = direct.YoungHorseAgeInMonths;
    // The comparison is stored as 1 or 0: 1 for each intensity other than wiYoungZeroTraining.
    q.values[int(TEquationName::Yhtrained)] =
        horse.Data.YoungHorseWorkIntensity != TYoungHorseWorkIntensity::wiYoungZeroTraining;
    // Adults and young horses have separate intensity enumerations; the number of the matching one
    // is used.
    q.values[int(TEquationName::Ti)] =
        horse.IsAdult() ? int(horse.Data.WorkIntensity) : int(horse.Data.YoungHorseWorkIntensity);
    q.values[int(TEquationName::Adg)] = direct.TheoreticalGain;
    q.values[int(TEquationName::Milk)] = horse.MilkProduction(today);
    q.values[int(TEquationName::Sweat)] = horse.Sweatloss();
    q.values[int(TEquationName::Maintlevel)] = int(horse.Maintenancelevel_NRC2007());
    // Er and Cp get no figure here; NaN keeps them apart from the array's default of 0.
    q.values[int(TEquationName::Er)] = LimitNaN;
    q.values[int(TEquationName::Cp)] = LimitNaN;
    q.values[int(TEquationName::Dmintake)] = horse.DMIntake_NRC2007();
    // Without a known pregnancy month both fetal figures keep their NaN.
    if (THorse::IsKnownReproductionMonth(direct.PregnancyMonth)) {
        q.fetusEnergy = horse.FetalDemands(0, today);
        q.fetusProtein = horse.FetalDemands(1, today);
    }
    return q;
}

// The equations of the system in use, resolved beforehand by nutrient and category.
struct ResolvedEquations
{
    // Outer index: position in allNutrients(); inner index: animal category. The pointers are
    // borrowed, and an entry may be null.
    std::vector<std::array<const T3NutrientEquation *, 6>> equations;
    std::vector<double> factors;
    // Protein equations of HorseRequirement by category, read only for lysine under rtnrc2007.
    const TNutrientEquation *setProtein[6] = {};
};

inline ResolvedEquations resolveEquations(const T3Requirement &system)
{
    ResolvedEquations resolved;
    const T3RequirementSystem &catalogue = Nutrition().RequirementSystem;
    for (const QString &nutrient : bench::allNutrients()) {
        std::array<const T3NutrientEquation *, 6> byCategory{};
        for (int category = 0; category < 6; ++category) {
            const TAnimalCategory c = TAnimalCategory(category);
            byCategory[size_t(category)] = system.FindNutrientEquation(nutrient, c);
            // The fallback is chosen per nutrient and category, so one nutrient can mix the
            // system's own equations with fallback ones.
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
inline double directRequirements(const THorse &horse, const T3Requirement &system, const ResolvedEquations &resolved,
                                 TDateTime today, std::vector<double> &out)
{
    const TDirectRequirementHorse direct = horse.DirectRequirementHorse(today);
    const DirectQuantities q = directQuantities(horse, direct, today);
    const int category = int(horse.Data.AnimalCategory);
    const QStringList &nutrients = bench::allNutrients();
    const T3UserRequirementSetup &setup = Nutrition().UserRequirementSetup;
    const T3RequirementType type = system.RequirementType();
    double sum = 0;
    // The caller passes the same vector for each horse, so its storage is reused instead of
    // allocated anew.
    out.resize(size_t(nutrients.size()));
    for (int number = 0; number < nutrients.size(); ++number) {
        const QString &nutrient = nutrients[number];
        // Stays empty when no branch finds a requirement; it then ends as NaN in out and as 0 in
        // the sum.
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
            // Lysine is derived from a protein figure in every system; here that is the protein
            // equation from setProtein, not the equation resolved for lysine itself.
            if (type == T3RequirementType::rtnrc2007 && lysine)
                protein = resolved.setProtein[category]->Compiled().Evaluate(q, QStringLiteral("Protein"));
            else if (type == T3RequirementType::rtnrc2007)
                protein = resolved.equations[size_t(number)][size_t(category)]->Compiled().Evaluate(q, nutrient);
            else if (type == T3RequirementType::rtdutch)
                protein =
                    CbvRequirements(direct) ? std::optional<double>(CbvRequirements(direct)->Protein) : std::nullopt;
            else
                protein = DcpRequirement(direct, 0);
            // Lysine is a share of the unconverted protein: under rtnrc2007 a protein of 1000
            // gives 1000 * 0.043 = 43. Only protein itself is converted to the user's output form.
            if (protein)
                value = lysine
                    ? *protein * (type == T3RequirementType::rtnrc2007 ? 0.043 : LysineShareOfProtein(direct))
                    : ConvertRequirementProtein(RequirementProteinObject(type).WithValue(*protein),
                                                setup.ProteinOutput())
                          .ProteinValue();
        } else if (const T3NutrientEquation *equation = resolved.equations[size_t(number)][size_t(category)]) {
            value = equation->Compiled().Evaluate(q, nutrient);
        }
        // The factor goes into out but not into the sum: a value of 50 with factor 1.2 stores 60
        // and adds 50.
        out[size_t(number)] = value ? *value * resolved.factors[size_t(number)] : LimitNaN;
        sum += value.value_or(0);
    }
    return sum;
}

// A ration resolved beforehand: each line's row of feed values and its kilograms.
struct ResolvedLine
{
    // Points into the feed-value table of the selection given to resolvedRation, so that selection
    // must outlive the line.
    const TFeedValueTable::Row *row;
    double kilo;
};

// The limit of the supply-plus-status pass: the sums over the resolved lines (with the vitamin A
// of concentrates and supplements and the iron that counts, which the rating needs) and the
// ratings of the requirements computed before.
inline double directSupplyAndStatus(const THorse &horse, const std::vector<ResolvedLine> &lines,
                                    TNutrientSelection &selection, const std::vector<TNutrientValues> &requirements,
                                    std::vector<double> &totals)
{
    const size_t count = size_t(selection.Count());
    // Looked up once, ahead of the loops; both numbers index the rows directly, so the selection's
    // table must hold both nutrients.
    const int vitaminA = selection.FeedValues().NumberOf(QStringLiteral("Vitamin_A"));
    const int iron = selection.FeedValues().NumberOf(QStringLiteral("Iron"));
    // Clears the previous horse's totals while keeping the storage.
    totals.assign(count, 0.0);
    double vitaminAWithoutRoughage = 0;
    double trueIron = 0;
    for (const ResolvedLine &line : lines) {
        const double *values = line.row->Values.data();
        // Feed value times kilograms, added up per nutrient: 2 kg at 30 and 5 kg at 10 give 60 +
        // 50 = 110.
        for (size_t number = 0; number < count; ++number)
            totals[number] += values[number] * line.kilo;
        if (ConcentrateFeeds.contains(line.row->FeedType) || SupplementFeeds.contains(line.row->FeedType))
            vitaminAWithoutRoughage += values[vitaminA] * line.kilo;
        // Iron from roughage counts for half: 4 kg of roughage at 200 adds 400, while 2 kg of
        // another feed at 100 adds its full 200.
        trueIron +=
            RoughageFeeds.contains(line.row->FeedType) ? values[iron] * line.kilo * 0.5 : values[iron] * line.kilo;
    }
    const TSupplyRangeFacts facts = HorseSupplyRangeFacts(horse);
    double flags = 0;
    for (size_t number = 0; number < count; ++number) {
        // Read from values that ComputeHorseRequirements filled beforehand with the same
        // selection. A nutrient without a requirement gets no rating and adds nothing to flags.
        const std::optional<double> requirement = requirements[number].RequirementWithoutFactor;
        if (!requirement)
            continue;
        flags += int(RateSupply(
            totals[number],
            NutrientSupplyRange(selection.Name(int(number)), *requirement, selection.MaxFactor(int(number)), facts)));
    }
    // The sum mixes unlike amounts and only serves to use the results; the vitamin A and iron sums
    // enter nothing else. Reading totals[0] needs a selection of at least one nutrient.
    return flags + totals[0] + vitaminAWithoutRoughage + trueIron;
}

// A horse's ration resolved into the rows of the selection's feed-value table.
inline std::vector<ResolvedLine> resolvedRation(const THorse &horse, TNutrientSelection &selection)
{
    std::vector<ResolvedLine> lines;
    for (const auto &[ID, line] : horse.FeedList()->Lines()) {
        // A feed without a row in the table is left out, so it adds nothing to the totals.
        if (const TFeedValueTable::Row *row = selection.FeedValues().FeedRow(ID))
            lines.push_back({row, line.Kilo()});
    }
    return lines;
}

} // namespace bench
