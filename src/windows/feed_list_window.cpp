/*
 * Hosts the pages of one feed list in a tab widget and passes control between them. A page change
 * goes through pcFormChange, which loads the page now shown and then works out which tabs are
 * visible. The feed being worked on lives in m_session, which must be open before the feed page is
 * selected; accepting or cancelling it leads back to the summary, unless the session refuses to
 * let it go. After Subscribe, list changes go out to and come in from a shared notifier, and
 * m_announcing is set while announceListsChanged sends, so that the window ignores those messages.
 */
#include "windows/feed_list_window.h"

#include "foundation/app_context.h"
#include "foundation/message_dialogs.h"
#include "foundation/prompter.h"
#include "foundation/shell_windows.h"
#include "foundation/translate_text.h"
#include "foundation/truth_and_letters.h"
#include "nutrition/analysis_acceptance.h"
#include "nutrition/feed.h"
#include "nutrition/feed_collection.h"
#include "nutrition/feed_list.h"
#include "nutrition/feed_list_directory.h"
#include "presentation/change_notifier.h"
#include "widgets/picture_icons.h"
#include "widgets/scrolling_body.h"
#include "widgets/select_user_template_dialog.h"
#include "windows/feed_list_analysis_import.h"
#include "windows/feed_list_compare_page.h"
#include "windows/feed_list_copy_page.h"
#include "windows/feed_list_export_page.h"
#include "windows/feed_list_new_feed_page.h"
#include "windows/feed_list_prices_page.h"
#include "windows/feed_list_summary_page.h"
#include "windows/feed_page.h"
#include "windows/one_feed_list_lookups.h"

#include <QCloseEvent>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
// The -1 of the first entry is not looked up as a picture, because the constructor takes the
// list's own icon for index 0.
struct PageEntry
{
    const char *name;
    int picture;
};
// The pages in page order with the pictures of their tabs (the summary tab
// shows the list's icon).
constexpr PageEntry PageEntries[FeedListPageCount] = {
    {"tsFeedList", -1},   {"tsCopyFeeds", 10},    {"tsFeed", 35},         {"tsNewFeed", 23},
    {"tsFeedPrices", 90}, {"tsCompareFeeds", 17}, {"tsExportImport", 83},
};
} // namespace

