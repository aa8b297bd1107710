#include "foundation/preferences.h"
#include "foundation/program_version.h"
#include "foundation/reference_file_versions.h"
#include "foundation/shared_data_seed.h"
#include "support/file_fault_injection.h"
#include "support/temp_known_folders.h"
#include "support/test_context.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include "support/shipped_translation.h"
#include "support/test_context.h"

#include <gtest/gtest.h>
#include <map>

namespace {
// A data root of its own with the known folders in it, and the prompter that records what the
// user is told.
class SharedDataSeed : public ::testing::Test
{
protected:
    SharedDataSeed() { UseTempKnownFolders(test.context.folders, root); }

    TempDataRoot root;
    TestContext test;
    const QString resources = QStringLiteral("Common Documents/Vandrel3/vandrel_data3/resources/");
};
} // namespace

// A copy cut off by the end of an earlier start left its temporary file: it is written over, and
// the real name gets the whole file. An empty shipped file is copied as it is.
TEST_F(SharedDataSeed, CopiesTheShippedFilesTheResourcesFolderLacks)
{
    ASSERT_TRUE(UseShippedTranslation(test.context));
    root.write(QStringLiteral("installed/resources/NutrientOrganizer.xml"), "<NutrientInfo/>");
    root.write(QStringLiteral("installed/resources/VandrelT3Requirements.xml"), "<shipped/>");
    root.write(QStringLiteral("installed/resources/guides/readme.txt"), "guides");
    root.write(QStringLiteral("installed/resources/empty.txt"), "");
    root.write(resources + QStringLiteral("VandrelT3Requirements.xml"), "<downloaded/>");
    root.write(resources + QStringLiteral("NutrientOrganizer.xml.part"), "<Nutr");

    EXPECT_TRUE(SeedSharedDataFolder());

    EXPECT_EQ(root.read(resources + QStringLiteral("NutrientOrganizer.xml")), "<NutrientInfo/>");
    EXPECT_FALSE(root.exists(resources + QStringLiteral("NutrientOrganizer.xml.part")));
    EXPECT_EQ(root.read(resources + QStringLiteral("guides/readme.txt")), "guides");
    EXPECT_TRUE(root.exists(resources + QStringLiteral("empty.txt")));
    EXPECT_EQ(root.read(resources + QStringLiteral("empty.txt")), "");
    EXPECT_EQ(root.read(resources + QStringLiteral("VandrelT3Requirements.xml")), "<downloaded/>");
    EXPECT_TRUE(root.exists(QStringLiteral("installed/resources/NutrientOrganizer.xml")));
    // The file kept differs from the shipped one, and no earlier version shipped it: that is told.
    ASSERT_EQ(test.prompter.messages().size(), 1u);
    EXPECT_TRUE(test.prompter.messages().front().contains(QStringLiteral("VandrelT3Requirements.xml")));
}

// A later start finds most files there: only those missing come back, each in its own folder, and
// what the folder holds (a downloaded file, a file of the same name one folder up) is kept as it is.
TEST_F(SharedDataSeed, ALaterStartBringsBackOnlyTheFilesThatAreMissing)
{
    root.write(QStringLiteral("installed/resources/NutrientOrganizer.xml"), "<NutrientInfo/>");
    root.write(QStringLiteral("installed/resources/readme.txt"), "top");
    root.write(QStringLiteral("installed/resources/guides/readme.txt"), "guides");
    root.write(QStringLiteral("installed/resources/guides/index.txt"), "index");
    ASSERT_TRUE(SeedSharedDataFolder());
    root.write(resources + QStringLiteral("NutrientOrganizer.xml"), "<downloaded/>");
    ASSERT_TRUE(QFile::remove(root.filePath(resources + QStringLiteral("guides/readme.txt"))));

    EXPECT_TRUE(SeedSharedDataFolder());

    EXPECT_EQ(root.read(resources + QStringLiteral("guides/readme.txt")), "guides");
    EXPECT_EQ(root.read(resources + QStringLiteral("guides/index.txt")), "index");
    EXPECT_EQ(root.read(resources + QStringLiteral("readme.txt")), "top");
    EXPECT_EQ(root.read(resources + QStringLiteral("NutrientOrganizer.xml")), "<downloaded/>");
    EXPECT_TRUE(test.prompter.messages().empty());
}

