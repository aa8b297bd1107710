#include "shell/main_form.h"

#include "foundation/countries.h"
#include "foundation/shared_data_seed.h"
#include "foundation/translate_text.h"
#include "nutrition/nutrition_context.h"
#include "platform/named_control.h"
#include "platform/session_bus.h"
#include "presentation/requirement_country_choice.h"
#include "shell/child_windows.h"
#include "shell/menu_mnemonics.h"
#include "shell/shell.h"
#include "shell/shell_context.h"
#include "shell/splash.h"
#include "widgets/deferred_icon.h"
#include "widgets/picture_icons.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPalette>
#include <QPointer>
#include <QShowEvent>
#include <QSplitter>
#include <QTabWidget>
#include <QThread>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {
// The commands shown but disabled at first: those whose work is not part of the program yet, and
// those of new objects and of the selected node, which the command states enable once the user's
// data are loaded.
const char *const CommandsToCome[] = {
    "miMainNewStable",
    "miMainNewFeedlist",
    "miMainDeleteStable",
    "miBackupLocal",
    "miBackupOnServer",
    "miNewFeedMix",
    "miUserdefinedFeeds",
    "miUpdateFeedsFromVarnok",
    "miDisableFeedUpdateFromVarnok",
    "miImportExternalFeedList",
    "miImportExternalHorse",
    "miImportExternalStable",
    "miWebHorses",
    "miExportStableCollectionFile",
    "miImportStableCollectionFile",
    "miDeleteMultipleStables",
    "miNewModelHorseStable",
    "btnNewHorse",
    "btnNewStable",
    "btnNewModelHorseStable",
    "btnNewFeedList",
    "btnNewFeedMix",
    "btnNewFeed",
    "btnCheckVarnokForFeeds",
    "btnOpenSource",
    "btnBehov",
    "btnWebHorse",
};

// The child-window area's least size.
constexpr QSize ChildWindowAreaLeastSize(200, 150);

QLabel *namedLabel(const char *name, QWidget *parent)
{
    auto *label = NewNamed<QLabel>(name, parent);
    label->setWordWrap(true);
    return label;
}
} // namespace

Tmainform::Tmainform(TShellContext &shell, QWidget *parent) : QMainWindow(parent), m_shell(shell)
{
    QElapsedTimer making;
    making.start();
    setObjectName(QStringLiteral("mainform"));
    // The program's first menu bar: without a session bus it is not offered to a global menu.
    KeepMenuBarsInWindowsWithoutSessionBus();
    qCDebug(lcStartup) << "main window: menu bar kept in the window" << making.nsecsElapsed() / 1000 << "us";
    buildMenuTitles();
    qCDebug(lcStartup) << "main window: menus" << making.nsecsElapsed() / 1000 << "us";
    buildToolBar();
    qCDebug(lcStartup) << "main window: tool bar" << making.nsecsElapsed() / 1000 << "us";

    auto *splitter = new QSplitter(this);
    m_splitter = splitter;
    // Both sides are in the splitter before the left one is filled: a side added later would have
    // the splitter measure the filled one (its texts, and so the fonts) while the window is made.
    auto *left = new QWidget(splitter);
    // The child-window area is made on first use (MdiArea), which is after the window's first
    // showing at start; till then a plain area of its look and least size holds its place.
    m_childWindowPlace = new QWidget(splitter);
    m_childWindowPlace->setBackgroundRole(QPalette::Dark);
    m_childWindowPlace->setAutoFillBackground(true);
    m_childWindowPlace->setMinimumSize(ChildWindowAreaLeastSize);
    m_leftLayout = new QVBoxLayout(left);
    lblOverview = namedLabel("lblOverview", left);
    m_leftLayout->addWidget(lblOverview);
    qCDebug(lcStartup) << "main window: child-window area" << making.nsecsElapsed() / 1000 << "us";
    m_leftLayout->addWidget(buildStartPanel(), 1);
    qCDebug(lcStartup) << "main window: start panel" << making.nsecsElapsed() / 1000 << "us";
    splitter->setStretchFactor(1, 1);
    setCentralWidget(splitter);
    resize(1024, 700);

    disableCommandsToCome();
    connect(Command(QStringLiteral("btnClose")), &QAction::triggered, this, &QWidget::close);
    setStandardShortcuts();
    qCDebug(lcStartup) << "main window: made" << making.nsecsElapsed() / 1000 << "us";
}

