#include "shell/splash.h"

#include "foundation/program_version.h"
#include "foundation/round_half_even.h"
#include "foundation/translate_text.h"

#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QScreen>

namespace {
constexpr int SplashWidth = 560;
constexpr int SplashHeight = 400;

// The ground runs from top to bottom: every column of device pixels is alike. One column is
// drawn with the gradient and stretched across the picture, which gives the same pixels as
// filling the whole picture with the gradient at a fraction of the work.
void paintSplashGround(QPainter &painter, const QSize &devicePixels)
{
    QImage column(1, devicePixels.height(), QImage::Format_ARGB32_Premultiplied);
    column.setDevicePixelRatio(painter.device()->devicePixelRatioF());
    column.fill(Qt::transparent);
    {
        QPainter columnPainter(&column);
        columnPainter.setRenderHints(painter.renderHints());
        columnPainter.fillRect(QRect(0, 0, SplashWidth, SplashHeight), SplashGround());
    }
    // The target is in the splash's coordinates, which the painter maps onto the device pixels:
    // rows match rows one to one, the one column is repeated across.
    painter.drawImage(QRectF(0, 0, SplashWidth, SplashHeight), column, QRectF(0, 0, 1, devicePixels.height()));
}

QPoint screenCentreFor(const QSize &size)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    return {area.x() + area.width() / 2 - size.width() / 2, area.y() + area.height() / 2 - size.height() / 2};
}
} // namespace

QLinearGradient SplashGround()
{
    QLinearGradient ground(0, 0, 0, SplashHeight);
    ground.setColorAt(0, QColor(0xf4, 0xef, 0xe1));
    ground.setColorAt(0.65, QColor(0xdc, 0xe8, 0xc8));
    ground.setColorAt(1, QColor(0x7d, 0xa4, 0x5a));
    return ground;
}

QPixmap SplashPicture(qreal devicePixelRatio)
{
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    QPixmap picture(QSize(SplashWidth, SplashHeight) * ratio);
    picture.setDevicePixelRatio(ratio);
    // The painter works in the splash's own coordinates; the pixmap holds a pixel per device pixel.
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QRect area(0, 0, SplashWidth, SplashHeight);
    paintSplashGround(painter, picture.size());
    painter.setPen(QColor(0x3b, 0x2a, 0x1a));
    QFont title = painter.font();
    title.setPointSize(34);
    title.setBold(true);
    painter.setFont(title);
    painter.drawText(QRect(30, 40, SplashWidth - 60, 60), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Vandrel"));
    QFont subtitle = painter.font();
    subtitle.setPointSize(12);
    subtitle.setBold(false);
    painter.setFont(subtitle);
    painter.drawText(QRect(32, 100, SplashWidth - 60, 30), Qt::AlignLeft | Qt::AlignVCenter,
                     TranslateKey("SplashVersionFeedingPlansForHorsesTxt").arg(ProgramVersionText()));
    painter.setPen(QPen(QColor(0x3b, 0x2a, 0x1a), 2));
    painter.drawRect(QRectF(area).adjusted(1, 1, -1, -1));
    return picture;
}

void ShowAsSplashLink(QLabel &label, int pointSize)
{
    // Set as font and palette, not as a style sheet: a style sheet gives each label a style of
    // its own that parses the sheet when the label is first shown, which the start waited for.
    QFont font = label.font();
    if (pointSize > 0)
        font.setPointSize(pointSize);
    font.setBold(true);
    label.setFont(font);
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, QColor(0x80, 0x00, 0x00));
    label.setPalette(palette);
}

void TClickLabel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        Q_EMIT clicked();
    QLabel::mousePressEvent(event);
}

void TClickLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        Q_EMIT clicked();
    QLabel::mouseDoubleClickEvent(event);
}

TfrmSplash::TfrmSplash(QMainWindow &mainWindow)
    : QWidget(&mainWindow, Qt::Window | Qt::FramelessWindowHint), m_mainWindow(mainWindow)
{
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(QStringLiteral("Vandrel"));
    // Closing the main window ends the program, also while the splash is up.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFixedSize(SplashWidth, SplashHeight);
    imgSplash = new QLabel(this);
    imgSplash->setObjectName(QStringLiteral("imgSplash"));
    imgSplash->setGeometry(rect());

    lblStart = new TClickLabel(this);
    lblHjelp = new TClickLabel(this);
    lblClose = new TClickLabel(this);
    const int left = int(RoundHalfEven(width() * 3.4 / 8));
    int top = 200;
    for (TClickLabel *label : {lblStart, lblHjelp, lblClose}) {
        ShowAsSplashLink(*label, 16);
        label->setCursor(Qt::PointingHandCursor);
        label->move(left, top);
        top += 48;
    }
    lblStart->setObjectName(QStringLiteral("lblStart"));
    lblHjelp->setObjectName(QStringLiteral("lblHjelp"));
    lblClose->setObjectName(QStringLiteral("lblClose"));
    connect(lblStart, &TClickLabel::clicked, this, &TfrmSplash::StartClicked);
    connect(lblHjelp, &TClickLabel::clicked, this, &TfrmSplash::HelpClicked);
    connect(lblClose, &TClickLabel::clicked, this, &TfrmSplash::CloseClicked);

    move(screenCentreFor(size()));
    m_mainWindow.hide();
    // Placed now, so that a main window shown before the splash opens where it stays.
    placeMainWindow();
}

void TfrmSplash::placeMainWindow()
{
    const QPoint position = screenCentreFor(size());
    m_mainWindow.setGeometry(position.x(), position.y(), width() - 10, height() - 50);
}

void TfrmSplash::Oversett()
{
    lblStart->setText(TranslateText(QStringLiteral("StartProgramTxt")));
    lblHjelp->setText(TranslateText(QStringLiteral("HelpTxt")));
    lblClose->setText(TranslateText(QStringLiteral("CloseTxt")));
    for (QLabel *label :
         {static_cast<QLabel *>(lblStart), static_cast<QLabel *>(lblHjelp), static_cast<QLabel *>(lblClose)})
        label->adjustSize();
}

void TfrmSplash::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Drawn once the splash is on its screen, at that screen's pixel ratio, so it stays sharp
    // when the desktop is scaled.
    imgSplash->setPixmap(SplashPicture(devicePixelRatioF()));
    Oversett();
    placeMainWindow();
}
