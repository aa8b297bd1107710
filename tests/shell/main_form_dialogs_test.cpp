/*
 * Drives the contacts, find and server dialogs as the user reaches them, by triggering the main
 * window's commands or by clicking in the dialog itself. TMainFormDialogs is built over the
 * fixture's main window and its Windows() stand in the shell's context, so that commands and
 * CurrentShellWindows() end in its dialogs. In the server tests a typed root goes from the edit
 * field through dialogsClient to the fixture's web service, and the outcome shows in the buttons,
 * the labels and the prompter. Answers to modal dialogs and questions are set up before the click
 * or command that raises them.
 */
#include "tree_commands_fixture.h"

#include "foundation/contacts.h"
#include "foundation/preferences.h"
#include "foundation/translate_text.h"
#include "foundation/web_service_settings.h"
#include "foundation/web_service_urls.h"
#include "shell/contacts_dialog.h"
#include "shell/find_horse_dialog.h"
#include "shell/main_form_dialogs.h"
#include "shell/servers_dialog.h"
#include "support/web_test_client.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>

namespace {

using WidgetDriver::Find;

// A child window that refuses to close, as one whose user answered Cancel.
class RefusingChildWindow : public QWidget
{
public:
    // Counts the close requests, so that a test can tell a window that was asked and refused from
    // one that was not asked.
    int asked = 0;

protected:
    void closeEvent(QCloseEvent *event) override
    {
        ++asked;
        event->ignore();
    }
};

// The main window's dialogs as the program wires them, over the fixture's main window.
class MainFormDialogsTest : public TreeCommandsTest
{
protected:
    void SetUp() override
    {
        TreeCommandsTest::SetUp();
        // Needs the main window and the work that the base's SetUp provides, so it comes after it.
        dialogs = std::make_unique<TMainFormDialogs>(shell, *mainform, *work, dialogsClient);
    }

    void TearDown() override
    {
        // The dialogs were given the main window and the work by reference, so they go before the
        // base takes those down.
        dialogs.reset();
        TreeCommandsTest::TearDown();
    }

    // The server dialog shown without waiting, with the root typed in.
    TfrmServers &serversWith(const QString &root)
    {
        TfrmServers &servers = dialogs->ServersDialog();
        servers.show();
        Find<QLineEdit>(servers, "edRootURL")->setText(root);
        return servers;
    }

