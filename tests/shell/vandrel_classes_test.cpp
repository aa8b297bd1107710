/*
 * Checks how TVandrelClasses loads preferences, breeds, quick feed lists and treatments, and how
 * it writes them back, using files in a temporary data root. The fixture redirects the known
 * folders there, and its static helpers stage treatment files of country 47 and read them back.
 * Treatment tests stage the saved file and sometimes a copy in the temp folder, build the object
 * and call InitTreatments, which must come before UserTreatments is used. They then check names,
 * messages and set-aside copies, and many end with CloseTreatments and a fresh read of the saved
 * file.
 */
#include "foundation/preferences.h"
#include "foundation/text_file.h"
#include "foundation/translate_text.h"
#include "foundation/user_preferences.h"
#include "nutrition/feed_list.h"
#include "presentation/user_breed_editor.h"
#include "shell/vandrel_classes.h"
#include "support/file_fault_injection.h"
#include "support/qt_test_printers.h"
#include "support/temp_known_folders.h"
#include "support/shipped_translation.h"
#include "support/test_context.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {
class VandrelClassesTest : public ::testing::Test
{
protected:
    VandrelClassesTest()
    {
        // The folders are redirected before a test can build a TVandrelClasses, because its
        // constructor already reads files from them.
        UseTempKnownFolders(test.context.folders, root);
        // The country matches the one the helpers write. Treatment names are kept per country, so
        // with another default the staged names would not be the active ones.
        test.shell.defaultCountryCode = 47;
    }

    // The messages in English, the fallback of the country of the catalogues, which has no texts.
    void useEnglishTexts()
    {
        ASSERT_TRUE(UseShippedTranslation(test.context));
        ASSERT_TRUE(test.context.LanguageOrganizer->AddCountry(47));
        test.context.LanguageOrganizer->SetActiveCountry(47);
    }

    // A treatment catalogue of the active country with one name of each given kind.
    static void writeTreatments(const QString &fileName, const QString &vetName)
    {
        TTreatmentDescriptorsOrganizer catalogue;
        catalogue.AddCountry(47);
        catalogue.SetActiveCountry(47);
        catalogue.AddUserTreatment(TTreatmentType::ttVet, vetName);
        // An ASSERT needs a void function and leaves only this helper when it fails; the calling
        // test goes on.
        ASSERT_TRUE(catalogue.SaveToXMLFile(fileName));
    }

