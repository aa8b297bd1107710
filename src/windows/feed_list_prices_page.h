#pragma once

#include <QWidget>
#include <memory>
#include <vector>

class FeedListDirectory;
class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;
class QTreeWidget;
class TFeedList;

// The prices page of the feed-list window: the list's prices brand by brand in a price table (a
// typed price also reaches the ticked recipient lists, which are written), and the share of ticked
// feeds' prices with other lists. The rules are in feed_price_sharing.h.
class TFeedListPricesPage : public QWidget
{
    Q_OBJECT

public:
    TFeedListPricesPage(TFeedList &list, QWidget *parent = nullptr);
    ~TFeedListPricesPage() override;

    void SetFeedLists(const FeedListDirectory *lists) { m_lists = lists; }
    void Load();
    void Oversett();
    // The price order goes back to alphabetical when the window is shown.
    void ResetSortOrder() { m_alphabetic = true; }
    // Shows the list as it is now after a change made elsewhere: the brands, and the chosen brand's
    // prices in place. Typed prices reach the list as they are typed, so nothing typed is lost; a
    // price cell being edited keeps its editor.
    void ShowListChanges();

Q_SIGNALS:
    // The user is done with the page: the window shows its summary.
    void Finished();
    // Prices reached the named lists (a share, or a typed price with ticked recipients).
    void OtherListsChanged(const QStringList &names);

private:
    void showBrandPanel();
    void showSharePanel();
    void showBrandPrices();
    void fillBrands(int selectedBrand);
    bool priceBeingEdited() const;
    void fillPriceTable();
    void priceTyped(QTableWidgetItem *item);
    void toggleSortOrder();
    void clearBrandPrices();
    void doneEditing();
    void showPrices();
    void finished();
    void fillRecipients();
    void toggleAllRecipients();
    void executeShare();
    QStringList tickedRecipients() const;
    int selectedBrandID() const;

    TFeedList &m_list;
    const FeedListDirectory *m_lists = nullptr;
    bool m_alphabetic = true;
    bool m_allRecipientsTicked = false;
    bool m_filling = false;
    std::vector<int> m_rowFeedIDs;
    std::unique_ptr<TFeedList> m_pricedList;

    QPushButton *btnFinishedFeedPrices = nullptr;
    QPushButton *btnShowPrintFeedPrices = nullptr;
    QPushButton *btnEditPricesCurrentFeedList = nullptr;
    QPushButton *btnExportFeedPrices = nullptr;
    QWidget *paFeedPriceBrandSelection = nullptr;
    QLabel *lblBrandPanelHeader = nullptr;
    QListWidget *lbFeedListBrands = nullptr;
    QWidget *paFeedPrices = nullptr;
    QLabel *lblFeedPricesHeader = nullptr;
    QTableWidget *otFeedprices = nullptr;
    QPushButton *btnSaveFeedsPriceEdit = nullptr;
    QPushButton *btnSortPriceAlphabetic = nullptr;
    QPushButton *btnClearBrandPrices = nullptr;
    QWidget *paShareFeedPrices = nullptr;
    QLabel *lblShareTreeHeader = nullptr;
    QTreeWidget *tvSelectSharePriceFeeds = nullptr;
    QLabel *lblRecipientHeader = nullptr;
    QListWidget *OvcSelectRecipientFeedlistsForPrice = nullptr;
    QComboBox *cbPriceRecievingFeedLists = nullptr;
    QPushButton *btnSelectAll = nullptr;
    QCheckBox *cbCopyFeedIfNotPresentInRecipientList = nullptr;
    QCheckBox *cbChangeFeedPricesInHorses = nullptr;
    QPushButton *btnExecuteShare = nullptr;
};