// A file that cannot be copied (here a folder stands where its copy is written) is told once; the
// other files are copied all the same.
TEST_F(SharedDataSeed, AFileThatCannotBeCopiedIsToldAndTheOthersAreCopied)
{
    root.write(QStringLiteral("installed/resources/Breeds.xml"), "<Breeds/>");
    root.write(QStringLiteral("installed/resources/FeedTypes.xml"), "<FeedTypes/>");
    ASSERT_TRUE(QDir().mkpath(root.filePath(resources + QStringLiteral("Breeds.xml.part"))));

    EXPECT_FALSE(SeedSharedDataFolder());

    EXPECT_FALSE(root.exists(resources + QStringLiteral("Breeds.xml")));
    EXPECT_EQ(root.read(resources + QStringLiteral("FeedTypes.xml")), "<FeedTypes/>");
    EXPECT_EQ(test.prompter.messages().size(), 1u);
}

// The disk lets the copy down at each of its steps in turn (the write of a copy, the rename that
// gives it its name): the failure is told, no file bears its name unless it is whole, no temporary
// copy is left, and the next start brings the missing file.
TEST_F(SharedDataSeed, ACopyStepThatFailsIsToldAndLeavesNoPartOfAFile)
{
    root.write(QStringLiteral("installed/resources/Breeds.xml"), "<Breeds/>");
    root.write(QStringLiteral("installed/resources/guides/readme.txt"), "guides");
    const std::map<QString, QByteArray> shipped = {{QStringLiteral("Breeds.xml"), "<Breeds/>"},
                                                   {QStringLiteral("guides/readme.txt"), "guides"}};
    for (int failing = 0;; ++failing) {
        SCOPED_TRACE(failing);
        QDir(root.filePath(resources)).removeRecursively();
        test.prompter.clearMessages();
        bool seeded = false;
        bool failed = false;
        {
            FileFaultInjection faults(failing, QStringLiteral("No space left on device"));
            seeded = SeedSharedDataFolder();
            failed = faults.failed();
        }
        if (!failed) {
            ASSERT_GE(failing, 4) << "a write and a rename for each file";
            EXPECT_TRUE(seeded);
            break;
        }
        EXPECT_FALSE(seeded);
        EXPECT_EQ(test.prompter.messages().size(), 1u);
        for (const auto &[name, bytes] : shipped) {
            EXPECT_FALSE(root.exists(resources + name + QStringLiteral(".part"))) << name.toStdString();
            if (root.exists(resources + name)) {
                EXPECT_EQ(root.read(resources + name), bytes);
            }
        }
        test.prompter.clearMessages();
        EXPECT_TRUE(SeedSharedDataFolder());
        for (const auto &[name, bytes] : shipped)
            EXPECT_EQ(root.read(resources + name), bytes) << name.toStdString();
    }
}

