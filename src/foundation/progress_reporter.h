#pragma once

#include <QElapsedTimer>
#include <QString>
#include <chrono>

// What a long model operation (loading the user's data, the feed update, the user's own feeds,
// exporting stable collections) tells the user while it works. The shell installs the shared
// progress window; without one, the reports go nowhere and the seconds timer still counts.
//
// Every report lets the pending window messages run (user input held back), so that the windows
// repaint while the caller keeps working on the one user-interface thread.
class ProgressReporter
{
public:
    virtual ~ProgressReporter() = default;

    // Empties the log and resets the bar, empties the task texts, sets the caption, hides the
    // Close button, shows the bar and shows the window (not modal).
    virtual void Init(const QString &caption) = 0;
    // Shows the bar when it is hidden and sets its maximum.
    virtual void SetMax(int maximum) = 0;
    // Sets the bar to the position (a position above the maximum leaves the bar full).
    virtual void ReportProgress(int position) = 0;
    // Shows the text as the current task and writes it to the log.
    virtual void ReportTask(const QString &text) = 0;
    // Shows the text as the progress within the task.
    virtual void ReportTaskProgress(const QString &text) = 0;
    // Inserts "<n>: <line>" at the top of the log, n counting the lines since the last Init.
    virtual void ReportLogg(const QString &line) = 0;
    // The job is done: the Close button shows and the bar hides.
    virtual void JobDone() = 0;
    virtual void Hide() = 0;
    virtual bool IsVisible() const = 0;
    // Hides the label that a wait for the web service shows.
    virtual void HideTesting() = 0;

    // The seconds timer (1000 ms): while enabled, every tick raises the count by 1.
    virtual void SetTimerEnabled(bool enabled) = 0;
    virtual int ProgressTimerCount() const = 0;
    virtual void SetProgressTimerCount(int count) = 0;
    // Lets the pending window messages run until the timer has ticked at least once more
    // (returns at once when the timer is not enabled).
    virtual void WaitForTick() = 0;
};

// The progress reporter of the current application context; without one, a reporter that shows
// nothing and counts seconds with a timer of its own.
ProgressReporter &Progress();

// Sets the bar of a long loop on the one user-interface thread often enough for the windows to
// repaint between its steps (every report lets the window messages run), and not so often that the
// reports cost the loop: a position is reported when the interval has passed since the last one,
// and always the last position of the bar.
class ProgressPacer
{
public:
    ProgressPacer(ProgressReporter &progress, int maximum,
                  std::chrono::milliseconds interval = std::chrono::milliseconds(40));
    void Report(int position);

private:
    ProgressReporter &m_progress;
    int m_maximum;
    std::chrono::milliseconds m_interval;
    QElapsedTimer m_sinceReport;
};
