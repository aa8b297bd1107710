/*
 * Starts the program as a fixed chain of named, timed steps that fill the application context and
 * the shell context. Begin() finds the data root, the start country and the folders,
 * CompleteForWindows() makes ready what windows need, and CompleteReferenceData() reads the
 * nutrition and reference data; Run() takes them in one go. The on-line test is sent early and its
 * answer collected at the start of CompleteForWindows(), which settles whether server or local
 * files are read. Later steps use what earlier ones installed, often without a check, so their
 * order matters.
 */
#include "shell/boot.h"

#include "foundation/app_context.h"
#include "foundation/countries.h"
#include "foundation/enum_translations.h"
#include "foundation/feed_type_name_organizer.h"
#include "foundation/folder_routines.h"
#include "foundation/folder_transfer.h"
#include "foundation/http_client.h"
#include "foundation/language_organizer.h"
#include "foundation/message_dialogs.h"
#include "foundation/preferences.h"
#include "foundation/root_override.h"
#include "foundation/shared_data_seed.h"
#include "foundation/text_file.h"
#include "foundation/translate_text.h"
#include "foundation/user_preferences.h"
#include "foundation/web_service_urls.h"
#include "nutrition/nutrition_boot.h"
#include "nutrition/nutrition_context.h"
#include "nutrition/requirement_system.h"
#include "shell/reference_file_checks.h"
#include "shell/shell.h"
#include "shell/shell_context.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>

#include <utility>

namespace {
// The languages the start panel offers after the start country's, in this order.
constexpr int OfferedLanguages[] = {31, 33, 34, 36, 44, 45, 46, 47, 49, 358};
// The countries the energy/protein choice offers after the active one, when they have a selection.
constexpr int OfferedEPCountries[] = {1, 31, 33, 34, 44, 45, 46, 47, 49, 358};

// The name is appended directly, so the folder path has to end in a separator.
QString resourceFile(const QString &name)
{
    return TPreferences::ResourcesFolder() + name;
}

// The program speaks English to Ireland.
int ProgramCountry(int country)
{
    // 353 becomes 44 and every other number passes unchanged, so the start country is never 353.
    return country == 353 ? 44 : country;
}
} // namespace

// The context keeps a pointer to the shell's state, so the shell must live as long as the context
// is used.
TBoot::TBoot(AppContext &context, TShellContext &shell, const BootEnvironment &environment)
    : m_context(context), m_shell(shell)
{
    m_context.folders = environment.folders;
    m_context.webService = environment.webService;
    m_context.http = environment.http;
    m_context.prompter = environment.prompter;
    m_context.shell = &m_shell.State;
}

TBoot::~TBoot() = default;

// The previous step's time is logged before the hook runs, and the timer starts after it, so the
// time spent in the hook is counted to no step.
void TBoot::step(const char *name)
{
    logStepTime();
    if (m_beforeEachStep)
        m_beforeEachStep();
    m_stepTimer.start();
    m_steps << QString::fromLatin1(name);
    m_stepTimeLogged = false;
}

void TBoot::logStepTime()
{
    // The exchange marks the step as logged on the first call. A phase that ends with
    // logStepTime() has thus closed its last step, and the call from the next step() prints
    // nothing.
    if (m_steps.isEmpty() || std::exchange(m_stepTimeLogged, true))
        return;
    // Nanoseconds are cut to whole microseconds: 2500999 ns is logged as 2500 us.
    qCDebug(lcStartup).noquote() << m_steps.last() << m_stepTimer.nsecsElapsed() / 1000 << "us";
}

BootStatus TBoot::Run()
{
    Begin();
    return Complete();
}

void TBoot::Begin()
{
    // The override has to be known first, since BeginInDataRoot() already reads the account from
    // the user-data folder and creates folders under the root.
    ReadRootFolderOverride();
    BeginInDataRoot();
}

void TBoot::BeginInDataRoot()
{
    // The on-line test goes out before the folder work, so the server can answer while folders are
    // made and files copied. The copy comes last because it writes into the root that
    // CreateDataFolders() prepares.
    SetStartCountry();
    CheckServerOnline();
    CreateDataFolders();
    CopyDefaultDataToOverrideRoot();
}

