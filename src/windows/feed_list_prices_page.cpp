/*
 * Shows and edits the prices of a feed list, one brand at a time, and copies chosen prices to
 * other lists. The brand panel and the share panel take turns; both are hidden after Load. A
 * double-clicked brand fills m_rowFeedIDs and from it the table, whose edits go through priceTyped
 * straight into m_list. Recipients ticked on the share panel serve two paths: executeShare and
 * each price typed. Code that writes into the table must keep priceTyped from running, by
 * m_filling or a signal blocker.
 */
#include "windows/feed_list_prices_page.h"

#include "foundation/app_context.h"
#include "foundation/masked_number_text.h"
#include "foundation/message_dialogs.h"
#include "foundation/number_text.h"
#include "foundation/preferences.h"
#include "foundation/shell_services.h"
#include "foundation/translate_text.h"
#include "nutrition/brand.h"
#include "nutrition/feed.h"
#include "nutrition/feed_list.h"
#include "nutrition/feed_list_directory.h"
#include "nutrition/nutrition_context.h"
#include "platform/html_info_window.h"
#include "platform/named_control.h"
#include "presentation/feed_price_sharing.h"
#include "widgets/feed_selection_tree.h"
#include "widgets/feed_tree_widget.h"
#include "widgets/masked_number_delegate.h"
#include "widgets/picture_icons.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// Both the cell editor and the parsing in priceTyped use this mask, so what can be typed is also
// what can be read back.
const QString PriceCellMask = QStringLiteral("########.##");
constexpr int PriceFeedColumn = 0;
constexpr int PriceColumn = 1;

// A price as the cells show it: two decimals, with the user's decimal separator.
QString PriceCellText(double price)
{
    return FloatToFixedText(price, 15, 2);
}

// The price table: Enter in a price cell stores it and goes on to the same cell of the next row,
// from the last row to the first.
class TPriceTable : public QTableWidget
{
public:
    using QTableWidget::QTableWidget;

protected:
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override
    {
        // The base class closes the editor but gets NoHint, so that Qt does not make a move of its
        // own in addition to the one below.
        QTableWidget::closeEditor(editor, QAbstractItemDelegate::NoHint);
        // Other ways of closing stay on the same cell. The test for no rows also keeps the
        // remainder below from dividing by zero.
        if (hint != QAbstractItemDelegate::SubmitModelCache || rowCount() == 0)
            return;
        // With 5 rows, row 1 goes to 2 and row 4 to (4 + 1) % 5 = 0. With no current row, -1 gives
        // 0.
        const int next = (currentRow() + 1) % rowCount();
        setCurrentCell(next, PriceColumn);
        editItem(item(next, PriceColumn));
    }
};

QLabel *PricesPageHeader(QWidget *parent, const char *name)
{
    auto *label = NewNamed<QLabel>(name, parent);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

QString PricesPageGuarantyName()
{
    // Without a context or a shell the name is empty rather than a null pointer being followed.
    const AppContext *context = AppContext::current();
    return context && context->shell ? context->shell->guarantyFeedListName() : QString();
}
} // namespace

