#include "widgets/call_after_paint.h"
#include "support/widget_driver.h"

#include <QObject>
#include <QWidget>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// A widget that notes its paints in the log it shares with the call.
class PaintLoggingWidget : public QWidget
{
public:
    explicit PaintLoggingWidget(std::vector<std::string> &log) : m_log(log) { resize(120, 80); }

protected:
    void paintEvent(QPaintEvent *) override { m_log.push_back("paint"); }

private:
    std::vector<std::string> &m_log;
};

bool CallAfterPaintTestSawThen(const std::vector<std::string> &log)
{
    return std::find(log.begin(), log.end(), "then") != log.end();
}

} // namespace

TEST(CallAfterNextPaint, ComesOnceAfterThePaintOfAWidgetOnTheScreen)
{
    std::vector<std::string> log;
    PaintLoggingWidget widget(log);
    widget.show();
    ASSERT_TRUE(WidgetDriver::WaitUntil([&] { return !log.empty(); }));
    log.clear();
    QObject context;
    CallAfterNextPaint(
        widget, &context, [&] { log.push_back("then"); }, 60000);
    widget.update();
    ASSERT_TRUE(WidgetDriver::WaitUntil([&] { return CallAfterPaintTestSawThen(log); }));
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log.front(), "paint");
    widget.update();
    WidgetDriver::WaitUntil([&] { return log.back() == "paint"; });
    EXPECT_EQ(std::count(log.begin(), log.end(), "then"), 1);
}

// A widget off the screen is not waited for, a paint that never comes is waited for no longer than
// the fallback, and a context gone by then takes nothing.
TEST(CallAfterNextPaint, ComesWithoutAPaintOffTheScreenOrAfterTheFallbackAndNotAfterItsContext)
{
    struct Case
    {
        const char *name;
        bool shown;
        bool contextGone;
        int expectedCalls;
    };
    const Case cases[] = {
        {"off the screen", false, false, 1},
        {"no paint comes", true, false, 1},
        {"context gone", false, true, 0},
    };
    for (const Case &c : cases) {
        std::vector<std::string> log;
        PaintLoggingWidget widget(log);
        if (c.shown) {
            widget.show();
            WidgetDriver::WaitUntil([&] { return !log.empty(); });
            // No paint reaches a widget whose updates are off.
            widget.setUpdatesEnabled(false);
        }
        auto context = std::make_unique<QObject>();
        int calls = 0;
        CallAfterNextPaint(
            widget, context.get(), [&] { ++calls; }, 30);
        EXPECT_EQ(calls, 0) << c.name << ": never at once";
        if (c.contextGone)
            context.reset();
        WidgetDriver::WaitUntil([&] { return calls > 0; }, 40);
        EXPECT_EQ(calls, c.expectedCalls) << c.name;
    }
}
