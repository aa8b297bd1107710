/*
 * Checks the pasture and roughage rules on a complete horse, where the amounts come from its feed
 * list and the dry matter from the shipped feeds. The tests change the hours on pasture or the
 * lines of the list, run AdjustHorsePasture or SetFirstRoughageAmount, and read the kilos back
 * from the same list. Steps within a test build on each other, because an adjustment writes its
 * result into the line that the next one starts from. The one test without a horse covers when a
 * change of the line is worth a notice.
 */
#include "presentation/feed_selection_rules.h"
#include "presentation/pasture_adjustment.h"

#include "foundation/number_text.h"
#include "nutrition/feed.h"
#include "ration_report_horse.h"
#include "support/shipped_translation.h"

#include <cmath>

namespace {

// The ration-report mare: 500 kg, two hours on pasture, pasture, hay, haylage,
// oats, bran and a mineral mix from the shipped feeds.
class RationHorseRules : public RationReportTest
{
protected:
    // DryMatter is a percentage of the fresh weight, hence the division by 100. The feed is
    // dereferenced unchecked, so the ID must be one of the installed feeds.
    static double dryMatterOf(int id, double kilos) { return kilos * TFeedList::GetFeed(id)->DryMatter / 100.0; }
};

// Hay and haylage make up the other roughage, oats and bran the concentrate. The pasture is
// reported apart from both, and the mineral mix is in neither expected sum.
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
    // Starts with the whole list selected, so that a single selected line at the end must be the
    // work of the adjustment.
    list().SelectAllFeeds();
    TPastureRoom room;
    // The room has to be read before the adjustment, because it holds the pasture kilos that the
    // adjustment then overwrites.
    ASSERT_TRUE(PastureRoomOfHorse(*horse, room));
    const double expected = AdjustPasture(room).Kilos;
    ASSERT_TRUE(AdjustHorsePasture(*horse));
    EXPECT_EQ(list().GetKilo(Pasture), expected);
    EXPECT_EQ(list().SelectedCount(), 1);
    EXPECT_TRUE(list().GetInfo(Pasture)->Selected());
}

TEST_F(RationHorseRules, LongerGrazingRaisesThePasture)
{
    // One kilo of pasture, little hay and no haylage leave plenty of room, so the grazing intake
    // decides the amount and not the room.
    list().GetInfo(Pasture)->SetKilo(1.0);
    list().GetInfo(Hay)->SetKilo(2.0);
    list().RemoveInfo(Haylage);
    horse->Data.HoursOnPasture = 6;
    ASSERT_TRUE(AdjustHorsePasture(*horse));
    const double six = list().GetKilo(Pasture);
    // The line is not reset first: the second adjustment starts from the six-hour amount and must
    // still raise it.
    horse->Data.HoursOnPasture = 12;
    ASSERT_TRUE(AdjustHorsePasture(*horse));
    const double twelve = list().GetKilo(Pasture);
    EXPECT_GT(six, 1.0);
    EXPECT_GT(twelve, six);
    // Twelve hours: the pasture line holds what the horse grazes, in whole
    // tenths of a kilo, never more.
    const double dryMatterShare = TFeedList::GetFeed(Pasture)->DryMatter / 100.0;
    EXPECT_LE(twelve * dryMatterShare, horse->PastureDMIntake() + 1e-9);
    // Together with the line above this pins the amount to the last whole tenth within the intake.
    // With 20 % dry matter and an intake of 2.476 kg, for example, 12.3 kg fits (2.46 kg) and 12.4
    // kg does not (2.48 kg).
    EXPECT_GT((twelve + 0.1) * dryMatterShare, horse->PastureDMIntake());
    EXPECT_NEAR(twelve * 10, std::round(twelve * 10), 1e-9);
}

