/*
 * Holds the three mix pages together and decides which of them may show. The pages edit the mix
 * list directly and signal changes, on which UpdateMixPages sets tabs and buttons from the list's
 * count and total weight. A change of page runs pcFormChange, which prepares the page or sends the
 * user to one that must come first. A checksum and a snapshot, taken at the start and renewed by
 * markSaved, let closing notice unsaved changes and undo them.
 */
#include "windows/feed_mix_window.h"

#include "foundation/line_end.h"
#include "foundation/message_dialogs.h"
#include "foundation/translate_text.h"
#include "foundation/vandrel_date.h"
#include "nutrition/feed_list.h"
#include "platform/named_control.h"
#include "widgets/picture_icons.h"
#include "widgets/scrolling_body.h"
#include "windows/feed_mix_composition_page.h"
#include "windows/feed_mix_save_page.h"
#include "windows/feed_mix_selection_page.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
// The mix list's picture, in the window's icon and the list's flag.
constexpr int FeedMixPicture = 34;
} // namespace

TFeedMixWindow::TFeedMixWindow(TFeedList &mix, const TFeedMixEnvironment &environment, TMixTestState &testState,
                               QWidget *parent)
    : QWidget(parent), OFL(mix), m_environment(environment), m_snapshot(mix), m_startChecksum(mix.CheckSumNow())
{
    setObjectName(QStringLiteral("frmFeedCalculator"));
    // Room for the mix table beside its analysis; the window registry lowers it where the work
    // area is smaller.
    setMinimumSize(980, 560);
    setWindowIcon(PictureIcon(FeedMixPicture));

    auto *paFormHeader = NewNamed<QWidget>("paFormHeader", this);
    auto *header = new QHBoxLayout(paFormHeader);
    header->setContentsMargins(4, 4, 4, 0);
    btnSaveList = NewNamed<QPushButton>("btnSaveList", paFormHeader);
    btnCopyList = NewNamed<QPushButton>("btnCopyList", paFormHeader);
    btnPrint = NewNamed<QPushButton>("btnPrint", paFormHeader);
    header->addWidget(btnSaveList);
    header->addWidget(btnCopyList);
    header->addStretch();
    header->addWidget(btnPrint);

    pcForm = NewNamed<QTabWidget>("pcForm", this);
    m_selection = new TFeedMixSelectionPage(OFL, m_environment, pcForm);
    // The analysis carries the name the mix feed is to have.
    m_composition = new TFeedMixCompositionPage(
        OFL, m_environment, [this] { return m_save->FeedName(); }, pcForm);
    // The callback given to the composition page reads m_save when it is called, so it must not
    // run before this line.
    m_save = new TFeedMixSavePage(OFL, m_environment, testState, pcForm);
    // The tabs must be added in the order of the Page values, because ActivePage casts the tab
    // index straight to Page.
    pcForm->addTab(m_selection, QString());
    pcForm->addTab(m_composition, QString());
    pcForm->addTab(m_save, QString());

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(paFormHeader);
    // The pages scroll where the window is smaller than they need.
    layout->addWidget(ScrollingBody(pcForm, this));

    // Connected after the tabs are added: the first addTab changes the current index and would
    // otherwise run pcFormChange during construction.
    connect(pcForm, &QTabWidget::currentChanged, this, [this] { pcFormChange(); });
    connect(btnSaveList, &QPushButton::clicked, this, [this] { btnSaveListClick(false); });
    connect(btnCopyList, &QPushButton::clicked, this, [this] { btnSaveListClick(true); });
    connect(btnPrint, &QPushButton::clicked, m_composition, &TFeedMixCompositionPage::PrintAnalysis);
    connect(m_selection, &TFeedMixSelectionPage::ComponentsChanged, this, [this] {
        m_composition->ShowTotalAndCost();
        UpdateMixPages();
    });
    connect(m_selection, &TFeedMixSelectionPage::SelectionDone, this, [this] { SetActivePage(MixingPage); });
    connect(m_composition, &TFeedMixCompositionPage::AmountsChanged, this, [this] { UpdateMixPages(); });
    FormShow();
}

