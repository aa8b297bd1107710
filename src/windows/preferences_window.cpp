/*
 * Runs the settings window: the pages are built once and kept, while showing, hiding and tab
 * changes only fill, leave or translate them. ShowPage is the way in. It picks the tab, and the
 * tab widget's change signal leaves the old page and fills the new one before the window is placed
 * and shown. Place and size go into the shared user preferences while the window is visible and
 * are read back at the next placing. What a page cannot do alone, such as closing the window,
 * reaches this class as a signal.
 */
#include "windows/preferences_window.h"

#include "foundation/app_context.h"
#include "foundation/data_root_relocator.h"
#include "foundation/translate_text.h"
#include "foundation/user_preferences.h"
#include "platform/report_printing.h"
#include "presentation/preferences_pages.h"
#include "widgets/window_registry.h"
#include "windows/preferences_advanced.h"
#include "windows/preferences_consultant.h"
#include "windows/preferences_diagnostics.h"
#include "windows/preferences_energy_protein.h"
#include "windows/preferences_nutrients.h"
#include "windows/preferences_quick_feed_lists.h"
#include "windows/preferences_requirements.h"
#include "windows/preferences_treatments.h"
#include "windows/preferences_user_breeds.h"

#include <QMoveEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

TfrmPreferences::TfrmPreferences(PreferencesEnvironment environment, QWidget *parent)
    : QWidget(parent, Qt::Window), m_environment(std::move(environment))
{
    setObjectName(QStringLiteral("frmPreferences"));
    // The settings belong to the main window: left open, they do not keep the program (and its
    // locks) running once the main window closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    pcPrefs = new QTabWidget(this);
    pcPrefs->setObjectName(QStringLiteral("pcPrefs"));
    auto *diagnostics = new TDiagnosticsPage(pcPrefs);
    auto *consultant = new TConsultantPage(pcPrefs);
    auto *breeds = new TUserBreedsPage(m_environment.UserBreeds, m_environment.StandardBreeds, pcPrefs);
    auto *nutrients = new TNutrientsPage(pcPrefs);
    auto *quickLists = new TQuickFeedListsPage(m_environment.QuickFeedLists, m_environment.FeedListWindows, pcPrefs);
    auto *treatments = new TTreatmentNamesPage(pcPrefs);
    auto *requirements = new TRequirementFactorsPage(pcPrefs);
    auto *energyProtein = new TEnergyProteinPage(pcPrefs);
    auto *advanced = new TAdvancedSettingsPage(pcPrefs);
    const TPreferencesPage *built[] = {diagnostics, consultant,   breeds,        nutrients, quickLists,
                                       treatments,  requirements, energyProtein, advanced};
    // The names give the tab order, not the order of building. A built page whose object name is
    // not listed gets no tab; a name without a built page gets a plain TPreferencesPage.
    for (const QString &name : PreferencesPageNames()) {
        TPreferencesPage *page = nullptr;
        for (const TPreferencesPage *each : built) {
            if (each->objectName() == name)
                page = const_cast<TPreferencesPage *>(each);
        }
        if (!page)
            page = new TPreferencesPage(name.toLatin1().constData(), pcPrefs);
        const int index = pcPrefs->addTab(page, name);
        // A page without a tab is hidden rather than left out, so it keeps an index and oversett
        // still translates it.
        pcPrefs->setTabVisible(index, PreferencesPageHasTab(name));
    }
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pcPrefs);
    // Fits a screen of 1366 x 768 with the window frame and a panel.
    resize(960, 600);

    connect(diagnostics, &TDiagnosticsPage::PrinterSetupRequested, this, &TfrmPreferences::btnPrinterSetupClick);
    connect(diagnostics, &TDiagnosticsPage::ChangeRootFolderRequested, this, &TfrmPreferences::ChangeRootFolder);
    connect(diagnostics, &TDiagnosticsPage::CloseRequested, this, &QWidget::close);
    connect(consultant, &TConsultantPage::CloseRequested, this, &QWidget::close);
    connect(breeds, &TUserBreedsPage::CloseRequested, this, &QWidget::close);
    connect(treatments, &TTreatmentNamesPage::CloseRequested, this, &QWidget::close);
    // The list is edited in another window, so this one only hides; the name kept here brings the
    // next ShowPage without a page name back to the quick lists.
    connect(quickLists, &TQuickFeedListsPage::EditingInFeedListWindow, this, [this] {
        ActivePageWhenReturning = QStringLiteral("tsQuickFeedLists");
        hide();
    });
    // Connected only after the tabs are added, so that making the first one current fills nothing
    // yet. The page being left gets Leave before the new one is filled, and m_shownIndex already
    // names the new page during the filling.
    connect(pcPrefs, &QTabWidget::currentChanged, this, [this](int index) {
        if (TPreferencesPage *left = pageAt(m_shownIndex); left && m_shownIndex != index)
            left->Leave();
        m_shownIndex = index;
        pcPrefsChange();
    });
    m_shownIndex = pcPrefs->currentIndex();
    oversett();
}

