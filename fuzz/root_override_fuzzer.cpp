// The root override file, which moves the user's data root: an active override always names a folder.
#include "fuzz_environment.h"

#include "foundation/preferences.h"
#include "foundation/root_override.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzEnvironment::Get().WriteAt(TPreferences::RootOverrideFileName(), data, size);
    bool active = false;
    QString folder;
    (void)ReadRootFolderOverride(active, folder);
    if (active && folder.trimmed().isEmpty())
        std::abort();
    return 0;
}
