// The acceptance dialogs of a laboratory analysis, driven as a user drives them.
#include "nutrition/feed.h"
#include "nutrition/feed_collection.h"
#include "nutrition/feed_list.h"
#include "nutrition/nutrition_context.h"
#include "support/modal_dialog_driver.h"
#include "support/test_context.h"
#include "windows/analysis_acceptance_dialogs.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

namespace {
// The request the tests start from. Its lines are separated by a bare carriage return, which the
// accept dialog is expected to show as a line feed.
TAnalysisAcceptanceRequest Request()
{
    TAnalysisAcceptanceRequest request;
    request.AnalysisResults = QStringLiteral("FeedAnalysisXMLDataTxt\rCountryTxt: Norge\rCalcium: 2.7 g");
    request.EditFornavn = QStringLiteral("Timothy haylage");
    request.EditForType = TFeedType::haylage;
    return request;
}

// Chooses the kind of roughage of that index in the sample dialog and presses OK.
void chooseSample(QDialog &sample, int index)
{
    EXPECT_EQ(sample.objectName(), QStringLiteral("frmFeedSample_XMLFeed"));
    // The buttons are found by a name that ends in the index, so index 1 looks for rbFeedType1. If
    // none is found the click on OK still follows.
    if (auto *choice = child<QRadioButton>(sample, QStringLiteral("rbFeedType%1").arg(index).toLatin1().constData()))
        choice->setChecked(true);
    click(sample, "btnOK");
}

// Every test has its own acceptor, so nothing picked in one test is left in the dialog of the
// next. Within a test the same acceptor serves successive calls, which lets a test check what the
// dialogs remember.
class AcceptanceDialogsTest : public ::testing::Test
{
protected:
    // Runs the accept dialog; the action works it once it is open.
    std::optional<TAnalysisAcceptance> accept(std::function<void(QDialog &)> action)
    {
        // The action has to be registered before the call: AcceptAnalysis returns only when its
        // dialog has closed, so the action is the one place where the open dialog can be worked,
        // and it has to end by closing it.
        whenModalShown(std::move(action));
        return acceptor.AcceptAnalysis(Request());
    }

    TestContext test;
    DialogAnalysisAcceptor acceptor;
};
} // namespace

TEST_F(AcceptanceDialogsTest, TheAcceptDialogShowsTheAnalysisAndItsChoices)
{
    // The checks sit inside the action because the dialog's widgets can be inspected as shown only
    // while it is open.
    const std::optional<TAnalysisAcceptance> choice = accept([](QDialog &dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("FeedAnalysisTxt: Timothy haylage"));
        EXPECT_EQ(child<QLabel>(dialog, "lblAnalysisResults")->text(),
                  QStringLiteral("FeedAnalysisXMLDataTxt\nCountryTxt: Norge\nCalcium: 2.7 g"));
        EXPECT_EQ(child<QLabel>(dialog, "lblSelectTemplatefeedInfo")->text(),
                  QStringLiteral("UseTableValuesForNotAnalysedNutrientsTxt. SelectFeedResemblingAnalysedFeedTxt"));
        EXPECT_EQ(child<QGroupBox>(dialog, "gbSelectionControls")->title(), QStringLiteral("TemplateSelectionModeTxt"));
        QPushButton *programSelects = child<QPushButton>(dialog, "btnVandrelSelects");
        EXPECT_TRUE(programSelects->font().bold());
        // Bold type and keyboard focus must be on the same button, so that the emphasised choice
        // is also the one a key press reaches first.
        EXPECT_EQ(dialog.focusWidget(), programSelects);
        EXPECT_EQ(child<QPushButton>(dialog, "btnNoTemplateFeed")->text(), QStringLiteral("NoTemplatefeedTxt"));
        click(dialog, "btnCancel");
    });
    // Cancelling is reported as an empty optional, not as one of the selection modes.
    EXPECT_FALSE(choice);
}

TEST_F(AcceptanceDialogsTest, NoTemplateEmptiesTheNameAndKeepsThePickedFeed)
{
    // Values set before the dialog opens, to tell the two fields apart afterwards: the name "old"
    // has to be cleared by the answer, while the ID 77 has to come through unchanged.
    acceptor.Dialog().SelectedFeedID = 77;
    acceptor.Dialog().SelectedFeed_Name = QStringLiteral("old");
    const std::optional<TAnalysisAcceptance> choice = accept([](QDialog &dialog) { click(dialog, "btnNoTemplateFeed"); });
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->TemplateFeedSelection, TTemplateFeedSelection::tsUseNoTemplate);
    EXPECT_TRUE(choice->SelectedFeed_Name.isEmpty());
    EXPECT_EQ(choice->SelectedFeedID, 77);
}

