// The proxy settings file ("UserProxySettings.xml").
#include "fuzz_environment.h"

#include "foundation/proxy_params.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    TProxyParams params;
    // The settings are asked for only after a load that succeeds; a refused file ends the run
    // normally.
    if (params.LoadfromFile(FuzzEnvironment::Get().Write(QStringLiteral("UserProxySettings.xml"), data, size)))
        (void)params.GetSettings();
    return 0;
}
