#include "foundation/language_organizer.h"
#include "foundation/preferences.h"
#include "foundation/root_override.h"
#include "support/temp_known_folders.h"
#include "support/test_context.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <functional>
#include "support/shipped_translation.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

namespace {
class FolderLayoutTest : public ::testing::Test
{
protected:
    FolderLayoutTest()
    {
        UseTempKnownFolders(test.context.folders, root);
        test.shell.defaultCountryCode = 47;
    }

    QString documents(const QString &relative) const
    {
        return root.filePath(QStringLiteral("My Documents/") + relative);
    }
    QString common(const QString &relative) const
    {
        return root.filePath(QStringLiteral("Common Documents/") + relative);
    }

    // Installs an organizer with the texts of the countries, key "MyFeedAnalysesTxt", and makes
    // active the first country.
    void useTranslations(const std::vector<std::pair<int, QString>> &analysesNames)
    {
        test.context.LanguageOrganizer = std::make_unique<TLanguageOrganizer>();
        for (const auto &[country, name] : analysesNames) {
            EXPECT_TRUE(test.context.LanguageOrganizer->AddCountry(country));
            if (!name.isEmpty())
                test.context.LanguageOrganizer->SetTranslationForCountry(QStringLiteral("MyFeedAnalysesTxt"), name,
                                                                         country);
        }
        test.context.LanguageOrganizer->SetActiveCountry(analysesNames.front().first);
    }

    TempDataRoot root;
    TestContext test;
};

struct FolderCase
{
    const char *name;
    std::function<QString()> folder;
    QString relativeToRoot;
};

// Every folder of the data root, relative to the root.
std::vector<FolderCase> dataRootFolders()
{
    return {
        {"root", &TPreferences::Vandrel3RootFolder, ""},
        {"temp", &TPreferences::TempFolder, "Temp/"},
        {"web horses", &TPreferences::WebHorseFolder, "WebHorses/"},
        {"backup", &TPreferences::DefaultBackupFolder, "UserDataBackup/"},
        {"automatic backup", &TPreferences::AutomaticBackupFolder, "UserDataBackup/Automatic/"},
        {"save", &TPreferences::VandrelSaveFolder, "Save/"},
        {"active save", &TPreferences::ActiveSaveFolder, "Save/"},
        {"active save directory", &TPreferences::ActiveSaveDirectory, "Save/"},
        {"export import", &TPreferences::ExportImportFolder, "Save/ExportImport/"},
        {"user data", &TPreferences::UserDataFolder, "Save/UserData/"},
        {"user images", &TPreferences::UserDataImageFolder, "Save/UserData/Images/"},
        {"reports", &TPreferences::UserReportsFolder, "Save/UserReports/"},
        {"feeds", &TPreferences::FeedsFolder, "Save/Feeds/47/"},
        {"analyses", &TPreferences::MyFeedAnalysesFolder, "Save/MyFeedAnalysesTxt/"},
    };
}

void expectLayoutUnder(const QString &dataRoot)
{
    for (const FolderCase &c : dataRootFolders()) {
        const QString folder = c.folder();
        EXPECT_EQ(folder, dataRoot + c.relativeToRoot) << c.name;
        EXPECT_TRUE(QFileInfo(folder).isDir()) << c.name;
    }
}
} // namespace

TEST_F(FolderLayoutTest, DefaultRootLiesInMyDocuments)
{
    EXPECT_FALSE(QFileInfo::exists(documents(QString())));
    expectLayoutUnder(documents(QStringLiteral("Vandrel3/")));
    EXPECT_EQ(TPreferences::Vandrel3DefaultRootFolder(), documents(QStringLiteral("Vandrel3/")));
    EXPECT_TRUE(test.prompter.messages().empty());
}

