// The breeds file (breeds with their names per country and adult weights).
#include "fuzz_environment.h"

#include "horses/breeds.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    TBreeds breeds;
    if (breeds.LoadFromXMLFile(FuzzEnvironment::Get().Write(QStringLiteral("Breeds.xml"), data, size))) {
        (void)breeds.GetBreedNamesAndWeights(47);
        (void)breeds.GetBreed(QStringLiteral("Fjord"), 47);
    }
    return 0;
}
