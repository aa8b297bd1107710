// An analysed feed accepted with or without a template feed, and kept as one of the user's own
// feeds across a rebuild of the merged collection and a restart.
#include "laboratory_test_support.h"

#include "nutrition/analysis_acceptance.h"
#include "nutrition/feed.h"
#include "nutrition/feed_list.h"
#include "support/scoped_locale.h"

#include <QDir>

namespace {
// Answers the acceptance dialogs from a script and keeps what it was shown.
class ScriptedAcceptor : public AnalysisAcceptor
{
public:
    // Notes the request before answering, so a cancelled dialog is counted as well.
    std::optional<TAnalysisAcceptance> AcceptAnalysis(const TAnalysisAcceptanceRequest &request) override
    {
        requests.push_back(request);
        return answer;
    }

    // Empty until a test sets it, and an empty answer stands for a user who cancels.
    std::optional<TAnalysisAcceptance> answer;
    std::vector<TAnalysisAcceptanceRequest> requests;
};

// The defaults serve the choices that need no further detail; the feed ID is given in the cases
// where the user picks a template.
TAnalysisAcceptance Choice(TTemplateFeedSelection selection, TRoughageKind kind = TRoughageKind::GrassBased,
                           int feedID = 0)
{
    TAnalysisAcceptance choice;
    choice.TemplateFeedSelection = selection;
    choice.RoughageKind = kind;
    choice.SelectedFeedID = feedID;
    return choice;
}

// Sets up a feed system whose global collection holds exactly two templates, one grass and one
// clover, so that the tests know which template a choice can find and what sodium it brings.
class AnalysisAcceptanceTest : public LaboratoryTest
{
protected:
    AnalysisAcceptanceTest() : feeds(Nutrition().FeedSystem)
    {
        // The order matters: the collections are loaded first, then the global one is emptied and
        // given the two templates, and the merged collection is built last so that it includes
        // them. Clearing after addTemplate would remove the templates again.
        feeds.LoadGlobalFeedCollection(true);
        bool corrupt = false;
        feeds.LoadUserFeedCollection(corrupt);
        feeds.GGlobalFeedCollection->Clear();
        addTemplate(101, QStringLiteral("Haylage template"), TFeedTemplate::TemplateFeed_HaylageEarlyCut, 30);
        addTemplate(102, QStringLiteral("Clover template"), TFeedTemplate::TemplateFeed_HayCloverMediumCut, 50);
        feeds.BuildMergedFeedCollection();
        // Drops whatever the setup may have told, so that a test can ask for an empty message list
        // and mean its own steps.
        test.prompter.clearMessages();
    }

    // A Norwegian template feed, values per kg dry matter as the web service's collection holds them.
    void addTemplate(int ID, const QString &name, TFeedTemplate kind, double sodium)
    {
        // The dry matter of 50 % differs on purpose from the 60 % of the analysed feed: a
        // conversion with the wrong one gives 15 instead of 18 for a sodium of 30. Calcium is 99,
        // far from the analysed 2.7, so an overwritten value would stand out.
        auto feed = std::make_shared<TFeed>();
        feed->VarnokID = ID;
        feed->FeedName = name;
        feed->Origin = 47;
        feed->FeedType = TFeedType::haylage;
        feed->FeedTemplate = kind;
        feed->DryMatter = 50;
        feed->AddNutrient(TNutrient(QStringLiteral("Sodium"), TNutrientSource::nsAnalysed, sodium));
        feed->AddNutrient(TNutrient(QStringLiteral("Calcium"), TNutrientSource::nsAnalysed, 99));
        feeds.GGlobalFeedCollection->AddFeed(ID, feed);
    }

    // Gives null both when the user cancels and when the file is refused. The number of requests
    // in the acceptor tells the two apart.
    std::unique_ptr<TFeed> read(const QString &fixture)
    {
        return ReadAnalysedFeed(fixtureFile(fixture), &list, acceptor);
    }

    // A reference to the shared feed system, not a copy, because the tested functions get no feed
    // system passed to them and the tests look for their results here.
    TFeedSystem &feeds;
    TFeedList list{QStringLiteral("Stable feeds")};
    ScriptedAcceptor acceptor;
};
} // namespace

