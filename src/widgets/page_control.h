#pragma once

#include <QTabWidget>

class QStackedWidget;

// A tab widget whose pages take their size while it is still hidden. Qt's own tab widget places its
// pages only once it is visible: the first time it is shown, its pages are first shown at the size
// they ask for and laid out there, then laid out again at the size they get. A page with long
// texts (a report's tables) pays that layout twice each time its window opens; here the pages are
// shown at their place from the start.
//
// Nor does it draw itself whole when one of its pages asks for another size (a label's new text, a
// report's scroll bar): Qt's tab widget places its tab bar and pages again at each such request and
// draws itself, every page's widgets with it, even when nothing moved.
class TPageControl : public QTabWidget
{
    Q_OBJECT

public:
    explicit TPageControl(QWidget *parent = nullptr);

    // The place of the pages in the control at its present size, as Qt's tab widget places them.
    QRect PagesRect() const;

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Whether the tab bar and the pages lie where Qt's tab widget would place them now.
    bool KeepsItsPlaces() const;

    QStackedWidget *m_pages;
};
