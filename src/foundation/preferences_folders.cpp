#include "foundation/preferences.h"

#include "foundation/app_context.h"
#include "foundation/countries.h"
#include "foundation/file_names.h"
#include "foundation/folder_routines.h"
#include "foundation/folder_settings.h"
#include "foundation/language_organizer.h"
#include "foundation/shell_services.h"
#include "foundation/translate_text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
// TranslateText marks a text taken from the fallback country with this character.
constexpr QChar FallbackMarker = u'*';

QString asFolder(const QString &path)
{
    if (path.isEmpty())
        return path;
    const QString clean = QDir::cleanPath(path);
    return clean.endsWith(QLatin1Char('/')) ? clean : clean + QLatin1Char('/');
}

// Qt reads the user's folder list (user-dirs.dirs) again at every question for the documents
// location, and every data folder the program names starts from it: it is asked once a run.
QString standardLocation(QStandardPaths::StandardLocation location)
{
    if (location == QStandardPaths::DocumentsLocation) {
        static const QString documents = QStandardPaths::writableLocation(location);
        return documents;
    }
    return QStandardPaths::writableLocation(location);
}

QString knownFolder(const QString &configured, QStandardPaths::StandardLocation location)
{
    if (!configured.isEmpty())
        return asFolder(configured);
    const QString standard = standardLocation(location);
    // Without a known folder the paths below would be relative to the working folder.
    return asFolder(standard.isEmpty() ? QDir::homePath() : standard);
}

// Creates the folder when it is missing. A failure is told to the user the first time only;
// later calls try again silently until the folder can be made.
QString created(const QString &folder)
{
    if (QFileInfo(folder).isDir())
        return folder;
    std::set<QString> &failed = ActiveFolders().FailedFolders;
    if (failed.count(folder)) {
        if (QDir().mkpath(folder))
            failed.erase(folder);
        return folder;
    }
    if (!ForceFolder(folder))
        failed.insert(folder);
    return folder;
}

// The override path as a folder while the override is active; empty otherwise.
QString activeOverrideRoot()
{
    const FolderSettings &folders = ActiveFolders();
    return folders.RootOverrideActive ? asFolder(folders.RootOverridePath.trimmed()) : QString();
}

// The base of the older data folders: the override path while the override is active, else the
// user's documents folder.
QString olderRoot()
{
    const QString override = activeOverrideRoot();
    return override.isEmpty() ? TPreferences::UserMyDocumentsFolder() : override;
}

QString analysesFolderName()
{
    QString name = TranslateText(QStringLiteral("MyFeedAnalysesTxt"));
    if (name.endsWith(FallbackMarker))
        name.chop(1);
    return LegalizeFileName(name);
}
} // namespace

int TPreferences::ActiveCountry()
{
    const AppContext *context = AppContext::current();
    if (context && context->LanguageOrganizer && context->LanguageOrganizer->ActiveCountry() != 0)
        return context->LanguageOrganizer->ActiveCountry();
    if (context && context->shell)
        return context->shell->defaultCountry();
    return FallbackCountry;
}

QString TPreferences::UserMyDocumentsFolder()
{
    return knownFolder(ActiveFolders().DocumentsFolder, QStandardPaths::DocumentsLocation);
}

QString TPreferences::CommonDocumentsFolder()
{
    return knownFolder(ActiveFolders().CommonDocumentsFolder, QStandardPaths::GenericDataLocation);
}

QString TPreferences::ProgramFolder()
{
    return asFolder(QCoreApplication::applicationDirPath());
}