TEST_F(FolderLayoutTest, SharedDataFolders)
{
    const std::vector<FolderCase> table = {
        {"resources", &TPreferences::ResourcesFolder, "resources/"},
        {"breed images", &TPreferences::BreedImagesFolder, "breedimages/"},
        {"logos", &TPreferences::LogosFolder, "logos/"},
        {"guides", [] { return TPreferences::GuidesFolder(); }, "guides/"},
        {"guides of a nutrient", [] { return TPreferences::GuidesFolder(QStringLiteral("Folic_acid")); },
         "guides/Folic_acid/"},
    };
    const QString data = common(QStringLiteral("Vandrel3/vandrel_data3/"));
    EXPECT_EQ(TPreferences::VandrelDataFolder(), data);
    EXPECT_EQ(TPreferences::VandrelOverridesFolder(), common(QStringLiteral("Vandrel3/")));
    EXPECT_EQ(TPreferences::RootOverrideFileName(), common(QStringLiteral("Vandrel3/Vandrel3Root.xml")));
    EXPECT_FALSE(QFileInfo::exists(data)) << "asking for the data folder does not create it";
    for (const FolderCase &c : table) {
        EXPECT_EQ(c.folder(), data + c.relativeToRoot) << c.name;
        EXPECT_TRUE(QFileInfo(data + c.relativeToRoot).isDir()) << c.name;
    }
}

TEST_F(FolderLayoutTest, FilesOfTheLayout)
{
    const QString resources = common(QStringLiteral("Vandrel3/vandrel_data3/resources/"));
    EXPECT_EQ(TPreferences::TempTreatmentHTMLFile(), documents(QStringLiteral("Vandrel3/Temp/htmltreatments.htm")));
    EXPECT_EQ(TPreferences::Behovslistefilnavn(), resources + QStringLiteral("behovsliste.txt"));
    EXPECT_EQ(TPreferences::TreatmentsRegisterFileName(), resources + QStringLiteral("treatmentregister47.txt"));
    EXPECT_TRUE(TPreferences::GuarantyFeedFile().isEmpty());
}

TEST_F(FolderLayoutTest, FeedsFolderFollowsTheActiveCountry)
{
    EXPECT_EQ(TPreferences::ActiveCountry(), 47) << "the default country while no translations exist";
    EXPECT_EQ(TPreferences::FeedsDirectory(), documents(QStringLiteral("Vandrel3/Save/Feeds/47/")));
    EXPECT_FALSE(QFileInfo::exists(TPreferences::FeedsDirectory())) << "FeedsDirectory does not create";

    useTranslations({{46, QString()}});
    EXPECT_EQ(TPreferences::ActiveCountry(), 46);
    EXPECT_EQ(TPreferences::FeedsFolder(), documents(QStringLiteral("Vandrel3/Save/Feeds/46/")));
    EXPECT_TRUE(QFileInfo(TPreferences::FeedsDirectory()).isDir());

    test.context.LanguageOrganizer = std::make_unique<TLanguageOrganizer>();
    EXPECT_EQ(TPreferences::ActiveCountry(), 47) << "an organizer without an active country";
}

TEST_F(FolderLayoutTest, AnalysesFolderIsTheTranslatedNameMadeLegal)
{
    struct Case
    {
        const char *name;
        std::vector<std::pair<int, QString>> translations;
        QString folderName;
    };
    const Case table[] = {
        {"translated", {{47, QStringLiteral("Mine fôranalyser")}}, QStringLiteral("Mine fôranalyser")},
        {"illegal characters",
         {{47, QStringLiteral("Analyser: høy/kraftfôr?")}},
         QStringLiteral("Analyser_ høy_kraftfôr_")},
        {"fallback to English without its marker",
         {{47, QString()}, {44, QStringLiteral("My feed analyses")}},
         QStringLiteral("My feed analyses")},
    };
    for (const Case &c : table) {
        useTranslations(c.translations);
        const QString expected = documents(QStringLiteral("Vandrel3/Save/")) + c.folderName + QLatin1Char('/');
        EXPECT_EQ(TPreferences::MyFeedAnalysesFolder(), expected) << c.name;
        EXPECT_TRUE(QFileInfo(expected).isDir()) << c.name;
    }
}

