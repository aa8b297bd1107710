/*
 * Drives the main menu's commands against the program's main window and checks what the user would
 * meet: captions, messages, opened addresses, written files and child windows. Most tests share a
 * fixture that builds the menu commands over the window, tree and change notifier of its base
 * class. The language tests first load a made-up language whose texts are the English ones with a
 * mark before them, so a caption that followed the change can be told from one that did not. What
 * the commands tell the user is read back from the prompter. Three tests need no window; they
 * check the access code, the overview text and the choice of mnemonics directly.
 */
#include "tree_commands_fixture.h"

#include "foundation/countries.h"
#include "foundation/language_organizer.h"
#include "foundation/preferences.h"
#include "foundation/text_file.h"
#include "foundation/translate_text.h"
#include "nutrition/feed_collection.h"
#include "nutrition/feed_list.h"
#include "nutrition/feed_system.h"
#include "nutrition/nutrition_context.h"
#include "shell/backup_commands.h"
#include "shell/contacts_dialog.h"
#include "shell/find_horse_dialog.h"
#include "shell/mail_dialog.h"
#include "shell/main_form_dialogs.h"
#include "shell/main_menu_commands.h"
#include "shell/main_menu_rules.h"
#include "shell/menu_mnemonics.h"
#include "shell/preferences_windows.h"
#include "shell/user_data_export.h"
#include "support/url_recorder.h"
#include "support/widget_driver.h"
#include "widgets/picture_icons.h"
#include "windows/feed_list_window.h"
#include "windows/horse/horse_window.h"
#include "windows/stable_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <functional>

namespace {
// The country of the test language: every English text with "N:" before it.
constexpr int MenuTestLanguage = 47;

// The main window of the tree-command tests with the menu commands wired as the program wires them.
class MainMenuCommandsTest : public TreeCommandsTest
{
protected:
    void SetUp() override
    {
        // The base goes first: the menu commands are built from its window, tree and notifier, and
        // mainform is dereferenced for them.
        TreeCommandsTest::SetUp();
        menu = std::make_unique<TMainMenuCommands>(shell, *mainform, tree(), changes);
    }

    void TearDown() override
    {
        // The commands go before the window they were built over, the reverse of the set-up.
        menu.reset();
        TreeCommandsTest::TearDown();
    }

    // Adds the test language to the texts of the run.
    void addTestLanguage()
    {
        // The texts come as one object with a member per language, its number as the key; 44 holds
        // the English texts.
        QJsonObject all =
            QJsonDocument::fromJson(context.LanguageOrganizer->GetLanguageOrganizerAsJson().toUtf8()).object();
        QJsonObject english = all.value(QStringLiteral("44")).toObject();
        QJsonObject test;
        // Each key is kept and only its text marked, so "Cascade windows" becomes "N:Cascade
        // windows".
        for (auto it = english.begin(); it != english.end(); ++it)
            test.insert(it.key(), QStringLiteral("N:") + it.value().toString());
        const QJsonObject languages{{QString::number(MenuTestLanguage), test}};
        // A failed ASSERT leaves this helper only; the test that called it runs on and fails at
        // its own checks.
        ASSERT_TRUE(context.LanguageOrganizer->LoadFromJson(
            QString::fromUtf8(QJsonDocument(languages).toJson(QJsonDocument::Compact))));
    }

    QAction *command(const char *name) { return mainform->Command(QString::fromLatin1(name)); }

    // Opens a page of the main window's start panel, as a click on its tab does; its content is
    // made then.
    void openStartPage(const char *page)
    {
        // Qt polishes a widget before it is first shown, and a test may come here with the window
        // still hidden, so this is done ahead of the look-up.
        mainform->ensurePolished();
        auto *pages = mainform->findChild<QTabWidget *>(QStringLiteral("pcStart"));
        ASSERT_NE(pages, nullptr);
        pages->setCurrentWidget(mainform->findChild<QWidget *>(QString::fromLatin1(page)));
        // A misspelt page name finds no widget and would leave the earlier page in front;
        // comparing the names turns that into a failure here.
        ASSERT_EQ(pages->currentWidget()->objectName(), QString::fromLatin1(page));
    }

    // The tab captions of every tab page of the window.
    static QStringList tabCaptions(const QWidget &window)
    {
        QStringList captions;
        // The search goes through all levels, so tab widgets inside other pages count too. An
        // unchanged widget tree gives the same order each time, which lets the lists from before
        // and after a change be compared by position.
        for (const QTabWidget *tabs : window.findChildren<QTabWidget *>())
            for (int i = 0; i < tabs->count(); ++i)
                if (!tabs->tabText(i).isEmpty())
                    captions << tabs->tabText(i);
        return captions;
    }

