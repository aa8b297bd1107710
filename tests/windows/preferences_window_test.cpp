// The preferences window offscreen: its pages, the folder list with the storage test, the
// consultant page, the user breeds and the proxy settings.
#include "foundation/preferences.h"
#include "foundation/translate_text.h"
#include "foundation/user_preferences.h"
#include "horses/breeds.h"
#include "support/temp_data_root.h"
#include "support/temp_known_folders.h"
#include "support/test_context.h"
#include "support/widget_driver.h"
#include "windows/preferences_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableWidget>

#include <functional>
#include <gtest/gtest.h>

namespace {
using WidgetDriver::Find;

class PreferencesWindowTest : public ::testing::Test
{
protected:
    PreferencesWindowTest()
    {
        UseTempKnownFolders(test.context.folders, root);
        test.context.UserPreferences = std::make_unique<TUserPreferences>();
        test.shell.userName = QStringLiteral("Ola Nordmann");
        auto haflinger = std::make_unique<TBreed>();
        haflinger->GlobalName = QStringLiteral("Haflinger");
        haflinger->MaleWeight = 500;
        haflinger->FemaleWeight = 450;
        standardBreeds.AddBreed(std::move(haflinger));
    }

    TfrmPreferences &window()
    {
        if (!m_window)
            m_window = std::make_unique<TfrmPreferences>(breedsEnvironment());
        return *m_window;
    }

    // The fixture's breeds, nothing else.
    PreferencesEnvironment breedsEnvironment()
    {
        PreferencesEnvironment environment;
        environment.UserBreeds = &userBreeds;
        environment.StandardBreeds = &standardBreeds;
        return environment;
    }

    // The fixture's breeds, the settings opening over the owner window, which is shown.
    PreferencesEnvironment environmentOverOwner()
    {
        owner.setGeometry(50, 50, 700, 500);
        owner.show();
        PreferencesEnvironment environment = breedsEnvironment();
        environment.Owner = &owner;
        return environment;
    }

    template <typename T>
    T *control(const char *name)
    {
        return Find<T>(window(), name);
    }

    void click(const char *name) { control<QPushButton>(name)->click(); }