// Defined here because the header only declares TReportPrinter, and m_printer needs the full type
// to delete it.
TfrmPreferences::~TfrmPreferences() = default;

TPreferencesPage *TfrmPreferences::pageAt(int index) const
{
    return index < 0 ? nullptr : qobject_cast<TPreferencesPage *>(pcPrefs->widget(index));
}

QString TfrmPreferences::ActivePageName() const
{
    const QWidget *page = pcPrefs->currentWidget();
    return page ? page->objectName() : QString();
}

void TfrmPreferences::ShowPage(const QString &pageName, const QString &quickFeedListName)
{
    const int before = pcPrefs->currentIndex();
    // Only an empty name uses up the page to return to; a named page leaves it set for a later
    // call. A name that no child widget bears leaves the active page as it is.
    const QString target = pageName.isEmpty() ? std::exchange(ActivePageWhenReturning, QString()) : pageName;
    if (!target.isEmpty()) {
        if (QWidget *page = pcPrefs->findChild<QWidget *>(target))
            pcPrefs->setCurrentWidget(page);
    }
    // A change of page has filled it already.
    if (pcPrefs->currentIndex() == before)
        pcPrefsChange();
    // Selecting comes after the filling above, whichever of the two ways filled the page.
    if (!quickFeedListName.isEmpty() && ActivePageName() == QLatin1String("tsQuickFeedLists")) {
        if (auto *quickLists = findChild<TQuickFeedListsPage *>())
            quickLists->SelectQuickFeedList(quickFeedListName);
    }
    if (!isVisible() && m_environment.Owner)
        placeOverOwner();
    show();
    raise();
    activateWindow();
}

void TfrmPreferences::placeOverOwner()
{
    const QWidget *owner = m_environment.Owner->window();
    const QScreen *screen = owner->screen();
    const QRect room = screen ? screen->availableGeometry() : owner->frameGeometry();
    // The frame around the window is the window manager's: the place is the frame's, its size the
    // window's with the frame it had (none before the first showing).
    // The window opens no smaller than its contents need.
    const QSize frame = frameGeometry().size() - size();
    // The size and place where the user left it, in this run or an earlier one, kept on the screen;
    // else its own size, centred on the owner.
    const AppContext *context = AppContext::current();
    const TUserPreferences *preferences = context ? context->UserPreferences.get() : nullptr;
    const bool sized =
        preferences && preferences->PreferencesWindowWidth > 0 && preferences->PreferencesWindowHeight > 0;
    const QSize wanted =
        sized ? QSize(preferences->PreferencesWindowWidth, preferences->PreferencesWindowHeight) : size();
    // The upper limit comes first and the minimum last, so the minimum wins on a small screen.
    // With 1366 x 728 of room, a frame of 16 x 39 and 1600 x 900 wanted, the limit gives 1350 x
    // 689.
    const QSize own = wanted.boundedTo(room.size() - frame).expandedTo(minimumSizeHint());
    resize(own);
    const bool left = preferences && preferences->PreferencesWindowLeft >= 0 && preferences->PreferencesWindowTop >= 0;
    // The stored offsets count from the corner of the owner's available screen: 100, 50 on a
    // screen starting at 1920, 0 gives 2020, 50. That rectangle has the window's own outer size,
    // so centring over it keeps its corner.
    const QRect over = left
        ? QRect(room.topLeft() + QPoint(preferences->PreferencesWindowLeft, preferences->PreferencesWindowTop),
                own + frame)
        : owner->frameGeometry();
    move(WindowCentredOver(own + frame, over, room).topLeft());
}

