// A requirement equation as the requirement files hold it, compiled and evaluated for a horse: the
// compilation ends; a text that does not compile has a fault that lies in the text and quotes what
// stands there; an equation that compiles gives a finite value or none.
#include "fuzz_environment.h"

#include "../tests/support/fake_equation_quantities.h"
#include "foundation/translate_text.h"
#include "nutrition/compiled_equation.h"

#include <cmath>
#include <cstdlib>

namespace {

// The fault's offset lies in the text (or at its end), and a symbol it quotes is the text's there.
bool FuzzedFaultLiesInText(const QString &text, const TEquationFault &fault)
{
    if (fault.Message.isEmpty() || fault.Expected.isEmpty() || fault.Found.isEmpty())
        return false;
    if (text.size() > TCompiledEquation::MaxLength)
        return fault.Offset == TCompiledEquation::MaxLength;
    if (fault.Offset < 0 || fault.Offset > text.size())
        return false;
    if (fault.Found == TranslateKey("EquationTheEndTxt"))
        return fault.Offset == text.size();
    if (fault.Found.startsWith(QLatin1Char('"')))
        return text.mid(fault.Offset).startsWith(fault.Found.mid(1, fault.Found.size() - 2));
    return fault.Offset < text.size();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzEnvironment::Get();
    static const FakeEquationQuantities horse;
    const QString text = FuzzText(data, size);
    const TCompiledEquation equation(text);
    if (equation.Fault()) {
        if (equation.IsValid() || !FuzzedFaultLiesInText(text, *equation.Fault()))
            std::abort();
    } else if (equation.IsValid() == text.isEmpty()) {
        std::abort();
    }
    for (const char *nutrient : {"Energy", "Calcium"}) {
        const std::optional<double> value = equation.Evaluate(horse, QLatin1String(nutrient));
        if (value && (!equation.IsValid() || !std::isfinite(*value)))
            std::abort();
    }
    return 0;
}