// The pages and the session are handed the same list, which must outlive the window. The kind is
// worked out once here and is not followed if the list changes kind later.
TfrmFeedListInfo::TfrmFeedListInfo(TFeedList &list, QWidget *parent)
    : QWidget(parent), OFL(list), m_kind(FeedListKindOf(list)), m_session(list)
{
    setObjectName(QStringLiteral("frmFeedListInfo"));
    setMinimumSize(1015, 615);
    setWindowIcon(PictureIcon(FeedListKindPicture(m_kind)));
    pcForm = new QTabWidget(this);
    pcForm->setObjectName(QStringLiteral("pcForm"));
    pcForm->setIconSize(QSize(20, 20));
    m_summaryPage = new TFeedListSummaryPage(list, pcForm);
    m_feedPage = new TFeedPage(m_session, pcForm);
    m_exportPage = new TFeedListExportPage(list, pcForm);
    m_newFeedPage = new TFeedListNewFeedPage(list, pcForm);
    m_comparePage = new TFeedListComparePage(list, pcForm);
    m_copyPage = new TFeedListCopyPage(list, pcForm);
    m_pricesPage = new TFeedListPricesPage(list, pcForm);
    // Each page lands at the tab index equal to its TFeedListPage value. ActivePage and
    // SetActivePage cast between the two, so the order of PageEntries, the enum and the tabs must
    // stay in step. The casts to QWidget * give the branches of the conditional a common type.
    for (int index = 0; index < FeedListPageCount; ++index) {
        QWidget *page = index == int(TFeedListPage::Summary) ? m_summaryPage
            : index == int(TFeedListPage::Feed)              ? m_feedPage
            : index == int(TFeedListPage::Export)            ? static_cast<QWidget *>(m_exportPage)
            : index == int(TFeedListPage::NewFeed)           ? static_cast<QWidget *>(m_newFeedPage)
            : index == int(TFeedListPage::Copy)              ? static_cast<QWidget *>(m_copyPage)
            : index == int(TFeedListPage::Prices)            ? static_cast<QWidget *>(m_pricesPage)
            : index == int(TFeedListPage::Compare)           ? static_cast<QWidget *>(m_comparePage)
                                                             : new QWidget(pcForm);
        page->setObjectName(QString::fromLatin1(PageEntries[index].name));
        const int picture = index == 0 ? OFL.FeedListIcon() : PageEntries[index].picture;
        pcForm->addTab(page, PictureIcon(picture), QString());
    }
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The pages scroll where the window is smaller than they need.
    layout->addWidget(ScrollingBody(pcForm, this));

    // Connected only after the tabs are added: the first addTab makes its page current and emits
    // currentChanged, which would otherwise run pcFormChange before the window is complete.
    connect(pcForm, &QTabWidget::currentChanged, this, [this] { pcFormChange(); });
    connect(m_summaryPage, &TFeedListSummaryPage::FeedChosen, this, [this](int feedID) { feedChosen(feedID); });
    connect(m_feedPage, &TFeedPage::AcceptRequested, this, [this] { AcceptFeed(); });
    connect(m_feedPage, &TFeedPage::CancelRequested, this, [this] { CancelFeed(); });
    connect(m_newFeedPage, &TFeedListNewFeedPage::OwnAnalysedFeedRequested, this,
            [this] { ImportAnalysedFeedWithDialogs(*this); });
    connect(m_copyPage, &TFeedListCopyPage::ListChanged, this, [this] {
        UpdateTabVisibility();
        announceListsChanged({OFL.FeedListName});
    });
    connect(m_pricesPage, &TFeedListPricesPage::Finished, this, [this] { SetActivePage(TFeedListPage::Summary); });
    // The command is looked up at the click, so it may be set after construction; while it is
    // unset the request does nothing.
    connect(m_newFeedPage, &TFeedListNewFeedPage::FeedMixRequested, this, [this] {
        if (NewFeedMixCommand)
            NewFeedMixCommand();
    });
    connect(m_newFeedPage, &TFeedListNewFeedPage::Cancelled, this, [this](bool rebuildSummary) {
        if (rebuildSummary)
            SetActivePage(TFeedListPage::Summary);
        else
            showSummaryWithoutRebuild();
    });
    // The inner call reads the window's own callback each time, so the owner can set it later.
    // Until then the page gets an empty list of choices.
    m_comparePage->RequirementCountryChoices = [this] {
        return RequirementCountryChoices ? RequirementCountryChoices() : QStringList();
    };
    // The choice is the program's: the other windows and the main window follow.
    connect(m_comparePage, &TFeedListComparePage::RequirementCountryChosen, this, [this] {
        if (m_changes)
            m_changes->AnnounceRequirementCountryChanged();
    });
    m_newFeedPage->PickTemplateFeed = [this](TFeedType type) { return pickTemplateFeed(type); };
    m_newFeedPage->CreateFeed = [this](std::unique_ptr<TFeed> feed) { openCreatedFeed(std::move(feed)); };
    Oversett();
    FormShow();
}

TfrmFeedListInfo::~TfrmFeedListInfo() = default;

void TfrmFeedListInfo::FormShow()
{
    // This layout is static and thus shared by the comparison pages of all feed-list windows:
    // showing one window resets it for the others too.
    TFeedListComparePage::SharedLayout = TComparisonLayout::FeedsInRows;
    OFL.ClearFeedSelections();
    m_feedTabShown = false;
    m_pricesPage->ResetSortOrder();
    {
        // With the signal blocked, the explicit pcFormChange below runs exactly once. Relying on
        // the signal would fail when the summary is already current, since an unchanged index
        // emits nothing.
        const QSignalBlocker blocker(pcForm);
        pcForm->setCurrentIndex(int(TFeedListPage::Summary));
    }
    pcFormChange();
    // Clears just the minimized and maximized bits and keeps the other state flags.
    setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
}

TFeedListPage TfrmFeedListInfo::ActivePage() const
{
    return TFeedListPage(pcForm->currentIndex());
}

