// The overview page's rules: information list, ration part, flag, web-horse panel and the import of
// a web horse's feed analyses.
#include "presentation/overview_rules.h"

#include "foundation/language_organizer.h"
#include "nutrition/feed.h"
#include "nutrition/feed_collection.h"
#include "nutrition/nutrition_context.h"

#include "presentation_fixture.h"

#include <gtest/gtest.h>

namespace {

// A model outranks an archived horse, and an archived horse outranks one on pasture. The rows set
// several flags at once, so a changed order of tests shows up: false, true, true must give 29 for
// archived and not the 27 of pasture alone. With no flag set the answer is 26.
TEST(OverviewRules, FlagPriority)
{
    struct Case
    {
        bool model, archived, pasture;
        int picture;
    };
    const Case cases[] = {
        {true, true, true, 28},   {true, false, true, 28},   {false, true, true, 29},
        {false, false, true, 27}, {false, false, false, 26},
    };
    for (const Case &c : cases)
        EXPECT_EQ(HorseFlagPicture(c.model, c.archived, c.pasture), c.picture) << c.model << c.archived << c.pasture;
}

TEST(OverviewRules, InformationLinesAndNameColumn)
{
    const QStringList lines = {"Breed=Warmblood", "Sex=Mare", "Note", "Ratio=a=b"};
    const auto split = SplitInformationLines(lines);
    // The size is asserted fatally because the lines below index up to split[3]; with a shorter
    // result they would read past its end.
    ASSERT_EQ(split.size(), 4u);
    EXPECT_EQ(split[0].Name, QStringLiteral("Breed"));
    EXPECT_EQ(split[0].Value, QStringLiteral("Warmblood"));
    EXPECT_EQ(split[2].Name, QStringLiteral("Note"));
    EXPECT_TRUE(split[2].Value.isEmpty());
    EXPECT_TRUE(split[2].Note) << "a line without =";
    EXPECT_FALSE(split[0].Note);
    EXPECT_EQ(split[3].Value, QStringLiteral("a=b")) << "split at the first =";
    // Longest name 5 ("Breed", "Ratio"), longest line 15: 301 x 5 / 15 = 100.33 -> 100.
    EXPECT_EQ(InformationNameColumnWidth(301, lines), 100);
    // With no lines there is no longest line to divide by, so the width has to be a plain 0.
    EXPECT_EQ(InformationNameColumnWidth(300, {}), 0);
    // A note longer than every line counts neither as a name nor as a line.
    EXPECT_EQ(
        InformationNameColumnWidth(301, lines + QStringList{"No foaling date: the month of lactation is unknown"}),
        100);
    // A list of nothing but notes has no name and no counted line either, and ends at 0 just as
    // the empty list does.
    EXPECT_EQ(InformationNameColumnWidth(300, {"A note alone"}), 0);
}

// The PDF count decides ShowPDFFiles and MakeNewHorseFeed together, the XML count decides
// EnterFeedXML, and the panel appears as soon as either count is above zero. With 0 PDF files and
// 1 XML file the panel shows the XML button alone.
TEST(OverviewRules, WebHorsePanel)
{
    struct Case
    {
        int pdf, xml;
        bool showPdf, newFeed, xmlButton, panel;
    };
    const Case cases[] = {
        {0, 0, false, false, false, false},
        {2, 0, true, true, false, true},
        {0, 1, false, false, true, true},
        {1, 1, true, true, true, true},
    };
    for (const Case &c : cases) {
        const TWebHorsePanel panel = WebHorsePanel(c.pdf, c.xml);
        EXPECT_EQ(panel.ShowPDFFiles, c.showPdf) << c.pdf << "/" << c.xml;
        EXPECT_EQ(panel.MakeNewHorseFeed, c.newFeed) << c.pdf << "/" << c.xml;
        EXPECT_EQ(panel.EnterFeedXML, c.xmlButton) << c.pdf << "/" << c.xml;
        EXPECT_EQ(panel.Panel, c.panel) << c.pdf << "/" << c.xml;
    }
}

// An accepted name is joined to the folder with a slash. A name that climbs out, is absolute,
// holds a backslash or is blank gives an empty path, so a caller has to test for empty before
// using the result.
TEST(OverviewRules, AttachedNamesStayInsideTheAnalysesFolder)
{
    const QString folder = QStringLiteral("/data/analyses");
    EXPECT_EQ(AttachedAnalysisPath(folder, QStringLiteral("Ann_hay.pdf")),
              QStringLiteral("/data/analyses/Ann_hay.pdf"));
    for (const char *name : {"../secret.pdf", "/etc/passwd", "sub\\x.pdf", "..", ".", "", "  "})
        EXPECT_TRUE(AttachedAnalysisPath(folder, QLatin1String(name)).isEmpty()) << name;
}

// Adds nothing to HorseRulesTest; the subclass gives the ration tests a suite name of their own.
class OverviewHorse : public HorseRulesTest
{
};

TEST_F(OverviewHorse, RationPart)
{
    // The part is a snapshot returned by value. It does not follow the horse, so the function is
    // called again after each change below.
    TOverviewRationPart part = OverviewRationPart(*horse, 0);
    EXPECT_FALSE(part.RationShown);
    EXPECT_FALSE(part.MealChartEnabled);
    EXPECT_FALSE(part.ReportsShown);

    feed(Hay, 0);
    horse->HorseOwner.clear();
    part = OverviewRationPart(*horse, 2);
    EXPECT_TRUE(part.RationShown);
    EXPECT_FALSE(part.MealChartEnabled) << "no amount yet";
    EXPECT_TRUE(part.ReportsShown);
    EXPECT_FALSE(part.ReportsEnabled) << "reports without an owner";
    EXPECT_EQ(part.ReportsHint, QStringLiteral("HorseOwnerTxt: missingTxt - EditHorseInformationTxt"))
        << "the grey button says what it lacks and where to enter it";

    // The amount is what the meal chart waits for and the owner is what the reports wait for. Once
    // both are there the hint is empty as well, so an enabled button carries no leftover
    // explanation.
    list().GetInfo(Hay)->SetKilo(8);
    horse->HorseOwner = QStringLiteral("Ann");
    part = OverviewRationPart(*horse, 2);
    EXPECT_TRUE(part.MealChartEnabled);
    EXPECT_TRUE(part.ReportsEnabled);
    EXPECT_TRUE(part.ReportsHint.isEmpty());
}

class AnalysisImport : public HorseRulesTest
{
protected:
    void SetUp() override
    {
        // gtest does not chain SetUp, so the base has to be called here, and first, because the
        // lines below use the horse.
        HorseRulesTest::SetUp();
        bool corrupt = false;
        Nutrition().FeedSystem.LoadUserFeedCollection(corrupt); // none yet: an empty collection of its file
        Nutrition().FeedSystem.BuildMergedFeedCollection();
        // The import puts the owner before the feed's name, so the tests expect "Ann_" followed by
        // the analysed name.
        horse->HorseOwner = QStringLiteral("Ann");
        // The analyses are Norwegian laboratory files: the user is a Norwegian one.
        if (!test.context.LanguageOrganizer)
            test.context.LanguageOrganizer = std::make_unique<TLanguageOrganizer>();
        // The country is added only when it is absent, and before it is made active. A fatal
        // failure here ends SetUp, and gtest then skips the test body.
        if (!test.context.LanguageOrganizer->HasCountry(47)) {
            ASSERT_TRUE(test.context.LanguageOrganizer->AddCountry(47));
        }
        test.context.LanguageOrganizer->SetActiveCountry(47);
    }