BootStatus TBoot::Complete()
{
    CompleteForWindows();
    return CompleteReferenceData();
}

void TBoot::CompleteForWindows()
{
    // The answer is needed from here on: InitializeTranslations() looks at IsOnline to decide
    // whether to ask the server for its texts.
    readServerCheck();
    InitializeTranslations();
    SetActiveCountry();
    CreateVandrelClasses();
    InitializeServerChoice();
    SetRootFolder();
    InitializeContacts();
    // The answer is kept for CompleteReferenceData(), so both halves of the start follow the same
    // route even if IsOnline changes between them.
    m_readHostResources = m_shell.State.IsOnline;
    if (m_readHostResources)
        BootOnlineResources();
    logStepTime();
}

BootStatus TBoot::CompleteReferenceData(std::function<void()> beforeEachStep)
{
    m_beforeEachStep = std::move(beforeEachStep);
    // The hook is dropped on every way out, so a callable that refers to the caller's locals is
    // not called by a later step.
    const auto stepsDone = qScopeGuard([this] { m_beforeEachStep = nullptr; });
    if (!m_readHostResources)
        BootOfflineResources();
    InitializeNutrientOrganizer();
    InitializeVandrelUtilitiesObject();
    InitializeTranslationFeatures();
    InitializeEPFeatures();
    SetGuarantyFeedListName();
    LoadLocalEnumTranslations();
    LoadRequirementRuleList();
    // Of the steps in this phase, only this one decides the returned status.
    const bool requirementsLoaded = BootT3Requirementsystem();
    logStepTime();
    return requirementsLoaded ? BootStatus::Completed : BootStatus::RequirementSystemFailed;
}

// Gives the context the texts installed with the program, without need of a data folder or the
// server. InitializeTranslations() later puts another organizer in its place. When nothing can be
// read, the context is left as it was.
void TBoot::LoadShippedTranslations()
{
    step("LoadShippedTranslations");
    const QString installed = InstalledResourcesFolder();
    if (installed.isEmpty())
        return;
    auto organizer = std::make_unique<TLanguageOrganizer>();
    const OperationResult loaded =
        organizer->LoadfromXMLFile(QDir(installed).filePath(QStringLiteral("TranslationOrganizer.xml")));
    // A file that reads without error but holds no texts counts as not read.
    if (!loaded || organizer->Count() == 0) {
        qCWarning(lcStartup).noquote() << "The shipped texts are not read:" << loaded.message;
        return;
    }
    // The start country is not consulted here; the Windows language alone decides.
    organizer->SetActiveCountry(ProgramCountry(CountryOfWindowsLanguage()));
    m_context.LanguageOrganizer = std::move(organizer);
}

void TBoot::ReadRootFolderOverride()
{
    step("ReadRootFolderOverride");
    InitializeRootOverride();
}

void TBoot::SetStartCountry()
{
    step("SetStartCountry");
    TProgramState &state = m_shell.State;
    state.Account = LoadUserAccount(TPreferences::UserDataFolder());
    // The account's country counts only with a user ID and a country other than 0. An account with
    // an ID and country 353 gives 44; one without an ID and with country 47 gives the country of
    // the Windows language.
    state.StartCountry = ProgramCountry(
        state.Account.HasUserID() && state.Account.Country != 0 ? state.Account.Country : CountryOfWindowsLanguage());
}

// Sends the request without waiting for it. IsOnline stays false until readServerCheck() has the
// answer, and what an earlier test left behind is cleared first. Without an HTTP client nothing is
// sent and the program stays off line.
void TBoot::CheckServerOnline()
{
    step("CheckServerOnline");
    m_failedServerCheck.reset();
    m_webFunctionsMissing.clear();
    m_shell.State.IsOnline = false;
    if (m_context.http)
        m_serverCheck = m_context.http->startGet(QUrl(BrandListURL()));
}

