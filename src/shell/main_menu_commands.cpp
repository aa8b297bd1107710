/*
 * Connects the main window's signals and named actions to handlers that change shared settings or
 * feed lists and then refresh what shows them. Language and requirement-country changes end in the
 * change notifier, and the requirement announcement also comes back to this object, which updates
 * the main window. The feed-list commands walk the stables of the tree and announce each changed
 * list by name. Messages go through the user prompter, except for the about box.
 */
#include "shell/main_menu_commands.h"

#include "foundation/app_context.h"
#include "foundation/countries.h"
#include "foundation/enum_translations.h"
#include "foundation/language_organizer.h"
#include "foundation/link_opening.h"
#include "foundation/preferences.h"
#include "foundation/program_version.h"
#include "foundation/translate_text.h"
#include "horses/stable.h"
#include "horses/treatment_descriptors_organizer.h"
#include "nutrition/feed_collection.h"
#include "nutrition/feed_list.h"
#include "nutrition/nutrition_context.h"
#include "presentation/change_notifier.h"
#include "presentation/requirement_country_choice.h"
#include "shell/main_form.h"
#include "shell/main_menu_rules.h"
#include "shell/navigation_tree.h"
#include "shell/shell_context.h"

#include <QAction>
#include <QFileInfo>
#include <QMessageBox>

namespace {
// The stable feed lists of the tree's stables, in tree order.
std::vector<TFeedList *> menuStableFeedLists(const TNavigationTree &tree)
{
    // Stables without a feed list are skipped, so the result can be shorter than the list of
    // stables. The pointers are borrowed from the stables and must not outlive them.
    std::vector<TFeedList *> lists;
    for (TStable *stable : tree.Stables())
        if (stable->StableFeedList)
            lists.push_back(stable->StableFeedList.get());
    return lists;
}

// Gives the first guaranty list in tree order, or null when no node holds one; further guaranty
// lists are ignored.
TFeedList *menuGuarantyFeedList(const TNavigationTree &tree)
{
    for (QTreeWidgetItem *node : tree.NodesInTreeOrder())
        if (TFeedList *list = tree.FeedListOf(node); list && list->IsGuarantyFeedList)
            return list;
    return nullptr;
}
} // namespace

TMainMenuCommands::TMainMenuCommands(TShellContext &shell, Tmainform &mainform, TNavigationTree &tree,
                                     TChangeNotifier &changes)
    : m_shell(shell), m_mainform(mainform), m_tree(tree), m_changes(changes)
{
    connect(&mainform, &Tmainform::LanguageChosen, this, &TMainMenuCommands::ChangeLanguage);
    connect(&mainform, &Tmainform::RequirementCountryChosen, this, &TMainMenuCommands::ChangeRequirementCountry);
    // A choice made here or in another window: the main window shows the setup in use.
    connect(&changes, &TChangeNotifier::RequirementCountryChanged, this, &TMainMenuCommands::ShowRequirementCountry);
    // Two labels have actions of their own. Every other label goes to the page lookup, where a
    // name without an address opens nothing.
    connect(&mainform, &Tmainform::LabelClicked, this, [this](const QString &label) {
        if (label == QLatin1String("lblUserHelp"))
            AskUserHelpCode();
        else if (label == QLatin1String("lblShowWelcomepage"))
            ShowSaveFolder();
        else
            OpenInformationPage(label);
    });
    connect(&mainform, &Tmainform::Activated, this, &TMainMenuCommands::FormActivate);
    for (const char *name : {"miStart", "miDemos", "miNorms", "miDigestion", "miOpenSourceInfo",
                             "miProgramVersionFeatures", "btnStartHelp"}) {
        // The lambda takes its own copy of the name, because this variable ends with the loop pass
        // while the connection lives on.
        const QString command = QString::fromLatin1(name);
        connect(mainform.Command(command), &QAction::triggered, this,
                [this, command] { OpenInformationPage(command); });
    }
    connectCommand("miAbout", &TMainMenuCommands::ShowAbout);
    connectCommand("miDeleteAllStableFeeds", &TMainMenuCommands::DeleteAllStableFeeds);
    connectCommand("miAddGuarantyFeedsToStable", &TMainMenuCommands::AddGuarantyFeedsToStables);
    connectCommand("btnOverView", &TMainMenuCommands::ShowOverview);
    connectCommand("btnReloadTranslationOrganizer", &TMainMenuCommands::ReloadTranslations);
    connectCommand("btntest", &TMainMenuCommands::ReportNutrientExcretion);
}

