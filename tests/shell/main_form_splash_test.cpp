// The splash over the main window at the start: its place, picture and labels, the boot's
// messages over it, and a close of the main window while it is up.
#include "main_form_fixture.h"

#include "foundation/translate_text.h"
#include "platform/dialog_prompter.h"
#include "shell/deferred_prompter.h"
#include "shell/main_form.h"
#include "shell/splash.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <QtMath>

#include <utility>

// The start shows the main window first and the splash over it at once: the main window opens in
// its place under the splash, not elsewhere to be moved there.
TEST_F(MainFormTest, TheMainWindowShownBeforeTheSplashOpensUnderIt)
{
    Tmainform form(shell);
    TfrmSplash splash(form);
    QRect placeAtShow;
    QObject::connect(&form, &Tmainform::FirstShown, &form, [&] { placeAtShow = form.geometry(); });
    form.show();
    EXPECT_EQ(placeAtShow, QRect(splash.pos(), QSize(splash.width() - 10, splash.height() - 50)));
    splash.show();
    EXPECT_EQ(form.geometry(), placeAtShow);
    EXPECT_TRUE(form.isVisible());
}

TEST_F(MainFormTest, TheSplashCoversTheMainWindowAndItsLabelsAct)
{
    Tmainform form(shell);
    form.show();
    TfrmSplash splash(form);
    EXPECT_FALSE(form.isVisible());
    ConnectSplashLabels(splash, shell.State);
    splash.show();
    form.show();

    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(splash.pos(), QPoint(screen.width() / 2 - splash.width() / 2, screen.height() / 2 - splash.height() / 2));
    EXPECT_EQ(form.geometry().topLeft(), splash.pos());
    EXPECT_EQ(form.geometry().size(), QSize(splash.width() - 10, splash.height() - 50));
    auto *start = WidgetDriver::Find<QLabel>(splash, "lblStart");
    auto *help = WidgetDriver::Find<QLabel>(splash, "lblHjelp");
    EXPECT_EQ(start->text(), QStringLiteral("Start program"));
    EXPECT_EQ(help->text(), QStringLiteral("Help"));
    EXPECT_EQ(WidgetDriver::Find<QLabel>(splash, "lblClose")->text(), QStringLiteral("Close"));
    EXPECT_EQ(start->x(), 238); // 560 × 3.4 / 8 = 238
    EXPECT_EQ(start->cursor().shape(), Qt::PointingHandCursor);

    // Off line Help does nothing; Start hides the splash over the main window.
    QTest::mouseClick(help, Qt::LeftButton);
    EXPECT_TRUE(splash.isVisible());
    QTest::mouseClick(start, Qt::LeftButton);
    EXPECT_FALSE(splash.isVisible());
    EXPECT_TRUE(form.isVisible());

    // On line Help does what Start does, on a double click too.
    shell.State.IsOnline = true;
    splash.show();
    QTest::mouseDClick(help, Qt::LeftButton);
    EXPECT_FALSE(splash.isVisible());
}

