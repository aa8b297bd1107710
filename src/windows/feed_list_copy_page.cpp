/*
 * Builds and runs a three-column page that copies feeds from a chosen donor list into the window's
 * own list and deletes lines from that list. The two trees hold the user's ticks; the summary and
 * the tick-dependent buttons are worked out anew from them after a tick or a refill. A copy turns
 * the ticks and the chosen mode into a selection on the donor, copies it into m_list, clears it
 * and redraws both trees. The donor directory has to be set before Load for the donor choice to
 * offer anything. ListChanged goes out only after the page itself shows the new state.
 */
#include "windows/feed_list_copy_page.h"

#include "foundation/app_context.h"
#include "foundation/translate_text.h"
#include "foundation/truth_and_letters.h"
#include "nutrition/feed_list.h"
#include "nutrition/feed_list_directory.h"
#include "platform/named_control.h"
#include "widgets/feed_selection_tree.h"
#include "widgets/feed_tree_widget.h"
#include "widgets/header_panel.h"
#include "widgets/picture_icons.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// The Maximum vertical policy makes the label's size hint its upper limit, so a header wraps onto
// more lines when narrow but never takes spare height from the tree below it.
QLabel *CopyPageHeader(QWidget *parent, const char *name, const QColor &colour)
{
    auto *label = NewHeaderPanel(name, parent, colour);
    label->setWordWrap(true);
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    return label;
}

QTreeWidget *CopyPageTree(QWidget *parent, const char *name)
{
    auto *tree = NewNamed<QTreeWidget>(name, parent);
    tree->setHeaderHidden(true);
    tree->setMinimumWidth(220);
    return tree;
}
} // namespace