void TMainMenuCommands::connectCommand(const char *name, void (TMainMenuCommands::*handler)())
{
    connect(m_mainform.Command(QString::fromLatin1(name)), &QAction::triggered, this, handler);
}

// Switches every holder of translated texts to the new country before any caption is set again, so
// that the main window and then the open windows read the new texts. Without a language organizer
// nothing is changed.
void TMainMenuCommands::ChangeLanguage(const QString &countryName)
{
    const int country = CountryCodeOfName(countryName);
    AppContext *context = AppContext::current();
    if (!context || !context->LanguageOrganizer)
        return;
    // The feeds read at start belong to the start country's folder; they are written back there.
    FolderSettings &folders = ActiveFolders();
    // Fixed once, before the switch below: the first language change finds 0 and stores the active
    // country, and later changes find it set and leave it.
    if (folders.FeedsCountry == 0)
        folders.FeedsCountry = TPreferences::ActiveCountry();
    // Stored before FormActivate runs below, which picks the language flag from it.
    m_languageCountry = country;
    context->LanguageOrganizer->SetActiveCountry(country);
    SetEnumTranslationCountry(country);
    Nutrition().NutrientOrganizer.SetActiveCountry(country);
    if (m_shell.VandrelClasses && m_shell.VandrelClasses->UserTreatments)
        m_shell.VandrelClasses->UserTreatments->SetActiveCountry(country);
    m_mainform.Oversett();
    FormActivate();
    RetranslateOpenWindows();
}

// The setup is changed before the announcement, because listeners read it when called. The main
// window needs no call here: ShowRequirementCountry is connected to the same announcement.
void TMainMenuCommands::ChangeRequirementCountry(const QString &countryName)
{
    ChooseRequirementCountry(countryName);
    m_changes.AnnounceRequirementCountryChanged();
}

void TMainMenuCommands::ShowRequirementCountry()
{
    m_mainform.ShowRequirementCountry(ChosenRequirementCountryName());
    FormActivate();
}

void TMainMenuCommands::RetranslateOpenWindows()
{
    m_changes.AnnounceLanguageChanged();
}

void TMainMenuCommands::AskUserHelpCode()
{
    // A cancelled prompt gives no value, and a wrong code is passed over without a message.
    const std::optional<QString> answer =
        UserPrompter().editString(QStringLiteral("UserHelp"), TranslateKey("PasswordTxt"), TranslateKey("PasswordTxt"));
    if (answer && IsUserHelpAccessCode(*answer))
        m_mainform.ShowUserHelpMenu();
}

void TMainMenuCommands::DeleteAllStableFeeds()
{
    const std::vector<TFeedList *> lists = menuStableFeedLists(m_tree);
    // Each list is announced after it has been emptied, so listeners find the new content. The
    // message counts the lists visited, including those already empty: three stables of which one
    // has no list give 2.
    for (TFeedList *list : lists) {
        list->Clear();
        m_changes.AnnounceFeedListChanged(list->FeedListName);
    }
    UserPrompter().showMessage(TranslateKey("StableFeedListsClearedTxt").arg(QString::number(lists.size())));
}

void TMainMenuCommands::AddGuarantyFeedsToStables()
{
    // Looked up before any stable list is touched, so a missing guaranty list ends the command
    // with nothing changed.
    TFeedList *guaranty = menuGuarantyFeedList(m_tree);
    if (!guaranty) {
        UserPrompter().showMessage(TranslateKey("NoGuarantyFeedListTaskAbortedTxt"));
        return;
    }
    const std::vector<TFeedList *> lists = menuStableFeedLists(m_tree);
    for (TFeedList *list : lists) {
        // The transfer works on the source list's selection. Each pass ends by clearing that
        // selection, so it has to be made anew for every stable.
        guaranty->SelectAllFeeds();
        list->TransferSelectedFeedInfos(*guaranty);
        guaranty->ClearFeedSelections();
        // Cleared in the receiving list too, so that no selection is left there when its windows
        // are told of the change.
        list->ClearFeedSelections();
        m_changes.AnnounceFeedListChanged(list->FeedListName);
    }
    UserPrompter().showMessage(
        TranslateKey("StableFeedListsSupplementedWithGuarantyFeedsTxt").arg(QString::number(lists.size())));
}

