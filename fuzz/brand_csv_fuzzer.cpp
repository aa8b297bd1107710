// The brands' web addresses ("brandurls.csv": one "ID=address" per line).
#include "fuzz_environment.h"
#include "fuzz_feeds.h"

#include "nutrition/brands.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    TBrands &brands = FuzzBrands();
    FuzzEnvironment::Get().WriteAt(TBrands::URLsFileName(), data, size);
    brands.LoadBrandURLsFromResFile();
    (void)brands.GetBrandURL(12);
    return 0;
}
