#include "presentation/data_folder_rows.h"

#include "foundation/preferences.h"
#include "foundation/translate_text.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

std::vector<DataFolderRow> DataFolderRows()
{
    using P = TPreferences;
    return {
        {QStringLiteral("Vandrel Root folder"), P::Vandrel3RootFolder()},
        {QStringLiteral("Vandrel Save folder"), P::VandrelSaveFolder()},
        {QStringLiteral("Vandrel Feeds folder"), P::FeedsFolder()},
        {QStringLiteral("Vandrel ExportImport folder"), P::ExportImportFolder()},
        {QStringLiteral("Vandrel Temporary storage folder"), P::TempFolder()},
        {},
        {QStringLiteral("Vandrel User data folder"), P::UserDataFolder()},
        {QStringLiteral("Vandrel Userdefined horse images folder"), P::UserDataImageFolder()},
        {QStringLiteral("Vandrel User reports folder"), P::UserReportsFolder()},
        {QStringLiteral("Vandrel User default backup folder"), P::DefaultBackupFolder()},
        {QStringLiteral("Vandrel XML-feedanalyses reports"), P::MyFeedAnalysesFolder()},
        {},
        {QStringLiteral("Vandrel Common resources root"), P::VandrelDataFolder()},
        {QStringLiteral("Vandrel Common resources folder"), P::ResourcesFolder()},
        {QStringLiteral("Vandrel Breed images"), P::BreedImagesFolder()},
        {QStringLiteral("Vandrel Logos"), P::LogosFolder()},
        {QStringLiteral("Vandrel Executable folder"), P::ProgramFolder()},
        {},
        {QStringLiteral("Vandrel WebHorse folder"), P::WebHorseFolder()},
        {QStringLiteral("Vandrel Redirection folder"), P::VandrelOverridesFolder()},
    };
}

StorageTestResult TestStorageFolder(const QString &folder)
{
    QTemporaryFile file(QDir(folder).filePath(QStringLiteral("VandrelStorageTest_XXXXXX.txt")));
    if (!file.open() || file.write(file.fileName().toUtf8() + "\r\n") < 0 || !file.flush()) {
        return {false,
                TranslateKey("ErrorTxt") + QLatin1Char(' ') + TranslateKey("FolderTxt")
                    + QStringLiteral(" not available for input\r\n") + file.errorString()};
    }
    const QString name = file.fileName();
    file.close();
    if (file.remove() && !QFileInfo::exists(name))
        return {true,
                TranslateKey("FolderTxt") + QLatin1Char(' ') + TranslateKeyLowerFirst("AvailableTxt")
                    + QStringLiteral("\r\n") + folder};
    file.setAutoRemove(false);
    QString shown = folder;
    while (shown.size() > 1 && shown.endsWith(QLatin1Char('/')))
        shown.chop(1);
    return {false,
            TranslateKey("ErrorTxt") + QStringLiteral("! \r\n") + TranslateKey("FolderTxt") + QLatin1Char(' ')
                + TranslateKeyLowerFirst("NotTxt") + QLatin1Char(' ')
                + TranslateKeyLowerFirst("AvailableForIOOperationsTxt") + QStringLiteral("\r\n") + shown};
}