// Builds both panels, connects them and sets the texts. The tables and trees stay empty until Load
// is called. m_list is a reference and must outlive the page.
TFeedListPricesPage::TFeedListPricesPage(TFeedList &list, QWidget *parent) : QWidget(parent), m_list(list)
{
    auto *topBar = new QHBoxLayout;
    btnEditPricesCurrentFeedList = NewNamed<QPushButton>("btnEditPricesCurrentFeedList", this);
    btnExportFeedPrices = NewNamed<QPushButton>("btnExportFeedPrices", this);
    btnShowPrintFeedPrices = NewNamed<QPushButton>("btnShowPrintFeedPrices", this);
    btnFinishedFeedPrices = NewNamed<QPushButton>("btnFinishedFeedPrices", this);
    for (QPushButton *button :
         {btnEditPricesCurrentFeedList, btnExportFeedPrices, btnShowPrintFeedPrices, btnFinishedFeedPrices})
        topBar->addWidget(button);
    topBar->addStretch(1);

    // The brand panel with the price table.
    paFeedPriceBrandSelection = NewNamed<QWidget>("paFeedPriceBrandSelection", this);
    lblBrandPanelHeader = PricesPageHeader(paFeedPriceBrandSelection, "lblBrandPanelHeader");
    lbFeedListBrands = NewNamed<QListWidget>("lbFeedListBrands", paFeedPriceBrandSelection);
    paFeedPrices = NewNamed<QWidget>("paFeedPrices", paFeedPriceBrandSelection);
    lblFeedPricesHeader = PricesPageHeader(paFeedPrices, "lblFeedPricesHeader");
    otFeedprices = new TPriceTable(paFeedPrices);
    otFeedprices->setObjectName(QStringLiteral("otFeedprices"));
    otFeedprices->setColumnCount(2);
    otFeedprices->verticalHeader()->setVisible(false);
    otFeedprices->horizontalHeader()->setSectionResizeMode(PriceFeedColumn, QHeaderView::Stretch);
    // A view does not own its delegate, so the table is given as its parent and deletes it.
    otFeedprices->setItemDelegateForColumn(
        PriceColumn, new TMaskedNumberDelegate([](const QModelIndex &) { return PriceCellMask; }, otFeedprices));
    // Any move to a price cell opens its editor. Feed names escape this only because
    // fillPriceTable removes their editable flag.
    otFeedprices->setEditTriggers(QAbstractItemView::AllEditTriggers);
    btnSaveFeedsPriceEdit = NewNamed<QPushButton>("btnSaveFeedsPriceEdit", paFeedPrices);
    btnSaveFeedsPriceEdit->setIcon(PictureIcon(9));
    btnSortPriceAlphabetic = NewNamed<QPushButton>("btnSortPriceAlphabetic", paFeedPrices);
    btnClearBrandPrices = NewNamed<QPushButton>("btnClearBrandPrices", paFeedPrices);
    auto *priceButtons = new QHBoxLayout;
    for (QPushButton *button : {btnSaveFeedsPriceEdit, btnSortPriceAlphabetic, btnClearBrandPrices})
        priceButtons->addWidget(button);
    auto *pricesLayout = new QVBoxLayout(paFeedPrices);
    pricesLayout->addWidget(lblFeedPricesHeader);
    pricesLayout->addWidget(otFeedprices, 1);
    pricesLayout->addLayout(priceButtons);
    auto *brandLayout = new QGridLayout(paFeedPriceBrandSelection);
    brandLayout->addWidget(lblBrandPanelHeader, 0, 0, 1, 2);
    brandLayout->addWidget(lbFeedListBrands, 1, 0);
    brandLayout->addWidget(paFeedPrices, 1, 1);
    brandLayout->setColumnStretch(1, 2);

    // The share panel.
    paShareFeedPrices = NewNamed<QWidget>("paShareFeedPrices", this);
    lblShareTreeHeader = PricesPageHeader(paShareFeedPrices, "lblShareTreeHeader");
    tvSelectSharePriceFeeds = NewNamed<QTreeWidget>("tvSelectSharePriceFeeds", paShareFeedPrices);
    tvSelectSharePriceFeeds->setHeaderHidden(true);
    lblRecipientHeader = PricesPageHeader(paShareFeedPrices, "lblRecipientHeader");
    OvcSelectRecipientFeedlistsForPrice =
        NewNamed<QListWidget>("OvcSelectRecipientFeedlistsForPrice", paShareFeedPrices);
    cbPriceRecievingFeedLists = NewNamed<QComboBox>("cbPriceRecievingFeedLists", paShareFeedPrices);
    btnSelectAll = NewNamed<QPushButton>("btnSelectAll", paShareFeedPrices);
    cbCopyFeedIfNotPresentInRecipientList =
        NewNamed<QCheckBox>("cbCopyFeedIfNotPresentInRecipientList", paShareFeedPrices);
    cbChangeFeedPricesInHorses = NewNamed<QCheckBox>("cbChangeFeedPricesInHorses", paShareFeedPrices);
    btnExecuteShare = NewNamed<QPushButton>("btnExecuteShare", paShareFeedPrices);
    auto *recipientLayout = new QVBoxLayout;
    // The type is spelled out because the widgets have different classes and no common type could
    // be deduced from the braces.
    for (QWidget *widget : std::initializer_list<QWidget *>{
             lblRecipientHeader, cbPriceRecievingFeedLists, OvcSelectRecipientFeedlistsForPrice, btnSelectAll,
             cbCopyFeedIfNotPresentInRecipientList, cbChangeFeedPricesInHorses, btnExecuteShare})
        recipientLayout->addWidget(widget);
    auto *treeLayout = new QVBoxLayout;
    treeLayout->addWidget(lblShareTreeHeader);
    treeLayout->addWidget(tvSelectSharePriceFeeds, 1);
    auto *shareLayout = new QHBoxLayout(paShareFeedPrices);
    shareLayout->addLayout(treeLayout, 1);
    shareLayout->addLayout(recipientLayout, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(topBar);
    layout->addWidget(paFeedPriceBrandSelection, 1);
    layout->addWidget(paShareFeedPrices, 1);
    layout->addStretch(); // keeps the top bar at the top while both panels are hidden

    connect(btnEditPricesCurrentFeedList, &QPushButton::clicked, this, [this] { showBrandPanel(); });
    connect(btnExportFeedPrices, &QPushButton::clicked, this, [this] { showSharePanel(); });
    connect(btnShowPrintFeedPrices, &QPushButton::clicked, this, [this] { showPrices(); });
    connect(btnFinishedFeedPrices, &QPushButton::clicked, this, [this] { finished(); });
    connect(lbFeedListBrands, &QListWidget::itemDoubleClicked, this, [this] { showBrandPrices(); });
    connect(btnSortPriceAlphabetic, &QPushButton::clicked, this, [this] { toggleSortOrder(); });
    connect(btnClearBrandPrices, &QPushButton::clicked, this, [this] { clearBrandPrices(); });
    connect(btnSaveFeedsPriceEdit, &QPushButton::clicked, this, [this] { doneEditing(); });
    // itemChanged also comes from texts set by the program, not only from typing, which is why
    // priceTyped needs its guards.
    connect(otFeedprices, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) { priceTyped(item); });
    connect(cbPriceRecievingFeedLists, &QComboBox::currentIndexChanged, this, [this] { fillRecipients(); });
    connect(btnSelectAll, &QPushButton::clicked, this, [this] { toggleAllRecipients(); });
    connect(btnExecuteShare, &QPushButton::clicked, this, [this] { executeShare(); });
    ConnectSelectionTree(*tvSelectSharePriceFeeds);
    Oversett();
}

