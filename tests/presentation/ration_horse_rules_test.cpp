#include "presentation/feed_selection_rules.h"
#include "presentation/pasture_adjustment.h"

#include "nutrition/feed.h"
#include "ration_report_horse.h"

#include <cmath>

namespace {

// The ration-report mare: 500 kg, two hours on pasture, pasture, hay, haylage,
// oats, bran and a mineral mix from the shipped feeds.
class RationHorseRules : public RationReportTest
{
protected:
    static double dryMatterOf(int id, double kilos) { return kilos * TFeedList::GetFeed(id)->DryMatter / 100.0; }
};

TEST_F(RationHorseRules, PastureRoomCountsRoughageAndConcentrateApart)
{
    TPastureRoom room;
    ASSERT_TRUE(PastureRoomOfHorse(*horse, room));
    EXPECT_EQ(room.PastureKilos, 4.0);
    EXPECT_EQ(room.PastureDryMatter, TFeedList::GetFeed(Pasture)->DryMatter);
    EXPECT_NEAR(room.OtherRoughageDM, dryMatterOf(Hay, 7.5) + dryMatterOf(Haylage, 2), 1e-9);
    EXPECT_NEAR(room.ConcentrateDM, dryMatterOf(Oats, 1.5) + dryMatterOf(Bran, 0.4), 1e-9);
    EXPECT_EQ(room.MaxDMIntake, horse->MaxDMIntake());
    EXPECT_EQ(room.PastureDMIntake, horse->PastureDMIntake());
}

TEST_F(RationHorseRules, AdjustingLeavesThePastureAsTheOnlySelectedLine)
{
    list().SelectAllFeeds();
    TPastureRoom room;
    ASSERT_TRUE(PastureRoomOfHorse(*horse, room));
    const double expected = AdjustPasture(room).Kilos;
    ASSERT_TRUE(AdjustHorsePasture(*horse));
    EXPECT_EQ(list().GetKilo(Pasture), expected);
    EXPECT_EQ(list().SelectedCount(), 1);
    EXPECT_TRUE(list().GetInfo(Pasture)->Selected());
}

TEST_F(RationHorseRules, LongerGrazingRaisesThePasture)
{
    list().GetInfo(Pasture)->SetKilo(1.0);
    list().GetInfo(Hay)->SetKilo(2.0);
    list().RemoveInfo(Haylage);
    horse->Data.HoursOnPasture = 6;
    ASSERT_TRUE(AdjustHorsePasture(*horse));
    const double six = list().GetKilo(Pasture);
    horse->Data.HoursOnPasture = 12;
    ASSERT_TRUE(AdjustHorsePasture(*horse));
    const double twelve = list().GetKilo(Pasture);
    EXPECT_GT(six, 1.0);
    EXPECT_GT(twelve, six);
    // Twelve hours: the pasture line holds what the horse grazes, in whole
    // tenths of a kilo, never more.
    const double dryMatterShare = TFeedList::GetFeed(Pasture)->DryMatter / 100.0;
    EXPECT_LE(twelve * dryMatterShare, horse->PastureDMIntake() + 1e-9);
    EXPECT_GT((twelve + 0.1) * dryMatterShare, horse->PastureDMIntake());
    EXPECT_NEAR(twelve * 10, std::round(twelve * 10), 1e-9);
}

TEST_F(RationHorseRules, NoPastureLineIsReportedAndChangesNothing)
{
    list().RemoveInfo(Pasture);
    horse->Data.UserDefPastureQualityFactor = 0.7;
    ASSERT_TRUE(horse->IsOnPasture());
    EXPECT_FALSE(AdjustHorsePasture(*horse));
    EXPECT_EQ(list().GetKilo(Hay), 7.5);
}

TEST_F(RationHorseRules, FirstRoughageAmountForTheOnlyHay)
{
    for (int id : {Pasture, Haylage, Oats, Bran, Mineral})
        list().RemoveInfo(id);
    list().GetInfo(Hay)->SetKilo(0.0);
    horse->Data.HoursOnPasture = 0;
    ASSERT_TRUE(SetFirstRoughageAmount(*horse));
    EXPECT_DOUBLE_EQ(list().GetKilo(Hay), 8.75);  // 8.52 kg for 500 kg, up to the next quarter
    EXPECT_FALSE(SetFirstRoughageAmount(*horse)); // the hay now gives dry matter
}

TEST_F(RationHorseRules, NoFirstRoughageAmountForAGrazingHorseOrTwoRoughages)
{
    for (int id : {Haylage, Oats, Bran, Mineral})
        list().RemoveInfo(id);
    list().GetInfo(Hay)->SetKilo(0.0);
    list().GetInfo(Pasture)->SetKilo(0.0);
    EXPECT_FALSE(SetFirstRoughageAmount(*horse)); // grazing, and pasture is a second roughage
    EXPECT_EQ(list().GetKilo(Hay), 0.0);
}

} // namespace
