/*
 * Checks the texts that describe a horse: single phrases, the lists of fixed and changing
 * information, the longer descriptions, the requirement line, the picture's file name and the
 * feeding summary. Each test builds a horse, changes its data and compares the complete text,
 * including order and spacing. Horse, clock, locale and folders all feed the result, so the
 * fixture fixes the last three before a test starts. Days are counted back from the fixed day, and
 * a negative count gives a day ahead. Most tests leave the keys untranslated, so a changed wording
 * in the translation does not disturb them.
 */
#include "foundation/number_text.h"
#include "foundation/preferences.h"
#include "foundation/short_date_text.h"
#include "horses/horse_info_texts.h"
#include "nutrition/feed_list.h"
#include "support/scoped_locale.h"
#include "support/shipped_translation.h"
#include "support/temp_known_folders.h"
#include "support/test_context.h"

#include "horse_builders.h"
#include "horse_feeds.h"
#include "support/qt_test_printers.h"

#include <QFile>
#include <functional>
#include <gtest/gtest.h>

// The texts are checked with the translation keys standing for their texts and the global names
// for the enumerations' names (the test context has no translations), on 1 March 2023 under a
// Norwegian locale (short dates "dd.MM.yyyy", decimal comma).
namespace {
// The keys of the parts the requirement information is built of.
const QList<const char *> RequirementInformationParts = {
    "RequirementInfoBodyWeightKgTxt", "RequirementInfoMonthPregnantTxt", "RequirementInfoMonthLactatingTxt",
    "RequirementInfoStallionInServiceTxt", "RequirementInfoActiveEnergyBonusTxt"};

using enum TAnimalCategory;

// Holds the surroundings that the texts read besides the horse itself, set up anew for each test.
class HorseInfoTexts : public ::testing::Test
{
protected:
    // The members exist before this body runs, so both the context and the temporary root are
    // ready to be joined here. Picture files made by a test are then looked for below that root.
    HorseInfoTexts() { UseTempKnownFolders(test.context.folders, root); }

    static QStringList dynamicInformation(const THorse &horse)
    {
        QStringList lines;
        GetDynamicInformation(horse, lines);
        return lines;
    }
    // With updateCurrentInfo true the line with the birth date is left out; the other lines are
    // the same for the mare.
    static QStringList descriptions(const THorse &horse, bool updateCurrentInfo)
    {
        QStringList lines;
        GetHorseDescriptions(horse, lines, updateCurrentInfo);
        return lines;
    }
    // Rounds to whole kilograms as the texts do. It is used for foals, whose weight comes from a
    // calculation and is not a fixed number in the test.
    static QString kg(double weight) { return QString::number(qRound(weight)); }