void TfrmFeedListInfo::SetActivePage(TFeedListPage page)
{
    // Setting the index that is already current emits no signal, so the page is loaded by hand.
    // Asking for the active page is therefore a way to reload it.
    if (pcForm->currentIndex() == int(page)) {
        pcFormChange();
        return;
    }
    pcForm->setCurrentIndex(int(page)); // the page change builds it
}

void TfrmFeedListInfo::UpdateTabVisibility()
{
    // Going to the summary or the comparison drops the feed tab until OpenFeed shows it again; on
    // the other pages m_feedTabShown keeps its value.
    const TFeedListPage active = ActivePage();
    if (active == TFeedListPage::Summary || active == TFeedListPage::Compare)
        m_feedTabShown = false;
    TFeedListTabs tabs = FeedListTabVisibility(m_kind, active, m_feedTabShown);
    // As a quick-list editor the window hides these four tabs whatever the general rules say.
    if (StartfrmPrefOnClose) {
        for (const TFeedListPage page :
             {TFeedListPage::Summary, TFeedListPage::Compare, TFeedListPage::NewFeed, TFeedListPage::Feed})
            tabs.Visible[int(page)] = false;
    }
    // Hiding the current tab makes QTabWidget move to another one and emit currentChanged. Without
    // the blocker that would call pcFormChange, which itself ends in this method.
    const QSignalBlocker blocker(pcForm);
    for (int index = 0; index < FeedListPageCount; ++index)
        pcForm->setTabVisible(index, tabs.Visible[index]);
}

void TfrmFeedListInfo::ShowAsQuickFeedListEditor()
{
    // Set before the page change, because the tab visibility worked out during that change already
    // depends on it. closeEvent reads it as well.
    StartfrmPrefOnClose = true;
    SetActivePage(TFeedListPage::Copy);
    UpdateTabVisibility();
}

void TfrmFeedListInfo::pcFormChange()
{
    switch (ActivePage()) {
    case TFeedListPage::Summary:
        m_summaryPage->Load();
        m_summaryStale = false;
        break;
    case TFeedListPage::Feed:
        // The feed tab can be chosen with no feed in the session. The user is told and sent to the
        // summary; the early return is enough because showSummaryWithoutRebuild updates the tabs
        // itself.
        if (!m_session.IsOpen()) {
            ShowClassicMessage(TranslateKey("FeedNotSelectedTxt"));
            showSummaryWithoutRebuild();
            return;
        }
        m_feedPage->Load();
        break;
    case TFeedListPage::Copy:
        m_copyPage->Load();
        break;
    case TFeedListPage::Prices:
        m_pricesPage->Load();
        break;
    case TFeedListPage::NewFeed:
        m_newFeedPage->Load();
        break;
    case TFeedListPage::Compare:
        m_comparePage->Load();
        break;
    case TFeedListPage::Export:
        m_exportPage->Load();
        break;
    default:
        break;
    }
    UpdateTabVisibility();
}

// Returns to the summary with its trees as they were, which spares filling them again. The signal
// is blocked because pcFormChange would call Load; only a summary marked stale is loaded here.
void TfrmFeedListInfo::showSummaryWithoutRebuild()
{
    m_feedTabShown = false;
    {
        const QSignalBlocker blocker(pcForm);
        pcForm->setCurrentIndex(int(TFeedListPage::Summary));
    }
    // A summary the list has changed under since it was built is built anew all the same.
    if (m_summaryStale) {
        m_summaryPage->Load();
        m_summaryStale = false;
    }
    UpdateTabVisibility();
}

// The feed is taken from the merged collection rather than from OFL. If there is no such
// collection, or it lacks the ID, the window stays as it is.
void TfrmFeedListInfo::feedChosen(int feedID)
{
    const TFeedCollection *merged = TFeedList::MergedFeedCollection();
    if (!merged || !merged->HasFeed(feedID))
        return;
    OpenFeed(merged->GetFeedCopy(feedID));
}

void TfrmFeedListInfo::OpenFeed(std::unique_ptr<TFeed> feed)
{
    // The session must be open before the page change: pcFormChange would otherwise report that no
    // feed is selected and go back to the summary. If the feed page is already active,
    // SetActivePage reloads it with the new feed.
    m_session.Open(std::move(feed));
    m_feedTabShown = true;
    {
        const QSignalBlocker blocker(pcForm);
        pcForm->setTabVisible(int(TFeedListPage::Feed), true);
    }
    SetActivePage(TFeedListPage::Feed);
}

