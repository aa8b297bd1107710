// The user's preference record, in its file and its JSON form.
#include "fuzz_environment.h"

#include "foundation/user_preferences.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    TUserPreferences preferences;
    preferences.InitializeDefault();
    if (preferences.LoadFromXMLFile(FuzzEnvironment::Get().Write(QStringLiteral("UserPreferences.xml"), data, size)))
        (void)preferences.AsXML(2);
    (void)TUserPreferences::CreateFromJson(FuzzText(data, size)).AsJson();
    return 0;
}