void TBoot::readServerCheck()
{
    if (!m_serverCheck)
        return;
    QElapsedTimer waited;
    waited.start();
    // The answer may still be on its way, so the wait is timed apart from the step it falls in.
    const HttpResponse response = m_serverCheck->take();
    // The request is released once read; a second call then returns at the top and leaves the
    // result alone.
    m_serverCheck.reset();
    qCDebug(lcStartup).noquote() << "on-line test answered" << m_stepTimer.elapsed() << "ms into" << m_steps.last()
                                 << "after a wait of" << waited.elapsed() << "ms";
    // One of three results is kept: on line, no working web client (its error text), or a failed
    // answer. offlineMessage() words its explanation from the last two.
    if (response.ok()) {
        m_shell.State.IsOnline = true;
    } else if (response.clientMissing) {
        m_webFunctionsMissing = response.error;
    } else {
        m_failedServerCheck = response;
    }
}

void TBoot::CreateDataFolders()
{
    step("CreateDataFolders");
    // The returned paths are dropped: these calls are made for their effect, not for their result.
    TPreferences::Vandrel3RootFolder();
    ForceFolder(TPreferences::VandrelDataFolder());
    TPreferences::ResourcesFolder();
    TPreferences::VandrelSaveFolder();
    TPreferences::FeedsFolder();
    TPreferences::BreedImagesFolder();
    TPreferences::LogosFolder();
    TPreferences::UserReportsFolder();
    TPreferences::UserDataFolder();
    TPreferences::DefaultBackupFolder();
    TPreferences::AutomaticBackupFolder();
    TPreferences::TempFolder();
}

void TBoot::CopyDefaultDataToOverrideRoot()
{
    step("CopyDefaultDataToOverrideRoot");
    const FolderSettings &folders = ActiveFolders();
    if (!folders.RootOverrideActive)
        return;
    const QString defaultRoot = TPreferences::UserMyDocumentsFolder() + QStringLiteral("Vandrel3/");
    const QString overrideRoot = TPreferences::Vandrel3RootFolder();
    // Canonical paths resolve links and dots, so two spellings of one folder compare equal and the
    // folder is not copied onto itself.
    if (QDir(defaultRoot).canonicalPath() == QDir(overrideRoot).canonicalPath())
        return;
    // The user-data file marks a finished copy, since it is the last one brought over.
    if (QFileInfo::exists(TPreferences::UserDataFolder() + QStringLiteral("UserData.xml")))
        return;
    // The user-data file comes last, and only once every other file is in: while it is missing,
    // each start copies again what is missing.
    const std::pair<QString, QString> copies[] = {{QStringLiteral("UserDataBackup"), QString()},
                                                  {QStringLiteral("Save"), QStringLiteral("UserData/UserData.xml")}};
    for (const auto &[folder, lastFile] : copies) {
        const QString source = defaultRoot + folder;
        // A source folder that does not exist is passed over; it is not an error.
        if (!QFileInfo(source).isDir())
            continue;
        // The first failure ends the whole copy. If UserDataBackup fails, Save is not begun, the
        // user-data file stays missing, and the next start tries again.
        if (const OperationResult copied = CopyFolderContents(source, overrideRoot, lastFile); !copied) {
            ShowClassicMessage(TranslateKey("CouldNotCopyDefaultDataTxt").arg(source, overrideRoot, copied.message));
            return;
        }
    }
}

void TBoot::InitializeTranslations()
{
    step("InitializeTranslations");
    // The local texts are read first; the server's, when it is there, replace them.
    LocalTranslations local = ReadLocalTranslations(localTranslationFiles());
    for (const QString &shortfall : std::as_const(local.passedOver))
        qCWarning(lcStartup).noquote() << "Translation file passed over, kept as it is:" << shortfall;
    // A test file goes before every other source; the server is not even asked.
    if (local.source == LocalTranslations::Source::TestFile) {
        installLocalTranslations(local);
        return;
    }
    // SetActiveCountry() uses the organizer without a check, so an empty one is installed before
    // the server is tried. When no texts are found at all, the program runs on with it.
    m_context.LanguageOrganizer = std::make_unique<TLanguageOrganizer>();
    if (m_shell.State.IsOnline && LoadTranslationsFromServer())
        return;
    if (local.source == LocalTranslations::Source::None) {
        // The message is written in English here because there are no texts to translate it with.
        ShowClassicMessage(QStringLiteral("Translation file not found\r\nLanguage translation is missing!"));
        return;
    }
    installLocalTranslations(local);
}