// Replaces the feed in the session without changing page or showing the feed tab; the caller does
// that if it is wanted.
void TfrmFeedListInfo::NewEditFeed()
{
    m_session.Open(TFeedList::GetInitializedNewEditFeed());
}

// Lookups set from outside take precedence. Otherwise the window makes its own for this one list
// at the first call and keeps them, so the reference returned must not be used after the window is
// gone.
FeedListLookups &TfrmFeedListInfo::TemplateListLookups()
{
    if (Lookups)
        return *Lookups;
    if (!m_ownListLookups)
        m_ownListLookups = std::make_unique<OneFeedListLookups>(OFL);
    return *m_ownListLookups;
}

std::optional<int> TfrmFeedListInfo::pickTemplateFeed(TFeedType type)
{
    TfrmSelectUserTemplate picker(TemplateListLookups(), this);
    return picker.PickTemplateFeed(&OFL, type);
}

void TfrmFeedListInfo::StartNewFeedWithoutAnalysis()
{
    // A page already shown is left alone, since SetActivePage would load it again.
    if (ActivePage() != TFeedListPage::NewFeed)
        SetActivePage(TFeedListPage::NewFeed);
    m_newFeedPage->btnCreateFeedWithMissingAnalysisClick();
}

void TfrmFeedListInfo::openCreatedFeed(std::unique_ptr<TFeed> feed)
{
    // Name and dry matter are read first because the move in OpenFeed leaves the pointer empty.
    const QString name = feed->FeedName;
    const bool withoutDryMatter = feed->DryMatter == 0.0;
    OpenFeed(std::move(feed));
    ShowClassicMessage(AnalysedFeedReadyText(name));
    // A dry matter of exactly 0 means the value is still to be entered. The session switches to
    // the per-kg-DM basis, the page is redrawn on it, and the focus goes to the dry matter field,
    // after the message so that the user can type at once.
    if (withoutDryMatter) {
        m_session.ShowPerKgDM(true);
        m_feedPage->ShowSessionBasis();
        m_feedPage->Refresh();
        m_feedPage->FocusDryMatter();
    }
}

// Returns false, with the session and the page untouched, when no feed could be read. On true the
// feed is only open for editing; it is stored through AcceptFeed.
bool TfrmFeedListInfo::ImportAnalysedFeed(const QString &fileName, AnalysisAcceptor &acceptor)
{
    std::unique_ptr<TFeed> feed = ReadAnalysedFeed(fileName, &OFL, acceptor);
    if (!feed)
        return false;
    const QString name = feed->FeedName;
    OpenFeed(std::move(feed));
    // Must follow OpenFeed, so that it applies to the session holding the imported feed.
    m_session.KeepDateOnAccept();
    ShowClassicMessage(AnalysedFeedReadyText(name));
    return true;
}

TFeedAcceptOutcome TfrmFeedListInfo::AcceptFeed()
{
    if (!m_session.IsOpen())
        return TFeedAcceptOutcome::NoFeed;
    // Ends open cell edits before the session reads the page's controls, so that a value still in
    // an editor is not passed over.
    m_feedPage->EndTableEdits();
    QString nameShown;
    // Read before Accept, after which the session's feed is no longer relied on. The ID is used
    // only for a feed that existed already.
    const int feedID = m_session.Feed()->VarnokID;
    const TFeedAcceptOutcome outcome = m_session.Accept(m_feedPage->Controls(), nameShown);
    // A new feed concerns this list alone, whereas a changed one concerns each list found to hold
    // the same ID. The announcement goes out before the page changes.
    if (outcome == TFeedAcceptOutcome::StoredNew)
        announceListsChanged({OFL.FeedListName});
    else if (outcome == TFeedAcceptOutcome::StoredExisting)
        announceListsChanged(listsHoldingFeed(feedID));
    // The feed was not let go: the page stays open and shows the name and basis the session now
    // has. Any other outcome leads to the summary, which SetActivePage loads afresh.
    if (outcome == TFeedAcceptOutcome::Stays) {
        m_feedPage->ShowName(nameShown);
        m_feedPage->ShowSessionBasis();
        m_feedPage->Refresh();
        return outcome;
    }
    m_feedTabShown = false;
    SetActivePage(TFeedListPage::Summary);
    return outcome;
}

