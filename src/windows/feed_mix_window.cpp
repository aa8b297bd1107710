#include "windows/feed_mix_window.h"

#include "foundation/line_end.h"
#include "foundation/message_dialogs.h"
#include "foundation/shell_services.h"
#include "foundation/short_date_text.h"
#include "foundation/translate_text.h"
#include "foundation/truth_and_letters.h"
#include "foundation/vandrel_date.h"
#include "nutrition/feed_list.h"
#include "presentation/mix_table_model.h"
#include "widgets/picture_icons.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
// The mix list's picture, in the window's icon and the list's flag.
constexpr int FeedMixPicture = 34;
} // namespace

TfrmFeedCalculator::TfrmFeedCalculator(TFeedList &mix, const TFeedMixEnvironment &environment, TMixTestState &testState,
                                       QWidget *parent)
    : QWidget(parent), OFL(mix), m_environment(environment), m_testState(testState), m_snapshot(mix),
      m_startChecksum(mix.CheckSumNow())
{
    setObjectName(QStringLiteral("frmFeedCalculator"));
    // Room for the mix table beside its analysis; the window registry lowers it where the work
    // area is smaller.
    setMinimumSize(980, 560);
    setWindowIcon(PictureIcon(FeedMixPicture));

    auto *paFormHeader = new QWidget(this);
    paFormHeader->setObjectName(QStringLiteral("paFormHeader"));
    auto *header = new QHBoxLayout(paFormHeader);
    header->setContentsMargins(4, 4, 4, 0);
    btnSaveList = new QPushButton(paFormHeader);
    btnSaveList->setObjectName(QStringLiteral("btnSaveList"));
    btnCopyList = new QPushButton(paFormHeader);
    btnCopyList->setObjectName(QStringLiteral("btnCopyList"));
    btnPrint = new QPushButton(paFormHeader);
    btnPrint->setObjectName(QStringLiteral("btnPrint"));
    header->addWidget(btnSaveList);
    header->addWidget(btnCopyList);
    header->addStretch();
    header->addWidget(btnPrint);

    pcForm = new QTabWidget(this);
    pcForm->setObjectName(QStringLiteral("pcForm"));
    pcForm->addTab(buildSelectionPage(), QString());
    pcForm->addTab(buildMixingPage(), QString());
    pcForm->addTab(buildSavePage(), QString());

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(paFormHeader);
    layout->addWidget(pcForm);

    connect(pcForm, &QTabWidget::currentChanged, this, [this] { pcFormChange(); });
    connect(btnSaveList, &QPushButton::clicked, this, [this] { btnSaveListClick(false); });
    connect(btnCopyList, &QPushButton::clicked, this, [this] { btnSaveListClick(true); });
    connect(btnPrint, &QPushButton::clicked, this, [this] { btnPrintClick(); });
    FormShow();
}

TfrmFeedCalculator::~TfrmFeedCalculator() = default;

void TfrmFeedCalculator::FormShow()
{
    setWindowTitle(OFL.FeedListName);
    setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    {
        const QSignalBlocker blocker(pcForm);
        pcForm->setCurrentIndex(SelectionPage);
    }
    rgrDeltaClick(0);
    refillMixFeeds(false);
    {
        const QSignalBlocker blocker(cbFeedType);
        cbFeedType->setCurrentIndex(int(OFL.FeedMixFeedType) < cbFeedType->count() ? int(OFL.FeedMixFeedType) : -1);
    }
    {
        const QSignalBlocker blocker(cbDonorFeedList);
        cbDonorFeedList->clear();
        const QStringList names = m_environment.FeedListNames ? m_environment.FeedListNames() : QStringList();
        for (const QString &name : names) {
            if (name != OFL.FeedListName)
                cbDonorFeedList->addItem(name);
        }
        const QString guaranty = m_environment.GuarantyFeedListName ? m_environment.GuarantyFeedListName() : QString();
        cbDonorFeedList->setCurrentIndex(guaranty.isEmpty() ? -1 : cbDonorFeedList->findText(guaranty));
    }
    cbDonorFeedListChange();
    TotalMengde = OFL.TotalKiloFeed();
    // The fields start afresh each time the window shows; a change of captions keeps what was typed.
    edFeedName->setText(TranslateKey("HorseFeedTxt"));
    edUsertext->clear();
    FillTargetFeedLists();
    Oversett();
    UpdateMixPages();
    btnPrint->setEnabled(false);
}

