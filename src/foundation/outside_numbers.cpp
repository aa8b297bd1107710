#include "foundation/outside_numbers.h"

#include "foundation/convert_error.h"
#include "foundation/number_text.h"
#include "foundation/shortened_text.h"
#include "foundation/translate_text.h"

#include <algorithm>

namespace {
// A refused text is quoted up to this length: enough to recognise it, never a whole file.
constexpr qsizetype QuotedTextMaxLength = 40;

std::optional<double> withinRange(std::optional<double> value, const TNumberRange &range)
{
    // "-0" is 0: no field keeps a sign on nothing, which would be written back and shown as "-0".
    return value && range.Holds(*value) ? std::optional<double>(*value + 0.0) : std::nullopt;
}

QString boundText(double bound)
{
    return QString::number(bound, 'g', 10);
}

// Why the text was refused, in the words of the form: whole or not, and 0 allowed or not.
QString refusedReason(const char *key, const QString &text, const TNumberRange &range)
{
    return TranslateKey(key).arg(ShortenedText(text.trimmed(), QuotedTextMaxLength), boundText(range.Min),
                                 boundText(range.Max));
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

std::optional<int> CheckedWholeNumber(const QString &text, const TNumberRange &range)
{
    const QString trimmed = text.trimmed();
    // Only a sign and digits: toLongLong alone would also take blanks inside and "0x" forms.
    for (qsizetype i = 0; i < trimmed.size(); ++i) {
        const QChar c = trimmed[i];
        if (!(c >= u'0' && c <= u'9') && !(i == 0 && (c == u'-' || c == u'+')))
            return std::nullopt;
    }
    bool ok = false;
    const qlonglong value = trimmed.toLongLong(&ok);
    if (!ok || !range.Holds(double(value)))
        return std::nullopt;
    return int(value);
}

std::optional<int> CheckedUtf8WholeNumber(QByteArrayView text, const TNumberRange &range)
{
    // One to nine ASCII digits, the form every file holds, read without a QString.
    if (!text.isEmpty() && text.size() <= 9
        && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        int value = 0;
        for (const char c : text)
            value = value * 10 + (c - '0');
        return range.Holds(value) ? std::optional<int>(value) : std::nullopt;
    }
    return CheckedWholeNumber(QString::fromUtf8(text), range);
}

QString RefusedWholeNumberReason(const QString &text, const TNumberRange &range)
{
    return refusedReason(range.ZeroIsNotSet ? "TextIsNotZeroOrAWholeNumberFromToTxt" : "TextIsNotAWholeNumberFromToTxt",
                         text, range);
}

QString RefusedWholeNumberText(const QString &field, const QString &text, const TNumberRange &range)
{
    return field + QStringLiteral(": ") + RefusedWholeNumberReason(text, range);
}

int WholeNumberOrThrow(const QString &text, const TNumberRange &range)
{
    if (const std::optional<int> value = CheckedWholeNumber(text, range))
        return *value;
    throw EConvertError(RefusedWholeNumberReason(text, range));
}

QString RefusedNumberReason(const QString &text, const TNumberRange &range)
{
    return refusedReason(range.ZeroIsNotSet ? "TextIsNotZeroOrANumberFromToTxt" : "TextIsNotANumberFromToTxt", text,
                         range);
}

QString RefusedNumberText(const QString &field, const QString &text, const TNumberRange &range)
{
    return field + QStringLiteral(": ") + RefusedNumberReason(text, range);
}
