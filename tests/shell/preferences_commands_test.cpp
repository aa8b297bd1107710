// The main window's settings and printer commands open the one preferences window of the run.
#include "boot_fixture.h"

#include "foundation/shell_windows.h"
#include "foundation/translate_text.h"
#include "nutrition/feed_list.h"
#include "nutrition/feed_list_collection.h"
#include "shell/main_form.h"
#include "shell/preferences_windows.h"
#include "shell/shell_window_keeper.h"
#include "support/widget_driver.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QPageSetupDialog>
#include <QSignalSpy>
#include <QTimer>

namespace {
// Boots the program offline, builds the main form on the result and connects its commands to a
// preferences keeper. The tests then trigger commands by name, or call the keeper directly or
// through the shell's window interface, and read the page, list selection and visibility from the
// resulting window. The keeper makes that window on first demand, so tests fetch it only after a
// command or page request.
class PreferencesCommandsTest : public BootFixture
{
protected:
    PreferencesCommandsTest()
    {
        // Must come before the boot, so that the boot already runs offline.
        goOffline();
        EXPECT_EQ(runBoot(), BootStatus::Completed);
        form = std::make_unique<Tmainform>(shell);
        form->ApplyBoot();
        // The lambda reads the form each time an environment is asked for, so the form must exist
        // first. Declared after it, the keeper is also destroyed before it.
        windows =
            std::make_unique<TPreferencesKeeper>([this] { return ShellPreferencesEnvironment(shell, *form, nullptr); });
        windows->ConnectCommands(*form);
    }

    void trigger(const char *command) { form->Command(QString::fromLatin1(command))->trigger(); }

    std::unique_ptr<Tmainform> form;
    std::unique_ptr<TPreferencesKeeper> windows;
};

TEST_F(PreferencesCommandsTest, EverySettingsCommandOpensItsPageOfOneWindow)
{
    // Connecting the commands makes no window yet.
    EXPECT_EQ(windows->Preferences(), nullptr);
    // Neighbouring rows may share a page, so only a row whose page differs from the one before,
    // such as miBreeds after miChangeSaveDirectory, proves that the page is switched.
    const struct
    {
        const char *command;
        const char *page;
    } cases[] = {
        {"miDiagnostics", "tsDiagnostics"},
        {"btnSettings", "tsDiagnostics"},
        {"miChangeSaveDirectory", "tsDiagnostics"},
        {"miBreeds", "tsUserBreeds"},
        {"miCompanyDefinition", "tsConsultantOrganisation"},
        {"miNutrients", "tsNutrients"},
        {"miQuickFeedLists", "tsQuickFeedLists"},
        {"btnEditQuickFeedLists", "tsQuickFeedLists"},
        {"miTreatments", "tsTreatments"},
        {"btnNewTreatment", "tsTreatments"},
        {"miAdvancedSettings", "tsAdvancedSettings"},
    };
    TfrmPreferences *first = nullptr;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.command);
        // An action that is explicitly disabled ignores trigger(), so this tells a disabled
        // command from one that opens the wrong page.
        EXPECT_TRUE(form->Command(QString::fromLatin1(c.command))->isEnabled());
        trigger(c.command);
        ASSERT_NE(windows->Preferences(), nullptr);
        if (!first)
            first = windows->Preferences();
        EXPECT_EQ(windows->Preferences(), first);
        EXPECT_TRUE(first->isVisible());
        EXPECT_EQ(first->ActivePageName(), QString::fromLatin1(c.page));
        // Closing makes the next row show the window again. The pointer is used after this, so
        // closing must not delete the window.
        first->close();
    }
}

TEST_F(PreferencesCommandsTest, TheReturnPageWinsOnceAndOtherWindowsOpenAPage)
{
    trigger("miBreeds");
    TfrmPreferences &preferences = *windows->Preferences();
    // The breeds page shows the user's breeds of the run.
    EXPECT_GE(WidgetDriver::Find<QListWidget>(preferences, "lbUserBreeds")->count(), 1);

    // A page set here overrides the one the next command asks for and is then cleared: the first
    // miDiagnostics lands on tsQuickFeedLists, the second on tsDiagnostics.
    preferences.ActivePageWhenReturning = QStringLiteral("tsQuickFeedLists");
    trigger("miDiagnostics");
    EXPECT_EQ(preferences.ActivePageName(), QStringLiteral("tsQuickFeedLists"));
    EXPECT_TRUE(preferences.ActivePageWhenReturning.isEmpty());
    trigger("miDiagnostics");
    EXPECT_EQ(preferences.ActivePageName(), QStringLiteral("tsDiagnostics"));

    windows->ShowPreferencesPage(QStringLiteral("tsUserBreeds"));
    EXPECT_EQ(preferences.ActivePageName(), QStringLiteral("tsUserBreeds"));
}