// Clears the page and stores nothing, so the summary trees can be shown again as they were.
void TfrmFeedListInfo::CancelFeed()
{
    m_feedPage->Clear();
    showSummaryWithoutRebuild();
}

void TfrmFeedListInfo::ControlsToFeed()
{
    if (m_session.IsOpen())
        m_feedPage->ControlsToFeed();
}

// Runs at construction and on each language change. The tab texts belong to the window; each page
// then translates its own controls.
void TfrmFeedListInfo::Oversett()
{
    pcForm->setTabText(int(TFeedListPage::Summary), TranslateKey("SummaryTxt"));
    pcForm->setTabText(int(TFeedListPage::Feed),
                       TranslateKey("WorkWithTxt") + QLatin1Char(' ') + LowerCaseFirstLetter(TranslateKey("FeedTxt")));
    pcForm->setTabText(int(TFeedListPage::Copy), TranslateKey("FeedListTxt"));
    pcForm->setTabText(int(TFeedListPage::NewFeed), TranslateKey("CreateNewFeedTxt"));
    pcForm->setTabText(int(TFeedListPage::Prices), UpperCaseFirstLetter(TranslateKey("FeedPricesTxt")));
    pcForm->setTabText(int(TFeedListPage::Compare),
                       QLatin1Char(' ') + TranslateKey("FeedComparisonTxt") + QLatin1Char(' '));
    pcForm->setTabText(int(TFeedListPage::Export), TranslateKey("ExportTxt"));
    m_summaryPage->Oversett();
    m_feedPage->Oversett();
    m_exportPage->Oversett();
    m_newFeedPage->Oversett();
    m_comparePage->Oversett();
    m_copyPage->Oversett();
    m_pricesPage->Oversett();
}

void TfrmFeedListInfo::SetFeedLists(const FeedListDirectory *lists)
{
    // Until a directory is set, listsHoldingFeed can name only the window's own list.
    m_lists = lists;
    m_copyPage->SetFeedLists(lists);
    m_pricesPage->SetFeedLists(lists);
}

namespace {
// A list of its own, saved to its own file: not one a stable, the user's feeds, the quick lists
// or the feed service keep.
bool FeedListKeepsItsOwnFile(const TFeedList &list)
{
    return !list.OwnerStable && !list.IsStableFeedList && !list.IsGuarantyFeedList && !list.IsUserFeedList
        && !list.IsQuickFeedList && !list.IsOpenSourceFeedList;
}
} // namespace

// Writes the list only if it has a file of its own and its checksum differs from StartChecksum.
// For other lists nothing is written here, and only the checksum is moved up. With 10 at the start
// and 12 now, an own-file list is saved and StartChecksum becomes 12; a second call without
// further edits writes nothing. A failed save returns false and leaves StartChecksum alone, so the
// list still counts as changed.
bool TfrmFeedListInfo::KeepEdits()
{
    if (FeedListKeepsItsOwnFile(OFL) && OFL.CheckSumNow() != OFL.StartChecksum) {
        // Only a list that reached its file counts as kept; otherwise its window still asks. The
        // list tells a failed save itself.
        if (!OFL.SaveToFile(OFL.FeedListFileName()))
            return false;
    }
    OFL.StartChecksum = OFL.CheckSumNow();
    return true;
}

void TfrmFeedListInfo::FocusName()
{
    SetActivePage(TFeedListPage::Summary);
}

// The name given here only sets the window title. The header reads it from the list, which must
// have been renamed before this call.
void TfrmFeedListInfo::TakeNewName(const QString &name)
{
    setWindowTitle(name);
    m_summaryPage->UpdateFeedListHeader();
}

