/*
 * Checks the tree of treatments of a stable's active horses, in its display modes, and the filter
 * that decides whether a treatment appears in it. The fixture owns two horses, adds treatments
 * with dates counted from a fixed today, and builds the tree for a given mode, report date and box
 * setting. Most tests compare a bracketed outline of the texts, then look at single nodes for the
 * serial, index or icon that lead back to the horse and its treatment.
 */
#include "foundation/clock.h"
#include "horses/horse.h"
#include "horses/treatment_list.h"
#include "nutrition/feed_list.h"
#include "presentation/stable_treatment_tree.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

namespace {

const QDate StableTreatmentToday(2024, 5, 15);

// Days are counted from the fixed today at midnight: -1 is 14 May, 5 is 20 May. Negative numbers
// lie in the past.
TDateTime StableTreatmentDay(int days)
{
    return QDateToDateTime(StableTreatmentToday) + days;
}

// Two active horses of the stable "Hilltop": Bella and Max, treatments added per test.
class StableTreatmentTreeTest : public ::testing::Test
{
protected:
    StableTreatmentTreeTest()
    {
        // The order here gives the indexes used by the tests: 0 is Bella, 1 is Max.
        for (const char *name : {"Bella", "Max"}) {
            horses.push_back(THorse::Create(std::make_unique<TFeedList>(QString::fromLatin1(name))));
            horses.back()->HorseName = QString::fromLatin1(name);
        }
    }

    // Without a done day the done date is left untouched, which makes the treatment pending. The
    // order of calls matters, as it sets the treatment's index in the horse's list.
    void add(int horse, TTreatmentType type, const char *name, int plannedIn, std::optional<int> doneIn = {})
    {
        auto treatment = std::make_unique<TTreatment>();
        treatment->TreatmentType = type;
        treatment->TreatmentName = QString::fromLatin1(name);
        treatment->PlannedDate = StableTreatmentDay(plannedIn);
        if (doneIn)
            treatment->DoneDate = StableTreatmentDay(*doneIn);
        horses[size_t(horse)]->TreatmentList().AddTreatment(std::move(treatment));
    }

    TStableTreatmentNode tree(TTreatmentsDisplayMode mode, int reportIn, bool onlyPlanned) const
    {
        TStableTreatmentTreeInput input;
        input.StableName = QStringLiteral("Hilltop");
        // The input gets plain pointers while the fixture keeps ownership, so the horses have to
        // live at least as long as the input is in use.
        for (const auto &horse : horses)
            input.ActiveHorses.push_back(horse.get());
        input.ReportDate = StableTreatmentDay(reportIn);
        input.OnlyPlanned = onlyPlanned;
        return BuildStableTreatmentTree(mode, input);
    }

    // Node texts, children in brackets: "Bella[a, b] Max[]".
    static QString outline(const std::vector<TStableTreatmentNode> &nodes)
    {
        QStringList parts;
        for (const TStableTreatmentNode &node : nodes) {
            // A treatment's text has a part before the first " - " that is cut off here, so the
            // expected outlines can name the treatment alone. A later " - " within the name would
            // be kept.
            QString text = node.Kind == TStableTreatmentNodeKind::Treatment
                ? node.Text.section(QStringLiteral(" - "), 1)
                : node.Text;
            // Any other kind of node gets brackets even when it is empty. That makes a horse
            // without matching treatments visible as "Max[]", distinct from a horse left out.
            if (node.Kind != TStableTreatmentNodeKind::Treatment)
                text += u'[' + outline(node.Children) + u']';
            parts << text;
        }
        return parts.join(QStringLiteral(", "));
    }

