// The display names of the horse enumerations per country.
#include "fuzz_environment.h"

#include "foundation/enum_translations.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    (void)LoadEnumTranslations(FuzzEnvironment::Get().Write(QStringLiteral("EnumTranslations.xml"), data, size), 47);
    (void)EnumTranslations().SexNames.DisplayName(TSex(0));
    return 0;
}
