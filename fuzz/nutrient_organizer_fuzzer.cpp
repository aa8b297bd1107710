// The nutrient organizer file (names, units, decimals and schemas of the nutrients).
#include "fuzz_environment.h"

#include "nutrition/nutrient_organizer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    TNutrientOrganizer organizer;
    if (organizer.LoadfromXMLFile(FuzzEnvironment::Get().Write(QStringLiteral("NutrientOrganizer.xml"), data, size))) {
        organizer.SetActiveCountry(47);
        (void)organizer.NutrientInformation.GetDisplayName(QStringLiteral("Calcium"));
    }
    return 0;
}