    // Reads the fixture file anew for each call, because TakeAnalysedFeed takes ownership of the
    // feed it is handed. The result is null when the file cannot be read as an analysis.
    static std::unique_ptr<TFeed> analysis()
    {
        return TFeedList::LoadFromXMLFeedAnalysisFile(
            QStringLiteral(VANDREL_FIXTURES_DIR "/laboratory/eurofins_norge.xml"));
    }

    // Dereferences the collection without a check, so it must not be called after
    // GUserFeedCollection has been reset.
    TFeedCollection &userFeeds() { return *Nutrition().FeedSystem.GUserFeedCollection; }

    TFeedList stableList{QStringLiteral("Hilltop")};
};

TEST_F(AnalysisImport, CompatibleAnalysisReplacesTheFeedUnderItsID)
{
    OperationResult result;
    std::unique_ptr<TFeed> first = analysis();
    ASSERT_NE(first, nullptr) << (test.prompter.messages().empty() ? std::string()
                                                                   : test.prompter.messages().back().toStdString());
    // The name is put together before the call because std::move leaves first null.
    const QString name = QStringLiteral("Ann_") + first->FeedName;
    const int ID = TakeAnalysedFeed(*horse, &stableList, std::move(first), result);
    ASSERT_TRUE(result) << result.message.toStdString();
    // A feed that was taken has a negative ID; 0 is the answer when nothing was taken.
    ASSERT_LT(ID, 0);
    ASSERT_NE(userFeeds().GetFeed(ID), nullptr);
    EXPECT_EQ(userFeeds().GetFeed(ID)->FeedName, name);
    EXPECT_TRUE(list().HasFeed(ID));
    // The feed joins the horse's ration without an amount, which the user still has to enter.
    EXPECT_DOUBLE_EQ(list().GetKilo(ID), 0.0);
    EXPECT_TRUE(stableList.HasFeed(ID));
    ASSERT_NE(TFeedList::GetFeed(ID), nullptr) << "the working collection was rebuilt";

    // The same analysis again: same ID, and the new values take effect.
    userFeeds().GetFeed(ID)->UserText = QStringLiteral("old values");
    // Both analyses come from the same file and look alike, so the marker text put into the stored
    // feed is what proves that it was replaced.
    const int again = TakeAnalysedFeed(*horse, &stableList, analysis(), result);
    ASSERT_TRUE(result);
    EXPECT_EQ(again, ID);
    EXPECT_EQ(userFeeds().Count(), 1);
    EXPECT_NE(userFeeds().GetFeed(ID)->UserText, QStringLiteral("old values"));
}

// The stable list is optional: null is passed here and the feed still reaches the horse's own
// list.
TEST_F(AnalysisImport, IncompatibleAnalysisGetsANewID)
{
    OperationResult result;
    const int ID = TakeAnalysedFeed(*horse, nullptr, analysis(), result);
    ASSERT_TRUE(result);
    TFeed *kept = userFeeds().GetFeed(ID);
    // Switching between hay and haylage makes the stored type differ from the analysis whatever
    // type the file holds. The second import must then leave this feed in place and add another,
    // which gives 2 feeds.
    kept->FeedType = kept->FeedType == TFeedType::hay ? TFeedType::haylage : TFeedType::hay;
    const int other = TakeAnalysedFeed(*horse, nullptr, analysis(), result);
    ASSERT_TRUE(result);
    EXPECT_NE(other, ID);
    EXPECT_EQ(userFeeds().Count(), 2);
    EXPECT_TRUE(list().HasFeed(ID));
    EXPECT_TRUE(list().HasFeed(other));
}

TEST_F(AnalysisImport, WithoutUserFeedsNothingIsTaken)
{
    // Without the collection the import has nowhere to store the feed. It must report failure and
    // return 0 before it touches either list, or the lists would hold an ID with no feed behind
    // it.
    Nutrition().FeedSystem.GUserFeedCollection.reset();
    OperationResult result;
    EXPECT_EQ(TakeAnalysedFeed(*horse, &stableList, analysis(), result), 0);
    EXPECT_FALSE(result);
    EXPECT_EQ(list().Count(), 0);
    EXPECT_EQ(stableList.Count(), 0);
}

} // namespace
