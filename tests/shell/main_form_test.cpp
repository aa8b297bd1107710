/*
 * Checks the main window after an off-line boot: captions, menus, tool bar, start panel, tree and
 * child-window area. Each test builds its own Tmainform over the shell the boot left, and most
 * then hand over the boot's results with ApplyBoot, or with ApplyBootState and later
 * ApplyBootChoices, and show the window. Many parts are made on first use, so the order of these
 * calls is itself under test: a part asked for early or late must end up the same. The settings
 * and news pages have no widgets until they are opened, so a page is opened before something on it
 * is looked up.
 */
#include "main_form_fixture.h"

#include "foundation/clock.h"
#include "foundation/countries.h"
#include "foundation/preferences.h"
#include "foundation/translate_text.h"
#include "foundation/web_service_settings.h"
#include "nutrition/nutrition_context.h"
#include "nutrition/user_requirement_setup.h"
#include "platform/input_date_dialog.h"
#include "platform/memo_dialog.h"
#include "platform/pick_from_string_list_dialog.h"
#include "platform/progress_window.h"
#include "platform/string_edit_dialog.h"
#include "platform/strings_listbox_window.h"
#include "presentation/requirement_country_choice.h"
#include "shell/main_form.h"
#include "shell/shared_dialogs.h"
#include "shell/shell.h"
#include "support/scoped_locale.h"
#include "support/widget_driver.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QPalette>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

#include <functional>
#include <utility>

TEST_F(MainFormTest, EveryCaptionComesFromItsTextKey)
{
    Tmainform form(shell);
    form.ApplyBoot();
    form.show();

    EXPECT_EQ(form.windowTitle(), QStringLiteral("Vandrel 3.33"));
    EXPECT_EQ(WidgetDriver::Find<QMenu>(form, "miFile")->title(), QStringLiteral("&File"));
    // The ampersand marks the shortcut letter and is taken out, so that only the words are
    // compared. Asking for this menu command also makes the menu entries, which the loops below
    // then include.
    EXPECT_EQ(form.Command(QStringLiteral("FileExitItem"))->text().remove(u'&'), QStringLiteral("Close"));
    EXPECT_EQ(form.Command(QStringLiteral("btnClose"))->toolTip(), QStringLiteral("Close Vandrel"));
    EXPECT_EQ(WidgetDriver::Find<QLabel>(form, "lblVandrelVersion")->text(), QStringLiteral("Program version:\n3.33"));
    // The pages made when first opened are captioned as they are made.
    openStartPage(form, "tsConfig");
    openStartPage(form, "tsNews");
    openStartPage(form, "tsVersion");
    // A caption that is still its key names a key the texts lack.
    for (QAction *command : form.findChildren<QAction *>()) {
        // Actions without an object name, such as those Qt adds itself, need not have a text; the
        // two named buttons are exempt as well.
        if (command->objectName().isEmpty() || command->objectName() == QStringLiteral("btntest")
            || command->objectName() == QStringLiteral("btnBehov"))
            continue;
        EXPECT_FALSE(command->text().isEmpty()) << command->objectName().toStdString();
        // Text keys end in "Txt", as "SettingsTxt" does, so that ending in a caption betrays a key
        // that was not translated.
        EXPECT_FALSE(command->text().contains(QStringLiteral("Txt"))) << command->text().toStdString();
        EXPECT_FALSE(command->text().endsWith(QLatin1Char('*'))) << command->text().toStdString();
    }
    for (QMenu *menu : form.findChildren<QMenu *>())
        EXPECT_FALSE(menu->title().contains(QStringLiteral("Txt"))) << menu->title().toStdString();
    for (QLabel *label : form.findChildren<QLabel *>())
        EXPECT_FALSE(label->text().contains(QStringLiteral("Txt"))) << label->objectName().toStdString();
    auto *pages = WidgetDriver::Find<QTabWidget>(form, "pcStart");
    // Index 2 is the news page, after tsVersion at 0 and tsConfig at 1.
    EXPECT_EQ(pages->tabText(2), QStringLiteral("NB!"));
    // The page opened last stays the current one; reading captions and commands does not move it.
    EXPECT_EQ(pages->currentWidget()->objectName(), QStringLiteral("tsVersion"));
}

