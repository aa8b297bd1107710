/*
 * Checks the horse object as a whole: its checksum, the XML elements of its parts, its yes/no
 * questions about pasture, quarantine and meals, the opening of its window, and the ways a horse
 * is created or reset. Most tests start from bella(), a fully filled mare, change one thing and
 * compare with an untouched one; the status questions use a horse on a fake plan, so that no real
 * feed list is involved. Stables and windows are fakes that the tests set up and read back. The
 * fixture fixes the clock and installs the feeds that the feed IDs refer to, so horses have to be
 * built inside a test.
 */
#include "foundation/clock.h"
#include "foundation/xml_reader.h"
#include "foundation/xml_text.h"
#include "horses/breeds.h"
#include "horses/horse.h"
#include "nutrition/feed_list.h"
#include "support/scoped_locale.h"
#include "support/temp_data_root.h"
#include "support/test_context.h"

#include "horse_fakes.h"
#include "horse_feeds.h"
#include "support/qt_test_printers.h"
#include "test_calendar.h"

#include <gtest/gtest.h>

namespace {

// A horse as the program makes it, with an empty feed list of its own behind a real plan.
std::unique_ptr<THorse> newHorse()
{
    return THorse::Create();
}

// A horse whose plan is a fake: the horse's own rules alone.
std::unique_ptr<THorse> horseOnFakePlan()
{
    return std::make_unique<THorse>(std::make_unique<FakeFeedPlan>());
}

// The cast is unchecked, so pass only a horse from horseOnFakePlan(). A horse from
// THorse::Create() has a different plan behind the same reference, and using the result on it
// would be undefined behaviour.
FakeFeedPlan *planOf(THorse &horse)
{
    return static_cast<FakeFeedPlan *>(&horse.FeedPlan());
}

// The IDs come back as text in the order of the list, not the order of adding: bella() adds 101,
// 103 and -2, and the tests expect "-2", "101", "103".
QStringList lineIDs(const TFeedList &feedList)
{
    QStringList IDs;
    feedList.GetFeedInfoIDsRawAsStringList(IDs);
    return IDs;
}

// Notes and cost are the same for every treatment. The notes hold "&", "<" and "«" so that the XML
// round trip has to escape and encode them, and the cost has a fraction so that it passes through
// the number formatting as well.
std::unique_ptr<TTreatment> treatment(TTreatmentType type, const QString &name, TDateTime planned, TDateTime done)
{
    auto t = std::make_unique<TTreatment>();
    t->TreatmentType = type;
    t->TreatmentName = name;
    t->PlannedDate = planned;
    t->DoneDate = done;
    t->Notes = QStringLiteral("Notat: «ta det rolig» & <hvile>");
    t->Cost = 1450.5;
    return t;
}

// A mare with every part filled in, texts holding "&", "<" and letters beyond ASCII, and a feed
// list of oats, meadow hay and the user's hay and clover in three meals.
std::unique_ptr<THorse> bella()
{
    // Several tests depend on the exact values set below: the checksum test spells out the stream
    // texts again, and the meal tests count on three meals. Change a value here together with the
    // tests that repeat it.
    auto horse = newHorse();
    horse->HorseName = QStringLiteral("Bella & <Rose> Ødegård");
    horse->HorseOwner = QStringLiteral("Kari Nordmann");
    horse->Breed.GlobalName = QStringLiteral("Fjord Horse");
    horse->Breed.MaleWeight = 510;
    horse->Breed.FemaleWeight = 465;
    horse->Breed.BloodType = TBloodType::btColdBlood;
    horse->Breed.AddAlias(47, QStringLiteral("Fjordhest & <N> – vestlandsk"));
    horse->Data.BirthDate = day(2014, 5, 2);
    horse->Data.Sex = TSex::seFemale;
    horse->Data.AnimalCategory = TAnimalCategory::acPregnant;
    horse->Data.MatingDate = day(2021, 3, 1);
    horse->Data.GestationLength = 340;
    horse->Data.RegNo = QStringLiteral("NO & <15>");
    horse->Data.FathersName = QStringLiteral("Ørnulf");
    horse->Data.HoursOnPasture = 8;
    horse->Data.BodyConditionFactor = 1;
    horse->Data.UserDefWorkFactor = 0.25;
    horse->BodyWeights.Add(TWeight::Registered, 462, day(2021, 1, 5));
    horse->BodyWeights.Add(TWeight::Registered, 470, day(2021, 4, 5));
    horse->BodyWeights.Add(TWeight::Estimated, 478, day(2021, 6, 1));
    horse->TreatmentList().TreatmentListName = QStringLiteral("Bella & co");
    horse->TreatmentList().AddTreatment(
        treatment(TTreatmentType::ttVacc, QStringLiteral("Influensa & <tetanus>"), day(2021, 5, 1), day(2021, 5, 2)));
    horse->TreatmentList().AddTreatment(treatment(TTreatmentType::ttWorm, QStringLiteral("Ormekur «Equest»"),
                                                  day(2021, 7, 1), TTreatment::InitialDonedate()));
    horse->UserInfo.NextShoeing = day(2021, 7, 15);
    horse->UserInfo.slShoeing = QStringList{QStringLiteral("Sko & <brodder> på vinteren")};
    // 06:30, 12:00 and 18:00, in seconds after midnight.
    horse->MealHours = QStringList{QStringLiteral("23400"), QStringLiteral("43200"), QStringLiteral("64800")};
    // Three meals go with the three meal hours above and with the three portions of the oats and
    // hay lines below. The portions add up to the kilograms of the line: 0.5 + 0.5 + 0.5 = 1.5 for
    // the oats and 3 + 2 + 3 = 8 for the hay.
    horse->NumberOfMeals = 3;
    horse->FDiaryStream = QByteArray("{\\rtf1 Dagbok}");
    horse->FHorseDescriptionStream = QStringLiteral("Snill og rolig").toUtf8();
    horse->FHorseOwnerInfoStream = QByteArray("Kari, 900 00 000");
    horse->FHorseConditionStream = QByteArray("God");
    horse->FVaccinationsStream = QByteArray("Influensa");
    TFeedList &feeds = *horse->FeedList();
    feeds.FeedListName = QStringLiteral("Bella & <Rose> – vinterfôr");
    TFeedInfo oats(4.5, 1.5);
    oats.Meals = QStringList{QStringLiteral("0,5"), QStringLiteral("0,5"), QStringLiteral("0,5")};
    // Marked as selected so that the completeness test, which expects no selected line afterwards,
    // has a selection to clear.
    oats.SetSelected(true);
    feeds.Add(101, oats);
    TFeedInfo hay(2.0, 8.0);
    hay.Meals = QStringList{QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("3")};
    feeds.Add(103, hay);
    // A feed of the user's own collection, with a negative ID. It has no meal portions, and the
    // completeness test later deletes the feed behind it.
    feeds.Add(-2, TFeedInfo(0.0, 0.25));
    return horse;
}

// The clock is the first member, so the date is fixed before the context and the data folder are
// built and stays fixed until both are gone. The feeds are installed in the constructor body
// because root must exist by then. GoogleTest makes a new fixture for each test, so the
// installation runs again every time.
class HorseTest : public ::testing::Test
{
protected:
    HorseTest() { InstallFixtureFeeds(root); }

