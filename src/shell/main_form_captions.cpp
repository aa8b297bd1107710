// The captions and hints of the main window, from their text keys.
#include "shell/main_form.h"

#include "foundation/clock.h"
#include "foundation/translate_text.h"
#include "foundation/truth_and_letters.h"
#include "foundation/web_service_urls.h"
#include "nutrition/nutrition_context.h"
#include "shell/shell_context.h"

#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QTabWidget>

namespace {
QString T(const char *key)
{
    return TranslateText(QString::fromLatin1(key));
}

QString lowerFirst(const char *key)
{
    return TranslateTextLowerFirst(QString::fromLatin1(key));
}

// The window caption: the program and its version, and the feed server when it is not the
// production server.
QString windowCaption()
{
    QString caption = QStringLiteral("Vandrel 3.33");
    if (TProgramState::ServerIndex() != 0)
        caption += QStringLiteral(".  Feed server = ") + ServiceBaseURL();
    return caption;
}
} // namespace

void Tmainform::Oversett()
{
    setWindowTitle(windowCaption());

    const std::pair<const char *, QString> menus[] = {
        {"miFile", T("FileTxt")},
        {"miWindow", T("WindowsTxt")},
        {"miMail", TranslateTextUpperFirst(QStringLiteral("EmailTxt"))},
        {"miBackupData", T("BackupTxt")},
        {"miImportExternalDataFiles", T("ImportStablesHorsesFeedListsTxt")},
        {"miHandleMultipleStables", T("HandleMultipleStablesTxt")},
        {"miConfigurations", T("ConfigurationsTxt")},
        {"miHelp", T("HelpTxt")},
    };
    for (const auto &[name, caption] : menus)
        m_menus.at(QString::fromLatin1(name))->setTitle(caption);

    const std::pair<const char *, QString> commands[] = {
        {"miMainNewStable", T("NewStableTxt")},
        {"miMainNewFeedlist", T("NewFeedListTxt")},
        {"miMainDeleteStable", T("DeleteStableTxt")},
        {"miEmailStableAndHorses", T("EMailStableAndHorseTxt")},
        {"miSimpleEmail", T("StraightEmailTxt")},
        {"miBackupLocal", T("BackupOnPCTxt")},
        {"miBackupOnServer", T("BackupOnServerTxt")},
        {"miChangeSaveDirectory", T("DirectoryForSavingTxt")},
        {"miNewFeedMix", T("NewFeedMixTxt")},
        {"miUserdefinedFeeds", T("ExamineUserDefinedFeedsTxt")},
        {"miUpdate", T("UpdateFromInternetTxt")},
        {"miUpdateFeedsFromVarnok", T("UpdateFeedsFromFeedCenterTxt")},
        {"miDisableFeedUpdateFromVarnok", T("DisableFeedUpdateTxt")},
        {"FileExitItem", T("CloseTxt")},
        {"miRecoverAutomaticBackup", T("RecoverAutomaticBackupTxt")},
        {"miImportExternalFeedList", T("ImportExternalFeedListTxt")},
        {"miImportExternalHorse", T("ImportExternalHorseTxt")},
        {"miImportExternalStable", T("ImportExternalStableTxt")},
        {"miWebHorses", T("WebHorsesTxt")},
        {"miExportStableCollectionFile", T("ExportACollectionOfStablesTxt")},
        {"miImportStableCollectionFile", T("ImportACollectionOfStablesTxt")},
        {"miDeleteMultipleStables", T("DeleteStablesTxt")},
        {"miContacts", T("ContactsTxt")},
        {"miCompanyDefinition", T("CompanyTxt") + QStringLiteral(" / ") + T("OrganisationTxt")},
        {"miNutrients", T("NutrientsTxt")},
        {"miTreatments", T("TreatmentsTxt")},
        {"miPrinterSetup", T("PrinterSetupTxt")},
        {"miDiagnostics", T("DiagnosticsTxt")},
        {"miBreeds", T("MyBreedsTxt")},
        {"miQuickFeedLists", T("QuickFeedListTxt")},
        {"miAdvancedSettings", T("AdvancedSettingsTxt")},
        {"miCascadeWindows", T("CascadeWindowsTxt")},
        {"miNewModelHorseStable", T("NewModelStableTxt")},
        {"miAbout", T("AboutVandrelTxt")},
        {"miProgramVersionFeatures", T("ProgramVersionTxt")},
        {"miStart", T("GeneralInfoTxt")},
        {"miDemos", T("DemoFilmsTxt")},
        {"miNorms", T("NormsTxt")},
        {"miDigestion", T("DigestionTxt")},
        {"miOpenSourceInfo",
         T("HelpTxt") + QStringLiteral(": ") + T("OpenSourceTxt") + QLatin1Char(' ') + lowerFirst("FeedsTxt")},
        {"miOpenSourceListDownload",
         T("DownloadTxt") + QStringLiteral(": ") + T("OpenSourceTxt") + QLatin1Char(' ') + lowerFirst("FeedListTxt")},
        {"miSaveOpenWindowsData", T("CloseOpenWindowsTxt")},
    };
    for (const auto &[name, caption] : commands)
        Command(QString::fromLatin1(name))->setText(caption);

    const std::pair<const char *, QString> hints[] = {
        {"btnStartHelp", T("HelpTxt")},
        {"btnContacts", T("ContactsTxt")},
        {"btnNewHorse", T("NewHorseTxt")},
        {"btnNewStable", T("NewStableTxt")},
        {"btnNewModelHorseStable", T("NewModelStableTxt")},
        {"btnNewFeedList", T("NewFeedListTxt")},
        {"btnNewFeedMix", Command(QStringLiteral("miNewFeedMix"))->text()},
        {"btnNewFeed", T("NewFeedTxt")},
        {"btnEditQuickFeedLists", T("QuickFeedListTxt")},
        {"btnNewTreatment", T("NewTreatmentTxt")},
        {"btnCheckVarnokForFeeds", T("UpdateFeedsFromFeedCenterTxt")},
        {"btnClose", T("CloseVandrelTxt")},
        {"btnCloseAndSaveWindows", T("CloseOpenWindowsTxt")},
        {"btnSearch", T("SearchHorseTxt") + QLatin1Char('/') + T("StableTxt")},
        {"btnOpenSource", T("GetNewOpenSourceFeedListTxt")},
        {"btnSettings", T("SettingsTxt")},
        {"btnWebHorse", T("WebHorsesTxt")},
    };
    for (const auto &[name, hint] : hints) {
        QAction *command = Command(QString::fromLatin1(name));
        command->setToolTip(hint);
        command->setText(hint);
    }
    Command(QStringLiteral("btnOpenSource"))->setText(T("OpenSourceTxt"));
    Command(QStringLiteral("miUpdate"))->setEnabled(m_shell.State.NewVersionAvailable);

    lblOverview->setText(T("OverViewTxt"));
    pcStart->setTabText(pcStart->indexOf(tsVersion), T("VersionTxt"));
    lblVandrelVersion->setText(T("ProgramVersionTxt") + QStringLiteral(":\n3.33"));
    lblShowWelcomepage->setText(T("ShowTxt") + QLatin1Char(' ') + lowerFirst("DirectoryForSavingTxt"));
    lblCurrentInfopage->setText(
        T("ActualInfoTxt") + QLatin1Char(' ')
        + UpperCaseFirstLetter(QLocale().monthName(Clock::today().month(), QLocale::LongFormat)));
    pcStart->setTabText(pcStart->indexOf(tsConfig), T("SettingsTxt"));
    lblVandrelLanguage->setText(T("VandrelLanguageTxt"));
    lblCountryEPCalculation->setText(T("EnergyProteinCalculationTxt"));
    lblRequirementInfo->setText(Nutrition().UserRequirementSetup.ReportUserRequirementSetup());
    pcStart->setTabText(pcStart->indexOf(tsNews), QStringLiteral("NB!"));
    lblVandrelVersionInfo->setText(T("InformationTxt") + QStringLiteral(", ") + lowerFirst("LatestTxt")
                                   + QLatin1Char(' ') + lowerFirst("VersionTxt"));
    lblNews->setText(T("NewsTxt"));
    lblGetNewVersion->setText(T("UpgradeProgramTxt") + QLatin1Char(' ') + m_shell.State.NewVersionText);
}
