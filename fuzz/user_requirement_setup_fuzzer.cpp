// The user's requirement setup file ("UserRequirementSetup.xml": the requirement systems offered,
// the one selected, the energy and protein outputs and the country). A file the reader refuses is
// left as it was; one it takes is written, read into a fresh setup and written again with the same
// bytes.
#include "fuzz_environment.h"
#include "fuzz_user_files.h"

#include "nutrition/user_requirement_setup.h"

#include <QFile>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = FuzzEnvironment::Get().Write(QStringLiteral("Temp/UserRequirementSetup.xml"), data, size);

    T3UserRequirementSetup setup;
    if (!setup.LoadFromFile(path)) {
        RequireKeptAsItWas("user requirement setup", path, FuzzBytes(data, size));
    } else {
        QStringList names;
        setup.GetRequirementNames(names);
        (void)setup.ReportUserRequirementSetup();
        RequireSameRoundTrip(
            "user requirement setup", path, [&setup](const QString &file) { return bool(setup.SaveToFile(file)); },
            [](const QString &file) {
                T3UserRequirementSetup again;
                return again.LoadFromFile(file) && again.SaveToFile(file);
            });
    }
    QFile::remove(path);
    return 0;
}
