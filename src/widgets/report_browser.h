#pragma once

#include <QTextBrowser>

class QTextDocument;

// A browser for the program's HTML reports. It lays the reports out as a web browser does where Qt's
// rich text differs: lines break between words only, so that a narrow column header is not cut
// inside a word, and a table whose columns are all given in percent but add up to less than the
// table's width shares the rest out among them (Qt leaves it empty, and a framed table shows its
// black frame cell there as a block). Its up-and-down scroll bar always stands, as a web browser's.
//
// A report given a new width while it lies mostly under other windows (a window behind others takes
// its place in a cascade) is laid out at that width in a turn of its own, not in the turn that
// resized it: laying out a report's tables is the dearest part of such a move.
class TReportBrowser : public QTextBrowser
{
    Q_OBJECT

public:
    explicit TReportBrowser(QWidget *parent = nullptr);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // Whether no more than half of the page shows: the rest lies under other windows.
    bool MostlyCovered() const;
    // Lays the report out at the page's width, if a new width is still waiting for it.
    void TakeWaitingWidth();

    bool m_fitting = false;
    bool m_widthWaiting = false;
};

// Widens the percentage columns of every table of the document whose columns are all given in
// percent and add up to less than 100, each by the same factor, so that together they fill the table.
void StretchPercentColumns(QTextDocument &document);
