#pragma once

#include <QWidget>

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;
class TFeedList;

// The summary page of the feed-list window: the list's header and its feeds in
// three class trees (roughages, concentrates, supplements). A double click on a
// feed asks for that feed to be opened.
class TFeedListSummaryPage : public QWidget
{
    Q_OBJECT

public:
    TFeedListSummaryPage(TFeedList &list, QWidget *parent = nullptr);

    void Load();
    void Refresh();
    void Clear();
    // The header panel alone (also after a new feed was saved).
    void UpdateFeedListHeader();
    void Oversett();

Q_SIGNALS:
    void FeedChosen(int feedID);

private:
    void treeDoubleClicked(QTreeWidgetItem *item);
    QTreeWidget *makeTree(const char *name, const QColor &background, const QColor &text);

    TFeedList &m_list;
    QLabel *imgFeedListFlag = nullptr;
    QLabel *lblFeedListName = nullptr;
    QLabel *lblFeedListUpdate = nullptr;
    QLabel *lblFeedListNumberOfFeeds = nullptr;
    QLabel *lblFeedlistInfo = nullptr;
    QTreeWidget *tvRoughages = nullptr;
    QTreeWidget *tvConcentrates = nullptr;
    QTreeWidget *tvVitMin = nullptr;
};
