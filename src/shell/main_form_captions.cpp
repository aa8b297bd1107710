// The captions and hints of the main window, from their text keys.
#include "shell/main_form.h"

#include "foundation/clock.h"
#include "foundation/countries.h"
#include "foundation/preferences.h"
#include "foundation/program_version.h"
#include "foundation/translate_text.h"
#include "foundation/truth_and_letters.h"
#include "foundation/web_service_urls.h"
#include "nutrition/nutrition_context.h"
#include "shell/menu_mnemonics.h"
#include "shell/shell_context.h"

#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>

namespace {
// Puts the translated texts on the window title, menus, tool buttons and start panel. Oversett is
// the entry point and can run repeatedly: each run looks the texts up anew, so a language change
// needs only another call. It sets the title, hands menus, tabs and pages to the translate
// methods, and ends with the mnemonics and m_captionsCurrent. Parts made late are passed over
// while absent: menu entries by m_menuEntriesMade, submenus by a lookup in m_menus, the settings
// and news pages by a null test on one of their labels.
QString lowerFirst(const char *key)
{
    // For a text that follows another within one caption, where a capital would stand in
    // mid-phrase.
    return TranslateTextLowerFirst(QString::fromLatin1(key));
}

// The window caption: the program and its version, and the feed server when it is not the
// production server.
QString windowCaption()
{
    const QString caption = QStringLiteral("Vandrel ") + ProgramVersionText();
    // Index 0 gives the plain caption; another index, such as 1, gives the translated pattern with
    // this caption as its first argument and the service address as its second.
    if (TProgramState::ServerIndex() == 0)
        return caption;
    // Both values go into one arg call, which fills the placeholders in a single pass. With
    // chained calls, a "%1" inside the first value would itself be replaced by the second.
    return TranslateKey("MainWindowCaptionWithFeedServerTxt").arg(caption, ServiceBaseURL());
}
} // namespace

// The tool button commands, the tab widget and the labels used here without a test must exist
// before the first call. The order matters in two places: btnOpenSource is corrected after the
// loop, and the mnemonics come after the last menu caption.
void Tmainform::Oversett()
{
    setWindowTitle(windowCaption());

    translateMenuTitles();
    // Translating the entries asks Command for menu commands, which would make the entries if they
    // were missing. The test keeps an early call, before the first show, from building them.
    if (m_menuEntriesMade)
        translateMenuEntries();

    // Built on each call, because the texts are looked up while the table is filled; a static
    // table would keep the language of the first call.
    const std::pair<const char *, QString> hints[] = {
        {"btnStartHelp", TranslateKey("HelpTxt")},
        {"btnContacts", TranslateKey("ContactsTxt")},
        {"btnNewHorse", TranslateKey("NewHorseTxt")},
        {"btnNewStable", TranslateKey("NewStableTxt")},
        {"btnNewModelHorseStable", TranslateKey("NewModelStableTxt")},
        {"btnNewFeedList", TranslateKey("NewFeedListTxt")},
        {"btnNewFeedMix", TranslateKey("NewFeedMixTxt")},
        {"btnNewFeed", TranslateKey("NewFeedTxt")},
        {"btnEditQuickFeedLists", TranslateKey("QuickFeedListTxt")},
        {"btnNewTreatment", TranslateKey("NewTreatmentTxt")},
        {"btnCheckVarnokForFeeds", TranslateKey("UpdateFeedsFromFeedCenterTxt")},
        {"btnClose", TranslateKey("CloseVandrelTxt")},
        {"btnCloseAndSaveWindows", TranslateKey("CloseOpenWindowsTxt")},
        {"btnSearch", TranslateKey("SearchHorseTxt") + QLatin1Char('/') + TranslateKey("StableTxt")},
        {"btnOpenSource", TranslateKey("GetNewOpenSourceFeedListTxt")},
        {"btnSettings", TranslateKey("SettingsTxt")},
        {"btnWebHorse", TranslateKey("WebHorsesTxt")},
        {"btnOverView", TranslateKey("OverViewTxt")},
        {"btnBehov", TranslateKey("RequirementsTxt")},
    };
    for (const auto &[name, hint] : hints) {
        QAction *command = Command(QString::fromLatin1(name));
        // The tool tip is set explicitly, so a later change of the text alone leaves it as it is.
        command->setToolTip(hint);
        command->setText(hint);
    }
    // Must follow the loop, which gave this button the long hint as its text too. Only the text is
    // replaced by the shorter one; the tool tip keeps the hint.
    Command(QStringLiteral("btnOpenSource"))->setText(TranslateKey("OpenSourceTxt"));

    lblOverview->setText(TranslateKey("OverViewTxt"));
    translateStartTabs();
    lblVandrelVersion->setText(TranslateKey("ProgramVersionTxt") + QStringLiteral(":\n") + ProgramVersionText());
    lblShowWelcomepage->setText(TranslateKey("ShowTxt") + QLatin1Char(' ') + lowerFirst("DirectoryForSavingTxt"));
    // The month is read when the captions are set: in March, month() gives 3 and the label ends
    // with the locale's name for March. It stays so until the next call, even if the month changes
    // meanwhile.
    lblCurrentInfopage->setText(
        TranslateKey("ActualInfoTxt") + QLatin1Char(' ')
        + UpperCaseFirstLetter(
            LanguageLocale(TPreferences::ActiveCountry()).monthName(Clock::today().month(), QLocale::LongFormat)));
    translateConfigPage();
    translateNewsPage();
    // Kept out of the hints table because its text and its tool tip differ.
    Command(QStringLiteral("btntest"))->setText(TranslateKey("NutrientExcretionButtonTxt"));
    Command(QStringLiteral("btntest"))->setToolTip(TranslateKey("NutrientExcretionButtonHintTxt"));
    // Setting a title or text replaces the whole caption, including any mnemonic in it, so the
    // mnemonics are assigned anew once the menu captions are in place.
    AssignMenuMnemonics(*menuBar());
    // Lets the next show skip this work; set last, when the captions are complete.
    m_captionsCurrent = true;
}

