#include "foundation/preferences.h"
#include "foundation/user_preferences.h"
#include "nutrition/feed_list.h"
#include "presentation/user_breed_editor.h"
#include "shell/vandrel_classes.h"
#include "support/temp_known_folders.h"
#include "support/test_context.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {
class VandrelClassesTest : public ::testing::Test
{
protected:
    VandrelClassesTest()
    {
        UseTempKnownFolders(test.context.folders, root);
        test.shell.defaultCountryCode = 47;
    }

    // A treatment catalogue of the active country with one name of each given kind.
    static void writeTreatments(const QString &fileName, const QString &vetName)
    {
        TTreatmentDescriptorsOrganizer catalogue;
        catalogue.AddCountry(47);
        catalogue.SetActiveCountry(47);
        catalogue.AddUserTreatment(TTreatmentType::ttVet, vetName);
        ASSERT_TRUE(catalogue.SaveToXMLFile(fileName));
    }

    TestContext test;
    TempDataRoot root;
};
} // namespace

TEST_F(VandrelClassesTest, MissingFilesLeaveEmptyMembersAndDefaultPreferences)
{
    TVandrelClasses classes(test.context, true);
    EXPECT_FALSE(classes.Debug());
    EXPECT_EQ(classes.Breeds->Count(), 0);
    EXPECT_EQ(classes.UserBreeds->Count(), 0);
    EXPECT_EQ(classes.UserFeedListCollection->Count(), 0);
    ASSERT_NE(classes.UserPreferences(), nullptr);
    EXPECT_EQ(classes.UserPreferences(), test.context.UserPreferences.get());
    EXPECT_EQ(classes.UserPreferences()->UserHorseRequirementSystemName, QStringLiteral("NRC-Safety"));
    EXPECT_EQ(classes.UserPreferences()->UserBackupDayInterval, 7);
    EXPECT_EQ(classes.UserTreatments, nullptr);
    EXPECT_TRUE(test.prompter.messages().empty());
}

TEST_F(VandrelClassesTest, ReadsTheUsersPreferencesBeforeTheShippedOnes)
{
    TUserPreferences shipped;
    shipped.InitializeDefault();
    shipped.UserBackupDayInterval = 30;
    ASSERT_TRUE(shipped.SaveToXMLFile(TPreferences::ResourcesFolder() + QStringLiteral("UserPreferences.xml")));
    EXPECT_EQ(TVandrelClasses(test.context, false).UserPreferences()->UserBackupDayInterval, 30);

    TUserPreferences own = shipped;
    own.UserBackupDayInterval = 3;
    ASSERT_TRUE(own.SaveToXMLFile(TPreferences::UserDataFolder() + QStringLiteral("UserPreferences.xml")));
    EXPECT_EQ(TVandrelClasses(test.context, false).UserPreferences()->UserBackupDayInterval, 3);
}

TEST_F(VandrelClassesTest, EveryListOfTheQuickListFileIsAQuickList)
{
    TFeedListCollection stored;
    stored.AddFeedList(std::make_shared<TFeedList>(QStringLiteral("Winter")));
    ASSERT_FALSE(stored.GetFeedList(QStringLiteral("Winter"))->IsQuickFeedList);
    ASSERT_TRUE(stored.Savetofile(TPreferences::FeedsFolder() + TFeedListCollection::UserFeedListCollectionName));

    TVandrelClasses classes(test.context, false);
    ASSERT_TRUE(classes.UserFeedListCollection->HasFeedList(QStringLiteral("Winter")));
    EXPECT_TRUE(classes.UserFeedListCollection->GetFeedList(QStringLiteral("Winter"))->IsQuickFeedList);
}

TEST_F(VandrelClassesTest, TreatmentNamesLeftInTheTemporaryFolderComeFirstAndOnce)
{
    writeTreatments(TPreferences::ResourcesFolder() + TVandrelClasses::DefaultTreatmentsFileName,
                    QStringLiteral("Check-up"));
    writeTreatments(TPreferences::UserDataFolder() + TVandrelClasses::UserTreatmentsFileName,
                    QStringLiteral("Saved cure"));
    const QString leftInTemp = TPreferences::TempFolder() + TVandrelClasses::UserTreatmentsFileName;
    writeTreatments(leftInTemp, QStringLiteral("Unsaved cure"));

    TVandrelClasses classes(test.context, false);
    classes.InitTreatments();
    EXPECT_EQ(classes.UserTreatments->ActiveCountry(), 47);
    EXPECT_EQ(classes.UserTreatments->GetTreatmentNames(TTreatmentType::ttVet),
              (QStringList{QStringLiteral("Check-up"), QStringLiteral("Unsaved cure")}));
    EXPECT_FALSE(QFileInfo::exists(leftInTemp));

    // The next start reads the user-data folder's names.
    classes.InitTreatments();
    EXPECT_EQ(classes.UserTreatments->GetTreatmentNames(TTreatmentType::ttVet),
              (QStringList{QStringLiteral("Check-up"), QStringLiteral("Saved cure")}));
}

TEST_F(VandrelClassesTest, CloseSavesEachMemberAndLeavesNone)
{
    TVandrelClasses classes(test.context, false);
    classes.InitTreatments();
    classes.UserFeedListCollection->AddFeedList(std::make_shared<TFeedList>(QStringLiteral("Summer")));
    const QString quickFile = TPreferences::FeedsFolder() + TFeedListCollection::UserFeedListCollectionName;
    // A language change during the run does not move the quick lists to another country's folder.
    test.shell.defaultCountryCode = 45;

    classes.CloseUserFeedListCollection();
    classes.CloseBreeds();
    classes.CloseTreatments();
    classes.CloseUserPreferences();

    EXPECT_EQ(classes.UserFeedListCollection, nullptr);
    EXPECT_EQ(classes.Breeds, nullptr);
    EXPECT_EQ(classes.UserBreeds, nullptr);
    EXPECT_EQ(classes.UserTreatments, nullptr);
    EXPECT_EQ(classes.UserPreferences(), nullptr);
    EXPECT_TRUE(QFileInfo::exists(quickFile));
    EXPECT_FALSE(QFileInfo::exists(TPreferences::FeedsFolder() + TFeedListCollection::UserFeedListCollectionName));
    for (const QString &name : {TVandrelClasses::UserBreedsFileName, TVandrelClasses::UserTreatmentsFileName,
                                TVandrelClasses::UserPreferencesFileName})
        EXPECT_TRUE(QFileInfo::exists(TPreferences::UserDataFolder() + name)) << name.toStdString();
    EXPECT_TRUE(test.prompter.messages().empty());
}

namespace {
TEST_F(VandrelClassesTest, TheBreedsPageSavesWhereTheNextStartReads)
{
    {
        TVandrelClasses classes(test.context, false);
        TUserBreedEditor editor(*classes.UserBreeds, classes.Breeds.get());
        editor.StartNewBreed();
        std::vector<BreedEditorRow> rows = editor.Rows();
        ASSERT_TRUE(editor.Save(QStringLiteral("Dølahest"), rows));
        // The shipped resources keep no user breeds.
        EXPECT_FALSE(QFileInfo::exists(TPreferences::ResourcesFolder() + TVandrelClasses::UserBreedsFileName));
    }
    TVandrelClasses next(test.context, false);
    ASSERT_EQ(next.UserBreeds->Count(), 1);
    EXPECT_TRUE(next.UserBreeds->HasBreed(QStringLiteral("_Dølahest")));
}
} // namespace
