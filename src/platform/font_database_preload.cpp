#include "platform/font_database_preload.h"

#include <QFontDatabase>

// The font database may be used from any thread: the first use reads the font list under the
// database's own lock, and every later use, on any thread, takes what was read.
FontDatabasePreload::FontDatabasePreload() : m_reading([] { QFontDatabase::families(); }) {}

FontDatabasePreload::~FontDatabasePreload()
{
    m_reading.join();
}