void TFeedMixWindow::FormShow()
{
    setWindowTitle(OFL.FeedListName);
    setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    {
        // Without the blocker, a switch of page would run pcFormChange before the pages are reset.
        const QSignalBlocker blocker(pcForm);
        pcForm->setCurrentIndex(SelectionPage);
    }
    m_selection->Reset();
    m_composition->Reset();
    m_save->Reset();
    Oversett();
    UpdateMixPages();
    // Must follow UpdateMixPages, which sets this button too. Printing stays off until the mixing
    // page is prepared or a later update enables it.
    btnPrint->setEnabled(false);
}

void TFeedMixWindow::Oversett()
{
    pcForm->setTabText(SelectionPage, TranslateKey("SelectFeedTxt"));
    pcForm->setTabText(MixingPage, TranslateKey("ComposeFeedMixTxt"));
    pcForm->setTabText(SavePage, TranslateKey("SaveAndTestFeedMixTxt"));
    btnSaveList->setText(TranslateKey("SaveFeedMixTxt"));
    btnSaveList->setToolTip(TranslateKey("SaveMixAsFeedListTxt"));
    btnCopyList->setText(TranslateKey("CopyTxt"));
    btnPrint->setText(TranslateKey("PrintTxt"));
    m_selection->Oversett();
    m_composition->Oversett();
    m_save->Oversett();
}

void TFeedMixWindow::UpdateMixPages()
{
    // The leading :: picks the free function; the member of the same name would hide it.
    const TMixPages pages = ::UpdateMixPages(OFL.Count(), OFL.TotalKiloFeed());
    // Hiding the current tab makes the tab widget move to another one, and with signals blocked
    // pcFormChange does not hear of it. Comparing the index afterwards reveals such a move.
    const int shownBefore = pcForm->currentIndex();
    {
        const QSignalBlocker blocker(pcForm);
        pcForm->setTabVisible(MixingPage, pages.MixingTab);
        pcForm->setTabVisible(SavePage, pages.SaveTab);
    }
    m_selection->ShowSelectionDone(pages.SelectionOkVisible);
    btnPrint->setEnabled(pages.PrintAndSaveListEnabled);
    btnSaveList->setEnabled(pages.PrintAndSaveListEnabled);
    // A page whose tab went away gives way to the selection page, prepared as always.
    if (pages.BackToSelection || pcForm->currentIndex() != shownBefore || !pcForm->isTabVisible(pcForm->currentIndex()))
        SetActivePage(SelectionPage);
}

TFeedMixWindow::Page TFeedMixWindow::ActivePage() const
{
    return Page(pcForm->currentIndex());
}

void TFeedMixWindow::SetActivePage(Page page)
{
    // setCurrentIndex sends no signal when the index stays the same, so the page is prepared
    // directly.
    if (pcForm->currentIndex() == page) {
        pcFormChange();
        return;
    }
    pcForm->setCurrentIndex(page); // the page change prepares it
}

void TFeedMixWindow::pcFormChange()
{
    switch (ActivePage()) {
    case MixingPage:
        if (OFL.Count() == 0) {
            ShowClassicMessage(TranslateKey("NoFeedsSelectedTxt"));
            // Changing the page from here enters pcFormChange again for the new page, so this call
            // must return at once and not prepare the page just left.
            SetActivePage(SelectionPage);
            return;
        }
        m_composition->Prepare();
        btnPrint->setEnabled(true);
        break;
    case SavePage:
        // The mix feed takes the mix's feed type: without one, the mixing page suggests it first.
        if (!m_composition->HasFeedType()) {
            SetActivePage(MixingPage);
            m_composition->SuggestMissingFeedType();
            return;
        }
        // The save page reads the feed type from the mix list when it saves, so the type is stored
        // before that page is prepared.
        m_composition->StoreFeedType();
        m_save->Prepare();
        UpdateMixPages();
        break;
    default:
        break;
    }
}

