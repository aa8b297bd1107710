/*
 * Drives the new-feed page of a feed list window through its real buttons and dialogs. The fixture
 * holds one window area and its registries, and each test opens a list on that page through
 * openOnNewFeedPage. Three ways into a new feed are covered: naming one without an analysis,
 * importing a laboratory file, and handing over to the feed mix command. Answers to questions,
 * file choices and modal dialogs are queued before the click that raises them. The checks then
 * look at the active page, the visible step panels, the feed being edited and the stored feeds.
 */
#include "foundation/translate_text.h"
#include "support/feed_list_world.h"
#include "support/url_recorder.h"
#include "support/widget_driver.h"
#include "support/shipped_translation.h"

#include "foundation/language_organizer.h"
#include "horses/stable.h"
#include "nutrition/outside_feed_texts.h"
#include "widgets/feed_tree_widget.h"
#include "widgets/window_registry.h"
#include "windows/feed_list_analysis_import.h"
#include "windows/feed_list_new_feed_page.h"
#include "windows/feed_list_window.h"
#include "windows/feed_list_window_registry.h"

#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QTreeWidget>

using namespace WidgetDriver;

namespace {
// The window of a list on its new-feed page, with the shell's hooks a test can watch.
class FeedListNewFeedTest : public FeedListWorld
{
protected:
    // The lambda captures this, so a run of the mix command shows up as a count in mixCommands.
    // The member initialisers have already set that counter to 0 when this body runs.
    FeedListNewFeedTest()
    {
        installStandardFeeds();
        area.resize(1200, 800);
        area.show();
        registry.NewFeedMixCommand = [this] { ++mixCommands; };
    }

    // Shows the window through the list, then looks it up in the registry, which is how the test
    // gets hold of it. EXPECT is used because ASSERT only compiles in functions returning void, so
    // a missing window comes back as null and every caller has to stop on that itself.
    TfrmFeedListInfo *openOnNewFeedPage(TFeedList &list)
    {
        list.ShowfrmFeedListInfo(registry);
        TfrmFeedListInfo *window = registry.FeedListWindow(list);
        EXPECT_NE(window, nullptr);
        if (window)
            window->SetActivePage(TFeedListPage::NewFeed);
        return window;
    }

    // isVisibleTo asks whether the panel would show if the window did, so the answer depends on
    // the page's own hiding of steps and not on whether the window is on screen.
    static bool shown(TfrmFeedListInfo &window, const char *panel)
    {
        return Find<QWidget>(window, panel)->isVisibleTo(&window);
    }

    // An unreadable file yields a marker text instead of empty bytes, so a comparison with the
    // expected content fails visibly.
    static QByteArray bytesOf(const QString &fileName)
    {
        QFile file(fileName);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }

    // The order matters: windows holds area and registry holds windows, so each is built after the
    // one it needs and destroyed before it.
    QMdiArea area;
    TWindowRegistry windows{area};
    TFeedListWindowRegistry registry{windows};
    int mixCommands = 0;
};

TEST_F(FeedListNewFeedTest, AFeedFromAnEightyEightPercentTemplateOnAStableList)
{
    // Declared before the list that points to it through OwnerStable, so it is destroyed after the
    // list.
    TStable stable(QStringLiteral("Nord"));
    auto list = listOf(QStringLiteral("Nord feeds"), {101, 102});
    list->IsStableFeedList = true;
    list->OwnerStable = &stable;
    TfrmFeedListInfo *window = openOnNewFeedPage(*list);
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(shown(*window, "paNewFeedContainer"));

    Click(*window, "btnCreateFeedWithMissingAnalysis");
    auto *name = Find<QLineEdit>(*window, "edNewFeedFeedName");
    // The suggested name starts with the stable's name, not with the list's name "Nord feeds".
    EXPECT_EQ(name->text(), QStringLiteral("Nord-"));
    EXPECT_TRUE(shown(*window, "paNewFeedName"));
    EXPECT_FALSE(shown(*window, "paNewFeedFeedType"));
    for (const char *mode : {"btnCreateFeedWithMissingAnalysis", "btnOwnAnalysedFeed", "btnFeedMix"})
        EXPECT_FALSE(Find<QPushButton>(*window, mode)->isEnabled()) << mode;

    // A name the feeds already have keeps the type step hidden.
    TypeText(name, QStringLiteral("my MASH"), false);
    // The expected question has to be queued first, because it is raised while the click is being
    // handled.
    test.prompter.expectQuestion(TranslateKey("FeedAlreadyInListTxt"), 8);
    Click(*window, "btnNewFeedFeedNameOK");
    EXPECT_FALSE(shown(*window, "paNewFeedFeedType"));
    TypeText(name, QStringLiteral("Nord-pellets"), false);
    Click(*window, "btnNewFeedFeedNameOK");
    ASSERT_TRUE(shown(*window, "paNewFeedFeedType"));

    // The picker offers the concentrates; the pellets of 88 % dry matter are picked.
    Find<QComboBox>(*window, "cbNewFeedSelectFeedType")->setCurrentIndex(int(TFeedType::concentrate));
    // The picker runs modally inside the click on btnFeedTemplate, so the code that answers it
    // must be registered beforehand.
    AnswerNextModal([](QDialog &picker) {
        auto *tree = Find<QTreeWidget>(picker, "tvSelectTemplateFeed");
        QTreeWidgetItem *pellets = FindFeedNodeByID(*tree, 102);
        // This ASSERT leaves only the lambda, not the test; the picker would then not be accepted
        // here.
        ASSERT_NE(pellets, nullptr);
        EXPECT_EQ(FindFeedNodeByID(*tree, 101), nullptr); // hay is no concentrate
        tree->setCurrentItem(pellets);
        Find<QPushButton>(picker, "btnAccept")->click();
    });
    Click(*window, "btnFeedTemplate");
    EXPECT_TRUE(Find<QLabel>(*window, "lblTemplateFeedSelected")->text().endsWith(QStringLiteral("Nordfor Pellets")));
    EXPECT_TRUE(shown(*window, "paNewFeedReady"));
    EXPECT_FALSE(shown(*window, "paNewFeedStart"));

    Click(*window, "btnNewFeedInfoReady");
    ASSERT_EQ(window->ActivePage(), TFeedListPage::Feed);
    // The expected text holds the bare translation key, since this test loads no shipped
    // translation.
    EXPECT_TRUE(test.prompter.toldUser(QStringLiteral("Nord-pellets\r\nChangeOfNutrientValuesAllowedTxt")));
    // Per kg feed, the dry matter taken from the template and not to be changed here.
    EXPECT_FALSE(Find<QRadioButton>(*window, "rgShowDM_PerKgDM")->isChecked());
    EXPECT_FALSE(Find<QDoubleSpinBox>(*window, "nfNewEditFeedDMpct")->isEnabled());
    // Until OK is clicked, the feed exists only as the one being edited in the window.
    const TFeed *edited = window->EdFeed().Feed();
    ASSERT_NE(edited, nullptr);
    EXPECT_DOUBLE_EQ(edited->DryMatter, 88.0);
    EXPECT_EQ(edited->FeedType, TFeedType::concentrate);
    EXPECT_EQ(edited->GetNutrient(QStringLiteral("Calcium"))->NutrientSource, TNutrientSource::nsTemplated);

    Click(Find<QToolButton>(*window, "imgEdFeedEditOK"));
    // The new feed is expected under the ID -3, both in the user's collection and in the list it
    // was made from.
    const TFeed *stored = Nutrition().FeedSystem.GUserFeedCollection->GetFeed(-3);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->FeedName, QStringLiteral("Nord-pellets"));
    EXPECT_DOUBLE_EQ(stored->DryMatter, 88.0);
    EXPECT_TRUE(list->HasFeed(-3));
}