    TestContext test;
    // Whether a treatment is overdue depends on the current day, so the clock is held at the same
    // today that the offsets count from.
    FixedClock clock{QDateTime(StableTreatmentToday, QTime(9, 0))};
    std::vector<std::unique_ptr<THorse>> horses;
};

TEST_F(StableTreatmentTreeTest, FilterByBoxReportDateAndDates)
{
    // The report date itself is included: with a report on day 5 a treatment planned for day 5
    // shows and one for day 6 does not. With the box clear, a done date can bring in a treatment
    // by itself: planned on day 20 but done on day -1, it shows for a report on day 0, while done
    // on day 3 it does not.
    const struct
    {
        const char *what;
        int plannedIn;
        std::optional<int> doneIn;
        int reportIn;
        bool onlyPlanned;
        bool shown;
    } cases[] = {
        {"pending, planned before the report date", -3, std::nullopt, 0, true, true},
        {"pending, planned on the report date", 5, std::nullopt, 5, true, true},
        {"pending, planned after the report date", 6, std::nullopt, 5, true, false},
        {"box ticked: a done treatment never shows", -3, -3, 10, true, false},
        {"box clear: done before the report date though planned after it", 20, -1, 0, false, true},
        {"box clear: done after the report date, planned after it", 20, 3, 0, false, false},
        {"box clear: pending, planned before", -1, std::nullopt, 0, false, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TTreatment treatment;
        treatment.PlannedDate = StableTreatmentDay(c.plannedIn);
        if (c.doneIn)
            treatment.DoneDate = StableTreatmentDay(*c.doneIn);
        EXPECT_EQ(StableTreatmentShown(treatment, StableTreatmentDay(c.reportIn), c.onlyPlanned), c.shown);
    }
    // A pending treatment whose planned date is not set is planned by no report date.
    TTreatment unplanned;
    // The report date lies 30 days ahead and still does not take in the unset date, whichever way
    // the box is set.
    unplanned.PlannedDate = NoDate;
    for (const bool onlyPlanned : {true, false})
        EXPECT_FALSE(StableTreatmentShown(unplanned, StableTreatmentDay(30), onlyPlanned)) << onlyPlanned;
}

TEST_F(StableTreatmentTreeTest, PerHorseListsPendingBeforeDoneWithoutReorderingTheHorsesList)
{
    // The done treatment is added first on purpose, so the expected order differs from the order
    // in the list.
    add(0, TTreatmentType::ttVet, "Teeth", -10, -10);
    add(0, TTreatmentType::ttWorm, "Paste", 2);
    add(0, TTreatmentType::ttShoe, "Shoes", -1);
    // The report on day 7 takes in all three. Pending ones come by planned date, Shoes on day -1
    // before Paste on day 2, and the done Teeth come last despite the earliest date.
    const TStableTreatmentNode root = tree(TTreatmentsDisplayMode::PerHorse, 7, false);
    EXPECT_EQ(root.Text, QStringLiteral("Hilltop"));
    EXPECT_EQ(outline(root.Children), QStringLiteral("Bella[Shoes, Paste, Teeth], Max[]"));
    // The nodes carry the horse and the treatment's place in its list.
    const TStableTreatmentNode &shoes = root.Children[0].Children[0];
    EXPECT_EQ(shoes.HorseSerial, horses[0]->Serial.Value());
    // Shoes stand first in the tree but were added third, so the index has to be 2. Using the
    // position in the tree would lead to the wrong treatment.
    EXPECT_EQ(shoes.TreatmentIndex, 2);
    EXPECT_EQ(shoes.Icon, TTreatment::StatusOverdue);
    // The sorting has to work on something other than the horse's own list, since the indexes in
    // the nodes would otherwise no longer fit.
    EXPECT_EQ(horses[0]->TreatmentList().GetTreatment(0)->TreatmentName, QStringLiteral("Teeth"));
}

TEST_F(StableTreatmentTreeTest, PerTreatmentTypesHorsesAndTreatments)
{
    add(0, TTreatmentType::ttWorm, "Paste", 2);
    add(1, TTreatmentType::ttWorm, "Tablets", 30);
    add(1, TTreatmentType::ttVet, "Teeth", -10, -10); // a type with only done treatments
    // With the box ticked, the vet type disappears because its one treatment is done. In the last
    // row, day 30 lies past the report on day 5, so Tablets go, but Max stays as an empty node
    // under the type.
    const struct
    {
        const char *what;
        int reportIn;
        bool onlyPlanned;
        const char *outline;
    } cases[] = {
        {"box ticked", 40, true, "WormingTxt[Bella[Paste], Max[Tablets]]"},
        {"box clear: the done-only type shows without horses", 40, false,
         "VetTreatmentTxt[], WormingTxt[Bella[Paste], Max[Tablets]]"},
        {"moving the report date back hides later treatments", 5, true, "WormingTxt[Bella[Paste], Max[]]"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(outline(tree(TTreatmentsDisplayMode::PerTreatment, c.reportIn, c.onlyPlanned).Children),
                  QString::fromLatin1(c.outline));
    }
    const TStableTreatmentNode root = tree(TTreatmentsDisplayMode::PerTreatment, 40, true);
    EXPECT_EQ(root.Children[0].Type, TTreatmentType::ttWorm);
    EXPECT_EQ(root.Children[0].Children[1].HorseSerial, horses[1]->Serial.Value());
}

TEST_F(StableTreatmentTreeTest, QuarantineAndDateModes)
{
    // Max alone gets a date for the end of his quarantine, four days ahead. Bella's treatment is
    // there to show that treatments do not bring a horse into this mode.
    horses[1]->TreatmentList().HorseOKToStartDate = StableTreatmentDay(4);
    add(0, TTreatmentType::ttVet, "Teeth", -1);
    const TStableTreatmentNode quarantine = tree(TTreatmentsDisplayMode::PerStartForbud, 0, true);
    ASSERT_EQ(quarantine.Children.size(), 1u);
    EXPECT_TRUE(quarantine.Children[0].Text.startsWith(QStringLiteral("Max QuarantineTxt-->")));
    EXPECT_EQ(quarantine.Children[0].Icon, 58);
    EXPECT_EQ(quarantine.Children[0].HorseSerial, horses[1]->Serial.Value());
    // The date mode gives no nodes, although Bella's pending treatment of yesterday would pass the
    // filter for this report date.
    EXPECT_TRUE(tree(TTreatmentsDisplayMode::PerDate, 0, false).Children.empty());
}

TEST(StableTreatmentDisplayModeTest, ListItems)
{
    EXPECT_EQ(TreatmentsDisplayModeOfItem(0), TTreatmentsDisplayMode::PerHorse);
    EXPECT_EQ(TreatmentsDisplayModeOfItem(1), TTreatmentsDisplayMode::PerTreatment);
    EXPECT_EQ(TreatmentsDisplayModeOfItem(2), TTreatmentsDisplayMode::PerStartForbud);
    // An index without a mode gives no value instead of falling back to the first mode, so the
    // caller has to handle that result.
    EXPECT_EQ(TreatmentsDisplayModeOfItem(-1), std::nullopt);
}

} // namespace
