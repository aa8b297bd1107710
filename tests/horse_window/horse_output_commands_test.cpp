// The horse window's print, copy, save, e-mail and help buttons, clicked as the user does.

#include "foundation/html_clipboard.h"
#include "horses/horse_report_files.h"
#include "horses/requirement_report.h"
#include "platform/report_printing.h"
#include "presentation/nutrient_graphics_rows.h"
#include "presentation/nutrient_pictures.h"
#include "support/fake_shell_windows.h"
#include "support/golden_file.h"
#include "support/url_recorder.h"
#include "support/shipped_translation.h"
#include "windows/horse/allocation_page.h"
#include "windows/horse/horse_output_commands.h"
#include "windows/horse/nutrient_graphics_page.h"

#include "horse_window_fixture.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QTextBrowser>
#include <cmath>

#include <functional>
namespace {

// Each test opens one horse's window, clicks through it and reads the outcome from shellWindows,
// test.prompter, the clipboard or the report folder. The helpers and checks take horses.front() as
// the horse under test, so a test here works with a single horse.
class HorseOutputCommands : public HorseWindowTest
{
protected:
    void SetUp() override
    {
        HorseWindowTest::SetUp();
        test.context.windows = &shellWindows;
        // Only the path is set here, the folder is not made. A test that puts its own file there
        // first has to call mkpath itself.
        ownerStable.reportFolder = TPreferences::UserReportsFolder() + QStringLiteral("Hilltop/");
        // Hay and Oats are what openFedBella feeds, so both stand in the stable list before a
        // window opens.
        for (int id : {Hay, Oats})
            stable.stableList.Add(id, TFeedInfo(2.0, 0.0));
    }
    void TearDown() override
    {
        // The base goes first, while the context still points at the living fake. The pointer is
        // cleared afterwards because shellWindows is destroyed with the fixture.
        HorseWindowTest::TearDown();
        test.context.windows = nullptr;
    }

