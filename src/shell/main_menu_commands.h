#pragma once

#include <QObject>
#include <QString>

class TChangeNotifier;
class Tmainform;
class TNavigationTree;
struct TShellContext;

// The main window's commands that act on no tree node: the language and the requirement country
// of the start panel, the user-help menu and its two commands, the help and information pages, the
// overview message, reloading the translations and the nutrient-excretion report. The windows
// that are open hear of a new language or requirement country through the change notifier.
class TMainMenuCommands : public QObject
{
    Q_OBJECT

public:
    TMainMenuCommands(TShellContext &shell, Tmainform &mainform, TNavigationTree &tree, TChangeNotifier &changes);

    // Makes the country of that native name the language of the texts, sets the main window's
    // captions again and re-captions the open windows. The feeds folder stays that of the country
    // the run started with, so the feeds read at start are written back where they came from.
    void ChangeLanguage(const QString &countryName);
    // Loads the defaults of the country of that name into the user's requirement setup (in place)
    // and tells the open windows, whose energy and protein units follow.
    void ChangeRequirementCountry(const QString &countryName);
    // Shows the requirement setup in use (the label and the country choice), after a choice made
    // here or in another window.
    void ShowRequirementCountry();
    // Tells the open horse, stable and feed-list windows to set their texts again.
    void RetranslateOpenWindows();

    // Asks for the access code; the right one shows the user-help menu for the rest of the run.
    void AskUserHelpCode();
    // Empties every stable feed list.
    void DeleteAllStableFeeds();
    // Copies the guaranty list's feeds into every stable feed list.
    void AddGuarantyFeedsToStables();
    // Opens the page of the command or label of that name in the user's browser.
    void OpenInformationPage(const QString &commandName);
    // Shows the program's name and version, with a link to the about page.
    // Opens the folder the user's data is saved in with the desktop's file manager.
    void ShowSaveFolder();
    void ShowAbout();
    void ShowOverview();
    void ReloadTranslations();
    // Writes the nutrient table of every stable's horses.
    void ReportNutrientExcretion();
    // The language and requirement flags follow the active countries.
    void FormActivate();

private:
    void connectCommand(const char *name, void (TMainMenuCommands::*handler)());

    TShellContext &m_shell;
    Tmainform &m_mainform;
    TNavigationTree &m_tree;
    TChangeNotifier &m_changes;
    // The country last chosen in the language box (0: none yet). Its flag is shown, also when the
    // country has no texts of its own and the texts stay those of the fallback language.
    int m_languageCountry = 0;
};
