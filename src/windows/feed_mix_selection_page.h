#pragma once

#include "windows/feed_mix_page.h"

class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// The feed-mix window's selection page: the components come from a donor feed list's tree and
// leave through the component list; both carry the feed's ID, never only its name.
class TFeedMixSelectionPage : public TFeedMixPage
{
    Q_OBJECT

public:
    TFeedMixSelectionPage(TFeedList &mix, const TFeedMixEnvironment &environment, QWidget *parent = nullptr);

    void Reset() override;
    void Oversett() override;

    // The name, date and size of the mix list.
    void ShowMixListInfo();
    // The button that leads on to the mixing page shows once the mix has enough components.
    void ShowSelectionDone(bool visible);

Q_SIGNALS:
    // A component came or went.
    void ComponentsChanged();
    // The user is done choosing and goes on to the amounts.
    void SelectionDone();

private:
    void refillMixFeeds(bool typeSorted);
    void cbDonorFeedListChange();
    void MarkMixFeedsInDonorTree();
    void tvFeedsDblClick(QTreeWidgetItem *item);
    void lbMixFeedsDblClick(QListWidgetItem *item);

    QLabel *lblFeedListName;
    QLabel *lblFeedListUpdate;
    QLabel *lblFeedListNumberOfFeeds;
    QLabel *lblFeedlistInfo;
    QLabel *paFeedListFeedsHeader;
    QLabel *lblSelectFromFeedlist;
    QLabel *lblCurrentMixListFeeds;
    QLabel *paDonorFeedSelectionHeader;
    QListWidget *lbMixFeeds;
    QPushButton *btnFeedMixlistOK;
    QComboBox *cbDonorFeedList;
    QTreeWidget *tvFeeds;
};
