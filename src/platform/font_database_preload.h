#pragma once

#include <thread>

// Reads the system's font list (fontconfig's configuration and caches) on a thread of its own from
// the moment it is made, so that the main thread, which builds the windows meanwhile, waits at its
// first use of a font only for what is left of that reading. Made right after the application, kept
// until the end of the run (it waits for the reading when it ends).
class FontDatabasePreload
{
public:
    FontDatabasePreload();
    ~FontDatabasePreload();
    FontDatabasePreload(const FontDatabasePreload &) = delete;
    FontDatabasePreload &operator=(const FontDatabasePreload &) = delete;

private:
    std::thread m_reading;
};
