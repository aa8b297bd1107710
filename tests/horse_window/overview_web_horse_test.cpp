// The overview page of a web horse: its PDF reports opened through the desktop, its analyses
// imported as the owner's feeds (a damaged one reported), and the owner's contact.
#include "foundation/language_organizer.h"
#include "foundation/preferences.h"
#include "nutrition/feed.h"
#include "nutrition/feed_collection.h"
#include "nutrition/nutrition_context.h"
#include "support/fake_shell_windows.h"
#include "support/url_recorder.h"
#include "windows/horse/overview_page.h"

#include "horse_window_fixture.h"

#include <QFile>
#include <QPushButton>

namespace {
using enum THorseTab;

// Clicks the report, import, owner and new-feed buttons on the overview of a horse whose diary is
// a list of file names. SetUp prepares the feed collections, the active country and a folder with
// two PDF files, one good XML file and one damaged one; webHorse then writes the same four names
// into the diary, so the two must be kept in step. Results are read from the recorded URLs, the
// prompter's messages, the user's feed collection and the calls noted by the fakes.
class OverviewWebHorse : public HorseWindowTest
{
protected:
    void SetUp() override
    {
        HorseWindowTest::SetUp();
        bool corrupt = false;
        Nutrition().FeedSystem.LoadUserFeedCollection(corrupt); // none yet: an empty collection of its file
        Nutrition().FeedSystem.BuildMergedFeedCollection();
        // The analyses are Norwegian laboratory files: the user is a Norwegian one.
        if (!test.context.LanguageOrganizer)
            test.context.LanguageOrganizer = std::make_unique<TLanguageOrganizer>();
        // The organizer may already have been there and hold the country, so it is added only when
        // absent. A failed ASSERT in SetUp also keeps the test body from running.
        if (!test.context.LanguageOrganizer->HasCountry(47)) {
            ASSERT_TRUE(test.context.LanguageOrganizer->AddCountry(47));
        }
        test.context.LanguageOrganizer->SetActiveCountry(47);
        analyses = TPreferences::MyFeedAnalysesFolder();
        // QFile does not create folders, so the path must exist before the first file is written.
        QDir().mkpath(analyses);
        writeAnalysisFile(QStringLiteral("Ann_hay.pdf"), "%PDF-1.4 hay");
        writeAnalysisFile(QStringLiteral("Ann_straw.pdf"), "%PDF-1.4 straw");
        QFile good(QStringLiteral(VANDREL_FIXTURES_DIR "/laboratory/eurofins_norge.xml"));
        ASSERT_TRUE(good.open(QIODevice::ReadOnly));
        writeAnalysisFile(QStringLiteral("Ann_hay.xml"), good.readAll());
        // The text breaks off inside a tag, so it is not well-formed XML and cannot be read as an
        // analysis.
        writeAnalysisFile(QStringLiteral("Ann_damaged.xml"), "<?xml version=\"1.0\"?><FeedAnalysis><Dry");
    }

