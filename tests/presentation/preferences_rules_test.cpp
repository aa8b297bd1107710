/*
 * Checks the rules behind the preferences window without opening it: which page a command leads
 * to, the rows of data folders, the consultant's logo, the proxy settings and the editor for the
 * user's own breeds. The fixtures that touch files first point the known folders at a temporary
 * root, so paths obtained through TPreferences lead there. Their state lives in a TestContext,
 * which also holds the proxy settings and a prompter whose answers are queued before the call that
 * asks. The breed tests edit rows, save them and load the written file again to see what the next
 * start would find.
 */
#include "foundation/app_context.h"
#include "foundation/countries.h"
#include "foundation/preferences.h"
#include "foundation/user_preferences.h"
#include "horses/breeds.h"
#include "presentation/consultant_info.h"
#include "presentation/data_folder_rows.h"
#include "presentation/preferences_pages.h"
#include "presentation/proxy_settings_rules.h"
#include "presentation/user_breed_editor.h"
#include "support/shipped_translation.h"
#include "support/temp_data_root.h"
#include "support/temp_known_folders.h"
#include "support/test_context.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

TEST(PreferencesPages, SendersOpenTheirPagesAndTheReturnPageWins)
{
    const struct
    {
        const char *sender;
        const char *page;
    } cases[] = {
        {"btnSettings", "tsDiagnostics"},
        {"miChangeSaveDirectory", "tsDiagnostics"},
        {"miDiagnostics", "tsDiagnostics"},
        {"btnEditQuickFeedLists", "tsQuickFeedLists"},
        {"miQuickFeedLists", "tsQuickFeedLists"},
        {"miCompanyDefinition", "tsConsultantOrganisation"},
        {"miNutrients", "tsNutrients"},
        {"miAdvancedSettings", "tsAdvancedSettings"},
        {"miBreeds", "tsUserBreeds"},
        {"miTreatments", "tsTreatments"},
        {"btnNewTreatment", "tsTreatments"},
        {"miContacts", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sender);
        QString noReturn;
        EXPECT_EQ(PreferencesPageToShow(QString::fromLatin1(c.sender), noReturn), QString::fromLatin1(c.page));
        // The return page is passed by reference and used once: it wins over the sender, even over
        // one that has no page, and is emptied by the call. Otherwise later openings would keep
        // landing on the same page.
        QString returning = QStringLiteral("tsQuickFeedLists");
        EXPECT_EQ(PreferencesPageToShow(QString::fromLatin1(c.sender), returning), QStringLiteral("tsQuickFeedLists"));
        EXPECT_TRUE(returning.isEmpty());
    }
    // The table above has 12 rows, and miContacts is there as a sender without a page. The other
    // 11 are the full list of senders, so a new command has to be added to the table and to this
    // number.
    EXPECT_EQ(PreferencesCommandSenders().size(), 11);
}

TEST(PreferencesPages, OrderTabsAndFilling)
{
    EXPECT_EQ(
        PreferencesPageNames(),
        QStringList({"tsDiagnostics", "tsConsultantOrganisation", "tsUserBreeds", "tsNutrients", "tsQuickFeedLists",
                     "tsTreatments", "tsRequirements", "tsEnergyProtein", "tsAdvancedSettings"}));
    // The energy and protein page is in the list of pages but has no tab, so code that goes
    // through the names must not take a tab for granted.
    for (const QString &page : PreferencesPageNames())
        EXPECT_EQ(PreferencesPageHasTab(page), page != QLatin1String("tsEnergyProtein")) << page.toStdString();
    // A page with the filling None needs no data loaded when it is shown; the other two name what
    // has to be filled in.
    EXPECT_EQ(PreferencesFillingOf(QStringLiteral("tsDiagnostics")), PreferencesPageFilling::None);
    EXPECT_EQ(PreferencesFillingOf(QStringLiteral("tsRequirements")), PreferencesPageFilling::None);
    EXPECT_EQ(PreferencesFillingOf(QStringLiteral("tsUserBreeds")), PreferencesPageFilling::UserBreeds);
    EXPECT_EQ(PreferencesFillingOf(QStringLiteral("tsAdvancedSettings")), PreferencesPageFilling::ProxySettings);
}

class PreferencesFoldersTest : public ::testing::Test
{
protected:
    // The folders are redirected in the constructor, before a test body can ask TPreferences for a
    // path.
    PreferencesFoldersTest() { UseTempKnownFolders(test.context.folders, root); }

    TestContext test;
    TempDataRoot root;
};

