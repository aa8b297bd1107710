/*
 * Checks the name tables of the horse enumerations and the rules that turn numbers into
 * enumeration values and factors. expectNamesReadBack takes a name table, its reading function and
 * the expected default, and tries the whole table in both directions. The other tests are tables
 * of inputs and results, chosen mostly at the limits where a result changes. Names are stored in
 * files, so a changed spelling is a changed format.
 */
#include "foundation/horse_enumerations.h"

#include <gtest/gtest.h>

namespace {
// Every global name of the table reads back as its own value, and texts that name no value (other
// case, empty, unknown) give the default.
template <typename T, std::size_t N>
void expectNamesReadBack(const TEnumNames<N> &names, T (*ofName)(const QString &), T fallback)
{
    // Casting the index relies on the enumeration's values running from 0 to N - 1 in table order.
    for (std::size_t index = 0; index < N; ++index) {
        const QString name = EnumName(names, static_cast<T>(index));
        EXPECT_EQ(ofName(name), static_cast<T>(index)) << name.toStdString();
        // Picks a text that differs from the name in case only: "Stallion" is tried as "stallion",
        // and a name already in lower case is tried in capitals. A name without letters would stay
        // the same and fail here.
        EXPECT_EQ(ofName(name.toLower() == name ? name.toUpper() : name.toLower()), fallback) << name.toStdString();
    }
    EXPECT_EQ(ofName(QString()), fallback);
    EXPECT_EQ(ofName(QStringLiteral("Unknown")), fallback);
}
} // namespace

TEST(HorseEnumerations, GlobalNamesReadBackAndUnknownTextsGiveTheDefault)
{
    // The third argument is the default the reader must give for unknown text; it is not always
    // the first thing one would expect, as with acYoung here.
    expectNamesReadBack(AnimalCategoryGlobalNames, AnimalCategoryOfName, TAnimalCategory::acYoung);
    expectNamesReadBack(SexGlobalNames, SexOfName, TSex::seMale);
    expectNamesReadBack(BloodTypeGlobalNames, BloodTypeOfName, TBloodType::btColdBlood);
    expectNamesReadBack(WorkIntensityGlobalNames, WorkIntensityOfName, TWorkIntensity::wiLigth);
    expectNamesReadBack(YoungWorkIntensityGlobalNames, YoungWorkIntensityOfName,
                        TYoungHorseWorkIntensity::wiYoungZeroTraining);
    expectNamesReadBack(WeightGainRateGlobalNames, WeightGainRateOfName, TYoungHorseWeightGainRate::wgNormal);
    expectNamesReadBack(BodyConditionGlobalNames, BodyConditionOfName, TBodyCondition::bcAverage);
    expectNamesReadBack(PastureQualityGlobalNames, PastureQualityOfName, TPastureQuality::pqAverage);
    expectNamesReadBack(HorseImageSourceGlobalNames, HorseImageSourceOfName, THorseImageSource::hiCaveHorse);
}

TEST(HorseEnumerations, StoredNamesThatFilesRelyOn)
{
    EXPECT_EQ(AnimalCategoryOfName(QStringLiteral("Stallion")), TAnimalCategory::acBreedingMale);
    EXPECT_EQ(EnumName(AnimalCategoryGlobalNames, TAnimalCategory::acLactating), QStringLiteral("Lactating"));
    // The disease and roughage tables are checked only by these single spellings, as they are not
    // part of the test above.
    EXPECT_EQ(EnumName(DiseaseGlobalNames, TDisease::diFeedAllergy), QStringLiteral("FeedAllergy"));
    EXPECT_EQ(EnumName(RoughageTypeGlobalNames, TRoughageType::rnSilage), QStringLiteral("Silage"));
    EXPECT_EQ(HorseImageSourceName(THorseImageSource::hiUserHorse), QStringLiteral("User"));
    // The value 3 has no name in the table, so the text is empty rather than read from beyond its
    // end.
    EXPECT_EQ(HorseImageSourceName(static_cast<THorseImageSource>(3)), QString());
    // The two work-intensity enumerations share texts; each reads only through its own table.
    EXPECT_EQ(WorkIntensityOfName(QStringLiteral("No")), TWorkIntensity::wiLigth);
    EXPECT_EQ(YoungWorkIntensityOfName(QStringLiteral("No")), TYoungHorseWorkIntensity::wiYoungZeroTraining);
    // For "No" both readers gave the value that is also their default; "Moderate" gives something
    // else, which shows that the text was matched in each table.
    EXPECT_EQ(WorkIntensityOfName(QStringLiteral("Moderate")), TWorkIntensity::wiModerate);
    EXPECT_EQ(YoungWorkIntensityOfName(QStringLiteral("Moderate")), TYoungHorseWorkIntensity::wiYoungModerateTraining);
}