    // Bella on hay and oats, her window open on the feeding page.
    TfrmHorse &openFedBella()
    {
        THorse &bella = addHorse(QStringLiteral("Bella"));
        // The direct mail test files its address under this same owner name, so the two must stay
        // equal.
        bella.HorseOwner = QStringLiteral("Anna");
        feed(bella, Hay, 9);
        feed(bella, Oats, 2);
        TfrmHorse &window = open(bella);
        window.ShowMainPage(THorseTab::tsFeedsAndfeeding);
        return window;
    }
    // Bella with one logged weight, her window open on the body-weight page.
    TfrmHorse &openWeighedBella()
    {
        THorse &bella = addHorse(QStringLiteral("Bella"));
        bella.BodyWeights.Add(TWeight::Registered, 480, daysAgo(20));
        TfrmHorse &window = open(bella);
        Click(window, "btnBodyWeight");
        return window;
    }
    // A disabled button ignores click() silently, so the enabled check keeps a test from going on
    // as if something had happened. A failed ASSERT leaves only this helper; the calling test runs
    // on.
    void click(const TfrmHorse &window, const char *button)
    {
        QPushButton *found = Find<QPushButton>(window, button);
        ASSERT_NE(found, nullptr);
        ASSERT_TRUE(found->isEnabled()) << button;
        found->click();
    }
    QString reportFolder() { return HorseReportsFolder(*horses.front()); }
    // Cuts the name before its last "_00", so "03RequirementsTxt_Bella_01022023_00.htm" would give
    // "03RequirementsTxt_Bella_01022023", to which a description can be added. A name without
    // "_00" comes back whole, since left(-1) returns the entire string.
    QString automaticStem(int report)
    {
        const QString name = HorseInfoFileName(*horses.front(), report);
        return name.left(name.lastIndexOf(QLatin1String("_00")));
    }
    // A missing or unreadable file gives the same empty array as an empty file, so callers compare
    // with expected content and fail there.
    static QByteArray readFile(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Stands in for the shell's windows: mailDialogs and sentMails record what the window asked
    // for, and contactEmails supplies the owners' addresses.
    FakeShellWindows shellWindows;
};

TEST_F(HorseOutputCommands, SavingTheRequirementsUnderADescription)
{
    TfrmHorse &window = openFedBella();
    window.ShowFeedingPage(THorseTab::tsRequirements);
    // The description follows the automatic stem after one "_". In "../x" the two dots and the
    // slash each become "_", which with the joining one makes "____x.htm". An empty description is
    // accepted and leaves just "_.htm".
    const struct
    {
        QString description;
        QString fileEnd;
    } cases[] = {
        {"Winter", "_Winter.htm"}, {"", "_.htm"}, {"../x", "____x.htm"}, // stays in the report folder
    };
    for (const auto &c : cases) {
        // Drops what the previous round said, so the check below sees only this save's message.
        test.prompter.clearMessages();
        test.prompter.expectStringEdit(QStringLiteral("AutomaticFileNameTxt"), c.description);
        click(window, "btnSave_Requirement");
        const QString name = automaticStem(hrRequirements) + c.fileEnd;
        EXPECT_TRUE(exists(QDir(reportFolder()).filePath(name))) << name.toStdString();
        EXPECT_TRUE(test.prompter.toldUser(QStringLiteral("FileTxt savedToTxt\r\n") + name)) << name.toStdString();
    }
    // Taken literally, "../x" would have landed one level above the report folder.
    EXPECT_FALSE(exists(QDir(reportFolder()).filePath(QStringLiteral("../x.htm"))));
    // The saved page is the requirements report, entities for the Nordic letters, UTF-8, a final line break.
    const QByteArray saved = readFile(QDir(reportFolder()).filePath(automaticStem(hrRequirements) + "_Winter.htm"));
    EXPECT_EQ(saved, (NordicLettersToHTML(QString::fromUtf8(RequirementsAsHTML(*horses.front()))) + u'\n').toUtf8());
    // The comparison above builds its expected text with RequirementsAsHTML, so it would follow a
    // change in the report. The golden file pins the text itself.
    ExpectMatchesGoldenFile(saved, QStringLiteral("reports/requirements_saved_under_description.html"));
}

// The four clicks build on each other: "_D.htm" must still hold "old" until the click answered
// with Yes, so their order matters.
TEST_F(HorseOutputCommands, AnExistingFileIsReplacedOnlyAfterYes)
{
    TfrmHorse &window = openFedBella();
    window.ShowFeedingPage(THorseTab::tsRequirements);
    const QString taken = QDir(reportFolder()).filePath(automaticStem(hrRequirements) + "_D.htm");
    QDir().mkpath(reportFolder());
    QFile old(taken);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    // Closing flushes "old" to disk and releases the file before the window tries to replace it.
    old.close();

    // Cancel: nothing written, nothing said.
    test.prompter.expectStringEdit(QStringLiteral("AutomaticFileNameTxt"), QStringLiteral("D"))
        .expectQuestion(taken, mrCancel);
    click(window, "btnSave_Requirement");
    EXPECT_EQ(readFile(taken), QByteArray("old"));
    // Messages are not cleared earlier in this test, so this also requires that opening the window
    // said nothing.
    EXPECT_TRUE(test.prompter.messages().empty());

    // No: asked again for a description; the other name is written.
    test.prompter.expectStringEdit(QStringLiteral("AutomaticFileNameTxt"), QStringLiteral("D"))
        .expectQuestion(taken, mrNo)
        .expectStringEdit(QStringLiteral("AutomaticFileNameTxt"), QStringLiteral("E"));
    click(window, "btnSave_Requirement");
    EXPECT_EQ(readFile(taken), QByteArray("old"));
    EXPECT_TRUE(exists(QDir(reportFolder()).filePath(automaticStem(hrRequirements) + "_E.htm")));

    // Yes: replaced.
    test.prompter.expectStringEdit(QStringLiteral("AutomaticFileNameTxt"), QStringLiteral("D"))
        .expectQuestion(taken, mrYes);
    click(window, "btnSave_Requirement");
    // The report starts with a tag, the old content with "o", so the first byte is enough to tell
    // them apart.
    EXPECT_TRUE(readFile(taken).startsWith("<"));

    // Cancel in the description: nothing asked further.
    test.prompter.expectStringEdit(QStringLiteral("AutomaticFileNameTxt"), std::nullopt);
    // nullopt is Cancel in the description dialog, unlike an empty text, which saves the file as
    // "_.htm".
    click(window, "btnSave_Requirement");
}

// One window serves both rounds. It has to start on the extended sheet, and the click at the end
// of the loop moves it to the simple one, so the cases cannot change places.
TEST_F(HorseOutputCommands, TheRationEmailAttachesTheSheetShown)
{
    TfrmHorse &window = openFedBella();
    window.ShowFeedingPage(THorseTab::tsRation);
    const struct
    {
        const char *sheet;
        int report;
    } cases[] = {{"extended", hrRation}, {"simple", hrSimpleRation}};
    for (const auto &c : cases) {
        // Emptied each round, so that size 1 and index 0 refer to the dialog just opened.
        shellWindows.mailDialogs.clear();
        click(window, "btnEmail_Ration");
        ASSERT_EQ(shellWindows.mailDialogs.size(), 1u)
            << c.sheet << (test.prompter.messages().empty() ? "" : test.prompter.messages().back().toStdString());
        EXPECT_EQ(shellWindows.mailDialogs[0].horse, horses.front().get()) << c.sheet;
        // The path is asked for after the sheet was written and must still be the attached one, so
        // an existing file may not move the name on to a new number.
        EXPECT_EQ(shellWindows.mailDialogs[0].attachment, PathHorseInfoFileName(*horses.front(), c.report)) << c.sheet;
        EXPECT_TRUE(exists(shellWindows.mailDialogs[0].attachment)) << c.sheet;
        Find<QPushButton>(window, "btnSimpleRationsheet")->click(); // on to the simple sheet
    }
}

TEST_F(HorseOutputCommands, TheRequirementsEmailAndTheHorseMenuOpenTheDialog)
{
    TfrmHorse &window = openFedBella();
    window.ShowFeedingPage(THorseTab::tsRequirements);
    click(window, "btnEmail_Requirement");
    TriggerMenuItem(window, "miEmailHorse");
    ASSERT_EQ(shellWindows.mailDialogs.size(), 2u);
    EXPECT_EQ(shellWindows.mailDialogs[0].attachment, PathHorseInfoFileName(*horses.front(), hrRequirements));
    EXPECT_TRUE(QFileInfo(shellWindows.mailDialogs[0].attachment).fileName().startsWith(QLatin1String("03")));
    // The menu's e-mail concerns the horse but no report, so it comes with the horse set and the
    // attachment empty.
    EXPECT_TRUE(shellWindows.mailDialogs[1].attachment.isEmpty());
    EXPECT_EQ(shellWindows.mailDialogs[1].horse, horses.front().get());
}

TEST_F(HorseOutputCommands, AGraphicsPictureIsSentDirectlyToTheOwnerAndKept)
{
    // The key equals the HorseOwner given by openFedBella; the address found under it becomes the
    // only recipient.
    shellWindows.contactEmails[QStringLiteral("Anna")] = QStringLiteral("anna@x.org");
    TfrmHorse &window = openFedBella();
    window.btnShowGraphicsClick(false);
    click(window, "btnEmailFeedNutrientContribution");
    ASSERT_EQ(shellWindows.sentMails.size(), 1u);
    const TMailMessage &sent = shellWindows.sentMails[0];
    EXPECT_TRUE(sent.Subject.isEmpty() && sent.Body.isEmpty());
    EXPECT_EQ(sent.Recipients, QStringList{QStringLiteral("anna@x.org")});
    ASSERT_EQ(sent.Attachments.size(), 1);
    EXPECT_TRUE(sent.Attachments[0].endsWith(QLatin1String(".png")));
    EXPECT_TRUE(exists(sent.Attachments[0])) << "the mail client may still read it";
    // QImage is null when a file cannot be decoded, so this proves a readable picture and not just
    // the right ending.
    EXPECT_FALSE(QImage(sent.Attachments[0]).isNull());
}

TEST_F(HorseOutputCommands, TheGraphicsPrintIsTwoPages)
{
    TfrmHorse &window = openFedBella();
    window.btnShowGraphicsClick(false);
    const QString pdf = root.filePath(QStringLiteral("graphics.pdf"));
    // Puts a printer that writes to a PDF file in place of the user's choice. The lambda refers to
    // the local pdf, so the printing has to happen within this test.
    window.OutputCommands()->ChoosePrinter = [&pdf](const QString &title) { return MakeReportPrinter(title, pdf); };
    for (const char *button : {"btnPrintRationgraphics", "btnPrintFeedNutrientContribution"}) {
        // Without this the second button could pass on the first one's file; a missing file reads
        // as empty and fails the "%PDF" check.
        QFile::remove(pdf);
        click(window, button);
        const QByteArray bytes = readFile(pdf);
        EXPECT_TRUE(bytes.startsWith("%PDF")) << button;
        // Counts page objects by the character after "/Page". A plain search for "/Type /Page"
        // would also hit the "/Type /Pages" node and give 3 for two pages.
        EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 2)
            << button;
        EXPECT_TRUE(test.prompter.toldUser(QStringLiteral("PrintingTxt..."))) << button;
    }
}

TEST_F(HorseOutputCommands, PictureCopiesHaveTheirSizes)
{
    TfrmHorse &window = openFedBella();
    window.btnShowGraphicsClick(false);
    click(window, "btnClipCopyRationgraphics");
    QStringList names;
    // The names are gathered from the horse's own nutrients because the expected size depends on
    // their number and width.
    for (const TNutrientColumn &column : NutrientColumnsOf(GraphNutrientsOf(*horses.front())))
        names << column.Name;
    const TNutrientColumnsLayout layout = NutrientColumnsLayout(names);
    const QImage columns = QGuiApplication::clipboard()->image();
    // Each name takes 1.2 text heights, rounded once for the whole column, plus a fixed 120. Seven
    // names at a TextHeight of 13 give 109.2, rounded to 109, so 229.
    EXPECT_EQ(columns.height(), int(std::nearbyint(names.size() * 1.2 * layout.TextHeight)) + 120);
    EXPECT_EQ(columns.width(), layout.NameWidth + 430);
    const QImage &picture = Find<TNutrientGraphicsPage>(window, "tsNutrientGraphics")->ColumnsPicture();
    // The copy is a part of the page's picture. Equal pixels at the same position show that it was
    // cut from the top left corner, neither shifted nor scaled.
    EXPECT_EQ(columns.pixel(columns.width() / 2, 40), picture.pixel(columns.width() / 2, 40))
        << "the picture's top left";
    click(window, "btnClipCopyFeedNutrientContribution");
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(),
              Find<TNutrientGraphicsPage>(window, "tsNutrientGraphics")->ContributionPicture().size());

