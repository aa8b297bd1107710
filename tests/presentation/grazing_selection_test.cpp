// The grazing of the feed-selection page without the page: the steps from not grazing through
// choosing a pasture to grazing and back, and the pasture line set only where grazing changes.
#include "presentation/grazing_selection.h"

#include "presentation/feed_selection_rules.h"

#include "presentation_fixture.h"

#include <gtest/gtest.h>

namespace {

class GrazingSelection : public HorseRulesTest
{
protected:
    void SetUp() override
    {
        HorseRulesTest::SetUp();
        // The pasture has no kilograms here: being in the list is enough for it to be offered.
        // hayOnly lacks it and stands for a list with nothing to choose.
        treeList.Add(Pasture, TFeedInfo(0.0, 0.0));
        treeList.Add(Hay, TFeedInfo(2.0, 0.0));
        hayOnly.Add(Hay, TFeedInfo(2.0, 0.0));
        horse->Data.HoursOnPasture = 0;
        horse->Data.UserDefPastureQualityFactor = 1.0;
    }

    // Converts the dry matter intake to fresh weight, as DryMatter is a percentage: 5 kg of dry
    // matter at 20 per cent is 25 kg of grass. It reads the horse anew on each call, so call it
    // after a change of hours or quality, not before.
    double intakeKilos() const { return horse->PastureDMIntake() * 100.0 / TFeedList::GetFeed(Pasture)->DryMatter; }