QMdiArea *Tmainform::MdiArea()
{
    if (!mdiArea) {
        auto *area = new QMdiArea;
        area->setObjectName(QStringLiteral("mdiArea"));
        // Without scroll bars the area asks for the least size of its largest child window; its own
        // least size stops a wide child window from stretching the main window past the screen.
        area->setMinimumSize(ChildWindowAreaLeastSize);
        // Takes the place holder's place, size and visibility.
        m_splitter->replaceWidget(m_splitter->indexOf(m_childWindowPlace), area);
        delete m_childWindowPlace;
        m_childWindowPlace = nullptr;
        mdiArea = area;
    }
    return mdiArea;
}

QTreeWidget *Tmainform::TreeView()
{
    if (!tvAll) {
        QWidget *left = lblOverview->parentWidget();
        tvAll = new QTreeWidget(left);
        tvAll->setObjectName(QStringLiteral("tvAll"));
        tvAll->setHeaderHidden(true);
        // Between the overview label and the start panel, as tall as the panel.
        m_leftLayout->insertWidget(1, tvAll, 1);
        // Made after the window was shown, it is shown unless the boot hid it; made before, it
        // takes the window's visibility, as any child does.
        if (m_treeHidden)
            tvAll->hide();
        else if (left->isVisible())
            tvAll->show();
    }
    return tvAll;
}

void Tmainform::MakeMenuEntries()
{
    if (std::exchange(m_menuEntriesMade, true))
        return;
    addMenuEntries();
    disableCommandsToCome();
    // A submenu none of whose commands works yet is disabled with them.
    for (const auto &[name, menu] : m_menus) {
        const QList<QAction *> entries = menu->actions();
        const bool anyEnabled = std::any_of(entries.begin(), entries.end(), [](const QAction *entry) {
            return !entry->isSeparator() && entry->isEnabled();
        });
        if (menu->menuAction() && !menu->parent()->inherits("QMenuBar"))
            menu->menuAction()->setEnabled(anyEnabled);
    }
    connect(Command(QStringLiteral("FileExitItem")), &QAction::triggered, this, &QWidget::close);
    QMdiArea *area = MdiArea();
    connect(Command(QStringLiteral("miCascadeWindows")), &QAction::triggered, area,
            [area] { CascadeChildWindows(*area); });
    connect(Command(QStringLiteral("miTileWindows")), &QAction::triggered, area, [area] { TileChildWindows(*area); });
    connect(Command(QStringLiteral("miCloseWindow")), &QAction::triggered, area, &QMdiArea::closeActiveSubWindow);
    KeepCloseKeyWithCloseCommand(*area, *Command(QStringLiteral("miCloseWindow")));
    setStandardShortcuts();
    // The open-source feed lists cannot be downloaded in this version: the command is not offered.
    Command(QStringLiteral("miOpenSourceListDownload"))->setVisible(false);
    // The start's feed update is switched off only by the preferences: the command is not offered.
    Command(QStringLiteral("miDisableFeedUpdateFromVarnok"))->setVisible(false);
    if (m_captionsCurrent) {
        translateMenuTitles();
        translateMenuEntries();
        AssignMenuMnemonics(*menuBar());
    }
}

void Tmainform::disableCommandsToCome()
{
    for (const char *name : CommandsToCome)
        if (const auto found = m_commands.find(QString::fromLatin1(name)); found != m_commands.end())
            found->second->setEnabled(false);
}

QAction *Tmainform::addCommand(QMenu *menu, const char *name)
{
    QAction *command = menu->addAction(QString::fromLatin1(name));
    command->setObjectName(QString::fromLatin1(name));
    m_commands[command->objectName()] = command;
    return command;
}

QMenu *Tmainform::addMenu(QMenu *parent, const char *name)
{
    QMenu *menu = parent ? parent->addMenu(QString::fromLatin1(name)) : menuBar()->addMenu(QString::fromLatin1(name));
    menu->setObjectName(QString::fromLatin1(name));
    m_menus[menu->objectName()] = menu;
    return menu;
}

