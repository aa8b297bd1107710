// A component file in the textual form of the oldest files (the requirement lists, the weight
// scales), read as the file reader reads it. What reads must write a text that reads again to the
// same text.
#include "fuzz_environment.h"

#include "horses/component_text_form.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString file = FuzzEnvironment::Get().Write(QStringLiteral("Component.txt"), data, size);
    QString error;
    std::optional<TComponentText> read = LoadComponentFile(file, QStringLiteral("TBehovsListe"), error);
    if (!read)
        read = LoadComponentFile(file, QStringLiteral("TVekt"), error);
    if (!read)
        return 0;
    const QString written = ComponentToText(*read);
    const std::optional<TComponentText> again = ComponentFromText(written, &error);
    if (!again || ComponentToText(*again) != written)
        std::abort();
    return 0;
}
