#pragma once

#include "foundation/folder_settings.h"
#include "foundation/web_service_settings.h"

class HttpClient;
class Prompter;

// What the boot takes from outside: the known folders, the addresses of the web service and the
// resource host, the HTTP client every request of the boot goes through, and the prompter that
// shows its messages. The calendar is read through the Clock facade (foundation/clock.h), which
// tests fix.
struct BootEnvironment
{
    FolderSettings folders;
    WebServiceSettings webService;
    HttpClient *http = nullptr;
    Prompter *prompter = nullptr;
};
