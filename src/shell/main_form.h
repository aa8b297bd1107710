#pragma once

#include <QMainWindow>
#include <QStringList>
#include <functional>
#include <map>
#include <optional>
#include <utility>

class QAction;
class QComboBox;
class QLabel;
class QMdiArea;
class QMenu;
class QSplitter;
class QTabWidget;
class QToolBar;
class QToolButton;
class QTreeWidget;
class QVBoxLayout;
struct TShellContext;

// The main window: the menus, the tool buttons, the navigation tree (hidden until the user's data
// are loaded), the start panel with its version, settings and news pages, and the area of the
// child windows. Files: main_form.cpp (layout), main_form_captions.cpp (Oversett) and
// main_form_menu_lookup.cpp (the commands and menus asked for by name).
class Tmainform : public QMainWindow
{
    Q_OBJECT

public:
    explicit Tmainform(TShellContext &shell, QWidget *parent = nullptr);

    // Sets every caption and hint from its text key; runs again after a language change.
    void Oversett();
    // Takes over what the boot prepared: ApplyBootState() and then ApplyBootChoices().
    void ApplyBoot();
    // What the window shows from the start: hides the tree, shows the version page, shows the
    // upgrade label when a newer version is known and the off-line note when off line; and the
    // captions (Oversett), so that the first show measures the window once.
    void ApplyBootState();
    // Fills the language and energy/protein choices, which the boot makes from its reference data.
    void ApplyBootChoices();

    // The child-window area; made on first use, which is after the window's first showing at start.
    QMdiArea *MdiArea();
    // The navigation tree; made on first use, which is after the window's first showing at start.
    QTreeWidget *TreeView();
    // Runs once the child windows agreed to close, before the window closes (the shut-down). False
    // keeps the window open: the user chose to stay in the program.
    std::function<bool()> OnFormClose;
    // The flags of the language's country and of the requirement system's country (none for a
    // country without a flag).
    void ShowCountryFlags(int languageCountry, int requirementCountry);
    // The requirement setup in use, and its country chosen in the settings page's list (when the
    // list holds it).
    void ShowRequirementCountry(const QString &countryName);
    // Shows the user-help menu (for the rest of the run).
    void ShowUserHelpMenu();
    // The control of that name (a menu command or a tool button's action). Asking for a menu
    // command makes the menus' entries when they are not made yet.
    QAction *Command(const QString &name);
    // The menu of that name, made with the menus' entries as Command makes them; none for a name
    // the window has no menu of.
    QMenu *Menu(const QString &name);
    // A new command of that name at the end of the menu of menuName (none without that menu), which
    // Command finds from then on.
    QAction *AddMenuCommand(const QString &menuName, const char *name);
    // The menus' submenus and commands, with their captions, states and shortcuts. The window is
    // made and first shown with the menu titles alone; the program makes the entries right after
    // that first show, before the user can reach them. Made once; a menu opened before has them
    // made first.
    void MakeMenuEntries();

Q_SIGNALS:
    // The window appeared on the screen for the first time.
    void FirstShown();
    // The user clicked the upgrade label.
    void GetNewVersionClicked();
    // The user clicked a label of the start panel that acts (lblUserHelp, lblCurrentInfopage,
    // lblNews, lblVandrelVersionInfo, lblShowWelcomepage).
    void LabelClicked(const QString &labelName);
    // The window became the active window.
    void Activated();
    // The user chose a language, or the country of the energy and protein calculation, in the
    // settings page's lists.
    void LanguageChosen(const QString &countryName);
    void RequirementCountryChosen(const QString &countryName);

protected:
    // Arranges the start panel's pages and the splitter before the window is first laid out.
    bool event(QEvent *event) override;
    // Sets the captions again unless they were set since the window was last hidden.
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;
    // Asks the child windows, from the last opened to the first, to close; one refusal keeps the
    // program running with nothing saved. Otherwise the shut-down runs. A close from the window
    // manager before the shut-down is connected, while no message loop runs (the start), waits
    // for the loop.
    void closeEvent(QCloseEvent *event) override;
    // Turns a click on the upgrade label into GetNewVersionClicked.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Closes the window once the message loop runs.
    void CloseOnceTheLoopRuns();
    QAction *addCommand(QMenu *menu, const char *name);
    QMenu *addMenu(QMenu *parent, const char *name);
    QToolButton *addToolButton(QToolBar &bar, const char *name, const QString &iconFile);
    void buildMenuTitles();
    void addMenuEntries();
    // The commands not offered yet (CommandsToCome) among those made so far are disabled.
    void disableCommandsToCome();
    // The shortcuts of the commands made so far.
    void setStandardShortcuts();
    // The Windows menu: its commands, then one entry per open child window (the active one
    // checked); choosing one brings that window forward.
    void fillWindowMenu(QMenu &menu);
    QLabel *clickableLabel(const char *name, QWidget *parent);
    void buildToolBar();
    // The start panel with its version page; the settings and news pages are filled when first
    // shown (makeStartPageContent), from what the boot, the captions and the flags gave till then.
    QWidget *buildStartPanel();
    void makeStartPageContent(QWidget *page);
    void buildConfigPage();
    void buildNewsPage();
    void applyBootToConfigPage();
    void applyBootToNewsPage();
    // The titles of the menus made so far.
    void translateMenuTitles();
    void translateMenuEntries();
    void translateStartTabs();
    void translateConfigPage();
    void translateNewsPage();
    void showRequirementCountryChoice();
    // The tab widget measures its tab bar as soon as it holds a page, and the splitter its sides when
    // given their sizes; measuring texts waits for the font list. So the pages are put in and the
    // sides sized when the window is polished for its first showing, not while it is made.
    void arrangeForFirstShow();