    // The captions of the window: its title, labels, buttons, group boxes and tabs.
    static QStringList windowCaptionTexts(const QWidget &window)
    {
        // Empty labels, buttons and boxes stay in the list, so a text keeps its position as long
        // as no widget is added or removed between two calls.
        QStringList captions{window.windowTitle()};
        for (const QLabel *label : window.findChildren<QLabel *>())
            captions << label->text();
        for (const QAbstractButton *button : window.findChildren<QAbstractButton *>())
            captions << button->text();
        for (const QGroupBox *box : window.findChildren<QGroupBox *>())
            captions << box->title();
        return captions + tabCaptions(window);
    }

    std::unique_ptr<TMainMenuCommands> menu;
};

// How many captions came back in the test language: the English text with "N:" before it (composed
// captions and those of the enumerations may differ otherwise).
int recaptionedCount(const QStringList &before, const QStringList &after)
{
    // Lists of different length mean that widgets came or went, so positions no longer match. That
    // is reported as a failure, and the loop still stops at the shorter list.
    EXPECT_EQ(before.size(), after.size());
    int count = 0;
    // Compared pair by pair: {"Feeds", "12"} followed by {"N:Feeds", "12"} gives 1. Callers ask
    // for more than 0 and not for the full length, as some texts do not come straight from the
    // translations.
    for (qsizetype i = 0; i < before.size() && i < after.size(); ++i)
        count += after.at(i) == QStringLiteral("N:") + before.at(i);
    return count;
}
} // namespace

TEST(MainMenuRules, TheAccessCodeIsAcceptedInAnyLetterCaseAndNothingElse)
{
    // Letter case is ignored but nothing is trimmed: a space before or after the code fails, and
    // so does the code with its last letter missing.
    const std::pair<const char *, bool> cases[] = {
        {"QUORTEMA", true}, {"quortema", true},   {"QuOrTeMa", true}, {"Password", false},
        {"", false},        {"QUORTEMA ", false}, {"QUORTEM", false}, {" quortema", false},
    };
    for (const auto &[answer, accepted] : cases)
        EXPECT_EQ(IsUserHelpAccessCode(QString::fromLatin1(answer)), accepted) << answer;
}

TEST(MainMenuRules, TheOverviewHasOneLinePerCount)
{
    AppContext context;
    // The expected lines hold the bare text keys, since this test loads no translations. The lines
    // are parted by CR LF, with none after the last, and a count of 0 still gets its line.
    const std::pair<TOverviewCounts, const char *> cases[] = {
        {{0, 0, 0}, "0 StablesTxt\r\n0 HorsesTxt\r\n0 UserDefinedFeedsTxt"},
        {{2, 13, 1}, "2 StablesTxt\r\n13 HorsesTxt\r\n1 UserDefinedFeedsTxt"},
    };
    for (const auto &[counts, text] : cases)
        EXPECT_EQ(OverviewMessage(counts), QString::fromLatin1(text));
}

