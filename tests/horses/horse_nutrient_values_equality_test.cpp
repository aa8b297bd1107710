// Every nutrient of a table of horses (every category, every requirement system, the shipped
// requirement data and feeds) against the values the calculation gave before it was made fast:
// requirement with and without the optimum factor, supply, balance, status and the cobalt/vitamin
// B12 pairing, each within 1e-12. The values are kept in tests/fixtures/horses/nutrient_values.txt;
// VANDREL_WRITE_NUTRIENT_VALUES=1 writes that file anew from the present code (only ever to be done
// on a calculation whose values are known to be right).
#include "horse_feeds.h"
#include "requirement_data.h"

#include "foundation/text_file.h"
#include "horses/horse_nutrient_values.h"
#include "horses/stable.h"
#include "nutrition/feed_list.h"
#include "support/golden_file.h"
#include "support/scoped_locale.h"
#include "support/temp_known_folders.h"

#include <QFile>
#include <QTextStream>

#include <cmath>
#include <map>

namespace {

using enum TAnimalCategory;

const QString ValuesFile = QStringLiteral(VANDREL_FIXTURES_DIR "/horses/nutrient_values.txt");

struct RationLine
{
    int feed;
    double kilograms;
};

// Rations of the shipped feeds, among them a pasture ration (vitamin D rule), roughage with much
// iron (iron rule), concentrates and mixes (vitamin A rule), an empty one and one whose feed is
// not in the collection.
const std::vector<std::vector<RationLine>> Rations = {
    {{990201, 8}, {990207, 2}, {990215, 0.1}},
    {{990107, 10}, {990101, 3}},
    {{990204, 9}, {990210, 1}, {990212, 0.5}, {990216, 0.05}, {990217, 0.04}},
    {},
    {{990110, 4}, {990208, 3}, {990214, 0.2}, {424242, 2}},
    {{990100, 12}, {990215, 0.5}, {990211, 1}},
};

std::unique_ptr<THorse> mareOnRation(double weight, int ration)
{
    auto horse = THorse::Create();
    makeWarmbloodMare(*horse, weight);
    for (const RationLine &line : Rations[size_t(ration) % Rations.size()])
        horse->FeedList()->Add(line.feed, TFeedInfo(1.0, line.kilograms));
    return horse;
}

// The horses of the table, each with a name that identifies it in the file.
std::vector<std::pair<QString, std::unique_ptr<THorse>>> tableHorses()
{
    std::vector<std::pair<QString, std::unique_ptr<THorse>>> horses;
    int ration = 0;
    const auto add = [&](const QString &name, std::unique_ptr<THorse> horse) {
        horses.emplace_back(name + QStringLiteral(" r") + QString::number(ration % int(Rations.size())),
                            std::move(horse));
        ++ration;
    };
    for (double adultWeight : {150.0, 550.0, 1000.0}) {
        for (double days : {1.0, 31.0, 181.0, 549.0, 1217.0}) {
            for (auto training :
                 {TYoungHorseWorkIntensity::wiYoungZeroTraining, TYoungHorseWorkIntensity::wiYoungModerateTraining}) {
                auto horse = mareOnRation(adultWeight, ration);
                horse->BodyWeights.Clear();
                horse->Breed.FemaleWeight = adultWeight;
                horse->Data.AnimalCategory = acYoung;
                horse->Data.BirthDate = daysAgo(days);
                horse->Data.ExpectedAdultWeight = adultWeight;
                horse->Data.YoungHorseWorkIntensity = training;
                if (days == 181.0) {
                    horse->Data.YoungHorseWeightGainRate = TYoungHorseWeightGainRate::wgAdvanced;
                    horse->Data.UserDefWeightGain = 0.6;
                }
                horse->InitializeYoungHorseBodyWeights();
                add(QStringLiteral("young %1 kg %2 d t%3").arg(adultWeight).arg(days).arg(int(training)),
                    std::move(horse));
            }
        }
    }
    for (double weight : {50.0, 480.0, 900.0}) {
        const QString kg = QStringLiteral("%1 kg ").arg(weight);
        for (bool active : {false, true}) {
            auto horse = mareOnRation(weight, ration);
            horse->Data.FreeToRoam = active;
            horse->Data.HoursOnPasture = active ? 14 : 5;
            horse->Breed.BloodType = active ? TBloodType::btColdBlood : TBloodType::btWarmBlood;
            add(kg + (active ? QStringLiteral("active ") : QString()) + QStringLiteral("maintenance"),
                std::move(horse));
        }
        for (auto intensity :
             {TWorkIntensity::wiLigth, TWorkIntensity::wiModerate, TWorkIntensity::wiHard, TWorkIntensity::wiIntense}) {
            auto horse = mareOnRation(weight, ration);
            horse->Data.AnimalCategory = acTraining;
            horse->Data.WorkIntensity = intensity;
            horse->Data.UserDefWorkFactor = 0.2 + 0.3 * int(intensity);
            add(kg + QStringLiteral("training %1").arg(int(intensity)), std::move(horse));
        }
        for (int month : {0, 1, 3, 5, 7, 9, 11, 12, 13}) {
            const TDateTime date = month == 0 ? NoDate : daysAgo((month - 1) * THorse::DaysPerMonth + 1);
            auto pregnant = mareOnRation(weight, ration);
            pregnant->Data.AnimalCategory = acPregnant;
            pregnant->Data.MatingDate = date;
            add(kg + QStringLiteral("pregnant month %1").arg(month), std::move(pregnant));
            auto lactating = mareOnRation(weight, ration);
            lactating->Data.AnimalCategory = acLactating;
            lactating->Data.PartusDate = date;
            lactating->Data.HoursOnPasture = 12;
            add(kg + QStringLiteral("lactating month %1").arg(month), std::move(lactating));
        }
        auto stallion = mareOnRation(weight, ration);
        stallion->Data.AnimalCategory = acBreedingMale;
        stallion->Data.Sex = TSex::seMale;
        add(kg + QStringLiteral("breeding stallion"), std::move(stallion));
    }
    auto empty = mareOnRation(500, ration);
    empty->BodyWeights.Clear();
    add(QStringLiteral("adult with an empty log"), std::move(empty));
    return horses;
}

QString number(std::optional<double> value)
{
    return value ? QString::number(*value, 'g', 17) : QStringLiteral("none");
}

// The values of the line as the all-nutrient calculation gives them: balance and pairing from its
// requirement, supply and status.
QStringList passValues(const std::vector<TNutrientValues> &values, const QStringList &nutrients, int index)
{
    const TNutrientValues &value = values[size_t(index)];
    const QString &nutrient = nutrients[index];
    const QString partner = nutrient == QLatin1String("Cobalt") ? QStringLiteral("Vitamin_B12")
        : nutrient == QLatin1String("Vitamin_B12")              ? QStringLiteral("Cobalt")
                                                                : QString();
    bool paired = false;
    if (!partner.isEmpty()) {
        const TFlag flag = values[size_t(nutrients.indexOf(partner))].Flag;
        paired = flag == fcGreen || flag == fcYellow;
    }
    return {
        number(value.Requirement),
        number(value.RequirementWithoutFactor),
        number(value.Supply),
        number(value.Requirement ? std::optional<double>(value.Supply - *value.Requirement) : std::nullopt),
        QString::number(int(value.Flag)),
        QString::number(int(paired)),
    };
}

// One line per nutrient: "<system> <outputs>|<horse>|<nutrient>|" and the requirement, the
// requirement without the factor, supply, balance, status and pairing, apart by blanks. Under the
// second outputs only energy, protein and lysine, the nutrients that the outputs change. The
// values come from THorse's call of each, or (allAtOnce) from the calculation of every nutrient
// of a horse in one pass.
QStringList presentValues(bool allAtOnce = false)
{
    QStringList nutrients;
    Nutrition().NutrientOrganizer.GetAllNutrientsSequence(nutrients);
    const QStringList outputNutrients = {QStringLiteral("Energy"), QStringLiteral("Protein"), QStringLiteral("Lysine")};
    const auto horses = tableHorses();
    QStringList lines;
    for (const char *outputs : {"DE MCAL 1 CP", "NE FU 1 DCP"}) {
        Nutrition().UserRequirementSetup.SetEnergyOutput(T3EnergyObject(QLatin1String(outputs)));
        Nutrition().UserRequirementSetup.SetProteinOutput(T3ProteinObject(QLatin1String(outputs)));
        for (T3RequirementType type : AllRequirementSystems) {
            Nutrition().UserRequirementSetup.SetRequirementType(type);
            const QString system = RequirementTypeName(type) + QLatin1Char(' ') + QLatin1String(outputs);
            TNutrientSelection selection(nutrients);
            for (const auto &[name, horse] : horses) {
                const std::vector<TNutrientValues> pass =
                    allAtOnce ? HorseNutrientValues(*horse, selection) : std::vector<TNutrientValues>();
                for (const QString &nutrient : outputs[0] == 'D' ? nutrients : outputNutrients) {
                    const QStringList values = allAtOnce
                        ? passValues(pass, nutrients, int(nutrients.indexOf(nutrient)))
                        : QStringList{
                            number(horse->GetRequirement(nutrient)),
                            number(horse->GetT3RequirementWithoutFactor(nutrient)),
                            number(horse->GetIntake(nutrient)),
                            number(horse->GetBalance(nutrient)),
                            QString::number(int(horse->GetFlag(nutrient))),
                            QString::number(int(horse->GetFlagCobaltB12Combined(nutrient))),
                        };
                    lines << system + QLatin1Char('|') + name + QLatin1Char('|') + nutrient + QLatin1Char('|')
                            + values.join(QLatin1Char(' '));
                }
            }
        }
    }
    return lines;
}

// The values after the last "|", and the rest as the key.
std::pair<QString, QString> split(const QString &line)
{
    const qsizetype bar = line.lastIndexOf(QLatin1Char('|'));
    return {line.left(bar), line.mid(bar + 1)};
}

bool sameValue(const QString &expected, const QString &actual)
{
    if (expected == actual)
        return true;
    bool expectedIsNumber = false;
    bool actualIsNumber = false;
    const double a = expected.toDouble(&expectedIsNumber);
    const double b = actual.toDouble(&actualIsNumber);
    return expectedIsNumber && actualIsNumber && std::abs(a - b) <= 1e-12 * std::max(1.0, std::abs(a));
}

bool same(const QString &expected, const QString &actual)
{
    const QStringList before = expected.split(QLatin1Char(' '));
    const QStringList now = actual.split(QLatin1Char(' '));
    if (before.size() != now.size())
        return false;
    for (qsizetype index = 0; index < before.size(); ++index) {
        if (!sameValue(before[index], now[index]))
            return false;
    }
    return true;
}

using NutrientValuesEquality = ShippedRequirementDataTest;

void ExpectValuesAsBefore(const QStringList &lines)
{
    QFile file(ValuesFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << ValuesFile.toStdString();
    std::map<QString, QString> expected;
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (!line.isEmpty())
            expected.insert(split(QString::fromUtf8(line)));
    }
    ASSERT_EQ(expected.size(), size_t(lines.size()));
    int differences = 0;
    int available = 0;
    for (const QString &line : lines) {
        const auto [key, actual] = split(line);
        const auto found = expected.find(key);
        ASSERT_NE(found, expected.end()) << key.toStdString();
        available += actual.startsWith(QLatin1String("none")) ? 0 : 1;
        if (!same(found->second, actual) && ++differences <= 20)
            ADD_FAILURE() << key.toStdString() << ": " << found->second.toStdString() << " before, "
                          << actual.toStdString() << " now";
    }
    EXPECT_EQ(differences, 0);
    EXPECT_GT(available, lines.size() / 2);
}

// Every nutrient of one horse at once, as a horse window and a stable overview ask for them: the
// same values as each call of THorse gives.
TEST_F(NutrientValuesEquality, AllNutrientsInOnePassAsBefore)
{
    InstallShippedFeeds(root);
    ExpectValuesAsBefore(presentValues(true));
    EXPECT_TRUE(test.prompter.messages().empty());
}

// The parts of a ration's supply that the rating of vitamin A and iron reads, from the table of
// feed values in one pass, against the feed list's own sums.
TEST_F(NutrientValuesEquality, RationPartsInOnePassAsTheFeedListSumsThem)
{
    InstallShippedFeeds(root);
    QStringList nutrients;
    Nutrition().NutrientOrganizer.GetAllNutrientsSequence(nutrients);
    TFeedValueTable table(nutrients);
    const QString vitaminA = QStringLiteral("Vitamin_A");
    int rations = 0;
    for (const auto &[name, horse] : tableHorses()) {
        const TFeedList &list = *horse->FeedList();
        TRationSupply supply;
        ComputeRationSupply(list, table, supply);
        EXPECT_EQ(supply.TrueIron, list.GetTrueIron()) << name.toStdString();
        EXPECT_EQ(supply.VitaminAFromConcentrates,
                  list.TotalAmountOfNutrientGivenFromFeedClass(vitaminA, ConcentrateFeeds))
            << name.toStdString();
        EXPECT_EQ(supply.VitaminAFromSupplements,
                  list.TotalAmountOfNutrientGivenFromFeedClass(vitaminA, SupplementFeeds))
            << name.toStdString();
        for (int number = 0; number < nutrients.size(); ++number)
            EXPECT_EQ(supply.Total[size_t(number)], list.TotalAmountOfNutrientGiven(nutrients[number]))
                << name.toStdString() << " " << nutrients[number].toStdString();
        rations += supply.TrueIron > 0 && supply.VitaminAFromSupplements > 0 ? 1 : 0;
    }
    EXPECT_GT(rations, 5);
}

// The file a user gets of a stable's nutrient overview (intake and requirements of every fed horse),
// under every requirement system and both outputs: byte for byte as before.
TEST_F(NutrientValuesEquality, StableNutrientOverviewFilesAsBefore)
{
    InstallShippedFeeds(root);
    UseTempKnownFolders(test.context.folders, root);
    const ScopedLocale locale(QLocale(QLocale::NorwegianBokmal, QLocale::Norway));
    TStable stable(QStringLiteral("Overview"));
    for (auto &[name, horse] : tableHorses()) {
        horse->HorseName = name;
        stable.AddHorse(std::move(horse));
    }
    for (const char *outputs : {"DE MCAL 1 CP", "NE FU 1 DCP"}) {
        useOutputs(QLatin1String(outputs));
        for (T3RequirementType type : AllRequirementSystems) {
            useSystem(type);
            ASSERT_TRUE(stable.HorsesNutrientExcretion());
            const QByteArray bytes = LoadFileBytes(stable.NutrientOverviewFileName()).value_or(QByteArray());
            const QString golden =
                QStringLiteral("horses/nutrient_overview/%1 %2.csv").arg(RequirementTypeName(type), outputs);
            ExpectMatchesGoldenFile(bytes, golden);
            // Most horses have an energy requirement (the first requirement column): the file shows
            // the requirements, not only empty cells.
            const QList<QByteArray> rows = bytes.split('\n');
            int withEnergy = 0;
            for (const QByteArray &row : rows.mid(2))
                withEnergy += row.split(';').value(21).isEmpty() ? 0 : 1;
            EXPECT_GT(withEnergy, rows.size() / 2) << golden.toStdString();
        }
    }
}

TEST_F(NutrientValuesEquality, EveryNutrientOfEveryHorseAsBefore)
{
    InstallShippedFeeds(root);
    const QStringList lines = presentValues();
    ASSERT_GT(lines.size(), 10000);
    if (qEnvironmentVariableIsSet("VANDREL_WRITE_NUTRIENT_VALUES")) {
        QFile file(ValuesFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write((lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
        GTEST_SKIP() << "wrote " << lines.size() << " values to " << ValuesFile.toStdString();
    }
    ExpectValuesAsBefore(lines);
    EXPECT_TRUE(test.prompter.messages().empty());
}

} // namespace