TEST_F(FolderLayoutTest, FailedCreationIsToldOncePerFolder)
{
    ASSERT_TRUE(UseShippedTranslation(test.context));
    root.write(QStringLiteral("My Documents/Vandrel3/Temp"), "a file where the folder belongs");

    TPreferences::TempFolder();
    TPreferences::TempFolder();
    TPreferences::TempTreatmentHTMLFile();
    ASSERT_EQ(test.prompter.messages().size(), 1u);
    EXPECT_TRUE(test.prompter.messages().front().contains(QLatin1String("Error creating folder")));
    EXPECT_TRUE(test.prompter.messages().front().contains(documents(QStringLiteral("Vandrel3/Temp/"))));

    TPreferences::WebHorseFolder();
    EXPECT_EQ(test.prompter.messages().size(), 1u) << "other folders are not affected";

    QFile::remove(documents(QStringLiteral("Vandrel3/Temp")));
    EXPECT_TRUE(QFileInfo(TPreferences::TempFolder()).isDir()) << "created once it can be";
    EXPECT_EQ(test.prompter.messages().size(), 1u);
}

TEST_F(FolderLayoutTest, OverrideRootWithSpecialCharactersReadsBack)
{
    const QString overrideRoot = root.filePath(QStringLiteral("Stall & <Hest> Ærø ĳ/Vandrel3Root/"));
    ASSERT_TRUE(WriteRootOverrideFile(overrideRoot));
    const QByteArray file = root.read(QStringLiteral("Common Documents/Vandrel3/Vandrel3Root.xml"));
    EXPECT_TRUE(file.contains("Stall &amp; &lt;Hest&gt; \xc3\x86r\xc3\xb8")) << file.toStdString();

    InitializeRootOverride();

    EXPECT_TRUE(test.context.folders.RootOverrideActive);
    EXPECT_EQ(test.context.folders.RootOverridePath, overrideRoot);
    EXPECT_TRUE(QFileInfo(overrideRoot).isDir()) << "the override root is created at once";
    expectLayoutUnder(overrideRoot);
    EXPECT_FALSE(QFileInfo::exists(documents(QStringLiteral("Vandrel3/Temp"))));
}

TEST_F(FolderLayoutTest, OverrideFileThatNamesNoFolderKeepsTheDefaultRoot)
{
    const std::pair<const char *, QByteArray> table[] = {
        {"blank folder",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<VandrelOverrides>\r\n<RootFolder>   "
         "</RootFolder>\r\n</VandrelOverrides>\r\n"},
        {"no RootFolder", "<?xml version=\"1.0\"?><VandrelOverrides><Other>/x/</Other></VandrelOverrides>"},
    };
    for (const auto &[name, content] : table) {
        root.write(QStringLiteral("Common Documents/Vandrel3/Vandrel3Root.xml"), content);
        test.context.folders.RootOverrideActive = true;
        test.context.folders.RootOverridePath = QStringLiteral("left over");

        InitializeRootOverride();

        EXPECT_FALSE(test.context.folders.RootOverrideActive) << name;
        EXPECT_EQ(TPreferences::Vandrel3RootFolder(), documents(QStringLiteral("Vandrel3/"))) << name;
    }
    EXPECT_TRUE(test.prompter.messages().empty());
}

TEST_F(FolderLayoutTest, DamagedOverrideFileIsToldAndKept)
{
    ASSERT_TRUE(UseShippedTranslation(test.context));
    const QString file = root.write(QStringLiteral("Common Documents/Vandrel3/Vandrel3Root.xml"),
                                    "<VandrelOverrides><RootFolder>/data/</Root");
    bool active = true;
    QString folder;

    EXPECT_FALSE(ReadRootFolderOverride(active, folder));

    EXPECT_FALSE(active);
    EXPECT_TRUE(test.prompter.toldUser(file));
    EXPECT_TRUE(QFileInfo::exists(file)) << "the user can still mend the file";
}

