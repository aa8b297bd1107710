// The translation file with every country's texts, and the file of a single language.
#include "fuzz_environment.h"

#include "foundation/language_organizer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString file = FuzzEnvironment::Get().Write(QStringLiteral("TranslationOrganizer.xml"), data, size);
    TLanguageOrganizer organizer;
    if (organizer.LoadfromXMLFile(file)) {
        organizer.SetActiveCountry(44);
        (void)organizer.GT(QStringLiteral("OKTxt"));
        (void)organizer.TranslationCountryList();
    }
    TLanguageOrganizer single;
    if (single.LoadALanguageFromXML(47, file))
        (void)single.GTCountry(QStringLiteral("OKTxt"), 47);
    return 0;
}