TEST(MenuMnemonics, EachCaptionGetsACharacterNoOtherCaptionOfItsMenuUses)
{
    // The captions of a menu are served in order. "Save" takes s; "Save as" finds s taken and uses
    // the a that starts its second word; "Sage" finds s and a taken and gets g. Case is ignored
    // beyond ASCII as well: "Ærø" takes æ, so "æble" falls back to b. A mark already present does
    // not bind: "Save &as" after "&File" becomes "&Save as", because s is free there.
    struct Case
    {
        QStringList captions;
        QStringList expected;
    } cases[] = {
        {{"File", "Windows", "Help"}, {"&File", "&Windows", "&Help"}},
        // A word's first letter where one is free, else any free letter.
        {{"Save", "Save as", "Sage"}, {"&Save", "Save &as", "Sa&ge"}},
        {{"New stable", "New feed list"}, {"&New stable", "New &feed list"}},
        // A literal "&" stays one; a caption whose characters are all taken gets none.
        {{"Cut & paste", "C"}, {"&Cut && paste", "C"}},
        // Captions that already carry a mnemonic come out the same.
        {{"&File", "Save &as", "&Cut && paste"}, {"&File", "&Save as", "&Cut && paste"}},
        {{"Ærø", "æble"}, {"&Ærø", "æ&ble"}},
        {{"", "1 Window"}, {"", "&1 Window"}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(CaptionsWithMnemonics(c.captions), c.expected) << c.captions.join(u'|').toStdString();
        // The results are fed in again and must come back unchanged. Menus are captioned more than
        // once, and without this the letters would wander or the ampersands pile up.
        EXPECT_EQ(CaptionsWithMnemonics(c.expected), c.expected) << "given again";
    }
}

TEST_F(MainMenuCommandsTest, EveryMenuAndItemHasAMnemonicOfItsOwnAndTheCommonCommandsTheirShortcuts)
{
    const auto checkMenu = [](const QList<QAction *> &entries, const std::string &where) {
        QSet<QChar> used;
        for (const QAction *entry : entries) {
            // Separators and hidden entries offer no letter to press, so they need none and cannot
            // clash.
            if (entry->isSeparator() || !entry->isVisible())
                continue;
            const QString text = entry->text();
            // A mnemonic is an ampersand followed by something other than an ampersand, as a
            // doubled one is shown as a plain "&". In "&Cut && paste" the match is at 0 and the
            // letter is C.
            const qsizetype mark = text.indexOf(QRegularExpression(QStringLiteral("&[^&]")));
            // This ASSERT leaves the lambda only, so the remaining menus are still checked.
            ASSERT_GE(mark, 0) << where << ": " << text.toStdString();
            // Upper and lower case are the same key to the user, so "&Save" and "Clo&se" in one
            // menu would clash.
            const QChar letter = text.at(mark + 1).toLower();
            EXPECT_FALSE(used.contains(letter)) << where << ": " << text.toStdString();
            used.insert(letter);
        }
    };
    // The backup commands join the Backup menu after the main window captioned its menus, and are
    // captioned again after it on a change of language.
    TBackupCommands::TServices services;
    // The backup commands get the same notifier as the menu commands, so that a language change
    // reaches them too.
    services.Changes = &changes;
    const TBackupCommands backups(shell, *mainform, *work, services);
    // Makes sure the export command really sits in the Backup menu; otherwise the check of that
    // menu's letters would pass without covering it.
    ASSERT_NE(
        mainform->findChild<QMenu *>(QStringLiteral("miBackupData"))->actions().indexOf(command("miExportUserData")),
        -1);
    addTestLanguage();
    // The first pass sees the English captions, the second those of the test language. There the
    // captions begin with N, which only one entry of a menu can have, so the others must find
    // another letter.
    for (int pass = 0; pass < 2; ++pass) {
        checkMenu(mainform->menuBar()->actions(), "menu bar");
        for (QMenu *submenu : mainform->menuBar()->findChildren<QMenu *>())
            checkMenu(submenu->actions(), submenu->objectName().toStdString());
        // The captions of another language get theirs too.
        menu->ChangeLanguage(CountryName(MenuTestLanguage));
    }
    // Standard keys are resolved by Qt for the platform it runs on, so the comparison is with the
    // standard key and not with a fixed letter.
    EXPECT_EQ(command("FileExitItem")->shortcut(), QKeySequence(QKeySequence::Quit));
    EXPECT_EQ(command("miStart")->shortcut(), QKeySequence(QKeySequence::HelpContents));
    EXPECT_EQ(command("miSaveOpenWindowsData")->shortcut(), QKeySequence(QKeySequence::Save));
    EXPECT_EQ(command("miMainNewStable")->shortcut(), QKeySequence(QKeySequence::New));
}

TEST_F(MainMenuCommandsTest, ALanguageChangeRecaptionsTheOpenWindowsAndLeavesTheFeedsFolder)
{
    addTestLanguage();
    const QString feedsFolder = TPreferences::FeedsFolder();
    // Fixes the starting point: the later checks on the folder mean something only if the feeds
    // were read from the folder of country 44.
    ASSERT_TRUE(feedsFolder.endsWith(QStringLiteral("/Feeds/44/")));
    work->tvAllDblClick(horseNode(main, QStringLiteral("Bess")));
    work->tvAllDblClick(stableNode(main));
    // The second top-level node of the tree is a feed list, which the search for its window below
    // depends on.
    work->tvAllDblClick(tvAll().topLevelItem(1));
    QWidget *horseWindow = horseWindows->HorseWindow(*main->GetHorse(QStringLiteral("Bess")));
    QWidget *stableWindow = mainform->MdiArea()->findChild<TfrmStableInfo *>();
    QWidget *feedListWindow = mainform->MdiArea()->findChild<TfrmFeedListInfo *>();
    ASSERT_TRUE(horseWindow && stableWindow && feedListWindow);
    const QList<QWidget *> windows{horseWindow, stableWindow, feedListWindow};
    QList<QStringList> before;
    // The captions must be taken before the change, since the same windows are read again after
    // it.
    for (QWidget *window : windows)
        before << tabCaptions(*window);

    menu->ChangeLanguage(CountryName(MenuTestLanguage));

    EXPECT_EQ(TPreferences::ActiveCountry(), MenuTestLanguage);
    for (qsizetype i = 0; i < windows.size(); ++i)
        EXPECT_GT(recaptionedCount(before.at(i), tabCaptions(*windows.at(i))), 0)
            << windows.at(i)->objectName().toStdString();
    // The mark is looked for anywhere in the title, because the mnemonic's ampersand may stand
    // before it.
    EXPECT_TRUE(mainform->findChild<QMenu *>(QStringLiteral("miFile"))->title().contains(QStringLiteral("N:")));

    // The user's feeds are written back to the folder they were read from.
    EXPECT_EQ(TPreferences::FeedsFolder(), feedsFolder);
    ASSERT_TRUE(Nutrition().FeedSystem.SaveUserFeedsAtShutDown());
    EXPECT_TRUE(QFile::exists(feedsFolder + QStringLiteral("UserFeedCollection.xml")));
    // The path ends in a slash, so its dir() is the 44 folder itself, and "/../47" names its
    // sibling, Feeds/47. Saving must not have made that folder.
    EXPECT_FALSE(QDir(QFileInfo(feedsFolder).dir().absolutePath() + QStringLiteral("/../47")).exists());
}

TEST_F(MainMenuCommandsTest, ALanguageChangeRecaptionsTheBackupCommands)
{
    addTestLanguage();
    TBackupCommands::TServices services;
    services.Changes = &changes;
    const TBackupCommands backups(shell, *mainform, *work, services);

    menu->ChangeLanguage(CountryName(MenuTestLanguage));

    // The mnemonic is taken out so that its place in the text does not matter. The caption is put
    // together from three texts, each with its own mark; the last one has its first letter
    // lowered, which here turns N into n and leaves the F of "Feed" as it is.
    EXPECT_EQ(command("miExportUserData")->text().remove(u'&'),
              QStringLiteral("N:Export file (N:Stables + n:Feed lists)"));
    EXPECT_EQ(command("miRestoreUserData")->text().remove(u'&'), QStringLiteral("N:Install backup..."));
}

// The export command tells the file it wrote, which holds what the export in one piece holds; a
// write that fails is told as the failure it is, and leaves no file.
TEST_F(MainMenuCommandsTest, TheExportCommandTellsTheFileItWroteOrWhyItWroteNone)
{
    const TBackupCommands backups(shell, *mainform, *work, TBackupCommands::TServices{});
    const QDir folder(TPreferences::DefaultBackupFolder());
    // Reads the folder anew at each call and sorts by name, so two results can be compared as
    // lists.
    const auto exports = [&folder] {
        return folder.entryList({QStringLiteral("UserDataExport_*.xml")}, QDir::Files, QDir::Name);
    };
    // Exports already in the folder are allowed for: the checks below are on the difference from
    // this list.
    const QStringList before = exports();

    // Makes only the write step fail, and only for files whose name starts as an export's does;
    // other files and steps go through. The call hands back the check that was in force, kept here
    // to be restored.
    const TFileFaultCheck sound = SetFileFaultCheck([](TFileStep step, const QString &fileName) {
        if (step == TFileStep::Write && QFileInfo(fileName).fileName().startsWith(QStringLiteral("UserDataExport_")))
            return OperationResult::failure(QStringLiteral("No space left on device"));
        return OperationResult::success();
    });
    prompter.clearMessages();
    command("miExportUserData")->trigger();
    // The earlier check is put back before the first ASSERT, which could leave the test early and
    // let the fault reach the tests that follow.
    SetFileFaultCheck(sound);
    const QString told = TranslateText(QStringLiteral("ExportFileTxt")) + QStringLiteral(":\r\n");
    ASSERT_EQ(prompter.messages().size(), 1u);
    EXPECT_TRUE(prompter.messages().front().contains(QStringLiteral("No space left on device")))
        << prompter.messages().front().toStdString();
    // The failure must not open with the words of the success message, or the user would take the
    // file as written.
    EXPECT_FALSE(prompter.messages().front().startsWith(told)) << prompter.messages().front().toStdString();
    EXPECT_EQ(exports(), before);

    prompter.clearMessages();
    command("miExportUserData")->trigger();
    const QStringList after = exports();
    // Exactly one file was added, so the loop below finds a single new name.
    ASSERT_EQ(after.size(), before.size() + 1);
    QString written;
    for (const QString &name : after)
        if (!before.contains(name))
            written = folder.filePath(name);
    ASSERT_EQ(prompter.messages().size(), 1u);
    // The path is told with the platform's own separators, while Qt keeps it with forward slashes.
    EXPECT_EQ(prompter.messages().front(), told + QDir::toNativeSeparators(written));
    // The reference is written from the same tree in one call, under a name the export pattern
    // does not match. The two files must agree byte for byte.
    const QString whole = folder.filePath(QStringLiteral("WholeExport.xml"));
    ASSERT_TRUE(MakeExportBackupFile(tree(), whole));
    QFile made(written);
    QFile expected(whole);
    ASSERT_TRUE(made.open(QIODevice::ReadOnly) && expected.open(QIODevice::ReadOnly));
    EXPECT_EQ(made.readAll(), expected.readAll());
}

TEST_F(MainMenuCommandsTest, ALanguageChangeRecaptionsThePreferencesContactsFindAndEMailWindows)
{
    addTestLanguage();
    TMainFormDialogs dialogs(shell, *mainform, *work, http);
    // Both the dialogs and the preferences keeper need the notifier the menu commands use, or
    // their windows would not hear of the language change.
    dialogs.SetChangeNotifier(&changes);
    TPreferencesKeeper preferences([this] { return ShellPreferencesEnvironment(shell, *mainform, nullptr); });
    preferences.SetChangeNotifier(&changes);
    preferences.ShowPreferencesPage(QString());
    dialogs.Windows().ShowContactsDialog();
    TfrmMail &mailDialog = dialogs.Windows().frmMail();
    mailDialog.show();
    // Asking for the find window through its button's handler also opens it. The same four windows
    // are read before and after the change, so they must be recaptioned in place; windows made
    // afresh would not count.
    const QList<QWidget *> windows{preferences.Preferences(), &dialogs.Windows().ContactsDialog(),
                                   &dialogs.btnFindHorseClick(), &mailDialog};
    QList<QStringList> before;
    for (QWidget *window : windows)
        before << windowCaptionTexts(*window);

    menu->ChangeLanguage(CountryName(MenuTestLanguage));

    for (qsizetype i = 0; i < windows.size(); ++i)
        EXPECT_GT(recaptionedCount(before.at(i), windowCaptionTexts(*windows.at(i))), 0)
            << windows.at(i)->metaObject()->className();
}

TEST_F(MainMenuCommandsTest, TheLanguageComboChangesTheLanguage)
{
    addTestLanguage();
    openStartPage("tsConfig");
    auto *languages = mainform->findChild<QComboBox *>(QStringLiteral("cbTranslate"));
    ASSERT_NE(languages, nullptr);
    // The test language is not among the countries offered, so it is added by hand at the end and
    // then chosen.
    languages->addItem(CountryName(MenuTestLanguage));
    languages->setCurrentIndex(languages->count() - 1);
    // Qt sends textActivated only when the user picks an entry, not when the index is set by code,
    // so the test sends it itself.
    Q_EMIT languages->textActivated(languages->currentText());
    EXPECT_EQ(TPreferences::ActiveCountry(), MenuTestLanguage);
    EXPECT_EQ(command("miCascadeWindows")->text().remove(u'&'), QStringLiteral("N:Cascade windows"));
}

// The language box offers each country once, the start country first; the flag beside it is the
// chosen country's, also for a language that has no texts of its own yet (the English texts stand
// in for them), and it stays when the main window is activated again.
TEST_F(MainMenuCommandsTest, TheLanguageBoxListsEachCountryOnceAndShowsTheChosenFlag)
{
    openStartPage("tsConfig");
    auto *languages = mainform->findChild<QComboBox *>(QStringLiteral("cbTranslate"));
    auto *flag = mainform->findChild<QLabel *>(QStringLiteral("imgLanguage"));
    ASSERT_TRUE(languages && flag);
    QStringList listed;
    for (int i = 0; i < languages->count(); ++i)
        listed << languages->itemText(i);
    EXPECT_EQ(listed.first(), CountryName(shell.State.StartCountry));
    EXPECT_EQ(listed.count(CountryName(44)), 1) << listed.join(QStringLiteral(", ")).toStdString();
    // A set drops duplicates, so equal sizes mean that no country is listed twice.
    EXPECT_EQ(QSet<QString>(listed.begin(), listed.end()).size(), listed.size());

    // Pixmaps have no comparison of their own, so both are turned into images, which compare by
    // content.
    const auto shownFlagIs = [flag](int country) {
        return flag->pixmap().toImage() == CountryFlagPixmap(GetCountryFlagID(country)).toImage();
    };
    // Two conditions for a meaningful test: country 49 has a flag, since two empty images would
    // compare equal, and that flag is not shown already.
    ASSERT_FALSE(CountryFlagPixmap(GetCountryFlagID(49)).isNull());
    ASSERT_FALSE(shownFlagIs(49));
    languages->setCurrentIndex(languages->findText(CountryName(49)));
    Q_EMIT languages->textActivated(languages->currentText());
    EXPECT_TRUE(shownFlagIs(49));
    // Called directly in place of a real activation of the main window, which could set the flag
    // back to another country's.
    menu->FormActivate();
    EXPECT_TRUE(shownFlagIs(49)) << "the main window's activation keeps the chosen flag";
}

TEST_F(MainMenuCommandsTest, ARequirementCountryChangeChangesTheEnergyUnitOfAnOpenHorseWindow)
{
    work->tvAllDblClick(horseNode(main, QStringLiteral("Bess")));
    TfrmHorse *window = horseWindows->HorseWindow(*main->GetHorse(QStringLiteral("Bess")));
    ASSERT_NE(window, nullptr);
    window->ShowMainPage(THorseTab::tsFeedsAndfeeding);
    window->ShowFeedingPage(THorseTab::tsRequirements);
    auto *shown = window->findChild<QLabel *>(QStringLiteral("lblRequirementCalculation"));
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->text().contains(QStringLiteral("MJ"))) << shown->text().toStdString();

    openStartPage("tsConfig");
    menu->ChangeRequirementCountry(CountryName(47));

    EXPECT_EQ(Nutrition().UserRequirementSetup.SelectedRequirementsCountry(), 47);
    // The label found before the change is read again, so the open window must have updated it in
    // place, from MJ to FU.
    EXPECT_TRUE(shown->text().contains(QStringLiteral("FU"))) << shown->text().toStdString();
    // The old unit has to be gone, not merely joined by the new one.
    EXPECT_FALSE(shown->text().contains(QStringLiteral("MJ"))) << shown->text().toStdString();
    EXPECT_EQ(mainform->findChild<QLabel *>(QStringLiteral("lblRequirementInfo"))->text(),
              Nutrition().UserRequirementSetup.ReportUserRequirementSetup());
}