TEST_F(RationHorseRules, TheChangeOfThePastureLineIsToldWithItsReason)
{
    // Needed because the notice is compared with real wording below, not with translation keys.
    ASSERT_TRUE(UseShippedTranslation(test.context));
    list().GetInfo(Pasture)->SetKilo(1.0);
    list().GetInfo(Hay)->SetKilo(2.0);
    list().RemoveInfo(Haylage);
    horse->Data.HoursOnPasture = 12;
    TPastureLineChange raised;
    ASSERT_TRUE(AdjustHorsePasture(*horse, &raised));
    EXPECT_EQ(raised.FeedID, Pasture);
    EXPECT_EQ(raised.Before, 1.0);
    EXPECT_EQ(raised.After, list().GetKilo(Pasture));
    EXPECT_EQ(raised.Case, TPastureCase::RaisedToIntake);
    const QString notice = PastureChangeNotice(QStringLiteral("Pasture, spring"), raised);
    EXPECT_TRUE(notice.startsWith(QStringLiteral("Pasture, spring: 1.00 kg changed to ")
                                  + FloatToFixedText(raised.After, 15, 2) + QStringLiteral(" kg, the grazing")))
        << notice.toStdString();

    // Opened again, nothing moves and nothing is told.
    TPastureLineChange again;
    // Success does not mean that something changed: the call returns true here too, and Changed()
    // tells the difference.
    ASSERT_TRUE(AdjustHorsePasture(*horse, &again));
    EXPECT_FALSE(again.Changed());
    EXPECT_TRUE(PastureChangeNotice(QStringLiteral("Pasture, spring"), again).isEmpty());

    // A ration that leaves less room than the pasture asks for: cut, and told so.
    list().GetInfo(Hay)->SetKilo(14.0);
    // Its Before is the amount raised above, since the second run left the line alone.
    TPastureLineChange limited;
    ASSERT_TRUE(AdjustHorsePasture(*horse, &limited));
    EXPECT_EQ(limited.Case, TPastureCase::LimitedByRoom);
    EXPECT_LT(limited.After, limited.Before);
    EXPECT_TRUE(PastureChangeNotice(QStringLiteral("P"), limited).contains(QStringLiteral("room")));

    // A horse that does not graze keeps its line and is told nothing.
    horse->Data.HoursOnPasture = 0;
    ASSERT_FALSE(horse->IsOnPasture());
    TPastureLineChange none;
    // Not grazing also counts as success and leaves the amount from the cut in place. A missing
    // pasture line is what makes the call return false.
    ASSERT_TRUE(AdjustHorsePasture(*horse, &none));
    EXPECT_FALSE(none.Changed());
    EXPECT_EQ(list().GetKilo(Pasture), limited.After);
}

// The amounts are compared as they are displayed, with two decimals: 16.1 and 16.104 both read
// 16.10 and count as equal, while 16.11 is a change.
TEST(PastureChangeNotice, HundredthsDecideWhetherTheLineChanged)
{
    struct Case
    {
        double before;
        double after;
        bool changed;
    };
    const Case cases[] = {
        {1.14, 16.1, true}, {16.1, 16.1, false}, {16.1, 16.104, false}, {16.1, 16.11, true}, {4.0, 0.0, true}};
    for (const Case &c : cases) {
        // The reason is the same in every row, so the amounts alone decide the outcome.
        const TPastureLineChange change{1, c.before, c.after, TPastureCase::RaisedToIntake};
        EXPECT_EQ(change.Changed(), c.changed) << c.before << " -> " << c.after;
        // The notice must be empty exactly when Changed() is false, so a caller can go by either.
        EXPECT_EQ(PastureChangeNotice(QStringLiteral("P"), change).isEmpty(), !c.changed);
    }
}

TEST_F(RationHorseRules, NoPastureLineIsReportedAndChangesNothing)
{
    list().RemoveInfo(Pasture);
    horse->Data.UserDefPastureQualityFactor = 0.7;
    // Makes sure the refusal below comes from the missing line and not from a horse that does not
    // graze.
    ASSERT_TRUE(horse->IsOnPasture());
    EXPECT_FALSE(AdjustHorsePasture(*horse));
    EXPECT_EQ(list().GetKilo(Hay), 7.5);
}

TEST_F(RationHorseRules, FirstRoughageAmountForTheOnlyHay)
{
    // Leaves hay as the only feed. With no kilos on it and no grazing, the three conditions for a
    // first amount are met.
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
    // With both roughages at zero the ration has no dry matter, so the refusal must come from the
    // grazing or the second roughage.
    list().GetInfo(Pasture)->SetKilo(0.0);
    EXPECT_FALSE(SetFirstRoughageAmount(*horse)); // grazing, and pasture is a second roughage
    EXPECT_EQ(list().GetKilo(Hay), 0.0);
}

} // namespace
