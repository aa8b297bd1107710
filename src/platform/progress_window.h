#pragma once

#include "foundation/progress_reporter.h"
#include "foundation/progress_ticker.h"

#include <QWidget>

class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;

// The shared progress window: caption, current task, a line of task progress, a progress bar and
// the action log with the newest line on top. One exists for the whole run; it is shown by Init
// and hidden by its callers. It has no close icon; closing it only hides it.
class TfrmProgress : public QWidget, public ProgressReporter
{
    Q_OBJECT

public:
    explicit TfrmProgress(QWidget *parent = nullptr);

    void Init(const QString &caption) override;
    void SetMax(int maximum) override;
    void ReportProgress(int position) override;
    void ReportTask(const QString &text) override;
    void ReportTaskProgress(const QString &text) override;
    void ReportLogg(const QString &line) override;
    void JobDone() override;
    void Hide() override;
    bool IsVisible() const override;
    void HideTesting() override;
    void SetTimerEnabled(bool enabled) override;
    int ProgressTimerCount() const override;
    void SetProgressTimerCount(int count) override;
    void WaitForTick() override;

    // The translated texts of the log heading and the Close button.
    void Oversett();
    // Empties the log and resets the bar.
    void ClearControls();
    // Bar at 0 and visible; the log count starts again.
    void InitProgressBar();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // Styles and lays out the window and gives it its native window while it is hidden: the first
    // showing then costs no more than the others (the fonts' metrics alone take tens of ms).
    void prepareForShowing();
    static void letMessagesRun();

    QLabel *lblTask;
    QLabel *lblTaskProgress;
    QProgressBar *ProgressBar1;
    QLabel *lblLogg;
    QListWidget *lbLogg;
    QLabel *lblTesting;
    QPushButton *btnClose;
    ProgressTicker m_ticker;
    int FLoggCount = 0;
};
