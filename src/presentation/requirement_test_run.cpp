/*
 * Computes one nutrient's requirement under every loaded requirement system while one property of
 * a horse varies, and returns it as table rows and chart curves. RunRequirementTest makes a copy
 * of the horse, sets its category for the test type and runs one or more passes; each pass moves
 * the copy along the grid and appends to the same result. Scaling and legend are worked out last,
 * because they need the curves of all passes. RequirementEnergyListing is separate and lists the
 * energy requirement of the horse as it is, without a copy or a grid.
 */
#include "presentation/requirement_test_run.h"

#include "foundation/horse_enumeration_display.h"
#include "foundation/number_text.h"
#include "foundation/translate_text.h"
#include "horses/horse.h"
#include "horses/horse_info_texts.h"
#include "horses/horse_xml.h"
#include "nutrition/energy_protein_conversions.h"
#include "nutrition/nutrition_context.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// The copy the test computes on, reset to a maintenance horse without extra energy factors.
std::unique_ptr<THorse> RequirementTestCopy(const THorse &horse)
{
    // The test overwrites dates, weights and category, so it works on this copy and leaves the
    // caller's horse as it was.
    std::unique_ptr<THorse> copy = THorse::Create();
    TransferValuesToClonedHorse(horse, *copy);
    copy->OwnerStablePtr = horse.OwnerStablePtr;
    // The body weight, sex and blood type tests stay in this category; RunRequirementTest replaces
    // it for the other four.
    copy->Data.AnimalCategory = TAnimalCategory::acMaintenance;
    copy->Data.UserDefMaintenanceEnergyFactor = 0;
    copy->Data.UserDefWorkFactor = 0;
    copy->Data.YoungHorseWorkIntensity = TYoungHorseWorkIntensity::wiYoungZeroTraining;
    copy->Data.YoungHorseWeightGainRate = TYoungHorseWeightGainRate::wgNormal;
    return copy;
}

// The meaning of x depends on the type: a multiple of maintenance for training, days back from
// today for the young, pregnant and lactating tests, and kilos of body weight for the rest.
void SetRequirementTestVariable(THorse &horse, TRequirementTestType type, double x)
{
    const TDateTime today = Today();
    switch (type) {
    case TRequirementTestType::rtestTraining:
        // The factor holds only the part above maintenance: x = 1.25 gives 0.25.
        horse.Data.UserDefWorkFactor = x - 1;
        break;
    case TRequirementTestType::rtestYoung:
        horse.Data.BirthDate = today - x;
        // Comes after the birth date is set, so the young horse's weights are initialised again
        // for each age on the grid.
        horse.InitializeYoungHorseBodyWeights();
        break;
    case TRequirementTestType::rtestPregnant:
        horse.Data.MatingDate = today - x;
        break;
    case TRequirementTestType::rtestLactating:
        horse.Data.PartusDate = today - x;
        break;
    default: // the last logged weight; an empty log gets one
        // With three logged weights index 2 is replaced, with none index 0 is used. Later grid
        // values overwrite that same entry, so the log does not grow along the grid.
        horse.BodyWeights.SetWeight(std::max(0, horse.BodyWeights.Count() - 1), TWeight(TWeight::Registered, x, today));
        break;
    }
}

std::optional<double> RequirementTestValue(const THorse &horse, const T3Requirement &requirement,
                                           const QString &nutrient)
{
    NutritionContext &nutrition = Nutrition();
    // Answered before the requirement is looked at, so lysine gives the same value for every
    // system and every x.
    if (nutrient == QLatin1String("Lysine"))
        return 5.5;
    if (nutrient == QLatin1String("Energy")) {
        // The system calculates in its own energy unit. The user's output object is copied as the
        // target of the conversion, which leaves the shared setup unchanged and makes the systems
        // comparable in one unit.
        const std::optional<T3EnergyObject> native = horse.T3EnergyRequirement(requirement);
        if (!native)
            return std::nullopt;
        T3EnergyObject user = nutrition.UserRequirementSetup.EnergyOutput();
        return ConvertEnergy(*native, user).EValue;
    }
    if (nutrient == QLatin1String("Protein")) {
        const std::optional<T3ProteinObject> native = horse.T3ProteinRequirement(requirement);
        if (!native)
            return std::nullopt;
        return ConvertRequirementProtein(*native, nutrition.UserRequirementSetup.ProteinOutput()).ProteinValue();
    }
    const TAnimalCategory category = horse.Data.AnimalCategory;
    // The system's own equation comes first and the NRC fallback second; when both are empty there
    // is no value. The category read here is the one set on the copy, which is why it must be
    // right before a pass starts.
    QString equation = requirement.GetNutrientEquation(nutrient, category);
    if (equation.isEmpty())
        equation = nutrition.RequirementSystem.GetNrcFallback(nutrient, category);
    if (equation.isEmpty())
        return std::nullopt;
    return horse.EvaluateRequirementFormula(equation, nutrient);
}

