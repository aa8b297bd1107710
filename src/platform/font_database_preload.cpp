#include "platform/font_database_preload.h"

#include <QFontDatabase>

#include <fontconfig/fontconfig.h>

// Qt reads its font list from fontconfig's default configuration, which FcInit loads once for the
// process and hands to every later caller. The font database may be used from any thread: the first
// use reads the font list under the database's own lock, and every later use, on any thread, takes
// what was read.
FontDatabasePreload::FontDatabasePreload()
    : m_reading([made = m_applicationMade.get_future()]() mutable {
          FcInit();
          if (made.get())
              QFontDatabase::families();
      })
{
}

FontDatabasePreload::~FontDatabasePreload()
{
    WaitUntilRead();
}

void FontDatabasePreload::ApplicationMade()
{
    tell(true);
}

void FontDatabasePreload::WaitUntilRead()
{
    // Without the application only the configuration is read.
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