TEST_F(FolderLayoutTest, RelativeOverrideFolderIsToldAndIgnored)
{
    ASSERT_TRUE(UseShippedTranslation(test.context));
    root.write(QStringLiteral("Common Documents/Vandrel3/Vandrel3Root.xml"),
               "<VandrelOverrides><RootFolder>C:\\Vandrel\\Data\\</RootFolder></VandrelOverrides>");

    InitializeRootOverride();

    EXPECT_FALSE(test.context.folders.RootOverrideActive);
    EXPECT_TRUE(test.prompter.toldUser(QStringLiteral("C:\\Vandrel\\Data\\")));
    EXPECT_EQ(TPreferences::TempFolder(), documents(QStringLiteral("Vandrel3/Temp/")));
}

TEST_F(FolderLayoutTest, NoOverrideFileMeansTheDefaultRoot)
{
    bool active = true;
    QString folder = QStringLiteral("x");
    EXPECT_TRUE(ReadRootFolderOverride(active, folder));
    EXPECT_FALSE(active);
    EXPECT_TRUE(folder.isEmpty());
}

TEST_F(FolderLayoutTest, KnownFoldersByNumber)
{
    const QString sharedData = common(QStringLiteral("Vandrel_data3/"));
    EXPECT_EQ(TPreferences::GetSpecialFolderPath(5), documents(QString()));
    EXPECT_EQ(TPreferences::GetSpecialFolderPath(46), sharedData);
    EXPECT_EQ(TPreferences::GetSpecialFolderPath(42), TPreferences::ProgramFolder());
    EXPECT_TRUE(TPreferences::GetSpecialFolderPath(7).isEmpty()) << "a number this machine has no folder for";
    EXPECT_TRUE(TPreferences::GetSpecialFolderPath(-1).isEmpty());

    const struct
    {
        const char *name;
        std::function<QString()> wrapper;
        QStandardPaths::StandardLocation location;
    } wrappers[] = {
        {"desktop", &TPreferences::DeskTopFolder, QStandardPaths::DesktopLocation},
        {"roaming settings", &TPreferences::AppDataFolder, QStandardPaths::GenericConfigLocation},
        {"local application data", &TPreferences::UserAppDataFolder, QStandardPaths::GenericDataLocation},
    };
    for (const auto &w : wrappers) {
        const QString standard = QStandardPaths::writableLocation(w.location);
        const QString folder = w.wrapper();
        if (standard.isEmpty()) {
            EXPECT_TRUE(folder.isEmpty()) << w.name;
            continue;
        }
        EXPECT_EQ(folder, QDir::cleanPath(standard) + QLatin1Char('/')) << w.name;
    }
    EXPECT_FALSE(QFileInfo::exists(sharedData)) << "known folders are not created";
}

TEST_F(FolderLayoutTest, OlderLayoutFollowsTheOverrideAndCreatesNothing)
{
    const QString shared = common(QStringLiteral("Vandrel_data3/"));
    const auto expectOlderLayout = [&](const QString &base) {
        const std::vector<std::pair<QString, QString>> table = {
            {TPreferences::DefaultSaveDirectory(), base + QStringLiteral("Save/")},
            {TPreferences::TempDirectory(), base + QStringLiteral("temp/")},
            {TPreferences::DefaultBackupDirectory(), base + QStringLiteral("Vandrel_Backup/")},
            {TPreferences::ResourcesDirectory(), shared + QStringLiteral("Resources/")},
            {TPreferences::Imagesdirectory(), shared + QStringLiteral("Images/")},
            {TPreferences::SymbolsDirectory(), shared + QStringLiteral("Images/symbols/")},
            {TPreferences::BreedImagesDirectory(), shared + QStringLiteral("Images/breedimages/")},
        };
        for (const auto &[folder, expected] : table) {
            EXPECT_EQ(folder, expected);
            EXPECT_FALSE(QFileInfo::exists(folder)) << qPrintable(folder);
        }
    };
    expectOlderLayout(documents(QString()));

    test.context.folders.RootOverrideActive = true;
    test.context.folders.RootOverridePath = QStringLiteral("  ");
    expectOlderLayout(documents(QString()));

    test.context.folders.RootOverridePath = root.filePath(QStringLiteral("Elsewhere"));
    expectOlderLayout(root.filePath(QStringLiteral("Elsewhere/")));
}
