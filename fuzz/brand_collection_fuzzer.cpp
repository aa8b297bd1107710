// The brand catalogue: the local copy and the list the web service sends, which share one reader.
#include "fuzz_environment.h"

#include "foundation/preferences.h"
#include "nutrition/brands.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzEnvironment &environment = FuzzEnvironment::Get();
    TBrands brands;
    brands.SetTempDirectory(TPreferences::TempFolder());
    environment.WriteAt(brands.CollFilePath(), data, size);
    if (brands.LoadFromXMLFile()) {
        QStringList names;
        brands.GetBrandNameList(names);
    }
    environment.WriteAt(TPreferences::TempFolder() + QStringLiteral("VarnokFeedBrands.xml"), data, size);
    TBrands fromServer;
    fromServer.SetTempDirectory(TPreferences::TempFolder());
    (void)fromServer.LoadFromVarnokXMLFile();
    return 0;
}