// Links in the shipped tree: one to a file is copied as that file, one to a folder elsewhere is
// left out. Links in the resources folder hold their names: the files they point to are kept; a
// link that points nowhere cannot be replaced, which is told.
TEST_F(SharedDataSeed, LinksInEitherFolder)
{
    root.write(QStringLiteral("elsewhere/Breeds.xml"), "<Breeds/>");
    root.write(QStringLiteral("elsewhere/guides/readme.txt"), "guides");
    root.write(QStringLiteral("installed/resources/FeedTypes.xml"), "<FeedTypes/>");
    root.write(QStringLiteral("installed/resources/EnumTranslations.xml"), "<shipped/>");
    root.write(QStringLiteral("installed/resources/Contacts.xml"), "<shipped/>");
    ASSERT_TRUE(QFile::link(root.filePath(QStringLiteral("elsewhere/Breeds.xml")),
                            root.filePath(QStringLiteral("installed/resources/Breeds.xml"))));
    ASSERT_TRUE(QFile::link(root.filePath(QStringLiteral("elsewhere/guides")),
                            root.filePath(QStringLiteral("installed/resources/guides"))));
    root.write(QStringLiteral("downloaded/EnumTranslations.xml"), "<downloaded/>");
    ASSERT_TRUE(QDir().mkpath(root.filePath(resources)));
    ASSERT_TRUE(QFile::link(root.filePath(QStringLiteral("downloaded/EnumTranslations.xml")),
                            root.filePath(resources + QStringLiteral("EnumTranslations.xml"))));
    ASSERT_TRUE(QFile::link(root.filePath(QStringLiteral("gone.xml")),
                            root.filePath(resources + QStringLiteral("Contacts.xml"))));

    EXPECT_FALSE(SeedSharedDataFolder());

    EXPECT_EQ(root.read(resources + QStringLiteral("FeedTypes.xml")), "<FeedTypes/>");
    EXPECT_EQ(root.read(resources + QStringLiteral("Breeds.xml")), "<Breeds/>");
    EXPECT_FALSE(QFileInfo(root.filePath(resources + QStringLiteral("Breeds.xml"))).isSymLink());
    EXPECT_FALSE(root.exists(resources + QStringLiteral("guides")));
    EXPECT_EQ(root.read(resources + QStringLiteral("EnumTranslations.xml")), "<downloaded/>");
    EXPECT_EQ(root.read(QStringLiteral("downloaded/EnumTranslations.xml")), "<downloaded/>");
    EXPECT_TRUE(QFileInfo(root.filePath(resources + QStringLiteral("Contacts.xml"))).isSymLink());
    EXPECT_EQ(test.prompter.messages().size(), 1u);
}

// The program reads a reference file from the resources folder; while that lacks it (a first
// start copies the files only once its main window is shown), from the shipped copy; when neither
// has it, the name in the resources folder stands.
TEST_F(SharedDataSeed, AReferenceFileIsReadFromTheResourcesFolderOrElseFromTheShippedCopy)
{
    root.write(QStringLiteral("installed/resources/icons/help.svg"), "<svg/>");
    root.write(QStringLiteral("installed/resources/Breeds.xml"), "<shipped/>");
    root.write(resources + QStringLiteral("Breeds.xml"), "<downloaded/>");
    const auto readFrom = [](const QString &name) { return QDir::cleanPath(SharedDataFile(name)); };
    const auto inRoot = [this](const QString &relative) { return QDir::cleanPath(root.filePath(relative)); };

    EXPECT_EQ(readFrom(QStringLiteral("Breeds.xml")), inRoot(resources + QStringLiteral("Breeds.xml")));
    EXPECT_EQ(readFrom(QStringLiteral("icons/help.svg")), inRoot(QStringLiteral("installed/resources/icons/help.svg")));
    EXPECT_EQ(readFrom(QStringLiteral("Contacts.xml")), inRoot(resources + QStringLiteral("Contacts.xml")));
    // Several names at once come each from where it is read alone, in their order.
    QStringList together = SharedDataFiles({QStringLiteral("icons/help.svg"), QStringLiteral("Breeds.xml"),
                                            QStringLiteral("Contacts.xml"), QStringLiteral("icons/help.svg")});
    for (QString &file : together)
        file = QDir::cleanPath(file);
    EXPECT_EQ(together,
              QStringList({inRoot(QStringLiteral("installed/resources/icons/help.svg")),
                           inRoot(resources + QStringLiteral("Breeds.xml")),
                           inRoot(resources + QStringLiteral("Contacts.xml")),
                           inRoot(QStringLiteral("installed/resources/icons/help.svg"))}));

    ASSERT_TRUE(SeedSharedDataFolder());
    EXPECT_EQ(readFrom(QStringLiteral("icons/help.svg")), inRoot(resources + QStringLiteral("icons/help.svg")));
}

