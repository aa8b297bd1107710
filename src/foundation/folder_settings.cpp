#include "foundation/folder_settings.h"

#include "foundation/app_context.h"

FolderSettings &ActiveFolders()
{
    static FolderSettings fallback;
    AppContext *context = AppContext::current();
    return context ? context->folders : fallback;
}
