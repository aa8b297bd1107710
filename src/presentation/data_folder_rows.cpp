/*
 * Lists the program's folders under translated captions and tests whether one of them can be
 * written to. The test goes through creating, writing, flushing and removing a file, and stops at
 * the first step that fails; its result carries the finished text for the page.
 */
#include "presentation/data_folder_rows.h"

#include "foundation/preferences.h"
#include "foundation/translate_text.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

std::vector<DataFolderRow> DataFolderRows()
{
    using P = TPreferences;
    // An empty pair of braces makes a blank row. The folders are asked for anew at each call, so
    // the rows follow a change of folder.
    return {
        {TranslateKey("DataFolderRowRootFolderTxt"), P::Vandrel3RootFolder()},
        {TranslateKey("DataFolderRowSaveFolderTxt"), P::VandrelSaveFolder()},
        {TranslateKey("DataFolderRowFeedsFolderTxt"), P::FeedsFolder()},
        {TranslateKey("DataFolderRowExportImportFolderTxt"), P::ExportImportFolder()},
        {TranslateKey("DataFolderRowTemporaryStorageFolderTxt"), P::TempFolder()},
        {},
        {TranslateKey("DataFolderRowUserDataFolderTxt"), P::UserDataFolder()},
        {TranslateKey("DataFolderRowUserHorseImagesFolderTxt"), P::UserDataImageFolder()},
        {TranslateKey("DataFolderRowUserReportsFolderTxt"), P::UserReportsFolder()},
        {TranslateKey("DataFolderRowUserDefaultBackupFolderTxt"), P::DefaultBackupFolder()},
        {TranslateKey("DataFolderRowXmlFeedAnalysesReportsTxt"), P::MyFeedAnalysesFolder()},
        {},
        {TranslateKey("DataFolderRowCommonResourcesRootTxt"), P::VandrelDataFolder()},
        {TranslateKey("DataFolderRowCommonResourcesFolderTxt"), P::ResourcesFolder()},
        {TranslateKey("DataFolderRowBreedImagesTxt"), P::BreedImagesFolder()},
        {TranslateKey("DataFolderRowLogosTxt"), P::LogosFolder()},
        {TranslateKey("DataFolderRowExecutableFolderTxt"), P::ProgramFolder()},
        {},
        {TranslateKey("DataFolderRowWebHorseFolderTxt"), P::WebHorseFolder()},
        {TranslateKey("DataFolderRowRedirectionFolderTxt"), P::VandrelOverridesFolder()},
    };
}

StorageTestResult TestStorageFolder(const QString &folder)
{
    // Qt replaces the XXXXXX with characters that give a name not yet in use.
    QTemporaryFile file(QDir(folder).filePath(QStringLiteral("VandrelStorageTest_XXXXXX.txt")));
    // Written data may sit in a buffer, so a full disk may show only at the flush. After a failure
    // here the file object still removes what it created.
    if (!file.open() || file.write(file.fileName().toUtf8() + "\r\n") < 0 || !file.flush()) {
        return {false, TranslateKey("ErrorFolderNotAvailableForInputTxt").arg(file.errorString())};
    }
    // The name is kept for checking, after the removal, that the file is really gone.
    const QString name = file.fileName();
    file.close();
    if (file.remove() && !QFileInfo::exists(name))
        return {true,
                TranslateKey("FolderTxt") + QLatin1Char(' ') + TranslateKeyLowerFirst("AvailableTxt")
                    + QStringLiteral("\r\n") + folder};
    // Removal has just failed, so the destructor is kept from trying it again.
    file.setAutoRemove(false);
    // Trailing slashes are dropped for display, but a lone "/" stays, as it names the root.
    QString shown = folder;
    while (shown.size() > 1 && shown.endsWith(QLatin1Char('/')))
        shown.chop(1);
    return {false,
            TranslateKey("ErrorTxt") + QStringLiteral("! \r\n") + TranslateKey("FolderTxt") + QLatin1Char(' ')
                + TranslateKeyLowerFirst("NotTxt") + QLatin1Char(' ')
                + TranslateKeyLowerFirst("AvailableForIOOperationsTxt") + QStringLiteral("\r\n") + shown};
}