// The splash keeps above its main window only: it belongs to it, so that a window manager keeps it
// over that window, and it does not keep itself above every window, which would hide the message
// of a second start or another program's dialog under it.
TEST_F(MainFormTest, TheSplashKeepsAboveItsMainWindowOnly)
{
    Tmainform form(shell);
    TfrmSplash splash(form);
    form.show();
    splash.show();
    EXPECT_TRUE(splash.isWindow());
    EXPECT_FALSE(splash.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(splash.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(splash.parentWidget(), &form);
    ASSERT_NE(splash.windowHandle(), nullptr);
    EXPECT_EQ(splash.windowHandle()->transientParent(), form.windowHandle());
}

// The splash's labels and the upgrade label look as the style sheets they had made them look:
// bold and maroon, the splash's at 16 points.
TEST_F(MainFormTest, TheActingLabelsLookAsTheirStyleSheetsMadeThem)
{
    const std::pair<int, const char *> looks[] = {
        {16, "color: maroon; font-size: 16pt; font-weight: bold;"},
        {0, "color: maroon; font-weight: bold;"},
    };
    for (const auto &[pointSize, sheet] : looks) {
        SCOPED_TRACE(sheet);
        QLabel styled(QStringLiteral("Start program"));
        styled.setStyleSheet(QString::fromLatin1(sheet));
        QLabel shown(QStringLiteral("Start program"));
        ShowAsSplashLink(shown, pointSize);
        for (QLabel *label : {&styled, &shown}) {
            label->adjustSize();
            label->ensurePolished();
        }
        EXPECT_TRUE(shown.font().bold());
        EXPECT_EQ(shown.palette().color(QPalette::WindowText), QColor(0x80, 0x00, 0x00));
        EXPECT_EQ(shown.size(), styled.size());
        EXPECT_EQ(shown.grab().toImage(), styled.grab().toImage());
    }
    Tmainform form(shell);
    TfrmSplash splash(form);
    for (const char *name : {"lblStart", "lblHjelp", "lblClose"}) {
        const QFont font = WidgetDriver::Find<QLabel>(splash, name)->font();
        EXPECT_TRUE(font.bold()) << name;
        EXPECT_EQ(font.pointSize(), 16) << name;
    }
    openStartPage(form, "tsNews");
    EXPECT_TRUE(WidgetDriver::Find<QLabel>(form, "lblGetNewVersion")->font().bold());
}

// The ground is drawn as one column stretched across the picture: it must give the pixels that
// filling the whole picture with the gradient gives, wherever no text or frame lies over it.
TEST_F(MainFormTest, TheSplashGroundHasThePixelsOfTheWholeGradient)
{
    for (const qreal ratio : {1.0, 1.25, 1.5, 2.0}) {
        SCOPED_TRACE(ratio);
        const QImage picture = SplashPicture(ratio).toImage();
        QPixmap filled(picture.size());
        filled.setDevicePixelRatio(ratio);
        {
            QPainter painter(&filled);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.fillRect(QRect(0, 0, 560, 400), SplashGround());
        }
        const QImage expected = filled.toImage();
        ASSERT_EQ(picture.size(), expected.size());
        // Clear of the frame (2 pixels wide) and of the title and subtitle (left, rows 40 to 130).
        const int frame = qCeil(3 * ratio);
        const QRect clearAreas[] = {
            QRect(QPoint(qCeil(400 * ratio), frame), QPoint(picture.width() - frame, picture.height() - frame)),
            QRect(QPoint(frame, qCeil(140 * ratio)), QPoint(picture.width() - frame, picture.height() - frame)),
            QRect(QPoint(frame, frame), QPoint(picture.width() - frame, qFloor(35 * ratio))),
        };
        int differing = 0;
        for (const QRect &area : clearAreas)
            for (int y = area.top(); y < area.bottom(); ++y)
                for (int x = area.left(); x < area.right(); ++x)
                    differing += picture.pixel(x, y) != expected.pixel(x, y);
        EXPECT_EQ(differing, 0);
        // The ground runs from light at the top to green at the bottom.
        EXPECT_EQ(picture.pixelColor(picture.width() / 2, frame), expected.pixelColor(picture.width() / 2, frame));
        EXPECT_GT(picture.pixelColor(picture.width() / 2, frame).red(),
                  picture.pixelColor(picture.width() / 2, picture.height() - frame).red());
    }
}

TEST_F(MainFormTest, TheSplashIsDrawnAtTheScreensPixelRatio)
{
    for (const qreal ratio : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE(ratio);
        const QPixmap picture = SplashPicture(ratio);
        EXPECT_EQ(picture.size(), QSize(qRound(560 * ratio), qRound(400 * ratio)));
        EXPECT_EQ(picture.devicePixelRatio(), ratio);
        EXPECT_EQ(picture.deviceIndependentSize(), QSizeF(560, 400));
    }
    // At 1.5 the picture has detail of its own, not the 1.0 picture blown up: the frame's edge is
    // a sharp line of the frame's colour at the device pixel next to the border.
    const QImage sharp = SplashPicture(1.5).toImage();
    EXPECT_EQ(sharp.pixelColor(1, 300), QColor(0x3b, 0x2a, 0x1a));

    Tmainform form(shell);
    TfrmSplash splash(form);
    splash.show();
    const QPixmap shown = WidgetDriver::Find<QLabel>(splash, "imgSplash")->pixmap();
    EXPECT_EQ(shown.devicePixelRatio(), splash.devicePixelRatioF());
    EXPECT_EQ(shown.deviceIndependentSize(), QSizeF(splash.size()));
}

// Each label runs one handler: the work starts once the splash is gone, so that nothing the start
// shows opens under it.
TEST_F(MainFormTest, StartAndOnLineHelpStartTheWorkOnceTheSplashIsHidden)
{
    Tmainform form(shell);
    TfrmSplash splash(form);
    QStringList started;
    ConnectSplashLabels(splash, shell.State, [&] {
        started << (splash.isVisible() ? QStringLiteral("over the splash") : QStringLiteral("alone"));
    });
    splash.show();
    form.show();
    auto *start = WidgetDriver::Find<QLabel>(splash, "lblStart");
    auto *help = WidgetDriver::Find<QLabel>(splash, "lblHjelp");

    QTest::mouseClick(help, Qt::LeftButton);
    EXPECT_TRUE(started.isEmpty()) << "off line Help starts nothing";
    QTest::mouseClick(start, Qt::LeftButton);
    EXPECT_EQ(started, QStringList{QStringLiteral("alone")});
    shell.State.IsOnline = true;
    splash.show();
    QTest::mouseClick(help, Qt::LeftButton);
    EXPECT_EQ(started, (QStringList{QStringLiteral("alone"), QStringLiteral("alone")}));
}

// The messages the boot held back open over the splash, also while the main window under it is
// the active one: the message is the active window and belongs to the splash, so that a window
// manager keeps it above; once it is answered, Start works.
TEST_F(MainFormTest, TheBootsMessagesOpenOverTheSplashAndStartWorksAfterThem)
{
    Tmainform form(shell);
    TfrmSplash splash(form);
    ConnectSplashLabels(splash, shell.State);
    DialogPrompter dialogs;
    DeferredPrompter deferred(dialogs);
    deferred.showMessage(TranslateText(QStringLiteral("NoInternetAvailableTxt")));
    splash.show();
    form.show();
    splash.raise();
    form.activateWindow();

    bool shown = false;
    WidgetDriver::AnswerNextModal<QMessageBox>([&](QMessageBox &box) {
        shown = true;
        EXPECT_TRUE(WidgetDriver::WaitUntil([&box] { return QApplication::activeWindow() == &box; }));
        EXPECT_EQ(box.parentWidget(), &splash);
        ASSERT_NE(box.windowHandle(), nullptr);
        EXPECT_EQ(box.windowHandle()->transientParent(), splash.windowHandle());
        EXPECT_EQ(box.text(), QStringLiteral("No Internet connection available"));
        box.buttons().front()->click();
    });
    deferred.Flush();
    EXPECT_TRUE(shown);

    QTest::mouseClick(WidgetDriver::Find<QLabel>(splash, "lblStart"), Qt::LeftButton);
    EXPECT_FALSE(splash.isVisible());
    EXPECT_TRUE(form.isVisible());
}

TEST_F(MainFormTest, ClosingTheMainWindowEndsTheProgramWhileTheSplashIsUp)
{
    Tmainform form(shell);
    TfrmSplash splash(form);
    splash.show();
    form.show();
    // The message loop ends by itself (0) when the main window's close leaves no window that counts;
    // the guard ends it with 1 otherwise.
    QTimer::singleShot(0, &form, [&form] { form.close(); });
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    guard.start(5000);
    EXPECT_EQ(QApplication::exec(), 0);
}

// The window manager's close can reach the main window while the start handles its pending
// events, before the shut-down is connected and the message loop runs: the window stays shown
// until the loop runs, and the close then ends the program.
TEST_F(MainFormTest, ACloseDuringTheStartEndsTheProgramOnceTheLoopRuns)
{
    Tmainform form(shell);
    TfrmSplash splash(form);
    form.show();
    splash.show();
    QCloseEvent close;
    QCoreApplication::sendEvent(form.windowHandle(), &close);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    EXPECT_FALSE(close.isAccepted());
    EXPECT_TRUE(form.isVisible()) << "no hidden main window while the program runs on";
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    guard.start(5000);
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(form.isVisible());
}
