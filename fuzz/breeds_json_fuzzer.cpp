// The breeds in their JSON form (an object whose "breeds" array holds one object per breed).
#include "fuzz_environment.h"

#include "horses/breeds.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzEnvironment::Get();
    TBreeds breeds;
    (void)breeds.LoadFromJson(FuzzText(data, size));
    (void)breeds.GetBreedNamesAndWeights(47);
    (void)breeds.BreedsAsJson();
    return 0;
}
