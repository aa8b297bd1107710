#include "platform/font_database_preload.h"

#include "platform/huge_page_heap.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>

#include <fontconfig/fontconfig.h>

namespace {
// What the reading takes of its thread's memory comes in large pages (see BackHeapWithHugePages):
// fontconfig's configuration and the font list take less than a megabyte.
constexpr std::size_t FontReadingMemory = 2 << 20;
} // namespace

// Qt reads its font list from fontconfig's default configuration, which FcInit loads once for the
// process and hands to every later caller. The font database may be used from any thread: the first
// use reads the font list under the database's own lock, and every later use, on any thread, takes
// what was read. The same holds for the fonts that stand in for missing characters of the
// application's font: worked out here once, under that lock, they are what the main thread's first
// text takes; each thread still opens its own font files. So the waiting thread goes on once the
// list is read: its first text waits on that lock while the stand-ins are still being worked out.
FontDatabasePreload::FontDatabasePreload()
    : m_reading([made = m_applicationMade.get_future(), &read = m_read]() mutable {
          BackHeapWithHugePages(FontReadingMemory);
          FcInit();
          if (!made.get()) {
              read.set_value();
              return;
          }
          QFontDatabase::families();
          read.set_value();
          (void)QFontMetrics(QGuiApplication::font()).height();
      })
{
}

FontDatabasePreload::~FontDatabasePreload()
{
    Finish();
}

void FontDatabasePreload::ApplicationMade()
{
    tell(true);
}

void FontDatabasePreload::WaitUntilRead()
{
    // Without the application only the configuration is read.
    tell(false);
    m_readDone.wait();
}

void FontDatabasePreload::Finish()
{
    tell(false);
    if (m_reading.joinable())
        m_reading.join();
}

void FontDatabasePreload::tell(bool applicationMade)
{
    if (m_told)
        return;
    m_told = true;
    m_applicationMade.set_value(applicationMade);
}
