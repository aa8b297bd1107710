// The font list read on a thread of its own while the main thread goes on.

#include "platform/font_database_preload.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <gtest/gtest.h>

#include <chrono>

namespace {

TEST(FontDatabasePreload, MainThreadSeesTheFontsWhileAndAfterTheyAreRead)
{
    QStringList whileReading;
    int lineHeight = 0;
    {
        FontDatabasePreload preload;
        preload.ApplicationMade();
        // The main thread's first font use waits for the reading instead of racing it.
        whileReading = QFontDatabase::families();
        lineHeight = QFontMetrics(QGuiApplication::font()).height();
    }
    EXPECT_FALSE(whileReading.isEmpty());
    EXPECT_EQ(whileReading, QFontDatabase::families());
    EXPECT_GT(lineHeight, 0);
}

// A start that ends, or waits for the fonts, before its application is made ends the reading after
// the configuration instead of waiting for an application that never comes.
TEST(FontDatabasePreload, EndsWithoutTheApplicationBeingMade)
{
    const auto started = std::chrono::steady_clock::now();
    {
        FontDatabasePreload preload;
        preload.WaitUntilRead();
    }
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(20));
}

} // namespace