// The window is first shown with its menus' titles alone; their entries come at once after that
// show (MakeMenuEntries), when a menu is opened, or when a command is asked for, whichever is
// first: captioned in the window's language, with their shortcuts and states.
TEST_F(MainFormTest, TheMenuEntriesComeAfterTheFirstShowCaptionedAndWithTheirShortcuts)
{
    // Each way is a name for the trace and the step that must bring the entries.
    const std::pair<const char *, std::function<void(Tmainform &)>> ways[] = {
        {"made after the show", [](Tmainform &form) { form.MakeMenuEntries(); }},
        {"a menu opened", [](Tmainform &form) { Q_EMIT WidgetDriver::Find<QMenu>(form, "miFile")->aboutToShow(); }},
        {"a command asked for", [](Tmainform &form) { (void)form.Command(QStringLiteral("miAbout")); }},
    };
    for (const auto &[way, makeEntries] : ways) {
        SCOPED_TRACE(way);
        // A new window for each way, because a window makes its entries once and the next way
        // would find them there.
        Tmainform form(shell);
        form.ApplyBoot();
        form.show();
        auto *file = WidgetDriver::Find<QMenu>(form, "miFile");
        EXPECT_EQ(file->title(), QStringLiteral("&File"));
        EXPECT_TRUE(file->actions().isEmpty());
        // The mail menu itself is among the late entries, so it is looked up with findChild, which
        // gives null, and found further down once they are made.
        EXPECT_EQ(form.findChild<QMenu *>(QStringLiteral("miMail")), nullptr);
        // The tool bar's commands are there from the start, and asking for one makes no entries.
        EXPECT_EQ(form.Command(QStringLiteral("btnSearch"))->shortcut(), QKeySequence(QKeySequence::Find));
        EXPECT_TRUE(file->actions().isEmpty());

        makeEntries(form);
        // Making the entries must leave the title as it was at the first show.
        EXPECT_EQ(file->title(), QStringLiteral("&File"));
        QAction *exit = form.Command(QStringLiteral("FileExitItem"));
        ASSERT_NE(exit, nullptr);
        EXPECT_TRUE(file->actions().contains(exit));
        EXPECT_EQ(exit->text().remove(u'&'), QStringLiteral("Close"));
        EXPECT_EQ(exit->shortcut(), QKeySequence(QKeySequence::Quit));
        // The state set by ApplyBoot came before this command existed, and the command must still
        // start out disabled.
        EXPECT_FALSE(form.Command(QStringLiteral("miMainNewStable"))->isEnabled());
        EXPECT_FALSE(form.Command(QStringLiteral("miOpenSourceListDownload"))->isVisible());
        // The switch of the start's feed update is kept as a command but never offered.
        EXPECT_FALSE(form.Command(QStringLiteral("miDisableFeedUpdateFromVarnok"))->isVisible());
        const auto *mail = WidgetDriver::Find<QMenu>(form, "miMail");
        EXPECT_EQ(mail->title().remove(u'&'), TranslateTextUpperFirst(QStringLiteral("EmailTxt")));
        // Made once: a second call adds nothing.
        const qsizetype entries = file->actions().size();
        form.MakeMenuEntries();
        EXPECT_EQ(file->actions().size(), entries);
    }
}

// A user in Germany, whose language has no texts yet, reads the English texts: the month of the
// topic, the country of the energy and protein box and its description are English too, and the
// box shows the country whose systems are in use, as its flag does.
TEST_F(MainFormTest, AGermanUserOfTheEnglishTextsReadsOneLanguage)
{
    // Fixes the month, so that the topic label can be compared with "December".
    FixedClock december(QDateTime(QDate(2025, 12, 16), QTime(9, 0)));
    // A month name taken from this locale would read "Dezember" and show up in the label check.
    ScopedLocale german(QLocale(QLocale::German, QLocale::Germany));
    ChooseRequirementCountry(CountryName(49));
    // The requirement country is now that of code 49 while the active country stays 44: the two
    // are separate settings, and the language follows the active one.
    ASSERT_EQ(TPreferences::ActiveCountry(), 44);
    Tmainform form(shell);
    form.ApplyBoot();
    form.show();
    openStartPage(form, "tsVersion");
    EXPECT_EQ(WidgetDriver::Find<QLabel>(form, "lblCurrentInfopage")->text(),
              TranslateKey("ActualInfoTxt") + QStringLiteral(" December"));

    openStartPage(form, "tsConfig");
    auto *energyProtein = WidgetDriver::Find<QComboBox>(form, "cbCountryEPCalculation");
    // The item's data hold the country's name as CountryName gives it, and the item's text is the
    // name in the window's language, so the two are checked apart.
    EXPECT_EQ(energyProtein->currentData().toString(), CountryName(49));
    EXPECT_EQ(energyProtein->currentText(), QStringLiteral("Germany"));
    EXPECT_TRUE(WidgetDriver::Find<QLabel>(form, "lblRequirementInfo")->text().startsWith(QStringLiteral("Germany, ")))
        << WidgetDriver::Find<QLabel>(form, "lblRequirementInfo")->text().toStdString();
    // Takes each row's data back to a code and that code to a name in the window's language, so
    // that a row left in another language is found too.
    for (int index = 0; index < energyProtein->count(); ++index)
        EXPECT_EQ(energyProtein->itemText(index),
                  CountryNameInLanguage(CountryCodeOfName(energyProtein->itemData(index).toString())));
}

