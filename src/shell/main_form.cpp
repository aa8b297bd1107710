#include "shell/main_form.h"

#include "foundation/preferences.h"
#include "shell/child_windows.h"
#include "shell/shell_context.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QIcon>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QShowEvent>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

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
    "miStart",
    "miAbout",
    "miProgramVersionFeatures",
    "miDemos",
    "miNorms",
    "miDigestion",
    "miOpenSourceInfo",
    "miOpenSourceListDownload",
    "btnStartHelp",
    "btnNewHorse",
    "btnNewStable",
    "btnNewModelHorseStable",
    "btnNewFeedList",
    "btnNewFeedMix",
    "btnNewFeed",
    "btnCheckVarnokForFeeds",
    "btnOpenSource",
    "btntest",
    "btnBehov",
    "btnWebHorse",
};

QLabel *namedLabel(const char *name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    return label;
}
} // namespace

Tmainform::Tmainform(TShellContext &shell, QWidget *parent) : QMainWindow(parent), m_shell(shell)
{
    setObjectName(QStringLiteral("mainform"));
    buildMenus();
    buildToolBar();

    auto *splitter = new QSplitter(this);
    auto *left = new QWidget(splitter);
    auto *leftLayout = new QVBoxLayout(left);
    lblOverview = namedLabel("lblOverview", left);
    tvAll = new QTreeWidget(left);
    tvAll->setObjectName(QStringLiteral("tvAll"));
    tvAll->setHeaderHidden(true);
    leftLayout->addWidget(lblOverview);
    leftLayout->addWidget(tvAll, 1);
    leftLayout->addWidget(buildStartPanel(), 1);
    mdiArea = new QMdiArea(splitter);
    mdiArea->setObjectName(QStringLiteral("mdiArea"));
    splitter->addWidget(left);
    splitter->addWidget(mdiArea);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({300, 700});
    setCentralWidget(splitter);
    resize(1024, 700);

    for (const char *name : CommandsToCome) {
        if (QAction *command = Command(QString::fromLatin1(name)))
            command->setEnabled(false);
    }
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
    connect(Command(QStringLiteral("btnClose")), &QAction::triggered, this, &QWidget::close);
    connect(Command(QStringLiteral("miCascadeWindows")), &QAction::triggered, mdiArea,
            [this] { CascadeChildWindows(*mdiArea); });
}