TEST_F(AnalysisAcceptanceTest, TheUserSeesTheAnalysisAndMayCancel)
{
    // No answer is set, so the reading ends as cancelled, yet the request has been recorded and
    // can be examined.
    EXPECT_EQ(read(QStringLiteral("eurofins_norge.xml")), nullptr);
    ASSERT_EQ(acceptor.requests.size(), 1u);
    // This refers into the vector of requests. Another recorded request may move the elements, so
    // it has to be used before the next dialog.
    const TAnalysisAcceptanceRequest &shown = acceptor.requests.front();
    EXPECT_EQ(shown.EditFornavn, QStringLiteral("Timothy Haylage 1st cut"));
    EXPECT_EQ(shown.EditForType, TFeedType::haylage);
    EXPECT_EQ(shown.SelectedFeedListPTR, &list);
    // Lines in the shown text end with a carriage return alone, which is why the searches below
    // use \r. The words are translation keys, as no translation is loaded here.
    EXPECT_TRUE(shown.AnalysisResults.startsWith(QStringLiteral("FeedAnalysisXMLDataTxt\r")));
    EXPECT_TRUE(shown.AnalysisResults.contains(
        QStringLiteral("DescriptionTxt: Bale 12 & 13, north field\rDryMatterTxt: 60.0 %\r")));
    EXPECT_TRUE(shown.AnalysisResults.contains(QStringLiteral("\rCalcium: 2.7")));

    // A refused file never reaches the dialogs.
    useCountry(45);
    // With this answer an accepted file would give a feed, so the null below can come from the
    // refusal alone and not from a cancel.
    acceptor.answer = Choice(TTemplateFeedSelection::tsUseNoTemplate);
    EXPECT_EQ(read(QStringLiteral("eurofins_norge.xml")), nullptr);
    EXPECT_EQ(acceptor.requests.size(), 1u);
    EXPECT_TRUE(lastMessageHas(QStringLiteral("InvalidCountryOfOriginTxt")));
}

TEST_F(AnalysisAcceptanceTest, TheAnalysisIsShownWithTheLocalesDecimalSeparator)
{
    for (const char *name : {"de_DE", "nb_NO"}) {
        const ScopedLocale locale{QLocale(QString::fromLatin1(name))};
        // Still cancelled, once for each locale. The requests pile up, so the text of the current
        // pass is the last one.
        EXPECT_EQ(read(QStringLiteral("eurofins_norge.xml")), nullptr) << name;
        ASSERT_FALSE(acceptor.requests.empty()) << name;
        const QString shown = acceptor.requests.back().AnalysisResults;
        EXPECT_TRUE(shown.contains(QStringLiteral("\rDryMatterTxt: 60,0 %\r"))) << name;
        EXPECT_TRUE(shown.contains(QStringLiteral("\rCalcium: 2,7"))) << name;
    }
}

