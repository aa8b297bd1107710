// The readers of numbers and dates in files and replies. The two readers of decimal numbers, the
// one on text and the one on UTF-8 bytes, must agree; the strict readers either give a value or
// throw EConvertError.
#include "fuzz_environment.h"

#include "foundation/convert_error.h"
#include "foundation/date_text.h"
#include "foundation/number_text.h"
#include "nutrition/server_date_time.h"

#include <cmath>
#include <cstdlib>

namespace {

template <typename Read>
void ReadStrictly(Read read)
{
    try {
        (void)read();
    } catch (const EConvertError &) {
    }
}

bool SameNumber(double a, double b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzEnvironment::Get();
    const QByteArray bytes = FuzzBytes(data, size);
    const QString text = QString::fromUtf8(bytes);

    const double value = TextToFloat(text);
    if (!std::isfinite(value))
        std::abort();
    if (const std::optional<double> checked = TextToFloatChecked(text); checked && !SameNumber(*checked, value))
        std::abort();
    if (text.toUtf8() == bytes && !SameNumber(Utf8TextToFloat(bytes), value))
        std::abort();
    (void)XMLTextToFloat(text);
    (void)IsNumericText(text);

    ReadStrictly([&] { return StrictIntegerOf(text); });
    ReadStrictly([&] { return DDMMYYYYToDate(text); });
    ReadStrictly([&] { return DDMMYYYYHHNNToDateTime(text); });
    ReadStrictly([&] { return ParseServerDateTime(text); });
    return 0;
}
