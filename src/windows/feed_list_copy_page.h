#pragma once

#include "presentation/feed_list_copy.h"

#include <QWidget>

class FeedListDirectory;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QToolButton;
class QTreeWidget;
class TFeedList;

// The copy page of the feed-list window: fills the window's list from another list, the donor (the
// whole list, one class, whole brands or ticked feeds, with or without prices), and deletes lines
// of the window's list (all, one brand, the ticked ones). Both trees are selection trees.
class TFeedListCopyPage : public QWidget
{
    Q_OBJECT

public:
    TFeedListCopyPage(TFeedList &list, QWidget *parent = nullptr);

    // The lists the donor choice offers; none leaves the donor choice empty.
    void SetFeedLists(const FeedListDirectory *lists) { m_lists = lists; }
    void Load();
    void Oversett();

    // The refresh steps after a tick changed.
    void UpdateCopySummary();
    void UpdateCopyButtons();
    // Shows the window's list as it is now after a change made elsewhere; the donor's ticks stay,
    // and so do the ticks of the list's feeds that are still in it.
    void ShowListChanges();
    // Shows the donor anew when the list of that name is the donor and changed elsewhere (its own
    // window, a price share, a feed's update): the feeds it lost leave the tree, those it gained
    // come in, and the ticks of the feeds still in it stay.
    void ShowDonorChanges(const QString &listName);

Q_SIGNALS:
    // The window's list gained or lost lines.
    void ListChanged();

private:
    void donorChanged();
    void fillDonorTree(TFeedList &list);
    void copy(TCopyMode mode);
    void resetSelections();
    void rebuildListTree();
    // Rebuilds the list's tree; the ticks of the feeds still in the list stay.
    void rebuildListTreeKeepingTicks();
    void deleteAll();
    void deleteBrand();
    void deleteTicked();
    TFeedList *donor() const;

    TFeedList &m_list;
    const FeedListDirectory *m_lists = nullptr;
    QLabel *lblDonorHeader = nullptr;
    QLabel *lblDonorFeedList = nullptr;
    QLabel *lblDonorFeedType = nullptr;
    QComboBox *cbDonorFeedList = nullptr;
    QComboBox *cbDonorFeedType = nullptr;
    QTreeWidget *tvDonorFeedList = nullptr;
    QCheckBox *cbIncludeFeedPricesWhenCopyingFeeds = nullptr;
    QLabel *lblCopyHeader = nullptr;
    QToolButton *btnCopyFullList = nullptr;
    QToolButton *btnCopyFeedtype = nullptr;
    QPushButton *btnCopyFullBrand = nullptr;
    QPushButton *btnCopySelectedFeeds = nullptr;
    QToolButton *imgCopyArrow = nullptr;
    QLabel *lblCopyFeedsHelp = nullptr;
    QWidget *paSelectedForCopy = nullptr;
    QLabel *lblSelectedHeader = nullptr;
    QTreeWidget *lvSelectedForCopy = nullptr;
    QPushButton *btnResetSelections = nullptr;
    QLabel *lblFeedListHeader = nullptr;
    QTreeWidget *tvFeedList = nullptr;
    QPushButton *btnDeleteAllFeeds = nullptr;
    QPushButton *btnDeleteSelectedFeeds = nullptr;
    QPushButton *btnDeleteBrandFeeds = nullptr;
};