// Without a template there is no ready step: btnNoFeedTemplate leads straight to the feed page,
// where the dry matter starts at 0 and stays open for entry. The list has no owner stable, so the
// suggested name comes from the list itself.
TEST_F(FeedListNewFeedTest, AFeedWithoutATemplateIsEnteredPerKgDryMatter)
{
    auto list = listOf(QStringLiteral("Winter"), {101});
    TfrmFeedListInfo *window = openOnNewFeedPage(*list);
    ASSERT_NE(window, nullptr);
    Click(*window, "btnCreateFeedWithMissingAnalysis");
    auto *name = Find<QLineEdit>(*window, "edNewFeedFeedName");
    EXPECT_EQ(name->text(), QStringLiteral("Winter-"));
    // The surrounding blanks are deliberate: the edited feed must be named "Spring grass" without
    // them.
    TypeText(name, QStringLiteral("  Spring grass "), false);
    Click(*window, "btnNewFeedFeedNameOK");
    Click(*window, "btnNoFeedTemplate");
    ASSERT_EQ(window->ActivePage(), TFeedListPage::Feed);
    EXPECT_TRUE(Find<QRadioButton>(*window, "rgShowDM_PerKgDM")->isChecked());
    auto *dryMatter = Find<QDoubleSpinBox>(*window, "nfNewEditFeedDMpct");
    EXPECT_TRUE(dryMatter->isEnabled());
    const TFeed *edited = window->EdFeed().Feed();
    ASSERT_NE(edited, nullptr);
    EXPECT_EQ(edited->FeedName, QStringLiteral("Spring grass"));
    EXPECT_EQ(edited->DryMatter, 0.0);
    EXPECT_EQ(edited->NutrientCount(), 0);
    // Cancel gives the feed up; the mode buttons are offered again.
    Click(Find<QToolButton>(*window, "imgEdFeedCancel"));
    EXPECT_EQ(window->ActivePage(), TFeedListPage::Summary);
    // Cancelling moved the window to the summary, so the test has to return to the new-feed page
    // before looking at its buttons.
    window->SetActivePage(TFeedListPage::NewFeed);
    for (const char *mode : {"btnCreateFeedWithMissingAnalysis", "btnOwnAnalysedFeed", "btnFeedMix"})
        EXPECT_TRUE(Find<QPushButton>(*window, mode)->isEnabled()) << mode;
    // -3 is the ID the feed takes in the template test when it is accepted, so its absence shows
    // that cancelling stored nothing.
    EXPECT_FALSE(Nutrition().FeedSystem.GUserFeedCollection->HasFeed(-3));
}

// A list of the user's own feeds suggests no name prefix, so clicking OK at once submits an empty
// name. That raises the question about the missing name and keeps the type step hidden; cancelling
// must also drop the feed the page was holding.
TEST_F(FeedListNewFeedTest, TheNameStepRefusesAnEmptyNameAndCancelReturnsToTheSummary)
{
    auto list = listOf(QStringLiteral("My feeds"), {-1});
    list->IsUserFeedList = true;
    TfrmFeedListInfo *window = openOnNewFeedPage(*list);
    ASSERT_NE(window, nullptr);
    Click(*window, "btnCreateFeedWithMissingAnalysis");
    auto *name = Find<QLineEdit>(*window, "edNewFeedFeedName");
    EXPECT_EQ(name->text(), QString());
    test.prompter.expectQuestion(QStringLiteral("FeedNameTxt missingTxt"), 8);
    Click(*window, "btnNewFeedFeedNameOK");
    EXPECT_FALSE(shown(*window, "paNewFeedFeedType"));
    Click(*window, "btnCancelProcess");
    EXPECT_EQ(window->ActivePage(), TFeedListPage::Summary);
    EXPECT_EQ(window->NewFeedPage().NewFeed(), nullptr);
}