TEST(HorseEnumerations, Factors)
{
    EXPECT_DOUBLE_EQ(FactorForBodyCondition(TBodyCondition::bcThin), 1.05);
    EXPECT_DOUBLE_EQ(FactorForBodyCondition(TBodyCondition::bcAverage), 1.0);
    EXPECT_DOUBLE_EQ(FactorForBodyCondition(TBodyCondition::bcFat), 0.95);

    // Each row is read both ways, so the factors must differ from one another for the quality to
    // be found again.
    const struct
    {
        TPastureQuality quality;
        double factor;
    } pasture[] = {
        {TPastureQuality::pqLittle, 0.5}, {TPastureQuality::pqAverage, 0.7}, {TPastureQuality::pqPlenty, 1.0}};
    for (const auto &row : pasture) {
        EXPECT_DOUBLE_EQ(FactorForPastureQuality(row.quality), row.factor);
        EXPECT_EQ(PastureQualityOfFactor(row.factor), row.quality);
    }
    // A factor close to 0.5 is not taken as 0.5: being off by 0.0000001 already gives the default
    // pqAverage, and so does 0.
    EXPECT_EQ(PastureQualityOfFactor(0.5000001), TPastureQuality::pqAverage);
    EXPECT_EQ(PastureQualityOfFactor(0), TPastureQuality::pqAverage);
}

TEST(HorseEnumerations, WorkIntensityFromLevel)
{
    // In training each limit belongs to the higher step: 0.2599 is still wiLigth and 0.26 is
    // wiModerate, with further steps at 0.625 and 0.9. A pregnant horse at level 0 gets
    // wiModerate, though 0.1 gives wiLigth. In maintenance even 0.95 stays wiLigth.
    const struct
    {
        TAnimalCategory category;
        double level;
        TWorkIntensity expected;
    } cases[] = {
        {TAnimalCategory::acTraining, 0, TWorkIntensity::wiLigth},
        {TAnimalCategory::acTraining, 0.2599, TWorkIntensity::wiLigth},
        {TAnimalCategory::acTraining, 0.26, TWorkIntensity::wiModerate},
        {TAnimalCategory::acTraining, 0.6249, TWorkIntensity::wiModerate},
        {TAnimalCategory::acTraining, 0.625, TWorkIntensity::wiHard},
        {TAnimalCategory::acTraining, 0.8999, TWorkIntensity::wiHard},
        {TAnimalCategory::acTraining, 0.9, TWorkIntensity::wiIntense},
        {TAnimalCategory::acTraining, 1.0, TWorkIntensity::wiIntense},
        {TAnimalCategory::acPregnant, 0, TWorkIntensity::wiModerate},
        {TAnimalCategory::acPregnant, 0.1, TWorkIntensity::wiLigth},
        {TAnimalCategory::acPregnant, 0.7, TWorkIntensity::wiHard},
        {TAnimalCategory::acMaintenance, 0.95, TWorkIntensity::wiLigth},
    };
    for (const auto &row : cases)
        EXPECT_EQ(WorkIntensityFromLevel(row.category, row.level), row.expected)
            << int(row.category) << " at " << row.level;
}

TEST(HorseEnumerations, EffectivePastureHours)
{
    // The gain per hour shrinks as the hours grow: 1 up to 3 hours, then on average 0.9 up to 6,
    // 0.8 up to 9, 0.7 up to 15 and 0.5 up to 22, with nothing more by 24. So 16 hours give 12.3 +
    // 0.5 = 12.8. Negative hours count as 0.
    const struct
    {
        int hours;
        double expected;
    } cases[] = {{-1, 0},  {0, 0},    {1, 1},     {3, 3.0},   {4, 3.9},   {6, 5.7},
                 {9, 8.1}, {10, 8.8}, {15, 12.3}, {16, 12.8}, {22, 15.8}, {24, 15.8}};
    for (const auto &row : cases)
        EXPECT_NEAR(EffectivePastureHours(row.hours), row.expected, 1e-9) << row.hours << " hours";
}