// Call it once for each window: every call adds the connections again, and the handlers would then
// run twice. The notifier must outlive its use through m_changes.
void TfrmFeedListInfo::Subscribe(TChangeNotifier &changes)
{
    m_changes = &changes;
    connect(&changes, &TChangeNotifier::FeedListChanged, this, [this](const QString &name) {
        if (m_announcing)
            return; // the window shows its own change already
        // A change to this window's list updates the active page. A change to another list matters
        // only while the copy page is open, where that list may be the donor.
        if (name == OFL.FeedListName)
            ShowListChanges();
        else if (ActivePage() == TFeedListPage::Copy)
            m_copyPage->ShowDonorChanges(name);
    });
    // These go out without m_announcing, so if this window's own list is among the names, the
    // window answers that message like any other.
    connect(m_pricesPage, &TFeedListPricesPage::OtherListsChanged, this, [this](const QStringList &names) {
        if (!m_changes)
            return;
        for (const QString &name : names)
            m_changes->AnnounceFeedListChanged(name);
    });
    connect(&changes, &TChangeNotifier::LanguageChanged, this, &TfrmFeedListInfo::Oversett);
    // The header names the requirement system the list's values are read with.
    connect(&changes, &TChangeNotifier::RequirementCountryChanged, this, [this] {
        m_summaryPage->UpdateFeedListHeader();
        m_comparePage->ShowRequirementSetup();
    });
}

QStringList TfrmFeedListInfo::listsHoldingFeed(int feedID) const
{
    // The own list comes first without a check that it holds the feed. The others are looked up by
    // name: a name that finds no list is skipped, OFL is recognised by its address, and a name
    // already collected is not added twice. If lists B and C exist and only C holds the feed, the
    // result is the own list and C.
    QStringList names{OFL.FeedListName};
    if (!m_lists)
        return names;
    for (const QString &name : m_lists->GetAllFeedListNames() + m_lists->QuickFeedListNames()) {
        const TFeedList *list = m_lists->FindFeedListOrQuickList(name);
        if (list && list != &OFL && list->HasFeed(feedID) && !names.contains(name))
            names << name;
    }
    return names;
}

void TfrmFeedListInfo::announceListsChanged(const QStringList &names)
{
    // The flag works because the notifier's direct signals run their handlers before the call
    // returns. It also stops a nested announcement from a handler, which would otherwise clear the
    // flag too early.
    if (!m_changes || m_announcing)
        return;
    m_announcing = true;
    for (const QString &name : names)
        m_changes->AnnounceFeedListChanged(name);
    m_announcing = false;
}

// Updates the header at once but only the active page's contents. The other pages load when they
// are selected, and the summary is marked stale because showSummaryWithoutRebuild would otherwise
// skip its load. A change arriving on the price page thus reaches the trees at the next return to
// the summary.
void TfrmFeedListInfo::ShowListChanges()
{
    m_summaryPage->UpdateFeedListHeader();
    m_summaryStale = ActivePage() != TFeedListPage::Summary;
    switch (ActivePage()) {
    case TFeedListPage::Summary:
        m_summaryPage->Load();
        break;
    case TFeedListPage::Prices:
        m_pricesPage->ShowListChanges();
        break;
    case TFeedListPage::Copy:
        m_copyPage->ShowListChanges();
        break;
    case TFeedListPage::Export:
        m_exportPage->ShowListChanges();
        break;
    case TFeedListPage::Feed:
        m_feedPage->ShowListPrice();
        break;
    case TFeedListPage::Compare:
        m_comparePage->ShowListChanges();
        break;
    default:
        // The new-feed page shows no line of the list.
        break;
    }
}

// A refusal from FeedListMayClose keeps the window open with its notifier connections intact. They
// are dropped only once closing is certain, and m_changes itself keeps its value.
void TfrmFeedListInfo::closeEvent(QCloseEvent *event)
{
    // An edit still in the cells counts as a change of the list's feed only once
    // accepted; the question is about the list.
    if (!FeedListMayClose(OFL)) {
        event->ignore();
        return;
    }
    // A closed window is told of no more changes.
    if (m_changes)
        m_changes->disconnect(this);
    event->accept();
    // An editor opened through ShowAsQuickFeedListEditor leads back to the settings window,
    // provided the shell windows exist at that moment.
    if (StartfrmPrefOnClose) {
        // The settings command again: the settings window on the page it left.
        if (ShellWindows *windows = CurrentShellWindows())
            windows->ShowPreferencesPage(QString());
    }
}