    // Needs analyses to be set. A failed ASSERT here leaves only this helper, so SetUp itself
    // would go on to its next line.
    void writeAnalysisFile(const QString &name, const QByteArray &bytes)
    {
        QFile file(QDir(analyses).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The file is closed when it goes out of scope, so the bytes are on disk when the helper
        // returns.
        file.write(bytes);
    }

    THorse &webHorse()
    {
        THorse &horse = addHorse(QStringLiteral("Bella"));
        horse.HorseOwner = QStringLiteral("Ann");
        // The order matters: the first test expects the reports to open in the order of these
        // lines.
        horse.FDiaryStream = QByteArrayLiteral("Ann_hay.pdf\r\nAnn_straw.pdf\r\nAnn_hay.xml\r\nAnn_damaged.xml");
        return horse;
    }

    QString analyses;
};

TEST_F(OverviewWebHorse, OpensBothReportsImportsOneFeedAndReportsTheOther)
{
    THorse &horse = webHorse();
    TfrmHorse &window = open(horse);
    auto &page = *Find<THorseOverviewPage>(window, "tsHorseOverview");
    EXPECT_TRUE(Find<QWidget>(page, "paWebControls")->isVisible());
    EXPECT_TRUE(Find<QPushButton>(page, "btnShowPDFFiles")->isVisible());
    EXPECT_TRUE(Find<QPushButton>(page, "btnEnterFeedXML")->isVisible());

    UrlRecorder desktop({QStringLiteral("file")});
    Click(page, "btnShowPDFFiles");
    EXPECT_TRUE(test.prompter.toldUser(QStringLiteral("2 ReportsTxt")));
    // The two XML names in the diary are not opened as reports. The count is asserted because the
    // next lines index the list.
    ASSERT_EQ(desktop.opened.size(), 2);
    EXPECT_EQ(desktop.opened[0].toLocalFile(), QDir(analyses).filePath(QStringLiteral("Ann_hay.pdf")));
    EXPECT_EQ(desktop.opened[1].toLocalFile(), QDir(analyses).filePath(QStringLiteral("Ann_straw.pdf")));

    // Drops the report message, so that the checks below see only what the import says.
    test.prompter.clearMessages();
    Click(page, "btnEnterFeedXML");
    // The number counts the XML files named, the damaged one included, and not the feeds gained.
    EXPECT_TRUE(test.prompter.toldUser(QStringLiteral("ImportTxt 2 XML-filesTxt")));
    EXPECT_TRUE(test.prompter.toldUser(QStringLiteral("ErrorImportingTxt fileTxt\r\n\r\nAnn_damaged.xml")));
    const TFeedCollection &userFeeds = *Nutrition().FeedSystem.GUserFeedCollection;
    // One feed from two files: the damaged one added nothing. It also makes begin() below valid.
    ASSERT_EQ(userFeeds.Count(), 1);
    const int ID = userFeeds.Feeds().begin()->first;
    EXPECT_TRUE(userFeeds.GetFeed(ID)->FeedName.startsWith(QStringLiteral("Ann_")));
    EXPECT_TRUE(test.prompter.toldUser(userFeeds.GetFeed(ID)->FeedName + QStringLiteral(" addedTxt fromTxt")));
    // The new feed must be in the horse's own list and in the stable's list under the same ID.
    EXPECT_TRUE(horse.FeedList()->HasFeed(ID));
    EXPECT_TRUE(stable.stableList.HasFeed(ID));
    EXPECT_TRUE(QFile::exists(userFeeds.CollFileName())) << "the user's feeds were saved";
    EXPECT_TRUE(Find<QPushButton>(page, "btnShowRationSheet")->isVisible()) << "the ration part was refreshed";
    // The import changed data, so closing asks whether to save; the answer must be waiting before
    // closeWindow.
    test.prompter.expectQuestion(QStringLiteral("SaveChangedDataTxt"), mrNo);
    EXPECT_TRUE(closeWindow(horse));
}

TEST_F(OverviewWebHorse, MissingReportIsNamedAndOwnerOpensTheContact)
{
    THorse &horse = webHorse();
    // The diary still names this file, so the page looks for a report that is gone.
    QFile::remove(QDir(analyses).filePath(QStringLiteral("Ann_straw.pdf")));
    FakeShellWindows shellWindows;
    test.context.windows = &shellWindows;
    TfrmHorse &window = open(horse);
    UrlRecorder desktop({QStringLiteral("file")});
    Click(window, "btnShowPDFFiles");
    // The missing report does not keep the other one from opening.
    EXPECT_EQ(desktop.opened.size(), 1);
    EXPECT_TRUE(test.prompter.toldUser(QStringLiteral("FileNotFoundTxt:\r\nAnn_straw.pdf")));

    Click(window, "btnShowHorseOwner");
    EXPECT_EQ(shellWindows.contactsShown, QStringList({QStringLiteral("Ann")}));
    // The context holds a plain pointer to a local object, so it is cleared before that object
    // goes out of scope. The checks above are all EXPECT, which never leave the test early and
    // skip this line.
    test.context.windows = nullptr;
}

// The new-feed button of a web horse opens her stable list's new-feed page; a horse whose stable
// has no feed list cannot make one there.
TEST_F(OverviewWebHorse, TheNewFeedButtonOpensTheStableListsNewFeedPage)
{
    THorse &horse = webHorse();
    TfrmHorse &window = open(horse);
    auto *newFeed = Find<QPushButton>(window, "btnMakeNewHorseFeed");
    // The button may appear only some time after open returns, so its visibility is waited for.
    ASSERT_TRUE(WaitUntil([&] { return newFeed->isVisible(); }));
    ASSERT_TRUE(newFeed->isEnabled());
    Click(window, "btnMakeNewHorseFeed");
    // The filter leaves out other recorded calls; comparing the whole list also shows that the
    // page was opened just once.
    EXPECT_EQ(stable.calls.filter(QStringLiteral("new feed")), QStringList{QStringLiteral("new feed Bella")});
    EXPECT_TRUE(closeWindow(horse));

    // Set before the second window is opened, so that its page finds no stable list from the
    // start.
    stable.hasStableList = false;
    THorse &other = addHorse(QStringLiteral("Listless"));
    // A single PDF name in the diary is enough for the new-feed button to be shown; no owner is
    // needed.
    other.FDiaryStream = QByteArrayLiteral("Ann_hay.pdf");
    TfrmHorse &otherWindow = open(other);
    auto *otherNewFeed = Find<QPushButton>(otherWindow, "btnMakeNewHorseFeed");
    ASSERT_TRUE(WaitUntil([&] { return otherNewFeed->isVisible(); }));
    EXPECT_FALSE(otherNewFeed->isEnabled());
    EXPECT_TRUE(closeWindow(other));
}

} // namespace