TEST_F(MainMenuCommandsTest, TheAccessCodeShowsTheUserHelpMenu)
{
    openStartPage("tsConfig");
    QMenu *userHelp = mainform->findChild<QMenu *>(QStringLiteral("miUserHelp"));
    auto *label = mainform->findChild<QLabel *>(QStringLiteral("lblUserHelp"));
    ASSERT_TRUE(userHelp && label);
    EXPECT_EQ(label->text(), QStringLiteral("*"));
    // The default text, a cancel and a wrong code change nothing; the code in any case shows it.
    const std::pair<std::optional<QString>, bool> answers[] = {
        {QStringLiteral("Password"), false},
        {std::nullopt, false},
        {QStringLiteral("quortemas"), false},
        {QStringLiteral("Quortema"), true},
    };
    for (const auto &[answer, shown] : answers) {
        // The answer is laid ready before the click, because the click brings up the question at
        // once.
        prompter.expectStringEdit(QStringLiteral("Password"), answer);
        QTest::mouseClick(label, Qt::LeftButton);
        EXPECT_EQ(userHelp->menuAction()->isVisible(), shown);
    }
    // A wrong code is passed over in silence: no message tells the user that it was refused.
    EXPECT_TRUE(prompter.messages().empty());
}

TEST_F(MainMenuCommandsTest, TheUserHelpCommandsEmptyAndRefillTheStableFeedLists)
{
    TFeedList *guaranty = tree().FeedListOf(tvAll().topLevelItem(0));
    ASSERT_TRUE(guaranty && guaranty->IsGuarantyFeedList);
    // Both lists must hold something at the start, or emptying and refilling them would prove
    // nothing.
    ASSERT_GT(guaranty->Count(), 0);
    ASSERT_GT(main->StableFeedList->Count(), 0);

    command("miDeleteAllStableFeeds")->trigger();
    EXPECT_EQ(main->StableFeedList->Count(), 0);
    EXPECT_EQ(hilltop->StableFeedList->Count(), 0);
    EXPECT_TRUE(prompter.toldUser(QStringLiteral("2 Stable feedlists cleared")));

    command("miAddGuarantyFeedsToStable")->trigger();
    // The stable lists were empty just before, so equal counts mean that each stable got the
    // guaranty feeds once.
    EXPECT_EQ(main->StableFeedList->Count(), guaranty->Count());
    EXPECT_EQ(hilltop->StableFeedList->Count(), guaranty->Count());
    // The refill must leave no feed selected in the list it took them from.
    EXPECT_EQ(guaranty->SelectedCount(), 0);
    EXPECT_TRUE(prompter.toldUser(QStringLiteral("2 Stable feedlists supplemented with Guaranty feeds")));
}

