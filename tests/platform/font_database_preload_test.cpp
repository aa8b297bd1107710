// The font list read on a thread of its own while the main thread goes on.

#include "platform/font_database_preload.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <gtest/gtest.h>

namespace {

TEST(FontDatabasePreload, MainThreadSeesTheFontsWhileAndAfterTheyAreRead)
{
    QStringList whileReading;
    int lineHeight = 0;
    {
        const FontDatabasePreload preload;
        // The main thread's first font use waits for the reading instead of racing it.
        whileReading = QFontDatabase::families();
        lineHeight = QFontMetrics(QGuiApplication::font()).height();
    }
    EXPECT_FALSE(whileReading.isEmpty());
    EXPECT_EQ(whileReading, QFontDatabase::families());
    EXPECT_GT(lineHeight, 0);
}

} // namespace