// Looks in m_menus directly instead of calling Menu, which would make the menus' entries. A name
// not found is passed over, so this works both with the menu titles alone and with all submenus
// made.
void Tmainform::translateMenuTitles()
{
    const std::pair<const char *, QString> menus[] = {
        {"miFile", TranslateKey("FileTxt")},
        {"miWindow", TranslateKey("WindowsTxt")},
        {"miMail", TranslateTextUpperFirst(QStringLiteral("EmailTxt"))},
        {"miBackupData", TranslateKey("BackupTxt")},
        {"miImportExternalDataFiles", TranslateKey("ImportStablesHorsesFeedListsTxt")},
        {"miHandleMultipleStables", TranslateKey("HandleMultipleStablesTxt")},
        {"miConfigurations", TranslateKey("ConfigurationsTxt")},
        {"miHelp", TranslateKey("HelpTxt")},
        {"miUserHelp", QStringLiteral("UserHelp")},
    };
    // The submenus are there once the menus' entries are made.
    for (const auto &[name, caption] : menus)
        if (const auto found = m_menus.find(QString::fromLatin1(name)); found != m_menus.end())
            found->second->setTitle(caption);
}

// Call only once the menu entries exist. The result of Command is used without a test, so each
// name in the table must match a command of the window exactly; a renamed command has to be
// renamed here too.
void Tmainform::translateMenuEntries()
{
    const std::pair<const char *, QString> commands[] = {
        {"miMainNewStable", TranslateKey("NewStableTxt")},
        {"miMainNewFeedlist", TranslateKey("NewFeedListTxt")},
        {"miMainDeleteStable", TranslateKey("DeleteStableTxt")},
        {"miEmailStableAndHorses", TranslateKey("EMailStableAndHorseTxt")},
        {"miSimpleEmail", TranslateKey("StraightEmailTxt")},
        {"miBackupLocal", TranslateKey("BackupOnPCTxt")},
        {"miBackupOnServer", TranslateKey("BackupOnServerTxt")},
        {"miChangeSaveDirectory", TranslateKey("DirectoryForSavingTxt")},
        {"miNewFeedMix", TranslateKey("NewFeedMixTxt")},
        {"miUserdefinedFeeds", TranslateKey("ExamineUserDefinedFeedsTxt")},
        {"miUpdate", TranslateKey("UpdateFromInternetTxt")},
        {"miUpdateFeedsFromVarnok", TranslateKey("UpdateFeedsFromFeedCenterTxt")},
        {"miDisableFeedUpdateFromVarnok", TranslateKey("DisableFeedUpdateTxt")},
        {"FileExitItem", TranslateKey("CloseTxt")},
        {"miRecoverAutomaticBackup", TranslateKey("RecoverAutomaticBackupTxt")},
        {"miImportExternalFeedList", TranslateKey("ImportExternalFeedListTxt")},
        {"miImportExternalHorse", TranslateKey("ImportExternalHorseTxt")},
        {"miImportExternalStable", TranslateKey("ImportExternalStableTxt")},
        {"miWebHorses", TranslateKey("WebHorsesTxt")},
        {"miExportStableCollectionFile", TranslateKey("ExportACollectionOfStablesTxt")},
        {"miImportStableCollectionFile", TranslateKey("ImportACollectionOfStablesTxt")},
        {"miDeleteMultipleStables", TranslateKey("DeleteStablesTxt")},
        {"miContacts", TranslateKey("ContactsTxt")},
        {"miVandrelServer", TranslateKey("VandrelServersMenuTxt")},
        {"miCompanyDefinition", TranslateKey("CompanyTxt") + QStringLiteral(" / ") + TranslateKey("OrganisationTxt")},
        {"miNutrients", TranslateKey("NutrientsTxt")},
        {"miTreatments", TranslateKey("TreatmentsTxt")},
        {"miPrinterSetup", TranslateKey("PrinterSetupTxt")},
        {"miDiagnostics", TranslateKey("DiagnosticsTxt")},
        {"miBreeds", TranslateKey("MyBreedsTxt")},
        {"miQuickFeedLists", TranslateKey("QuickFeedListTxt")},
        {"miAdvancedSettings", TranslateKey("AdvancedSettingsTxt")},
        {"miCascadeWindows", TranslateKey("CascadeWindowsTxt")},
        {"miTileWindows", TranslateKey("TileWindowsTxt")},
        {"miCloseWindow", TranslateKey("CloseWindowTxt")},
        {"miNewModelHorseStable", TranslateKey("NewModelStableTxt")},
        {"miAbout", TranslateKey("AboutVandrelTxt")},
        {"miProgramVersionFeatures", TranslateKey("ProgramVersionTxt")},
        {"miStart", TranslateKey("GeneralInfoTxt")},
        {"miDemos", TranslateKey("DemoFilmsTxt")},
        {"miNorms", TranslateKey("NormsTxt")},
        {"miDigestion", TranslateKey("DigestionTxt")},
        {"miOpenSourceInfo",
         TranslateKey("HelpTxt") + QStringLiteral(": ") + TranslateKey("OpenSourceTxt") + QLatin1Char(' ')
             + lowerFirst("FeedsTxt")},
        {"miOpenSourceListDownload",
         TranslateKey("DownloadTxt") + QStringLiteral(": ") + TranslateKey("OpenSourceTxt") + QLatin1Char(' ')
             + lowerFirst("FeedListTxt")},
        {"miSaveOpenWindowsData", TranslateKey("CloseOpenWindowsTxt")},
        // The user-help menu is a helpers' tool and keeps its English captions.
        {"miDeleteAllStableFeeds", QStringLiteral("DeleteAllStableFeeds")},
        {"miAddGuarantyFeedsToStable", QStringLiteral("AddGuarantyFeedsToStable")},
    };
    for (const auto &[name, caption] : commands)
        Command(QString::fromLatin1(name))->setText(caption);
    // Set along with the captions, so each run takes over the current state: the update command
    // can be chosen only while a newer version is known.
    Command(QStringLiteral("miUpdate"))->setEnabled(m_shell.State.NewVersionAvailable);
}