// One pass over the loaded systems: a row and a curve each.
void RunRequirementTestPass(THorse &horse, TRequirementTestType type, const QString &nutrient,
                            const std::vector<double> &grid, TRequirementTestResult &result)
{
    // Appends to the result instead of replacing it, so the sex and blood type tests can call this
    // several times. The horse is left at the last grid value, which does no harm as the next
    // system sets the variable again from the first one.
    NutritionContext &nutrition = Nutrition();
    QStringList names;
    nutrition.RequirementSystem.GetRequirementNames(names);
    for (const QString &name : names) {
        const T3Requirement *requirement = nutrition.RequirementSystem.GetRequirement(name);
        // A name without a requirement gets neither a row nor a curve.
        if (!requirement)
            continue;
        TRequirementTestRow row{name, {}};
        // The number of curves so far picks the colour, so a second pass continues the colours:
        // after 4 curves the next one gets index 4.
        TRequirementTestCurve curve{
            requirement->RequirementName(), RequirementTestCurveColour(int(result.Curves.size())), {}, true};
        for (double x : grid) {
            SetRequirementTestVariable(horse, type, x);
            const std::optional<double> value = RequirementTestValue(horse, *requirement, nutrient);
            // A missing value shows as "--" in the table but is drawn at 0 in the chart, so each
            // curve has one point per grid value.
            row.Cells << (value ? nutrition.NutrientOrganizer.NutrientValueString(nutrient, *value)
                                : QStringLiteral("--"));
            curve.Points.emplace_back(x, value.value_or(0));
        }
        result.Rows.push_back(row);
        result.Curves.push_back(curve);
    }
}

void ScaleRequirementTestChart(TRequirementTestType type, TRequirementTestResult &result)
{
    // The start value for the smallest x lies above the first value of every grid, so the first
    // point replaces it.
    double smallestX = 1000, largestX = 0, largestY = 0;
    for (const TRequirementTestCurve &curve : result.Curves) {
        for (const QPointF &point : curve.Points) {
            smallestX = std::min(smallestX, point.x());
            largestX = std::max(largestX, point.x());
            largestY = std::max(largestY, point.y());
        }
    }
    result.XMin = smallestX;
    result.XMax = largestX;
    // Leaves about 5 % of room above the highest point and rounds to a whole number: 100 gives
    // 105.
    result.YMax = std::nearbyint(largestY * 1.05);
    const bool fromThirtyPercent =
        type == TRequirementTestType::rTestSex || type == TRequirementTestType::rtestBloodtype;
    // For sex and blood type the axis starts at 30 % of the highest value, 30 for 100, which
    // spreads the curves over more of the height.
    result.YMin = fromThirtyPercent ? std::nearbyint(largestY * 0.3) : 0;
}

QString RequirementTestXTitle(TRequirementTestType type)
{
    const QString days = QStringLiteral(" (") + TranslateText(QStringLiteral("DaysTxt")) + QLatin1Char(')');
    switch (type) {
    case TRequirementTestType::rtestmaintenanceBW:
        return TranslateText(QStringLiteral("BodyWeightTxt")) + QStringLiteral(", kg");
    case TRequirementTestType::rtestTraining:
        return TranslateText(QStringLiteral("ExerciseTxt")) + QStringLiteral(" ( * ")
            + AnimalCategoryDisplayName(TAnimalCategory::acMaintenance) + QLatin1Char(')');
    case TRequirementTestType::rtestYoung:
        return TranslateText(QStringLiteral("AgeTxt")) + days;
    case TRequirementTestType::rtestPregnant:
        return TranslateText(QStringLiteral("PregnantTxt")) + days;
    case TRequirementTestType::rtestLactating:
        return TranslateText(QStringLiteral("LactatingTxt")) + days;
    case TRequirementTestType::rTestSex:
        return TranslateText(QStringLiteral("BW (kg) for ") + SexDisplayName(TSex::seMale)) + QStringLiteral(" and ")
            + TranslateText(SexDisplayName(TSex::seFemale));
    case TRequirementTestType::rtestBloodtype:
        return BloodTypeDisplayName(TBloodType::btColdBlood);
    }
    return {};
}