    // Members are built in this order and destroyed in reverse, so the context is there before the
    // clock, locale and root and outlives them.
    TestContext test;
    FixedClock clock{FixedToday};
    ScopedLocale locale{QLocale(QLocale::NorwegianBokmal, QLocale::Norway)};
    TempDataRoot root;
};

// Adults are told in years, the difference between the calendar years: born 3 March 2015, the mare
// counts as 8 on 1 March 2023, two days before her birthday. Young horses are told by month and
// days up to day 730 and in years from day 731.
TEST_F(HorseInfoTexts, AgeByCategoryAndAge)
{
    const struct
    {
        const char *name;
        // A function that builds the horse, so that every row gets its own horse when its turn
        // comes.
        std::function<std::unique_ptr<THorse>()> horse;
        // The rows stand on the edges of months: day 365 is still in the 12th month and day 366 in
        // the 13th. The ordinals need 11th, 12th and 13th beside 21st, 22nd and 23rd. A horse of
        // 800 days was born in December 2020 and so counts as 3 years, though it has lived little
        // more than two.
        QString age;
    } cases[] = {
        {"adult: calendar years", [] { return warmbloodMare(); }, "8 YearsTxt"},
        {"young of 100 days", [] { return youngWarmblood(100); }, "4th monthTxt, 100 daysTxt"},
        {"young of 10 days", [] { return youngWarmblood(10); }, "1st monthTxt, 10 daysTxt"},
        {"young in month 2", [] { return youngWarmblood(31); }, "2nd monthTxt, 31 daysTxt"},
        {"young in month 3", [] { return youngWarmblood(61); }, "3rd monthTxt, 61 daysTxt"},
        {"young in month 11", [] { return youngWarmblood(305); }, "11th monthTxt, 305 daysTxt"},
        {"young in month 12", [] { return youngWarmblood(365); }, "12th monthTxt, 365 daysTxt"},
        {"young in month 13", [] { return youngWarmblood(366); }, "13th monthTxt, 366 daysTxt"},
        {"young in month 21", [] { return youngWarmblood(609); }, "21st monthTxt, 609 daysTxt"},
        {"young in month 22", [] { return youngWarmblood(640); }, "22nd monthTxt, 640 daysTxt"},
        {"young in month 23", [] { return youngWarmblood(670); }, "23rd monthTxt, 670 daysTxt"},
        {"young in month 24", [] { return youngWarmblood(730); }, "24th monthTxt, 730 daysTxt"},
        {"young in month 25: years", [] { return youngWarmblood(731); }, "2 YearsTxt"},
        {"young of 800 days", [] { return youngWarmblood(800); }, "3 YearsTxt"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(AgeDescription(*c.horse()), c.age) << c.name;
}

// Goes through the six categories and then the breed and pasture texts. Pregnancy and lactation
// are put before the sex, while a breeding male is plainly "Male".
TEST_F(HorseInfoTexts, SingleTextsPerCategory)
{
    const struct
    {
        TAnimalCategory category;
        TSex sex;
        const char *sexText;
        const char *adultOrYoung;
    } cases[] = {
        {acYoung, TSex::seMale, "Male", "Young"},
        {acMaintenance, TSex::seFemale, "Female", "AdultTxt"},
        {acTraining, TSex::seCastrate, "Castrate", "AdultTxt"},
        {acPregnant, TSex::seFemale, "Pregnant Female", "AdultTxt"},
        {acLactating, TSex::seFemale, "Lactating Female", "AdultTxt"},
        {acBreedingMale, TSex::seMale, "Male", "AdultTxt"},
    };
    for (const auto &c : cases) {
        auto horse = mareOf(c.category);
        // The builder makes a mare, so the sex has to be set for the rows with a male or a
        // castrate.
        horse->Data.Sex = c.sex;
        EXPECT_EQ(SexDescription(*horse), c.sexText) << int(c.category);
        EXPECT_EQ(AdultOrYoungText(*horse), c.adultOrYoung) << int(c.category);
        // The category's name is taken from a table indexed by the enumeration's value, so the two
        // must keep the same order.
        EXPECT_EQ(HorseTypeInfo(*horse),
                  QStringLiteral("BloodTypeTxt Warmblood. SexTxt ") + c.sexText + QStringLiteral(". CategoryTxt ")
                      + AnimalCategoryGlobalNames[int(c.category)])
            << int(c.category);
    }

    auto horse = warmbloodMare();
    EXPECT_EQ(BloodTypeDescription(*horse), "Warmblood");
    EXPECT_EQ(BreedInfo(*horse), "Warmblood");
    // An alias takes precedence over the breed's own name and is shown as it was entered, without
    // escaping.
    horse->Breed.AddAlias(44, QStringLiteral("English & <Warm>"));
    EXPECT_EQ(BreedInfo(*horse), "English & <Warm>");
    // A breed with no data gives the text for unknown and not an empty string.
    horse->Breed = TBreed();
    EXPECT_EQ(BreedInfo(*horse), "UnknownTxt");
    horse->Data.HoursOnPasture = 6;
    EXPECT_EQ(GrazingInfo(*horse), "6 HoursOnPastureTxt");
}

// The work factor is the share added to maintenance: 0.25 is written as 1,25 with the locale's
// decimal comma. The two training texts differ in their leading key and in the spaces around the
// sign.
TEST_F(HorseInfoTexts, TrainingAndBodyWeightCorrection)
{
    auto horse = warmbloodMare();
    // A horse with no work gives empty texts, which lets a caller leave the line out.
    EXPECT_EQ(AdultTrainingInfo(*horse), QString());
    EXPECT_EQ(AdultTrainingDescription(*horse), QString());
    horse->Data.WorkIntensity = TWorkIntensity::wiModerate;
    horse->Data.UserDefWorkFactor = 0.25;
    EXPECT_EQ(AdultTrainingInfo(*horse), "WorkIntensityTxt: Moderate (1,25*Maintenance)");
    EXPECT_EQ(AdultTrainingDescription(*horse), "Moderate (1,25 * Maintenance)");
    // The intensity is still moderate, but so small a factor is called minimal: 1 + 0.05 is shown
    // as 1,05.
    horse->Data.UserDefWorkFactor = 0.05;
    EXPECT_EQ(AdultTrainingDescription(*horse), "MinimalTxt (1,05 * Maintenance)");

    // The sign chooses the word: below zero is slimming, anything else fattening. Zero therefore
    // reads as fattening with +0%.
    const struct
    {
        double factor;
        const char *text;
    } corrections[] = {
        {-0.1, "BodyWeightCorrectionTxt=-10% HorseSlimmingTxt"},
        {0.15, "BodyWeightCorrectionTxt=+15% HorseFatteningTxt"},
        {0, "BodyWeightCorrectionTxt=+0% HorseFatteningTxt"},
    };
    for (const auto &c : corrections) {
        horse->Data.UserDefMaintenanceEnergyFactor = c.factor;
        EXPECT_EQ(BodyWeightCorrectionText(*horse), c.text) << c.factor;
    }
}

// The lines have the form key=value in a fixed order.
TEST_F(HorseInfoTexts, StaticInformation)
{
    auto horse = warmbloodMare();
    horse->HorseOwner = QStringLiteral("Kari");
    QStringList lines;
    GetStaticInformation(*horse, lines);
    EXPECT_EQ(lines,
              (QStringList{"HorseOwnerTxt=Kari", "BirthDateTxt=03.03.2015", "AgeTxt=8 YearsTxt", "SexTxt=Female",
                           "BloodTypeTxt=Warmblood", "BreedTxt=Warmblood"}));
    // Without an owner the whole line is missing, so the birth date moves up to first place. Code
    // that reads the list must go by the key and not by position.
    horse->HorseOwner.clear();
    // Emptied so that the first line checked can only come from the second call.
    lines.clear();
    GetStaticInformation(*horse, lines);
    EXPECT_EQ(lines.first(), "BirthDateTxt=03.03.2015");
}

TEST_F(HorseInfoTexts, TheInformationListWritesDatesInTheLocalesShortForm)
{
    auto horse = warmbloodMare();
    // Five days ahead of 1 March is 6 March. Day and month differ, so the American row shows their
    // order.
    horse->TreatmentList().HorseOKToStartDate = daysAgo(-5);
    const struct
    {
        QLocale locale;
        const char *birth;
        const char *quarantine;
    } cases[] = {
        {QLocale(QLocale::NorwegianBokmal, QLocale::Norway), "BirthDateTxt=03.03.2015", "QuarantineTxt=06.03.2023"},
        {QLocale(QLocale::English, QLocale::UnitedStates), "BirthDateTxt=3/3/2015", "QuarantineTxt=3/6/2023"},
        {QLocale(QLocale::German, QLocale::Germany), "BirthDateTxt=03.03.2015", "QuarantineTxt=06.03.2023"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString());
        // Takes the place of the fixture's Norwegian locale for this row only.
        ScopedLocale inLocale{c.locale};
        QStringList lines;
        GetStaticInformation(*horse, lines);
        EXPECT_TRUE(lines.contains(QString::fromLatin1(c.birth))) << lines.join(u'|').toStdString();
        lines = dynamicInformation(*horse);
        // The quarantine line closes the list.
        EXPECT_EQ(lines.last(), QString::fromLatin1(c.quarantine));
    }
}

// Each row changes a fresh mare and compares the complete list, so a line too many fails as well
// as a missing one. The mare starts with 500 kg registered 30 days ago, mating 100 days ago and
// foaling 40 days ago; the last two show only once the category asks for them.
TEST_F(HorseInfoTexts, DynamicInformationOfAdults)
{
    const struct
    {
        const char *name;
        std::function<void(THorse &)> change;
        // A registered weight is shown with its date. If the last entry is an estimate, it is
        // marked as theoretical and the last registered weight follows on a line of its own. With
        // an empty log the breed's 550 kg stands in.
        QStringList lines;
    } cases[] = {
        {"last weight registered", [](THorse &) {}, {"CategoryTxt=Maintenance", "BodyWeightTxt=30.01.2023, 500 kg"}},
        {"last weight estimated",
         [](THorse &h) { h.BodyWeights.Add(TWeight::Estimated, 510, daysAgo(1)); },
         {"CategoryTxt=Maintenance", "BodyWeightTxt=510 kg (TheoreticalTxt)",
          "BWLastRegisteredTxt=30.01.2023, 500 kg"}},
        {"empty log: the breed weight",
         [](THorse &h) { h.BodyWeights.Clear(); },
         {"CategoryTxt=Maintenance", "BodyWeightTxt=550 kg (TheoreticalTxt)"}},
        {"slimming, active, on pasture, in quarantine",
         [](THorse &h) {
             // A share of the maintenance need: -0.1 is written as -10% with the word for
             // slimming.
             h.Data.UserDefMaintenanceEnergyFactor = -0.1;
             h.Data.FreeToRoam = true;
             h.Data.HoursOnPasture = 10;
             // The quarantine lasts five days more, until 6 March.
             h.TreatmentList().HorseOKToStartDate = daysAgo(-5);
         },
         {"CategoryTxt=Maintenance", "BodyWeightTxt=30.01.2023, 500 kg",
          "BodyWeightCorrectionTxt=-10% HorseSlimmingTxt", "ActiveHorseTxt=IncreasedEnergyRequirement10pctTxt",
          "GrazingTxt=10 HoursTxt", "QuarantineTxt=06.03.2023"}},
        {"training with work",
         [](THorse &h) {
             h.Data.AnimalCategory = acTraining;
             h.Data.UserDefWorkFactor = 0.5;
             // Names the work in the text, while the number comes from the factor: 1 + 0.5 gives
             // 1,50.
             h.Data.WorkIntensity = TWorkIntensity::wiHard;
         },
         {"CategoryTxt=Training", "BodyWeightTxt=30.01.2023, 500 kg", "WorkIntensityTxt=Hard (1,50 * Maintenance)"}},
        {"active training horse: no work line, no bonus",
         [](THorse &h) {
             // The factor alone gives a work line in the pregnant row below, but not for this
             // active horse. The line for increased energy, shown for maintenance and breeding
             // males, is left out too.
             h.Data.AnimalCategory = acTraining;
             h.Data.UserDefWorkFactor = 0.5;
             h.Data.FreeToRoam = true;
         },
         {"CategoryTxt=Training", "BodyWeightTxt=30.01.2023, 500 kg"}},
        {"pregnant, working",
         [](THorse &h) {
             // Mated on 21 November 2022, 100 days ago, she is in the fourth month. 240 days
             // remain, which together make 340, and lead to 27 October 2023. The two spaces before
             // DateTxt are part of the text.
             h.Data.AnimalCategory = acPregnant;
             h.Data.UserDefWorkFactor = 0.25;
         },
         {"CategoryTxt=Pregnant", "BodyWeightTxt=30.01.2023, 500 kg", "MatingDateTxt=21.11.2022, PregnancyMonthTxt 4",
          "DaysToFoalingTxt=240,  DateTxt 27.10.2023", "WorkIntensityTxt=Light (1,25 * Maintenance)"}},
        {"lactating, mated 5 days after foaling",
         [](THorse &h) {
             h.Data.AnimalCategory = acLactating;
             // She foaled on 20 January, 40 days ago, so a mating 35 days ago came 5 days after
             // foaling. That is not taken as a new mating, and the date is told as unknown.
             h.Data.MatingDate = daysAgo(35);
         },
         {"CategoryTxt=Lactating", "BodyWeightTxt=30.01.2023, 500 kg", "ParturitionDateTxt=20.01.2023",
          "NewTxt MatingDateTxt=UnknownTxt"}},
        {"lactating, mated 8 days after foaling",
         [](THorse &h) {
             h.Data.AnimalCategory = acLactating;
             // 40 - 32 = 8 days after foaling counts as a new mating. The limit lies somewhere
             // between this row and the one before.
             h.Data.MatingDate = daysAgo(32);
         },
         {"CategoryTxt=Lactating", "BodyWeightTxt=30.01.2023, 500 kg", "ParturitionDateTxt=20.01.2023",
          "MatingDateTxt=28.01.2023"}},
        {"breeding male in service",
         [](THorse &h) {
             h.Data.AnimalCategory = acBreedingMale;
             h.Data.Sex = TSex::seMale;
             // Negative counts lie ahead: 31 days after 1 March is 1 April, and 122 days after it
             // is 1 July.
             h.Data.BreedingPeriodStartDate = daysAgo(-31);
             h.Data.BreedingPeriodEndDate = daysAgo(-122);
             h.Data.FreeToRoam = true;
         },
         {"CategoryTxt=Stallion", "BodyWeightTxt=30.01.2023, 500 kg", "InServiceTxt=01.04.2023 - 01.07.2023",
          "ActiveHorseTxt=IncreasedEnergyRequirement10pctTxt"}},
    };
    for (const auto &c : cases) {
        auto horse = mareOf(acMaintenance);
        c.change(*horse);
        // Counted after the row's change, since some rows add to the log or clear it. The texts
        // work out estimates and fall back to the breed weight, and neither may be recorded as a
        // new entry.
        const int logged = horse->BodyWeights.Count();
        EXPECT_EQ(dynamicInformation(*horse), c.lines) << c.name;
        EXPECT_EQ(horse->BodyWeights.Count(), logged) << c.name << ": the texts never change the log";
    }
}

// Follows one foal through three states, each building on the one before, so the steps cannot be
// reordered. The lines depend on how recently it was weighed and on the chosen rate of gain.
TEST_F(HorseInfoTexts, DynamicInformationOfYoungHorses)
{
    auto foal = youngWarmblood(100);
    foal->Data.UserDefWeightGain = 0.85; // stored on an earlier day: the curve's gain of today shows
    // Taken from the horse itself, so the test does not repeat the growth curve's numbers.
    const QString theoretical =
        QStringLiteral("BodyWeightTxt=") + kg(foal->GetLastBW()) + QStringLiteral(" kg (TheoreticalTxt)");
    EXPECT_EQ(
        dynamicInformation(*foal),
        (QStringList{"CategoryTxt=Young", theoretical, "TrainingTxt=No", "GainTxt=0,98 KgPerDayTxt. (TheoreticalTxt)"}))
        << "registered only at birth: the theoretical weight alone";

    // A weighing ten days ago brings a line for the registered weight beside the theoretical one.
    // The fast rate leaves the gain at 0,98 and only adds the remark on nutrients; moving freely
    // is noted after the training.
    foal->Data.FreeToRoam = true;
    foal->Data.YoungHorseWeightGainRate = TYoungHorseWeightGainRate::wgFast;
    foal->BodyWeights.Add(TWeight::Registered, 150, daysAgo(10));
    EXPECT_EQ(dynamicInformation(*foal),
              (QStringList{"CategoryTxt=Young", "BWLastRegisteredTxt=19.02.2023, 150 kg",
                           "BodyWeightTxt=150 kg (TheoreticalTxt)", "TrainingTxt=No, activeHorseTxt",
                           "GainTxt=0,98 KgPerDayTxt. (TheoreticalTxt). NutrientsTxt increasedTxt"}));

    // The advanced rate is the one that uses the stored gain of 0.85. It is shown with its
    // percentage of the curve's gain, here about 0.85 / 0.98 = 87%.
    foal->Data.YoungHorseWorkIntensity = TYoungHorseWorkIntensity::wiYoungLightTraining;
    foal->Data.YoungHorseWeightGainRate = TYoungHorseWeightGainRate::wgAdvanced;
    // A weight registered today makes the estimate needless, so its line goes.
    foal->BodyWeights.Add(TWeight::Registered, 152, daysAgo(0));
    // Worked out from the same curve as the text, so that a change to the curve does not break the
    // test.
    const double share = 0.85 / foal->TheoreticalGain(Today()) * 100;
    ASSERT_GT(share, 0);
    EXPECT_EQ(dynamicInformation(*foal),
              (QStringList{"CategoryTxt=Young", "BWLastRegisteredTxt=01.03.2023, 152 kg", "TrainingTxt=Light",
                           QStringLiteral("GainTxt=0,85 KgPerDayTxt. (") + QString::number(qRound(share))
                               + QStringLiteral("% TheoreticalTxt)")}))
        << "weighed today: no theoretical line";
}

// Compares the longer descriptions, where facts that do not apply leave no line behind. Weights
// are padded to four characters, which is why two spaces stand before 500.
TEST_F(HorseInfoTexts, HorseDescriptions)
{
    auto mare = warmbloodMare();
    EXPECT_EQ(descriptions(*mare, false),
              (QStringList{"HorseInfoTxt \"Mare\" - 01.03.2023", "Warmblood", "Female",
                           "BornTxt: 03.03.2015 (8 YearTxt)", "BodyWeightTxt kg:  500"}));
    EXPECT_EQ(descriptions(*mare, true),
              (QStringList{"HorseInfoTxt \"Mare\" - 01.03.2023", "Warmblood", "Female", "BodyWeightTxt kg:  500"}));
    // A birth date not set is said so, with no age counted from 1899.
    mare->Data.BirthDate = NoDate;
    EXPECT_EQ(descriptions(*mare, false).at(3), QStringLiteral("BornTxt: ") + ShortDateText(NoDate));

    // Several optional facts at once, to fix their order: foaling, mating, weight correction,
    // increased energy, pasture. The mating 20 days ago is well after the foaling 40 days ago and
    // so is shown with its date.
    auto lactating = mareOf(acLactating);
    lactating->Data.MatingDate = daysAgo(20);
    lactating->Data.UserDefMaintenanceEnergyFactor = 0.15;
    lactating->Data.FreeToRoam = true;
    lactating->Data.HoursOnPasture = 4;
    EXPECT_EQ(descriptions(*lactating, true),
              (QStringList{"HorseInfoTxt \"Mare\" - 01.03.2023", "Warmblood", "Lactating Female",
                           "BodyWeightTxt kg:  500", "ParturitionDateTxt 20.01.2023", "MatingDateTxt 09.02.2023",
                           "BodyWeightCorrectionTxt : +15% HorseFatteningTxt", "IncreasedEnergyRequirement10pctTxt",
                           "4 HoursOnPastureTxt"}));

    auto pregnant = mareOf(acPregnant);
    pregnant->Data.UserDefWorkFactor = 0.25;
    // Skips the heading, breed, sex and weight, which the mare above has already covered.
    EXPECT_EQ(descriptions(*pregnant, true).mid(4),
              (QStringList{"MatingDateTxt 21.11.2022", "WorkIntensityTxt: Light (1,25*Maintenance)"}));

    // A foal has its own order, with training before weight. The fast rate adds a line, and the
    // gain is again the curve's 0,98 and not the stored 0.85.
    auto foal = youngWarmblood(100);
    foal->Data.UserDefWeightGain = 0.85;
    foal->Data.YoungHorseWeightGainRate = TYoungHorseWeightGainRate::wgFast;
    foal->Data.FreeToRoam = true;
    EXPECT_EQ(descriptions(*foal, false),
              (QStringList{"HorseInfoTxt \"Mare\" - 01.03.2023", "Warmblood", "Female",
                           "BornTxt 21.11.2022 (4th monthTxt, 100 daysTxt)", "No TrainingTxt, activeHorseTxt",
                           QStringLiteral("BodyWeightTxt kg: ") + FormatFloatPadded(foal->GetLastBW(), 4, 0),
                           "RapidRaisingRegimeTxt", "GainTxt 0,98 KgPerDayTxt"}));
}

// The information is one line, its parts joined by commas. A last part that is empty leaves the
// comma and space before it, so most of the expected texts end in ", ".
TEST_F(HorseInfoTexts, RequirementRelevantInformation)
{
    // Only the listed keys get their shipped texts, which is why YearsTxt and the month keys still
    // stand as keys. The phrases need the real texts because the numbers are set into them.
    ASSERT_TRUE(UseShippedTexts(test.context, RequirementInformationParts));
    auto pregnant = mareOf(acPregnant);
    pregnant->Data.UserDefWorkFactor = 0.25;
    EXPECT_EQ(GetRequirementRelevantInformation(*pregnant),
              "Pregnant: 8 YearsTxt, Warmblood, Warmblood, BW 500 kg, 4. month pregnant, Light (1,25 * Maintenance), ");

    // 40 days after foaling is the second month. The energy bonus fills the last part, so this
    // text ends without a comma.
    auto lactating = mareOf(acLactating);
    lactating->Data.FreeToRoam = true;
    EXPECT_EQ(GetRequirementRelevantInformation(*lactating),
              "Lactating: 8 YearsTxt, Warmblood, Warmblood, BW 500 kg, 2. month lactating, +10% energy");

    auto stallion = mareOf(acBreedingMale);
    stallion->Data.Sex = TSex::seMale;
    EXPECT_EQ(GetRequirementRelevantInformation(*stallion),
              "Stallion: 8 YearsTxt, Warmblood, Warmblood, BW 500 kg, in service, ");

    // A young horse's sex is named first, and its age is given by month and days.
    auto foal = youngWarmblood(100);
    EXPECT_EQ(GetRequirementRelevantInformation(*foal),
              QStringLiteral("Young: Female, 4th monthTxt, 100 daysTxt, Warmblood, Warmblood, BW ")
                  + kg(foal->GetLastBW()) + QStringLiteral(" kg, "));
}

// A month can be counted only from a date that is set, not ahead of today and not too long ago.
// Otherwise the reason takes the place of the month, in the requirement line and as the last line
// of the changing information.
TEST_F(HorseInfoTexts, AMareWhoseMonthIsNotKnownIsToldWhy)
{
    ASSERT_TRUE(UseShippedTexts(test.context, RequirementInformationParts));
    const struct
    {
        TAnimalCategory category;
        // The date that counts depends on the category: mating for the pregnant mare, foaling for
        // the lactating one. 60 days ahead and 400 days back lie beyond either end; the latter is
        // past the 340 days of a pregnancy.
        TDateTime date;
        const char *problem;
        // The part of the phrase after the number, so that its absence rules out every month and
        // not just one.
        const char *knownMonth;
    } cases[] = {
        {acPregnant, NoDate, "MatingDateMissingTxt", ". month pregnant"},
        {acPregnant, daysAgo(-60), "MatingDateAheadTxt", ". month pregnant"},
        {acPregnant, daysAgo(400), "MatingDateTooOldTxt", ". month pregnant"},
        {acLactating, NoDate, "FoalingDateMissingTxt", ". month lactating"},
        {acLactating, daysAgo(-60), "FoalingDateAheadTxt", ". month lactating"},
        {acLactating, daysAgo(400), "FoalingDateTooOldTxt", ". month lactating"},
    };
    for (const auto &c : cases) {
        auto mare = mareOf(c.category);
        (c.category == acPregnant ? mare->Data.MatingDate : mare->Data.PartusDate) = c.date;
        const QString information = GetRequirementRelevantInformation(*mare);
        EXPECT_TRUE(information.contains(QLatin1String(c.problem))) << information.toStdString();
        EXPECT_FALSE(information.contains(QLatin1String(c.knownMonth))) << information.toStdString();
        EXPECT_EQ(dynamicInformation(*mare).last(), QLatin1String(c.problem)) << c.problem;
    }
    // The counter-check: a pregnant mare with a usable mating date gets no line about a missing
    // one.
    EXPECT_EQ(dynamicInformation(*mareOf(acPregnant)).filter(QStringLiteral("DateMissing")), QStringList());
}

// The source chosen on the horse decides which folder is searched, and a picture that is not there
// falls back to the cave horse. The steps add files one at a time, so each fallback is checked
// before its file exists.
TEST_F(HorseInfoTexts, PictureOfTheHorse)
{
    auto horse = warmbloodMare();
    const QString cave = TPreferences::BreedImagesFolder() + QStringLiteral("cavehorse.jpg");
    EXPECT_EQ(ActiveImageFileName(*horse), cave);

    horse->Data.HorseImageSource = THorseImageSource::hiUserHorse;
    horse->Data.ImageFileName = QStringLiteral("bella.jpg");
    EXPECT_EQ(ActiveImageFileName(*horse), cave) << "a missing own picture";
    const QString own = TPreferences::UserDataImageFolder() + QStringLiteral("bella.jpg");
    // Opening for writing creates an empty file, and the temporary object closes it at once. Its
    // presence is enough, as the contents are not needed to find the name.
    QFile(own).open(QIODevice::WriteOnly);
    EXPECT_EQ(ActiveImageFileName(*horse), own);

    // The user's own picture still exists, but it is not used once the source is the breed.
    horse->Data.HorseImageSource = THorseImageSource::hiBreedHorse;
    EXPECT_EQ(ActiveImageFileName(*horse), cave) << "no breed picture";
    // Named after the breed but in capitals. The search ignores case and returns the name as it is
    // on the disk, which matters where file names are case-sensitive.
    const QString breedPicture = TPreferences::BreedImagesFolder() + QStringLiteral("WARMBLOOD.JPG");
    QFile(breedPicture).open(QIODevice::WriteOnly);
    EXPECT_EQ(ActiveImageFileName(*horse), breedPicture) << "found whatever its letter case";
}

// Nothing is written for a horse without a feed list or with an empty one, so a caller sees no
// heading without content.
TEST_F(HorseInfoTexts, FeedingInfoOnlyForARationWithLines)
{
    QStringList lines;
    GetHorseFeedingInfo(*warmbloodMare(), lines);
    EXPECT_TRUE(lines.isEmpty()) << "a plan without feed list";
    GetHorseFeedingInfo(*THorse::Create(), lines);
    EXPECT_TRUE(lines.isEmpty()) << "an empty feed list";

    // Hay before grain (the feed types' order); without requirements no supply percentages.
    InstallFixtureFeeds(root);
    auto horse = THorse::Create();
    // Grain goes in before hay, so the expected order can only come from sorting by feed type. The
    // second number is the kilograms, written with three decimals: 1.5 becomes 1,500.
    horse->FeedList()->Add(101, TFeedInfo(4.5, 1.5));
    horse->FeedList()->Add(103, TFeedInfo(2.0, 8.25));
    // The half adds twelve hours to the day. The heading shows the date alone, 26 February.
    horse->FeedList()->SetLastUpdated(daysAgo(3) + 0.5);
    GetHorseFeedingInfo(*horse, lines);
    EXPECT_EQ(lines,
              (QStringList{"RationTxt 26.02.2023", "   8,250 kg  Meadow hay", "   1,500 kg  Oats", "",
                           "EnergyAndProteinSupplyTxt:", "", ""}));
}
} // namespace
