#include "platform/progress_window.h"

#include "foundation/translate_text.h"
#include "platform/named_control.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

TfrmProgress::TfrmProgress(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      lblTask(Named(new QLabel(this), "lblTask")), lblTaskProgress(Named(new QLabel(this), "lblTaskProgress")),
      ProgressBar1(Named(new QProgressBar(this), "ProgressBar1")), lblLogg(Named(new QLabel(this), "lblLogg")),
      lbLogg(Named(new QListWidget(this), "lbLogg")), lblTesting(Named(new QLabel(this), "lblTesting")),
      btnClose(Named(new QPushButton(this), "btnClose")), m_ticker(this)
{
    setObjectName(QStringLiteral("frmProgress"));
    auto *layout = new QVBoxLayout(this);
    const QList<QWidget *> shown = {lblTask, lblTaskProgress, ProgressBar1, lblTesting, lblLogg, lbLogg, btnClose};
    for (QWidget *widget : shown)
        layout->addWidget(widget);
    lblTesting->hide();
    btnClose->hide();
    resize(480, 360);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    m_ticker.setEnabled(true);
    // Made ready once the event loop turns, not at the first showing, which a long operation waits
    // for.
    QTimer::singleShot(0, this, &TfrmProgress::prepareForShowing);
}

void TfrmProgress::prepareForShowing()
{
    ensurePolished();
    if (QLayout *controls = layout())
        controls->activate();
    create();
}

void TfrmProgress::letMessagesRun()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TfrmProgress::Oversett()
{
    lblLogg->setText(TranslateText(QStringLiteral("ActionLogTxt")));
    btnClose->setText(TranslateText(QStringLiteral("CloseTxt")));
}

void TfrmProgress::ClearControls()
{
    lbLogg->clear();
    InitProgressBar();
}

void TfrmProgress::InitProgressBar()
{
    ProgressBar1->setValue(0);
    FLoggCount = 0;
    ProgressBar1->show();
}

void TfrmProgress::Init(const QString &caption)
{
    ClearControls();
    lblTask->clear();
    lblTaskProgress->clear();
    setWindowTitle(caption);
    btnClose->hide();
    Oversett();
    show();
    letMessagesRun();
}

void TfrmProgress::SetMax(int maximum)
{
    ProgressBar1->show();
    ProgressBar1->setMaximum(maximum);
}

void TfrmProgress::ReportProgress(int position)
{
    // The bar ignores a value above its maximum, so such a position is set as the maximum.
    ProgressBar1->setValue(qMin(position, ProgressBar1->maximum()));
    letMessagesRun();
}

void TfrmProgress::ReportTask(const QString &text)
{
    lblTask->setText(text);
    ReportLogg(text);
    letMessagesRun();
}

void TfrmProgress::ReportTaskProgress(const QString &text)
{
    lblTaskProgress->setText(text);
    letMessagesRun();
}

void TfrmProgress::ReportLogg(const QString &line)
{
    ++FLoggCount;
    lbLogg->insertItem(0, QStringLiteral("%1: %2").arg(FLoggCount).arg(line));
}

void TfrmProgress::JobDone()
{
    btnClose->show();
    ProgressBar1->hide();
    letMessagesRun();
}

void TfrmProgress::Hide()
{
    hide();
}

bool TfrmProgress::IsVisible() const
{
    return isVisible();
}

void TfrmProgress::HideTesting()
{
    lblTesting->hide();
}

void TfrmProgress::SetTimerEnabled(bool enabled)
{
    m_ticker.setEnabled(enabled);
}

int TfrmProgress::ProgressTimerCount() const
{
    return m_ticker.count();
}

void TfrmProgress::SetProgressTimerCount(int count)
{
    m_ticker.setCount(count);
}

void TfrmProgress::WaitForTick()
{
    m_ticker.waitForTick();
}

void TfrmProgress::closeEvent(QCloseEvent *event)
{
    letMessagesRun();
    event->accept();
}