// The second name in the temporary folder is the one LoadTranslationsFromServer() saves to, so
// texts downloaded as XML can serve a later start without a connection.
LocalTranslationFiles TBoot::localTranslationFiles() const
{
    return {TPreferences::TempFolder() + QStringLiteral("TestTranslationOrganizer.xml"),
            TPreferences::TempFolder() + QStringLiteral("TranslationOrganizer.xml"),
            SharedDataFile(QStringLiteral("TranslationOrganizer.xml"))};
}

void TBoot::installLocalTranslations(LocalTranslations &local)
{
    // The organizer is taken over even when loading reported a failure, which is then shown to the
    // user.
    m_context.LanguageOrganizer = std::move(local.organizer);
    if (!local.loaded)
        ShowClassicMessage(local.loaded.message);
}

// Tries the JSON file first and falls back to XML. The context's organizer is replaced only by one
// that was read, so on false the caller can still install the local texts. Only the XML text is
// saved to the temporary folder.
bool TBoot::LoadTranslationsFromServer()
{
    const GeneralResource json = DownloadGeneralResource(QStringLiteral("TranslationOrganizer.json"));
    // A complete answer can still be something else, such as an HTML error page; one starting with
    // "<" is turned away before it is parsed.
    if (json.complete && json.text.startsWith(QLatin1Char('{'))) {
        if (auto organizer = TLanguageOrganizer::CreateFromJson(json.text)) {
            m_context.LanguageOrganizer = std::move(organizer);
            return true;
        }
    }
    const GeneralResource xml = DownloadGeneralResource(QStringLiteral("TranslationOrganizer.xml"));
    if (!xml.complete || !xml.text.contains(QStringLiteral("LanguageOrganizer"))) {
        ShowClassicMessage(QStringLiteral("Error loading\r\nTranslationOrganizer.xml"));
        return false;
    }
    // The text is read before it replaces the copy in the temporary folder.
    XmlDocument document;
    auto organizer = std::make_unique<TLanguageOrganizer>();
    if (!document.loadText(xml.text.toUtf8()) || !document.hasDocumentElement("LanguageOrganizer")
        || !organizer->LoadfromXMLNode(document.documentElement()) || organizer->Count() == 0) {
        ShowClassicMessage(QStringLiteral("Error loading\r\nTranslationOrganizer.xml"));
        return false;
    }
    // A failed save is told to the user, but the downloaded texts are still used for this run.
    if (const OperationResult saved =
            SaveUTF8TextFile(TPreferences::TempFolder() + QStringLiteral("TranslationOrganizer.xml"), xml.text);
        !saved)
        ShowClassicMessage(saved.message);
    m_context.LanguageOrganizer = std::move(organizer);
    return true;
}

void TBoot::SetActiveCountry()
{
    step("SetActiveCountry");
    m_context.LanguageOrganizer->SetActiveCountry(m_shell.State.StartCountry);
    TPreferences::MyFeedAnalysesFolder();
}

void TBoot::CreateVandrelClasses()
{
    step("CreateVandrelClasses");
    // Later steps reach through this object: the server choice reads the preferences from it, and
    // BootOfflineResources() takes the breeds from it without a null check.
    m_shell.VandrelClasses = std::make_unique<TVandrelClasses>(m_context, false);
}

void TBoot::InitializeServerChoice()
{
    step("InitializeServerChoice");
    const TUserPreferences *preferences = m_shell.VandrelClasses ? m_shell.VandrelClasses->UserPreferences() : nullptr;
    if (!preferences) {
        ShowClassicMessage(TranslateKey("UserPreferencesNotAssignedTxt") + QStringLiteral("\r\n")
                           + TranslateKey("ContactVandrelForHelpTxt"));
        return;
    }
    ::InitializeServerChoice(preferences->ServerRootURL);
}

