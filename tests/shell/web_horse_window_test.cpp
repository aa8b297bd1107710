/*
 * Takes the web-horse window through its whole course: load the overview, filter and sort it, put
 * horses into waiting stables, then transfer or cancel them. The fake service records the requests
 * and posts, the prompter records messages and plays scripted answers, and a vector stands for the
 * stable tree. SetUp redirects the folders and scripts the service before it opens the window,
 * which asks for the counts at once. Handlers are often called directly, so they run even where a
 * button is disabled or a change made in code raises no signal. Texts are translation keys unless
 * a test installs the shipped translation.
 */
#include "shell/web_horse_window.h"

#include "foundation/clock.h"
#include "foundation/file_names.h"
#include "foundation/preferences.h"
#include "foundation/text_file.h"
#include "foundation/translate_text.h"
#include "foundation/web_service_settings.h"
#include "horses/horse.h"
#include "horses/stable.h"
#include "horses/web_horse_import.h"
#include "support/fake_web_service.h"
#include "support/fixture_files.h"
#include "support/scoped_locale.h"
#include "support/shipped_translation.h"
#include "support/temp_known_folders.h"
#include "support/test_context.h"
#include "support/web_test_client.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Max alone has a consultant, so 3 of the 4 horses are new. Two horses share the name Dolly and
// are told apart by their owners. "North: Oslo" and "Oslo" are one region for the filter. The last
// horse has a path as its ID and as part of its name, and SetUp serves no document for it.
const QByteArray WebHorseWindowOverview = R"({"horses": [
  {"horse_id": 101, "horse_name": "Dolly", "owner_name": "Berg", "category": "Young", "date": "09/12/2022", "region": "North: Oslo"},
  {"horse_id": 102, "horse_name": "Dolly", "owner_name": "Aas", "category": "Training", "date": "08/12/2022", "region": "Bergen"},
  {"horse_id": 103, "horse_name": "Max", "owner_name": "Berg", "date": "07/12/2022", "consultant": "Kari", "region": "Oslo"},
  {"horse_id": "../../evil", "horse_name": "Evil/../x", "owner_name": "Dahl", "date": "06/12/2022"}
]})";

// Every file below the folder, relative to it, sorted.
QStringList WebHorseWindowFilesBelow(const QString &folder)
{
    QStringList files;
    const QDir base(folder);
    // Subfolders and hidden files are included, so that a file written to an unexpected place
    // shows up in a comparison too.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << base.relativeFilePath(it.next());
    files.sort();
    return files;
}

// One web horse whose every name is hostile and who brings a picture along.
const QByteArray HostileWebHorseOverview =
    R"({"horses": [{"horse_id": 104, "horse_name": "../../../etc/passwd", "owner_name": "evil", "date": "09/12/2022"}]})";

// The web-horse centre against the fake web service, on a fixed 10 December 2022.
class WebHorseWindowTest : public ::testing::Test
{
protected:
    // Also called from within a test that has deleted its window, to get a new one on the same
    // service and folders.
    void SetUp() override
    {
        UseTempKnownFolders(test.context.folders, root);
        ActiveWebService().ServerChoice = 0;
        ActiveWebService().DevelopmentServerURL = web.baseURL();
        web.serveWebHorseEndpoints(QString(), WebHorseWindowOverview, R"({"num_horses": 4, "num_new_horses": 3})",
                                   {{"101", "<Horse><Name>Dolly</Name><VarnokID>101</VarnokID></Horse>"},
                                    {"102", "<Horse><Name>Dolly</Name><VarnokID>102</VarnokID></Horse>"},
                                    {"103", "<Horse><Name>Max</Name><VarnokID>103</VarnokID></Horse>"}});
        // Comes last, since the new window sends its request for the counts to the service set up
        // above.
        window = openWindow(77);
    }

    std::unique_ptr<TfrmWebHorse> openWindow(int userID)
    {
        TWebHorseServices services;
        services.Http = &http;
        services.UserID = userID;
        // Reads treeStables anew at each call, so a name that a test adds later is seen by a
        // window that is already open.
        services.StableNames = [this] { return treeStables; };
        // Ownership passes to tree here, so the stable lives on after the window has let go of it.
        services.AddStableToTree = [this](std::unique_ptr<TStable> stable) { tree.push_back(std::move(stable)); };
        return std::make_unique<TfrmWebHorse>(std::move(services));
    }