TEST_F(PreferencesFoldersTest, FolderRowsListAndCreateTheDataFolders)
{
    ASSERT_TRUE(UseShippedTranslation(test.context));
    const std::vector<DataFolderRow> rows = DataFolderRows();
    // Checked fatally because fixed positions up to 19 are read below.
    ASSERT_EQ(rows.size(), 20u);
    EXPECT_EQ(rows[0].name, QStringLiteral("Vandrel Root folder"));
    EXPECT_EQ(rows[0].folder, TPreferences::Vandrel3RootFolder());
    // The blank rows are separators. They part the 20 rows into groups of 5, 5, 5 and 2, which
    // leaves 17 real folders, so adding a folder shifts these positions.
    for (int blank : {5, 11, 17})
        EXPECT_TRUE(rows[blank].name.isEmpty() && rows[blank].folder.isEmpty()) << blank;
    EXPECT_EQ(rows[19].folder, TPreferences::VandrelOverridesFolder());
    EXPECT_TRUE(QFileInfo(TPreferences::UserDataImageFolder()).isDir());
}

TEST_F(PreferencesFoldersTest, StorageTestLeavesTheUsersFilesAlone)
{
    const QString folder = TPreferences::UserDataFolder();
    // A user's file with a likely name for a trial file. The name is appended directly, which
    // relies on the folder's path ending in a separator.
    QFile mine(folder + QStringLiteral("Test.txt"));
    ASSERT_TRUE(mine.open(QIODevice::WriteOnly));
    mine.write("my own notes");
    // Closing writes the text out to the file, so the storage test meets the finished content and
    // the same QFile can be opened again for reading.
    mine.close();

    const StorageTestResult result = TestStorageFolder(folder);

    EXPECT_TRUE(result.available);
    EXPECT_EQ(result.message, QStringLiteral("FolderTxt availableTxt\r\n") + folder);
    ASSERT_TRUE(mine.open(QIODevice::ReadOnly));
    EXPECT_EQ(mine.readAll(), "my own notes");
    // The user's file must be the only one left, so the storage test also has to remove whatever
    // it wrote.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("Test.txt")});
}

TEST_F(PreferencesFoldersTest, StorageTestTellsAFolderThatCannotBeWritten)
{
    ASSERT_TRUE(UseShippedTranslation(test.context));
    // A folder below a file can never be created nor written, whoever runs the test.
    const QString blocked = root.write(QStringLiteral("a file"), "x") + QStringLiteral("/folder/");

    const StorageTestResult result = TestStorageFolder(blocked);

    EXPECT_FALSE(result.available);
    // Only the beginning is compared, which fixes the translated first line and leaves the text
    // after the line break open.
    EXPECT_TRUE(result.message.startsWith(QStringLiteral("Error Folder not available for input\r\n")))
        << result.message.toStdString();
}

TEST(ConsultantInfo, LogoSizeNameAndControls)
{
    // The width is fixed at 170 and the height follows the picture's proportions: 100 x 170 / 340
    // = 50, and 101 x 170 / 300 = 57.2, which gives 57. A picture of width 0 cannot be scaled and
    // gets height 0.
    EXPECT_EQ(ConsultantLogoSize({340, 100}), QSize(170, 50));
    EXPECT_EQ(ConsultantLogoSize({300, 101}), QSize(170, 57));
    EXPECT_EQ(ConsultantLogoSize({0, 0}), QSize(170, 0));

    TUserPreferences preferences;
    EXPECT_EQ(TakeConsultantName(preferences, QStringLiteral("Kari & Co")), QStringLiteral("Kari & Co"));
    EXPECT_EQ(preferences.ConsultantName, QStringLiteral("Kari & Co"));
    // A name is taken only while none is stored. The second call changes nothing and returns the
    // stored name, so the caller can show the returned text in either case.
    EXPECT_EQ(TakeConsultantName(preferences, QStringLiteral("Other")), QStringLiteral("Kari & Co"));

    const QString images = QStringLiteral("/r/Save/UserData/Images/");
    preferences.LoadLogoInReportsFromServer = true;
    preferences.ConsultantLogoFileName = images + QStringLiteral("logo.png");
    // The server's logo can be chosen because the file lies in the images folder that is passed
    // in; the stored preference is kept and shown as the tick.
    ConsultantLogoControls inside = UpdateConsultantLogoControls(preferences, true, images);
    EXPECT_TRUE(inside.serverLogoEnabled && inside.serverLogoTicked && inside.deleteEnabled);
    EXPECT_TRUE(preferences.LoadLogoInReportsFromServer);

    preferences.ConsultantLogoFileName = QStringLiteral("/shared/logos/logo.png");
    // This call changes the preferences as well as the controls. A logo outside the images folder
    // switches LoadLogoInReportsFromServer off, so the stored setting agrees with the disabled
    // box. Deleting remains possible, since a logo is still set.
    ConsultantLogoControls outside = UpdateConsultantLogoControls(preferences, true, images);
    EXPECT_FALSE(outside.serverLogoEnabled || outside.serverLogoTicked);
    EXPECT_TRUE(outside.deleteEnabled && outside.registerEnabled);
    EXPECT_FALSE(preferences.LoadLogoInReportsFromServer);

    preferences.ConsultantLogoFileName.clear();
    ConsultantLogoControls none = UpdateConsultantLogoControls(preferences, false, images);
    EXPECT_FALSE(none.serverLogoEnabled || none.deleteEnabled || none.registerEnabled);
}

