// The acceptance dialogs of a laboratory analysis, driven as a user drives them.
#include "fake_feed_list_lookups.h"
#include "widget_test_support.h"

#include "support/widget_driver.h"
#include "widgets/analysis_acceptance_dialogs.h"
#include "widgets/feed_tree_widget.h"
#include "widgets/select_user_template_dialog.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {
// The request the tests share. It leaves the feed list out, because the list belongs to the
// fixture and accept() fills it in.
TAnalysisAcceptanceRequest Request()
{
    TAnalysisAcceptanceRequest request;
    // The lines are parted by carriage returns here; the dialog's label is expected to show them
    // as line feeds.
    request.AnalysisResults = QStringLiteral("FeedAnalysisXMLDataTxt\rCountryTxt: Norge\rCalcium: 2.7 g");
    request.EditFornavn = QStringLiteral("Timothy haylage");
    request.EditForType = TFeedType::hay;
    return request;
}

// Chooses the kind of roughage of that index in the sample dialog and presses OK.
void ChooseSample(QDialog &sample, int index)
{
    EXPECT_EQ(sample.objectName(), QStringLiteral("frmFeedSample_XMLFeed"));
    // The index becomes part of the object name: 1 looks for rbFeedType1. Find has already failed
    // the test when the button is missing, so the condition only avoids using a null pointer. The
    // Latin-1 bytes live until the initialiser ends, which is long enough because Find copies
    // them.
    if (auto *choice =
            WidgetDriver::Find<QRadioButton>(sample, QStringLiteral("rbFeedType%1").arg(index).toLatin1().constData()))
        choice->setChecked(true);
    WidgetDriver::Click(sample, "btnOK");
}

// Two hays and a haylage; the stable list holds one hay.
class AcceptanceDialogsTest : public WidgetsTest
{
protected:
    AcceptanceDialogsTest() : picker(lookups), acceptor(TemplatePickerOf(picker))
    {
        // Each row gives the feed's ID, name, type and brand ID.
        installFeeds({{11, "Meadow hay", TFeedType::hay, 44},
                      {12, "Timothy hay", TFeedType::hay, 20},
                      {13, "Haylage", TFeedType::haylage, 20}});
        stable = listOf(QStringLiteral("Stable list"), {12});
        // The lookups keep a bare pointer; stable owns the list.
        lookups.lists = {stable.get()};
    }

    // Runs the accept dialog; the action works it once it is open.
    std::optional<TAnalysisAcceptance> accept(std::function<void(QDialog &)> action)
    {
        // The answer has to be waiting before AcceptAnalysis is called, because the action works
        // the dialog while that call is still running.
        WidgetDriver::AnswerNextModal(std::move(action));
        TAnalysisAcceptanceRequest request = Request();
        request.SelectedFeedListPTR = stable.get();
        // No value means that the import was cancelled, whether in this dialog or in one opened
        // from it.
        return acceptor.AcceptAnalysis(request);
    }

    // The order of these members matters. The picker is built from the lookups and the acceptor
    // from the picker, and destruction runs the other way, so the dialogs go before the list and
    // the lookups they refer to.
    FakeFeedListLookups lookups;
    std::unique_ptr<TFeedList> stable;
    TfrmSelectUserTemplate picker;
    DialogAnalysisAcceptor acceptor;
};
} // namespace

TEST_F(AcceptanceDialogsTest, TheAcceptDialogShowsTheAnalysisAndItsChoices)
{
    const std::optional<TAnalysisAcceptance> choice = accept([](QDialog &dialog) {
        // The name in the title is the request's EditFornavn.
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("FeedAnalysisTxt: Timothy haylage"));
        EXPECT_EQ(WidgetDriver::Find<QLabel>(dialog, "lblAnalysisResults")->text(),
                  QStringLiteral("FeedAnalysisXMLDataTxt\nCountryTxt: Norge\nCalcium: 2.7 g"));
        EXPECT_EQ(WidgetDriver::Find<QLabel>(dialog, "lblSelectTemplatefeedInfo")->text(),
                  QStringLiteral("UseTableValuesForNotAnalysedNutrientsTxt. SelectFeedResemblingAnalysedFeedTxt"));
        EXPECT_EQ(WidgetDriver::Find<QGroupBox>(dialog, "gbSelectionControls")->title(),
                  QStringLiteral("TemplateSelectionModeTxt"));
        // The program's choice is the one suggested: its button is bold and has the focus.
        // focusWidget() asks for the dialog's own focus child, so the check does not need the
        // window to be the active one.
        QPushButton *programSelects = WidgetDriver::Find<QPushButton>(dialog, "btnVandrelSelects");
        EXPECT_TRUE(programSelects->font().bold());
        EXPECT_EQ(dialog.focusWidget(), programSelects);
        EXPECT_EQ(WidgetDriver::Find<QPushButton>(dialog, "btnNoTemplateFeed")->text(),
                  QStringLiteral("NoTemplatefeedTxt"));
        // The action has to end the dialog, or accept() would not return.
        WidgetDriver::Click(dialog, "btnCancel");
    });
    EXPECT_FALSE(choice);
}

