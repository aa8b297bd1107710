// A requirement file: the formulas of every requirement system.
#include "fuzz_environment.h"
#include "fuzz_feeds.h"

#include "nutrition/requirement_system.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    UseFeedSetUp();
    T3RequirementSystem system;
    // Each name the loaded system lists is looked up with category value 0 only; a text that does
    // not load skips the lookups, and their results are discarded.
    if (system.LoadFromXMLText(FuzzBytes(data, size), QStringLiteral("VandrelT3Requirements.xml"))) {
        QStringList names;
        system.GetRequirementNames(names);
        for (const QString &name : names)
            (void)system.GetEquationWithFallback(name, TAnimalCategory(0));
    }
    return 0;
}