void Tmainform::buildMenuTitles()
{
    // A menu opened before its entries were made gets them first.
    for (const char *name : {"miFile", "miConfigurations", "miWindow", "miHelp", "miUserHelp"})
        connect(addMenu(nullptr, name), &QMenu::aboutToShow, this, &Tmainform::MakeMenuEntries);
    QMenu *window = m_menus.at(QStringLiteral("miWindow"));
    connect(window, &QMenu::aboutToShow, this, [this, window] { fillWindowMenu(*window); });
    // Shown for the rest of the run once the user gives the access code.
    m_menus.at(QStringLiteral("miUserHelp"))->menuAction()->setVisible(false);
}

void Tmainform::addMenuEntries()
{
    QMenu *file = m_menus.at(QStringLiteral("miFile"));
    addCommand(file, "miMainNewStable");
    addCommand(file, "miNewModelHorseStable");
    addCommand(file, "miMainNewFeedlist");
    addCommand(file, "miNewFeedMix");
    addCommand(file, "miMainDeleteStable");
    file->addSeparator();
    QMenu *mail = addMenu(file, "miMail");
    addCommand(mail, "miEmailStableAndHorses");
    addCommand(mail, "miSimpleEmail");
    QMenu *backup = addMenu(file, "miBackupData");
    addCommand(backup, "miBackupLocal");
    addCommand(backup, "miBackupOnServer");
    addCommand(backup, "miRecoverAutomaticBackup");
    addCommand(file, "miChangeSaveDirectory");
    QMenu *imports = addMenu(file, "miImportExternalDataFiles");
    addCommand(imports, "miImportExternalFeedList");
    addCommand(imports, "miImportExternalHorse");
    addCommand(imports, "miImportExternalStable");
    QMenu *stables = addMenu(file, "miHandleMultipleStables");
    addCommand(stables, "miExportStableCollectionFile");
    addCommand(stables, "miImportStableCollectionFile");
    addCommand(stables, "miDeleteMultipleStables");
    addCommand(file, "miWebHorses");
    file->addSeparator();
    addCommand(file, "miUserdefinedFeeds");
    addCommand(file, "miUpdateFeedsFromVarnok");
    addCommand(file, "miDisableFeedUpdateFromVarnok");
    addCommand(file, "miUpdate");
    file->addSeparator();
    addCommand(file, "miSaveOpenWindowsData");
    addCommand(file, "FileExitItem");

    for (const char *name :
         {"miContacts", "miCompanyDefinition", "miNutrients", "miTreatments", "miBreeds", "miQuickFeedLists",
          "miPrinterSetup", "miDiagnostics", "miAdvancedSettings", "miVandrelServer"})
        addCommand(m_menus.at(QStringLiteral("miConfigurations")), name);

    QMenu *window = m_menus.at(QStringLiteral("miWindow"));
    addCommand(window, "miCascadeWindows");
    addCommand(window, "miTileWindows");
    addCommand(window, "miCloseWindow");

    for (const char *name : {"miStart", "miDemos", "miNorms", "miDigestion", "miOpenSourceInfo",
                             "miOpenSourceListDownload", "miProgramVersionFeatures", "miAbout"})
        addCommand(m_menus.at(QStringLiteral("miHelp")), name);

    QMenu *userHelp = m_menus.at(QStringLiteral("miUserHelp"));
    addCommand(userHelp, "miDeleteAllStableFeeds");
    addCommand(userHelp, "miAddGuarantyFeedsToStable");
}

void Tmainform::setStandardShortcuts()
{
    const std::pair<const char *, QKeySequence::StandardKey> shortcuts[] = {
        {"miMainNewStable", QKeySequence::New},  {"miSaveOpenWindowsData", QKeySequence::Save},
        {"FileExitItem", QKeySequence::Quit},    {"miCloseWindow", QKeySequence::Close},
        {"miStart", QKeySequence::HelpContents}, {"btnSearch", QKeySequence::Find},
    };
    for (const auto &[name, key] : shortcuts)
        if (const auto found = m_commands.find(QString::fromLatin1(name)); found != m_commands.end())
            found->second->setShortcuts(key); // every binding of the desktop, e.g. Ctrl+F4 and Ctrl+W
}