void TBoot::SetRootFolder()
{
    step("SetRootFolder");
    const FolderSettings &folders = ActiveFolders();
    if (folders.RootOverrideActive)
        ForceFolder(folders.RootOverridePath);
}

void TBoot::InitializeContacts()
{
    step("InitializeContacts");
    // A damaged file has been moved aside and told to the user by the loader.
    (void)m_shell.Contacts.LoadfromXMLfile();
}

// Words the reason for working off line. Missing web functions get a text of their own; otherwise
// the general sentence is followed by the status code when the server did answer, or by the error
// text when it did not. Without an HTTP client there is no failed answer to describe, and the
// general sentence stands alone.
QString TBoot::offlineMessage() const
{
    // Not the connection but the program itself: no web request can be made in this run.
    if (!m_webFunctionsMissing.isEmpty())
        return TranslateKey("WebFunctionsMissingWorkOffLineTxt").arg(m_webFunctionsMissing);
    QString message = TranslateText(QStringLiteral("NoInternetAvailableTxt"));
    if (m_failedServerCheck)
        message += QStringLiteral("\r\n\r\n")
            + (m_failedServerCheck->complete()
                   ? TranslateKey("VandrelServerReturnedErrorCodeTxt").arg(QString::number(m_failedServerCheck->status))
                   : TranslateKey("VandrelServerCannotBeReachedTxt").arg(m_failedServerCheck->error));
    return message;
}

void TBoot::BootOfflineResources()
{
    // Seeding comes before the breeds and brands are read, so files just copied in are found in
    // this same start.
    step("BootOfflineResources");
    // The reference files the resources folder lacks come from the program's own copy.
    SeedSharedDataFolder();
    ShowClassicMessage(offlineMessage());
    TBreeds &breeds = *m_shell.VandrelClasses->Breeds;
    // Breeds that are already loaded are not read again.
    if (breeds.Count() == 0)
        (void)breeds.LoadFromXMLFile(resourceFile(QStringLiteral("Breeds.xml")));
    Nutrition().GBrands.LoadBrandCatalogue(false, nullptr);
}

void TBoot::InitializeNutrientOrganizer()
{
    step("InitializeNutrientOrganizer");
    ::InitializeNutrientOrganizer(Nutrition(), TPreferences::ResourcesFolder(), TPreferences::UserDataFolder());
    // The organizer is made whether or not the file exists, so the country can be set on it below
    // and the context is not left without one.
    m_context.FeedTypeNames = std::make_unique<TFeedTypeNameOrganizer>();
    const QString feedTypes = resourceFile(QStringLiteral("FeedTypes.xml"));
    if (QFileInfo::exists(feedTypes)) {
        if (const OperationResult loaded = m_context.FeedTypeNames->LoadOrganizerFromXMLFile(feedTypes); !loaded)
            ShowClassicMessage(loaded.message);
    }
    m_context.FeedTypeNames->SetActiveCountry(m_shell.State.StartCountry);
}

void TBoot::InitializeVandrelUtilitiesObject()
{
    step("InitializeVandrelUtilitiesObject");
    // Without preferences an empty system name is passed on.
    const TUserPreferences *preferences = m_context.UserPreferences.get();
    ::InitializeVandrelUtilitiesObject(Nutrition(), TPreferences::ResourcesFolder(),
                                       preferences ? preferences->UserHorseRequirementSystemName : QString());
}

void TBoot::InitializeTranslationFeatures()
{
    step("InitializeTranslationFeatures");
    QStringList &choices = m_shell.TranslationChoices;
    // With start country 47 the list is 47, 31, 33, 34, 36, 44, 45, 46, 49, 358, shown by name. If
    // the active country is then 44, the index is 5; an active country outside the list gives -1.
    choices = {CountryName(m_shell.State.StartCountry)};
    // The start country is one of the offered languages as a rule: it is listed once, first.
    for (const int country : OfferedLanguages)
        if (!choices.contains(CountryName(country)))
            choices << CountryName(country);
    m_shell.TranslationChoiceIndex = choices.indexOf(CountryName(TPreferences::ActiveCountry()));
}