    window.ShowFeedingPage(THorseTab::tsAllocateFeed);
    const QPixmap pie = Find<QLabel>(window, "FeedCompChart")->pixmap();
    ASSERT_FALSE(pie.isNull());
    click(window, "btnCopyToClipboard_FeedCompChart");
    // The pie is copied at one and a half times its size in integer arithmetic: a width of 201
    // becomes 201 + 100 = 301.
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(),
              QSize(pie.width() + pie.width() / 2, pie.height() + pie.height() / 2));
}

TEST_F(HorseOutputCommands, ReportsAreCopiedAsHTMLAndText)
{
    TfrmHorse &window = openFedBella();
    window.ShowFeedingPage(THorseTab::tsRequirements);
    click(window, "btnCopyToClipboard_Requirement");
    // The clipboard owns this object, so it may be used only until the clipboard changes again.
    const QMimeData *copied = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    EXPECT_TRUE(copied->hasHtml());
    EXPECT_TRUE(copied->hasText());
    // The same conversion as in the saved page, but without the line break that ends the file.
    EXPECT_EQ(copied->html(), NordicLettersToHTML(QString::fromUtf8(RequirementsAsHTML(*horses.front()))));
}

TEST_F(HorseOutputCommands, HelpOpensTheManualPageInTheBrowser)
{
    // Has to exist before the click, so that addresses with these two schemes are recorded instead
    // of opened.
    UrlRecorder browser({QStringLiteral("http"), QStringLiteral("https")});
    TfrmHorse &window = openFedBella();
    window.ShowFeedingPage(THorseTab::tsRation);
    click(window, "btnRationHelp");
    ASSERT_EQ(browser.opened.size(), 1);
    EXPECT_TRUE(browser.opened[0].toString().endsWith(QStringLiteral("/3rations/3rationsheet")));
}