void Tmainform::fillWindowMenu(QMenu &menu)
{
    const QList<QAction *> entries = menu.actions();
    for (QAction *entry : entries)
        if (entry->property("childWindowEntry").toBool()) {
            menu.removeAction(entry);
            entry->deleteLater();
        }
    QMdiArea *area = MdiArea();
    const QList<QMdiSubWindow *> windows = area->subWindowList(QMdiArea::CreationOrder);
    Command(QStringLiteral("miCascadeWindows"))->setEnabled(!windows.isEmpty());
    Command(QStringLiteral("miTileWindows"))->setEnabled(!windows.isEmpty());
    Command(QStringLiteral("miCloseWindow"))->setEnabled(area->activeSubWindow() != nullptr);
    if (windows.isEmpty())
        return;
    QAction *separator = menu.addSeparator();
    separator->setProperty("childWindowEntry", true);
    int number = 0;
    for (QMdiSubWindow *window : windows) {
        ++number;
        QString caption = window->windowTitle();
        caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction *entry = menu.addAction(number < 10 ? QStringLiteral("&%1 %2").arg(number).arg(caption) : caption);
        entry->setProperty("childWindowEntry", true);
        entry->setObjectName(QStringLiteral("miChildWindow%1").arg(number));
        entry->setCheckable(true);
        entry->setChecked(window == area->activeSubWindow());
        QPointer<QMdiSubWindow> target(window);
        connect(entry, &QAction::triggered, area, [area, target] {
            if (!target)
                return;
            if (target->isMinimized())
                target->showNormal();
            area->setActiveSubWindow(target);
        });
    }
}

QToolButton *Tmainform::addToolButton(QToolBar &bar, const char *name, const QString &iconFile)
{
    // Made in the tool bar, which then takes it without moving it between parents.
    auto *button = new QToolButton(&bar);
    button->setObjectName(QString::fromLatin1(name));
    auto *command = new QAction(button);
    command->setObjectName(QString::fromLatin1(name));
    // Parsed when the button is first drawn, once, not also here.
    command->setIcon(DeferredFileIcon(iconFile));
    button->setDefaultAction(command);
    m_commands[command->objectName()] = command;
    return button;
}

void Tmainform::buildToolBar()
{
    QToolBar *bar = addToolBar(QStringLiteral("Vandrel"));
    bar->setObjectName(QStringLiteral("ToolBar1"));
    bar->setIconSize({32, 32});
    bar->setMovable(false);
    // The buttons by group, each with its picture from the program's icon set; a separator parts
    // the groups. On a first start the pictures come from the program's own copy of the set,
    // which is copied to the resources folder only after the window is shown.
    using ToolBarGroup = std::vector<std::pair<const char *, const char *>>;
    const ToolBarGroup groups[] = {
        {{"btnNewStable", "new-stable"},
         {"btnNewModelHorseStable", "new-model-stable"},
         {"btnNewHorse", "new-horse"},
         {"btnNewTreatment", "new-treatment"}},
        {{"btnNewFeedList", "new-feed-list"},
         {"btnNewFeedMix", "new-feed-mix"},
         {"btnNewFeed", "feed-list-own"},
         {"btnEditQuickFeedLists", "feed-list"},
         {"btnCheckVarnokForFeeds", "feed-list-guaranty"},
         {"btnOpenSource", "feed-list-stable"}},
        {{"btnSearch", "search"}, {"btnOverView", "overview"}, {"btnWebHorse", "web-horses"}},
        {{"btnContacts", "contacts"}, {"btnSettings", "settings"}, {"btnStartHelp", "help"}},
        {{"btnCloseAndSaveWindows", "close-windows"}, {"btnClose", "close"}},
        {{"btntest", "report"}, {"btnBehov", "requirements"}},
    };
    QStringList iconNames;
    for (const ToolBarGroup &group : groups)
        for (const auto &entry : group)
            iconNames << QStringLiteral("icons/%1.svg").arg(QLatin1String(entry.second));
    const QStringList iconFiles = SharedDataFiles(iconNames);
    auto iconFile = iconFiles.cbegin();
    for (const ToolBarGroup &group : groups) {
        if (!bar->actions().isEmpty())
            bar->addSeparator();
        for (const auto &entry : group)
            m_toolBarEntries[QString::fromLatin1(entry.first)] =
                bar->addWidget(addToolButton(*bar, entry.first, *iconFile++));
    }
}