    TShellContext &m_shell;
    std::map<QString, QAction *> m_commands;
    std::map<QString, QMenu *> m_menus;
    bool m_menuEntriesMade = false;
    // The tool bar's entry of each tool button (its visibility is set there).
    std::map<QString, QAction *> m_toolBarEntries;
    QMdiArea *mdiArea = nullptr;
    // Holds the child-window area's place until the area is made.
    QWidget *m_childWindowPlace = nullptr;
    QTreeWidget *tvAll = nullptr;
    QVBoxLayout *m_leftLayout = nullptr;
    // The boot hides the tree until the user's data are loaded.
    bool m_treeHidden = false;
    QLabel *lblOverview = nullptr;
    QSplitter *m_splitter = nullptr;
    QTabWidget *pcStart = nullptr;
    QWidget *tsVersion = nullptr;
    QWidget *tsConfig = nullptr;
    QWidget *tsNews = nullptr;
    QLabel *lblVandrelVersion = nullptr;
    QLabel *lblShowWelcomepage = nullptr;
    QLabel *lblCurrentInfopage = nullptr;
    QLabel *lblVandrelLanguage = nullptr;
    QComboBox *cbTranslate = nullptr;
    QLabel *lblCountryEPCalculation = nullptr;
    QComboBox *cbCountryEPCalculation = nullptr;
    QLabel *lblRequirementInfo = nullptr;
    QLabel *lblVandrelVersionInfo = nullptr;
    QLabel *lblNews = nullptr;
    QLabel *lblNewsOffline = nullptr;
    QLabel *lblGetNewVersion = nullptr;
    QLabel *lblUserHelp = nullptr;
    QLabel *imgLanguage = nullptr;
    QLabel *imgEPCalculation = nullptr;
    bool m_shownOnce = false;
    // Whether the captions were set since the window was last hidden: a show keeps them then.
    bool m_captionsCurrent = false;
    // What ApplyBoot took over from the boot, for the pages filled later.
    struct StartPanelBoot
    {
        QStringList languages;
        int languageIndex = -1;
        QStringList requirementCountries;
        bool newVersion = false;
        bool offline = false;
    };
    std::optional<StartPanelBoot> m_boot;
    std::optional<std::pair<int, int>> m_countryFlags;
    QString m_requirementCountryName;
};