void TMainMenuCommands::OpenInformationPage(const QString &commandName)
{
    // Empty for a name without a page; that is no error and shows no message.
    const QString address = InformationPageAddress(commandName);
    if (address.isEmpty())
        return;
    if (!OpenMailOrWebLink(address))
        UserPrompter().showMessage(TranslateKey("ErrorTxt") + QStringLiteral(": ") + address);
}

void TMainMenuCommands::ShowSaveFolder()
{
    const QString folder = TPreferences::ActiveSaveFolder();
    if (!TOpenDefaultBrowser::Open(folder))
        UserPrompter().showMessage(TranslateKey("ErrorTxt") + QStringLiteral(": ") + folder);
}

void TMainMenuCommands::ShowAbout()
{
    // Not modal, so the box is allocated on the heap and deletes itself when closed. The texts are
    // escaped because the box shows rich text. All three values go into one arg call, which fills
    // the places in a single pass, so a percent sign inside the address is not taken for a place
    // marker.
    auto *about = new QMessageBox(QMessageBox::Information, TranslateKey("AboutVandrelTxt"),
                                  QStringLiteral("<p><b>Vandrel %1</b></p><p>%2: %1</p><p><a href=\"%3\">%3</a></p>")
                                      .arg(ProgramVersionText(), TranslateKey("ProgramVersionTxt").toHtmlEscaped(),
                                           InformationPageAddress(QStringLiteral("miAbout")).toHtmlEscaped()),
                                  QMessageBox::Ok, &m_mainform);
    about->setObjectName(QStringLiteral("frmAbout"));
    about->setAttribute(Qt::WA_DeleteOnClose);
    about->setTextFormat(Qt::RichText);
    about->setModal(false);
    about->show();
}

void TMainMenuCommands::ShowOverview()
{
    TOverviewCounts counts;
    counts.Stables = m_tree.StableCount();
    counts.Horses = m_tree.HorseCount();
    // The collection may not exist, which counts as 0 user feeds.
    const auto &userFeeds = Nutrition().FeedSystem.GUserFeedCollection;
    counts.UserFeeds = userFeeds ? userFeeds->Count() : 0;
    UserPrompter().showMessage(OverviewMessage(counts));
}

void TMainMenuCommands::ReloadTranslations()
{
    const QString fileName = TranslationReloadFile();
    AppContext *context = AppContext::current();
    if (!QFileInfo::exists(fileName) || !context || !context->LanguageOrganizer) {
        UserPrompter().showMessage(TranslationFileMissingMessage(fileName));
        return;
    }
    // Read into an organizer of its own first: a file that does not load leaves the texts as they were.
    auto reloaded = std::make_unique<TLanguageOrganizer>();
    if (const OperationResult loaded = reloaded->LoadfromXMLFile(fileName); !loaded) {
        UserPrompter().showMessage(loaded.message);
        return;
    }
    // The country in use is carried over while the old organizer is still in place; the next line
    // replaces it.
    reloaded->SetActiveCountry(context->LanguageOrganizer->ActiveCountry());
    context->LanguageOrganizer = std::move(reloaded);
    // Sent after the replacement, so this message already comes from the reloaded texts.
    UserPrompter().showMessage(TranslateKey("TranslationFileReloadedTxt").arg(fileName));
    m_mainform.Oversett();
}

void TMainMenuCommands::ReportNutrientExcretion()
{
    // With no stables the command ends silently, without announcing a report.
    const std::vector<TStable *> stables = m_tree.Stables();
    if (stables.empty())
        return;
    UserPrompter().showMessage(
        TranslateKey("ReportingNutrientExcretionOfStablesTxt").arg(QString::number(stables.size())));
    // Each stable tells where its overview went, or why it could not be written, and the next
    // stable is still reported.
    for (TStable *stable : stables)
        (void)stable->HorsesNutrientExcretion();
}

// Each flag has a fallback for 0, meaning nothing chosen: the language flag takes the active
// country of the preferences, the requirement flag the country the run started with. Also called
// directly after a language or requirement change, so the flags need not wait for the next
// activation.
void TMainMenuCommands::FormActivate()
{
    const int requirementCountry = Nutrition().UserRequirementSetup.SelectedRequirementsCountry();
    m_mainform.ShowCountryFlags(m_languageCountry != 0 ? m_languageCountry : TPreferences::ActiveCountry(),
                                requirementCountry != 0 ? requirementCountry : m_shell.State.StartCountry);
}