void Tmainform::translateStartTabs()
{
    // indexOf gives -1 for a page that is not in the tab widget yet, and Qt ignores a tab text for
    // that index. The captions can therefore be set before the pages are put in, but the tabs need
    // another call afterwards.
    pcStart->setTabText(pcStart->indexOf(tsVersion), TranslateKey("VersionTxt"));
    pcStart->setTabText(pcStart->indexOf(tsConfig), TranslateKey("SettingsTxt"));
    pcStart->setTabText(pcStart->indexOf(tsNews), TranslateKey("NewsTabNotaBeneTxt"));
}

// Does nothing until the settings page is built. The one label tested stands for the whole page,
// so the page's other label, combo box and information label must be made before this runs with
// lblVandrelLanguage set.
void Tmainform::translateConfigPage()
{
    if (!lblVandrelLanguage)
        return;
    lblVandrelLanguage->setText(TranslateKey("VandrelLanguageTxt"));
    lblCountryEPCalculation->setText(TranslateKey("EnergyProteinCalculationTxt"));
    // The country is found from the item's data, not from its visible text, which is already in
    // the previous language after a first run. Only the texts change, so the order of the items
    // and the chosen index stay.
    for (int index = 0; index < cbCountryEPCalculation->count(); ++index)
        cbCountryEPCalculation->setItemText(
            index, CountryNameInLanguage(CountryCodeOfName(cbCountryEPCalculation->itemData(index).toString())));
    // The report is a finished text made at this moment, so the label shows the setup as it was at
    // the last call.
    lblRequirementInfo->setText(Nutrition().UserRequirementSetup.ReportUserRequirementSetup());
}

// Like the settings page, the news page is represented by one label: with lblNews set, the three
// other labels used here must exist as well.
void Tmainform::translateNewsPage()
{
    if (!lblNews)
        return;
    lblVandrelVersionInfo->setText(TranslateKey("InformationTxt") + QStringLiteral(", ") + lowerFirst("LatestTxt")
                                   + QLatin1Char(' ') + lowerFirst("VersionTxt"));
    lblNews->setText(TranslateKey("NewsTxt"));
    // Only the wording is set here, whether or not the program is off line; showing or hiding the
    // label is not decided in this method.
    lblNewsOffline->setText(TranslateKey("NewsTxt") + QLatin1Char(' ') + lowerFirst("NotAvailableTxt")
                            + QStringLiteral(": ") + TranslateKey("NoInternetAvailableTxt"));
    // The version text is copied into the caption, so a version that becomes known later appears
    // only after another call.
    lblGetNewVersion->setText(TranslateKey("UpgradeProgramTxt") + QLatin1Char(' ') + m_shell.State.NewVersionText);
}