class ProxyRulesTest : public ::testing::Test
{
protected:
    // Needed before the tests save or drop settings, because the file with the user's proxy
    // settings lies in one of the redirected folders.
    ProxyRulesTest() { UseTempKnownFolders(test.context.folders, root); }

    TestContext test;
    TempDataRoot root;
};

TEST_F(ProxyRulesTest, PasswordIsMaskedKeptAsTypedAndDroppedWithItsFile)
{
    ASSERT_TRUE(UseShippedTranslation(test.context));
    // Blanks around the server and the user name are removed, but the password is kept exactly as
    // typed, because a blank may be part of it. The port arrives as text and is stored as a
    // number.
    EXPECT_EQ(SaveProxyFields({QStringLiteral(" proxy.example "), QStringLiteral("8080"), QStringLiteral(" me "),
                               QStringLiteral(" s3cret ")}),
              ProxySaveOutcome::Stored);
    ASSERT_TRUE(test.context.GUserProxyParams);
    EXPECT_EQ(test.context.GUserProxyParams->ProxyServer, QStringLiteral("proxy.example"));
    EXPECT_EQ(test.context.GUserProxyParams->ProxyUserName, QStringLiteral("me"));
    EXPECT_EQ(test.context.GUserProxyParams->ProxyPassWord, QStringLiteral(" s3cret "));
    EXPECT_EQ(test.context.GUserProxyParams->ProxyPort, 8080);
    // The masked text is meant for display, so the password must not occur anywhere in it.
    EXPECT_FALSE(MaskedProxySettings(*test.context.GUserProxyParams).contains(QStringLiteral("s3cret")));

    // The port is examined before anything is stored: "80 80" is no number, and the earlier 8080
    // is still there afterwards.
    EXPECT_EQ(SaveProxyFields({QString(), QStringLiteral("80 80"), QString(), QString()}), ProxySaveOutcome::BadPort);
    EXPECT_EQ(test.context.GUserProxyParams->ProxyPort, 8080);

    // The unchanged defaults while user settings exist: the question, without the password.
    const ProxyFields defaults = ProxyFieldsOf(test.context.GProxyParams);
    // The answer has to be queued before the call that asks. With No the user's settings stay and
    // the outcome is Kept.
    test.prompter.expectQuestion(QStringLiteral("delete current Proxy definitions"), mrNo);
    EXPECT_EQ(SaveProxyFields(defaults), ProxySaveOutcome::Kept);
    EXPECT_FALSE(test.prompter.questions().back().text.contains(QStringLiteral("s3cret")));
    ASSERT_TRUE(test.context.GUserProxyParams);

    const QString file = TPreferences::UserMyDocumentsFolder() + QStringLiteral("UserProxySettings.xml");
    ASSERT_TRUE(QDir().mkpath(TPreferences::UserMyDocumentsFolder()));
    // The file is written here so that the next step has something to delete; the folder is
    // created first because saving needs it.
    ASSERT_TRUE(test.context.GUserProxyParams->SaveToFile(file));
    test.prompter.expectQuestion(QStringLiteral("delete current Proxy definitions"), mrYes);
    // With Yes both copies have to go, the one in memory and the one on disk. If the file stayed,
    // the settings could come back at the next start.
    EXPECT_EQ(SaveProxyFields(defaults), ProxySaveOutcome::Dropped);
    EXPECT_FALSE(test.context.GUserProxyParams);
    EXPECT_FALSE(QFileInfo::exists(file));

    // Without user settings the unchanged defaults become the user's settings, without a question.
    EXPECT_EQ(SaveProxyFields(defaults), ProxySaveOutcome::Stored);
    // The same fields gave Kept and Dropped before. What makes the difference is whether user
    // settings exist at the time of the call.
    EXPECT_TRUE(test.context.GUserProxyParams);
}