// Each page's help button sits on its page and opens that page's manual address.
TEST_F(HorseOutputCommands, PageHelpButtonsOpenTheirPagesAddress)
{
    UrlRecorder browser({QStringLiteral("http"), QStringLiteral("https")});
    TfrmHorse &window = openFedBella();
    const auto feeding = [](TfrmHorse &w) { w.ShowFeedingPage(THorseTab::tsSelectFeeds); };
    const auto properties = [](TfrmHorse &w) { w.ShowMainPage(THorseTab::tsHorseProperties); };
    const auto bodyWeight = [](TfrmHorse &w) { w.ShowMainPage(THorseTab::tsBodyWeight); };
    const struct
    {
        const char *button;
        const char *page;
        const char *addressEnd;
        std::function<void(TfrmHorse &)> show; // the page holding the button, as the user opens it
    } cases[] = {
        {"btnHelpFeedSelection", "tsSelectFeeds", "/3rations", feeding},
        {"btnHelpGrazing", "tsSelectFeeds", "/3rations/3grazing", feeding},
        {"btnInfoUELN", "tsHorseProperties", "https://www.ueln.net/", properties},
        {"btnWeightGainHelp", "tsYoungHorse", "/3horses/3breedingintensity", properties},
        {"btnTrainingHelp", "tsExercise", "/3horses/3training", properties},
        {"btnWeightHelpTiskel", "tsBodyWeight", "/3horses/3weight-calculator", bodyWeight},
    };
    for (const auto &c : cases) {
        // For tsYoungHorse and tsExercise only the properties page is opened. That is enough, as
        // click() needs an enabled button, not a visible one.
        c.show(window);
        browser.opened.clear();
        QAbstractButton *button = Find<QAbstractButton>(window, c.button);
        ASSERT_NE(button, nullptr) << c.button;
        const QWidget *page = Find<QWidget>(window, c.page);
        ASSERT_NE(page, nullptr) << c.page;
        // The buttons are searched in the whole window, so this ties each one to its page, however
        // deeply it is nested there.
        EXPECT_TRUE(page->isAncestorOf(button)) << c.button << " on " << c.page;
        ASSERT_TRUE(button->isEnabled()) << c.button;
        button->click();
        ASSERT_EQ(browser.opened.size(), 1) << c.button;
        EXPECT_TRUE(browser.opened[0].toString().endsWith(QLatin1String(c.addressEnd)))
            << c.button << ": " << browser.opened[0].toString().toStdString();
    }
}

