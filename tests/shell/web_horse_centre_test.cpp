/*
 * Drives the web-horse centre in the main window against a fake web service, from opening its
 * window to reading the transferred horses back at a next start. The fixture extends
 * TreeCommandsTest: it serves two horses with the same name but different owners and builds the
 * centre over the shared shell, main window and work object. The transfer tests keep the order the
 * window needs: load the overview, select rows, make a stable, confirm it, transfer. They then
 * check the tree, the posts, the autosaved file or the tool button.
 */
#include "tree_commands_fixture.h"

#include "foundation/clock.h"
#include "foundation/contacts.h"
#include "network/network_http_client.h"
#include "foundation/web_service_settings.h"
#include "horses/web_horse_import.h"
#include "presentation/command_state_rules.h"
#include "shell/command_states.h"
#include "shell/user_data_store.h"
#include "shell/web_horse_centre.h"
#include "shell/web_horse_window.h"

#include <QAction>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTableView>

namespace {

using WidgetDriver::Find;

// Two horses ordered yesterday.
QByteArray WebHorseCentreOverview()
{
    // The date is reckoned from the clock, so the orders stay one day old whenever the test runs.
    // The raw strings below are cut between the quotes of the date value, and the day is put in
    // there.
    const QByteArray yesterday = Clock::today().addDays(-1).toString(QStringLiteral("dd/MM/yyyy")).toLatin1();
    return R"({"horses": [
  {"horse_id": 201, "horse_name": "Dolly", "owner_name": "Berg", "date": ")"
        + yesterday + R"("},
  {"horse_id": 202, "horse_name": "Dolly", "owner_name": "Aas & <Sons>", "date": ")"
        + yesterday + R"("}
]})";
}

// The web-horse centre as the program wires it to the main window, the tree and the autosave,
// against the fake web service.
class WebHorseCentreTest : public TreeCommandsTest
{
protected:
    void SetUp() override
    {
        // The base comes first, since the centre built at the end is handed its main window and
        // work object.
        TreeCommandsTest::SetUp();
        // ActiveWebService() is shared state outside the fixture, so the server is set again for
        // each test.
        ActiveWebService().ServerChoice = 0;
        ActiveWebService().DevelopmentServerURL = web.baseURL();
        // An ID other than zero stands for a user with an account; with 0 the centre sends no
        // requests.
        shell.State.Account.UserID = 77;
        // The second owner's name holds an ampersand and angle brackets, plain in the JSON
        // overview but escaped in the horse's XML. Both must end up as the same customer name.
        web.serveWebHorseEndpoints(
            QString(), WebHorseCentreOverview(), R"({"num_horses": 2, "num_new_horses": 2})",
            {{"201", "<Horse><Name>Dolly</Name><VarnokID>201</VarnokID><Customer Name=\"Berg\"/></Horse>"},
             {"202",
              "<Horse><Name>Dolly</Name><VarnokID>202</VarnokID><Customer Name=\"Aas &amp; &lt;Sons&gt;\"/>"
              "</Horse>"}});
        centre = std::make_unique<TWebHorseCentre>(shell, *mainform, *work, http);
    }

    void TearDown() override
    {
        // The centre goes before the base takes down what it was given to work with.
        centre.reset();
        TreeCommandsTest::TearDown();
    }

    QList<TfrmWebHorse *> openWindows() const
    {
        QList<TfrmWebHorse *> windows;
        for (QMdiSubWindow *frame : mainform->MdiArea()->subWindowList())
            if (auto *window = qobject_cast<TfrmWebHorse *>(frame->widget()))
                windows << window;
        return windows;
    }

    std::unique_ptr<TWebHorseCentre> centre;
};