    // A control that is missing or of another type fails the test with its name.
    template <typename T>
    T *control(const char *name)
    {
        T *found = window->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QTableView *list() { return control<QTableView>("lvWebHorses"); }
    // Gives the texts in the order of the rows shown, so it reflects both the filter and the
    // sorting.
    QStringList column(int column)
    {
        QStringList texts;
        for (int row = 0; row < list()->model()->rowCount(); ++row)
            texts << list()->model()->index(row, column).data().toString();
        return texts;
    }
    // Loads the overview of the hostile horse and puts it into a waiting stable.
    void prepareHostileHorse()
    {
        // The replies that SetUp served for the list are replaced, so row 0 is the hostile horse.
        // Its document has to be served before the stable is made, as the window fetches it on the
        // way.
        web.serve(QStringLiteral("api/webhorse/list/"),
                  FakeReply::withBody(HostileWebHorseOverview, "application/json"));
        web.serve(QStringLiteral("api/webhorse/get/104/"),
                  FakeReply::withBody(FixtureBytes(QStringLiteral("web/horses/hostile.xml")), "application/xml"));
        window->btnLoadOverviewClick();
        selectRows({0});
        window->btnMakeTransportStableClick();
        window->btnStableOKClick();
    }
    void selectRows(std::initializer_list<int> rows)
    {
        // Rows are added to the selection and not put in its place; the numbers are positions in
        // the filtered and sorted list.
        for (const int row : rows)
            list()->selectionModel()->select(list()->model()->index(row, 0),
                                             QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    TestContext test;
    TempDataRoot root;
    // Sets the date that goes into the name proposed for a new stable, 10_12_2022.
    FixedClock clock{QDateTime(QDate(2022, 12, 10), QTime(9, 0))};
    FakeWebService web;
    WebTestClient http;
    QStringList treeStables{"Home"};
    std::vector<std::unique_ptr<TStable>> tree;
    // Declared last so that it is destroyed first: it uses http, and its callbacks reach into
    // treeStables and tree.
    std::unique_ptr<TfrmWebHorse> window;
};

TEST_F(WebHorseWindowTest, LoadsFiltersAndSortsTheOverview)
{
    window->btnLoadOverviewClick();
    ASSERT_EQ(window->Overview()->Count(), 4);
    // Unhandled only at first.
    EXPECT_EQ(column(whcHorse), (QStringList{"Dolly", "Dolly", "Evil/../x"}));
    control<QCheckBox>("cbShowNewHorseCases")->setChecked(false);
    // Applies the changed check box to the list; the handler takes the sender, which the test
    // leaves out.
    window->cbTimeScopeChange(nullptr);
    EXPECT_EQ(column(whcHorse).size(), 4);

    QComboBox *regions = control<QComboBox>("cbRegions");
    // The entry for no filter, Oslo and Bergen: the two spellings of Oslo make one entry, and the
    // horse without a region adds none.
    ASSERT_EQ(regions->count(), 3);
    EXPECT_EQ(regions->itemText(0), QStringLiteral("-----"));
    regions->setCurrentIndex(1);
    // Qt emits activated for a choice by the user and not for setCurrentIndex, so the test emits
    // it itself.
    Q_EMIT regions->activated(1);
    EXPECT_EQ(column(whcHorse), (QStringList{"Dolly", "Max"})); // Oslo, both spellings
    regions->setCurrentIndex(0);
    Q_EMIT regions->activated(0);
    EXPECT_EQ(column(whcHorse).size(), 4);

    // A click on the date column puts the oldest first: 6 December is Evil/../x, the 7th Max, the
    // 8th and 9th the two Dollys.
    window->lvWebHorsesColumnClick(whcOrdered);
    EXPECT_EQ(column(whcHorse), (QStringList{"Evil/../x", "Max", "Dolly", "Dolly"}));
    window->lvWebHorsesColumnClick(whcKey);
    EXPECT_EQ(column(whcHorse), (QStringList{"Evil/../x", "Max", "Dolly", "Dolly"}));
}

TEST_F(WebHorseWindowTest, OverviewRepliesThatFailAreToldAndLeaveNoRows)
{
    ASSERT_TRUE(UseShippedTranslation(test.context));
    const struct
    {
        // Two messages are told apart. A reply that arrives but holds no overview is an error in
        // the data; one that breaks off or never comes is a failed update.
        const char *name;
        FakeReply reply;
        const char *told;
    } cases[] = {
        {"missing", FakeReply::withStatus(404, "gone"), "Error in webhorse overview data"},
        {"empty", FakeReply::withBody(""), "Error in webhorse overview data"},
        {"malformed", FakeReply::withBody("{\"horses\": 7}"), "Error in webhorse overview data"},
        {"truncated", FakeReply::truncated("{\"horses\": [{\"horse_id\": 1}"), "Error: WebHorse-Varnok Updatefailure"},
        {"late", FakeReply::hanging(), "Error: WebHorse-Varnok Updatefailure"},
    };
    // Lets the hanging reply run into its time-out soon instead of after the usual wait.
    http.timeOutQuicklyOn(QStringLiteral("api/webhorse/list/"));
    for (const auto &c : cases) {
        web.serve(QStringLiteral("api/webhorse/list/"), c.reply);
        // Without this a message from the case before could satisfy the check.
        test.prompter.clearMessages();
        window->btnLoadOverviewClick();
        EXPECT_TRUE(test.prompter.toldUser(QString::fromLatin1(c.told))) << c.name;
        EXPECT_EQ(list()->model()->rowCount(), 0) << c.name;
    }
}

TEST_F(WebHorseWindowTest, PreparesTransportStablesAndTransfersThemTellingTheService)
{
    // Fixes the locale, so that the date in the proposed name does not depend on the machine the
    // test runs on.
    ScopedLocale german(QLocale(QLocale::German, QLocale::Germany));
    // The tree already has the name ending in -1, so the window has to propose -2.
    treeStables << QStringLiteral("WStableTxt 10_12_2022-1");
    window->btnLoadOverviewClick();
    selectRows({0, 1});
    window->btnMakeTransportStableClick();
    EXPECT_EQ(control<QLineEdit>("edStableName")->text(), QStringLiteral("WStableTxt 10_12_2022-2"));
    // A name of the tree in another letter case is refused and the stable stays under preparation.
    control<QLineEdit>("edStableName")->setText(QStringLiteral("home"));
    window->btnStableOKClick();
    EXPECT_TRUE(test.prompter.toldUser(QStringLiteral("StableNameTxt existsTxt")));
    EXPECT_TRUE(window->TransportStables().empty());
    control<QLineEdit>("edStableName")->setText(QStringLiteral("Customers"));
    window->btnStableOKClick();
    ASSERT_EQ(window->TransportStables().size(), 1u);
    // Both horses are called Dolly, and names are unique within a stable: the second becomes
    // Dolly-1.
    EXPECT_EQ(window->TransportStables()[0]->ActiveHorseList(), (QStringList{"Dolly", "Dolly-1"}));
    // Horses put into a waiting stable leave the overview: 4 less 2.
    EXPECT_EQ(window->Overview()->Count(), 2);

    web.serve(QStringLiteral("api/webhorse/get/103/"), FakeReply::withStatus(404));
    window->btnTransferTotvAllClick();
    ASSERT_EQ(tree.size(), 1u);
    EXPECT_EQ(tree[0]->StableName(), QStringLiteral("Customers"));
    // One post for each horse, in the order they have in the stable, with the user's ID as the new
    // consultant.
    ASSERT_EQ(web.webHorseConsultantPosts().size(), 2u);
    for (const auto &fields : web.webHorseConsultantPosts())
        EXPECT_EQ(fields.value(QStringLiteral("UserID")), QByteArray("77"));
    EXPECT_EQ(web.webHorseConsultantPosts()[0].value(QStringLiteral("HorseID")), QByteArray("101"));
    EXPECT_EQ(web.webHorseConsultantPosts()[1].value(QStringLiteral("HorseID")), QByteArray("102"));
}

// The service keeps who handles each horse: a transferred horse is no longer new in the list and
// the counts, and one set back to unhandled is new again.
TEST_F(WebHorseWindowTest, TheServiceListsATransferredHorseAsHandledAndAResetOneAsNew)
{
    // Looks for horse and customer together, because there are two Dollys. No value means that no
    // row shows the horse; an empty text means that the row is there and nobody handles the horse.
    const auto handledBy = [this](const QString &horse, const QString &customer) {
        for (int row = 0; row < list()->model()->rowCount(); ++row)
            if (column(whcHorse)[row] == horse && column(whcCustomer)[row] == customer)
                return std::optional<QString>(column(whcHandledBy)[row]);
        return std::optional<QString>();
    };
    auto *counts = control<QLabel>("lblCounts");
    ASSERT_EQ(counts->text(), QStringLiteral("WebHorsesTxt: TotalTxt 4, new_nTxt 3"));
    window->btnLoadOverviewClick();
    ASSERT_EQ(handledBy(QStringLiteral("Dolly"), QStringLiteral("Berg")), QString());
    selectRows({0});
    window->btnMakeTransportStableClick();
    window->btnStableOKClick();
    control<QPushButton>("btnTransferTotvAll")->click();
    ASSERT_EQ(tree.size(), 1u);
    // The total stays at 4 and the new ones go from 3 to 2: the transfer posted the user as her
    // consultant and the window asked for the counts again.
    EXPECT_EQ(counts->text(), QStringLiteral("WebHorsesTxt: TotalTxt 4, new_nTxt 2"));

    // A new load: only the unhandled horses leave her out; all of them show her handled by the user.
    window->btnLoadOverviewClick();
    ASSERT_TRUE(control<QCheckBox>("cbShowNewHorseCases")->isChecked());
    EXPECT_EQ(handledBy(QStringLiteral("Dolly"), QStringLiteral("Berg")), std::nullopt);
    EXPECT_EQ(column(whcHorse), (QStringList{"Dolly", "Evil/../x"})) << "Dolly of Aas is still new";
    control<QCheckBox>("cbShowNewHorseCases")->setChecked(false);
    // With the filter off she is listed again, now with her consultant.
    window->cbTimeScopeChange(nullptr);
    EXPECT_EQ(handledBy(QStringLiteral("Dolly"), QStringLiteral("Berg")), QStringLiteral("User 77"));

    // Her reset makes her new again, for the next load and the counts.
    const int row = int(column(whcCustomer).indexOf(QStringLiteral("Berg")));
    // Berg owns Max too, and indexOf gives the first match. The check makes sure that the reset
    // below gets the row of Dolly.
    ASSERT_EQ(column(whcHorse)[row], QStringLiteral("Dolly"));
    test.prompter.expectQuestion(QStringLiteral("SetHorseToUnhandledTxt ?"), mrYes);
    window->ResetHandledBy(row);
    // Asks the service again, so the label shows what it keeps after the reset and not a figure
    // worked out in the window.
    window->ShowWebHorseCounts();
    EXPECT_EQ(counts->text(), QStringLiteral("WebHorsesTxt: TotalTxt 4, new_nTxt 3"));
    window->btnLoadOverviewClick();
    control<QCheckBox>("cbShowNewHorseCases")->setChecked(true);
    window->cbTimeScopeChange(nullptr);
    // The filter is on once more, so an empty text here means two things: she is in the list of
    // unhandled horses, and no name stands beside her.
    EXPECT_EQ(handledBy(QStringLiteral("Dolly"), QStringLiteral("Berg")), QString());
}

TEST_F(WebHorseWindowTest, AFailedHandledByPostNamesTheHorsesNotTold)
{
    ASSERT_TRUE(UseShippedTranslation(test.context));
    // The service refuses the post, which comes after the horse was fetched and prepared without
    // trouble.
    web.serve(QStringLiteral("api/webhorse/update_consultant/"), FakeReply::withStatus(500, "down"));
    window->btnLoadOverviewClick();
    selectRows({0});
    window->btnMakeTransportStableClick();
    window->btnStableOKClick();
    window->btnTransferTotvAllClick();
    ASSERT_EQ(tree.size(), 1u); // the transfer goes on
    EXPECT_TRUE(test.prompter.toldUser(QStringLiteral("Horse Dolly: Server did not receive data")));
    // From the closing summary, which lists the horses not told as stable name, colon, horse
    // names. The stable has its proposed name here, so just the end is compared.
    EXPECT_TRUE(test.prompter.toldUser(QStringLiteral(": Dolly")));
}

TEST_F(WebHorseWindowTest, AHorseThatIsNotDeliveredIsToldAndLeftOut)
{
    ASSERT_TRUE(UseShippedTranslation(test.context));
    window->btnLoadOverviewClick();
    selectRows({2}); // the hostile ID: the service knows no such horse
    window->btnMakeTransportStableClick();
    window->btnStableOKClick();
    ASSERT_EQ(window->TransportStables().size(), 1u);
    // The stable is made all the same and waits with no horse in it.
    EXPECT_TRUE(window->TransportStables()[0]->ActiveHorseList().isEmpty());
    EXPECT_TRUE(test.prompter.toldUser(QStringLiteral("Evil/../x: \r\nError loading from Vandrel server")));
    // The slashes of the ID are sent as %2F, so the ID stays one part of the address and cannot
    // lead to another one on the service.
    EXPECT_EQ(web.requestCount(QStringLiteral("api/webhorse/get/..%2F..%2Fevil/")), 1);
}

// A user without an account on the web service has the user ID 0, which the service reads as
// "unhandled": every horse such a user transferred would be set back to unhandled.
TEST_F(WebHorseWindowTest, WithoutAUserIDTheCentreAsksTheServiceNothingAndSaysWhy)
{
    ASSERT_TRUE(UseShippedTranslation(test.context));
    // The window that SetUp opened with user ID 77 has asked for the counts already, so the test
    // compares with this number and not with zero.
    const std::size_t before = web.requests().size();
    window = openWindow(0);
    const QString why = TranslateKey("WebHorsesTxt") + QStringLiteral(": ");
    const QString onlyWithUserID = QStringLiteral("(on line with a user ID only)");
    EXPECT_TRUE(control<QPlainTextEdit>("memoStatus")->toPlainText().contains(onlyWithUserID));
    // The button is disabled, but the calls below go straight to the handlers, which have to
    // refuse by themselves.
    EXPECT_FALSE(control<QPushButton>("btnLoadOverview")->isEnabled());

    // Each command that would ask the service refuses and says why.
    window->btnLoadOverviewClick();
    EXPECT_TRUE(test.prompter.toldUser(why)) << "the overview";
    EXPECT_TRUE(test.prompter.toldUser(onlyWithUserID));
    // The load was refused, so the list has no rows and nothing gets selected. The steps still
    // run, to show that they send no request either.
    selectRows({0, 1});
    window->btnMakeTransportStableClick();
    window->btnStableOKClick();
    // The refused overview gave the same text; it has to go before the transfer is checked.
    test.prompter.clearMessages();
    window->btnTransferTotvAllClick();
    EXPECT_TRUE(test.prompter.toldUser(onlyWithUserID)) << "the transfer";
    window->ResetHandledBy(0);
    window->ShowWebHorseCounts();

    EXPECT_EQ(web.requests().size(), before);
    EXPECT_TRUE(web.webHorseConsultantPosts().empty());
    EXPECT_TRUE(tree.empty());
}

TEST_F(WebHorseWindowTest, ARightClickResetsAHandledHorseWithZero)
{
    window->btnLoadOverviewClick();
    control<QCheckBox>("cbShowNewHorseCases")->setChecked(false);
    window->cbTimeScopeChange(nullptr);
    // With the filter off Max is in row 2, the one horse that has a consultant.
    ASSERT_EQ(column(whcHandledBy)[2], QStringLiteral("Kari"));
    test.prompter.expectQuestion(QStringLiteral("SetHorseToUnhandledTxt ?"), mrYes);
    window->ResetHandledBy(2);
    ASSERT_EQ(web.webHorseConsultantPosts().size(), 1u);
    EXPECT_EQ(web.webHorseConsultantPosts()[0].value(QStringLiteral("HorseID")), QByteArray("103"));
    EXPECT_EQ(web.webHorseConsultantPosts()[0].value(QStringLiteral("UserID")), QByteArray("0"));
    // The row is updated at once, without a new load of the overview. Max was the only handled
    // horse, so the whole column is empty now.
    EXPECT_TRUE(column(whcHandledBy).join(QString()).isEmpty());
}

TEST_F(WebHorseWindowTest, ARightClickLeavesThePicturesFolderAsItWas)
{
    // A horse of the tree has the picture name that the horse fetched for the reset brings along.
    const QString pictures = TPreferences::UserDataImageFolder();
    ASSERT_TRUE(QDir().mkpath(pictures));
    const QString treePicture = pictures + QStringLiteral("Kari Nordmann_bella photo.png");
    // The content differs from any real picture, so the test notices a file that was overwritten
    // as well as one that was added or deleted.
    ASSERT_TRUE(SaveBytesToFile(treePicture, QByteArray("the tree horse's picture")));
    web.serve(QStringLiteral("api/webhorse/get/103/"),
              FakeReply::withBody(FixtureBytes(QStringLiteral("web/horses/full.xml")), "application/xml"));
    window->btnLoadOverviewClick();
    control<QCheckBox>("cbShowNewHorseCases")->setChecked(false);
    window->cbTimeScopeChange(nullptr);
    // The horse's document is fetched for the question whatever the answer is, so the folder is
    // compared after a no and after a yes.
    for (const int answer : {mrNo, mrYes}) {
        test.prompter.expectQuestion(QStringLiteral("SetHorseToUnhandledTxt ?"), answer);
        window->ResetHandledBy(2);
        EXPECT_EQ(WebHorseWindowFilesBelow(pictures), QStringList{QStringLiteral("Kari Nordmann_bella photo.png")})
            << answer;
        EXPECT_EQ(LoadFileBytes(treePicture).value_or(QByteArray()), QByteArray("the tree horse's picture"));
    }
    // The no sent nothing; the one post comes from the yes.
    EXPECT_EQ(web.webHorseConsultantPosts().size(), 1u);
}

TEST_F(WebHorseWindowTest, HorseRepliesThatFailAreToldAndTheRowIsLeftOut)
{
    ASSERT_TRUE(UseShippedTranslation(test.context));
    const struct
    {
        // Unlike the overview, a horse has one message for every kind of failure. The delayed
        // document is a valid one and is refused only because it comes at 20 times the time-out.
        const char *name;
        FakeReply reply;
    } cases[] = {
        {"missing", FakeReply::withStatus(404, "no such horse")},
        {"slower than the time-out",
         FakeReply::delayed(20 * ShortWebTimeoutMs, "<Horse><Name>Late</Name><VarnokID>101</VarnokID></Horse>")},
        {"malformed", FakeReply::withBody("<Horse><Name>Cut</Name")},
        {"truncated", FakeReply::truncated("<Horse><Name>Dolly</Name><VarnokID>101</VarnokID></Horse>")},
        {"another document", FakeReply::withBody("<Stable><Name>Dolly</Name></Stable>")},
    };
    http.timeOutQuicklyOn(QStringLiteral("api/webhorse/get/"));
    for (const auto &c : cases) {
        web.serve(QStringLiteral("api/webhorse/get/101/"), c.reply);
        test.prompter.clearMessages();
        // Loading again brings back horse 101, which the round before had moved out of the list,
        // so row 0 meets the failing reply each time.
        window->btnLoadOverviewClick();
        selectRows({0});
        window->btnMakeTransportStableClick();
        window->btnStableOKClick();
        ASSERT_FALSE(window->TransportStables().empty()) << c.name;
        // The stables of earlier rounds are still waiting, so the one just made is the last.
        EXPECT_TRUE(window->TransportStables().back()->ActiveHorseList().isEmpty()) << c.name;
        EXPECT_TRUE(test.prompter.toldUser(QStringLiteral("Dolly: \r\nError loading from Vandrel server"))) << c.name;
    }
}

TEST_F(WebHorseWindowTest, AHostileHorseKeepsItsTextsAndWritesOnlyIntoItsFolders)
{
    const QString dataRoot = TPreferences::Vandrel3RootFolder();
    // Taken before the horse is fetched. What the window writes is found further down as the
    // difference between two listings of the whole temporary root.
    const QStringList before = WebHorseWindowFilesBelow(root.path());
    prepareHostileHorse();
    ASSERT_EQ(window->TransportStables().size(), 1u);
    ASSERT_EQ(window->TransportStables()[0]->ActiveHorses().size(), 1u);
    const THorse &horse = *window->TransportStables()[0]->ActiveHorses()[0];
    // The horse's name becomes a file name of the stable's folder, so it takes its legal form.
    EXPECT_EQ(horse.HorseName, LegalizeFileName(QStringLiteral("../../../etc/passwd")));
    // The customer name is not used as a file name here and keeps its slashes and brackets, before
    // and after the transfer.
    EXPECT_EQ(WebHorseCustomerName(horse), QStringLiteral("../../..\\..\\evil}]"));
    EXPECT_FALSE(horse.Data.ImageFileName.contains(QLatin1Char('/')));

    QStringList added = WebHorseWindowFilesBelow(root.path());
    for (const QString &file : before)
        added.removeOne(file);
    ASSERT_FALSE(added.isEmpty());
    const QStringList folders{TPreferences::UserDataImageFolder(), TPreferences::MyFeedAnalysesFolder()};
    // Each new file has to lie directly in one of the two folders. The rest of the path after the
    // folder may hold no slash, which rules out subfolders and a way back up through "..".
    for (const QString &file : added) {
        const QString path = root.filePath(file);
        EXPECT_TRUE(std::any_of(folders.begin(), folders.end(), [&path](const QString &folder) {
            return path.startsWith(folder) && !path.mid(folder.size()).contains(u'/');
        })) << file.toStdString();
    }

    // Copied, because the transfer takes the stable away from the window and the horse is looked
    // up by name in the tree.
    const QString horseName = horse.HorseName;
    window->btnTransferTotvAllClick();
    ASSERT_EQ(tree.size(), 1u);
    const THorse *inTree = tree[0]->GetHorse(horseName);
    ASSERT_NE(inTree, nullptr);
    EXPECT_EQ(WebHorseCustomerName(*inTree), QStringLiteral("../../..\\..\\evil}]"));
}

TEST_F(WebHorseWindowTest, CancellingOrClosingDiscardsThePicturesTheHorsesBrought)
{
    // Three ways to give up waiting stables, the last of them through the window's destructor. The
    // rounds share one fixture; a window that was cancelled or closed is used again for the next.
    enum class Discard { CancelTransfer, CloseWindow, DeleteWindow };
    for (const Discard how : {Discard::CancelTransfer, Discard::CloseWindow, Discard::DeleteWindow}) {
        SCOPED_TRACE(int(how));
        // Files a careless delete by the picture's stored name might reach.
        const QString outside = root.write(QStringLiteral("My Documents/Vandrel3/UserData.xml"), "<StableCollection/>");
        prepareHostileHorse();
        ASSERT_EQ(window->TransportStables().size(), 1u);
        const THorse &horse = *window->TransportStables()[0]->ActiveHorses()[0];
        ASSERT_EQ(horse.Data.HorseImageSource, THorseImageSource::hiUserHorse);
        // Built before the stables are discarded, since horse refers into a stable that is gone
        // afterwards.
        const QString picture = TPreferences::UserDataImageFolder() + horse.Data.ImageFileName;
        ASSERT_TRUE(QFile::exists(picture)) << picture.toStdString();

        if (how == Discard::CancelTransfer) {
            window->btnCancelTransferClick();
            EXPECT_TRUE(window->TransportStables().empty());
        } else if (how == Discard::CloseWindow) {
            window->close();
            EXPECT_TRUE(window->TransportStables().empty());
        } else {
            window.reset();
        }
        EXPECT_FALSE(QFile::exists(picture));
        EXPECT_TRUE(QFile::exists(outside));
        EXPECT_TRUE(tree.empty());
        EXPECT_EQ(web.webHorseConsultantPosts().size(), 0u);
        // Only deleting the window leaves none behind; SetUp makes another and restores the usual
        // replies.
        if (!window)
            SetUp();
    }
}

TEST_F(WebHorseWindowTest, TheTransferAsksForAnotherNameWhenTheTreeGainedTheStablesName)
{
    window->btnLoadOverviewClick();
    selectRows({0});
    window->btnMakeTransportStableClick();
    control<QLineEdit>("edStableName")->setText(QStringLiteral("Customers"));
    window->btnStableOKClick();
    // The Dolly of Berg is waiting in Customers, so row 0 is now the Dolly of Aas, horse 102.
    selectRows({0});
    window->btnMakeTransportStableClick();
    control<QLineEdit>("edStableName")->setText(QStringLiteral("Second"));
    window->btnStableOKClick();
    ASSERT_EQ(window->TransportStables().size(), 2u);

    // Made in the tree after Stable OK, in another letter case.
    treeStables << QStringLiteral("CUSTOMERS");
    // The first answer is refused for the slash, the second because it equals CUSTOMERS but for
    // letter case. The third is free and legal. The question comes back until a name will do.
    test.prompter.expectStringEdit(QStringLiteral("NameExistsTxt"), QStringLiteral("Bad/Name"))
        .expectStringEdit(QStringLiteral("NameExistsTxt"), QStringLiteral("customers"))
        .expectStringEdit(QStringLiteral("NameExistsTxt"), QStringLiteral("Customers 2"));
    window->btnTransferTotvAllClick();
    ASSERT_EQ(tree.size(), 2u);
    // The renamed stable keeps its place: it goes into the tree before Second, with its horse.
    EXPECT_EQ(tree[0]->StableName(), QStringLiteral("Customers 2"));
    EXPECT_EQ(tree[0]->ActiveHorseList(), (QStringList{"Dolly"}));
    EXPECT_EQ(tree[1]->StableName(), QStringLiteral("Second"));
    EXPECT_EQ(web.webHorseConsultantPosts().size(), 2u);
    EXPECT_TRUE(window->TransportStables().empty());
}

TEST_F(WebHorseWindowTest, AStableWhoseRenamingIsEndedStaysWaitingAndTheOthersGoOn)
{
    window->btnLoadOverviewClick();
    selectRows({0});
    window->btnMakeTransportStableClick();
    control<QLineEdit>("edStableName")->setText(QStringLiteral("Customers"));
    window->btnStableOKClick();
    selectRows({0});
    window->btnMakeTransportStableClick();
    control<QLineEdit>("edStableName")->setText(QStringLiteral("Second"));
    window->btnStableOKClick();

    treeStables << QStringLiteral("customers");
    // No value stands for a user who cancels the edit. The window then asks whether to end the
    // task, and yes gives up the renaming of this one stable.
    test.prompter.expectStringEdit(QStringLiteral("NameExistsTxt"), std::nullopt)
        .expectQuestion(QStringLiteral("TerminateTaskTxt"), mrYes);
    window->btnTransferTotvAllClick();
    ASSERT_EQ(tree.size(), 1u);
    EXPECT_EQ(tree[0]->StableName(), QStringLiteral("Second"));
    // The service hears only of the horse that went into the tree.
    ASSERT_EQ(web.webHorseConsultantPosts().size(), 1u);
    EXPECT_EQ(web.webHorseConsultantPosts()[0].value(QStringLiteral("HorseID")), QByteArray("102"));
    // The stable that could not be renamed is kept with its old name, so the user can try the
    // transfer again or cancel it.
    ASSERT_EQ(window->TransportStables().size(), 1u);
    EXPECT_EQ(window->TransportStables()[0]->StableName(), QStringLiteral("Customers"));
}

TEST_F(WebHorseWindowTest, AHandledByPostWithoutReplyIsToldAsItsOwnFailure)
{
    ASSERT_TRUE(UseShippedTranslation(test.context));
    // The hanging second post would otherwise hold up the test for the client's usual time-out.
    http.timeOutQuicklyOn(QStringLiteral("api/webhorse/update_consultant/"));
    window->btnLoadOverviewClick();
    selectRows({0, 1});
    window->btnMakeTransportStableClick();
    control<QLineEdit>("edStableName")->setText(QStringLiteral("Customers"));
    window->btnStableOKClick();
    // The first post is answered, the second never.
    int posts = 0;
    // Horses are posted in stable order, so the first call is for Dolly and the second for
    // Dolly-1.
    web.serveWith(QStringLiteral("api/webhorse/update_consultant/"), [&posts](const FakeRequest &) {
        return ++posts == 1 ? FakeReply::withBody("{\"updated\": true}") : FakeReply::hanging();
    });
    window->btnTransferTotvAllClick();
    ASSERT_EQ(tree.size(), 1u);
    // The post that got no answer is not sent a second time.
    EXPECT_EQ(posts, 2);
    EXPECT_TRUE(test.prompter.toldUser(QStringLiteral("Horse Dolly-1: Server did not receive data")));
    // The summary names the horse as it is called in the stable, Dolly-1, and leaves out Dolly,
    // whose post was answered.
    EXPECT_TRUE(test.prompter.toldUser(QStringLiteral("Server did not receive data\r\nCustomers: Dolly-1")));
    EXPECT_FALSE(test.prompter.toldUser(QStringLiteral("Customers: Dolly\r\n")));
    // The word stands in the answer to the first post. Finding it in a message would mean that the
    // failure of the second was told with the reply of the first.
    for (const QString &message : test.prompter.messages())
        EXPECT_FALSE(message.contains(QStringLiteral("updated"))) << message.toStdString();
}

} // namespace