    // The dialogs' web client: a reply that must come is waited for as long as a loaded machine
    // needs; only an address the test marks is given up soon.
    WebTestClient dialogsClient;
    // Declared after the client it is built with: members are destroyed in reverse order, so the
    // client outlives the dialogs.
    std::unique_ptr<TMainFormDialogs> dialogs;
};

TEST_F(MainFormDialogsTest, TheCommandsOpenTheContactsFindAndServerDialogs)
{
    EXPECT_EQ(context.windows, &dialogs->Windows());
    mainform->Command(QStringLiteral("miContacts"))->trigger();
    EXPECT_TRUE(WidgetDriver::FindWindow<TfrmPerson>("frmPerson"));

    mainform->Command(QStringLiteral("btnSearch"))->trigger();
    mainform->Command(QStringLiteral("btnSearch"))->trigger();
    int finders = 0;
    for (QMdiSubWindow *frame : mainform->MdiArea()->subWindowList())
        finders += qobject_cast<TfrmFindHorse_Child *>(frame->widget()) != nullptr;
    EXPECT_EQ(finders, 1) << "the search command reuses the open find window";

    // The server dialog is modal and the trigger below returns only once it is closed, so its
    // answer is registered first.
    WidgetDriver::AnswerNextModal<TfrmServers>([](TfrmServers &servers) {
        // An empty argument leaves the caption without an address, so the check holds whatever
        // root is current.
        EXPECT_TRUE(Find<QLabel>(servers, "lblCurrent")
                        ->text()
                        .startsWith(TranslateKey("CurrentServerRootUrlTxt").arg(QString())));
        WidgetDriver::Click(servers, "btnClose");
    });
    mainform->Command(QStringLiteral("miVandrelServer"))->trigger();
}

// Each search that opens what it found closes the find window with its frame: no empty child
// window stays behind, and the next search makes a new one.
TEST_F(MainFormDialogsTest, ASearchThatOpensItsFindLeavesNoChildWindowBehind)
{
    const auto findFrames = [this] {
        int frames = 0;
        // A frame without a widget counts too: it is what would stay behind if the find window
        // went without its frame.
        for (QMdiSubWindow *frame : mainform->MdiArea()->subWindowList())
            frames += frame->widget() == nullptr || qobject_cast<TfrmFindHorse_Child *>(frame->widget()) != nullptr;
        return frames;
    };
    // The same name twice: the second round starts with no find window, so the command has to make
    // a new one.
    for (const char *horse : {"Rosa", "Rosa"}) {
        SCOPED_TRACE(horse);
        mainform->Command(QStringLiteral("btnSearch"))->trigger();
        ASSERT_EQ(findFrames(), 1);
        auto *finder = mainform->MdiArea()->findChild<TfrmFindHorse_Child *>();
        ASSERT_NE(finder, nullptr);
        WidgetDriver::TypeText(Find<QLineEdit>(*finder, "edHorseNameSearch"), QString::fromLatin1(horse), true);
        // The frame may go only when events are handled, so its end is waited for rather than
        // checked at once.
        EXPECT_TRUE(WidgetDriver::WaitUntil([&] { return findFrames() == 0; }))
            << mainform->MdiArea()->subWindowList().size() << " child windows";
    }
}

TEST_F(MainFormDialogsTest, AnOwnerIsRegisteredThroughTheContactsDialog)
{
    WidgetDriver::AnswerNextModal([](QDialog &modal) {
        EXPECT_EQ(Find<QLineEdit>(modal, "edName")->text(), QStringLiteral("Dana"));
        WidgetDriver::Click(modal, "btnSave");
        modal.reject();
    });
    // The modal answer above runs inside this call. It leaves the dialog by reject after Save, and
    // the name must come back all the same.
    EXPECT_EQ(CurrentShellWindows()->EditContactModal(QStringLiteral("Dana")), QStringLiteral("Dana"));
    EXPECT_EQ(CurrentShellWindows()->ContactNames(), QStringList{QStringLiteral("Dana")});
    EXPECT_NE(shell.Contacts.FindContactByName(QStringLiteral("Dana")), nullptr);
}

TEST_F(MainFormDialogsTest, ARootWithoutSlashIsTestedOnItsStatusPage)
{
    // The root is typed as "alt" without its slash; the dialog completes it to "alt/" and asks for
    // "alt/status/", which is the path served here.
    web.serve(QStringLiteral("alt/status/"), FakeReply::withBody("ok"));
    const QString root = web.url(QStringLiteral("alt"));
    TfrmServers &servers = serversWith(root);
    WidgetDriver::Click(servers, "btnTestAltenativeAdress");

    EXPECT_EQ(web.lastRequest().path, QStringLiteral("alt/status/"));
    EXPECT_EQ(Find<QLineEdit>(servers, "edRootURL")->text(), root + QLatin1Char('/'));
    EXPECT_TRUE(Find<QPushButton>(servers, "btnUseAlternative")->isEnabled());
    EXPECT_TRUE(prompter.toldUser(QStringLiteral("responded")));
}

// The error status comes back however long it takes; the address that never answers is given up
// after a short wait, maybe before its request reached the service, so the address asked for is
// the one the client was given.
TEST_F(MainFormDialogsTest, ARootIsNotReachableOnAnErrorStatusOrATimeOut)
{
    const struct
    {
        const char *path;
        FakeReply reply;
    } cases[] = {{"missing/", FakeReply::withStatus(404, "no")}, {"slow/", FakeReply::hanging()}};
    dialogsClient.timeOutQuicklyOn(QStringLiteral("slow/"));
    for (const auto &c : cases) {
        web.serve(QString::fromLatin1(c.path), c.reply);
        TfrmServers &servers = serversWith(web.url(QString::fromLatin1(c.path)));
        // Enabled by hand, so that the failed test has something to switch off; a button disabled
        // from the start would prove nothing.
        Find<QPushButton>(servers, "btnUseAlternative")->setEnabled(true);
        prompter.clearMessages();
        WidgetDriver::Click(servers, "btnTestAltenativeAdress");
        ASSERT_FALSE(dialogsClient.requestedURLs().empty()) << c.path;
        // These roots already end in a slash, so none is added: "missing/" gives
        // "missing/status/".
        EXPECT_EQ(dialogsClient.requestedURLs().back(),
                  QUrl(web.url(QString::fromLatin1(c.path) + QStringLiteral("status/"))));
        EXPECT_FALSE(Find<QPushButton>(servers, "btnUseAlternative")->isEnabled()) << c.path;
        EXPECT_TRUE(prompter.toldUser(QStringLiteral("Address is not correct"))) << c.path;
    }
}

TEST_F(MainFormDialogsTest, UsingARootAndAnsweringNoKeepsTheProgramRunningOnIt)
{
    const QString root = web.url(QStringLiteral("alt"));
    TfrmServers &servers = serversWith(root);
    // Only the first line of the text is expected as the question; section(u'\n', 0, 0) cuts it
    // off there.
    prompter.expectQuestion(TranslateKey("NewServerAddressIsSavedTxt").section(u'\n', 0, 0), mrNo);
    // Enabling the button directly skips the address test, so no status page has to be served.
    Find<QPushButton>(servers, "btnUseAlternative")->setEnabled(true);
    WidgetDriver::Click(servers, "btnUseAlternative");

    EXPECT_TRUE(mainform->isVisible());
    EXPECT_EQ(WebHorseBaseURL(), root + QLatin1Char('/'));
    // The root was typed without a slash, so size() + 1 characters cover the root and the slash
    // added to it.
    EXPECT_EQ(WebHorseListURL(1).left(root.size() + 1), root + QLatin1Char('/'));
    EXPECT_EQ(Find<QLabel>(servers, "lblCurrent")->text(), TranslateKey("CurrentServerRootUrlTxt").arg(root + '/'));
}

TEST_F(MainFormDialogsTest, AnsweringYesClosesTheMainWindowTheNormalWay)
{
    auto *child = new RefusingChildWindow;
    mainform->MdiArea()->addSubWindow(child)->show();
    TfrmServers &servers = serversWith(web.url(QStringLiteral("alt/")));
    prompter.expectQuestion(TranslateKey("NewServerAddressIsSavedTxt").section(u'\n', 0, 0), mrYes);
    Find<QPushButton>(servers, "btnUseAlternative")->setEnabled(true);
    WidgetDriver::Click(servers, "btnUseAlternative");

    // The close may reach the child after the click has returned, hence the wait.
    EXPECT_TRUE(WidgetDriver::WaitUntil([child] { return child->asked == 1; })) << "the open window was asked";
    EXPECT_TRUE(mainform->isVisible()) << "its refusal keeps the program running";
    // Deleting the frame takes the child with it, so that no refusing window is left when the
    // fixture closes down.
    delete child->parentWidget();
}

TEST_F(MainFormDialogsTest, ResetMakesTheNextShutDownStoreNoRoot)
{
    TfrmServers &servers = serversWith(web.url(QStringLiteral("alt/")));
    prompter.expectQuestion(TranslateKey("NewServerAddressIsSavedTxt").section(u'\n', 0, 0), mrNo);
    Find<QPushButton>(servers, "btnUseAlternative")->setEnabled(true);
    // A root is taken into use first, so that the reset has something to undo.
    WidgetDriver::Click(servers, "btnUseAlternative");
    WidgetDriver::Click(servers, "btnResetVarnok");
    EXPECT_EQ(Find<QLineEdit>(servers, "edRootURL")->text(), ActiveWebService().ProductionServerURL);
    EXPECT_EQ(Find<QLabel>(servers, "lblCurrent")->text(),
              TranslateKey("CurrentServerRootUrlTxt").arg(ActiveWebService().ProductionServerURL));

    prompter.expectQuestion(TranslateText(QStringLiteral("BackupBeforeClosingTxt")), mrNo);
    // The shut-down writes the preferences file read below, so it must have ended with Saved
    // before the file tells anything.
    ASSERT_EQ(work->FormClose(), TStartOfWork::TCloseOutcome::Saved);
    TUserPreferences saved;
    ASSERT_TRUE(saved.LoadFromXMLFile(TPreferences::UserDataFolder() + TVandrelClasses::UserPreferencesFileName));
    // The root is stored as empty, not as the production address that the dialog shows after the
    // reset.
    EXPECT_TRUE(saved.ServerRootURL.isEmpty()) << saved.ServerRootURL.toStdString();
}

} // namespace