void TFeedMixWindow::FormActivate()
{
    if (m_environment.SelectFeedListNode)
        m_environment.SelectFeedListNode(OFL);
}

bool TFeedMixWindow::writeMixList(TFeedList &list)
{
    const QString fileName = list.FeedListFileName();
    if (!list.SaveToFile(fileName))
        return false; // the save has told why
    ShowClassicMessage(list.FeedListName + QLatin1Char(' ') + TranslateKeyLowerFirst("SavedTxt") + QLatin1Char(':')
                       + CRLF + fileName);
    return true;
}

void TFeedMixWindow::btnSaveListClick(bool copy)
{
    if (!m_composition->HasFeedType()) {
        SetActivePage(SavePage); // goes to the mixing page with a suggested type to check
        return;
    }
    // Set ahead of both branches, so the flag is in place when the list is written or copied.
    OFL.IsMixFeedList = true;
    if (!copy) {
        // After a failed write the old checksum stays, so closing still sees the changes and asks
        // about them.
        if (writeMixList(OFL))
            markSaved();
    } else {
        // Saving a copy does not call markSaved: the mix list's own edits remain unsaved, and
        // closing still asks about them.
        std::unique_ptr<TFeedList> duplicate = TFeedList::CreateCopyFeedList(OFL);
        QStringList names = m_environment.FeedListNames ? m_environment.FeedListNames() : QStringList();
        if (m_environment.ReservedFeedListNames)
            names += m_environment.ReservedFeedListNames();
        // The copy is named before it is written, as writeMixList takes the file name and the
        // message from the list it is given.
        duplicate->FeedListName = MixCopyName(OFL.FeedListName, names);
        // Only a copy that reached its file joins the tree.
        if (writeMixList(*duplicate) && m_environment.AddFeedList)
            m_environment.AddFeedList(std::move(duplicate));
    }
    SetActivePage(SelectionPage);
}

// Makes the present content the new point of comparison. Checksum and snapshot must be renewed
// together, or closing would detect changes against one state and restore another.
void TFeedMixWindow::markSaved()
{
    m_startChecksum = OFL.CheckSumNow();
    OFL.StartChecksum = m_startChecksum;
    m_snapshot = TFeedListSnapshot(OFL);
}

// Writes only if the checksum differs, and returns false only when that write fails; the old
// checksum then stays, so a later call tries again.
bool TFeedMixWindow::KeepEdits()
{
    if (OFL.CheckSumNow() != m_startChecksum) {
        // Set before saving, so the list already has its new date when it is written.
        OFL.SetLastUpdated(Now());
        if (!OFL.SaveToFile(OFL.FeedListFileName()))
            return false;
    }
    markSaved();
    return true;
}

void TFeedMixWindow::FocusName()
{
    SetActivePage(SelectionPage);
}

// Does not rename the list. The selection page shows OFL's own name, so the list must have its new
// name before this is called.
void TFeedMixWindow::TakeNewName(const QString &name)
{
    setWindowTitle(name);
    m_selection->ShowMixListInfo();
}

void TFeedMixWindow::closeEvent(QCloseEvent *event)
{
    const bool changed = OFL.CheckSumNow() != m_startChecksum;
    // Stays empty when nothing changed, which lets MixClosingStep tell "not asked" from an answer.
    std::optional<int> answer;
    if (changed)
        answer = YesNoCancelDialog(OFL.FeedListName, TranslateKey("SaveChangedDataTxt"), QString());
    switch (MixClosingStep(changed, answer)) {
    case TMixClosing::Stay:
        event->ignore();
        return;
    case TMixClosing::SaveAndClose:
        // A list that could not be written keeps its window, so nothing is lost.
        if (!KeepEdits()) {
            event->ignore();
            return;
        }
        break;
    case TMixClosing::RestoreAndClose:
        m_snapshot.RestoreTo(OFL);
        // Writes no file here; it only takes the restored content as the new baseline, so the list
        // no longer counts as changed.
        markSaved();
        break;
    case TMixClosing::Close:
        break;
    }
    event->accept();
}