// A window hidden and shown again sets its captions again; a first show keeps those set before it.
TEST_F(MainFormTest, AWindowShownAgainSetsItsCaptionsAgain)
{
    Tmainform form(shell);
    form.ApplyBoot();
    auto *overview = WidgetDriver::Find<QLabel>(form, "lblOverview");
    // The caption is there before the first show; it is kept to compare with after the second.
    const QString caption = overview->text();
    ASSERT_FALSE(caption.isEmpty());
    // A marker text: if the first show set the captions, it would be overwritten.
    overview->setText(QStringLiteral("changed before the first show"));
    form.show();
    EXPECT_EQ(overview->text(), QStringLiteral("changed before the first show"));
    // The next show is the second one, which sets the captions again and so removes the marker.
    form.hide();
    form.show();
    EXPECT_EQ(overview->text(), caption);
}

// The tree is made when first asked for, which at start is after the window was first shown: it
// then takes its place under the overview label, above the start panel, shown or hidden as the
// boot left it, whether it was asked for before or after the window was shown.
TEST_F(MainFormTest, TheTreeIsMadeOnFirstUseInItsPlaceAndAsTheBootLeftIt)
{
    // One order of calls and the tree's visibility expected after it: hidden when the boot was
    // applied, visible when not.
    struct TreeCase
    {
        const char *name;
        bool applyBoot;
        bool askedBeforeShowing;
        bool visible;
    };
    const TreeCase cases[] = {
        {"boot applied, asked for after showing", true, false, false},
        {"boot applied, asked for before showing", true, true, false},
        {"no boot, asked for after showing", false, false, true},
        {"no boot, asked for before showing", false, true, true},
    };
    for (const TreeCase &tree : cases) {
        SCOPED_TRACE(tree.name);
        Tmainform form(shell);
        // Building the window must not make the tree.
        EXPECT_EQ(form.findChild<QTreeWidget *>(QStringLiteral("tvAll")), nullptr);
        if (tree.applyBoot)
            form.ApplyBoot();
        if (tree.askedBeforeShowing)
            form.TreeView();
        form.show();
        QTreeWidget *view = form.TreeView();
        ASSERT_NE(view, nullptr);
        // A second call gives the same tree, not a new one.
        EXPECT_EQ(view, form.TreeView());
        EXPECT_EQ(view, WidgetDriver::Find<QTreeWidget>(form, "tvAll"));
        EXPECT_TRUE(view->isHeaderHidden());
        // A widget counts as visible only when its parents are shown too, so this is read after
        // the show.
        EXPECT_EQ(view->isVisible(), tree.visible);
        // The side panel is reached through the overview label, which lies directly in it.
        QWidget *side = WidgetDriver::Find<QLabel>(form, "lblOverview")->parentWidget();
        ASSERT_EQ(view->parentWidget(), side);
        // Index 1 puts the tree after the first item of the layout, and the start panel follows at
        // 2, although the tree was added last.
        EXPECT_EQ(side->layout()->indexOf(view), 1);
        EXPECT_EQ(side->layout()->indexOf(WidgetDriver::Find<QTabWidget>(form, "pcStart")), 2);
        // Shown when the user's data are loaded, it shares the side with the start panel.
        view->show();
        // The layout gives the newly shown tree its size when events are handled; before that its
        // height and width say nothing.
        QApplication::processEvents();
        EXPECT_GT(view->height(), 0);
        EXPECT_GT(view->width(), 0);
    }
}

