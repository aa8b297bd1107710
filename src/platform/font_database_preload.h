#pragma once

#include <future>
#include <thread>

// Reads the system's fonts on a thread of its own, so that the main thread, which makes the
// application and builds the windows meanwhile, waits at its first use of a font only for what is
// left of that reading. Made first thing in the program: the font configuration (fontconfig's files
// and caches, most of the cost) is read at once, beside the making of the application; the font list,
// which needs the application, once ApplicationMade is called, and then the fonts the application's
// font falls back on. The thread must end before the application does: Finish before the
// application is destroyed.
class FontDatabasePreload
{
public:
    FontDatabasePreload();
    ~FontDatabasePreload();
    FontDatabasePreload(const FontDatabasePreload &) = delete;
    FontDatabasePreload &operator=(const FontDatabasePreload &) = delete;

    // The application exists: the font list may be read. Without this call the thread ends after
    // the configuration.
    void ApplicationMade();
    // Waits until the font list is read, not for the thread's end. Called before the first window
    // is shown, so that the first text measured does not read the configuration a second time
    // beside the thread.
    void WaitUntilRead();
    // Waits until the thread has ended.
    void Finish();

private:
    void tell(bool applicationMade);

    std::promise<bool> m_applicationMade;
    bool m_told = false;
    std::promise<void> m_read;
    std::future<void> m_readDone = m_read.get_future();
    std::thread m_reading;
};
