// The translation file in its JSON form (country -> key -> text).
#include "fuzz_environment.h"

#include "foundation/language_organizer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzEnvironment::Get();
    TLanguageOrganizer organizer;
    if (organizer.LoadFromJSonFile(
            FuzzEnvironment::Get().Write(QStringLiteral("TranslationOrganizer.json"), data, size))) {
        organizer.SetActiveCountry(47);
        (void)organizer.GT(QStringLiteral("OKTxt"));
    }
    return 0;
}