// The child-window area is made on first use; asked for before or after the window is shown, it
// takes the place holder's place in the split, with its size, visibility and colour.
TEST_F(MainFormTest, TheChildWindowAreaIsMadeOnFirstUseInItsPlaceHoldersPlace)
{
    for (const bool askedBeforeShowing : {false, true}) {
        SCOPED_TRACE(askedBeforeShowing ? "asked for before showing" : "asked for after showing");
        Tmainform form(shell);
        form.ApplyBoot();
        // Only a call of MdiArea() makes the area, so none is found in a new window.
        EXPECT_EQ(form.findChild<QMdiArea *>(), nullptr);
        auto *split = qobject_cast<QSplitter *>(form.centralWidget());
        ASSERT_NE(split, nullptr);
        ASSERT_EQ(split->count(), 2);
        // The right half of the split, with the tree's side at index 0. Its colour is read before
        // MdiArea() can be called, since the area then takes this place.
        QWidget *holder = split->widget(1);
        const QColor holderColour = holder->palette().color(holder->backgroundRole());
        if (askedBeforeShowing)
            form.MdiArea();
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        // The widget at index 1 is the place holder in the first round and the area itself in the
        // second; the place must be the same for both. It is read once the window is exposed, when
        // the split has been laid out.
        const QRect place = split->widget(1)->geometry();
        QMdiArea *area = form.MdiArea();
        ASSERT_NE(area, nullptr);
        EXPECT_EQ(area, form.MdiArea());
        EXPECT_EQ(area, WidgetDriver::Find<QMdiArea>(form, "mdiArea"));
        // Still two parts: the area replaces the holder and is not added beside it.
        EXPECT_EQ(split->count(), 2);
        EXPECT_EQ(split->widget(1), area);
        EXPECT_EQ(area->geometry(), place);
        // Without this, two empty rectangles would pass the comparison above.
        EXPECT_FALSE(place.isEmpty());
        EXPECT_TRUE(area->isVisible());
        EXPECT_EQ(area->background().color(), holderColour);
        EXPECT_EQ(area->minimumSize(), QSize(200, 150));
    }
}

TEST_F(MainFormTest, ShowsWhatTheBootPrepared)
{
    Tmainform form(shell);
    form.ApplyBoot();
    form.show();

    // The boot leaves the tree hidden; TreeView() makes it here, after the show, and it must take
    // over that state.
    EXPECT_FALSE(form.TreeView()->isVisible());
    openStartPage(form, "tsConfig");
    auto *languages = WidgetDriver::Find<QComboBox>(form, "cbTranslate");
    // The start country, then the other nine offered languages: the United Kingdom once.
    EXPECT_EQ(languages->count(), 10);
    EXPECT_EQ(languages->currentText(), QStringLiteral("United Kingdom"));
    auto *energyProtein = WidgetDriver::Find<QComboBox>(form, "cbCountryEPCalculation");
    EXPECT_EQ(energyProtein->currentText(), QStringLiteral("United Kingdom"));
    EXPECT_TRUE(energyProtein->isEnabled());
    // The boot found no newer version, so there is nothing to update to.
    EXPECT_FALSE(form.Command(QStringLiteral("miUpdate"))->isEnabled());
    openStartPage(form, "tsNews");
    EXPECT_FALSE(WidgetDriver::Find<QLabel>(form, "lblGetNewVersion")->isVisible());
    EXPECT_FALSE(WidgetDriver::Find<QToolButton>(form, "btnBehov")->isVisible());
    EXPECT_TRUE(WidgetDriver::Find<QToolButton>(form, "btntest")->isVisible());
    // Disabling some commands must not reach the exit.
    EXPECT_TRUE(form.Command(QStringLiteral("FileExitItem"))->isEnabled());
    // A submenu whose commands are all still to come cannot be opened.
    EXPECT_FALSE(WidgetDriver::Find<QMenu>(form, "miHandleMultipleStables")->menuAction()->isEnabled());
    EXPECT_TRUE(WidgetDriver::Find<QMenu>(form, "miMail")->menuAction()->isEnabled());
    EXPECT_TRUE(WidgetDriver::Find<QMenu>(form, "miFile")->menuAction()->isEnabled());
}

// At start the window is shown with the boot's state first, and the boot's choices come once it
// has read its reference data: a settings page opened in between is filled then, and the page the
// window showed stays.
TEST_F(MainFormTest, TheChoicesCanComeAfterTheWindowIsShown)
{
    // The newer version makes the news page the current one, so the test can tell a page kept from
    // a page chosen again.
    knowNewerVersion();
    Tmainform form(shell);
    // Gives the window the state only; the lists of languages and countries wait for
    // ApplyBootChoices.
    form.ApplyBootState();
    form.show();
    auto *pages = WidgetDriver::Find<QTabWidget>(form, "pcStart");
    EXPECT_EQ(pages->currentWidget()->objectName(), QStringLiteral("tsNews"));
    EXPECT_FALSE(form.TreeView()->isVisible());
    openStartPage(form, "tsConfig");
    auto *languages = WidgetDriver::Find<QComboBox>(form, "cbTranslate");
    auto *energyProtein = WidgetDriver::Find<QComboBox>(form, "cbCountryEPCalculation");
    // The page is made but the choices have not come, so the list exists and is empty.
    EXPECT_EQ(languages->count(), 0);

    form.ApplyBootChoices();

    EXPECT_EQ(languages->count(), 10);
    EXPECT_EQ(languages->currentText(), QStringLiteral("United Kingdom"));
    EXPECT_EQ(energyProtein->currentText(), QStringLiteral("United Kingdom"));
    // The newer version is still known, yet filling the lists must not take the user back to the
    // news page.
    EXPECT_EQ(pages->currentWidget()->objectName(), QStringLiteral("tsConfig"));
    EXPECT_TRUE(WidgetDriver::Find<QLabel>(form, "lblGetNewVersion")->text().endsWith(QStringLiteral("3.40")));
}