void TfrmPreferences::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    const AppContext *context = AppContext::current();
    if (!isVisible() || !screen() || !context || !context->UserPreferences)
        return;
    // Measured from the available area, as placeOverOwner reads it. A window 20 pixels left of
    // that area gives -20, stored as 0, since a negative offset would count as no place at all.
    const QPoint corner = frameGeometry().topLeft() - screen()->availableGeometry().topLeft();
    context->UserPreferences->PreferencesWindowLeft = std::max(0, corner.x());
    context->UserPreferences->PreferencesWindowTop = std::max(0, corner.y());
}

void TfrmPreferences::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const AppContext *context = AppContext::current();
    if (!isVisible() || !context || !context->UserPreferences)
        return;
    // The size without the frame, which is what resize() takes in placeOverOwner. The visibility
    // test above keeps sizes set before showing out of the preferences.
    context->UserPreferences->PreferencesWindowWidth = width();
    context->UserPreferences->PreferencesWindowHeight = height();
}

void TfrmPreferences::pcPrefsChange()
{
    TPreferencesPage *page = pageAt(pcPrefs->currentIndex());
    if (page && PreferencesFillingOf(page->objectName()) != PreferencesPageFilling::None)
        page->Fill();
}

void TfrmPreferences::oversett()
{
    setWindowTitle(TranslateKey("ConfigureTxt"));
    for (int index = 0; index < pcPrefs->count(); ++index) {
        TPreferencesPage *page = pageAt(index);
        page->Oversett();
        static const std::pair<const char *, const char *> captions[] = {
            {"tsDiagnostics", "DiagnosticsTxt"},
            {"tsUserBreeds", "MyBreedsTxt"},
            {"tsNutrients", "NutrientsTxt"},
            {"tsQuickFeedLists", "QuickFeedListTxt"},
            {"tsTreatments", "TreatmentsTxt"},
            {"tsRequirements", "RequirementsTxt"},
            {"tsAdvancedSettings", "AdvancedSettingsTxt"},
        };
        // A page matched neither here nor below keeps the object name that addTab gave it as tab
        // text.
        for (const auto &[name, key] : captions) {
            if (page->objectName() == QLatin1String(name))
                pcPrefs->setTabText(index, TranslateKey(key));
        }
        if (page->objectName() == QLatin1String("tsConsultantOrganisation"))
            pcPrefs->setTabText(index,
                                TranslateKey("ConsultantTxt") + QLatin1Char('/') + TranslateKey("OrganisationTxt"));
    }
}

void TfrmPreferences::showEvent(QShowEvent *event)
{
    // The logo and the captions are renewed at each showing, so changes made while the window was
    // hidden appear.
    if (auto *consultant = findChild<TConsultantPage *>())
        consultant->LoadLogo();
    oversett();
    QWidget::showEvent(event);
}

void TfrmPreferences::btnPrinterSetupClick()
{
    // Made at the first request and kept, so later set-ups work on the same printer. When none can
    // be made, nothing opens and the next click tries again.
    if (!m_printer)
        m_printer = MakeReportPrinter(QString());
    if (m_printer)
        m_printer->ExecPageSetupDialog(this, QStringLiteral("VandrelPrinterSetupDialog"));
}

void TfrmPreferences::ChangeRootFolder()
{
    DataRootRelocator::Steps steps;
    steps.SaveAndCloseObjectWindows = m_environment.SaveAndCloseObjectWindows;
    steps.LockNewRoot = m_environment.LockNewDataRoot;
    steps.UnlockNewRoot = m_environment.UnlockNewDataRoot;
    if (DataRootRelocator(std::move(steps)).ChangeRootFolder() == DataRootRelocator::Outcome::Moved
        && m_environment.DataRootMoved)
        m_environment.DataRootMoved();
    // Listed again whatever the outcome, and after DataRootMoved has run.
    if (auto *diagnostics = findChild<TDiagnosticsPage *>())
        diagnostics->ListDataPaths();
}