// A newer program ships changed files. A copy nobody changed takes the newer file; a copy the user
// changed is kept, and named once; a copy made by a program that kept no record is taken for
// unchanged when an earlier version shipped it. A start of the same version compares nothing again.
TEST_F(SharedDataSeed, ANewerVersionReplacesTheCopiesNobodyChangedAndNamesTheChangedOnesOnce)
{
    ASSERT_TRUE(UseShippedTranslation(test.context));
    const QString installed = QStringLiteral("installed/resources/");
    root.write(installed + QStringLiteral("Breeds.xml"), "<Breeds version='1'/>");
    root.write(installed + QStringLiteral("FeedTypes.xml"), "<FeedTypes version='1'/>");
    root.write(installed + QStringLiteral("NutrientOrganizer.xml"), "<NutrientInfo/>");
    root.write(installed + QStringLiteral("icons/help.svg"), "<svg version='1'/>");
    ASSERT_TRUE(SeedSharedDataFolder());
    ASSERT_TRUE(test.prompter.messages().empty());

    // The user changes one copy; the newer program ships new versions of three files, and an earlier
    // program without a record left the icon's copy.
    root.write(resources + QStringLiteral("FeedTypes.xml"), "<FeedTypes mine='yes'/>");
    root.write(installed + QStringLiteral("Breeds.xml"), "<Breeds version='2'/>");
    root.write(installed + QStringLiteral("FeedTypes.xml"), "<FeedTypes version='2'/>");
    root.write(installed + QStringLiteral("icons/help.svg"), "<svg version='2'/>");
    const QString record = resources + QLatin1String(ReferenceCopyRecordName);
    QByteArray earlier = root.read(record);
    earlier.replace(QByteArray("version " + ProgramVersionText().toUtf8()), "version 0.9");
    earlier.replace(FileDigest(root.filePath(installed + QStringLiteral("icons/help.svg"))) + " icons/help.svg\n", "");
    root.write(record, earlier);
    root.write(installed + QLatin1String(ShippedHistoryName),
               FileDigest(root.filePath(resources + QStringLiteral("icons/help.svg"))) + "  icons/help.svg\n");

    {
        FileFaultInjection steps;
        EXPECT_TRUE(SeedSharedDataFolder());
        QStringList written;
        for (const FileFaultInjection::Step &step : steps.steps()) {
            if (step.kind == TFileStep::Write)
                written << QFileInfo(step.fileName).fileName();
        }
        written.sort();
        EXPECT_EQ(written,
                  QStringList({QStringLiteral("Breeds.xml"), QLatin1String(ReferenceCopyRecordName),
                               QStringLiteral("help.svg")}));
    }
    EXPECT_EQ(root.read(resources + QStringLiteral("Breeds.xml")), "<Breeds version='2'/>");
    EXPECT_EQ(root.read(resources + QStringLiteral("icons/help.svg")), "<svg version='2'/>");
    EXPECT_EQ(root.read(resources + QStringLiteral("FeedTypes.xml")), "<FeedTypes mine='yes'/>");
    EXPECT_EQ(root.read(resources + QStringLiteral("NutrientOrganizer.xml")), "<NutrientInfo/>");
    EXPECT_FALSE(root.exists(resources + QLatin1String(ShippedHistoryName)));
    ASSERT_EQ(test.prompter.messages().size(), 1u);
    EXPECT_TRUE(test.prompter.messages().front().contains(QStringLiteral("FeedTypes.xml")));
    EXPECT_FALSE(test.prompter.messages().front().contains(QStringLiteral("Breeds.xml")));

    test.prompter.clearMessages();
    FileFaultInjection steps;
    EXPECT_TRUE(SeedSharedDataFolder());
    EXPECT_TRUE(steps.steps().empty()) << "nothing is copied twice";
    EXPECT_TRUE(test.prompter.messages().empty()) << "a kept copy is named once";
}