TEST_F(MainMenuCommandsTest, HelpAndInformationPagesOpenInTheBrowser)
{
    // Takes the web addresses the commands open, so that the test can read them.
    UrlRecorder browser({QStringLiteral("http"), QStringLiteral("https")});
    const std::pair<const char *, QString> commands[] = {
        {"miStart", TPreferences::TiskelManualPath()},
        {"miDemos", TPreferences::TiskelManualPath() + QStringLiteral("/3demos")},
        {"miNorms", TPreferences::NormsFilePath()},
        {"miDigestion", TPreferences::DigestionFilePath()},
        {"miProgramVersionFeatures", TPreferences::ProgramVersionFeatures()},
        {"btnStartHelp", TPreferences::FirstStartHelpURL()},
    };
    for (const auto &[name, address] : commands) {
        ASSERT_TRUE(command(name)->isEnabled()) << name;
        command(name)->trigger();
        ASSERT_FALSE(browser.opened.isEmpty()) << name;
        // Taking the address out of the record keeps it from standing in for that of the next
        // command, should that one open nothing.
        EXPECT_EQ(browser.opened.takeLast(), QUrl(address)) << name;
    }
    const std::pair<const char *, QString> labels[] = {
        {"lblNews", TPreferences::NewsURL()},
        {"lblCurrentInfopage", TPreferences::TopicOfTheMonthURL()},
        {"lblVandrelVersionInfo", TPreferences::LatestVersionInfoURL()},
    };
    openStartPage("tsNews");
    for (const auto &[name, address] : labels) {
        QTest::mouseClick(mainform->findChild<QLabel *>(QString::fromLatin1(name)), Qt::LeftButton);
        ASSERT_FALSE(browser.opened.isEmpty()) << name;
        EXPECT_EQ(browser.opened.takeLast(), QUrl(address)) << name;
    }
    // The contacts command has no information page, so its address comes back empty.
    EXPECT_TRUE(InformationPageAddress(QStringLiteral("miContacts")).isEmpty());
}