    FixedClock clock{QDateTime(TodayDate, QTime(10, 0))};
    TestContext test;
    TempDataRoot root;
};

TEST_F(HorseTest, CheckSumAddsThePartsTheRulesName)
{
    const auto horse = bella();
    ASSERT_EQ(horse->FeedList()->Count(), 3);
    // With a sum of zero for the feed list, the comparison below would pass even if the horse left
    // the list out.
    ASSERT_NE(horse->FeedList()->CheckSumNow(), 0);
    // The streams count by their bytes and the two names by their QString length, in which the "Ø"
    // of the mare's name is one unit although it takes two bytes in UTF-8. Parts that are not
    // added here, such as breed, treatments and vaccinations, must leave the sum alone; the cases
    // below check that one by one.
    const qint64 expected = horse->BodyWeights.CheckSum() + horse->FeedList()->CheckSumNow() + horse->Data.CheckSumNow()
        + QByteArray("{\\rtf1 Dagbok}").size() + QStringLiteral("Snill og rolig").toUtf8().size()
        + QByteArray("Kari, 900 00 000").size() + QByteArray("God").size() + horse->HorseName.size()
        + horse->HorseOwner.size();
    EXPECT_EQ(horse->CheckSumNow(), expected);

    const struct
    {
        const char *name;
        std::function<void(THorse &)> change;
        // The exact change of the sum, not just whether it changes. "God" to "Meget god" is 9 - 3
        // = 6 bytes, one more hour on pasture weighs 10, and 0 marks a part the sum ignores, such
        // as the name of the feed list.
        qint64 difference;
    } cases[] = {
        {"owner one character longer", [](THorse &h) { h.HorseOwner += QLatin1Char('s'); }, 1},
        {"name two characters shorter", [](THorse &h) { h.HorseName.chop(2); }, -2},
        {"diary three bytes longer", [](THorse &h) { h.FDiaryStream += "abc"; }, 3},
        {"condition text", [](THorse &h) { h.FHorseConditionStream = "Meget god"; }, 6},
        {"feed list renamed", [](THorse &h) { h.FeedList()->FeedListName = QStringLiteral("Sommer"); }, 0},
        {"a body weight", [](THorse &h) { h.BodyWeights.GetWeight(2)->Weight += 2; }, 2},
        {"pasture hours", [](THorse &h) { h.Data.HoursOnPasture += 1; }, 10},
        {"vaccination text", [](THorse &h) { h.FVaccinationsStream = "Influensa og tetanus"; }, 0},
        {"shoeing, worming, vet and training texts",
         [](THorse &h) {
             h.FShoeingStream = "x";
             h.FWormingStream = "x";
             h.FVetStream = "x";
             h.FTrainingSessionsStream = "x";
         },
         0},
        {"breed", [](THorse &h) { h.Breed.FemaleWeight = 700; }, 0},
        {"treatments", [](THorse &h) { h.TreatmentList().Clear(); }, 0},
        {"meal hours", [](THorse &h) { h.MealHours << QStringLiteral("21:00"); }, 0},
    };
    for (const auto &c : cases) {
        // A new mare for each case, so that the differences do not add up from one case to the
        // next.
        auto changed = bella();
        c.change(*changed);
        EXPECT_EQ(changed->CheckSumNow() - expected, c.difference) << c.name;
    }

    // Every change of the ration counts, however small.
    const struct
    {
        // No expected difference is given here: these cases only require that the sum is not the
        // same as before.
        const char *name;
        std::function<void(THorse &)> change;
    } rationChanges[] = {
        {"hay line 5 kg more", [](THorse &h) { h.FeedList()->GetInfo(103)->AddKilo(5); }},
        {"hay line 0.3 kg more", [](THorse &h) { h.FeedList()->GetInfo(103)->AddKilo(0.3); }},
        {"hay line's price 0.5 higher",
         [](THorse &h) { h.FeedList()->SetPrice(103, h.FeedList()->GetPrice(103) + 0.5); }},
        {"feeding advice added", [](THorse &h) { h.AgentMessage += QStringLiteral("Hay first<br><br>"); }},
    };
    for (const auto &c : rationChanges) {
        auto changed = bella();
        c.change(*changed);
        EXPECT_NE(changed->CheckSumNow(), expected) << c.name;
    }

    // The feed list counts its feeds too: oats with 3 % more dry matter in the merged collection.
    Nutrition().FeedSystem.GFeedCollection->GetFeed(101)->DryMatter += 3;
    // This mare is built after the feed was changed and equals the first one in all her own data,
    // so the difference can only come from the shared feed collection. The check stands last
    // because the changed feed would shift the sum of every mare compared with the expected value
    // after it.
    EXPECT_NE(bella()->CheckSumNow(), expected);
}

TEST_F(HorseTest, EveryPartRoundTripsThroughItsElement)
{
    // Norwegian writes a decimal comma, as in the "0,5" of the oats portions. Writing and reading
    // both run under this locale, so a number that is formatted one way and parsed another shows
    // up in the comparisons.
    ScopedLocale locale(QLocale(QLocale::NorwegianBokmal, QLocale::Norway));
    const auto written = bella();
    // Each part writes an element of its own, and an XML document may have only one root, so the
    // parts are wrapped in a Horse element before they are parsed.
    QStringList lines{XMLStartTag(QStringLiteral("Horse"))};
    written->Breed.AsXML(lines, 2);
    written->Data.AsXML(lines, 2);
    written->BodyWeights.Asxml(lines, 2);
    written->UserInfo.AsXML(lines, 2);
    written->TreatmentList().Asxml(lines, 2);
    written->MealHoursAsXML(lines, 2);
    written->FeedList()->FeedListAsXML(lines, 2);
    lines << XMLEndTag(QStringLiteral("Horse"));
    XmlDocument document;
    ASSERT_TRUE(document.loadText(lines.join(QStringLiteral("\r\n")).toUtf8()))
        << document.errorMessage().toStdString();
    // This name hides the fixture's data folder for the rest of the test. The node is only a
    // handle into the document, which therefore has to outlive all the loading below.
    const pugi::xml_node root = document.documentElement();

    auto read = newHorse();
    // Names and texts are not in the elements written above, so they are copied by hand. Without
    // them the checksum comparison at the end would fail. The vaccination text can stay out
    // because it does not count in the sum.
    read->HorseName = written->HorseName;
    read->HorseOwner = written->HorseOwner;
    read->FDiaryStream = written->FDiaryStream;
    read->FHorseDescriptionStream = written->FHorseDescriptionStream;
    read->FHorseOwnerInfoStream = written->FHorseOwnerInfoStream;
    read->FHorseConditionStream = written->FHorseConditionStream;
    EXPECT_TRUE(read->Breed.LoadFromXMLNode(root.child("Breed")));
    read->Data.LoadFromXMLNode(root.child("AnimalData"));
    read->BodyWeights.LoadFromXMLNode(root.child("BodyWeights"));
    read->UserInfo.LoadFromXMLNode(root.child("HorseUserInfo"));
    read->TreatmentList().LoadFromXMLNode(root.child("TreatmentList"));
    read->LoadMealHoursFromXMLNode(root.child("MealHours"));
    read->FeedList()->LoadFromXMLNode(root.child("FeedList"));

    EXPECT_EQ(read->Breed.GlobalName, written->Breed.GlobalName);
    EXPECT_EQ(read->Breed.Alias, written->Breed.Alias);
    EXPECT_EQ(read->Breed.FemaleWeight, 465);
    EXPECT_EQ(read->Data.RegNo, written->Data.RegNo);
    EXPECT_EQ(read->Data.FathersName, written->Data.FathersName);
    EXPECT_EQ(read->Data.AnimalCategory, TAnimalCategory::acPregnant);
    EXPECT_EQ(read->Data.CheckSumNow(), written->Data.CheckSumNow());
    EXPECT_EQ(read->BodyWeights.CheckSum(), written->BodyWeights.CheckSum());
    EXPECT_EQ(read->BodyWeights.RegisteredWeightsCount(), 2);
    EXPECT_EQ(read->UserInfo.slShoeing, written->UserInfo.slShoeing);
    EXPECT_EQ(read->UserInfo.NextShoeing, written->UserInfo.NextShoeing);
    EXPECT_EQ(read->TreatmentList().TreatmentListName, QStringLiteral("Bella & co"));
    ASSERT_EQ(read->TreatmentList().Count(), 2);
    EXPECT_EQ(read->TreatmentList().GetTreatment(0)->TreatmentName, QStringLiteral("Influensa & <tetanus>"));
    EXPECT_EQ(read->TreatmentList().GetTreatment(1)->Notes, QStringLiteral("Notat: «ta det rolig» & <hvile>"));
    EXPECT_EQ(read->TreatmentList().CheckSum(), written->TreatmentList().CheckSum());
    EXPECT_EQ(read->MealHours, written->MealHours);
    EXPECT_EQ(read->NumberOfMeals, 3);
    const TFeedList &readFeeds = *read->FeedList();
    EXPECT_EQ(readFeeds.FeedListName, QStringLiteral("Bella & <Rose> – vinterfôr"));
    EXPECT_EQ(lineIDs(readFeeds), (QStringList{"-2", "101", "103"}));
    // Walks the written lines and looks each one up by ID in the list that was read. The assertion
    // stops the test at a missing line before its null pointer is used.
    for (const auto &[ID, line] : written->FeedList()->Lines()) {
        const TFeedInfo *readLine = readFeeds.GetInfo(ID);
        ASSERT_NE(readLine, nullptr) << ID;
        EXPECT_EQ(readLine->Kilo(), line.Kilo()) << ID;
        EXPECT_EQ(readLine->Price(), line.Price()) << ID;
        EXPECT_EQ(readLine->Meals, line.Meals) << ID;
    }
    EXPECT_EQ(readFeeds.CheckSumNow(), written->FeedList()->CheckSumNow());
    // Equal sums are not enough on their own: breed, treatments and meal hours do not count in the
    // sum, which is why they are compared separately above.
    EXPECT_EQ(read->CheckSumNow(), written->CheckSumNow());
}

TEST_F(HorseTest, StatusQuestions)
{
    const struct
    {
        // The cases follow one rule: the hours must lie from 1 to 24, and there must be either a
        // pasture feed in the plan or a pasture quality above 0. So 10 hours at quality 0 count
        // with a feed and not without one, while 25 or -2 hours never count.
        int hours;
        bool pastureFeed;
        double quality;
        bool onPasture;
    } pasture[] = {
        {0, true, 1, false}, {25, true, 1, false},  {24, false, 1, true}, {1, false, 0.5, true},
        {10, true, 0, true}, {10, false, 0, false}, {-2, true, 1, false},
    };
    // Stands for a pasture feed of the plan; the horse only asks whether there is one.
    const TFeed *someFeed = reinterpret_cast<const TFeed *>(&pasture);
    for (const auto &c : pasture) {
        auto horse = horseOnFakePlan();
        horse->Data.HoursOnPasture = c.hours;
        horse->Data.UserDefPastureQualityFactor = c.quality;
        planOf(*horse)->pastureFeed = c.pastureFeed ? someFeed : nullptr;
        EXPECT_EQ(horse->IsOnPasture(), c.onPasture) << c.hours << " h, quality " << c.quality;
    }

    const struct
    {
        // 1.05 gives index 0, 0.95 gives 2, and the other values give 1, including a factor of 0.
        // The comparison has a tolerance: 0.9504 is 0.0004 away from 0.95 and still gives 2, but
        // 0.96 is 0.01 away and gives 1.
        double factor;
        int index;
    } hull[] = {{1.05, 0}, {1.0500004, 0}, {1.04, 1}, {1.0, 1}, {0.95, 2}, {0.9504, 2}, {0.96, 1}, {0, 1}};
    for (const auto &c : hull) {
        auto horse = horseOnFakePlan();
        horse->Data.BodyConditionFactor = c.factor;
        EXPECT_EQ(horse->HullIndex(), c.index) << c.factor;
    }

    // A horse just created does not count as an adult; it becomes one here when its category is
    // set to training.
    auto horse = horseOnFakePlan();
    EXPECT_FALSE(horse->IsAdult());
    horse->Data.AnimalCategory = TAnimalCategory::acTraining;
    EXPECT_TRUE(horse->IsAdult());
    horse->Data.FreeToRoam = true;
    EXPECT_TRUE(horse->IsActiveHorse());
    horse->Data.FreeToRoam = false;

    EXPECT_FALSE(horse->HasQuarantine());
    // One day after the fixed today, so the horse may not start yet. Without this date there is no
    // quarantine.
    horse->TreatmentList().HorseOKToStartDate = Today() + 1;
    EXPECT_TRUE(horse->HasQuarantine());

    EXPECT_FALSE(horse->IsModelHorse());
    FakeOwnerStable stable;
    horse->OwnerStablePtr = &stable;
    // Standing in a stable is not enough: the answer follows the stable's own flag, and a horse
    // without a stable is never a model horse.
    EXPECT_FALSE(horse->IsModelHorse());
    stable.modelStable = true;
    EXPECT_TRUE(horse->IsModelHorse());

    EXPECT_FALSE(horse->HasMealInformation());
    planOf(*horse)->lines = {{5, false, {}, 0.1}};
    EXPECT_TRUE(horse->HasMealInformation());
}

TEST_F(HorseTest, FeedListCompletenessAndMealHours)
{
    auto horse = bella();
    TFeedList &feeds = *horse->FeedList();
    feeds.Add(555, TFeedInfo(1.0, 2.0)); // a feed the collections do not hold
    feeds.SetTempMealAllocations();
    // Makes sure there is meal information to lose; otherwise the last check of this test would
    // hold without the synchronisation doing anything.
    ASSERT_TRUE(horse->HasMealInformation());
    // Drops the line whose feed is unknown, here 555, keeps the others and clears the selection.
    horse->CheckFeedListCompleteness();
    EXPECT_EQ(lineIDs(feeds), (QStringList{"-2", "101", "103"}));
    EXPECT_EQ(feeds.SelectedCount(), 0);

    // The user's feed deleted: the merged collection is rebuilt without it.
    Nutrition().FeedSystem.GUserFeedCollection->Removefeed(-2);
    Nutrition().FeedSystem.BuildMergedFeedCollection();
    horse->CheckFeedListCompleteness();
    EXPECT_EQ(lineIDs(feeds), (QStringList{"101", "103"}));

    FakeOwnerStable stable;
    stable.meals = 4;
    stable.mealHours = QStringList{"06:00", "10:00", "14:00", "20:00"};
    horse->OwnerStablePtr = &stable;
    // The horse had three meals and the stable has four, so the old portions no longer fit. Every
    // line gets four portions of "0" and its full amount goes back to not yet fed: the hay's 3 + 2
    // + 3 kg become 8 kg to hand out again. The kilograms of the ration itself do not change.
    horse->SyncToStableMealHours();
    EXPECT_EQ(horse->NumberOfMeals, 4);
    EXPECT_EQ(horse->MealHours, stable.mealHours);
    for (const auto &[ID, line] : feeds.Lines()) {
        EXPECT_EQ(line.Meals, (QStringList{"0", "0", "0", "0"})) << ID;
        EXPECT_EQ(line.NotYetFed, line.Kilo()) << ID;
        EXPECT_EQ(line.TotalMealAllocation(), 0.0) << ID;
    }
    EXPECT_EQ(feeds.GetKilo(103), 8.0);
    EXPECT_FALSE(horse->HasMealInformation());
}

TEST_F(HorseTest, OpeningTheHorseWindow)
{
    auto horse = bella();
    FakeOwnerStable stable;
    stable.meals = 4;
    stable.mealHours = QStringList{"06:00", "10:00", "14:00", "20:00"};
    stable.visibleHorseWindows = 2;
    horse->OwnerStablePtr = &stable;
    FakeStableWindows stableWindows;
    stableWindows.position = QPoint(100, 50);
    FakeHorseWindows windows;

    horse->ShowfrmHorseInfo(windows, &stableWindows);
    EXPECT_EQ(windows.calls, QStringList{QStringLiteral("open ") + horse->HorseName});
    // The stable window is at (100, 50); with two horse windows visible the new one opens 40
    // further right and 40 further down.
    EXPECT_EQ(windows.open.at(horse.get()), QPoint(140, 90));
    EXPECT_EQ(horse->FeedList()->GetInfo(101)->Meals, (QStringList{"0", "0", "0", "0"}));
    // Opening has already reset the portions to the stable's four meals, and the starting sum
    // matches the horse after that step, so the reset does not look like a change by the user.
    EXPECT_EQ(horse->ChecksumStart, horse->CheckSumNow());

    // A second double-click brings the window forward and keeps the checksum of the first opening.
    const qint64 start = horse->ChecksumStart;
    // Three more characters raise the current sum by 3. If the second opening took a new starting
    // sum, the last check would notice, and this edit would no longer count as a change.
    horse->HorseOwner += QStringLiteral(" jr");
    horse->ShowfrmHorseInfo(windows, &stableWindows);
    EXPECT_EQ(windows.calls.last(), QStringLiteral("front ") + horse->HorseName);
    EXPECT_EQ(windows.open.size(), 1u);
    EXPECT_EQ(horse->ChecksumStart, start);
}

TEST_F(HorseTest, HorseWindowWithoutAVisibleStableWindowAndWithTheStablesMeals)
{
    auto horse = bella();
    FakeOwnerStable stable;
    stable.meals = 3;
    horse->OwnerStablePtr = &stable;
    FakeStableWindows hidden;
    FakeHorseWindows windows;
    horse->ShowfrmHorseInfo(windows, &hidden);
    // Without a visible stable window there is nothing to place the new window against, so it is
    // opened without a position.
    EXPECT_EQ(windows.open.at(horse.get()), std::nullopt);
    // The stable has as many meals as the horse, three, so the portions survive the opening.
    // Compare the previous test, where four meals reset them.
    EXPECT_EQ(horse->FeedList()->GetInfo(103)->Meals, (QStringList{"3", "2", "3"}));
    EXPECT_EQ(horse->MealHours.size(), 3);
}

TEST_F(HorseTest, Wizard)
{
    auto horse = bella();
    FakeHorseWindows windows;
    // The result is the user's answer to the wizard; the fake declines until it is told to accept.
    EXPECT_FALSE(horse->ShowfrmNewHorse(windows));
    windows.acceptNewHorse = true;
    EXPECT_TRUE(horse->ShowfrmNewHorse(windows));
}

TEST_F(HorseTest, NewHorseInAStable)
{
    // The same breed name stands in both collections with different weights, 430 kg in the user's
    // and 450 kg in the shipped one. A new horse must get 430, which shows that the user's breeds
    // are searched first.
    TBreeds userBreeds;
    TBreeds breeds;
    auto own = std::make_unique<TBreed>();
    own->GlobalName = QStringLiteral("Fjord Horse");
    own->FemaleWeight = 430;
    own->AddAlias(31, QStringLiteral("Fjordenpaard"));
    own->AddAlias(44, QStringLiteral("Norwegian Fjord"));
    userBreeds.AddBreed(std::move(own));
    auto shipped = std::make_unique<TBreed>();
    shipped->GlobalName = QStringLiteral("Fjord Horse");
    shipped->FemaleWeight = 450;
    breeds.AddBreed(std::move(shipped));
    auto arab = std::make_unique<TBreed>();
    arab->GlobalName = QStringLiteral("Arab");
    arab->FemaleWeight = 400;
    arab->BloodType = TBloodType::btFullBlood;
    breeds.AddBreed(std::move(arab));

    const struct
    {
        // The breed name the stable offers for new horses. An empty name and one found in neither
        // collection end the same way: no breed, warmblood and 500 kg. The user's Fjord sets no
        // blood type above, and its horse is expected to be a coldblood.
        QString preselected;
        QString breedName;
        double femaleWeight;
        TBloodType bloodType;
    } cases[] = {
        {QString(), QString(), 0, TBloodType::btWarmBlood},
        {QStringLiteral("Fjord Horse"), QStringLiteral("Fjord Horse"), 430, TBloodType::btColdBlood},
        {QStringLiteral("Arab"), QStringLiteral("Arab"), 400, TBloodType::btFullBlood},
        {QStringLiteral("Unknown"), QString(), 0, TBloodType::btWarmBlood},
    };
    for (const auto &c : cases) {
        FakeOwnerStable stable;
        stable.preselectedBreed = c.preselected;
        auto horse = newHorse();
        // The stable has to be set before the initialisation, which takes the preselected breed
        // from it.
        horse->OwnerStablePtr = &stable;
        horse->InitializeNewHorse(&userBreeds, &breeds);
        EXPECT_EQ(horse->Breed.GlobalName, c.breedName) << c.preselected.toStdString();
        EXPECT_EQ(horse->Breed.FemaleWeight, c.femaleWeight) << c.preselected.toStdString();
        EXPECT_EQ(horse->Breed.BloodType, c.bloodType) << c.preselected.toStdString();
        EXPECT_EQ(horse->Data.AnimalCategory, TAnimalCategory::acMaintenance);
        EXPECT_EQ(horse->Data.Sex, TSex::seFemale);
        // Five years of 365 days before today, without regard to leap days.
        EXPECT_EQ(horse->Data.BirthDate, QDateToDateTime(TodayDate) - 1825);
        EXPECT_EQ(horse->FCreatedDate, QDateToDateTime(TodayDate));
        EXPECT_EQ(horse->FLastUpdated, QDateToDateTime(TodayDate));
        EXPECT_EQ(horse->Data.GestationLength, 340);
        EXPECT_EQ(horse->Data.BodyConditionFactor, 1.0);
        EXPECT_EQ(horse->Data.UserDefPastureQualityFactor, 1.0);
        // Never without a weight: the breed's, 500 kg without one, registered today.
        ASSERT_EQ(horse->BodyWeights.Count(), 1) << c.preselected.toStdString();
        EXPECT_EQ(horse->GetLastBW(), c.femaleWeight > 0 ? c.femaleWeight : 500) << c.preselected.toStdString();
        EXPECT_EQ(horse->BodyWeights.GetLast()->WeightRegistration, TWeight::Registered);
        EXPECT_EQ(horse->BodyWeights.GetLast()->Date, QDateToDateTime(TodayDate));
    }
    FakeOwnerStable stable;
    stable.preselectedBreed = QStringLiteral("Fjord Horse");
    auto horse = newHorse();
    horse->OwnerStablePtr = &stable;
    horse->InitializeNewHorse(&userBreeds, &breeds);
    // The horse does not keep the aliases as they stand in the user's breed: its alias for 31
    // takes the text entered for 44, in place of "Fjordenpaard".
    EXPECT_EQ(horse->Breed.Alias.value(31), QStringLiteral("Norwegian Fjord"));
}

TEST_F(HorseTest, ResetRefusesYoungHorses)
{
    auto adult = bella();
    // The argument decides about the ration: true empties the feed list, false leaves it. The mare
    // was pregnant with a work factor of 0.25 and goes back to maintenance and 0.
    adult->ResetHorseObjectvalues(true);
    EXPECT_EQ(adult->Data.AnimalCategory, TAnimalCategory::acMaintenance);
    EXPECT_EQ(adult->Data.UserDefWorkFactor, 0.0);
    EXPECT_EQ(adult->FeedList()->Count(), 0);

    auto kept = bella();
    kept->ResetHorseObjectvalues(false);
    EXPECT_EQ(kept->FeedList()->Count(), 3);

    auto young = bella();
    young->Data.AnimalCategory = TAnimalCategory::acYoung;
    // For a young horse the call changes neither category nor ration, even with true, and tells
    // the user why.
    young->ResetHorseObjectvalues(true);
    EXPECT_EQ(young->Data.AnimalCategory, TAnimalCategory::acYoung);
    EXPECT_EQ(young->FeedList()->Count(), 3);
    EXPECT_TRUE(test.prompter.toldUser(QStringLiteral("NotAvailableTxt: (YoungHorseTxt)")));
}

TEST_F(HorseTest, EveryHorseMadeByTheProgramOwnsItsFeedList)
{
    const auto empty = THorse::Create();
    ASSERT_NE(empty->FeedList(), nullptr);
    EXPECT_EQ(empty->FeedList()->Count(), 0);
    EXPECT_EQ(empty->FeedList(), empty->FeedPlan().FeedList());

    auto loaded = std::make_unique<TFeedList>(QStringLiteral("Loaded"));
    loaded->Add(103, TFeedInfo(2.0, 9.0));
    // Taken before the move, which leaves the unique_ptr empty. Comparing addresses proves that
    // the horse took over this very list and not a copy.
    const TFeedList *given = loaded.get();
    const auto horse = THorse::Create(std::move(loaded));
    EXPECT_EQ(horse->FeedList(), given);
    EXPECT_EQ(horse->FeedPlan().Count(), 1);
    // Meadow hay: 4 g calcium per kg dry matter, 86 % dry matter, 9 kg.
    EXPECT_NEAR(horse->GetIntake(QStringLiteral("Calcium")), 4.0 * 0.86 * 9, 1e-9);

    // A plan need not have a feed list behind it, so FeedList() can return null for a horse that
    // was not made by THorse::Create().
    EXPECT_EQ(horseOnFakePlan()->FeedList(), nullptr);
}

TEST_F(HorseTest, NamedHorse)
{
    const auto named = THorse::Create(QStringLiteral("Blåma"));
    EXPECT_EQ(named->HorseName, QStringLiteral("Blåma"));
    EXPECT_EQ(named->HorseOwner, QString());
    ASSERT_NE(named->FeedList(), nullptr);
    EXPECT_EQ(named->FeedList()->Count(), 0);
}

TEST_F(HorseTest, TestHorse)
{
    // The developer reports below print this same horse, so a change to its values also changes
    // the lines expected there.
    const auto horse = THorse::CreateTest();
    EXPECT_EQ(horse->HorseName, QStringLiteral("TestHorse"));
    EXPECT_EQ(horse->HorseOwner, QStringLiteral("TestOwner"));
    EXPECT_EQ(horse->Breed.GlobalName, QStringLiteral("TestBreed"));
    EXPECT_EQ(horse->BodyWeights.Count(), 2);
    EXPECT_EQ(horse->Data.AnimalCategory, TAnimalCategory::acMaintenance);
    EXPECT_EQ(horse->UserInfo.slWorming, QStringList{QStringLiteral("Worming")});
    ASSERT_NE(horse->FeedList(), nullptr);
    EXPECT_EQ(horse->FeedList()->FeedListName, QStringLiteral("FeedListTest"));
    EXPECT_EQ(lineIDs(*horse->FeedList()), (QStringList{"101", "102"}));
}
} // namespace