QWidget *Tmainform::buildStartPanel()
{
    pcStart = new QTabWidget(this);
    pcStart->setObjectName(QStringLiteral("pcStart"));
    // The pages go into the tab widget when the window is polished (arrangeForFirstShow); till then
    // they stay hidden children of it. The version page is shown first; the settings and news
    // pages get their content when first shown.
    tsVersion = new QWidget(pcStart);
    tsVersion->setObjectName(QStringLiteral("tsVersion"));
    tsConfig = new QWidget(pcStart);
    tsConfig->setObjectName(QStringLiteral("tsConfig"));
    tsNews = new QWidget(pcStart);
    tsNews->setObjectName(QStringLiteral("tsNews"));
    for (QWidget *page : {tsVersion, tsConfig, tsNews})
        page->hide();
    connect(pcStart, &QTabWidget::currentChanged, this, [this] { makeStartPageContent(pcStart->currentWidget()); });

    auto *version = new QVBoxLayout(tsVersion);
    lblVandrelVersion = namedLabel("lblVandrelVersion", tsVersion);
    lblShowWelcomepage = clickableLabel("lblShowWelcomepage", tsVersion);
    lblCurrentInfopage = clickableLabel("lblCurrentInfopage", tsVersion);
    version->addWidget(lblVandrelVersion);
    version->addWidget(lblShowWelcomepage);
    version->addWidget(lblCurrentInfopage);
    version->addStretch();

    // The settings page's reload button acts through its command, which is there from the start.
    auto *reloadCommand = new QAction(QStringLiteral("RL"), this);
    reloadCommand->setObjectName(QStringLiteral("btnReloadTranslationOrganizer"));
    reloadCommand->setToolTip(TranslateKey("ReloadTranslationOrganizerForTestingTxt"));
    m_commands[reloadCommand->objectName()] = reloadCommand;
    return pcStart;
}