TFeedListPricesPage::~TFeedListPricesPage() = default;

// Starts from the list as it is now: no price rows, no brand chosen, both panels hidden. The tree
// gets the list's feeds here, but showSharePanel refills it with the priced ones before it is
// seen.
void TFeedListPricesPage::Load()
{
    m_rowFeedIDs.clear();
    otFeedprices->setRowCount(0);
    fillBrands(-1);
    paFeedPrices->setVisible(false);
    lblBrandPanelHeader->setText(TranslateKey("SelectBrandForFeedPricesTxt"));
    btnSortPriceAlphabetic->setText(PriceSortCaption(m_alphabetic));
    FillFeedListTree(m_list, *tvSelectSharePriceFeeds, NonMedicalFeeds);
    PrepareSelectionTree(*tvSelectSharePriceFeeds);
    fillRecipients();
    paFeedPriceBrandSelection->setVisible(false);
    paShareFeedPrices->setVisible(false);
}

// Rebuilds the brand list and selects the given brand again if it is still there; a negative ID
// selects none.
void TFeedListPricesPage::fillBrands(int selectedBrand)
{
    const QSignalBlocker blocker(lbFeedListBrands);
    lbFeedListBrands->clear();
    TBrandList brands;
    m_list.GetBrandObjectsInStringList(brands);
    for (const TBrandListEntry &entry : brands) {
        auto *item = new QListWidgetItem(entry.Name, lbFeedListBrands);
        // An entry without a brand object gets ID 0, so 0 is a valid choice and only negative
        // values mean none. Tests on the ID must therefore use < 0.
        item->setData(Qt::UserRole, entry.Brand ? entry.Brand->BrandID : 0);
        if (selectedBrand >= 0 && item->data(Qt::UserRole).toInt() == selectedBrand)
            lbFeedListBrands->setCurrentItem(item);
    }
    if (!lbFeedListBrands->currentItem())
        lbFeedListBrands->setCurrentRow(-1);
}