    TestContext test;
    TempDataRoot root;
    TBreeds standardBreeds;
    TBreeds userBreeds;
    // The window the settings are asked from.
    QWidget owner;

private:
    std::unique_ptr<TfrmPreferences> m_window;
};

// The settings open centred on the window they were asked from, not in the screen's corner.
TEST_F(PreferencesWindowTest, OpensCentredOnItsOwner)
{
    const PreferencesEnvironment environment = environmentOverOwner();
    TfrmPreferences preferences(environment);
    preferences.resize(400, 300);
    preferences.ShowPage(QString());
    // Centred to a few pixels: the window takes its final size from its contents once shown.
    EXPECT_LE((preferences.frameGeometry().center() - owner.frameGeometry().center()).manhattanLength(), 6);
    preferences.close();
}

// The settings open where the user left them, also in a later run: the place is kept in the
// user's preference record, which the next run reads back from its file. A place that is no longer
// on the screen is moved back onto it.
TEST_F(PreferencesWindowTest, OpensWhereTheUserLeftItAlsoInALaterRun)
{
    const PreferencesEnvironment environment = environmentOverOwner();
    // A size no smaller than the window's least size, which it keeps once shown.
    const auto showPreferences = [](TfrmPreferences &preferences) {
        preferences.resize(preferences.minimumSizeHint().expandedTo(QSize(760, 540)));
        preferences.ShowPage(QString());
        QApplication::processEvents();
    };
    const QRect screen = owner.screen()->availableGeometry();
    struct Case
    {
        const char *what;
        QPoint left;
        bool movedBack;
    } cases[] = {
        {"on the screen", screen.topLeft() + QPoint(37, 51), false},
        {"past the screen's edge", screen.bottomRight() - QPoint(50, 40), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        {
            TfrmPreferences preferences(environment);
            showPreferences(preferences);
            preferences.move(c.left);
            QApplication::processEvents();
            preferences.close();
        }
        const QString file = root.filePath(QStringLiteral("UserPreferences.xml"));
        ASSERT_TRUE(test.context.UserPreferences->SaveToXMLFile(file));
        test.context.UserPreferences = std::make_unique<TUserPreferences>();
        ASSERT_TRUE(test.context.UserPreferences->LoadFromXMLFile(file));
        TfrmPreferences later(environment);
        showPreferences(later);
        // Placed before its first showing, when the frame around it is not known yet.
        const QSize size = later.size();
        const QPoint inside = screen.bottomRight() + QPoint(1, 1) - QPoint(size.width(), size.height());
        EXPECT_EQ(later.frameGeometry().topLeft(), c.movedBack ? inside : c.left);
        later.close();
    }
}

// The settings come back at the size the user gave them, also in a later run; a size larger than
// the screen is made to fit it.
TEST_F(PreferencesWindowTest, ComesBackAtTheSizeTheUserGaveItAlsoInALaterRun)
{
    const PreferencesEnvironment environment = environmentOverOwner();
    const QRect screen = owner.screen()->availableGeometry();
    const struct
    {
        const char *what;
        std::function<QSize(const QWidget &shown)> given;
        bool fits;
    } cases[] = {
        {"a size of its own", [](const QWidget &shown) { return shown.minimumSizeHint() + QSize(13, 11); }, true},
        {"larger than the screen", [&screen](const QWidget &) { return screen.size() * 2; }, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QSize given;
        {
            TfrmPreferences preferences(environment);
            preferences.ShowPage(QString());
            QApplication::processEvents();
            given = c.given(preferences);
            preferences.resize(given);
            QApplication::processEvents();
            preferences.close();
        }
        const QString file = root.filePath(QStringLiteral("UserPreferences.xml"));
        ASSERT_TRUE(test.context.UserPreferences->SaveToXMLFile(file));
        test.context.UserPreferences = std::make_unique<TUserPreferences>();
        ASSERT_TRUE(test.context.UserPreferences->LoadFromXMLFile(file));
        TfrmPreferences later(environment);
        later.ShowPage(QString());
        QApplication::processEvents();
        if (c.fits) {
            EXPECT_EQ(later.size(), given);
        } else {
            // Placed before its first showing, when the frame around it is not known yet.
            EXPECT_EQ(later.size(), screen.size());
            EXPECT_EQ(later.frameGeometry().topLeft(), screen.topLeft());
        }
        later.close();
    }
}

TEST_F(PreferencesWindowTest, PagesInOrderWithoutAnEnergyProteinTab)
{
    QTabWidget *pages = window().Pages();
    ASSERT_EQ(pages->count(), 9);
    EXPECT_EQ(pages->widget(0)->objectName(), QStringLiteral("tsDiagnostics"));
    EXPECT_EQ(pages->widget(8)->objectName(), QStringLiteral("tsAdvancedSettings"));
    for (int index = 0; index < pages->count(); ++index)
        EXPECT_EQ(pages->isTabVisible(index), pages->widget(index)->objectName() != QLatin1String("tsEnergyProtein"));

    window().ShowPage(QStringLiteral("tsUserBreeds"));
    EXPECT_TRUE(window().isVisible());
    EXPECT_EQ(window().ActivePageName(), QStringLiteral("tsUserBreeds"));
    window().close();
    EXPECT_FALSE(window().isVisible());
    window().ShowPage(QString());
    EXPECT_EQ(window().ActivePageName(), QStringLiteral("tsUserBreeds"));
}

TEST_F(PreferencesWindowTest, FolderListStorageTestAndLeavingThePage)
{
    window().ShowPage(QStringLiteral("tsDiagnostics"));
    auto *list = control<QTableWidget>("vlPathDiagnostics");
    EXPECT_FALSE(list->isVisible());
    EXPECT_FALSE(control<QPushButton>("btnTestStorage")->isEnabled());

    // Nothing listed: the test asks for a folder and writes nothing.
    control<QPushButton>("btnTestStorage")->setEnabled(true);
    click("btnTestStorage");
    EXPECT_TRUE(test.prompter.toldUser(QStringLiteral("SelectTestPathTxt")));

    click("btnListPaths");
    ASSERT_TRUE(list->isVisible());
    EXPECT_EQ(list->item(6, 1)->text(), TPreferences::UserDataFolder());
    EXPECT_TRUE(control<QPushButton>("btnTestStorage")->isEnabled());

    test.prompter.clearMessages();
    list->setCurrentCell(6, 1);
    click("btnTestStorage");
    ASSERT_EQ(test.prompter.messages().size(), 1u);
    EXPECT_EQ(test.prompter.messages()[0],
              QStringLiteral("FolderTxt availableTxt\r\n") + TPreferences::UserDataFolder());

    // A folder that is gone, a file of its name in its place, cannot be written.
    const QString webHorses = TPreferences::WebHorseFolder();
    ASSERT_TRUE(QDir(webHorses).removeRecursively());
    QFile blocker(webHorses.chopped(1));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    test.prompter.clearMessages();
    list->setCurrentCell(18, 1);
    click("btnTestStorage");
    ASSERT_EQ(test.prompter.messages().size(), 1u);
    EXPECT_TRUE(test.prompter.messages()[0].startsWith(
        TranslateKey("ErrorFolderNotAvailableForInputTxt").section(QStringLiteral("%1"), 0, 0)));

    // Leaving and entering the page again hides the list until it is listed again.
    window().ShowPage(QStringLiteral("tsConsultantOrganisation"));
    window().ShowPage(QStringLiteral("tsDiagnostics"));
    EXPECT_FALSE(list->isVisible());
    EXPECT_FALSE(control<QPushButton>("btnTestStorage")->isEnabled());
    EXPECT_FALSE(control<QPushButton>("btnOpenFolder")->isEnabled());
}

TEST_F(PreferencesWindowTest, ConsultantPageTakesTheUsersNameClearsAndShowsTheLogo)
{
    TUserPreferences &preferences = *test.context.UserPreferences;
    const QString logo = TPreferences::LogosFolder() + QStringLiteral("logo.png");
    QImage picture(340, 100, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    ASSERT_TRUE(picture.save(logo));
    preferences.ConsultantLogoFileName = logo;
    preferences.LoadLogoInReportsFromServer = true;

    window().ShowPage(QStringLiteral("tsConsultantOrganisation"));

    EXPECT_EQ(control<QLineEdit>("edConsultantName")->text(), QStringLiteral("Ola Nordmann"));
    EXPECT_EQ(preferences.ConsultantName, QStringLiteral("Ola Nordmann"));
    EXPECT_EQ(control<QLabel>("imgCompanyLogo")->size(), QSize(170, 50));
    // The logo lies outside the user's image folder: no logo from the server.
    EXPECT_FALSE(control<QCheckBox>("cbLoadLogoInReportsFromServer")->isEnabled());
    EXPECT_FALSE(control<QCheckBox>("cbLoadLogoInReportsFromServer")->isChecked());
    EXPECT_FALSE(preferences.LoadLogoInReportsFromServer);

    control<QLineEdit>("edConsultantMail")->setText(QStringLiteral("ola@example.org"));
    test.prompter.expectQuestion(QStringLiteral("ClearTxt"), mrNo);
    click("btnCancelConsultantInfo");
    EXPECT_EQ(preferences.ConsultantName, QStringLiteral("Ola Nordmann"));
    EXPECT_TRUE(window().isVisible());

    test.prompter.expectQuestion(QStringLiteral("ClearTxt"), mrYes);
    click("btnCancelConsultantInfo");
    EXPECT_TRUE(preferences.ConsultantName.isEmpty());
    EXPECT_TRUE(preferences.ConsultantMail.isEmpty());
    EXPECT_TRUE(test.prompter.toldUser(QStringLiteral("DataTxt savedTxt")));
    EXPECT_FALSE(window().isVisible());
}

TEST_F(PreferencesWindowTest, UserBreedsPageMakesCopiesAndRefusesWeights)
{
    window().ShowPage(QStringLiteral("tsUserBreeds"));
    auto *list = control<QListWidget>("lbUserBreeds");
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("BreedTxt notFoundTxt"));
    // Nothing to edit or delete on the "no breeds" line.
    list->setCurrentRow(0);
    EXPECT_FALSE(control<QPushButton>("btnEditUserBreed")->isEnabled());
    EXPECT_FALSE(control<QPushButton>("btnDeleteUserBreed")->isEnabled());
    Q_EMIT list->itemDoubleClicked(list->item(0));
    EXPECT_TRUE(test.prompter.toldUser(QStringLiteral("BreedTxt notSelectedTxt")));

    click("btnNewUserBreed");
    EXPECT_TRUE(control<QWidget>("paBreedEdit")->isVisible());
    EXPECT_EQ(control<QLineEdit>("edUserBreedName")->text(), QStringLiteral("MyBreedTxt1"));
    auto *editor = control<QTableWidget>("vlBreedEdit");
    editor->item(0, 1)->setText(QStringLiteral("1200,1"));
    click("btnSaveSelectedBreed");
    EXPECT_TRUE(test.prompter.toldUser(QStringLiteral("50 <-> 1200 kg")));
    EXPECT_TRUE(control<QWidget>("paBreedEdit")->isVisible());
    EXPECT_EQ(userBreeds.Count(), 0);

    editor->item(0, 1)->setText(QStringLiteral("1200"));
    control<QLineEdit>("edUserBreedName")->setText(QStringLiteral("Nordland"));
    click("btnSaveSelectedBreed");
    EXPECT_FALSE(control<QWidget>("paBreedEdit")->isVisible());
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("Nordland"));
    EXPECT_TRUE(QFile::exists(TPreferences::UserDataFolder() + QStringLiteral("UserBreeds.xml")));

    click("btnCopyStandardBreed");
    auto *standard = control<QListWidget>("lbStandardBreeds");
    ASSERT_EQ(standard->count(), 1);
    for (int twice = 0; twice < 2; ++twice) {
        standard->setCurrentRow(0);
        Q_EMIT standard->itemDoubleClicked(standard->item(0));
    }
    EXPECT_EQ(userBreeds.Count(), 2);
    EXPECT_EQ(list->count(), 2);
}

TEST_F(PreferencesWindowTest, ProxyPasswordIsNeverShown)
{
    test.context.GUserProxyParams = std::make_unique<TProxyParams>(
        QStringLiteral("pa55word"), 3128, QStringLiteral("proxy.local"), QStringLiteral("ola"));
    window().ShowPage(QStringLiteral("tsAdvancedSettings"));

    EXPECT_EQ(control<QLineEdit>("edProxyPassword")->echoMode(), QLineEdit::Password);
    EXPECT_EQ(control<QLineEdit>("edProxyPassword")->text(), QStringLiteral("pa55word"));
    EXPECT_EQ(control<QLineEdit>("edProxyPort")->text(), QStringLiteral("3128"));
    EXPECT_FALSE(control<QLabel>("lblCurrentProxysetting")->text().contains(QStringLiteral("pa55word")));

    control<QPushButton>("btnResetDefault")->click();
    EXPECT_EQ(control<QLineEdit>("edProxyPort")->text(), QStringLiteral("0"));
    EXPECT_TRUE(control<QLineEdit>("edProxyServer")->text().isEmpty());
}

} // namespace
