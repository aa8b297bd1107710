#pragma once

#include "windows/feed_mix_page.h"

class QCheckBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
struct TMixTestState;

// The feed-mix window's save page: the mix becomes one own feed of the feed type the mix list
// holds, joins chosen feed lists, and is tried in a horse's ration. The stable, the horse and the
// last saved feed are kept as numbers in the test state and looked up each time they are used.
class TFeedMixSavePage : public TFeedMixPage
{
    Q_OBJECT

public:
    TFeedMixSavePage(TFeedList &mix, const TFeedMixEnvironment &environment, TMixTestState &testState,
                     QWidget *parent = nullptr);

    // The name and text start afresh; the feed lists to save into are listed.
    void Reset() override;
    // Offers the sale price of a priced mix and the stables for the test.
    void Prepare() override;
    void Oversett() override;

    // The name the mix feed is to have, as typed.
    QString FeedName() const;
    // The price per kilogram the mix feed is to carry.
    double SalePrice() const { return m_salePrice; }

private:
    void FillTargetFeedLists();
    void btnSelectAllClick(bool select);
    void cbShowOnlyStableFeedListsClick();
    void nfOutPriceMixFeedExit();
    void btnSaveFeedClick();
    void lbFindStableDblClick(const QString &stableName);
    void lbFindHorseDblClick(const QString &horseName);
    void cbHesteListeDblClick();

    TMixTestState &m_testState;
    double m_salePrice = 0.0;
    // The feed lists to save into are only those of stables.
    bool m_onlyStableLists = false;

    QLabel *paSaveAsFeedInFeedListHeader;
    QLabel *lblFeedName;
    QLabel *lblUserText;
    QLineEdit *edFeedName;
    QLineEdit *edUsertext;
    QLabel *lblOutPriceMixFeed;
    QDoubleSpinBox *nfOutPriceMixFeed;
    QCheckBox *cbIncludeFeedPriceForFeedMix;
    QGroupBox *gbBroadcast;
    QListWidget *OvcCheckFeedlists;
    QPushButton *btnSelectAll;
    QPushButton *btnDeSelectAll;
    QCheckBox *cbShowOnlyStableFeedLists;
    QPushButton *btnSaveFeed;
    QLabel *paTestOnHorseHeader;
    QLabel *lblSelectStable;
    QLabel *lblSelectHorse;
    QListWidget *lbFindStable;
    QListWidget *lbFindHorse;
    QPushButton *btnOK;
};