QString TPreferences::GetSpecialFolderPath(int folderNumber)
{
    switch (folderNumber) {
    case 0:
        return asFolder(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
    case 5:
        return UserMyDocumentsFolder();
    case 26:
        return asFolder(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    case 28:
        return asFolder(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    case 42:
        return ProgramFolder();
    case 46:
        return CommonDocumentsFolder() + QStringLiteral("Vandrel_data3/");
    default:
        return {};
    }
}

QString TPreferences::DeskTopFolder()
{
    return GetSpecialFolderPath(0);
}

QString TPreferences::AppDataFolder()
{
    return GetSpecialFolderPath(26);
}

QString TPreferences::UserAppDataFolder()
{
    return GetSpecialFolderPath(28);
}

QString TPreferences::VandrelOverridesFolder()
{
    return CommonDocumentsFolder() + QStringLiteral("Vandrel3/");
}

QString TPreferences::RootOverrideFileName()
{
    return VandrelOverridesFolder() + QStringLiteral("Vandrel3Root.xml");
}

QString TPreferences::Vandrel3DefaultRootFolder()
{
    return created(UserMyDocumentsFolder() + QStringLiteral("Vandrel3/"));
}

QString TPreferences::Vandrel3RootFolder()
{
    const QString override = activeOverrideRoot();
    return override.isEmpty() ? Vandrel3DefaultRootFolder() : created(override);
}

QString TPreferences::DataRootLockName()
{
    return QStringLiteral("vandrel.lock");
}

QString TPreferences::TempFolder()
{
    return created(Vandrel3RootFolder() + QStringLiteral("Temp/"));
}

QString TPreferences::WebHorseFolder()
{
    return created(Vandrel3RootFolder() + QStringLiteral("WebHorses/"));
}

QString TPreferences::DefaultBackupFolder()
{
    return created(Vandrel3RootFolder() + QStringLiteral("UserDataBackup/"));
}

QString TPreferences::AutomaticBackupFolder()
{
    return created(DefaultBackupFolder() + QStringLiteral("Automatic/"));
}

QString TPreferences::VandrelSaveFolder()
{
    return created(Vandrel3RootFolder() + QStringLiteral("Save/"));
}

QString TPreferences::ActiveSaveFolder()
{
    return VandrelSaveFolder();
}

QString TPreferences::ActiveSaveDirectory()
{
    return VandrelSaveFolder();
}

QString TPreferences::ExportImportFolder()
{
    return created(VandrelSaveFolder() + QStringLiteral("ExportImport/"));
}

QString TPreferences::UserDataFolder()
{
    return created(VandrelSaveFolder() + QStringLiteral("UserData/"));
}

QString TPreferences::UserDataImageFolder()
{
    return created(UserDataFolder() + QStringLiteral("Images/"));
}

QString TPreferences::UserReportsFolder()
{
    return created(VandrelSaveFolder() + QStringLiteral("UserReports/"));
}

QString TPreferences::FeedsFolder()
{
    return created(FeedsDirectory());
}

QString TPreferences::FeedsDirectory()
{
    const int fixed = ActiveFolders().FeedsCountry;
    return VandrelSaveFolder() + QStringLiteral("Feeds/") + QString::number(fixed != 0 ? fixed : ActiveCountry())
        + QLatin1Char('/');
}

QString TPreferences::MyFeedAnalysesFolder()
{
    return created(VandrelSaveFolder() + analysesFolderName() + QLatin1Char('/'));
}

QString TPreferences::VandrelDataFolder()
{
    return VandrelOverridesFolder() + QStringLiteral("vandrel_data3/");
}

QString TPreferences::ResourcesFolder()
{
    return created(VandrelDataFolder() + QStringLiteral("resources/"));
}

QString TPreferences::BreedImagesFolder()
{
    return created(VandrelDataFolder() + QStringLiteral("breedimages/"));
}

QString TPreferences::LogosFolder()
{
    return created(VandrelDataFolder() + QStringLiteral("logos/"));
}

QString TPreferences::GuidesFolder(const QString &nutrient)
{
    const QString guides = VandrelDataFolder() + QStringLiteral("guides/");
    if (nutrient.isEmpty())
        return created(guides);
    return created(guides + LegalizeFileName(nutrient) + QLatin1Char('/'));
}

QString TPreferences::TempTreatmentHTMLFile()
{
    return TempFolder() + QStringLiteral("htmltreatments.htm");
}

QString TPreferences::Behovslistefilnavn()
{
    return ResourcesFolder() + QStringLiteral("behovsliste.txt");
}

QString TPreferences::TreatmentsRegisterFileName()
{
    return ResourcesFolder() + QStringLiteral("treatmentregister") + QString::number(ActiveCountry())
        + QStringLiteral(".txt");
}

QString TPreferences::GuarantyFeedFile()
{
    return {};
}

QString TPreferences::DefaultSaveDirectory()
{
    return olderRoot() + QStringLiteral("Save/");
}

QString TPreferences::TempDirectory()
{
    return olderRoot() + QStringLiteral("temp/");
}

QString TPreferences::DefaultBackupDirectory()
{
    return olderRoot() + QStringLiteral("Vandrel_Backup/");
}

QString TPreferences::ResourcesDirectory()
{
    return GetSpecialFolderPath(46) + QStringLiteral("Resources/");
}

QString TPreferences::Imagesdirectory()
{
    return GetSpecialFolderPath(46) + QStringLiteral("Images/");
}

QString TPreferences::SymbolsDirectory()
{
    return Imagesdirectory() + QStringLiteral("symbols/");
}

QString TPreferences::BreedImagesDirectory()
{
    return Imagesdirectory() + QStringLiteral("breedimages/");
}
