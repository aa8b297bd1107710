// The user's nutrient decimals ("UserNutrientInformation.xml"), read at start and stored at
// shut-down as the program does both. A file the reader refuses must outlive the store as it was;
// one it takes is stored, read into fresh information and stored again with the same bytes.
#include "fuzz_environment.h"
#include "fuzz_user_files.h"

#include "foundation/nutrient_info.h"
#include "foundation/preferences.h"

#include <QFile>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzEnvironment::Get();
    const QString path = TPreferences::UserDataFolder() + QStringLiteral("UserNutrientInformation.xml");
    FuzzEnvironment::Get().WriteAt(path, data, size);

    // Start and shut-down of a session.
    TNutrientInfo information;
    const bool loaded = bool(information.LoadNutrientElementsFromXMLFile(path));
    (void)information.GetDisplayName(QStringLiteral("Calcium"));
    (void)information.StoreUserNutrientFile(path);

    if (!loaded) {
        RequireKeptAsItWas("user nutrient information", path, FuzzBytes(data, size));
    } else {
        RequireSameRoundTrip(
            "user nutrient information", path,
            [&information](const QString &file) { return bool(information.StoreUserNutrientFile(file)); },
            [](const QString &file) {
                TNutrientInfo again;
                return again.LoadNutrientElementsFromXMLFile(file) && again.StoreUserNutrientFile(file);
            });
    }
    RemoveFilesSetAside(path);
    QFile::remove(path);
    return 0;
}