void TfrmFeedCalculator::Oversett()
{
    pcForm->setTabText(SelectionPage, TranslateKey("SelectFeedTxt"));
    pcForm->setTabText(MixingPage, TranslateKey("ComposeFeedMixTxt"));
    pcForm->setTabText(SavePage, TranslateKey("SaveAndTestFeedMixTxt"));
    btnSaveList->setText(TranslateKey("SaveFeedMixTxt"));
    btnSaveList->setToolTip(TranslateKey("SaveMixAsFeedListTxt"));
    btnCopyList->setText(TranslateKey("CopyTxt"));
    btnPrint->setText(TranslateKey("PrintTxt"));
    paFeedListFeedsHeader->setText(TranslateKey("FeedsInFeedMixTxt"));
    lbMixFeeds->setToolTip(TranslateKey("DblClickToDeleteTxt"));
    tvFeeds->setToolTip(TranslateKey("DblClickForFeedTxt"));
    lblSelectFromFeedlist->setText(TranslateKey("SelectFeedListTxt"));
    lblCurrentMixListFeeds->setText(TranslateKey("FeedsTxt"));
    btnFeedMixlistOK->setText(TranslateKey("FeedSelectionOKTxt"));
    lblKgFeed->setText(TranslateKey("KiloFeedMixToBeMadeTxt"));
    lblFeedType->setText(TranslateKey("FeedTypeTxt"));
    paCompositionHeader->setText(TranslateKey("CompositionOfFeedMixTxt"));
    paReportHeader->setText(TranslateKey("NutrientsInFeedMixTxt"));
    OvcSpinner1->setToolTip(TranslateKey("ClickToChangeAmountsTxt"));
    rgrDelta->setTitle(TranslateKey("AdjustSensitivityTxt"));
    lblFeedMixAnalysis->setText(TranslateKey("FeedAnalysisTxt") + QStringLiteral(": ")
                                + TranslateKeyLowerFirst("FeedMixTxt"));
    btnSaveFeed->setText(TranslateKey("SaveFeedTxt"));
    btnSaveFeed->setToolTip(TranslateKey("SaveMixAsfeedTxt"));
    lblFeedName->setText(TranslateKey("FeedNameForMixTxt"));
    lblUserText->setText(TranslateKey("RecommendedUseTxt"));
    const QString myFeeds = m_environment.MyFeedsFeedListName ? m_environment.MyFeedsFeedListName() : QString();
    gbBroadcast->setTitle(TranslateKey("SelectFeedListsTxt") + QStringLiteral(" (")
                          + TranslateKey("FeedIsSavedAutomaticallyToTxt") + QLatin1Char(' ') + myFeeds
                          + QStringLiteral(") "));
    paTestOnHorseHeader->setText(TranslateKey("TestFeedWithHorseTxt"));
    lbFindStable->setToolTip(TranslateKey("DblClickToSelectTxt"));
    lbFindHorse->setToolTip(TranslateKey("DblClickToSelectTxt"));
    lblSelectStable->setText(TranslateKey("SelectAStableTxt"));
    lblSelectHorse->setText(TranslateKey("SelectAHorseTxt"));
    btnOK->setText(TranslateKey("TestTxt"));
    paSaveAsFeedInFeedListHeader->setText(TranslateKey("SaveMixAsfeedTxt"));
    btnSelectAll->setText(TranslateKey("SelectAllTxt"));
    btnDeSelectAll->setText(TranslateKey("ResetTxt"));
    cbShowOnlyStableFeedLists->setText(TranslateKey("ShowOnlyStableFeedListsTxt"));
    lblOutPriceMixFeed->setText(UserCurrencySymbol() + QStringLiteral("/kg"));
    cbIncludeFeedPriceForFeedMix->setText(TranslateKey("IncludeFeedPriceForMixTxt"));
    ShowMixListInfo();
    {
        const QSignalBlocker blocker(nfTotalMengde);
        nfTotalMengde->setValue(OFL.TotalKiloFeed());
    }
    ShowMixCost();
}

void TfrmFeedCalculator::ShowMixListInfo()
{
    lblFeedListName->setText(OFL.FeedListName);
    lblFeedListUpdate->setText(TranslateKey("UpdatedTxt") + QStringLiteral(": ") + ShortDateText(OFL.LastUpdated()));
    lblFeedListNumberOfFeeds->setText(TranslateKey("NumberOfFeedsInListTxt") + QString::number(OFL.Count()));
    lblFeedlistInfo->setText(TFeedList::InfoStreng());
}