bool TFeedListPricesPage::priceBeingEdited() const
{
    const QWidget *focus = QApplication::focusWidget();
    // A cell editor is a child of the table, so focus inside the table but not on the table itself
    // means that a price is being typed.
    return focus && focus != otFeedprices && otFeedprices->isAncestorOf(focus);
}

void TFeedListPricesPage::ShowListChanges()
{
    // Read first, since fillBrands clears the list and with it the selection.
    const int brandID = selectedBrandID();
    fillBrands(brandID);
    // If the brand is no longer in the list, nothing is selected after the refill and the two IDs
    // differ; the table is then left as it is.
    if (!paFeedPrices->isVisible() || brandID < 0 || selectedBrandID() != brandID)
        return;
    const std::vector<int> rows = BrandPriceRows(m_list, brandID, m_alphabetic);
    m_list.ClearFeedSelections();
    // Rebuilding would destroy an open editor. When rows 4 and 7 become 4, 7 and 9 the table is
    // rebuilt, but during typing it keeps its two rows and only their prices are refreshed.
    // m_rowFeedIDs is then unchanged too, so a later call sees the difference again.
    if (rows != m_rowFeedIDs && !priceBeingEdited()) {
        m_rowFeedIDs = rows;
        fillPriceTable();
        return;
    }
    // The same rows (or a cell being edited): the prices in place; an open editor keeps what is
    // typed in it and writes it when it closes.
    const QSignalBlocker blocker(otFeedprices);
    for (int row = 0; row < otFeedprices->rowCount(); ++row) {
        if (QTableWidgetItem *price = otFeedprices->item(row, PriceColumn))
            price->setText(PriceCellText(m_list.GetPrice(price->data(Qt::UserRole).toInt())));
    }
}

int TFeedListPricesPage::selectedBrandID() const
{
    const QListWidgetItem *item = lbFeedListBrands->currentItem();
    // An item can be current without being selected; only both together count as a chosen brand.
    return item && item->isSelected() ? item->data(Qt::UserRole).toInt() : -1;
}

void TFeedListPricesPage::showBrandPanel()
{
    paFeedPriceBrandSelection->setVisible(true);
    paShareFeedPrices->setVisible(false);
}

void TFeedListPricesPage::showSharePanel()
{
    paFeedPriceBrandSelection->setVisible(false);
    // Brand -1 counts over all brands. With no price at all there is nothing to share, so both
    // panels stay hidden after the message.
    if (m_list.PricedFeedCount(-1) == 0) {
        ShowClassicMessage(PricesMissingText(m_list.FeedListName));
        return;
    }
    // The tree offers only the feeds of this priced list, while executeShare takes the prices from
    // m_list itself.
    m_pricedList = PricedFeedList(m_list);
    FillFeedListTree(*m_pricedList, *tvSelectSharePriceFeeds, NonMedicalFeeds);
    PrepareSelectionTree(*tvSelectSharePriceFeeds);
    paShareFeedPrices->setVisible(true);
}