TEST_F(AcceptanceDialogsTest, NoTemplateEmptiesTheNameAndKeepsThePickedFeed)
{
    // Values left from an earlier choice are put in first, so that the result shows what this
    // choice clears: the name "old" goes, the ID 77 stays.
    acceptor.Dialog().SelectedFeedID = 77;
    acceptor.Dialog().SelectedFeed_Name = QStringLiteral("old");
    const std::optional<TAnalysisAcceptance> choice =
        accept([](QDialog &dialog) { WidgetDriver::Click(dialog, "btnNoTemplateFeed"); });
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->TemplateFeedSelection, TTemplateFeedSelection::tsUseNoTemplate);
    EXPECT_TRUE(choice->SelectedFeed_Name.isEmpty());
    EXPECT_EQ(choice->SelectedFeedID, 77);
}

TEST_F(AcceptanceDialogsTest, TheProgramPicksByTheKindOfRoughageTheUserNames)
{
    // The answer for the sample dialog is set up inside the action of the accept dialog, just
    // before the click that opens it. Set up any earlier, it could be run on the accept dialog
    // instead.
    const std::optional<TAnalysisAcceptance> choice = accept([this](QDialog &dialog) {
        WidgetDriver::AnswerNextModal([this](QDialog &sample) {
            EXPECT_EQ(sample.windowTitle(), QStringLiteral("Timothy haylage: SelectMatcingFeedTypeTxt"));
            EXPECT_EQ(WidgetDriver::Find<QGroupBox>(sample, "rgFeedType")->title(),
                      QStringLiteral("SelectMatcingFeedTypeTxt"));
            EXPECT_EQ(WidgetDriver::Find<QRadioButton>(sample, "rbFeedType3")->text(),
                      QStringLiteral("StrawSeedhayBasedRoughagesTxt"));
            // OK without a choice is told and keeps the dialog open.
            WidgetDriver::Click(sample, "btnOK");
            EXPECT_TRUE(test.prompter.toldUser(QStringLiteral("SelectionRequiredTxt")));
            EXPECT_TRUE(sample.isVisible());
            ChooseSample(sample, 1);
        });
        WidgetDriver::Click(dialog, "btnVandrelSelects");
    });
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->TemplateFeedSelection, TTemplateFeedSelection::tsVandrelSelected);
    // Index 1 stands for the hay and clover kind. The name returned is the text of that kind, not
    // the name of a feed.
    EXPECT_EQ(choice->RoughageKind, TRoughageKind::HayCloverBased);
    EXPECT_EQ(choice->SelectedFeed_Name, QStringLiteral("HayCloverBasesRoughagesTxt"));

    // The sample dialog starts without a choice the next time; cancelling it cancels the import.
    const std::optional<TAnalysisAcceptance> cancelled = accept([](QDialog &dialog) {
        WidgetDriver::AnswerNextModal([](QDialog &sample) {
            // Button 1 was the one chosen in the first round with the same acceptor, so finding it
            // unchecked shows that the choice was reset.
            EXPECT_FALSE(WidgetDriver::Find<QRadioButton>(sample, "rbFeedType1")->isChecked());
            WidgetDriver::Click(sample, "btnCancel");
        });
        WidgetDriver::Click(dialog, "btnVandrelSelects");
    });
    EXPECT_FALSE(cancelled);
}

TEST_F(AcceptanceDialogsTest, TheUserPicksATemplateInTheTemplatePicker)
{
    // Makes the action for the accept dialog: it opens the picker and either accepts feed 12 or
    // leaves without one. acceptIt is captured by value because the action runs after this lambda
    // has returned.
    const auto pickInPicker = [](bool acceptIt) {
        return [acceptIt](QDialog &dialog) {
            WidgetDriver::AnswerNextModal([acceptIt](QDialog &shown) {
                auto *tree = WidgetDriver::Find<QTreeWidget>(shown, "tvSelectTemplateFeed");
                // A missing tree also takes the other branch, so the picker is still closed and
                // the test fails instead of hanging.
                if (acceptIt && tree) {
                    tree->setCurrentItem(FindFeedNodeByID(*tree, 12));
                    WidgetDriver::Click(shown, "btnAccept");
                } else {
                    // This is the picker's own button. The accept dialog has one of the same name,
                    // but that one accepts the analysis without a template, while this one cancels
                    // the import.
                    WidgetDriver::Click(shown, "btnNoTemplateFeed");
                }
            });
            WidgetDriver::Click(dialog, "btnUserselects");
        };
    };
    const std::optional<TAnalysisAcceptance> choice = accept(pickInPicker(true));
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->TemplateFeedSelection, TTemplateFeedSelection::tsUserSelectedTemplate);
    EXPECT_EQ(choice->SelectedFeedID, 12);
    EXPECT_EQ(choice->SelectedFeed_Name, QStringLiteral("Timothy hay"));
    // The picker was given the feed type and the list of the request.
    EXPECT_EQ(picker.FortypeXMLFeed, TFeedType::hay);
    EXPECT_EQ(picker.ActiveFeedListPtr, stable.get());

    // Leaving the picker without a feed cancels the import.
    EXPECT_FALSE(accept(pickInPicker(false)));
}