TEST_F(MainMenuCommandsTest, TheSaveFolderLabelOpensTheSaveFolder)
{
    UrlRecorder fileManager({QStringLiteral("file")});
    QTest::mouseClick(mainform->findChild<QLabel *>(QStringLiteral("lblShowWelcomepage")), Qt::LeftButton);
    ASSERT_EQ(fileManager.opened.size(), 1);
    // Compared as folders and not as texts, so a slash at the end makes no difference.
    EXPECT_EQ(QDir(fileManager.opened.front().toLocalFile()), QDir(TPreferences::ActiveSaveFolder()));
    EXPECT_TRUE(prompter.messages().empty());
}

TEST_F(MainMenuCommandsTest, AboutShowsTheVersion)
{
    command("miAbout")->trigger();
    // The box is found and visible right after the trigger returns, so the command must show it
    // without waiting for it to be closed; a blocking box would stop the test here.
    auto *about = mainform->findChild<QMessageBox *>(QStringLiteral("frmAbout"));
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->isVisible());
    EXPECT_TRUE(about->text().contains(QStringLiteral("Vandrel 3.33")));
    EXPECT_TRUE(about->text().contains(TPreferences::AboutFilePath()));
    about->close();
}

TEST_F(MainMenuCommandsTest, TheOverviewCountsStablesHorsesAndOwnFeeds)
{
    // The collection of the user's own feeds may be absent, which counts as 0. The fixture
    // supplies the other two numbers, 2 stables and 3 horses.
    const int ownFeeds =
        Nutrition().FeedSystem.GUserFeedCollection ? Nutrition().FeedSystem.GUserFeedCollection->Count() : 0;
    command("btnOverView")->trigger();
    ASSERT_EQ(prompter.messages().size(), 1u);
    EXPECT_EQ(prompter.messages().front(), OverviewMessage({2, 3, ownFeeds}));
}