    TFeedList treeList{QStringLiteral("Stable list")};
    TFeedList hayOnly{QStringLiteral("Hay only")};
    TGrazingSelection grazing;
};

TEST_F(GrazingSelection, AHorseWithAPastureLineGrazesAtOnceForSixHours)
{
    // The 1.0 kg is only a start value; once grazing begins, the line must hold the calculated
    // intake instead.
    feed(Pasture, 1.0);
    grazing.Load(*horse);
    EXPECT_EQ(grazing.Step(), TGrazingStep::NotGrazing);
    EXPECT_EQ(grazing.AskToGraze(treeList), TGrazingStart::Grazing);
    EXPECT_EQ(grazing.Step(), TGrazingStep::Grazing);
    EXPECT_EQ(horse->Data.HoursOnPasture, TGrazingSelection::DefaultPastureHours);
    EXPECT_NEAR(list().GetKilo(Pasture), intakeKilos(), 1e-9);
}

TEST_F(GrazingSelection, WithoutAPastureLineThePasturesAreOfferedUntilOneIsChosen)
{
    feed(Hay, 5.0);
    grazing.Load(*horse);
    // The list passed in matters only because the horse has no pasture line of its own: without a
    // pasture there either, grazing cannot begin and the step stays as it was.
    EXPECT_EQ(grazing.AskToGraze(hayOnly), TGrazingStart::NoPastureToChoose);
    EXPECT_EQ(grazing.Step(), TGrazingStep::NotGrazing);
    ASSERT_EQ(grazing.AskToGraze(treeList), TGrazingStart::ChoosePasture);
    EXPECT_EQ(grazing.Step(), TGrazingStep::NotGrazing) << "not before the user goes on";
    EXPECT_EQ(horse->Data.HoursOnPasture, 0);
    grazing.ChoosePastures();
    EXPECT_TRUE(grazing.PasturesOnly());
    EXPECT_FALSE(grazing.FeedsChanged()) << "no pasture chosen yet";
    // A line of 0 kg already counts as a chosen pasture. FeedsChanged then returns true, starts
    // the six hours and fills in the kilograms, while the hay line keeps its 5.0.
    feed(Pasture, 0.0);
    EXPECT_TRUE(grazing.FeedsChanged());
    EXPECT_EQ(grazing.Step(), TGrazingStep::Grazing);
    EXPECT_FALSE(grazing.PasturesOnly());
    EXPECT_EQ(horse->Data.HoursOnPasture, 6);
    EXPECT_NEAR(list().GetKilo(Pasture), intakeKilos(), 1e-9);
    EXPECT_DOUBLE_EQ(list().GetKilo(Hay), 5.0);
}

// Giving up the choice, or loading the horse again, forgets it: a pasture added later is only a
// feed, and the horse does not start grazing.
TEST_F(GrazingSelection, AGivenUpOrReloadedChoiceDoesNotStartGrazingLater)
{
    for (const bool reload : {false, true}) {
        SCOPED_TRACE(reload ? "loaded again" : "given up");
        // The first round leaves a pasture line behind. Without clearing it, AskToGraze would
        // start grazing at once in the second round instead of offering the choice.
        list().Clear();
        grazing.Load(*horse);
        ASSERT_EQ(grazing.AskToGraze(treeList), TGrazingStart::ChoosePasture);
        grazing.ChoosePastures();
        if (reload)
            grazing.Load(*horse);
        else
            grazing.Quit();
        feed(Pasture, 1.0);
        // FeedsChanged acts only while a choice is pending, so the new line keeps its 1.0 kg and
        // the hours stay at 0.
        EXPECT_FALSE(grazing.FeedsChanged());
        EXPECT_EQ(grazing.Step(), TGrazingStep::NotGrazing);
        EXPECT_EQ(horse->Data.HoursOnPasture, 0);
        EXPECT_DOUBLE_EQ(list().GetKilo(Pasture), 1.0);
    }
}

TEST_F(GrazingSelection, HoursAndGrassSetThePastureLineAndQuittingEndsGrazing)
{
    feed(Pasture, 1.0);
    // Hours above 0 together with a pasture line make Load go straight to Grazing, with no
    // question asked.
    horse->Data.HoursOnPasture = 4;
    grazing.Load(*horse);
    ASSERT_EQ(grazing.Step(), TGrazingStep::Grazing);
    EXPECT_DOUBLE_EQ(list().GetKilo(Pasture), 1.0) << "loading writes nothing";
    grazing.SetHours(12);
    EXPECT_EQ(horse->Data.HoursOnPasture, 12);
    const double twelveHours = list().GetKilo(Pasture);
    EXPECT_NEAR(twelveHours, intakeKilos(), 1e-9);
    // The horse stores a factor, not the index, so the index is read back through
    // PastureQualityIndex. The hours stay at 12, which leaves the quality as the only cause of the
    // lower intake.
    grazing.SetQualityIndex(2);
    EXPECT_EQ(PastureQualityIndex(horse->Data.UserDefPastureQualityFactor), 2);
    EXPECT_LT(list().GetKilo(Pasture), twelveHours) << "little grass, less intake";
    EXPECT_NEAR(list().GetKilo(Pasture), intakeKilos(), 1e-9);
    grazing.Quit();
    EXPECT_EQ(grazing.Step(), TGrazingStep::NotGrazing);
    EXPECT_EQ(horse->Data.HoursOnPasture, 0);
    EXPECT_EQ(horse->Data.UserDefPastureQualityFactor, 1.0);
}

TEST_F(GrazingSelection, TheIntakeNeedsAGrazingHorseAPastureLineAndDryMatter)
{
    feed(Hay, 5.0);
    // Hours alone are not enough: with only hay in the list there is no line to fill, so the
    // intake is empty and setting it returns false.
    horse->Data.HoursOnPasture = 6;
    EXPECT_FALSE(PastureIntakeOf(*horse).has_value()) << "no pasture line";
    EXPECT_FALSE(SetPastureLineToIntake(*horse));
    feed(Pasture, 1.0);
    const std::optional<TPastureIntake> intake = PastureIntakeOf(*horse);
    ASSERT_TRUE(intake.has_value());
    EXPECT_EQ(intake->FeedID, Pasture);
    EXPECT_EQ(intake->FeedName, TFeedList::GetFeed(Pasture)->FeedName);
    EXPECT_DOUBLE_EQ(intake->DryMatterKilos, horse->PastureDMIntake());
    EXPECT_NEAR(intake->FreshKilos, intakeKilos(), 1e-9);
    EXPECT_DOUBLE_EQ(list().GetKilo(Pasture), 1.0) << "reading the intake writes nothing";
    // The pasture line is still there, so the hours at 0 are the sole reason for the empty result.
    horse->Data.HoursOnPasture = 0;
    EXPECT_FALSE(PastureIntakeOf(*horse).has_value()) << "not grazing";
}
} // namespace
