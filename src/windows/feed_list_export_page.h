#pragma once

#include <QWidget>

#include <vector>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
class TFeedList;

// The export page of the feed-list window: the user ticks the list's feeds (all are ticked when the
// page is built) and writes them as an exchange file (a list with copies of its feeds) into the
// export/import folder, which the page shows.
class TFeedListExportPage : public QWidget
{
    Q_OBJECT

public:
    TFeedListExportPage(TFeedList &list, QWidget *parent = nullptr);
    // Fills the tick list with every feed of the list, all ticked.
    void Load();
    // The list changed elsewhere: the tick list shows its feeds as they are now; a feed the user
    // unticked stays unticked, a feed new to the list comes ticked.
    void ShowListChanges();
    void Oversett();

private:
    void exportFeedList();
    std::vector<int> tickedFeedIDs() const;

    TFeedList &m_list;
    QLabel *lblExportHeader = nullptr;
    QPlainTextEdit *meExportHelp = nullptr;
    QTreeWidget *tvExportFeeds = nullptr;
    QPushButton *btnExportFeedList = nullptr;
    QLabel *lblExportFeedListFilename = nullptr;
    QPushButton *btnFindExportFile = nullptr;
};