TEST_F(MainFormTest, ANewerVersionOpensTheNewsPage)
{
    knowNewerVersion();
    Tmainform form(shell);
    form.ApplyBoot();
    form.show();
    // Found without openStartPage: ApplyBoot opens the news page by itself when a newer version is
    // known, and that makes the label.
    auto *label = WidgetDriver::Find<QLabel>(form, "lblGetNewVersion");
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(label->text(), QStringLiteral("Upgrade to version 3.40"));
    // The same flag that shows the label enables the update command.
    EXPECT_TRUE(form.Command(QStringLiteral("miUpdate"))->isEnabled());
    EXPECT_EQ(WidgetDriver::Find<QTabWidget>(form, "pcStart")->currentWidget()->objectName(), QStringLiteral("tsNews"));
}

TEST_F(MainFormTest, TheNewsPageSaysThereIsNoNewsWhileOffLine)
{
    for (const bool online : {false, true}) {
        SCOPED_TRACE(online ? "on line" : "off line");
        // Set before the window is made, and anew in each round, because the shell is shared by
        // both windows.
        shell.State.IsOnline = online;
        Tmainform form(shell);
        form.ApplyBoot();
        form.show();
        openStartPage(form, "tsNews");
        auto *offline = WidgetDriver::Find<QLabel>(form, "lblNewsOffline");
        // The notice is hidden exactly when the program is on line: isHidden() must be false for
        // false and true for true.
        EXPECT_EQ(offline->isHidden(), online);
        // The text is set in both rounds, also while the label is hidden.
        EXPECT_EQ(offline->text(), QStringLiteral("News not available: No Internet connection available"));
    }
}

TEST_F(MainFormTest, TheStartPanelsPagesAndTheSplitAreThereWhenTheWindowIsShown)
{
    Tmainform form(shell);
    form.ApplyBoot();
    form.show();
    // The sizes below are real only once the window is exposed and laid out.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

    auto *pages = WidgetDriver::Find<QTabWidget>(form, "pcStart");
    ASSERT_EQ(pages->count(), 3);
    const char *const order[] = {"tsVersion", "tsConfig", "tsNews"};
    for (int index = 0; index < 3; ++index)
        EXPECT_EQ(pages->widget(index)->objectName(), QString::fromLatin1(order[index]));
    EXPECT_EQ(pages->tabText(1), TranslateText(QStringLiteral("SettingsTxt")));
    // Each page shows its own content once chosen, and only then.
    const std::pair<int, const char *> contents[] = {{0, "lblVandrelVersion"}, {1, "cbTranslate"}, {2, "lblNews"}};
    for (const auto &[index, name] : contents) {
        SCOPED_TRACE(name);
        // Choosing the page is what makes its content, so the lookup must come after this line.
        pages->setCurrentIndex(index);
        auto *content = WidgetDriver::Find<QWidget>(form, name);
        EXPECT_TRUE(content->isVisible());
        EXPECT_GT(content->height(), 0);
        // The page after the chosen one, counted round, stands for those not shown: for index 2,
        // (2 + 1) % 3 = 0 gives tsVersion.
        EXPECT_FALSE(WidgetDriver::Find<QWidget>(form, order[(index + 1) % 3])->isVisible());
    }
    EXPECT_EQ(WidgetDriver::Find<QComboBox>(form, "cbTranslate")->count(), 10);
    // The tree's side keeps the narrower part of the split beside the child windows.
    const int treeSide = form.TreeView()->parentWidget()->width();
    const int windowSide = form.MdiArea()->width();
    EXPECT_GT(treeSide, 0);
    EXPECT_LT(treeSide, windowSide);
}

