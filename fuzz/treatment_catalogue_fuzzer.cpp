// The catalogue of treatment names (the shipped default treatments and the user's own).
#include "fuzz_environment.h"

#include "horses/treatment_descriptors_organizer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    TTreatmentDescriptorsOrganizer catalogue;
    (void)catalogue.LoadfromXMLFile(FuzzEnvironment::Get().Write(QStringLiteral("Treatments.xml"), data, size));
    (void)catalogue.Report();
    return 0;
}