TEST_F(MainMenuCommandsTest, ReloadingTheTranslationsNeedsTheFileAndKeepsTheLanguage)
{
    const QString missing = TPreferences::TempFolder() + QStringLiteral("TranslationOrganizer.xml");
    // A file left by an earlier run would let the first reload succeed, so it is removed to get
    // the message about the missing file.
    QFile::remove(missing);
    command("btnReloadTranslationOrganizer")->trigger();
    ASSERT_EQ(prompter.messages().size(), 1u);
    EXPECT_EQ(prompter.messages().front(), TranslationFileMissingMessage(missing));
    // A reload that finds no file must leave the texts in use as they were.
    EXPECT_EQ(TranslateKey("WarningTxt"), QStringLiteral("Warning"));

    // The test file wins over the ordinary one.
    TLanguageOrganizer changed;
    ASSERT_TRUE(changed.AddCountry(44));
    changed.SetTranslationForCountry(QStringLiteral("WarningTxt"), QStringLiteral("Beware"), 44);
    // This text is the caption of the File menu, which shows below that a reload also recaptions
    // the main window.
    changed.SetTranslationForCountry(QStringLiteral("FileTxt"), QStringLiteral("Archive"), 44);
    changed.SetTranslationForCountry(QStringLiteral("TranslationFileReloadedTxt"), QStringLiteral("Read again: %1"),
                                     44);
    const QString testFile = TPreferences::TempFolder() + QStringLiteral("TESTTranslationOrganizer.xml");
    ASSERT_TRUE(changed.SaveToXMLFile(testFile));
    prompter.clearMessages();
    command("btnReloadTranslationOrganizer")->trigger();
    // The message is worded by the file just read, with its path in place of %1, so the texts must
    // be in use before the user is told.
    EXPECT_TRUE(prompter.toldUser(QStringLiteral("Read again: ") + testFile)) << "told in the texts read";
    EXPECT_EQ(TranslateKey("WarningTxt"), QStringLiteral("Beware"));
    EXPECT_EQ(mainform->findChild<QMenu *>(QStringLiteral("miFile"))->title(), QStringLiteral("&Archive"));
}