namespace {
TEST_F(HorseTest, DeveloperReports)
{
    // The locale shows in the report: the energy factor 1.1 is printed as "1,100", with a decimal
    // comma and three decimals.
    ScopedLocale locale(QLocale(QLocale::NorwegianBokmal, QLocale::Norway));
    const auto horse = THorse::CreateTest();

    const QStringList text = horse->TestReport().split(QStringLiteral("\r\n"));
    // Only the first five lines are compared in order; the rest of the report is checked for the
    // presence of single lines, so lines may be added or moved there.
    EXPECT_EQ(text.mid(0, 5),
              (QStringList{"TESTREPORT TestHorse", "HorseOwner = TestOwner", "FeedList = 2", "# BodyWeights = 2",
                           "Date = 15.06.2020   Weight = 50 kg   RegBW = 1"}));
    for (const char *expected :
         {"Breed = TestBreed", "MaleWeight = 567", "FemaleWeight = 456", "BloodType = Coldblood",
          "TestReport TAnimalData", "BirthDate = 11/06/2016", "FreeToRoam = False", "Sex = Female",
          "RegNo = RegNo_Test", "AnimalCategory = Maintenance", "WorkIntensity = Hard", "UserDefEnergyFactor = 1,100",
          "Girth = 240", "HoursOnPasture = 10", "ImageSource = Cave"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
    // value(0) gives an empty string when no line matches, so a missing alias fails the check
    // instead of reading past the end of the list.
    EXPECT_TRUE(text.filter(QStringLiteral("[047] ")).value(0).endsWith(QStringLiteral("=Norsk Rasenavn")))
        << text.join(QLatin1Char('|')).toStdString();

    // This overload appends to the caller's list; the line put in first must still be there, ahead
    // of the report.
    QStringList lines{QStringLiteral("before")};
    horse->TestReport(lines);
    EXPECT_EQ(
        lines.mid(0, 4),
        (QStringList{"before", "TESTREPORT TestHorse", "HorseOwner = TestOwner", "Utegang (IsActiveHorse) = False"}));
    EXPECT_TRUE(lines.contains(QStringLiteral("FeedList count = 2")));
    EXPECT_TRUE(lines.contains(QStringLiteral("BodyWeights =  #2")));
    EXPECT_TRUE(lines.contains(QStringLiteral("MatchWeight = 555")));

    EXPECT_EQ(horse->Breed.TestReportXML().split(QStringLiteral("\r\n")).mid(0, 3),
              (QStringList{"TBreed.TestReportXML", "<Breed>", "  <Name>TestBreed</Name>"}));
    EXPECT_EQ(
        horse->UserInfo.TestReport().split(QStringLiteral("\r\n")),
        (QStringList{"TestReport THorseUserInfo", "NextShoeing = 30.06.2021", "NextWorming = 10.07.2021",
                     "NextVaccination = 20.07.2021", "FirstRacingDate = 31.05.2021", "Vaccinations = Vaccinations",
                     "Shoeing = Shoeing", "Worming = Worming", "VetTreatments = VetTreatments"}));
}
} // namespace