void TBoot::InitializeEPFeatures()
{
    step("InitializeEPFeatures");
    const int active = TPreferences::ActiveCountry();
    const T3CountryEPSelections &selections = Nutrition().CountryEPSelections;
    QStringList &choices = m_shell.EPChoices;
    // The active country is listed first without asking for a selection; the others need one.
    // Active 44 with selections for 1 and 47 gives 44, 1, 47.
    choices = {CountryName(active)};
    for (const int country : OfferedEPCountries) {
        if (country != active && selections.HasSelection(country))
            choices << CountryName(country);
    }
}

void TBoot::SetGuarantyFeedListName()
{
    step("SetGuarantyFeedListName");
    m_shell.State.GuarantyListName = DefaultGuarantyFeedListName(m_shell.State.StartCountry);
}

void TBoot::LoadLocalEnumTranslations()
{
    step("LoadLocalEnumTranslations");
    const QString fileName = resourceFile(QStringLiteral("EnumTranslations.xml"));
    if (QFileInfo::exists(fileName))
        (void)LoadEnumTranslations(fileName, TPreferences::ActiveCountry());
}

void TBoot::LoadRequirementRuleList()
{
    step("LoadRequirementRuleList");
    // The list is emptied first, so a missing file leaves no rules from an earlier load.
    m_shell.RequirementRules = TBehovsListe();
    // No copy ships with the program and most users never make one: only a file that is there and
    // cannot be read is worth a line of the start-up log, and never a message of theirs.
    const QString fileName = TPreferences::Behovslistefilnavn();
    if (!QFileInfo::exists(fileName))
        return;
    if (const OperationResult loaded = m_shell.RequirementRules.LoadFromFile(fileName); !loaded)
        qCWarning(lcStartup).noquote() << "Requirement-rule list not read, the rule editor's list is empty:"
                                       << loaded.message;
}

// Returns the parsed catalogue of the file in the resources folder or, when that cannot be read,
// of the shipped copy after writing it over the file. Null means that nothing was read or replaced
// here; the caller passes it on and lets the boot routine work from the folders.
std::unique_ptr<T3RequirementSystem> TBoot::restoreShippedRequirementFile()
{
    const QString name = QStringLiteral("VandrelT3Requirements.xml");
    const QString fileName = resourceFile(name);
    const QString installed = InstalledResourcesFolder();
    // Only a file that is present is mended here; a missing one is left to others.
    if (installed.isEmpty() || !QFileInfo::exists(fileName))
        return nullptr;
    // A file whose bytes cannot be loaded is treated like one that cannot be parsed: both lead on
    // to the shipped copy.
    const std::optional<QByteArray> current = LoadFileBytes(fileName);
    if (std::unique_ptr<T3RequirementSystem> catalogue = current ? ReadableRequirementCatalogue(*current) : nullptr)
        return catalogue;
    const std::optional<QByteArray> shipped = LoadFileBytes(QDir(installed).filePath(name));
    // The shipped bytes are parsed before anything is written, so the user's file is not
    // overwritten by a copy that cannot be read either.
    std::unique_ptr<T3RequirementSystem> catalogue = shipped ? ReadableRequirementCatalogue(*shipped) : nullptr;
    if (!catalogue)
        return nullptr;
    // If the write fails, the readable shipped catalogue is given up as well, so memory does not
    // hold a catalogue that differs from the file on disk.
    if (const OperationResult restored = SaveBytesToFile(fileName, *shipped); !restored) {
        ShowClassicMessage(restored.message);
        return nullptr;
    }
    ShowClassicMessage(TranslateKey("FileNotReadReplacedByShippedCopyTxt").arg(fileName));
    return catalogue;
}

bool TBoot::BootT3Requirementsystem()
{
    step("BootT3Requirementsystem");
    std::unique_ptr<T3RequirementSystem> catalogue = restoreShippedRequirementFile();
    // The catalogue is handed over with its ownership, so a file parsed above comes along already
    // read.
    return ::BootT3Requirementsystem(Nutrition(), m_shell.State.userHomeCountry(), TPreferences::ResourcesFolder(),
                                     TPreferences::TempFolder(), std::move(catalogue));
}