// The mix is made elsewhere, so the page only runs the hook once and leaves its mode buttons
// enabled instead of starting its own steps.
TEST_F(FeedListNewFeedTest, TheFeedMixButtonRunsTheMainWindowsNewMixCommand)
{
    auto list = listOf(QStringLiteral("Winter"), {101});
    TfrmFeedListInfo *window = openOnNewFeedPage(*list);
    ASSERT_NE(window, nullptr);
    Click(*window, "btnFeedMix");
    EXPECT_EQ(mixCommands, 1);
    EXPECT_TRUE(Find<QPushButton>(*window, "btnCreateFeedWithMissingAnalysis")->isEnabled());
}

// The laboratory files the import takes, each by its content, and the PDF it only shows: the
// chosen file is never written.
TEST_F(FeedListNewFeedTest, EachLaboratoryFileIsReadByItsContentAndKeptAsItWas)
{
    // Collects the file URLs the program opens, so each case can tell whether the PDF was shown.
    UrlRecorder opened({QStringLiteral("file")});
    test.context.LanguageOrganizer = std::make_unique<TLanguageOrganizer>();
    const QByteArray common = "<Sciantec_FeedAnalysis><Lab Country=\"UK\" Name=\"Sciantec\" ID=\"7\" "
                              "Date=\"2023-06-05\"/><Feed><Customer_FeedName>Meadow hay \xc3\xa5</Customer_FeedName>"
                              "<Nutrients><Nutrient Name=\"Dry matter\" Value=\"880\" Unit=\"g/kg DM\"/>"
                              "<Nutrient Name=\"Calcium\" Value=\"0,45\" Unit=\"% DM\"/></Nutrients></Feed>"
                              "</Sciantec_FeedAnalysis>";
    QFile fkraFixture(QStringLiteral(VANDREL_FIXTURES_DIR "/laboratory/fkra_result.xml"));
    ASSERT_TRUE(fkraFixture.open(QIODevice::ReadOnly));
    const QByteArray fkra = fkraFixture.readAll();
    const struct
    {
        const char *file;
        QByteArray bytes;
        int userCountry;
        // The PDF question's answer; 0 for a file that is read.
        int pdfAnswer;
        // Null where no feed may open; this also selects which checks run after the import.
        const char *feedName;
    } cases[] = {
        {"common.xml", common, 44, 0, "Meadow hay \xc3\xa5"},
        {"fkra.xml", fkra, 47, 0, "Grass Haylage 2nd cut"},
        {"from the lab.txt", common, 44, 0, "Meadow hay \xc3\xa5"},
        {"fkra result.TXT", fkra, 47, 0, "Grass Haylage 2nd cut"},
        {"analysis.pdf", "%PDF-1.4 not an analysis", 44, 7, nullptr},
        {"analysis shown.PDF", "%PDF-1.4 not an analysis", 44, 6, nullptr},
    };
    auto list = listOf(QStringLiteral("My feeds"), {-1});
    list->IsUserFeedList = true;
    TfrmFeedListInfo *window = openOnNewFeedPage(*list);
    ASSERT_NE(window, nullptr);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        // The organizer starts new and countries repeat across the cases: the first adds 44, the
        // second adds 47, and the third finds 44 already there.
        if (!test.context.LanguageOrganizer->HasCountry(c.userCountry)) {
            ASSERT_TRUE(test.context.LanguageOrganizer->AddCountry(c.userCountry));
        }
        test.context.LanguageOrganizer->SetActiveCountry(c.userCountry);
        window->SetActivePage(TFeedListPage::NewFeed);
        // One window and one recorder serve all cases, so messages and opened URLs of the previous
        // case are cleared first.
        test.prompter.clearMessages();
        opened.opened.clear();
        const QString file = root.write(QStringLiteral("lab/") + QString::fromUtf8(c.file), c.bytes);
        // Listed after the file is written and again after the import, so a copy or helper file
        // left in the folder fails the comparison. Files of earlier cases stay there, hence a new
        // listing per case.
        const QStringList before = QDir(QFileInfo(file).absolutePath()).entryList(QDir::Files);
        test.prompter.expectFilesToOpen(TranslateKey("FeedAnalysisFileTxt"), {file});
        // A PDF raises a question that ends in the bare file name, while a readable file leads to
        // the template dialog; only the one that will appear is prepared.
        if (c.pdfAnswer)
            test.prompter.expectQuestion(TranslateKey("PDFFileWarning1Txt") + QStringLiteral(" - ") + QString::fromUtf8(c.file),
                                         c.pdfAnswer);
        else
            AnswerNextModal([](QWidget &dialog) { Find<QPushButton>(dialog, "btnNoTemplateFeed")->click(); });
        Click(*window, "btnOwnAnalysedFeed");

        EXPECT_EQ(bytesOf(file), c.bytes);
        EXPECT_EQ(QDir(QFileInfo(file).absolutePath()).entryList(QDir::Files), before);
        if (c.feedName) {
            ASSERT_EQ(window->ActivePage(), TFeedListPage::Feed);
            ASSERT_NE(window->EdFeed().Feed(), nullptr);
            EXPECT_EQ(window->EdFeed().Feed()->FeedName, QString::fromUtf8(c.feedName));
            EXPECT_TRUE(opened.opened.isEmpty());
            // Gives the imported feed up, so the next case starts without one being edited.
            window->CancelFeed();
        } else if (c.pdfAnswer == 6) {
            // Shown, and the way without an analysis starts.
            ASSERT_EQ(opened.opened.size(), 1);
            EXPECT_EQ(opened.opened[0].toLocalFile(), QFileInfo(file).absoluteFilePath());
            EXPECT_EQ(window->ActivePage(), TFeedListPage::NewFeed);
            EXPECT_TRUE(shown(*window, "paNewFeedName"));
            // Leaves the naming step that was started, so the next case finds the page at its
            // beginning.
            Click(*window, "btnCancelProcess");
        } else {
            EXPECT_TRUE(opened.opened.isEmpty());
            EXPECT_EQ(window->ActivePage(), TFeedListPage::NewFeed);
            for (const char *mode : {"btnCreateFeedWithMissingAnalysis", "btnOwnAnalysedFeed", "btnFeedMix"})
                EXPECT_TRUE(Find<QPushButton>(*window, mode)->isEnabled()) << mode;
        }
    }
}
// Laboratory files from outside are bounded: an over-long name and description open a feed with
// both cut and one message said, a file far larger than a result file opens nothing, and a large
// PDF is still known by its first bytes and only shown.
TEST_F(FeedListNewFeedTest, AnOverLongAnalysisIsCutAndAnOverLargeFileIsRefused)
{
    // The real texts are needed because the checks below look for "shortened" and "4 MiB" in the
    // messages.
    ASSERT_TRUE(UseShippedTranslation(test.context));
    const QByteArray longName = "Meadow hay " + QByteArray(1000000, 'N');
    const QByteArray longDescription = QByteArray(1000000, 'D');
    const QByteArray analysis = "<Sciantec_FeedAnalysis><Lab Country=\"UK\" Name=\"Sciantec\" ID=\"7\" "
                                "Date=\"2023-06-05\"/><Feed><Customer_FeedName>"
        + longName + "</Customer_FeedName><Customer_TextID>" + longDescription
        + "</Customer_TextID><Nutrients><Nutrient Name=\"Dry matter\" Value=\"880\" Unit=\"g/kg DM\"/>"
          "</Nutrients></Feed></Sciantec_FeedAnalysis>";
    // Appending this exceeds the limit whatever its value is. Blanks after the closing tag are
    // still valid XML, so only the size can be the reason for the refusal.
    const QByteArray padding(LaboratoryFileMaxBytes, ' ');
    auto list = listOf(QStringLiteral("My feeds"), {-1});
    list->IsUserFeedList = true;
    TfrmFeedListInfo *window = openOnNewFeedPage(*list);
    ASSERT_NE(window, nullptr);
    // Taken before any import, as the baseline showing that the refused file added no feed.
    const int ownFeeds = Nutrition().FeedSystem.GUserFeedCollection->Count();
    // Prepares one import: returns to the page, empties the messages, writes the file and queues
    // it as the user's choice. Call it before clicking the import button; the returned path is
    // what the refusal message must contain.
    auto choose = [&](const char *name, const QByteArray &bytes) {
        window->SetActivePage(TFeedListPage::NewFeed);
        test.prompter.clearMessages();
        const QString file = root.write(QStringLiteral("lab/") + QString::fromUtf8(name), bytes);
        test.prompter.expectFilesToOpen(TranslateKey("FeedAnalysisFileTxt"), {file});
        return file;
    };

    choose("long.xml", analysis);
    AnswerNextModal([](QWidget &dialog) { Find<QPushButton>(dialog, "btnNoTemplateFeed")->click(); });
    Click(*window, "btnOwnAnalysedFeed");
    ASSERT_EQ(window->ActivePage(), TFeedListPage::Feed);
    // The ellipsis counts towards the limit: a limit of 100 would keep 99 characters and add one.
    // The name is plain ASCII, so cutting bytes equals cutting characters.
    const QString cutName = QString::fromUtf8(longName.left(FeedNameMaxLength - 1)) + QChar(0x2026);
    EXPECT_EQ(Find<QLineEdit>(*window, "edNewEditFeedName")->text(), cutName);
    EXPECT_EQ(Find<QPlainTextEdit>(*window, "meFeedRecommendations")->toPlainText().size(), FeedDescriptionMaxLength);
    std::vector<QString> told = test.prompter.messages();
    // Both name and description are cut, yet the user must be told only once.
    EXPECT_EQ(std::count_if(told.begin(), told.end(),
                            [](const QString &message) { return message.contains(QLatin1String("shortened")); }),
              1);
    // The uncut name has 1,000,011 characters, so a message quoting it in full could not pass this
    // bound.
    for (const QString &message : told)
        EXPECT_LT(message.size(), 1000) << "every message holds the name as cut";
    window->CancelFeed();

    const QString huge = choose("huge.xml", analysis + padding);
    Click(*window, "btnOwnAnalysedFeed");
    EXPECT_EQ(window->ActivePage(), TFeedListPage::NewFeed);
    // Holds only because the feed of the first import was cancelled above.
    EXPECT_EQ(window->EdFeed().Feed(), nullptr);
    EXPECT_EQ(Nutrition().FeedSystem.GUserFeedCollection->Count(), ownFeeds);
    // Must be fatal, because back() on an empty list of messages is undefined.
    ASSERT_EQ(test.prompter.messages().size(), 1u);
    EXPECT_TRUE(test.prompter.messages().back().contains(huge));
    EXPECT_TRUE(test.prompter.messages().back().contains(QStringLiteral("4 MiB")));
    for (const char *mode : {"btnCreateFeedWithMissingAnalysis", "btnOwnAnalysedFeed", "btnFeedMix"})
        EXPECT_TRUE(Find<QPushButton>(*window, mode)->isEnabled()) << mode;

    // Nine bytes over the limit and named .txt, so it is recognised as a PDF by its start before
    // the size limit can refuse it.
    choose("large pdf.txt", "%PDF-1.4 " + padding);
    test.prompter.expectQuestion(TranslateKey("PDFFileWarning1Txt") + QStringLiteral(" - large pdf.txt"), 7);
    Click(*window, "btnOwnAnalysedFeed");
    EXPECT_EQ(window->ActivePage(), TFeedListPage::NewFeed);
    // No refusal may be reported; the answered question does not count among the messages.
    EXPECT_TRUE(test.prompter.messages().empty());
}
} // namespace
