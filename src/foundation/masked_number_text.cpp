#include "foundation/masked_number_text.h"

#include <QRegularExpression>

namespace {
struct MaskedNumberParts
{
    QString integer;
    QString fraction;
    bool separator = false;
};

// The digits before and after the separator of a text that fits the mask; none when it does not.
std::optional<MaskedNumberParts> MaskedNumberPartsOf(const QString &text, const QString &mask, const QLocale &locale)
{
    const qsizetype point = mask.indexOf(QLatin1Char('.'));
    const qsizetype integerDigits = point < 0 ? mask.size() : point;
    const qsizetype decimals = point < 0 ? 0 : mask.size() - point - 1;
    QString separators = QRegularExpression::escape(QStringLiteral("."));
    if (locale.decimalPoint() != QLatin1String("."))
        separators += QLatin1Char('|') + QRegularExpression::escape(locale.decimalPoint());
    QString pattern = QStringLiteral("^(\\d{0,%1})").arg(integerDigits);
    if (decimals > 0)
        pattern += QStringLiteral("(?:(%1)(\\d{0,%2}))?").arg(separators).arg(decimals);
    const QRegularExpression expression(pattern + QLatin1Char('$'));
    const QRegularExpressionMatch match = expression.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    return MaskedNumberParts{match.captured(1), decimals > 0 ? match.captured(3) : QString(),
                             decimals > 0 && match.capturedLength(2) > 0};
}
} // namespace

TMaskedNumberState MaskedNumberState(const QString &text, const QString &mask, const QLocale &locale)
{
    const std::optional<MaskedNumberParts> parts = MaskedNumberPartsOf(text, mask, locale);
    if (!parts)
        return TMaskedNumberState::Invalid;
    if (parts->separator && parts->integer.isEmpty() && parts->fraction.isEmpty())
        return TMaskedNumberState::Intermediate;
    return TMaskedNumberState::Acceptable;
}

std::optional<double> MaskedNumberOf(const QString &text, const QString &mask, const QLocale &locale)
{
    if (MaskedNumberState(text, mask, locale) != TMaskedNumberState::Acceptable)
        return std::nullopt;
    const MaskedNumberParts parts = *MaskedNumberPartsOf(text, mask, locale);
    const QString digits = (parts.integer.isEmpty() ? QStringLiteral("0") : parts.integer) + QLatin1Char('.')
        + (parts.fraction.isEmpty() ? QStringLiteral("0") : parts.fraction);
    return digits.toDouble();
}