TEST_F(WebHorseCentreTest, TheMenuCommandAndTheToolButtonShowOneWindow)
{
    QAction *menu = mainform->Command(QStringLiteral("miWebHorses"));
    QAction *button = mainform->Command(QStringLiteral("btnWebHorse"));
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(button, nullptr);
    // The command states after the user's data are loaded: the tool button only on line.
    TCommandStates states(
        shell, *work, [this](const QString &name) { return mainform->Command(name); }, nullptr);
    // The menu command must work off line too, so both states are tried. With no count fetcher
    // passed above, these renewals have none to ask for counts.
    shell.State.IsOnline = false;
    states.SetHorseAndStableControlVisibility();
    EXPECT_TRUE(menu->isEnabled());
    EXPECT_FALSE(button->isEnabled());
    shell.State.IsOnline = true;
    states.SetHorseAndStableControlVisibility();
    ASSERT_TRUE(button->isEnabled());

    menu->trigger();
    ASSERT_EQ(openWindows().size(), 1);
    TfrmWebHorse *first = openWindows()[0];

    // Another child window comes in front; each command brings the one centre back.
    QMdiSubWindow *otherFrame = mainform->MdiArea()->addSubWindow(new QWidget);
    otherFrame->show();
    mainform->MdiArea()->setActiveSubWindow(otherFrame);
    // Both commands are tried on the same open window, and the button once more after the menu, so
    // neither may depend on which of them opened it.
    for (QAction *command : {button, menu, button}) {
        command->trigger();
        ASSERT_EQ(openWindows().size(), 1);
        EXPECT_EQ(openWindows()[0], first);
        EXPECT_EQ(mainform->MdiArea()->activeSubWindow()->widget(), first);
        // The other window goes in front again, so the next command has to raise the centre
        // itself.
        mainform->MdiArea()->setActiveSubWindow(otherFrame);
    }

    // Closed, the next command opens a new one.
    QPointer<QWidget> frame = first->parentWidget();
    frame->close();
    // A closed frame may be deleted only later by the event loop. Without this wait the old window
    // could still be in the list and be counted with the new one.
    ASSERT_TRUE(WidgetDriver::WaitUntil([&frame] { return frame.isNull(); }));
    button->trigger();
    EXPECT_EQ(openWindows().size(), 1);
}

TEST_F(WebHorseCentreTest, AUserWithoutAnAccountGetsTheCentreSayingWhyAndNoRequestGoesOut)
{
    // SetUp built the centre while the ID was 77, so the account has to be looked up when the
    // window is shown.
    shell.State.Account.UserID = 0;
    TfrmWebHorse &window = centre->Show();
    EXPECT_TRUE(Find<QPlainTextEdit>(window, "memoStatus")
                    ->toPlainText()
                    .contains(QStringLiteral("(on line with a user ID only)")));
    EXPECT_EQ(web.requestCount(QStringLiteral("api/")), 0);
}

