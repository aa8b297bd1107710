#include "foundation/outside_numbers.h"

#include "foundation/number_text.h"
#include "foundation/shortened_text.h"

namespace {
// A refused text is quoted up to this length: enough to recognise it, never a whole file.
constexpr qsizetype QuotedTextMaxLength = 40;

std::optional<double> withinRange(std::optional<double> value, const TNumberRange &range)
{
    return value && range.Holds(*value) ? value : std::nullopt;
}

QString boundText(double bound)
{
    return QString::number(bound, 'g', 10);
}
} // namespace

std::optional<double> CheckedNumber(const QString &text, const TNumberRange &range)
{
    return withinRange(TextToFloatChecked(text.trimmed()), range);
}

std::optional<double> CheckedUtf8Number(QByteArrayView text, const TNumberRange &range)
{
    if (const std::optional<double> value = withinRange(Utf8TextToFloatChecked(text), range))
        return value;
    // Blanks around the number are allowed, as CheckedNumber allows them.
    return CheckedNumber(QString::fromUtf8(text), range);
}

QString RefusedNumberReason(const QString &text, const TNumberRange &range)
{
    return QLatin1Char('"') + ShortenedText(text.trimmed(), QuotedTextMaxLength)
        + QStringLiteral("\" is not a number from ") + boundText(range.Min) + QStringLiteral(" to ")
        + boundText(range.Max);
}

QString RefusedNumberText(const QString &field, const QString &text, const TNumberRange &range)
{
    return field + QStringLiteral(": ") + RefusedNumberReason(text, range);
}
