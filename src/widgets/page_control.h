#pragma once

#include <QTabWidget>

class QStackedWidget;

// A tab widget whose pages take their size while it is still hidden. Qt's own tab widget places its
// pages only once it is visible: the first time it is shown, its pages are first shown at the size
// they ask for and laid out there, then laid out again at the size they get. A page with long
// texts (a report's tables) pays that layout twice each time its window opens; here the pages are
// shown at their place from the start.
class TPageControl : public QTabWidget
{
    Q_OBJECT

public:
    explicit TPageControl(QWidget *parent = nullptr);

    // The place of the pages in the control at its present size, as Qt's tab widget places them.
    QRect PagesRect() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QStackedWidget *m_pages;
};