    // The bytes of a catalogue file of country 47 with one vet treatment name.
    static QByteArray treatmentsFile(const QString &vetName)
    {
        // The content is handed out as bytes instead of being written, so that a test can later
        // compare the copy set aside with it byte for byte.
        TTreatmentDescriptorsOrganizer catalogue;
        catalogue.AddCountry(47);
        catalogue.SetActiveCountry(47);
        catalogue.AddUserTreatment(TTreatmentType::ttVet, vetName);
        return catalogue.AsXML(0).join(QStringLiteral("\r\n")).toUtf8();
    }
    static QString savedTreatments()
    {
        // Folder and name are joined as plain strings, so the folder must end in a separator for
        // the file to land inside it.
        return TPreferences::UserDataFolder() + TVandrelClasses::UserTreatmentsFileName;
    }
    static QString leftInTemp() { return TPreferences::TempFolder() + TVandrelClasses::UserTreatmentsFileName; }
    static void setModified(const QString &fileName, const QDateTime &when)
    {
        QFile file(fileName);
        // setFileTime needs an open file. ReadWrite keeps the content, whereas WriteOnly alone
        // would empty the file.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(when, QFileDevice::FileModificationTime));
    }
    // The copies of the file set aside beside it.
    static QStringList setAside(const QString &fileName)
    {
        const QFileInfo file(fileName);
        QStringList copies;
        // The pattern asks for an underscore after the full file name, so the file itself is not
        // counted as a copy. entryList gives bare names, hence the folder is put back in front.
        for (const QString &name : file.dir().entryList({file.fileName() + QStringLiteral("_*")}, QDir::Files))
            copies << file.dir().filePath(name);
        return copies;
    }
    // The vet treatment names of country 47 in the user-data folder's file.
    static QStringList savedVetNames()
    {
        // A fresh organizer reads the file, so the result shows what is on disk and not what the
        // tested object holds in memory.
        TTreatmentDescriptorsOrganizer saved;
        saved.SetActiveCountry(47);
        // EXPECT is used because ASSERT cannot stand in a function that returns a value. After a
        // failed load the names read so far are still returned.
        EXPECT_TRUE(saved.LoadfromXMLFile(savedTreatments()));
        return saved.GetTreatmentNames(TTreatmentType::ttVet);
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
    // The same address is expected: the context and the classes share one preferences object, so a
    // change through either is seen by both.
    EXPECT_EQ(classes.UserPreferences(), test.context.UserPreferences.get());
    EXPECT_EQ(classes.UserPreferences()->UserHorseRequirementSystemName, QStringLiteral("NRC-Safety"));
    EXPECT_EQ(classes.UserPreferences()->UserBackupDayInterval, 7);
    EXPECT_EQ(classes.UserTreatments, nullptr);
    // A missing file is no error for the user, so no message is given.
    EXPECT_TRUE(test.prompter.messages().empty());
}

TEST_F(VandrelClassesTest, ReadsTheUsersPreferencesBeforeTheShippedOnes)
{
    TUserPreferences shipped;
    shipped.InitializeDefault();
    // Each source has its own value, which tells them apart: 7 is the default, 30 the shipped file
    // and 3 the user's own file.
    shipped.UserBackupDayInterval = 30;
    ASSERT_TRUE(shipped.SaveToXMLFile(TPreferences::ResourcesFolder() + QStringLiteral("UserPreferences.xml")));
    // The object lives only for this statement, so the check further down reads the files anew.
    EXPECT_EQ(TVandrelClasses(test.context, false).UserPreferences()->UserBackupDayInterval, 30);

    TUserPreferences own = shipped;
    own.UserBackupDayInterval = 3;
    ASSERT_TRUE(own.SaveToXMLFile(TPreferences::UserDataFolder() + QStringLiteral("UserPreferences.xml")));
    // The shipped file with 30 is still in place; 3 shows that the user's file wins when both
    // exist.
    EXPECT_EQ(TVandrelClasses(test.context, false).UserPreferences()->UserBackupDayInterval, 3);
}

TEST_F(VandrelClassesTest, EveryListOfTheQuickListFileIsAQuickList)
{
    TFeedListCollection stored;
    stored.AddFeedList(std::make_shared<TFeedList>(QStringLiteral("Winter")));
    // The list goes into the file without the flag, so the true value seen after loading is set by
    // the load.
    ASSERT_FALSE(stored.GetFeedList(QStringLiteral("Winter"))->IsQuickFeedList);
    ASSERT_TRUE(stored.Savetofile(TPreferences::FeedsFolder() + TFeedListCollection::UserFeedListCollectionName));

    TVandrelClasses classes(test.context, false);
    ASSERT_TRUE(classes.UserFeedListCollection->HasFeedList(QStringLiteral("Winter")));
    EXPECT_TRUE(classes.UserFeedListCollection->GetFeedList(QStringLiteral("Winter"))->IsQuickFeedList);
}

TEST_F(VandrelClassesTest, AWholeNewerTemporaryFileAddsItsNamesToTheSavedOnesAndGoesOnceTheyAreSaved)
{
    writeTreatments(TPreferences::ResourcesFolder() + TVandrelClasses::DefaultTreatmentsFileName,
                    QStringLiteral("Check-up"));
    writeTreatments(savedTreatments(), QStringLiteral("Saved cure"));
    // The saved file is dated an hour back, which makes the temporary file, written next, clearly
    // the newer one.
    setModified(savedTreatments(), QDateTime::currentDateTime().addSecs(-3600));
    writeTreatments(leftInTemp(), QStringLiteral("Unsaved cure"));
    const QStringList all{QStringLiteral("Check-up"), QStringLiteral("Saved cure"), QStringLiteral("Unsaved cure")};

    TVandrelClasses classes(test.context, false);
    classes.InitTreatments();
    EXPECT_EQ(classes.UserTreatments->ActiveCountry(), 47);
    EXPECT_EQ(classes.UserTreatments->GetTreatmentNames(TTreatmentType::ttVet), all);
    EXPECT_FALSE(QFileInfo::exists(leftInTemp()));
    // CloseTreatments has not been called, so InitTreatments itself must have written the merged
    // names. Removing the temporary file without that would leave its names in memory only.
    EXPECT_EQ(savedVetNames(), all) << "the names of the temporary file were saved before it went";
    EXPECT_TRUE(test.prompter.messages().empty());

    // The next start reads them from the user-data folder.
    classes.InitTreatments();
    // The temporary file is gone by now, so "Unsaved cure" can only come from the saved file. A
    // second merge would also show here as a doubled name.
    EXPECT_EQ(classes.UserTreatments->GetTreatmentNames(TTreatmentType::ttVet), all);
}

// A whole file is told as out of date, a damaged one as damaged; each once.
TEST_F(VandrelClassesTest, ATemporaryFileThatIsNotWholeAndNewerIsSetAsideAndTheSavedNamesStay)
{
    useEnglishTexts();
    // Being newer is not enough to be merged: the valid but empty file is newer than the saved
    // one, yet it is set aside and told as out of date, not as damaged.
    const struct
    {
        const char *name;
        QByteArray content;
        // True dates the temporary file an hour before the saved one, false an hour after it.
        bool older;
        // Chooses the expected message: true for the one asking the user to send the file, false
        // for the one saying where it is kept.
        bool damaged;
    } cases[] = {
        {"damaged", "<Treatments><Country><id>47</id>", false, true},
        {"valid and empty", "<?xml version=\"1.0\"?>\r\n<Treatments>\r\n</Treatments>\r\n", false, false},
        {"another document element", "<Breeds><Country><id>47</id></Country></Breeds>", false, true},
        {"a country without an id", "<Treatments><Country><id>x</id></Country></Treatments>", false, true},
        {"whole but older than the saved file", treatmentsFile(QStringLiteral("Unsaved cure")), true, false},
    };
    const QString sendTheFile = TranslateText(QStringLiteral("SendErrorFileToVandrelTxt"));
    for (const auto &c : cases) {
        // The saved file is written anew in each round, because CloseTreatments of the round
        // before has replaced it and its date.
        writeTreatments(savedTreatments(), QStringLiteral("Saved cure"));
        ASSERT_TRUE(SaveBytesToFile(leftInTemp(), c.content));
        // One reading of the clock serves both files, so they are exactly 3600 seconds apart. For
        // the damaged case the saved file gets now minus 3600 and the temporary file gets now.
        const QDateTime now = QDateTime::currentDateTime();
        setModified(savedTreatments(), c.older ? now : now.addSecs(-3600));
        setModified(leftInTemp(), c.older ? now.addSecs(-3600) : now);
        // The count of one message below is for this round only, so earlier messages must go
        // first.
        test.prompter.clearMessages();

        TVandrelClasses classes(test.context, false);
        classes.InitTreatments();
        EXPECT_EQ(classes.UserTreatments->GetTreatmentNames(TTreatmentType::ttVet), QStringList{"Saved cure"})
            << c.name;
        EXPECT_FALSE(QFileInfo::exists(leftInTemp())) << c.name;
        const QStringList aside = setAside(leftInTemp());
        ASSERT_EQ(aside.size(), 1) << c.name;
        // The copy must hold the same bytes as the rejected file, so that nothing in it is lost to
        // the user.
        EXPECT_EQ(LoadFileBytes(aside[0]), c.content) << c.name;
        EXPECT_TRUE(test.prompter.toldUser(aside[0])) << c.name << ": the user is told where the file went";
        EXPECT_EQ(test.prompter.messages().size(), 1u) << c.name;
        EXPECT_EQ(test.prompter.toldUser(sendTheFile), c.damaged) << c.name;
        EXPECT_EQ(test.prompter.toldUser(QStringLiteral("The file is kept as")), !c.damaged) << c.name;

        classes.CloseTreatments();
        // Closing must not bring in names from the rejected file either; in the last case "Unsaved
        // cure" stays out.
        EXPECT_EQ(savedVetNames(), QStringList{"Saved cure"}) << c.name;
        // The next round expects exactly one copy, so this one is removed.
        QFile::remove(aside[0]);
    }
}

TEST_F(VandrelClassesTest, ASavedFileNotReadInFullIsSetAsideAndWhatWasReadIsSavedAnew)
{
    const struct
    {
        const char *name;
        QByteArray content;
        // The names that can still be read. In the last case the country with the id x is passed
        // over and "Saved cure" is taken from country 47 after it; the other two give nothing.
        QStringList read;
    } cases[] = {
        {"damaged", "<Treatments><Country><id>47</id>", {}},
        {"another document element", "<Breeds><Country><id>47</id></Country></Breeds>", {}},
        {"a country without an id",
         "<Treatments><Country><id>x</id></Country><Country><id>47</id><VetTreatments><Treatment>"
         "<Item>Saved cure</Item></Treatment></VetTreatments></Country></Treatments>",
         {"Saved cure"}},
    };
    for (const auto &c : cases) {
        ASSERT_TRUE(SaveBytesToFile(savedTreatments(), c.content));
        test.prompter.clearMessages();

        TVandrelClasses classes(test.context, false);
        classes.InitTreatments();
        EXPECT_EQ(classes.UserTreatments->GetTreatmentNames(TTreatmentType::ttVet), c.read) << c.name;
        const QStringList aside = setAside(savedTreatments());
        ASSERT_EQ(aside.size(), 1) << c.name;
        EXPECT_EQ(LoadFileBytes(aside[0]), c.content) << c.name;
        EXPECT_TRUE(test.prompter.toldUser(aside[0])) << c.name;

        // A name is added after the damaged file has been moved away, so the close has to write a
        // new file under the old name.
        classes.UserTreatments->AddUserTreatment(TTreatmentType::ttVet, QStringLiteral("New cure"));
        classes.CloseTreatments();
        // The order counts as well: the last case expects "Saved cure" and then "New cure", the
        // first two only "New cure".
        EXPECT_EQ(savedVetNames(), c.read + QStringList{"New cure"}) << c.name;
        EXPECT_EQ(LoadFileBytes(aside[0]), c.content) << c.name << ": the copy set aside stays as it was";
        QFile::remove(aside[0]);
    }
}

TEST_F(VandrelClassesTest, ASavedFileNotReadInFullThatCannotBeSetAsideIsNeverWrittenOver)
{
    useEnglishTexts();
    const QByteArray partly = "<Treatments><Country><id>x</id></Country><Country><id>47</id><VetTreatments>"
                              "<Treatment><Item>Saved cure</Item></Treatment></VetTreatments></Country></Treatments>";
    ASSERT_TRUE(SaveBytesToFile(savedTreatments(), partly));
    TVandrelClasses classes(test.context, false);
    {
        // The fault ends with this block. CloseTreatments later runs without it, so its refusal to
        // write comes from what InitTreatments found and not from a failing rename.
        FileFaultInjection renameFails(0, QStringLiteral("Permission denied"));
        classes.InitTreatments();
        // Confirms that the fault was really met; otherwise the test would pass through the
        // ordinary path of setting the file aside.
        EXPECT_TRUE(renameFails.failed());
    }
    EXPECT_TRUE(test.prompter.toldUser(savedTreatments())) << "the user is told where the file still lies";
    test.prompter.clearMessages();

    classes.UserTreatments->AddUserTreatment(TTreatmentType::ttVet, QStringLiteral("New cure"));
    classes.CloseTreatments();
    // "New cure" is given up on purpose: the file holds a country that was not read, and saving
    // over it would lose that part for good.
    EXPECT_EQ(LoadFileBytes(savedTreatments()), partly);
    EXPECT_TRUE(test.prompter.toldUser(QStringLiteral("not saved"))) << "the failed save is told";
}

TEST_F(VandrelClassesTest, CloseSavesEachMemberAndLeavesNone)
{
    TVandrelClasses classes(test.context, false);
    classes.InitTreatments();
    classes.UserFeedListCollection->AddFeedList(std::make_shared<TFeedList>(QStringLiteral("Summer")));
    // The path is taken before the country changes, because FeedsFolder() follows the default
    // country code.
    const QString quickFile = TPreferences::FeedsFolder() + TFeedListCollection::UserFeedListCollectionName;
    // A language change during the run does not move the quick lists to another country's folder.
    test.shell.defaultCountryCode = 45;

    classes.CloseUserFeedListCollection();
    // This one call writes and releases both the shipped and the user's breeds; there is no
    // separate close for UserBreeds.
    classes.CloseBreeds();
    classes.CloseTreatments();
    classes.CloseUserPreferences();

    EXPECT_EQ(classes.UserFeedListCollection, nullptr);
    EXPECT_EQ(classes.Breeds, nullptr);
    EXPECT_EQ(classes.UserBreeds, nullptr);
    EXPECT_EQ(classes.UserTreatments, nullptr);
    EXPECT_EQ(classes.UserPreferences(), nullptr);
    EXPECT_TRUE(QFileInfo::exists(quickFile));
    // FeedsFolder() is asked again and now names the folder of country 45, where nothing may have
    // been written.
    EXPECT_FALSE(QFileInfo::exists(TPreferences::FeedsFolder() + TFeedListCollection::UserFeedListCollectionName));
    // The test changed neither breeds, treatments nor preferences, yet closing writes their files
    // all the same.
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
        // The editor works on the user breeds of this object, and the block ends without a Close
        // call before the next object is built.
        TUserBreedEditor editor(*classes.UserBreeds, classes.Breeds.get());
        editor.StartNewBreed();
        std::vector<BreedEditorRow> rows = editor.Rows();
        ASSERT_TRUE(editor.Save(QStringLiteral("Dølahest"), rows));
        // The shipped resources keep no user breeds.
        EXPECT_FALSE(QFileInfo::exists(TPreferences::ResourcesFolder() + TVandrelClasses::UserBreedsFileName));
    }
    TVandrelClasses next(test.context, false);
    ASSERT_EQ(next.UserBreeds->Count(), 1);
    // The saved name has gained a leading underscore, so "Dølahest" is found as "_Dølahest". The
    // letter ø must also survive the way through the file.
    EXPECT_TRUE(next.UserBreeds->HasBreed(QStringLiteral("_Dølahest")));
}
} // namespace