void TFeedListPricesPage::showBrandPrices()
{
    const int brandID = selectedBrandID();
    if (brandID < 0)
        return;
    m_rowFeedIDs = BrandPriceRows(m_list, brandID, m_alphabetic);
    m_list.ClearFeedSelections();
    if (m_rowFeedIDs.empty())
        return;
    lblFeedPricesHeader->setText(BrandPricesHeader(Nutrition().GBrands.TranslateToNationalBrandName(brandID)));
    // The panel must be visible before the focus is set and the first cell made current: the edit
    // trigger for a changed cell works only in a visible table, and it opens the first price for
    // typing.
    paFeedPrices->setVisible(true);
    fillPriceTable();
    otFeedprices->setFocus();
    otFeedprices->setCurrentCell(0, PriceColumn);
}

void TFeedListPricesPage::fillPriceTable()
{
    // While this is set, priceTyped ignores changes, so filling the table does not store prices
    // back into the list.
    m_filling = true;
    otFeedprices->setRowCount(int(m_rowFeedIDs.size()));
    otFeedprices->setHorizontalHeaderLabels({PriceTableFeedHeader(), PriceTablePriceHeader(UserCurrencySymbol())});
    for (int row = 0; row < int(m_rowFeedIDs.size()); ++row) {
        const int feedID = m_rowFeedIDs[size_t(row)];
        const TFeed *feed = TFeedList::GetFeed(feedID);
        // A feed that cannot be found still gets its row, with its ID in place of the name.
        auto *name = new QTableWidgetItem(feed ? feed->FeedName : QString::number(feedID));
        name->setFlags(name->flags() & ~Qt::ItemIsEditable);
        name->setData(Qt::UserRole, feedID);
        otFeedprices->setItem(row, PriceFeedColumn, name);
        auto *price = new QTableWidgetItem(PriceCellText(m_list.GetPrice(feedID)));
        price->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The price cell carries its feed ID, so priceTyped and ShowListChanges find the feed
        // without relying on row numbers.
        price->setData(Qt::UserRole, feedID);
        otFeedprices->setItem(row, PriceColumn, price);
    }
    m_filling = false;
}

// Stores a typed price at once; there is no separate saving step. The cell then always shows what
// the list holds, whether or not the typed text was accepted.
void TFeedListPricesPage::priceTyped(QTableWidgetItem *item)
{
    if (m_filling || !item || item->column() != PriceColumn)
        return;
    const int feedID = item->data(Qt::UserRole).toInt();
    const std::optional<double> price = MaskedNumberOf(item->text(), PriceCellMask);
    // Text that gives no number, or a negative one, is replaced by the stored price. Zero is
    // accepted.
    if (!price || *price < 0.0) {
        // Without the blocker, setting the text would raise itemChanged again and call this
        // function from within itself.
        const QSignalBlocker blocker(otFeedprices);
        item->setText(PriceCellText(m_list.GetPrice(feedID)));
        return;
    }
    if (m_lists) {
        // The ticks count even while the share panel is hidden, so a typed price also goes along
        // with the recipients ticked earlier.
        const QStringList recipients = tickedRecipients();
        ShowFailure(
            StoreTypedPrice(m_list, feedID, *price, *m_lists, recipients, cbChangeFeedPricesInHorses->isChecked()));
        // Sent whenever recipients were ticked, even if a failure was shown, so receivers should
        // reread the lists and not assume that the price arrived.
        if (!recipients.isEmpty())
            Q_EMIT OtherListsChanged(recipients);
    } else
        m_list.SetPrice(feedID, *price);
    const QSignalBlocker blocker(otFeedprices);
    // Writes the price in the fixed form: a typed 12.5 becomes 12.50, with the user's decimal
    // separator.
    item->setText(PriceCellText(m_list.GetPrice(feedID)));
}