// Each system once in the legend: its first curve.
void DedupeRequirementTestLegend(TRequirementTestResult &result)
{
    QStringList seen;
    for (TRequirementTestCurve &curve : result.Curves) {
        // In the sex test the second pass repeats the systems of the first, so its curves stay in
        // the chart but out of the legend.
        curve.InLegend = !seen.contains(curve.Legend, Qt::CaseInsensitive);
        seen << curve.Legend;
    }
}

} // namespace

// The x values of each test, in the units SetRequirementTestVariable expects.
// RequirementTestColumns makes one heading per value, and for the young and pregnant tests it
// counts positions, so a value inserted there would shift the month headings after it.
std::vector<double> RequirementTestGrid(TRequirementTestType type)
{
    switch (type) {
    case TRequirementTestType::rtestmaintenanceBW:
        return {200, 300, 400, 500, 600, 700, 800, 1000, 1200};
    case TRequirementTestType::rtestTraining:
        return {1.01, 1.25, 1.5, 1.75, 2.0};
    case TRequirementTestType::rtestYoung:
        return {90, 180, 270, 365, 455, 545, 635, 730, 820, 910, 1000, 1094};
    case TRequirementTestType::rtestPregnant:
        return {30, 60, 90, 120, 150, 180, 210, 240, 270, 300, 330};
    case TRequirementTestType::rtestLactating:
        return {30, 60, 90, 120, 150, 180, 210, 240, 300};
    case TRequirementTestType::rTestSex:
    case TRequirementTestType::rtestBloodtype:
        return {400, 500, 600, 700, 800};
    }
    return {};
}

QStringList RequirementTestColumns(TRequirementTestType type)
{
    // The system name takes the first column, so the heading for grid value i stands at position i
    // + 1.
    QStringList columns{QStringLiteral("System")};
    const std::vector<double> grid = RequirementTestGrid(type);
    for (int i = 0; i < int(grid.size()); ++i) {
        const int column = i + 1;
        switch (type) {
        case TRequirementTestType::rtestTraining:
            columns << FloatToFixedText(grid[i], 4, 2) + QStringLiteral(" * M");
            break;
        case TRequirementTestType::rtestYoung:
            // Taken from the position, as the ages lie about three months apart: the fourth value,
            // 365 days, is headed 12.
            columns << QString::number(column * 3) + QStringLiteral(". months");
            break;
        case TRequirementTestType::rtestPregnant:
            columns << QString::number(column) + QStringLiteral(". months");
            break;
        case TRequirementTestType::rtestLactating:
            // Taken from the value, because this grid leaves out 270 days: the ninth value, 300,
            // must be headed 10 and not 9.
            columns << QString::number(int(grid[i] / 30)) + QStringLiteral(". month");
            break;
        default:
            columns << FloatToFixedText(grid[i], 4, 0) + QStringLiteral(" kg");
            break;
        }
    }
    return columns;
}

QColor RequirementTestCurveColour(int index)
{
    static const QColor colours[] = {QColor(0xFF, 0, 0), QColor(0, 0, 0xFF), QColor(0, 0x80, 0),
                                     QColor(0x80, 0x80, 0x80), QColor(0xFF, 0xFF, 0)};
    // Five base colours repeat, darker with each round: index 7 is the third colour, green,
    // darkened once. The index must not be negative.
    QColor colour = colours[index % 5];
    for (int round = index / 5; round > 0; --round)
        colour = colour.darker(150);
    return colour;
}