TEST(ReferenceCopyDecision, KeepsWhatIsCurrentOrChangedAndReplacesWhatNobodyChanged)
{
    const QByteArray shipped = "s2", earlier = "s1", changed = "c";
    const QList<QByteArray> twoVersions{earlier, shipped}, oneVersion{shipped};
    struct Case
    {
        const char *name;
        QByteArray copy;
        std::optional<QByteArray> recorded;
        QList<QByteArray> everShipped;
        TReferenceCopyAction action;
    };
    const Case cases[] = {
        {"the copy is the shipped file", shipped, earlier, twoVersions, TReferenceCopyAction::Keep},
        {"the copy is what it was made from", earlier, earlier, twoVersions, TReferenceCopyAction::Replace},
        {"the copy was changed, a newer file ships", changed, earlier, twoVersions, TReferenceCopyAction::KeepChanged},
        {"the copy was changed, nothing newer ships", changed, shipped, twoVersions, TReferenceCopyAction::Keep},
        {"no record, an earlier shipped file", earlier, std::nullopt, twoVersions, TReferenceCopyAction::Replace},
        {"no record, a changed copy of a file shipped in two forms", changed, std::nullopt, twoVersions,
         TReferenceCopyAction::KeepChanged},
        {"no record, a changed copy of a file only ever shipped as it is", changed, std::nullopt, oneVersion,
         TReferenceCopyAction::Keep},
        {"no record, a file the history does not know", changed, std::nullopt, {}, TReferenceCopyAction::KeepChanged},
    };
    for (const Case &c : cases)
        EXPECT_EQ(DecideReferenceCopy(shipped, c.copy, c.recorded, c.everShipped), c.action) << c.name;
}

// A rebuild of the same version that ships a changed file brings the copy nobody changed up to
// date at its next start; the start after that reads the shipped files' digests and writes nothing.
TEST_F(SharedDataSeed, AChangedShippedFileReachesTheCopyWithoutANewVersion)
{
    const QString installed = QStringLiteral("installed/resources/");
    root.write(installed + QStringLiteral("GlobalFeedCollection.xml"), "<FeedCollection version='1'/>");
    root.write(installed + QStringLiteral("Breeds.xml"), "<Breeds/>");
    ASSERT_TRUE(SeedSharedDataFolder());

    root.write(installed + QStringLiteral("GlobalFeedCollection.xml"), "<FeedCollection version='2'/>");
    ASSERT_TRUE(SeedSharedDataFolder());
    EXPECT_EQ(root.read(resources + QStringLiteral("GlobalFeedCollection.xml")), "<FeedCollection version='2'/>");
    EXPECT_TRUE(test.prompter.messages().empty());

    FileFaultInjection steps;
    EXPECT_TRUE(SeedSharedDataFolder());
    EXPECT_TRUE(steps.steps().empty());
}

// A copy made by a program that kept no record, and changed since, is named only when the shipped
// file ever changed: a file that always shipped as it is has no newer form the user misses.
TEST_F(SharedDataSeed, AChangedCopyIsNamedOnlyWhenItsShippedFileChanged)
{
    ASSERT_TRUE(UseShippedTranslation(test.context));
    const QString installed = QStringLiteral("installed/resources/");
    root.write(installed + QStringLiteral("Breeds.xml"), "<Breeds/>");
    root.write(installed + QStringLiteral("FeedTypes.xml"), "<FeedTypes version='2'/>");
    root.write(resources + QStringLiteral("Breeds.xml"), "<Breeds mine='yes'/>");
    root.write(resources + QStringLiteral("FeedTypes.xml"), "<FeedTypes mine='yes'/>");
    root.write(installed + QLatin1String(ShippedHistoryName),
               FileDigest(root.filePath(installed + QStringLiteral("Breeds.xml"))) + "  Breeds.xml\n"
                   + TextDigest(QStringLiteral("<FeedTypes version='1'/>")) + "  FeedTypes.xml\n"
                   + FileDigest(root.filePath(installed + QStringLiteral("FeedTypes.xml"))) + "  FeedTypes.xml\n");

    ASSERT_TRUE(SeedSharedDataFolder());
    ASSERT_EQ(test.prompter.messages().size(), 1u);
    EXPECT_TRUE(test.prompter.messages().front().contains(QStringLiteral("FeedTypes.xml")));
    EXPECT_FALSE(test.prompter.messages().front().contains(QStringLiteral("Breeds.xml")));
    EXPECT_EQ(root.read(resources + QStringLiteral("Breeds.xml")), "<Breeds mine='yes'/>");
    EXPECT_EQ(root.read(resources + QStringLiteral("FeedTypes.xml")), "<FeedTypes mine='yes'/>");

    test.prompter.clearMessages();
    ASSERT_TRUE(SeedSharedDataFolder());
    EXPECT_TRUE(test.prompter.messages().empty()) << "compared at every start, a kept copy is named once";
}