TEST_F(AcceptanceDialogsTest, TheProgramPicksByTheKindOfRoughageTheUserNames)
{
    const std::optional<TAnalysisAcceptance> choice = accept([this](QDialog &dialog) {
        // The handler for the second dialog is registered from inside the first, just before the
        // click that opens it. That click returns only after the sample dialog has closed.
        whenModalShown([this](QDialog &sample) {
            EXPECT_EQ(sample.windowTitle(), QStringLiteral("Timothy haylage: SelectMatcingFeedTypeTxt"));
            EXPECT_EQ(child<QGroupBox>(sample, "rgFeedType")->title(), QStringLiteral("SelectMatcingFeedTypeTxt"));
            EXPECT_EQ(child<QRadioButton>(sample, "rbFeedType3")->text(), QStringLiteral("StrawSeedhayBasedRoughagesTxt"));
            // OK without a choice is told and keeps the dialog open.
            click(sample, "btnOK");
            EXPECT_TRUE(test.prompter.toldUser(QStringLiteral("SelectionRequiredTxt")));
            EXPECT_TRUE(sample.isVisible());
            // Index 1 comes back below as HayCloverBased, and SelectedFeed_Name then carries the
            // text key of that kind instead of the name of a feed.
            chooseSample(sample, 1);
        });
        click(dialog, "btnVandrelSelects");
    });
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->TemplateFeedSelection, TTemplateFeedSelection::tsVandrelSelected);
    EXPECT_EQ(choice->RoughageKind, TRoughageKind::HayCloverBased);
    EXPECT_EQ(choice->SelectedFeed_Name, QStringLiteral("HayCloverBasesRoughagesTxt"));

    // The sample dialog starts without a choice the next time; cancelling it cancels the import.
    const std::optional<TAnalysisAcceptance> cancelled = accept([](QDialog &dialog) {
        whenModalShown([](QDialog &sample) {
            // The same acceptor is in use, so the choice of index 1 from the first run would still
            // be checked here if it were kept.
            EXPECT_EQ(sample.findChild<QRadioButton *>(QStringLiteral("rbFeedType1"))->isChecked(), false);
            click(sample, "btnCancel");
        });
        click(dialog, "btnVandrelSelects");
    });
    EXPECT_FALSE(cancelled);
}

TEST_F(AcceptanceDialogsTest, TheUserPicksATemplateFromTheListsFeedsOfTheSameType)
{
    NutritionContext &nutrition = Nutrition();
    // Sets the collection directly instead of merging one from the global and user feeds, so the
    // candidates can come only from the four feeds added below.
    nutrition.FeedSystem.GFeedCollection = std::make_unique<TFeedCollection>();
    const auto add = [&](int ID, const char *name, TFeedType type) {
        auto feed = std::make_shared<TFeed>();
        feed->VarnokID = ID;
        feed->FeedName = QLatin1String(name);
        feed->FeedType = type;
        nutrition.FeedSystem.GFeedCollection->AddFeed(ID, feed);
    };
    add(101, "Late haylage", TFeedType::haylage);
    add(102, "Early haylage", TFeedType::haylage);
    add(103, "Oats", TFeedType::grain);
    add(104, "Other haylage", TFeedType::haylage);
    TFeedList list(QStringLiteral("Stable"));
    for (const int ID : {101, 102, 103})
        list.Add(ID, TFeedInfo());

    // The order is by name, not by ID: Early haylage (102) precedes Late haylage (101). Oats (103)
    // drops out for its type and 104 because the list does not hold it.
    EXPECT_EQ(UserTemplateCandidates(&list, TFeedType::haylage), (std::vector<int>{102, 101}));
    EXPECT_EQ(UserTemplateCandidates(&list, TFeedType::hay), std::vector<int>{});
    // Without a list the whole collection is searched, so 104 joins, last by its name Other
    // haylage.
    EXPECT_EQ(UserTemplateCandidates(nullptr, TFeedType::haylage), (std::vector<int>{102, 101, 104}));

    TAnalysisAcceptanceRequest request = Request();
    // The request refers to the list by address, so the list has to outlive both calls below. The
    // accept helper is not used here because it passes a request without a list.
    request.SelectedFeedListPTR = &list;
    // The answer is a position in the candidates as sorted by name: in {102, 101} position 1 is
    // feed 101, Late haylage.
    test.prompter.expectPick(QStringLiteral("SelectTemplateFeedTxt"), 1);
    whenModalShown([](QDialog &dialog) { click(dialog, "btnUserselects"); });
    const std::optional<TAnalysisAcceptance> choice = acceptor.AcceptAnalysis(request);
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->TemplateFeedSelection, TTemplateFeedSelection::tsUserSelectedTemplate);
    EXPECT_EQ(choice->SelectedFeedID, 101);
    EXPECT_EQ(choice->SelectedFeed_Name, QStringLiteral("Late haylage"));

    // Closing the pick list cancels the import.
    test.prompter.expectPick(QStringLiteral("SelectTemplateFeedTxt"), -1);
    // The handler is registered again for the second dialog, this time with a pick of -1, which
    // stands for no choice.
    whenModalShown([](QDialog &dialog) { click(dialog, "btnUserselects"); });
    EXPECT_FALSE(acceptor.AcceptAnalysis(request));
}