TRequirementTestResult RunRequirementTest(const THorse &horse, TRequirementTestType type, const QString &nutrient)
{
    TRequirementTestResult result;
    result.ReportedNutrient = nutrient;
    result.Columns = RequirementTestColumns(type);
    std::unique_ptr<THorse> copy = RequirementTestCopy(horse);
    QString nutrientLine = TranslateText(QStringLiteral("NutrientTxt")) + QLatin1Char(' ') + nutrient;
    if (nutrient == QLatin1String("Energy"))
        nutrientLine += QLatin1Char(' ') + Nutrition().UserRequirementSetup.ReportUserRequirementSetup();
    // The horse type is read from the reset copy before the switch below changes its category.
    result.Info = {QStringLiteral("Test Horse ") + horse.HorseName + QStringLiteral(". ") + HorseTypeInfo(*copy),
                   nutrientLine};

    const std::vector<double> grid = RequirementTestGrid(type);
    // The category selects the equations the systems use, so it is set before the first pass. The
    // remaining types keep maintenance.
    switch (type) {
    case TRequirementTestType::rtestTraining:
        copy->Data.AnimalCategory = TAnimalCategory::acTraining;
        break;
    case TRequirementTestType::rtestYoung:
        copy->Data.AnimalCategory = TAnimalCategory::acYoung;
        break;
    case TRequirementTestType::rtestPregnant:
        copy->Data.AnimalCategory = TAnimalCategory::acPregnant;
        break;
    case TRequirementTestType::rtestLactating:
        copy->Data.AnimalCategory = TAnimalCategory::acLactating;
        break;
    default:
        break;
    }
    if (type == TRequirementTestType::rTestSex) {
        for (TSex sex : {TSex::seMale, TSex::seFemale}) {
            // A heading row with no cells precedes the system rows of each sex, so whoever shows
            // the rows must accept one without values. The blood type test does the same.
            result.Rows.push_back(
                {TranslateText(sex == TSex::seMale ? QStringLiteral("StallionTxt") : QStringLiteral("FemaleTxt")), {}});
            copy->Data.Sex = sex;
            RunRequirementTestPass(*copy, type, nutrient, grid, result);
        }
    } else if (type == TRequirementTestType::rtestBloodtype) {
        for (TBloodType blood : {TBloodType::btColdBlood, TBloodType::btWarmBlood, TBloodType::btFullBlood}) {
            result.Rows.push_back({BloodTypeDisplayName(blood), {}});
            // Only the blood type of the copy's breed changes between the three passes; the
            // weights start over with the grid.
            copy->Breed.BloodType = blood;
            RunRequirementTestPass(*copy, type, nutrient, grid, result);
        }
    } else {
        RunRequirementTestPass(*copy, type, nutrient, grid, result);
    }
    ScaleRequirementTestChart(type, result);
    result.XTitle = RequirementTestXTitle(type);
    // Energy takes its unit from the user's chosen output, matching the converted values; other
    // nutrients use their own unit per day.
    result.YTitle = nutrient + QStringLiteral(", ")
        + (nutrient == QLatin1String("Energy")
               ? Nutrition().UserRequirementSetup.EnergyOutput().UnitBasisDescription()
               : Nutrition().NutrientOrganizer.GetUnit(nutrient) + QStringLiteral("/d"));
    DedupeRequirementTestLegend(result);
    return result;
}

QString RequirementEnergyListing(const THorse &horse)
{
    NutritionContext &nutrition = Nutrition();
    const T3EnergyObject &output = nutrition.UserRequirementSetup.EnergyOutput();
    QString listing;
    // Goes through the systems by type, skipping those not found, and gives each a block with its
    // name and two lines: the value in the system's own unit and the same value converted to the
    // user's.
    for (T3RequirementType type : AllRequirementTypes) {
        const T3Requirement *requirement = nutrition.RequirementSystem.FindRequirement(type);
        if (!requirement)
            continue;
        const std::optional<T3EnergyObject> native = horse.T3EnergyRequirement(*requirement);
        listing += requirement->RequirementName() + QStringLiteral("\r\n");
        if (!native) {
            // A system without an energy value for this horse still keeps its block, so it can be
            // told from one that was not found.
            listing += QStringLiteral("  --\r\n\r\n");
            continue;
        }
        // ConvertEnergy writes the result into this object, so each system needs a fresh copy of
        // the output setting.
        T3EnergyObject user = output;
        ConvertEnergy(*native, user);
        listing += QStringLiteral("  Calc ") + FloatToFixedText(native->EValue, 5, 2) + QLatin1Char(' ')
            + native->UnitBasisDescription() + QStringLiteral("\r\n") + QStringLiteral("  OutP ")
            + FloatToFixedText(user.EValue, 5, 2) + QLatin1Char(' ') + output.UnitBasisDescription()
            + QStringLiteral("\r\n\r\n");
    }
    return listing;
}