class UserBreedEditorTest : public ::testing::Test
{
protected:
    // The standard breeds are filled with a single breed whose values differ between the sexes, so
    // a mix-up of the two weights would show. The alias is stored under the country number 47.
    UserBreedEditorTest()
    {
        UseTempKnownFolders(test.context.folders, root);
        auto arab = std::make_unique<TBreed>();
        arab->GlobalName = QStringLiteral("Arabian");
        arab->MaleWeight = 450;
        arab->FemaleWeight = 420;
        arab->BloodType = TBloodType::btFullBlood;
        arab->AddAlias(47, QStringLiteral("Araber"));
        standard.AddBreed(std::move(arab));
    }

    // The rows of the breed being edited with other weights (and blood type).
    std::vector<BreedEditorRow> rowsWith(double male, double female, const QString &bloodType = QString())
    {
        // Starts from the editor's present rows, so StartNewBreed or StartEditing has to come
        // first. Row 0 is the male weight, row 1 the female weight and row 2 the blood type; the
        // total is 4 plus one row for each valid country.
        std::vector<BreedEditorRow> rows = editor.Rows();
        EXPECT_EQ(rows.size(), 4 + ValidCountries().size());
        rows[0].value = QString::number(male);
        rows[1].value = QString::number(female);
        // Null and not merely empty: the default argument means that the blood type is left alone,
        // while an empty text would be passed on as a value.
        if (!bloodType.isNull())
            rows[2].value = bloodType;
        return rows;
    }

    // The breeds as the next start reads them from the user-data folder.
    TBreeds readBack()
    {
        // Loads into a collection of its own, so the checks see what is in the file and not what
        // the editor still holds in memory.
        TBreeds breeds;
        EXPECT_TRUE(breeds.LoadFromXMLFile(TPreferences::UserDataFolder() + QStringLiteral("UserBreeds.xml")));
        return breeds;
    }

    TestContext test;
    TempDataRoot root;
    TBreeds standard;
    TBreeds user;
    // Declared last because it is built from user and standard. It gets the address of standard
    // while that is still empty; the constructor body adds the breed later, and the editor finds
    // it because it looks there at the time of use.
    TUserBreedEditor editor{user, &standard};
};

TEST_F(UserBreedEditorTest, WeightsFrom50To1200AreAccepted)
{
    // Both limits are included and each weight is checked by itself. A pair fails when just one
    // value is outside, as 49.9 does beside 500.
    const struct
    {
        double male;
        double female;
        bool accepted;
    } cases[] = {{50, 1200, true}, {1200, 50, true}, {49.9, 500, false}, {500, 1200.1, false}, {0, 500, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.male << " / " << c.female);
        editor.StartNewBreed();
        const OperationResult saved = editor.Save(QStringLiteral("Fjord"), rowsWith(c.male, c.female));
        EXPECT_EQ(bool(saved), c.accepted);
        if (!c.accepted) {
            EXPECT_TRUE(saved.message.contains(QStringLiteral("50 <-> 1200 kg")));
            // A refused save leaves the editor open, so the user can correct the value without
            // typing everything again.
            EXPECT_TRUE(editor.Editing());
        }
        // Ends the editing that a refused save leaves open, so the next round starts afresh.
        editor.Cancel();
    }
    // Two rounds were accepted, but both used the name "Fjord", so the second took the place of
    // the first.
    EXPECT_EQ(user.Count(), 1);
}

TEST_F(UserBreedEditorTest, SavedBreedsReachTheUserDataFileNotTheResources)
{
    EXPECT_EQ(editor.StartNewBreed(), QStringLiteral("MyBreedTxt1"));
    ASSERT_TRUE(editor.Save(QStringLiteral("Fjord & <Nord>"), rowsWith(480, 450)));

    const TBreeds next = readBack();
    // A breed made by the user is stored under its name with an underscore in front, while the
    // display name comes without it. Look-ups in the collection need the underscore.
    const TBreed *fjord = next.GetBreed(QStringLiteral("_Fjord & <Nord>"));
    ASSERT_NE(fjord, nullptr);
    EXPECT_EQ(fjord->MaleWeight, 480);
    // The blood type row was not touched, so this is the type a new breed starts with.
    EXPECT_EQ(fjord->BloodType, TBloodType::btWarmBlood);
    EXPECT_EQ(fjord->DisplayName(TPreferences::ActiveCountry()), QStringLiteral("Fjord & <Nord>"));
    EXPECT_FALSE(QFileInfo::exists(TPreferences::ResourcesFolder() + QStringLiteral("UserBreeds.xml")));
}