// The settings and news pages are filled when first opened: what the boot, the flags and the
// requirement country gave till then is on them, as it is on pages opened before.
TEST_F(MainFormTest, TheSettingsAndNewsPagesShowWhatCameBeforeTheyWereFirstOpened)
{
    // With a single choice the last country would also be the first, and choosing it would show
    // nothing.
    ASSERT_GT(shell.EPChoices.size(), 1);
    const QString chosenCountry = shell.EPChoices.last();
    for (const bool openedFirst : {false, true}) {
        SCOPED_TRACE(openedFirst ? "pages opened first" : "pages opened last");
        Tmainform form(shell);
        // Shown without the boot's results, so that these can come either before or after the
        // pages are opened.
        form.show();
        // Neither building nor showing the window makes the settings and news pages.
        EXPECT_EQ(form.findChild<QComboBox *>(QStringLiteral("cbTranslate")), nullptr);
        EXPECT_EQ(form.findChild<QLabel *>(QStringLiteral("lblNews")), nullptr);
        if (openedFirst) {
            openStartPage(form, "tsConfig");
            openStartPage(form, "tsNews");
        }
        form.ApplyBoot();
        // In the second value's round the pages exist and take this at once; in the other the
        // window has to remember it until they are made.
        form.ShowRequirementCountry(chosenCountry);
        // One flag for the language's country and one for the requirement country; both pictures
        // are checked below.
        form.ShowCountryFlags(TPreferences::ActiveCountry(),
                              Nutrition().UserRequirementSetup.SelectedRequirementsCountry());

        // Makes and fills the page in the round that opens pages last; in the other it only brings
        // the page to the front.
        openStartPage(form, "tsConfig");
        auto *languages = WidgetDriver::Find<QComboBox>(form, "cbTranslate");
        EXPECT_EQ(languages->count(), shell.TranslationChoices.size());
        EXPECT_EQ(languages->currentIndex(), shell.TranslationChoiceIndex);
        auto *energyProtein = WidgetDriver::Find<QComboBox>(form, "cbCountryEPCalculation");
        // The choice is matched by the item's data, since the text differs with the window's
        // language.
        EXPECT_EQ(energyProtein->currentData().toString(), chosenCountry);
        EXPECT_EQ(energyProtein->currentText(), CountryNameInLanguage(CountryCodeOfName(chosenCountry)));
        EXPECT_FALSE(WidgetDriver::Find<QLabel>(form, "imgLanguage")->pixmap().isNull());
        EXPECT_FALSE(WidgetDriver::Find<QLabel>(form, "imgEPCalculation")->pixmap().isNull());
        EXPECT_EQ(WidgetDriver::Find<QLabel>(form, "lblVandrelLanguage")->text(),
                  TranslateText(QStringLiteral("VandrelLanguageTxt")));
        EXPECT_EQ(WidgetDriver::Find<QLabel>(form, "lblRequirementInfo")->text(),
                  Nutrition().UserRequirementSetup.ReportUserRequirementSetup());
        // The button carries the window's own command as its default action, so enabling or
        // triggering either one is the same thing.
        EXPECT_TRUE(WidgetDriver::Find<QToolButton>(form, "btnReloadTranslationOrganizer")->defaultAction()
                    == form.Command(QStringLiteral("btnReloadTranslationOrganizer")));

        openStartPage(form, "tsNews");
        EXPECT_TRUE(WidgetDriver::Find<QLabel>(form, "lblNewsOffline")->isVisible());
        // Asked with isHidden(), which tells that the label itself is hidden rather than the page
        // it lies on.
        EXPECT_TRUE(WidgetDriver::Find<QLabel>(form, "lblGetNewVersion")->isHidden());
        EXPECT_EQ(WidgetDriver::Find<QLabel>(form, "lblNews")->text(), TranslateText(QStringLiteral("NewsTxt")));
    }
}

// A choice in the settings page's lists reaches whoever listens to the window, once the page is
// made, and only as the user's choice.
TEST_F(MainFormTest, TheSettingsPagesListsTellTheirChoice)
{
    Tmainform form(shell);
    form.ApplyBoot();
    form.show();
    QStringList languages;
    QStringList countries;
    // Connected before the page is made, so that a signal sent while the lists are being filled
    // would be recorded too.
    QObject::connect(&form, &Tmainform::LanguageChosen, [&languages](const QString &name) { languages << name; });
    QObject::connect(&form, &Tmainform::RequirementCountryChosen,
                     [&countries](const QString &name) { countries << name; });
    openStartPage(form, "tsConfig");
    // Filling the lists selects entries, and that must not be told as a choice.
    EXPECT_TRUE(languages.isEmpty());
    EXPECT_TRUE(countries.isEmpty());
    auto *languageList = WidgetDriver::Find<QComboBox>(form, "cbTranslate");
    // Qt sends textActivated and activated for a user's choice only, not when code sets the index,
    // so emitting them plays the user's part.
    Q_EMIT languageList->textActivated(languageList->itemText(1));
    auto *countryList = WidgetDriver::Find<QComboBox>(form, "cbCountryEPCalculation");
    Q_EMIT countryList->activated(1);
    // The language is passed on as the text shown.
    EXPECT_EQ(languages, QStringList{languageList->itemText(1)});
    // The country is passed on as the item's data, not as the text shown, so the receiver does not
    // depend on the window's language.
    EXPECT_EQ(countries, QStringList{countryList->itemData(1).toString()});
}

