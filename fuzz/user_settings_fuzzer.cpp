// The user's nutrient settings ("UserSettings.xml": which nutrients the ration reports and graphs
// show), read when the user's data are loaded and written at shut-down. A file the reader refuses
// is kept as it was; one it takes is written, read and written again with the same bytes.
#include "fuzz_environment.h"
#include "fuzz_user_files.h"

#include "foundation/preferences.h"
#include "nutrition/user_settings.h"

#include <QFile>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzEnvironment::Get();
    const QString path = TPreferences::UserDataFolder() + QStringLiteral("UserSettings.xml");
    FuzzEnvironment::Get().WriteAt(path, data, size);

    TUserSettings settings;
    if (!settings.LoadFromFile(path)) {
        RequireKeptAsItWas("user settings", path, FuzzBytes(data, size));
    } else {
        QStringList shown;
        settings.UserNutrients().GetSelectedNutrientReportingList(shown);
        settings.UserNutrients().GetSelectedNutrientGraphingList(shown);
        RequireSameRoundTrip(
            "user settings", path, [&settings](const QString &file) { return bool(settings.SaveToFile(file, true)); },
            [](const QString &file) {
                TUserSettings again;
                return again.LoadFromFile(file) && again.SaveToFile(file, true);
            });
    }
    RemoveFilesSetAside(path);
    QFile::remove(path);
    return 0;
}
