#pragma once

#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class TFeedList;

// The export page of the feed-list window: writes the list's exchange file (the
// list with copies of its feeds) into the export/import folder and shows that
// folder.
class TFeedListExportPage : public QWidget
{
    Q_OBJECT

public:
    TFeedListExportPage(TFeedList &list, QWidget *parent = nullptr);
    void Oversett();

private:
    void exportFeedList();

    TFeedList &m_list;
    QLabel *lblExportHeader = nullptr;
    QPlainTextEdit *meExportHelp = nullptr;
    QPushButton *btnExportFeedList = nullptr;
    QLabel *lblExportFeedListFilename = nullptr;
    QPushButton *btnFindExportFile = nullptr;
};
