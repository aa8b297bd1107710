// A requirement formula as the requirement files hold it, evaluated for a horse: the evaluation
// ends, and gives a finite value on success and 0 on failure.
#include "fuzz_environment.h"

#include "fake_formula_variables.h"
#include "horses/formula_evaluator.h"

#include <cmath>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzEnvironment::Get();
    static const FakeFormulaVariables horse;
    TUttrykk expression(FuzzText(data, size), QStringLiteral("Energy"));
    bool success = false;
    const double value = expression.CalculateHorseRequirements(horse, success, true);
    if (success ? !std::isfinite(value) : value != 0)
        std::abort();
    return 0;
}