TEST_F(AnalysisAcceptanceTest, EachChoiceFillsTheNutrientsTheLaboratoryDidNotAnalyse)
{
    // A null template name covers two situations: no template was asked for, or the one asked for
    // is not in the collection, as with alfalfa and with ID 555. Both must leave the feed as the
    // laboratory gave it. Sodium is the template's value per kg dry matter times the 0.6 dry
    // matter of the analysed feed: 30 gives 18 and 50 gives 30.
    const struct
    {
        const char *label;
        TAnalysisAcceptance choice;
        const char *templateName; // none: no template used
        double sodiumPerKgFeed;
    } cases[] = {
        {"no template", Choice(TTemplateFeedSelection::tsUseNoTemplate), nullptr, 0},
        {"grass-based by energy", Choice(TTemplateFeedSelection::tsVandrelSelected), "Haylage template", 30 * 0.6},
        {"clover", Choice(TTemplateFeedSelection::tsVandrelSelected, TRoughageKind::HayCloverBased), "Clover template",
         50 * 0.6},
        {"alfalfa, not in the collection",
         Choice(TTemplateFeedSelection::tsVandrelSelected, TRoughageKind::AlfAlfaBased), nullptr, 0},
        {"the user's pick", Choice(TTemplateFeedSelection::tsUserSelectedTemplate, TRoughageKind::GrassBased, 102),
         "Clover template", 50 * 0.6},
        {"a pick that is gone", Choice(TTemplateFeedSelection::tsUserSelectedTemplate, TRoughageKind::GrassBased, 555),
         nullptr, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        acceptor.answer = c.choice;
        const std::unique_ptr<TFeed> feed = read(QStringLiteral("eurofins_norge.xml"));
        ASSERT_NE(feed, nullptr);
        EXPECT_TRUE(feed->Documentation.isEmpty());
        // Filling in from a template keeps the laboratory's date.
        EXPECT_EQ(feed->LastUpDated, EncodeDate(2023, 6, 5));
        // The analysed calcium stays; the template gives only what is missing.
        EXPECT_NEAR(feed->GetStoredValue(QStringLiteral("Calcium")), 2.7, 1e-9);
        // The source must survive as well as the value, since it marks which numbers were measured
        // and which were filled in.
        EXPECT_EQ(feed->GetNutrient(QStringLiteral("Calcium"))->NutrientSource, TNutrientSource::nsAnalysed);
        if (!c.templateName) {
            // A nutrient that nobody supplied is absent, not present with the value 0.
            EXPECT_FALSE(feed->HasNutrient(QStringLiteral("Sodium")));
            EXPECT_EQ(feed->UserText, QStringLiteral("Bale 12 & 13, north field"));
            continue;
        }
        ASSERT_TRUE(feed->HasNutrient(QStringLiteral("Sodium")));
        EXPECT_NEAR(feed->GetStoredValue(QStringLiteral("Sodium")), c.sodiumPerKgFeed, 1e-9);
        EXPECT_EQ(feed->GetNutrient(QStringLiteral("Sodium"))->NutrientSource, TNutrientSource::nsTemplated);
        // The name of the template is added behind the laboratory's description, so the user can
        // see where the filled-in values come from.
        EXPECT_EQ(feed->UserText,
                  QStringLiteral("Bale 12 & 13, north field. AnalysedFeedTxt (TemplatefeedUsedTxt: ")
                      + QLatin1String(c.templateName) + QStringLiteral("). "));
    }
    // A template that cannot be found is passed over silently; the alfalfa case and the lost pick
    // ran without a message.
    EXPECT_TRUE(test.prompter.messages().empty());
}

TEST_F(AnalysisAcceptanceTest, TheFeedListReadsAnalysisFilesWithTheGrassTemplate)
{
    // This way in takes no acceptor and asks nothing. The sodium of 18, which is 30 * 0.6, and the
    // name in the user text show that the grass template was used.
    std::unique_ptr<TFeed> feed =
        TFeedList::LoadFromXMLFeedAnalysisFile(fixtureFile(QStringLiteral("eurofins_norge.xml")));
    ASSERT_NE(feed, nullptr);
    EXPECT_TRUE(feed->Documentation.isEmpty());
    EXPECT_NEAR(feed->GetStoredValue(QStringLiteral("Sodium")), 18.0, 1e-9);
    EXPECT_TRUE(feed->UserText.endsWith(QStringLiteral("(TemplatefeedUsedTxt: Haylage template). ")));
    EXPECT_EQ(feed->FeedSource, TFeedSource::ownersource);

    // An FKRA result file is converted first.
    std::unique_ptr<TFeed> fkra =
        TFeedList::LoadFromXMLFeedAnalysisFile(fixtureFile(QStringLiteral("fkra_result.xml")));
    ASSERT_NE(fkra, nullptr);
    EXPECT_EQ(fkra->FeedName, QStringLiteral("Grass Haylage 2nd cut"));

    // Well-formed XML with a foreign root is refused with a null feed and a message that ends with
    // the path of the file.
    const QString other = textFile(QStringLiteral("other.xml"), "<FeedList><Name>x</Name></FeedList>");
    EXPECT_EQ(TFeedList::LoadFromXMLFeedAnalysisFile(other), nullptr);
    EXPECT_TRUE(lastMessageHas(
        QStringLiteral("InvalidTxt feedAnalysisXMLDataTxt. ContactVandrelForHelpTxt\r\nFileNameTxt: \r\n") + other));
}

TEST_F(AnalysisAcceptanceTest, AnAcceptedFeedSurvivesARebuildAndARestart)
{
    acceptor.answer = Choice(TTemplateFeedSelection::tsVandrelSelected);
    const std::unique_ptr<TFeed> feed = read(QStringLiteral("eurofins_norge.xml"));
    ASSERT_NE(feed, nullptr);
    // The user's own feeds get negative IDs counting down from -1, and the new feed is also
    // entered in the given list.
    const std::optional<int> ID = AddAnalysedFeedToUserFeeds(*feed, &list);
    ASSERT_EQ(ID, -1);
    EXPECT_TRUE(list.HasFeed(-1));
    // The collection holds values per kg dry matter, so the 2.7 per kg feed is divided by 0.6 and
    // stored as 4.5.
    EXPECT_NEAR(feeds.GUserFeedCollection->GetFeed(-1)->GetStoredValue(QStringLiteral("Calcium")), 4.5,
                1e-9); // per kg DM
    // Rebuilding converts back to values per kg feed, 4.5 * 0.6 = 2.7. Converting twice, or not at
    // all, would fail the check below.
    feeds.BuildMergedFeedCollection();
    ASSERT_NE(TFeedList::GetFeed(-1), nullptr);
    // The merged collection and the user's collection hold the same feed on different bases, so a
    // value must not be carried from one to the other without conversion.
    EXPECT_NEAR(TFeedList::GetFeed(-1)->GetStoredValue(QStringLiteral("Calcium")), 2.7, 1e-9); // per kg feed
    EXPECT_EQ(TFeedList::GetFeed(-1)->VarnokID, -1);

    // A restart reads the user's feeds from their file.
    TFeedSystem restarted(Nutrition().GBrands);
    bool corrupt = false;
    restarted.LoadUserFeedCollection(corrupt);
    ASSERT_FALSE(corrupt);
    const TFeed *kept = restarted.GUserFeedCollection->GetFeed(-1);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->FeedName, QStringLiteral("Timothy Haylage 1st cut"));
    EXPECT_EQ(kept->FeedType, TFeedType::haylage);
    EXPECT_EQ(kept->Origin, 47);
    EXPECT_EQ(DateTimeToQDate(kept->LastUpDated), QDate(2023, 6, 5));
    EXPECT_NEAR(kept->DryMatter, 60.0, 1e-9);
    EXPECT_NEAR(kept->GetStoredValue(QStringLiteral("Protein")), 100.0, 1e-6);
    EXPECT_NEAR(kept->GetStoredValue(QStringLiteral("Calcium")), 4.5, 1e-6);

    // The next one takes the next ID; a feed without a name gets a free one.
    feed->FeedName.clear();
    // The list may be null; the feed then goes to the user's feeds alone. The same feed object is
    // used again, as adding it neither consumes it nor ties it to the first ID.
    EXPECT_EQ(AddAnalysedFeedToUserFeeds(*feed, nullptr), -2);
    EXPECT_FALSE(feeds.GUserFeedCollection->GetFeed(-2)->FeedName.isEmpty());
}

