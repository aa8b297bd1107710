#pragma once

#include "foundation/progress_reporter.h"

#include <QStringList>

// A progress reporter that records what the model reports. Its seconds timer ticks once for every
// WaitForTick while enabled, so a wait for the web service runs without real time passing.
class FakeProgress : public ProgressReporter
{
public:
    void Init(const QString &caption) override
    {
        captions << caption;
        log.clear();
        visible = true;
        done = false;
    }
    void SetMax(int value) override { maximum = value; }
    void ReportProgress(int value) override { position = value; }
    void ReportTask(const QString &text) override
    {
        tasks << text;
        ReportLogg(text);
    }
    void ReportTaskProgress(const QString &text) override { taskProgress << text; }
    void ReportLogg(const QString &line) override
    {
        log.prepend(QStringLiteral("%1: %2").arg(log.size() + 1).arg(line));
    }
    void JobDone() override { done = true; }
    void Hide() override { visible = false; }
    bool IsVisible() const override { return visible; }
    void HideTesting() override { testingHidden = true; }
    void SetTimerEnabled(bool enabled) override
    {
        timerEnabled = enabled;
        timerEverEnabled = timerEverEnabled || enabled;
    }
    int ProgressTimerCount() const override { return count; }
    void SetProgressTimerCount(int value) override { count = value; }
    void WaitForTick() override
    {
        ++waits;
        if (timerEnabled)
            ++count;
    }

    QStringList captions;
    QStringList tasks;
    QStringList taskProgress;
    QStringList log;
    int maximum = 0;
    int position = 0;
    int count = 0;
    int waits = 0;
    bool visible = false;
    bool done = false;
    bool testingHidden = false;
    bool timerEnabled = false;
    bool timerEverEnabled = false;
};
