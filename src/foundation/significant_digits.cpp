#include "foundation/significant_digits.h"

#include "foundation/app_context.h"

TSignificantDigits SignificantDigitsSetting()
{
    const AppContext *context = AppContext::current();
    return context ? context->SignificantDigits : sdDefaultDigits;
}