TEST_F(UserBreedEditorTest, EmptyNameIsRefused)
{
    editor.StartNewBreed();
    // The weights are valid, which leaves the blank name as the only reason for the refusal.
    // Nothing may be added to the collection.
    const OperationResult saved = editor.Save(QStringLiteral("  "), rowsWith(500, 500));
    EXPECT_FALSE(saved);
    EXPECT_TRUE(saved.message.startsWith(QStringLiteral("IllegalTxt"))) << saved.message.toStdString();
    EXPECT_EQ(user.Count(), 0);
}

TEST_F(UserBreedEditorTest, RenameAndDuplicateNameKeepOneBreedPerName)
{
    editor.StartNewBreed();
    // The first blood type name stands for cold blood. A type other than the starting one is
    // chosen so that the rename below can show that it was carried over.
    ASSERT_TRUE(editor.Save(QStringLiteral("Alpha"), rowsWith(500, 450, TUserBreedEditor::BloodTypeNames()[0])));
    editor.StartNewBreed();
    ASSERT_TRUE(editor.Save(QStringLiteral("Beta"), rowsWith(600, 550)));

    // Renaming keeps the breed's other values.
    ASSERT_TRUE(editor.StartEditing(QStringLiteral("Alpha")));
    std::vector<BreedEditorRow> rows = editor.Rows();
    ASSERT_TRUE(editor.Save(QStringLiteral("Gamma"), rows));
    // A rename has to remove the entry under the old name, or the breed would be there twice.
    EXPECT_FALSE(user.HasBreed(QStringLiteral("_Alpha")));
    ASSERT_TRUE(user.HasBreed(QStringLiteral("_Gamma")));
    EXPECT_EQ(user.GetBreed(QStringLiteral("_Gamma"))->BloodType, TBloodType::btColdBlood);
    EXPECT_EQ(user.GetBreed(QStringLiteral("_Gamma"))->FemaleWeight, 450);

    // Saving Gamma under the name Beta replaces the other Beta: one breed remains.
    ASSERT_TRUE(editor.StartEditing(QStringLiteral("Gamma")));
    ASSERT_TRUE(editor.Save(QStringLiteral("Beta"), editor.Rows()));
    EXPECT_EQ(user.Count(), 1);
    // The male weight 500 comes from the renamed breed; the replaced one had 600. The file is read
    // as well, since the replaced breed could otherwise return at the next start.
    EXPECT_EQ(user.GetBreed(QStringLiteral("_Beta"))->MaleWeight, 500);
    EXPECT_EQ(readBack().Count(), 1);
}

TEST_F(UserBreedEditorTest, ABloodTypeTextThatIsNoTypeKeepsTheType)
{
    editor.StartNewBreed();
    // The third name stands for full blood. It differs from the warm blood of a new breed, so the
    // check at the end can tell keeping the type from falling back to the starting one.
    ASSERT_TRUE(editor.Save(QStringLiteral("Delta"), rowsWith(500, 500, TUserBreedEditor::BloodTypeNames()[2])));
    ASSERT_TRUE(editor.StartEditing(QStringLiteral("Delta")));
    std::vector<BreedEditorRow> rows = editor.Rows();
    rows[2].value = QStringLiteral("Zebra");
    ASSERT_TRUE(editor.Save(QStringLiteral("Delta"), rows));
    EXPECT_EQ(user.GetBreed(QStringLiteral("_Delta"))->BloodType, TBloodType::btFullBlood);
}

TEST_F(UserBreedEditorTest, AStandardBreedIsCopiedOnce)
{
    // A copy gives a number of 0 or more, and -1 when the breed was copied before or is not among
    // the standard ones.
    EXPECT_GE(editor.CopyStandardBreed(QStringLiteral("Arabian")), 0);
    EXPECT_EQ(editor.CopyStandardBreed(QStringLiteral("Arabian")), -1);
    EXPECT_EQ(editor.CopyStandardBreed(QStringLiteral("Unknown")), -1);
    ASSERT_EQ(user.Count(), 1);
    // The copy keeps the standard name without an underscore and takes the weights and aliases
    // with it.
    EXPECT_EQ(user.GetBreed(QStringLiteral("Arabian"))->FemaleWeight, 420);
    EXPECT_EQ(user.GetBreed(QStringLiteral("Arabian"))->Alias.value(47), QStringLiteral("Araber"));

    ASSERT_TRUE(editor.Delete(QStringLiteral("Arabian")));
    EXPECT_EQ(user.Count(), 0);
    // Deleting writes the file as well. It still exists and loads, but holds no breed.
    EXPECT_EQ(readBack().Count(), 0);
}

} // namespace