TEST_F(AnalysisAcceptanceTest, AFeedThatCannotBeSavedIsNotHalfAdded)
{
    acceptor.answer = Choice(TTemplateFeedSelection::tsUseNoTemplate);
    const std::unique_ptr<TFeed> feed = read(QStringLiteral("eurofins_norge.xml"));
    ASSERT_NE(feed, nullptr);
    // A folder where the file should be: the save fails.
    ASSERT_TRUE(QDir().mkpath(TFeedSystem::UserFeedFileName()));
    // A failed save gives no ID, and the user is told. The checks after it cover the three places
    // a feed could be left behind: the user's collection, the merged collection and the stable's
    // list.
    EXPECT_EQ(AddAnalysedFeedToUserFeeds(*feed, &list), std::nullopt);
    EXPECT_FALSE(test.prompter.messages().empty());
    EXPECT_EQ(feeds.GUserFeedCollection->Count(), 0);
    EXPECT_EQ(TFeedList::GetFeed(-1), nullptr);
    EXPECT_EQ(list.Count(), 0);
}

TEST(AnalysedFeedReady, TheMessageNamesTheFeedAndTheTwoWaysOn)
{
    // Without a translation the text consists of its keys, so the comparison fixes the order of
    // the parts and the line ends, which mix \r\n and \r.
    TestContext test;
    EXPECT_EQ(
        AnalysedFeedReadyText(QStringLiteral("Timothy")),
        QStringLiteral(
            "Timothy\r\nChangeOfNutrientValuesAllowedTxt\r\rClickTxt \"AcceptAndSaveFeedTxt\" whenYouAreReadyTxt\r"
            "ClickTxt \"CancelTxt\" toCancelOperationTxt"));
}