TEST_F(WebHorseCentreTest, TransferredStablesAreWrittenByTheNextAutosaveTick)
{
    TfrmWebHorse &window = centre->Show();
    window.btnLoadOverviewClick();
    auto *list = Find<QTableView>(window, "lvWebHorses");
    ASSERT_EQ(list->model()->rowCount(), 2);
    list->selectAll();
    window.btnMakeTransportStableClick();
    Find<QLineEdit>(window, "edStableName")->setText(QStringLiteral("Customers"));
    window.btnStableOKClick();
    window.btnTransferTotvAllClick();
    QTreeWidgetItem *stableNode = tree().FindStableNode(QStringLiteral("Customers"));
    ASSERT_NE(stableNode, nullptr);
    const int webStablePicture = tree().ImageIndexOf(stableNode);
    EXPECT_EQ(webStablePicture, tree().GetStable(QStringLiteral("Customers"))->StableIcon20pix());
    // A web stable needs a picture of its own; without this check, one picture for all stables
    // would pass.
    EXPECT_NE(webStablePicture, tree().ImageIndexOf(tree().FindStableNode(QStringLiteral("Main"))));
    // The tree shows the new horses with their pictures.
    for (const char *name : {"Dolly", "Dolly-1"}) {
        // Horse names are unique within a stable, so of the two horses called Dolly one becomes
        // "Dolly-1".
        QTreeWidgetItem *horseNode = tree().FindHorseNode(stableNode, QString::fromLatin1(name));
        ASSERT_NE(horseNode, nullptr) << name;
        EXPECT_FALSE(horseNode->icon(0).isNull()) << name;
    }
    // One post to the service for each horse transferred.
    EXPECT_EQ(web.webHorseConsultantPosts().size(), 2u);
    EXPECT_TRUE(shell.Contacts.HasContact(TContact(QStringLiteral("Aas & <Sons>"))));

    work->Store().tiAutosaveTimer();
    // The tick returns before its file is written, so the test must wait before it uses the
    // history file.
    work->Store().WaitForTickWrite();

    // The history file the tick wrote is what the next start takes for "UserData.xml".
    const QString history = work->Store().HistoryFile();
    const QString userData = work->Store().UserDataFile();
    const QString automatic = QFileInfo(work->Store().AutomaticBackupFile()).absolutePath();
    // A further tick could write again while the test restores from the file, so the timer is
    // stopped first.
    work->AutosaveTimer().stop();
    ASSERT_EQ(TUserDataStore::RestoreUserDataFromHistoryFile(history).Outcome,
              TUserDataStore::THistoryOutcome::Applied);
    QTreeWidget widget;
    TNavigationTree next(widget);
    // A second tree and store over the same folders stand for the next start; nothing is taken
    // from the first tree in memory.
    TUserDataStore store(next, QFileInfo(userData).absolutePath(), automatic);
    // The web horses carry no birth date: the start tells that they are taken for adults.
    store.BootStables();
    const TStable *stable = next.GetStable(QStringLiteral("Customers"));
    ASSERT_NE(stable, nullptr);
    // Still a web stable, under the same picture as before the start.
    EXPECT_EQ(stable->StableType(), TStableType::stWebStable);
    EXPECT_EQ(next.ImageIndexOf(next.FindStableNode(QStringLiteral("Customers"))), webStablePicture);
    EXPECT_EQ(stable->ActiveHorseList(), (QStringList{"Dolly", "Dolly-1"}));
    QStringList customers;
    for (const THorse *horse : stable->ActiveHorses())
        customers << WebHorseCustomerName(*horse);
    // Which owner's horse became "Dolly-1" does not matter here, so the names are sorted before
    // they are compared.
    customers.sort();
    EXPECT_EQ(customers, (QStringList{"Aas & <Sons>", "Berg"}));
    EXPECT_NE(next.GetStable(QStringLiteral("Main")), nullptr);
}

TEST_F(WebHorseCentreTest, TheMainWindowsCommandsAreRenewedAfterATransfer)
{
    // The main window's states as the program wires them: the web-horse button shows the service's
    // counts, asked for when the states are renewed.
    TWebHorseCountFetcher counts([] { return std::make_unique<NetworkHttpClient>(); });
    TCommandStates states(
        shell, *work, [this](const QString &name) { return mainform->Command(name); }, &counts);
    // The callback refers to the local states object, which ends with the test body while the
    // centre lives until TearDown. Nothing may renew the states through the centre in between.
    centre->RefreshCommandStates = [&states] { states.SetHorseAndStableControlVisibility(); };
    shell.State.IsOnline = true;
    QAction *button = mainform->Command(QStringLiteral("btnWebHorse"));
    ASSERT_NE(button, nullptr);
    // The hint is cleared so that a text found later must come from the renewal after the
    // transfer.
    button->setToolTip(QString());

    TfrmWebHorse &window = centre->Show();
    window.btnLoadOverviewClick();
    auto *list = Find<QTableView>(window, "lvWebHorses");
    ASSERT_EQ(list->model()->rowCount(), 2);
    list->selectAll();
    window.btnMakeTransportStableClick();
    window.btnStableOKClick();
    // Once the horses are handled the service counts none of them as new.
    web.serve(QStringLiteral("api/webhorse/count/"),
              FakeReply::withBody(R"({"num_horses": 2, "num_new_horses": 0})", "application/json"));
    // The transfer renews the states and so asks for the counts; the new reply has to be in place
    // before it. With the reply from SetUp the hint would speak of 2 new horses instead of 0.
    window.btnTransferTotvAllClick();

    // The counts arrive after the click has returned, so the test waits for the hint to change.
    EXPECT_TRUE(WidgetDriver::WaitUntil([&] { return button->toolTip() == WebHorseHint(2, 0); }))
        << button->toolTip().toStdString();
    EXPECT_EQ(button->property("ImageIndex").toInt(), WebHorseIcon(0));
}

} // namespace