void Tmainform::makeStartPageContent(QWidget *page)
{
    if (page == tsConfig && !cbTranslate)
        buildConfigPage();
    else if (page == tsNews && !lblNews)
        buildNewsPage();
    else
        return;
    // The page is on the screen already: its controls are shown with it now, not at the event
    // loop's next turn; those hidden on purpose stay hidden.
    if (page->isVisible())
        for (QWidget *control : page->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (!control->testAttribute(Qt::WA_WState_ExplicitShowHide))
                control->show();
}

void Tmainform::buildConfigPage()
{
    auto *config = new QFormLayout(tsConfig);
    lblVandrelLanguage = namedLabel("lblVandrelLanguage", tsConfig);
    cbTranslate = new QComboBox(tsConfig);
    cbTranslate->setObjectName(QStringLiteral("cbTranslate"));
    lblCountryEPCalculation = namedLabel("lblCountryEPCalculation", tsConfig);
    cbCountryEPCalculation = new QComboBox(tsConfig);
    cbCountryEPCalculation->setObjectName(QStringLiteral("cbCountryEPCalculation"));
    lblRequirementInfo = namedLabel("lblRequirementInfo", tsConfig);
    imgLanguage = namedLabel("imgLanguage", tsConfig);
    imgEPCalculation = namedLabel("imgEPCalculation", tsConfig);
    // The language row ends in the helpers' controls: the user-help label and the reload button.
    lblUserHelp = clickableLabel("lblUserHelp", tsConfig);
    lblUserHelp->setText(QStringLiteral("*"));
    lblUserHelp->setWordWrap(false);
    auto *reload = new QToolButton(tsConfig);
    reload->setObjectName(QStringLiteral("btnReloadTranslationOrganizer"));
    reload->setAutoRaise(true);
    reload->setDefaultAction(Command(QStringLiteral("btnReloadTranslationOrganizer")));
    auto *languageRow = new QHBoxLayout;
    languageRow->addWidget(lblVandrelLanguage, 1);
    languageRow->addWidget(lblUserHelp);
    languageRow->addWidget(reload);
    config->addRow(languageRow);
    config->addRow(imgLanguage, cbTranslate);
    config->addRow(lblCountryEPCalculation);
    config->addRow(imgEPCalculation, cbCountryEPCalculation);
    config->addRow(lblRequirementInfo);

    if (m_boot)
        applyBootToConfigPage();
    showRequirementCountryChoice();
    if (m_countryFlags)
        ShowCountryFlags(m_countryFlags->first, m_countryFlags->second);
    translateConfigPage();
    connect(cbTranslate, &QComboBox::textActivated, this, &Tmainform::LanguageChosen);
    connect(cbCountryEPCalculation, &QComboBox::activated, this,
            [this](int index) { Q_EMIT RequirementCountryChosen(cbCountryEPCalculation->itemData(index).toString()); });
}

void Tmainform::buildNewsPage()
{
    auto *news = new QVBoxLayout(tsNews);
    lblNews = clickableLabel("lblNews", tsNews);
    lblVandrelVersionInfo = clickableLabel("lblVandrelVersionInfo", tsNews);
    // Off line no news can be fetched; the page says so instead of showing its headings alone.
    lblNewsOffline = namedLabel("lblNewsOffline", tsNews);
    lblNewsOffline->setVisible(false);
    lblGetNewVersion = namedLabel("lblGetNewVersion", tsNews);
    ShowAsSplashLink(*lblGetNewVersion, 0);
    lblGetNewVersion->setVisible(false);
    lblGetNewVersion->setCursor(Qt::PointingHandCursor);
    lblGetNewVersion->installEventFilter(this);
    news->addWidget(lblNews);
    news->addWidget(lblNewsOffline);
    news->addWidget(lblVandrelVersionInfo);
    news->addWidget(lblGetNewVersion);
    news->addStretch();

    if (m_boot)
        applyBootToNewsPage();
    translateNewsPage();
}

void Tmainform::arrangeForFirstShow()
{
    if (pcStart->count() > 0)
        return;
    pcStart->addTab(tsVersion, QString());
    pcStart->addTab(tsConfig, QString());
    pcStart->addTab(tsNews, QString());
    translateStartTabs();
    m_splitter->setSizes({300, 700});
}

void Tmainform::ShowCountryFlags(int languageCountry, int requirementCountry)
{
    m_countryFlags = {languageCountry, requirementCountry};
    if (!imgLanguage)
        return;
    imgLanguage->setPixmap(CountryFlagPixmap(GetCountryFlagID(languageCountry)));
    imgEPCalculation->setPixmap(CountryFlagPixmap(GetCountryEPFlagID(requirementCountry)));
}

void Tmainform::ShowRequirementCountry(const QString &countryName)
{
    m_requirementCountryName = countryName;
    if (!cbCountryEPCalculation)
        return;
    lblRequirementInfo->setText(Nutrition().UserRequirementSetup.ReportUserRequirementSetup());
    showRequirementCountryChoice();
}

void Tmainform::showRequirementCountryChoice()
{
    // The country last shown, else the one the requirement setup holds since the boot.
    const QString chosen =
        m_requirementCountryName.isEmpty() ? ChosenRequirementCountryName() : m_requirementCountryName;
    const int index = cbCountryEPCalculation->findData(chosen);
    if (index >= 0)
        cbCountryEPCalculation->setCurrentIndex(index);
}

void Tmainform::ShowUserHelpMenu()
{
    m_menus.at(QStringLiteral("miUserHelp"))->menuAction()->setVisible(true);
}

QLabel *Tmainform::clickableLabel(const char *name, QWidget *parent)
{
    QLabel *label = namedLabel(name, parent);
    // A label that acts on a click looks like a link: the style's link colour, underlined.
    QFont font = label->font();
    font.setUnderline(true);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, palette.color(QPalette::Link));
    label->setPalette(palette);
    label->setCursor(Qt::PointingHandCursor);
    label->installEventFilter(this);
    return label;
}

void Tmainform::ApplyBoot()
{
    ApplyBootState();
    ApplyBootChoices();
}