void TfrmFeedCalculator::UpdateMixPages()
{
    const TMixPages pages = ::UpdateMixPages(OFL.Count(), OFL.TotalKiloFeed());
    const int shownBefore = pcForm->currentIndex();
    {
        const QSignalBlocker blocker(pcForm);
        pcForm->setTabVisible(MixingPage, pages.MixingTab);
        pcForm->setTabVisible(SavePage, pages.SaveTab);
    }
    btnFeedMixlistOK->setVisible(pages.SelectionOkVisible);
    btnPrint->setEnabled(pages.PrintAndSaveListEnabled);
    btnSaveList->setEnabled(pages.PrintAndSaveListEnabled);
    // A page whose tab went away gives way to the selection page, prepared as always.
    if (pages.BackToSelection || pcForm->currentIndex() != shownBefore || !pcForm->isTabVisible(pcForm->currentIndex()))
        SetActivePage(SelectionPage);
}

TfrmFeedCalculator::Page TfrmFeedCalculator::ActivePage() const
{
    return Page(pcForm->currentIndex());
}

void TfrmFeedCalculator::SetActivePage(Page page)
{
    if (pcForm->currentIndex() == page) {
        pcFormChange();
        return;
    }
    pcForm->setCurrentIndex(page); // the page change prepares it
}

void TfrmFeedCalculator::pcFormChange()
{
    switch (ActivePage()) {
    case MixingPage:
        prepareMixingPage();
        break;
    case SavePage:
        prepareSavePage();
        break;
    default:
        break;
    }
}

void TfrmFeedCalculator::FormActivate()
{
    if (m_environment.SelectFeedListNode)
        m_environment.SelectFeedListNode(OFL);
}

void TfrmFeedCalculator::btnFeedMixlistOKClick()
{
    SetActivePage(MixingPage);
}

bool TfrmFeedCalculator::writeMixList(TFeedList &list)
{
    const QString fileName = list.FeedListFileName();
    if (!list.SaveToFile(fileName))
        return false; // the save has told why
    ShowClassicMessage(list.FeedListName + QLatin1Char(' ') + TranslateKeyLowerFirst("SavedTxt") + QLatin1Char(':')
                       + CRLF + fileName);
    return true;
}

void TfrmFeedCalculator::btnSaveListClick(bool copy)
{
    if (cbFeedType->currentIndex() < 0) {
        SetActivePage(SavePage); // goes to the mixing page with a suggested type to check
        return;
    }
    OFL.IsMixFeedList = true;
    if (!copy) {
        if (writeMixList(OFL))
            markSaved();
    } else {
        std::unique_ptr<TFeedList> duplicate = TFeedList::CreateCopyFeedList(OFL);
        QStringList names = m_environment.FeedListNames ? m_environment.FeedListNames() : QStringList();
        if (m_environment.ReservedFeedListNames)
            names += m_environment.ReservedFeedListNames();
        duplicate->FeedListName = MixCopyName(OFL.FeedListName, names);
        // Only a copy that reached its file joins the tree.
        if (writeMixList(*duplicate) && m_environment.AddFeedList)
            m_environment.AddFeedList(std::move(duplicate));
    }
    SetActivePage(SelectionPage);
}

void TfrmFeedCalculator::markSaved()
{
    m_startChecksum = OFL.CheckSumNow();
    OFL.StartChecksum = m_startChecksum;
    m_snapshot = TFeedListSnapshot(OFL);
}

bool TfrmFeedCalculator::KeepEdits()
{
    if (OFL.CheckSumNow() != m_startChecksum) {
        OFL.SetLastUpdated(Now());
        if (!OFL.SaveToFile(OFL.FeedListFileName()))
            return false;
    }
    markSaved();
    return true;
}

void TfrmFeedCalculator::FocusName()
{
    SetActivePage(SelectionPage);
}

void TfrmFeedCalculator::TakeNewName(const QString &name)
{
    setWindowTitle(name);
    ShowMixListInfo();
}

void TfrmFeedCalculator::closeEvent(QCloseEvent *event)
{
    const bool changed = OFL.CheckSumNow() != m_startChecksum;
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
        markSaved();
        break;
    case TMixClosing::Close:
        break;
    }
    event->accept();
}