void TFeedListPricesPage::toggleSortOrder()
{
    m_alphabetic = !m_alphabetic;
    btnSortPriceAlphabetic->setText(PriceSortCaption(m_alphabetic));
    // The new order comes from asking for the brand's rows again; with no brand chosen only the
    // caption changes.
    showBrandPrices();
}

void TFeedListPricesPage::clearBrandPrices()
{
    const int brandID = selectedBrandID();
    if (brandID < 0)
        return;
    ClearBrandPrices(m_list, brandID);
    m_list.ClearFeedSelections();
    // The feeds are the same as before, so the table is refilled from the existing m_rowFeedIDs
    // and only the prices differ.
    fillPriceTable();
    otFeedprices->setFocus();
}

// Stores nothing itself, since priceTyped has stored each price when its cell changed. It closes
// the table and drops the chosen brand, so showPrices afterwards covers all brands.
void TFeedListPricesPage::doneEditing()
{
    paFeedPrices->setVisible(false);
    lbFeedListBrands->setCurrentRow(-1);
    lbFeedListBrands->clearSelection();
    ShowClassicMessage(TranslateKey("FeedPricesTxt") + QLatin1Char(' ') + TranslateKeyLowerFirst("SavedTxt"));
}

void TFeedListPricesPage::showPrices()
{
    const int brandID = selectedBrandID();
    // No brand chosen means the prices of all brands; otherwise only those of the brand. Either
    // way a list without such prices gives a message instead of an empty window.
    if (brandID < 0) {
        if (m_list.PricedFeedCount(-1) > 0)
            ShowHTMLInInfoWindow(m_list.GetAllFeedPricesAsHTML(), TranslateKey("FeedPricesTxt"), 1, false);
        else
            ShowClassicMessage(PricesMissingText(m_list.FeedListName));
        return;
    }
    if (m_list.PricedFeedCount(brandID) > 0)
        ShowHTMLInInfoWindow(m_list.GetSelectedBrandFeedPricesAsHTML(brandID), TranslateKey("FeedPricesTxt"), 1, false);
    else
        ShowClassicMessage(BrandPricesMissingText(m_list.FeedListName, lbFeedListBrands->currentItem()->text()));
}

void TFeedListPricesPage::finished()
{
    m_list.ClearFeedSelections();
    // Ticks left standing would send prices typed later to those lists as well.
    for (int row = 0; row < OvcSelectRecipientFeedlistsForPrice->count(); ++row)
        OvcSelectRecipientFeedlistsForPrice->item(row)->setCheckState(Qt::Unchecked);
    m_rowFeedIDs.clear();
    paFeedPrices->setVisible(false);
    Q_EMIT Finished();
}