TEST_F(MainFormTest, TheStartPanelsActingLabelsLookLikeLinks)
{
    Tmainform form(shell);
    form.ApplyBoot();
    // lblNews exists only once the news page is open. The window itself is not shown in this test.
    openStartPage(form, "tsNews");
    for (const char *name : {"lblShowWelcomepage", "lblCurrentInfopage", "lblNews", "lblVandrelVersionInfo"}) {
        SCOPED_TRACE(name);
        auto *label = WidgetDriver::Find<QLabel>(form, name);
        EXPECT_TRUE(label->font().underline());
        // Compared with the label's own link colour, so the check holds under whatever palette is
        // in use.
        EXPECT_EQ(label->palette().color(QPalette::WindowText), label->palette().color(QPalette::Link));
        EXPECT_EQ(label->cursor().shape(), Qt::PointingHandCursor);
    }
    // A plain caption stays plain.
    EXPECT_FALSE(WidgetDriver::Find<QLabel>(form, "lblVandrelVersion")->font().underline());
}

TEST_F(MainFormTest, TheToolBarShowsTheProgramsIconsInGroupsEachButtonWithATip)
{
    Tmainform form(shell);
    form.ApplyBoot();
    form.show(); // the captions and tips are set as the window shows
    const auto *bar = WidgetDriver::Find<QToolBar>(form, "ToolBar1");
    // The buttons in order, "|" for a separator.
    QStringList order;
    for (QAction *entry : bar->actions()) {
        if (entry->isSeparator())
            order << QStringLiteral("|");
        else if (auto *button = qobject_cast<QToolButton *>(bar->widgetForAction(entry)))
            order << button->objectName();
    }
    EXPECT_EQ(order.join(u' '),
              QStringLiteral("btnNewStable btnNewModelHorseStable btnNewHorse btnNewTreatment | btnNewFeedList "
                             "btnNewFeedMix btnNewFeed btnEditQuickFeedLists btnCheckVarnokForFeeds btnOpenSource | "
                             "btnSearch btnOverView btnWebHorse | btnContacts btnSettings btnStartHelp | "
                             "btnCloseAndSaveWindows btnClose | btntest btnBehov"));
    // Command names with the icon file expected for each, without folder and ending.
    const std::pair<const char *, const char *> pictures[] = {
        {"btnNewStable", "new-stable"}, {"btnNewFeed", "feed-list-own"},
        {"btnSearch", "search"},        {"btnOverView", "overview"},
        {"btnContacts", "contacts"},    {"btnSettings", "settings"},
        {"btnStartHelp", "help"},       {"btnCloseAndSaveWindows", "close-windows"},
        {"btnClose", "close"},          {"btntest", "report"},
        {"btnBehov", "requirements"},
    };
    for (const auto &[name, icon] : pictures) {
        SCOPED_TRACE(name);
        // For "new-stable" this gives the resources folder followed by "icons/new-stable.svg".
        const QString file = TPreferences::ResourcesFolder() + QStringLiteral("icons/%1.svg").arg(QLatin1String(icon));
        // A missing file gives an empty picture, which would equal that of a command without an
        // icon, so the file must exist first.
        ASSERT_TRUE(QFileInfo::exists(file));
        // Both icons are drawn at 32 by 32 and compared pixel by pixel, because two QIcon objects
        // cannot be compared directly.
        const QImage expected = QIcon(file).pixmap(32, 32).toImage();
        EXPECT_EQ(form.Command(QString::fromLatin1(name))->icon().pixmap(32, 32).toImage(), expected);
    }
    for (QToolButton *button : bar->findChildren<QToolButton *>()) {
        // Leaves out buttons that carry no command, such as the one Qt adds for entries that do
        // not fit on the bar.
        if (button->objectName().isEmpty() || !button->defaultAction())
            continue;
        SCOPED_TRACE(button->objectName().toStdString());
        EXPECT_FALSE(button->defaultAction()->icon().isNull());
        EXPECT_FALSE(button->toolTip().isEmpty());
        EXPECT_FALSE(button->toolTip().contains(QStringLiteral("Txt")));
    }
}

