#pragma once

#include "foundation/feed_enumerations.h"
#include "presentation/feed_edit_session.h"
#include "presentation/feed_list_window_rules.h"
#include "widgets/object_window.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class AnalysisAcceptor;
class FeedListDirectory;
class FeedListLookups;
class QTabWidget;
class TChangeNotifier;
class TFeed;
class TFeedList;
class TFeedListCopyPage;
class TFeedListComparePage;
class TFeedListExportPage;
class TFeedListNewFeedPage;
class TFeedListPricesPage;
class TFeedListSummaryPage;
class TFeedPage;

// The feed-list window: one feed list with its summary, its feeds one at a time
// on the feed page, and its export file. A child window of the main window's
// work area; the list's window registry creates and finds it. The window does
// not own its list.
//
// The copy, new-feed, prices and compare pages are hosted here (their tabs
// follow the list's kind) and are filled by their own page classes.
class TfrmFeedListInfo : public QWidget, public ObjectWindow
{
    Q_OBJECT

public:
    explicit TfrmFeedListInfo(TFeedList &list, QWidget *parent = nullptr);
    ~TfrmFeedListInfo() override;

    TFeedList &FeedList() { return OFL; }
    TFeedEditSession &EdFeed() { return m_session; }

    // What the window does each time its list shows it: no line selected, the
    // summary page built, the feed tab hidden.
    void FormShow();
    // Builds the page that is active.
    void pcFormChange();
    TFeedListPage ActivePage() const;
    // Makes the page active and builds it.
    void SetActivePage(TFeedListPage page);
    void UpdateTabVisibility();
    // Copies the feed page's controls into the feed being edited (before the list
    // is saved).
    void ControlsToFeed();
    void Oversett();

    // Opens the feed on the feed page (the window owns it until it is accepted or
    // cancelled).
    void OpenFeed(std::unique_ptr<TFeed> feed);
    // Replaces the feed being edited by a new own feed, not yet on the page.
    void NewEditFeed();
    // Reads a laboratory's analysis file through the acceptor into a new own feed and opens it on
    // the feed page; the feed keeps the analysis date when the user accepts it. False when the
    // file was refused (the user was told) or the user cancelled.
    bool ImportAnalysedFeed(const QString &fileName, AnalysisAcceptor &acceptor);
    // The feed page's accept and cancel.
    TFeedAcceptOutcome AcceptFeed();
    void CancelFeed();

    // The other feed lists the copy and prices pages take from and give to; none leaves them
    // without donors and recipients.
    void SetFeedLists(const FeedListDirectory *lists);

    // Shows changes announced elsewhere, until it closes: a change of its list (ShowListChanges), of
    // the copy page's donor, or of the language (the captions). Prices its prices page gives other
    // lists are announced, and so are the window's own changes of lists: lines its copy page copied
    // or deleted, a new feed accepted into its list, and an edited feed (every list holding it).
    void Subscribe(TChangeNotifier &changes);
    // Shows its list as it is now after a change made elsewhere (another window's price share, a
    // menu command): the header, and the active page where it shows the list's lines or prices:
    // the summary, the prices, the copy page's list, the compare page's feeds, the export page's
    // ticks and the feed page's price. The feed being edited on the feed and new-feed pages is left as it is, and the
    // summary is built anew when the window comes back to it.
    void ShowListChanges();

    // ObjectWindow. The cells write the list as they are edited; a feed on the feed page
    // reaches it only when accepted, so there is nothing more to write.
    void WriteEdits() override {}
    // A list of its own file is saved to it when changed; the list then counts as unchanged.
    bool KeepEdits() override;
    // The name is not edited in the window: the window comes to the summary page.
    void FocusName() override;
    void TakeNewName(const QString &name) override;

    // Set by the settings window when it opens a quick list for editing: closing the window shows
    // the settings window again, on the page it left for the edit.
    bool StartfrmPrefOnClose = false;
    // The window as the settings window's editor of a quick list: the copy page active, the
    // summary, compare, new-feed and feed tabs hidden, StartfrmPrefOnClose set.
    void ShowAsQuickFeedListEditor();

    // Set by the shell: the feed lists of the main window, which the template pickers offer (the
    // window's own list alone while none is set), and the main window's new-feed-mix command.
    FeedListLookups *Lookups = nullptr;
    std::function<void()> NewFeedMixCommand;
    // The energy/protein countries the compare page offers (the main window's choices).
    std::function<QStringList()> RequirementCountryChoices;
    // The feed lists the pickers offer.
    FeedListLookups &TemplateListLookups();
    // The new-feed page's way without an analysis, from its first step.
    void StartNewFeedWithoutAnalysis();
    TFeedListNewFeedPage &NewFeedPage() { return *m_newFeedPage; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void feedChosen(int feedID);
    // Opens the new feed made on the new-feed page on the feed page; a feed without dry matter is
    // entered per kg dry matter, starting with its dry matter.
    void openCreatedFeed(std::unique_ptr<TFeed> feed);
    std::optional<int> pickTemplateFeed(TFeedType type);
    void showSummaryWithoutRebuild();
    // The window's list and every other list of the directory that holds the feed.
    QStringList listsHoldingFeed(int feedID) const;
    // Tells the other windows that the lists changed through this window.
    void announceListsChanged(const QStringList &names);

    TFeedList &OFL;
    const TFeedListKind m_kind;
    QPointer<TChangeNotifier> m_changes;
    const FeedListDirectory *m_lists = nullptr;
    bool m_announcing = false; // while the window announces its own change
    TFeedEditSession m_session;
    bool m_feedTabShown = false;
    bool m_summaryStale = false; // the list changed while another page was open
    QTabWidget *pcForm = nullptr;
    TFeedListSummaryPage *m_summaryPage = nullptr;
    TFeedPage *m_feedPage = nullptr;
    TFeedListExportPage *m_exportPage = nullptr;
    TFeedListNewFeedPage *m_newFeedPage = nullptr;
    TFeedListCopyPage *m_copyPage = nullptr;
    TFeedListPricesPage *m_pricesPage = nullptr;
    TFeedListComparePage *m_comparePage = nullptr;
    std::unique_ptr<FeedListLookups> m_ownListLookups;
};