TEST_F(MainMenuCommandsTest, TheExcretionReportRunsOverEveryStable)
{
    command("btntest")->trigger();
    ASSERT_FALSE(prompter.messages().empty());
    // The heading with the number of stables comes first; for the two stables only the presence of
    // their messages is checked, not their order.
    EXPECT_EQ(prompter.messages().front(), QStringLiteral("Reporting nutrient excretion by horse in 2 stables"));
    EXPECT_TRUE(prompter.toldUser(QStringLiteral("Creating nutrient overview for horses in stable Main")));
    EXPECT_TRUE(prompter.toldUser(QStringLiteral("Creating nutrient overview for horses in stable Hilltop")));
}

// Ctrl+W closes the active child window, whatever its kind, also when the Window menu was last
// shown with no child window open: one enabled action alone claims the key, or the toolkit finds
// the key ambiguous and does nothing.
TEST_F(MainMenuCommandsTest, CtrlWClosesTheActiveChildWindow)
{
    mainform->show();
    // Shortcuts work in the active window only, so the main window is shown and activated before
    // any key is sent.
    QApplication::setActiveWindow(mainform.get());
    Q_EMIT mainform->findChild<QMenu *>(QStringLiteral("miWindow"))->aboutToShow();
    // Collects the enabled actions that hold Ctrl+W on any widget of the program. One action can
    // be attached to several widgets, so repeated names are dropped before the claims are
    // compared.
    const auto claimsOfCtrlW = [] {
        QStringList claims;
        for (QWidget *widget : QApplication::allWidgets())
            for (const QAction *action : widget->actions())
                if (action->isEnabled() && action->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_W)))
                    claims << (action->objectName().isEmpty() ? action->text() : action->objectName());
        claims.removeDuplicates();
        return claims;
    };
    const struct
    {
        const char *what;
        // Kept as a function so that each window is opened in its own round, after the one before
        // it has been closed.
        std::function<QWidget *()> open;
    } cases[] = {
        {"stable",
         [this] {
             work->tvAllDblClick(stableNode(main));
             return static_cast<QWidget *>(stableWindows->StableWindow(*main));
         }},
        {"horse",
         [this] {
             work->tvAllDblClick(horseNode(main, QStringLiteral("Bess")));
             return static_cast<QWidget *>(horseWindows->HorseWindow(*main->GetHorse(QStringLiteral("Bess"))));
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QWidget *window = c.open();
        ASSERT_NE(window, nullptr);
        // The MDI area wraps each child window in a frame, which is its parent widget. The guarded
        // pointer turns null if closing deletes the frame, so the wait below can accept either a
        // deleted or a hidden one.
        QPointer<QMdiSubWindow> frame = qobject_cast<QMdiSubWindow *>(window->parentWidget());
        ASSERT_FALSE(frame.isNull());
        mainform->MdiArea()->setActiveSubWindow(frame);
        EXPECT_EQ(claimsOfCtrlW(), QStringList{QStringLiteral("miCloseWindow")});
        QTest::keyClick(window, Qt::Key_W, Qt::ControlModifier);
        EXPECT_TRUE(WidgetDriver::WaitUntil([&] { return frame.isNull() || !frame->isVisible(); }));
    }
}

TEST_F(MainMenuCommandsTest, TheWindowsMenuListsTheChildWindowsAndTilesThem)
{
    work->tvAllDblClick(horseNode(main, QStringLiteral("Bess")));
    work->tvAllDblClick(stableNode(main));
    work->tvAllDblClick(tvAll().topLevelItem(1));
    QMdiArea &area = *mainform->MdiArea();
    ASSERT_EQ(area.subWindowList().size(), 3);
    QMenu *windows = mainform->findChild<QMenu *>(QStringLiteral("miWindow"));
    Q_EMIT windows->aboutToShow();
    Q_EMIT windows->aboutToShow(); // filled again, not twice
    QList<QAction *> entries;
    for (QAction *entry : windows->actions())
        if (entry->objectName().startsWith(QStringLiteral("miChildWindow")))
            entries << entry;
    ASSERT_EQ(entries.size(), 3);
    // The menu lists the windows in the order they were made, so entry and window are matched by
    // index.
    const QList<QMdiSubWindow *> created = area.subWindowList(QMdiArea::CreationOrder);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(entries.at(i)->text().endsWith(created.at(i)->windowTitle().replace(u'&', QStringLiteral("&&"))));
    entries.first()->trigger();
    EXPECT_EQ(area.activeSubWindow(), created.first());

    // The windows need more than a third of the area each: they stay inside it, and the main
    // window keeps its size.
    const QRect room = area.viewport()->rect();
    const QSize mainSize = mainform->size();
    command("miTileWindows")->trigger();
    EXPECT_EQ(mainform->size(), mainSize);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(room.contains(created.at(i)->geometry())) << i;
    // Only the left edges are compared: windows too wide for a third of the area overlap when they
    // are kept inside it, but the first must still begin left of the second.
    EXPECT_LT(created.at(0)->x(), created.at(1)->x());
}
