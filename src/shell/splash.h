#pragma once

#include <QLabel>
#include <QWidget>

class QLinearGradient;
class QMainWindow;
class QPixmap;

// The splash's ground: light at the top, meadow green at the bottom, in the splash's coordinates.
QLinearGradient SplashGround();

// The splash picture (the program's name and version on a meadow-green ground), drawn for a
// screen of that device pixel ratio: its pixels are the splash's size times the ratio.
QPixmap SplashPicture(qreal devicePixelRatio);

// The look of the splash's acting labels, and of the main window's upgrade label: bold and
// maroon, at that size in points (0 keeps the label's size).
void ShowAsSplashLink(QLabel &label, int pointSize);

// A label that reacts to a click (and to a double click, with the same handler).
class TClickLabel : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;

Q_SIGNALS:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
};

// The start screen: a borderless window over the main window, centred on the screen, with a
// picture and the labels Start, Help and Close. It belongs to the main window, so that a window
// manager keeps it above that window and the program's messages above it, and it keeps itself
// above no other program's window: the message of a second start, another program's dialog,
// come on top of it.
class TfrmSplash : public QWidget
{
    Q_OBJECT

public:
    // Places the splash in the screen's centre, and the main window under it, and hides the main
    // window.
    explicit TfrmSplash(QMainWindow &mainWindow);

    void Oversett();

Q_SIGNALS:
    void StartClicked();
    void HelpClicked();
    void CloseClicked();

protected:
    // Draws the picture, translates the labels and places the main window under the splash again.
    void showEvent(QShowEvent *event) override;

private:
    // The main window under the splash, a little smaller, at the screen's centre.
    void placeMainWindow();

    QMainWindow &m_mainWindow;
    QLabel *imgSplash;
    TClickLabel *lblStart;
    TClickLabel *lblHjelp;
    TClickLabel *lblClose;
};
