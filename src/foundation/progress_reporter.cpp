#include "foundation/progress_reporter.h"

#include "foundation/app_context.h"
#include "foundation/progress_ticker.h"

namespace {
// Shows nothing; only the seconds timer works, so that a wait for the web service still ends.
class SilentProgress : public ProgressReporter
{
public:
    void Init(const QString &) override { m_visible = true; }
    void SetMax(int) override {}
    void ReportProgress(int) override {}
    void ReportTask(const QString &) override {}
    void ReportTaskProgress(const QString &) override {}
    void ReportLogg(const QString &) override {}
    void JobDone() override {}
    void Hide() override { m_visible = false; }
    bool IsVisible() const override { return m_visible; }
    void HideTesting() override {}
    void SetTimerEnabled(bool enabled) override { m_ticker.setEnabled(enabled); }
    int ProgressTimerCount() const override { return m_ticker.count(); }
    void SetProgressTimerCount(int count) override { m_ticker.setCount(count); }
    void WaitForTick() override { m_ticker.waitForTick(); }

private:
    ProgressTicker m_ticker;
    bool m_visible = false;
};
} // namespace

ProgressReporter &Progress()
{
    static SilentProgress fallback;
    AppContext *context = AppContext::current();
    return context && context->progress ? *context->progress : fallback;
}

ProgressPacer::ProgressPacer(ProgressReporter &progress, int maximum, std::chrono::milliseconds interval)
    : m_progress(progress), m_maximum(maximum), m_interval(interval)
{
    m_progress.SetMax(maximum);
    m_progress.ReportProgress(0);
    m_sinceReport.start();
}

void ProgressPacer::Report(int position)
{
    if (position < m_maximum && m_sinceReport.elapsed() < m_interval.count())
        return;
    m_progress.ReportProgress(position);
    m_sinceReport.restart();
}
