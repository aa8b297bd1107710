#pragma once

#include <QTextBrowser>

class QTextDocument;

// A browser for the program's HTML reports. It lays the reports out as a web browser does where Qt's
// rich text differs: lines break between words only, so that a narrow column header is not cut
// inside a word, and a table whose columns are all given in percent but add up to less than the
// table's width shares the rest out among them (Qt leaves it empty, and a framed table shows its
// black frame cell there as a block). Its up-and-down scroll bar always stands, as a web browser's.
class TReportBrowser : public QTextBrowser
{
    Q_OBJECT

public:
    explicit TReportBrowser(QWidget *parent = nullptr);

private:
    bool m_fitting = false;
};

// Widens the percentage columns of every table of the document whose columns are all given in
// percent and add up to less than 100, each by the same factor, so that together they fill the table.
void StretchPercentColumns(QTextDocument &document);