TEST_F(PreferencesCommandsTest, TheShellsWindowsOpenTheQuickFeedListsPageOnOneList)
{
    ASSERT_NE(shell.VandrelClasses->UserFeedListCollection, nullptr);
    for (const char *name : {"Hay & oats", "Summer"}) {
        auto list = std::make_shared<TFeedList>(QString::fromUtf8(name));
        // The count of two expected below rests on these lists being the only ones the page shows.
        list->IsQuickFeedList = true;
        shell.VandrelClasses->UserFeedListCollection->AddFeedList(list);
    }
    TShellWindowKeeper keeper(shell.Contacts, *form);
    // Joins the two keepers: a page request made to the shell's windows ends at the preferences
    // keeper, with the list name passed along.
    keeper.PreferencesPage = [this](const QString &page, const QString &quickFeedList) {
        windows->ShowPreferencesPage(page, quickFeedList);
    };
    ShellWindows &shellWindows = keeper;

    shellWindows.ShowPreferencesPage(QStringLiteral("tsQuickFeedLists"), QStringLiteral("Hay & oats"));
    TfrmPreferences &preferences = *windows->Preferences();
    EXPECT_TRUE(preferences.isVisible());
    EXPECT_EQ(preferences.ActivePageName(), QStringLiteral("tsQuickFeedLists"));
    // This pointer is read again after the later requests, so the page must keep the same list
    // widget.
    auto *lists = WidgetDriver::Find<QListWidget>(preferences, "lbFeedListCollectionLists");
    ASSERT_EQ(lists->count(), 2);
    ASSERT_NE(lists->currentItem(), nullptr);
    EXPECT_EQ(lists->currentItem()->text(), QStringLiteral("Hay & oats"));
    // The list was given no feeds, so the label names it as lacking roughage, with the ampersand
    // unchanged.
    EXPECT_EQ(WidgetDriver::Find<QLabel>(preferences, "lblShortListMissingRoughage")->text(),
              QStringLiteral("Hay & oats\r\n") + TranslateKey("RoughageMissingTxt"));

    shellWindows.ShowPreferencesPage(QStringLiteral("tsQuickFeedLists"), QStringLiteral("Summer"));
    EXPECT_EQ(lists->currentItem()->text(), QStringLiteral("Summer"));
    // A name that is no list leaves the page without a chosen list.
    shellWindows.ShowPreferencesPage(QStringLiteral("tsQuickFeedLists"), QStringLiteral("Winter"));
    // The selection is cleared; "Summer" from the request before must not stay chosen.
    EXPECT_EQ(lists->currentItem(), nullptr);
}

TEST_F(PreferencesCommandsTest, PrinterSetUpOpensBeforeThePreferencesWindowExists)
{
    bool shown = false;
    // The answer is arranged before the trigger because a modal dialog holds up the caller until
    // it is closed.
    WidgetDriver::AnswerNextModal<QPageSetupDialog>([&shown](QPageSetupDialog &dialog) {
        shown = dialog.objectName() == QStringLiteral("VandrelPrinterSetupDialog");
        dialog.reject();
    });
    trigger("miPrinterSetup");
    EXPECT_TRUE(shown);
    // The command makes the preferences window but leaves it hidden.
    ASSERT_NE(windows->Preferences(), nullptr);
    EXPECT_FALSE(windows->Preferences()->isVisible());
}

// The settings belong to the main window: left open, they do not keep the program running once the
// main window closed.
TEST_F(PreferencesCommandsTest, PreferencesLeftOpenDoNotOutliveTheMainWindow)
{
    form->show();
    windows->ShowPreferencesPage(QStringLiteral("tsAdvancedSettings"));
    ASSERT_TRUE(windows->Preferences()->isVisible());
    // The spy must listen before the form closes, or the signal would be missed.
    QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);

    // The program's message loop tells of its last window closed; it ends here either way, without
    // closing the windows left (as quit would).
    QTimer::singleShot(0, form.get(), [this] {
        form->close();
        // The exit waits for another turn of the event loop, which leaves room for the signal
        // after the close.
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    });
    QCoreApplication::exec();

    // A count of 0 would mean that the open preferences window still counted as a window of its
    // own.
    EXPECT_EQ(lastClosed.count(), 1);
}

} // namespace