void Tmainform::ApplyBootState()
{
    m_treeHidden = true;
    if (tvAll)
        tvAll->setVisible(false);
    pcStart->setCurrentWidget(tsVersion);
    if (!m_boot)
        m_boot = StartPanelBoot{};
    m_boot->newVersion = m_shell.State.NewVersionAvailable;
    m_boot->offline = !m_shell.State.IsOnline;
    if (lblNews)
        applyBootToNewsPage();
    m_toolBarEntries.at(QStringLiteral("btntest"))->setVisible(true);
    m_toolBarEntries.at(QStringLiteral("btnBehov"))->setVisible(false);
    // The open-source feed lists are read from the Help menu's page; their button is not offered.
    m_toolBarEntries.at(QStringLiteral("btnOpenSource"))->setVisible(false);
    // Before the window is shown, so that it is measured once, with its captions.
    Oversett();
}

void Tmainform::ApplyBootChoices()
{
    if (!m_boot)
        m_boot = StartPanelBoot{};
    m_boot->languages = m_shell.TranslationChoices;
    m_boot->languageIndex = m_shell.TranslationChoiceIndex;
    m_boot->requirementCountries = m_shell.EPChoices;
    if (cbTranslate)
        applyBootToConfigPage();
}

void Tmainform::applyBootToConfigPage()
{
    cbTranslate->clear();
    cbTranslate->addItems(m_boot->languages);
    cbTranslate->setCurrentIndex(m_boot->languageIndex);
    // Each country is shown by its name in the active language and known by its name in the list.
    cbCountryEPCalculation->clear();
    for (const QString &country : m_boot->requirementCountries)
        cbCountryEPCalculation->addItem(CountryNameInLanguage(CountryCodeOfName(country)), country);
    cbCountryEPCalculation->setCurrentIndex(m_boot->requirementCountries.isEmpty() ? -1 : 0);
    cbCountryEPCalculation->setEnabled(m_boot->requirementCountries.size() > 1);
    showRequirementCountryChoice();
}

void Tmainform::applyBootToNewsPage()
{
    lblGetNewVersion->setVisible(m_boot->newVersion);
    lblNewsOffline->setVisible(m_boot->offline);
}

bool Tmainform::event(QEvent *event)
{
    if (event->type() == QEvent::Polish)
        arrangeForFirstShow();
    return QMainWindow::event(event);
}

void Tmainform::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (event->spontaneous())
        return;
    // Captions set before the show (by the boot's state) are not set again.
    if (!m_captionsCurrent)
        Oversett();
    if (m_boot && m_boot->newVersion)
        pcStart->setCurrentWidget(tsNews);
    if (!m_shownOnce) {
        m_shownOnce = true;
        Q_EMIT FirstShown();
    }
}

void Tmainform::hideEvent(QHideEvent *event)
{
    QMainWindow::hideEvent(event);
    if (!event->spontaneous())
        m_captionsCurrent = false;
}

bool Tmainform::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lblGetNewVersion && event->type() == QEvent::MouseButtonRelease) {
        Q_EMIT GetNewVersionClicked();
        return true;
    }
    if (watched != lblGetNewVersion && watched->isWidgetType() && event->type() == QEvent::MouseButtonRelease) {
        Q_EMIT LabelClicked(watched->objectName());
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void Tmainform::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Q_EMIT Activated();
}

void Tmainform::CloseOnceTheLoopRuns()
{
    // A pass of pending events before the loop (the start's) fires the timer too: it waits again.
    QTimer::singleShot(0, this, [this] {
        if (QThread::currentThread()->loopLevel() == 0)
            CloseOnceTheLoopRuns();
        else
            close();
    });
}

void Tmainform::closeEvent(QCloseEvent *event)
{
    // A close from the window manager can come while the start still handles its pending events,
    // before the shut-down is connected and the message loop runs: taken then, it would hide the
    // window and leave the program running without it. It is held and taken again once the loop
    // runs, where the window's close ends the program.
    if (event->spontaneous() && !OnFormClose && QThread::currentThread()->loopLevel() == 0) {
        event->ignore();
        CloseOnceTheLoopRuns();
        return;
    }
    // Without a child-window area there are no child windows to ask.
    QList<QMdiSubWindow *> windows =
        mdiArea ? mdiArea->subWindowList(QMdiArea::CreationOrder) : QList<QMdiSubWindow *>();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
        if (!(*it)->close()) {
            event->ignore();
            return;
        }
    if (OnFormClose && !OnFormClose()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}