void TFeedListPricesPage::fillRecipients()
{
    // Clearing comes before the test, so without m_lists the list ends up empty. All earlier ticks
    // are lost with the old rows.
    OvcSelectRecipientFeedlistsForPrice->clear();
    if (!m_lists)
        return;
    // The row number is the kind, which holds because Oversett adds the kinds in the order of
    // their values. An empty box gives -1, taken as kind 0.
    const auto kind = TPriceRecipientKind(qMax(0, cbPriceRecievingFeedLists->currentIndex()));
    for (const QString &name : PriceRecipientNames(kind, *m_lists, m_list.FeedListName, PricesPageGuarantyName())) {
        auto *item = new QListWidgetItem(name, OvcSelectRecipientFeedlistsForPrice);
        const int glyph = PriceRecipientGlyph(*m_lists, name);
        // A negative glyph number means that the list has no picture.
        if (glyph >= 0)
            item->setIcon(PictureIcon(glyph));
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
}

void TFeedListPricesPage::toggleAllRecipients()
{
    // The flag decides, not the boxes: each click forces every row to the new state, whatever was
    // ticked by hand.
    m_allRecipientsTicked = !m_allRecipientsTicked;
    for (int row = 0; row < OvcSelectRecipientFeedlistsForPrice->count(); ++row)
        OvcSelectRecipientFeedlistsForPrice->item(row)->setCheckState(m_allRecipientsTicked ? Qt::Checked
                                                                                            : Qt::Unchecked);
    btnSelectAll->setText(TranslateKey(m_allRecipientsTicked ? "ResetTxt" : "SelectAllTxt"));
}

QStringList TFeedListPricesPage::tickedRecipients() const
{
    QStringList names;
    for (int row = 0; row < OvcSelectRecipientFeedlistsForPrice->count(); ++row) {
        const QListWidgetItem *item = OvcSelectRecipientFeedlistsForPrice->item(row);
        // The row's text is the list's name and serves as its key, so rows must show the name
        // unchanged.
        if (item->checkState() == Qt::Checked)
            names << item->text();
    }
    return names;
}

void TFeedListPricesPage::executeShare()
{
    if (!m_lists)
        return;
    const QStringList recipients = tickedRecipients();
    // The signal follows only when ExecuteShare returns true, and it names all ticked recipients.
    if (ExecuteShare(m_list, TickedTreeFeedIDs(*tvSelectSharePriceFeeds), *m_lists, recipients,
                     cbCopyFeedIfNotPresentInRecipientList->isChecked(), cbChangeFeedPricesInHorses->isChecked(),
                     UserPrompter()))
        Q_EMIT OtherListsChanged(recipients);
}

void TFeedListPricesPage::Oversett()
{
    btnShowPrintFeedPrices->setText(TranslateKey("ShowFeedPricesTxt"));
    cbChangeFeedPricesInHorses->setText(TranslateKey("ChangeFeedPricesInHorsesTxt"));
    // Captions that depend on a state are built from the current flag, so changing the language
    // does not reset them.
    btnSelectAll->setText(TranslateKey(m_allRecipientsTicked ? "ResetTxt" : "SelectAllTxt"));
    btnFinishedFeedPrices->setText(TranslateKey("CloseTxt"));
    lbFeedListBrands->setToolTip(TranslateKey("DblClickToSelectTxt"));
    btnEditPricesCurrentFeedList->setText(TranslateKey("ChangeFeedPricesTxt"));
    btnExportFeedPrices->setText(TranslateKey("ExportFeedPricesTxt"));
    lblShareTreeHeader->setText(TranslateKey("SelectFeedsForPriceExportTxt"));
    lblRecipientHeader->setText(TranslateKey("SelectRecipientFeedListsTxt"));
    cbCopyFeedIfNotPresentInRecipientList->setText(TranslateKey("CopyFeedWithPriceTxt"));
    btnExecuteShare->setText(TranslateKey("CopySelectionsTxt"));
    btnClearBrandPrices->setText(TranslateKey("ResetFeedPricesTxt"));
    btnSaveFeedsPriceEdit->setText(TranslateKey("SaveTxt"));
    btnSaveFeedsPriceEdit->setToolTip(TranslateKey("SaveTxt"));
    btnSortPriceAlphabetic->setText(PriceSortCaption(m_alphabetic));
    // Clearing and refilling the box changes its current row several times; unblocked, each change
    // would run fillRecipients and wipe the ticks.
    const QSignalBlocker blocker(cbPriceRecievingFeedLists);
    // The chosen kind is kept over the refill: with row 2 chosen, clearing gives -1 and the first
    // added kind 0, and the last line brings back 2. On the first call the box is empty and row 0
    // is chosen.
    const int kind = qMax(0, cbPriceRecievingFeedLists->currentIndex());
    cbPriceRecievingFeedLists->clear();
    for (int index = 0; index < PriceRecipientKindCount; ++index)
        cbPriceRecievingFeedLists->addItem(
            PriceRecipientKindText(TPriceRecipientKind(index), TPreferences::ActiveCountry()));
    cbPriceRecievingFeedLists->setCurrentIndex(kind);
}