// The body-weight e-mail writes the graph's picture and the report anew and attaches the report.
TEST_F(HorseOutputCommands, TheBodyWeightEmailAttachesTheFreshReport)
{
    TfrmHorse &window = openWeighedBella();
    click(window, "btnEmailBodyWeight");
    ASSERT_EQ(shellWindows.mailDialogs.size(), 1u);
    EXPECT_EQ(shellWindows.mailDialogs[0].horse, horses.front().get());
    const QString report = PathHorseInfoFileName(*horses.front(), hrBodyWeight);
    EXPECT_EQ(shellWindows.mailDialogs[0].attachment, report);
    // 480 is the weight logged by openWeighedBella; finding it shows that the report was filled
    // from the horse.
    EXPECT_TRUE(readFile(report).contains("480")) << report.toStdString();
    EXPECT_TRUE(exists(PathHorseInfoFileName(*horses.front(), hrBodyWeightGraph)));
}

// A report that cannot be written is told and no e-mail goes, neither with an older file.
TEST_F(HorseOutputCommands, AnUnwritableBodyWeightReportEndsTheEmail)
{
    TfrmHorse &window = openWeighedBella();
    // A folder where the report file goes keeps it from being written.
    QDir().mkpath(PathHorseInfoFileName(*horses.front(), hrBodyWeight));
    // Whatever is found below was then said because of the failed e-mail, not while the window
    // opened.
    test.prompter.clearMessages();
    click(window, "btnEmailBodyWeight");
    EXPECT_TRUE(shellWindows.mailDialogs.empty());
    EXPECT_FALSE(test.prompter.messages().empty());
}

// The chart is copied only while the user sees it.
TEST_F(HorseOutputCommands, TheWeightChartIsCopiedOnlyWhileShown)
{
    TfrmHorse &window = openWeighedBella();
    click(window, "btnShowReport"); // the report in the chart's place
    // A known text makes a refused copy visible: no picture may arrive and the text must survive.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    click(window, "btnCopyToClipBoardBWGraph");
    EXPECT_TRUE(QGuiApplication::clipboard()->image().isNull());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("before"));

    click(window, "btnShowGraph");
    const QWidget *chart = Find<QWidget>(window, "VektGraf");
    ASSERT_NE(chart, nullptr);
    ASSERT_TRUE(chart->isVisible());
    click(window, "btnCopyToClipBoardBWGraph");
    // The chart goes out at its size on screen, unlike the enlarged pie of the allocation page.
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), chart->size());
}

TEST_F(HorseOutputCommands, WithoutTheShellsWindowsTheEmailIsNotAvailable)
{
    // The other tests look for text ids such as "PrintingTxt..."; this one checks the words the
    // user reads and so needs the real translation.
    ASSERT_TRUE(UseShippedTranslation(*AppContext::current()));
    TfrmHorse &window = openFedBella();
    // Taken away only after the window is open, so the menu item has to look at the context when
    // it is triggered.
    test.context.windows = nullptr;
    TriggerMenuItem(window, "miEmailHorse");
    EXPECT_TRUE(test.prompter.toldUser(QStringLiteral("not available")));
}

} // namespace