// Creates the widgets first, then the connections, and calls Oversett last because that writes
// into nearly all of them. m_lists is still null at this point, so donor() gives null and the
// trees stay empty until Load runs.
TFeedListCopyPage::TFeedListCopyPage(TFeedList &list, QWidget *parent) : QWidget(parent), m_list(list)
{
    // Left: the donor.
    auto *donorArea = new QWidget(this);
    donorArea->setObjectName(QStringLiteral("paDonorFeedSelection"));
    lblDonorHeader = CopyPageHeader(donorArea, "lblDonorHeader", QColor(255, 228, 181));
    lblDonorFeedList = new QLabel(donorArea);
    lblDonorFeedList->setObjectName(QStringLiteral("lblDonorFeedList"));
    cbDonorFeedList = NewNamed<QComboBox>("cbDonorFeedList", donorArea);
    lblDonorFeedType = new QLabel(donorArea);
    lblDonorFeedType->setObjectName(QStringLiteral("lblDonorFeedType"));
    cbDonorFeedType = NewNamed<QComboBox>("cbDonorFeedType", donorArea);
    tvDonorFeedList = CopyPageTree(donorArea, "tvDonorFeedList");
    cbIncludeFeedPricesWhenCopyingFeeds = NewNamed<QCheckBox>("cbIncludeFeedPricesWhenCopyingFeeds", donorArea);
    auto *donorLayout = new QVBoxLayout(donorArea);
    for (QWidget *widget : std::initializer_list<QWidget *>{lblDonorHeader, lblDonorFeedList, cbDonorFeedList,
                                                            lblDonorFeedType, cbDonorFeedType})
        donorLayout->addWidget(widget);
    // The stretch factor of 1 gives the tree the spare height of the column; the other widgets
    // have none and keep to their own heights.
    donorLayout->addWidget(tvDonorFeedList, 1);
    donorLayout->addWidget(cbIncludeFeedPricesWhenCopyingFeeds);

    // Middle: the copy buttons and the summary.
    auto *copyArea = new QWidget(this);
    copyArea->setObjectName(QStringLiteral("paCopyModeSelect"));
    lblCopyHeader = CopyPageHeader(copyArea, "lblCopyHeader", QColor(255, 228, 181));
    btnCopyFullList = NewNamed<QToolButton>("btnCopyFullList", copyArea);
    btnCopyFeedtype = NewNamed<QToolButton>("btnCopyFeedtype", copyArea);
    // A tool button shows only its icon by default and stays at its hinted size. These two carry a
    // name beside a picture and should fill the column like the push buttons below them.
    for (QToolButton *button : {btnCopyFullList, btnCopyFeedtype}) {
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    btnCopyFullBrand = NewNamed<QPushButton>("btnCopyFullBrand", copyArea);
    btnCopySelectedFeeds = NewNamed<QPushButton>("btnCopySelectedFeeds", copyArea);
    imgCopyArrow = NewNamed<QToolButton>("imgCopyArrow", copyArea);
    imgCopyArrow->setIcon(PictureIcon(10));
    imgCopyArrow->setIconSize(QSize(32, 32));
    lblCopyFeedsHelp = new QLabel(copyArea);
    lblCopyFeedsHelp->setObjectName(QStringLiteral("lblCopyFeedsHelp"));
    lblCopyFeedsHelp->setWordWrap(true);
    paSelectedForCopy = new QWidget(copyArea);
    paSelectedForCopy->setObjectName(QStringLiteral("paSelectedForCopy"));
    lblSelectedHeader = CopyPageHeader(paSelectedForCopy, "lblSelectedHeader", QColor(255, 228, 181));
    lvSelectedForCopy = new QTreeWidget(paSelectedForCopy);
    lvSelectedForCopy->setObjectName(QStringLiteral("lvSelectedForCopy"));
    lvSelectedForCopy->setColumnCount(2);
    // The summary is a flat list, so no room is kept for expand arrows; column 0 holds only the
    // tick mark and shrinks to fit it.
    lvSelectedForCopy->setRootIsDecorated(false);
    lvSelectedForCopy->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    lvSelectedForCopy->setWordWrap(true);
    auto *summaryLayout = new QVBoxLayout(paSelectedForCopy);
    summaryLayout->setContentsMargins(0, 0, 0, 0);
    summaryLayout->addWidget(lblSelectedHeader);
    summaryLayout->addWidget(lvSelectedForCopy);
    btnResetSelections = NewNamed<QPushButton>("btnResetSelections", copyArea);
    auto *copyLayout = new QVBoxLayout(copyArea);
    for (QWidget *widget :
         std::initializer_list<QWidget *>{lblCopyHeader, btnCopyFullList, btnCopyFeedtype, btnCopyFullBrand,
                                          btnCopySelectedFeeds, imgCopyArrow, lblCopyFeedsHelp})
        copyLayout->addWidget(widget);
    // Factor 1 wins over the 0 of the spacer added next, so the summary gets the spare height
    // whenever it is visible.
    copyLayout->addWidget(paSelectedForCopy, 1);
    copyLayout->addStretch(); // takes the room while the summary is hidden
    copyLayout->addWidget(btnResetSelections);

    // Right: the window's list.
    auto *listArea = new QWidget(this);
    listArea->setObjectName(QStringLiteral("paFeedList"));
    lblFeedListHeader = CopyPageHeader(listArea, "lblFeedListHeader", QColor(154, 205, 50));
    tvFeedList = CopyPageTree(listArea, "tvFeedList");
    btnDeleteAllFeeds = NewNamed<QPushButton>("btnDeleteAllFeeds", listArea);
    btnDeleteSelectedFeeds = NewNamed<QPushButton>("btnDeleteSelectedFeeds", listArea);
    btnDeleteBrandFeeds = NewNamed<QPushButton>("btnDeleteBrandFeeds", listArea);
    auto *listLayout = new QVBoxLayout(listArea);
    listLayout->addWidget(lblFeedListHeader);
    listLayout->addWidget(tvFeedList, 1);
    for (QPushButton *button : {btnDeleteAllFeeds, btnDeleteSelectedFeeds, btnDeleteBrandFeeds})
        listLayout->addWidget(button);

    auto *layout = new QHBoxLayout(this);
    // The factors 3, 2 and 3 share the width: of 800 pixels to divide, each tree column gets about
    // 300 and the middle one 200, as far as minimum widths allow.
    layout->addWidget(donorArea, 3);
    layout->addWidget(copyArea, 2);
    layout->addWidget(listArea, 3);

    // Both choices lead to the same full refresh, which refills the donor tree. Ticks made under
    // the previous donor or class are therefore lost. These signals also fire when code changes
    // the index, which is why Load blocks them.
    connect(cbDonorFeedList, &QComboBox::currentIndexChanged, this, [this] { donorChanged(); });
    connect(cbDonorFeedType, &QComboBox::currentIndexChanged, this, [this] { donorChanged(); });
    connect(btnCopyFullList, &QToolButton::clicked, this, [this] { copy(TCopyMode::FullList); });
    connect(btnCopyFeedtype, &QToolButton::clicked, this, [this] { copy(TCopyMode::FeedClass); });
    connect(btnCopyFullBrand, &QPushButton::clicked, this, [this] { copy(TCopyMode::FullBrands); });
    connect(btnCopySelectedFeeds, &QPushButton::clicked, this, [this] { copy(TCopyMode::TickedFeeds); });
    connect(imgCopyArrow, &QToolButton::clicked, this, [this] { copy(TCopyMode::TickedFeeds); });
    connect(btnResetSelections, &QPushButton::clicked, this, [this] { resetSelections(); });
    connect(btnDeleteAllFeeds, &QPushButton::clicked, this, [this] { deleteAll(); });
    connect(btnDeleteBrandFeeds, &QPushButton::clicked, this, [this] { deleteBrand(); });
    connect(btnDeleteSelectedFeeds, &QPushButton::clicked, this, [this] { deleteTicked(); });
    // The current item can be null, since fillDonorTree clears it, hence the test before
    // scrolling. The summary reads the donor tree alone, so the window's own tree, connected next,
    // refreshes only the buttons.
    ConnectSelectionTree(*tvDonorFeedList, [this] {
        if (QTreeWidgetItem *item = tvDonorFeedList->currentItem())
            tvDonorFeedList->scrollToItem(item);
        UpdateCopySummary();
        UpdateCopyButtons();
    });
    ConnectSelectionTree(*tvFeedList, [this] { UpdateCopyButtons(); });
    new TFeedTreeBrandMenu(*tvDonorFeedList, [this] {
        UpdateCopySummary();
        UpdateCopyButtons();
    });
    new TFeedTreeBrandMenu(*tvFeedList, [this] { UpdateCopyButtons(); });
    Oversett();
}

// Looks the donor up by its shown name on each call instead of keeping a pointer, so callers get
// what the directory holds now. Null means there is no directory or it found no such list, and
// each caller has to test for it.
TFeedList *TFeedListCopyPage::donor() const
{
    return m_lists ? m_lists->FindFeedList(cbDonorFeedList->currentText()) : nullptr;
}

// Starts the page afresh: own list, class choice, donor choice, then everything that depends on
// them. Ticks in both trees are dropped.
void TFeedListCopyPage::Load()
{
    rebuildListTree();
    lblFeedListHeader->setText(m_list.FeedListName);
    paSelectedForCopy->setVisible(false);
    {
        // Clearing a combo box, adding its first item and setting its index can each emit
        // currentIndexChanged. Without the blockers donorChanged would run on half-filled choices;
        // instead it is called once, after this block has ended.
        const QSignalBlocker blockClass(cbDonorFeedType);
        const QSignalBlocker blockDonor(cbDonorFeedList);
        cbDonorFeedType->clear();
        for (int index = 0; index < DonorFeedClassCount; ++index)
            cbDonorFeedType->addItem(DonorFeedClassText(index));
        cbDonorFeedType->setCurrentIndex(0);
        cbDonorFeedList->clear();
        if (m_lists) {
            for (const QString &name : m_lists->GetAllFeedListNames()) {
                // The window's own list can't be its own donor. With lists A, B and C and a window
                // showing B, the choice offers A and C and starts on A; if B is the only list, the
                // index becomes -1.
                if (name != m_list.FeedListName)
                    cbDonorFeedList->addItem(name);
            }
        }
        cbDonorFeedList->setCurrentIndex(cbDonorFeedList->count() > 0 ? 0 : -1);
    }
    donorChanged();
    cbDonorFeedList->setFocus();
    cbIncludeFeedPricesWhenCopyingFeeds->setText(TranslateKey("CopyFeedPricesTxt"));
    UpdateCopySummary();
    UpdateCopyButtons();
}

// Brings all that depends on the donor or the class into line: icons, texts, enabled states, tree,
// summary and buttons. It is also the way to drop the donor's ticks, as resetSelections uses it.
void TFeedListCopyPage::donorChanged()
{
    // A combo box without a current item reports -1, as cbDonorFeedType does before Load has
    // filled it; that counts as class 0, so the lookups below never get a negative index.
    const int classIndex = cbDonorFeedType->currentIndex() < 0 ? 0 : cbDonorFeedType->currentIndex();
    btnCopyFeedtype->setIcon(PictureIcon(DonorFeedClassPicture(classIndex)));
    btnCopyFeedtype->setText(TranslateKey("AllTxt") + QLatin1Char(' ') + DonorFeedClassText(classIndex));
    TFeedList *list = donor();
    const bool hasDonor = list != nullptr;
    // These need only a donor. The buttons that depend on ticks are set in UpdateCopyButtons.
    for (QWidget *button :
         std::initializer_list<QWidget *>{btnCopyFullList, btnCopyFeedtype, cbIncludeFeedPricesWhenCopyingFeeds})
        button->setEnabled(hasDonor);
    if (!list) {
        // Nothing to copy from: the area says so rather than showing an empty tree.
        ClearFeedTree(*tvDonorFeedList);
        lblDonorHeader->setText(TranslateKey("SelectFeedListTxt") + QStringLiteral(": -"));
        UpdateCopySummary();
        UpdateCopyButtons();
        return;
    }
    fillDonorTree(*list);
    lblDonorHeader->setText(TranslateKey("SelectFeedListAndFeedsForCopyingTxt"));
    btnCopyFullList->setText(list->FeedListName);
    btnCopyFullList->setIcon(PictureIcon(list->FeedListIcon()));
    UpdateCopySummary();
    UpdateCopyButtons();
}

// Refills the tree with the donor's feeds of the chosen class and opens the first branch under the
// root. Ticks don't survive this, so a caller that wants to keep them must read them first.
void TFeedListCopyPage::fillDonorTree(TFeedList &list)
{
    const int classIndex = cbDonorFeedType->currentIndex() < 0 ? 0 : cbDonorFeedType->currentIndex();
    FillFeedListTree(list, *tvDonorFeedList, DonorFeedClass(classIndex));
    PrepareSelectionTree(*tvDonorFeedList);
    if (QTreeWidgetItem *root = tvDonorFeedList->topLevelItem(0); root && root->childCount() > 0)
        root->child(0)->setExpanded(true);
    // Leaves no highlighted or current row after a refill, so the scrolling in the tick callback
    // has no item to jump to until the user picks one.
    tvDonorFeedList->clearSelection();
    tvDonorFeedList->setCurrentItem(nullptr);
}

void TFeedListCopyPage::ShowDonorChanges(const QString &listName)
{
    TFeedList *list = donor();
    if (!list || list->FeedListName != listName)
        return;
    // The ticks have to be read before the refill and set again after it. If feeds 3, 7 and 9 were
    // ticked and 7 has left the donor, 3 and 9 end up ticked.
    const std::vector<int> ticked = TickedTreeFeedIDs(*tvDonorFeedList);
    fillDonorTree(*list);
    TickSelectionTreeFeeds(*tvDonorFeedList, ticked);
    UpdateCopySummary();
    UpdateCopyButtons();
}

// The five copy controls all end here and differ only in mode. The choice is filled with class,
// brands and ticked feeds whatever the mode is; the mode tells SelectDonorLines what to go by.
void TFeedListCopyPage::copy(TCopyMode mode)
{
    TFeedList *list = donor();
    if (!list)
        return;
    TCopyChoice choice;
    choice.Mode = mode;
    choice.ClassIndex = cbDonorFeedType->currentIndex();
    for (const TSelectionBrand &brand : FullyTickedTreeBrands(*tvDonorFeedList))
        choice.BrandIDs.push_back(brand.BrandID);
    choice.TickedFeeds = TickedTreeFeedIDs(*tvDonorFeedList);
    // The selection is kept on the donor list itself, not on this page. It must be made before the
    // copy and cleared after it, or it would remain on a list that other windows may use.
    SelectDonorLines(*list, choice);
    CopySelectedDonorLines(*list, m_list, cbIncludeFeedPricesWhenCopyingFeeds->isChecked());
    list->ClearFeedSelections();
    resetSelections();
    Q_EMIT ListChanged();
}

// donorChanged already refreshes the buttons, but at that moment the window's own tree still has
// its old ticks. The refresh after rebuildListTree is what brings the delete buttons up to date.
void TFeedListCopyPage::resetSelections()
{
    donorChanged();
    rebuildListTree();
    UpdateCopySummary();
    UpdateCopyButtons();
}

void TFeedListCopyPage::ShowListChanges()
{
    rebuildListTreeKeepingTicks();
    UpdateCopyButtons();
}

void TFeedListCopyPage::rebuildListTreeKeepingTicks()
{
    const std::vector<int> ticked = TickedTreeFeedIDs(*tvFeedList);
    rebuildListTree();
    TickSelectionTreeFeeds(*tvFeedList, ticked);
}

// Uses a fixed filter, unlike the donor tree, so changing the donor class has no effect on what is
// shown here. The ticks are lost; rebuildListTreeKeepingTicks wraps this where they should stay.
void TFeedListCopyPage::rebuildListTree()
{
    FillFeedListTree(m_list, *tvFeedList, NonMedicalFeeds);
    PrepareSelectionTree(*tvFeedList);
}

// Rebuilds the rows from the donor's ticks each time. With no rows, the summary, the arrow and the
// help text are hidden together.
void TFeedListCopyPage::UpdateCopySummary()
{
    lvSelectedForCopy->clear();
    for (const TCopySummaryRow &row : CopySummaryRows(ReadSelectionTree(*tvDonorFeedList))) {
        auto *item = new QTreeWidgetItem(lvSelectedForCopy, QStringList{QString(), row.Text});
        // Setting a check state makes the box appear; taking away the user-checkable flag stops a
        // click from changing it, so the row only mirrors the donor tree. A row that is not ticked
        // in full shows as partly checked.
        item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
        item->setCheckState(0, row.Tick == TTreeTick::All ? Qt::Checked : Qt::PartiallyChecked);
    }
    const bool shown = lvSelectedForCopy->topLevelItemCount() > 0;
    paSelectedForCopy->setVisible(shown);
    imgCopyArrow->setVisible(shown);
    lblCopyFeedsHelp->setVisible(shown);
}

// Takes the tick counts of both trees, so it has to run after a change or refill of either one.
// The full-list and class buttons are not touched here, as they follow the donor.
void TFeedListCopyPage::UpdateCopyButtons()
{
    const TCopyButtonStates states =
        CopyButtonStates(CountSelectionTreeTicks(*tvDonorFeedList), CountSelectionTreeTicks(*tvFeedList));
    btnDeleteBrandFeeds->setEnabled(states.DeleteBrand);
    btnDeleteSelectedFeeds->setEnabled(states.DeleteSelected);
    btnCopySelectedFeeds->setEnabled(states.CopySelected);
    btnCopyFullBrand->setEnabled(states.CopyFullBrand);
}

// A false result leaves the tree, its ticks and the listeners untouched.
void TFeedListCopyPage::deleteAll()
{
    if (DeleteAllLines(m_list, UserPrompter())) {
        rebuildListTree();
        UpdateCopyButtons();
        Q_EMIT ListChanged();
    }
}

void TFeedListCopyPage::deleteBrand()
{
    const int removed = DeleteBrandLines(m_list, ReadSelectionTree(*tvFeedList), UserPrompter());
    if (removed == 0)
        return; // nothing deleted: every tick stays
    // The brand's lines are gone with their ticks; the ticks in other brands stay.
    rebuildListTreeKeepingTicks();
    UpdateCopyButtons();
    Q_EMIT ListChanged();
}

// The result has three cases: below zero the tree is left as it is, zero redraws it without
// announcing a change, and above zero redraws it and emits ListChanged. The redraw drops the
// ticks, unlike in deleteBrand, where ticks in other brands are kept.
void TFeedListCopyPage::deleteTicked()
{
    const int removed = DeleteTickedLines(m_list, ReadSelectionTree(*tvFeedList), UserPrompter());
    if (removed < 0) {
        // The ticks stay; only the highlight goes.
        tvFeedList->clearSelection();
        return;
    }
    rebuildListTree();
    UpdateCopyButtons();
    if (removed > 0)
        Q_EMIT ListChanged();
}

// Sets the fixed texts from their translation keys and can be run again at any time, as it changes
// no ticks or choices. The class names and the text of btnCopyFeedtype are set by Load and
// donorChanged instead.
void TFeedListCopyPage::Oversett()
{
    lblDonorHeader->setText(TranslateKey("SelectFeedListAndFeedsForCopyingTxt"));
    lblDonorFeedList->setText(TranslateKey("SelectFeedListTxt"));
    lblDonorFeedType->setText(TranslateKey("SelectFeedTypeTxt"));
    tvDonorFeedList->setToolTip(TranslateKey("ClickToOpenBrand_ClickToSelectOrDeselectFeedTxt"));
    lblCopyFeedsHelp->setText(TranslateKey("CopyFeedsWithOneOfTheButtonsAboveTxt"));
    lblCopyHeader->setText(TranslateKey("CopyOptionsTxt"));
    lblSelectedHeader->setText(TranslateKey("SelectedTxt"));
    lvSelectedForCopy->setHeaderLabels(
        {QString(), TranslateKey("BrandsTxt") + QStringLiteral(" + ") + TranslateKey("FeedsTxt")});
    imgCopyArrow->setToolTip(TranslateKey("ClickWhenReadyTxt"));
    btnCopySelectedFeeds->setText(TranslateKey("FeedsTxt"));
    btnCopySelectedFeeds->setToolTip(TranslateKey("CopySelectedTxt") + QLatin1Char(' ')
                                     + TranslateKeyLowerFirst("FeedsTxt"));
    // With a donor chosen, this button carries that list's name, set in donorChanged; the general
    // text must not overwrite it.
    if (!donor())
        btnCopyFullList->setText(TranslateKey("FeedListTxt"));
    btnCopyFullList->setToolTip(TranslateKey("CopyFullFeedlistWarningTxt"));
    btnCopyFeedtype->setToolTip(TranslateKey("CopyTxt") + QLatin1Char(' ') + TranslateKey("FeedTypeTxt"));
    btnCopyFullBrand->setText(TranslateKey("AllFeedsInBrandTxt"));
    cbIncludeFeedPricesWhenCopyingFeeds->setText(TranslateKey("CopyFeedPricesTxt"));
    btnDeleteAllFeeds->setText(TranslateKey("DeleteAllTxt"));
    btnDeleteSelectedFeeds->setText(TranslateKey("DeleteSelectedTxt"));
    btnResetSelections->setText(TranslateKey("ResetTxt"));
    btnDeleteBrandFeeds->setText(TranslateKey("DeleteBrandTxt"));
}
