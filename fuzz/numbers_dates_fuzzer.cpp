// The readers of numbers and dates in files and replies. The two readers of decimal numbers and the
// two readers of "dd/mm/yyyy" dates, each one on text and one on UTF-8 bytes, must agree; the strict
// readers either give a value or throw EConvertError. A date or date-time that reads is written and
// read again: the same day (and minute), the same text.
#include "fuzz_environment.h"

#include "foundation/convert_error.h"
#include "foundation/date_text.h"
#include "foundation/number_text.h"
#include "nutrition/server_date_time.h"

#include <cmath>
#include <cstdlib>
#include <string_view>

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

// The date a reader gives, or the message of the EConvertError it throws.
struct DateOrError
{
    double date = 0;
    QString error;
};

template <typename Read>
DateOrError ReadDate(Read read)
{
    try {
        return {read(), {}};
    } catch (const EConvertError &e) {
        return {0, e.message()};
    }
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
    const DateOrError fromText = ReadDate([&] { return DDMMYYYYToDate(text); });
    const DateOrError fromBytes =
        ReadDate([&] { return DDMMYYYYUtf8ToDate(std::string_view(bytes.constData(), size_t(bytes.size()))); });
    if (!SameNumber(fromBytes.date, fromText.date) || fromBytes.error != fromText.error)
        std::abort();
    if (fromText.error.isEmpty()) {
        const QString written = DateToDDMMYYYY(fromText.date);
        if (DDMMYYYYToDate(written) != fromText.date || DateToDDMMYYYY(DDMMYYYYToDate(written)) != written)
            std::abort();
    }
    const DateOrError moment = ReadDate([&] { return DDMMYYYYHHNNToDateTime(text); });
    if (moment.error.isEmpty()) {
        const QString written = DateTimeToDDMMYYYYHHNN(moment.date);
        if (DateTimeToDDMMYYYYHHNN(DDMMYYYYHHNNToDateTime(written)) != written)
            std::abort();
    }
    ReadStrictly([&] { return ParseServerDateTime(text); });
    return 0;
}
