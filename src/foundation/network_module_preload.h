#pragma once

#include <QUrl>
#include <thread>

// Loads the program's network module, and has it read the system's proxy settings for firstRequest,
// on a thread of its own from the moment it is made (LoadedHttpClient::PrepareModule). Made right
// after the application (made before it, the loading would hold up the application's own loading
// of its plugins): the start's on-line test then finds most of that done. Kept until the end of the
// run (it waits for the loading when it ends).
class NetworkModulePreload
{
public:
    explicit NetworkModulePreload(const QUrl &firstRequest);
    ~NetworkModulePreload();
    NetworkModulePreload(const NetworkModulePreload &) = delete;
    NetworkModulePreload &operator=(const NetworkModulePreload &) = delete;

private:
    std::thread m_loading;
};