TEST_F(MainFormTest, TheCaptionNamesAFeedServerOtherThanProduction)
{
    Tmainform form(shell);
    // Index 1 selects the development server, whose address the caption must then name.
    ActiveWebService().ServiceServerIndex = 1;
    // Sets the captions again, because the server was changed after the window was made.
    form.Oversett();
    EXPECT_EQ(form.windowTitle(),
              QStringLiteral("Vandrel 3.33.  Feed server = ") + ActiveWebService().DevelopmentServerURL);
}

TEST_F(MainFormTest, TheSharedDialogsAreMadeWhenFirstAskedForBelongToTheMainWindowAndStayHidden)
{
    Tmainform form(shell);
    TSharedDialogs dialogs(&form);
    // Each entry pairs a dialog's object name with the call that makes it; the calls return plain
    // QWidget pointers so that one table holds the six types.
    const std::pair<const char *, std::function<QWidget *()>> asks[] = {
        {"frmStringEdit", [&] { return &dialogs.StringEdit(); }},
        {"frmInputDate", [&] { return &dialogs.InputDate(); }},
        {"frmMemo", [&] { return &dialogs.Memo(); }},
        {"frmProgress", [&] { return &dialogs.Progress(); }},
        {"frmTestStringsInListbox", [&] { return &dialogs.TestStringsInListbox(); }},
        {"frmPickFromStringList", [&] { return &dialogs.PickFromStringList(); }},
    };
    // Hiding the progress window before it is needed does not make it.
    dialogs.HideProgress();
    // A loop of its own, so that the absence of all six is checked before the first is made.
    for (const auto &[name, ask] : asks)
        EXPECT_EQ(form.findChild<QWidget *>(QString::fromLatin1(name)), nullptr) << name << " was made early";
    for (const auto &[name, ask] : asks) {
        QWidget *dialog = ask();
        // Found among the main window's children, which shows that the dialog belongs to it and
        // goes with it.
        EXPECT_EQ(WidgetDriver::Find<QWidget>(form, name), dialog) << name;
        EXPECT_EQ(ask(), dialog) << name << " is made once";
        // It has a parent and yet must be a window of its own, not a part drawn inside the main
        // window.
        EXPECT_TRUE(dialog->isWindow()) << name;
        EXPECT_FALSE(dialog->isVisible()) << name;
    }
}

TEST_F(MainFormTest, ASharedDialogMadeLateShowsItsContentAndHidesAgain)
{
    Tmainform form(shell);
    TSharedDialogs dialogs(&form);
    TfrmStringEdit &edit = dialogs.StringEdit();
    edit.SetExplanation(QStringLiteral("Name of the stable"));
    // The ampersand, the angle brackets and the umlaut must come back as given, not read as a
    // shortcut mark or as markup.
    edit.SetDefaultName(QStringLiteral("Nord & <Süd>"));
    edit.show();
    EXPECT_EQ(WidgetDriver::Find<QLabel>(edit, "lblExplanation")->text(), QStringLiteral("Name of the stable"));
    EXPECT_EQ(edit.DefaultName(), QStringLiteral("Nord & <Süd>"));
    EXPECT_EQ(WidgetDriver::Find<QPushButton>(edit, "btnCancel")->text(), TranslateText(QStringLiteral("CancelTxt")));

    TfrmProgress &progress = dialogs.Progress();
    // Init also shows the window; no show() is called here.
    progress.Init(QStringLiteral("Reading"));
    EXPECT_TRUE(progress.isVisible());
    // Now that the progress window exists the call hides it, while before it was made the same
    // call did nothing.
    dialogs.HideProgress();
    EXPECT_FALSE(progress.isVisible());
}

TEST_F(MainFormTest, AWideChildWindowDoesNotStretchTheMainWindow)
{
    Tmainform form(shell);
    form.ApplyBoot();
    form.show();
    const QSize size = form.size();
    auto *child = new QLabel;
    // Wider and higher than the main window is expected to be, so that a minimum size passed on to
    // it would change its size.
    child->setMinimumSize(3000, 2000);
    form.MdiArea()->addSubWindow(child)->show();
    // A change of size would come only when the layout's events are handled, so they are handled
    // before the comparison.
    QCoreApplication::processEvents();
    EXPECT_EQ(form.size(), size);
    // Both commands lay the child windows out anew, which gives the large minimum size another
    // chance to reach the main window.
    for (const char *command : {"miTileWindows", "miCascadeWindows"}) {
        form.Command(QString::fromLatin1(command))->trigger();
        QCoreApplication::processEvents();
        EXPECT_EQ(form.size(), size) << command;
    }
}