QAction *Tmainform::Command(const QString &name) const
{
    const auto found = m_commands.find(name);
    return found == m_commands.end() ? nullptr : found->second;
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

void Tmainform::buildMenus()
{
    QMenu *file = addMenu(nullptr, "miFile");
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

    QMenu *settings = addMenu(nullptr, "miConfigurations");
    for (const char *name :
         {"miContacts", "miCompanyDefinition", "miNutrients", "miTreatments", "miBreeds", "miQuickFeedLists",
          "miPrinterSetup", "miDiagnostics", "miAdvancedSettings", "miVandrelServer"})
        addCommand(settings, name);

    QMenu *window = addMenu(nullptr, "miWindow");
    addCommand(window, "miCascadeWindows");

    QMenu *help = addMenu(nullptr, "miHelp");
    for (const char *name : {"miStart", "miDemos", "miNorms", "miDigestion", "miOpenSourceInfo",
                             "miOpenSourceListDownload", "miProgramVersionFeatures", "miAbout"})
        addCommand(help, name);
}

QToolButton *Tmainform::addToolButton(const char *name, const QString &icon)
{
    auto *button = new QToolButton(this);
    button->setObjectName(QString::fromLatin1(name));
    auto *command = new QAction(button);
    command->setObjectName(QString::fromLatin1(name));
    const QString iconFile = TPreferences::ResourcesFolder() + QStringLiteral("icons/") + icon + QStringLiteral(".svg");
    command->setIcon(QFileInfo::exists(iconFile) ? QIcon(iconFile) : QIcon());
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
    const std::pair<const char *, const char *> buttons[] = {
        {"btnNewStable", "new-stable"},
        {"btnNewModelHorseStable", "new-model-stable"},
        {"btnNewHorse", "new-horse"},
        {"btnNewFeedList", "new-feed-list"},
        {"btnNewFeedMix", "new-feed-mix"},
        {"btnNewFeed", "feed-list-own"},
        {"btnEditQuickFeedLists", "feed-list"},
        {"btnNewTreatment", "new-treatment"},
        {"btnCheckVarnokForFeeds", "feed-list-guaranty"},
        {"btnOpenSource", "feed-list-stable"},
        {"btnSearch", "overview"},
        {"btnWebHorse", "web-horses"},
        {"btnContacts", ""},
        {"btnSettings", ""},
        {"btnStartHelp", ""},
        {"btnCloseAndSaveWindows", ""},
        {"btnClose", ""},
        {"btntest", ""},
        {"btnBehov", ""},
    };
    for (const auto &[name, icon] : buttons)
        m_toolBarEntries[QString::fromLatin1(name)] = bar->addWidget(addToolButton(name, QString::fromLatin1(icon)));
    const std::pair<const char *, QStyle::StandardPixmap> standard[] = {
        {"btnContacts", QStyle::SP_DirHomeIcon},         {"btnSettings", QStyle::SP_FileDialogDetailedView},
        {"btnStartHelp", QStyle::SP_DialogHelpButton},   {"btnCloseAndSaveWindows", QStyle::SP_DialogSaveButton},
        {"btnClose", QStyle::SP_DialogCloseButton},      {"btntest", QStyle::SP_FileDialogInfoView},
        {"btnBehov", QStyle::SP_FileDialogContentsView},
    };
    for (const auto &[name, pixmap] : standard)
        Command(QString::fromLatin1(name))->setIcon(style()->standardIcon(pixmap));
}

QWidget *Tmainform::buildStartPanel()
{
    pcStart = new QTabWidget(this);
    pcStart->setObjectName(QStringLiteral("pcStart"));

    tsVersion = new QWidget(pcStart);
    tsVersion->setObjectName(QStringLiteral("tsVersion"));
    auto *version = new QVBoxLayout(tsVersion);
    lblVandrelVersion = namedLabel("lblVandrelVersion", tsVersion);
    lblShowWelcomepage = namedLabel("lblShowWelcomepage", tsVersion);
    lblCurrentInfopage = namedLabel("lblCurrentInfopage", tsVersion);
    version->addWidget(lblVandrelVersion);
    version->addWidget(lblShowWelcomepage);
    version->addWidget(lblCurrentInfopage);
    version->addStretch();

    tsConfig = new QWidget(pcStart);
    tsConfig->setObjectName(QStringLiteral("tsConfig"));
    auto *config = new QFormLayout(tsConfig);
    lblVandrelLanguage = namedLabel("lblVandrelLanguage", tsConfig);
    cbTranslate = new QComboBox(tsConfig);
    cbTranslate->setObjectName(QStringLiteral("cbTranslate"));
    lblCountryEPCalculation = namedLabel("lblCountryEPCalculation", tsConfig);
    cbCountryEPCalculation = new QComboBox(tsConfig);
    cbCountryEPCalculation->setObjectName(QStringLiteral("cbCountryEPCalculation"));
    lblRequirementInfo = namedLabel("lblRequirementInfo", tsConfig);
    config->addRow(lblVandrelLanguage);
    config->addRow(cbTranslate);
    config->addRow(lblCountryEPCalculation);
    config->addRow(cbCountryEPCalculation);
    config->addRow(lblRequirementInfo);

    tsNews = new QWidget(pcStart);
    tsNews->setObjectName(QStringLiteral("tsNews"));
    auto *news = new QVBoxLayout(tsNews);
    lblNews = namedLabel("lblNews", tsNews);
    lblVandrelVersionInfo = namedLabel("lblVandrelVersionInfo", tsNews);
    lblGetNewVersion = namedLabel("lblGetNewVersion", tsNews);
    lblGetNewVersion->setStyleSheet(QStringLiteral("color: maroon; font-weight: bold;"));
    lblGetNewVersion->setVisible(false);
    lblGetNewVersion->setCursor(Qt::PointingHandCursor);
    lblGetNewVersion->installEventFilter(this);
    news->addWidget(lblNews);
    news->addWidget(lblVandrelVersionInfo);
    news->addWidget(lblGetNewVersion);
    news->addStretch();

    pcStart->addTab(tsVersion, QString());
    pcStart->addTab(tsConfig, QString());
    pcStart->addTab(tsNews, QString());
    return pcStart;
}

void Tmainform::ApplyBoot()
{
    tvAll->setVisible(false);
    pcStart->setCurrentWidget(tsVersion);
    cbTranslate->clear();
    cbTranslate->addItems(m_shell.TranslationChoices);
    cbTranslate->setCurrentIndex(m_shell.TranslationChoiceIndex);
    cbCountryEPCalculation->clear();
    cbCountryEPCalculation->addItems(m_shell.EPChoices);
    cbCountryEPCalculation->setCurrentIndex(m_shell.EPChoices.isEmpty() ? -1 : 0);
    cbCountryEPCalculation->setEnabled(m_shell.EPChoices.size() > 1);
    lblGetNewVersion->setVisible(m_shell.State.NewVersionAvailable);
    m_toolBarEntries.at(QStringLiteral("btntest"))->setVisible(true);
    m_toolBarEntries.at(QStringLiteral("btnBehov"))->setVisible(false);
}

void Tmainform::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (event->spontaneous())
        return;
    Oversett();
    if (!lblGetNewVersion->isHidden())
        pcStart->setCurrentWidget(tsNews);
    if (!m_shownOnce) {
        m_shownOnce = true;
        Q_EMIT FirstShown();
    }
}

bool Tmainform::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lblGetNewVersion && event->type() == QEvent::MouseButtonRelease) {
        Q_EMIT GetNewVersionClicked();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void Tmainform::closeEvent(QCloseEvent *event)
{
    QList<QMdiSubWindow *> windows = mdiArea->subWindowList(QMdiArea::CreationOrder);
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
        if (!(*it)->close()) {
            event->ignore();
            return;
        }
    if (OnFormClose)
        OnFormClose();
    QMainWindow::closeEvent(event);
}