// Every reference file as it stands is in the list of shipped versions (resources/ShippedHistory.sha256), so that the next version
// knows the copies this one makes.
TEST(ShippedHistory, HoldsEveryShippedFileAsItStands)
{
    const QString resources = QStringLiteral(VANDREL_RESOURCES_DIR);
    const QMultiHash<QString, QByteArray> history =
        ReadShippedHistory(QDir(resources).filePath(QLatin1String(ShippedHistoryName)));
    QDirIterator files(resources, QDir::Files, QDirIterator::Subdirectories);
    int checked = 0;
    while (files.hasNext()) {
        const QString file = files.next();
        const QString name = QDir(resources).relativeFilePath(file);
        if (name == QLatin1String(ShippedHistoryName))
            continue;
        ++checked;
        EXPECT_TRUE(history.contains(name, FileDigest(file))) << name.toStdString() << ": run scripts/shipped-history";
    }
    EXPECT_GT(checked, 10);
}

TEST_F(SharedDataSeed, WithoutShippedFilesNothingIsCopied)
{
    EXPECT_FALSE(SeedSharedDataFolder());
    EXPECT_FALSE(root.exists(QStringLiteral("Common Documents/Vandrel3/vandrel_data3/resources")));
}

TEST(WorkingFileSeed, IsSeededFromTheShippedCopyOnlyWhenItIsMissing)
{
    const QString resources = QStringLiteral("Common Documents/Vandrel3/vandrel_data3/resources/");
    const QString working = QStringLiteral("My Documents/Vandrel3/Save/Feeds/44/GlobalFeedCollection.xml");
    struct Case
    {
        const char *name;
        const char *shipped; // none: no shipped copy
        const char *present; // none: no working file yet
        bool result;
        const char *after; // none: still no working file
    };
    const Case cases[] = {
        {"missing: copied", "<shipped/>", nullptr, true, "<shipped/>"},
        {"present: kept", "<shipped/>", "<user/>", true, "<user/>"},
        {"present and empty: kept", "<shipped/>", "", true, ""},
        {"no shipped copy", nullptr, nullptr, false, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TempDataRoot root;
        TestContext test;
        UseTempKnownFolders(test.context.folders, root);
        if (c.shipped)
            root.write(resources + QStringLiteral("GlobalFeedCollection.xml"), c.shipped);
        if (c.present)
            root.write(working, c.present);

        EXPECT_EQ(SeedFileFromResources(QStringLiteral("GlobalFeedCollection.xml"), root.filePath(working)), c.result);
        EXPECT_EQ(root.exists(working), c.after != nullptr);
        if (c.after) {
            EXPECT_EQ(root.read(working), QByteArray(c.after));
        }
        EXPECT_TRUE(test.prompter.messages().empty());
    }
}

TEST_F(SharedDataSeed, ALinkWhereTheWorkingFileBelongsIsNotWrittenThrough)
{
    root.write(resources + QStringLiteral("BrandsCollection.xml"), "<shipped/>");
    QDir().mkpath(root.filePath(QStringLiteral("Temp")));
    const QString link = root.filePath(QStringLiteral("Temp/BrandsCollection.xml"));
    ASSERT_TRUE(QFile::link(root.filePath(QStringLiteral("elsewhere.xml")), link));

    EXPECT_FALSE(SeedFileFromResources(QStringLiteral("BrandsCollection.xml"), link));
    EXPECT_FALSE(root.exists(QStringLiteral("elsewhere.xml")));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
}
