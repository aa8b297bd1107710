// The reference files the boot fetches from the resource host when on line.
#include "shell/boot.h"

#include "foundation/app_context.h"
#include "foundation/message_dialogs.h"
#include "foundation/outside_numbers.h"
#include "foundation/preferences.h"
#include "foundation/program_version.h"
#include "foundation/shared_data_seed.h"
#include "foundation/text_file.h"
#include "foundation/translate_text.h"
#include "nutrition/nutrition_context.h"
#include "shell/reference_file_checks.h"
#include "shell/shell_context.h"

// Sorts the outcome into three: a usable reply, a reply with another status, and no reply at all.
// In the last two, text holds a translated message instead of file content, so a caller must test
// complete before it reads text as data.
GeneralResource TBoot::DownloadGeneralResource(const QString &file)
{
    GeneralResource resource;
    if (!m_context.http) {
        resource.text = TranslateKey("NoConnectionErrorFindingFileTxt").arg(file);
        return resource;
    }
    const HttpResponse response = m_context.http->get(QUrl(TPreferences::VarnokGeneralResourceURL(file)));
    if (response.ok()) {
        resource.complete = true;
        resource.text = QString::fromUtf8(response.body);
    } else if (response.complete()) {
        resource.text = TranslateKey("ResourceHostStatusTxt").arg(QString::number(response.status));
    } else {
        resource.text = TranslateKey("ErrorFindingFileTxt").arg(response.error, file);
    }
    return resource;
}

void TBoot::BootOnlineResources()
{
    // Each download below records a step of its own, so the time logged under this name covers
    // little more than the copying of the missing files.
    step("BootOnlineResources");
    // The reference files the resources folder lacks come from the program's own copy, before
    // downloads replace some of them.
    SeedSharedDataFolder();
    // Comes after the copying because it may fall back on Breeds.xml in the resources folder.
    LoadBreeds();
    ShowNewVersionNotice();
    UpdateBrandList();
    DownloadEnumTranslations();
    DownloadRequirementSystemFile();
}

void TBoot::LoadBreeds()
{
    step("LoadBreeds");
    TBreeds &breeds = *m_shell.VandrelClasses->Breeds;
    const QString file = QStringLiteral("breeds.json");
    const GeneralResource download = DownloadGeneralResource(file);
    // Starts as a failure carrying the download's message, so the one test below tells of a failed
    // download and of an unreadable file alike.
    OperationResult read = OperationResult::failure(download.text);
    if (download.complete)
        read = breeds.LoadFromJson(download.text);
    if (!read)
        ShowClassicMessage(TranslateKey("ResourceHostBreedsNotReadTxt").arg(file, read.message));
    // The count decides here, not the result of the read: a download that reads well but leaves
    // the list empty also leads to the local file.
    if (breeds.Count() == 0)
        (void)breeds.LoadFromXMLFile(TPreferences::ResourcesFolder() + QStringLiteral("Breeds.xml"));
}

bool TBoot::CheckProgramVersion()
{
    TProgramState &state = m_shell.State;
    // Cleared before the request, so that a failed check leaves no earlier offer standing.
    state.NewVersionText.clear();
    state.NewVersionAvailable = false;
    const QString file = QStringLiteral("vandrelversion3.txt");
    const HttpResponse response = m_context.http
        ? m_context.http->get(QUrl(TPreferences::VarnokGeneralResourceURL(file)))
        : HttpResponse{0, {}, TranslateKey("NoConnectionTxt")};
    // A complete reply with an error status, such as 404, enters neither branch: nothing is
    // offered and no message appears.
    if (response.ok()) {
        const QString version = QString::fromUtf8(response.body).trimmed();
        // A reply that is no version the program could have ("1e308", a page of the server's) offers
        // no download.
        const double value = CheckedNumber(version, OutsideRange::FileVersion).value_or(0.0);
        // Text that is no acceptable number became 0 and fails the first test. With the program at
        // 3.2, a file saying 3.3 is offered, while 3.2 or 3.1 is not.
        state.NewVersionAvailable = value > 0 && ProgramVersionNumber() < value;
        if (state.NewVersionAvailable)
            state.NewVersionText = version;
    } else if (!response.complete()) {
        ShowClassicMessage(file + QLatin1Char(' ') + TranslateText(QStringLiteral("NotFoundOnServerTxt"))
                           + QStringLiteral("\r\n") + response.error);
    }
    return state.NewVersionAvailable;
}

void TBoot::ShowNewVersionNotice()
{
    step("ShowNewVersionNotice");
    // The answer can be dropped because the check leaves its result in the program state.
    CheckProgramVersion();
}

void TBoot::UpdateBrandList()
{
    step("UpdateBrandList");
    Nutrition().GBrands.LoadBrandCatalogue(true, m_context.http);
}

void TBoot::DownloadEnumTranslations()
{
    step("DownloadEnumTranslations");
    const QString file = QStringLiteral("EnumTranslations.xml");
    const GeneralResource download = DownloadGeneralResource(file);
    // The test of complete must stand first: the message of a failed download can name the file,
    // and "EnumTranslations.xml" itself contains the text searched for. The full read is tried
    // only once both quick tests pass.
    const bool accepted = download.complete && download.text.contains(QStringLiteral("EnumTranslations"))
        && IsReadableEnumTranslations(download.text.toUtf8());
    replaceResourceFile(file, download, accepted, TranslateKey("NotAReadableEnumTranslationFileTxt"));
}

void TBoot::DownloadRequirementSystemFile()
{
    step("DownloadRequirementSystemFile");
    const QString file = QStringLiteral("VandrelT3Requirements.xml");
    const GeneralResource download = DownloadGeneralResource(file);
    // As with the enumeration texts, the file's own name contains the marker, so finding it proves
    // nothing unless the download is complete.
    const bool accepted = download.complete && download.text.contains(QStringLiteral("VandrelT3Requirements"))
        && IsReadableRequirementFile(download.text.toUtf8());
    replaceResourceFile(file, download, accepted, TranslateKey("NotAReadableRequirementSystemFileTxt"));
}

void TBoot::replaceResourceFile(const QString &file, const GeneralResource &download, bool accepted, const QString &why)
{
    if (accepted) {
        // A failed save shows its own message and ends here; the message below is for downloads
        // that were turned down.
        if (const OperationResult saved = SaveUTF8TextFile(TPreferences::ResourcesFolder() + file, download.text);
            !saved)
            ShowClassicMessage(saved.message);
        return;
    }
    // The caller's reason fits only a file that arrived whole; otherwise download.text already
    // says what went wrong.
    ShowClassicMessage(TranslateKey("ResourceHostFileNotUsedTxt").arg(file, download.complete ? why : download.text));
}
