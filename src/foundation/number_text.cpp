#include "foundation/number_text.h"

#include "foundation/convert_error.h"
#include "foundation/decimal_digits.h"
#include "foundation/significant_number_text.h"
#include "foundation/translate_text.h"

#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

namespace {
constexpr int MaxPrecision = 15;
constexpr int MaxDigits = 18;

QString decimalSeparator()
{
    return QLocale().decimalPoint();
}

// The texts below are built as ASCII with "." for the decimal separator; the QString forms put in
// the locale's separator.
std::string nonFiniteText(double value)
{
    if (std::isnan(value))
        return "NAN";
    return value < 0 ? "-INF" : "INF";
}

void appendSign(const DecimalDigits &number, std::string &text)
{
    if (number.negative && !number.isZero())
        text += '-';
}

// The digit at a place counted from the first significant digit; places outside the digits are
// zeros (negative places lie between the decimal point and the first digit).
char digitAt(const DecimalDigits &number, int index)
{
    if (index < 0 || index >= static_cast<int>(number.digits.size()))
        return '0';
    return number.digits[index];
}

std::string fixedText(const DecimalDigits &number, int digits)
{
    std::string text;
    appendSign(number, text);
    if (number.exponent <= 0)
        text += '0';
    for (int index = 0; index < number.exponent; ++index)
        text += digitAt(number, index);
    if (digits > 0) {
        text += '.';
        for (int index = number.exponent; index < number.exponent + digits; ++index)
            text += digitAt(number, index);
    }
    return text;
}

// "d.dddE<n>": one digit before the separator, the other significant digits after it.
std::string exponentText(const DecimalDigits &number)
{
    std::string text;
    appendSign(number, text);
    text += number.digits[0];
    if (number.digits.size() > 1) {
        text += '.';
        text.append(number.digits, 1);
    }
    return text + 'E' + std::to_string(number.exponent - 1);
}

// The whole number the rounded digits stand for, written out in full.
std::string wholeNumberText(const DecimalDigits &number)
{
    return fixedText(number, 0);
}

// The ASCII text with the locale's decimal separator in place of ".".
QString withDecimalSeparator(const std::string &text)
{
    QString result = QString::fromLatin1(text.data(), qsizetype(text.size()));
    const qsizetype point = result.indexOf(QLatin1Char('.'));
    if (point >= 0)
        result.replace(point, 1, decimalSeparator());
    return result;
}

struct RoundedValue
{
    DecimalDigits number;
    bool fitsFixedForm;
};

RoundedValue roundedForFixedForm(double value, int precision, int digits)
{
    const DecimalDigits exact = ShortestDecimalDigits(value);
    const DecimalDigits rounded = RoundedToDigits(exact, std::min(precision, exact.exponent + digits));
    return {rounded, rounded.exponent <= precision};
}

int clampedPrecision(int precision)
{
    return std::clamp(precision, 1, MaxPrecision);
}

int clampedDigits(int digits)
{
    return std::clamp(digits, 0, MaxDigits);
}

// Reads the grammar [blanks][sign]digits[.digits][(e|E)[sign]digits] over the whole text into plain
// ASCII; false when the text does not follow it. The text is given by its length and the code of
// each character.
template <typename CodeAt>
bool plainNumberText(qsizetype size, CodeAt codeAt, std::string &plain)
{
    qsizetype index = 0;
    auto at = [&](qsizetype i) { return i < size ? char16_t(codeAt(i)) : char16_t(0); };
    auto isDigit = [](char16_t c) { return c >= u'0' && c <= u'9'; };
    auto takeDigits = [&] {
        qsizetype count = 0;
        while (isDigit(at(index))) {
            plain.push_back(static_cast<char>(at(index)));
            ++index;
            ++count;
        }
        return count;
    };

    while (at(index) == u' ')
        ++index;
    if (at(index) == u'-' || at(index) == u'+') {
        if (at(index) == u'-')
            plain.push_back('-');
        ++index;
    }
    qsizetype mantissaDigits = takeDigits();
    if (at(index) == u'.') {
        plain.push_back('.');
        ++index;
        mantissaDigits += takeDigits();
    }
    if (mantissaDigits == 0)
        return false;
    if (at(index) == u'e' || at(index) == u'E') {
        plain.push_back('e');
        ++index;
        if (at(index) == u'-' || at(index) == u'+')
            plain.push_back(static_cast<char>(at(index++)));
        if (takeDigits() == 0)
            return false;
    }
    return index == size;
}

// Most numbers in files are short decimals ("-12.345"): with at most 15 digits they are an exact
// whole number divided by an exact power of ten, and that one division rounds exactly as a full
// conversion does. False for every other text.
bool shortDecimalValue(QByteArrayView text, double &value)
{
    static constexpr double PowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                             1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    constexpr int MaxDigits = 15;
    qsizetype index = 0;
    const bool negative = !text.isEmpty() && text.front() == '-';
    index += negative ? 1 : 0;
    qint64 whole = 0;
    int digits = 0;
    int decimals = 0;
    bool point = false;
    for (; index < text.size(); ++index) {
        const char c = text.at(index);
        if (c >= '0' && c <= '9') {
            if (++digits > MaxDigits)
                return false;
            whole = whole * 10 + (c - '0');
            decimals += point ? 1 : 0;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    if (digits == 0)
        return false;
    value = double(whole) / PowersOfTen[decimals];
    value = negative ? -value : value;
    return true;
}

// The number the whole plain ASCII text holds; none when it holds none or one out of range.
std::optional<double> plainNumberValue(std::string_view plain)
{
    double value = 0.0;
    const auto result = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (result.ec != std::errc() || result.ptr != plain.data() + plain.size())
        return std::nullopt;
    return value;
}

// The number a text holds as TextToFloat reads it, the text given as for plainNumberText.
template <typename CodeAt>
std::optional<double> numberOfText(qsizetype size, CodeAt codeAt)
{
    std::string plain;
    if (!plainNumberText(size, codeAt, plain))
        return std::nullopt;
    return plainNumberValue(plain);
}

// Most numbers written (450 kg, 1.5 kg, 0.25) are whole numbers of their last decimal place: the
// value times 10^digits comes out as an exact whole number N below 10^precision. Then the full
// rounding gives N as well (the value lies far closer to N / 10^digits than half a unit, so no tie
// can arise, and precision does not cut), and the text is N's digits with the point put in. False,
// leaving the text empty, for every other value.
bool exactFixedText(double value, int precision, int digits, std::string &text)
{
    static constexpr double PowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8, 1e9,
                                             1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18};
    const double scaled = value * PowersOfTen[digits];
    if (!(std::fabs(scaled) < PowersOfTen[std::min(precision, 15)]) || scaled != std::trunc(scaled))
        return false;
    const long long whole = static_cast<long long>(std::fabs(scaled));
    if (whole == 0 && std::signbit(value))
        return false; // -0 and values that round to it take the full way
    char number[32];
    const auto written = std::to_chars(number, number + sizeof number, whole);
    std::string_view numberDigits(number, size_t(written.ptr - number));
    if (value < 0)
        text += '-';
    const int length = int(numberDigits.size());
    if (length <= digits) {
        text += '0';
        if (digits > 0) {
            text += '.';
            text.append(size_t(digits - length), '0');
            text += numberDigits;
        }
        return true;
    }
    text += numberDigits.substr(0, size_t(length - digits));
    if (digits > 0) {
        text += '.';
        text += numberDigits.substr(size_t(length - digits));
    }
    return true;
}

// The fixed-point text of the value, or wideForm of its rounded digits when the integer part has
// more digits than the precision.
std::string fixedOrWideText(double value, int precision, int digits, std::string (*wideForm)(const DecimalDigits &))
{
    if (!std::isfinite(value))
        return nonFiniteText(value);
    const int shownDigits = clampedDigits(digits);
    const RoundedValue rounded = roundedForFixedForm(value, clampedPrecision(precision), shownDigits);
    return rounded.fitsFixedForm ? fixedText(rounded.number, shownDigits) : wideForm(rounded.number);
}
} // namespace

QString FloatToFixedText(double value, int precision, int digits)
{
    return withDecimalSeparator(FloatToFixedAscii(value, precision, digits));
}

std::string FloatToFixedAscii(double value, int precision, int digits)
{
    std::string text;
    if (exactFixedText(value, clampedPrecision(precision), clampedDigits(digits), text))
        return text;
    return fixedOrWideText(value, precision, digits, wholeNumberText);
}

QString FloatToSignificantText(double value, int precision, int digits)
{
    if (!std::isfinite(value))
        return FloatToFixedText(value, precision, digits);
    const int significant = clampedPrecision(precision);
    const int asked = clampedDigits(digits);
    const DecimalDigits rounded = roundedForFixedForm(value, significant, asked).number;
    // A rounded number ±0.d1..dn x 10^e holds its significant digits down to the place
    // 10^(e - significant): that many decimals, none when e reaches the precision.
    const int held = rounded.isZero() ? asked : std::max(0, significant - rounded.exponent);
    return FloatToFixedText(value, precision, std::min(asked, held));
}

QString FormatFloatPadded(double value, int precision, int digits)
{
    return withDecimalSeparator(fixedOrWideText(value, precision, digits, exponentText))
        .rightJustified(precision, QLatin1Char(' '));
}

std::optional<double> TextToFloatChecked(const QString &text)
{
    const qsizetype comma = text.indexOf(QLatin1Char(','));
    return numberOfText(text.size(), [&](qsizetype i) { return i == comma ? u'.' : text.at(i).unicode(); });
}

double TextToFloat(const QString &text)
{
    return TextToFloatChecked(text).value_or(0.0);
}

std::optional<double> Utf8TextToFloatChecked(QByteArrayView text)
{
    if (double value = 0.0; shortDecimalValue(text, value))
        return value;
    // Other plain numbers read directly; the rest takes the full way.
    auto startsNumber = [](char c) { return (c >= '0' && c <= '9') || c == '.'; };
    if (!text.isEmpty()
        && (startsNumber(text.front()) || (text.front() == '-' && text.size() > 1 && startsNumber(text.at(1))))) {
        if (const std::optional<double> value = plainNumberValue({text.data(), size_t(text.size())}))
            return value;
    }
    const qsizetype comma = text.indexOf(',');
    // Bytes of multi-byte characters are above 127 and never part of a number.
    auto codeAt = [&](qsizetype i) { return i == comma ? u'.' : char16_t(static_cast<unsigned char>(text.at(i))); };
    return numberOfText(text.size(), codeAt);
}

double Utf8TextToFloat(QByteArrayView text)
{
    return Utf8TextToFloatChecked(text).value_or(0.0);
}

int StrictIntegerOf(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 10);
    if (!ok)
        throw EConvertError(TranslateKey("TextIsNotAValidIntegerValueTxt").arg(text));
    return value;
}

std::optional<int> Utf8StrictInteger(QByteArrayView text)
{
    // Up to nine digits after an optional minus sign are never out of range.
    const qsizetype sign = !text.isEmpty() && text.front() == '-' ? 1 : 0;
    const qsizetype digits = text.size() - sign;
    if (digits > 0 && digits <= 9
        && std::all_of(text.begin() + sign, text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        int value = 0;
        for (qsizetype i = sign; i < text.size(); ++i)
            value = value * 10 + (text.at(i) - '0');
        return sign ? -value : value;
    }
    bool ok = false;
    const int value = QString::fromUtf8(text).trimmed().toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return value;
}

QString FloatToXMLText(double value, int precision, int digits)
{
    return withDecimalSeparator(FloatToXMLAscii(value, precision, digits));
}

std::string FloatToXMLAscii(double value, int precision, int digits)
{
    return FloatToFixedAscii(std::isfinite(value) ? value : 0.0, precision, digits);
}

double XMLTextToFloat(const QString &text)
{
    return TextToFloat(text);
}

double TruncToDecimals(double value, int decimals)
{
    if (!std::isfinite(value))
        return value;
    const DecimalDigits exact = ShortestDecimalDigits(value);
    return DecimalDigitsToDouble(TruncatedToDigits(exact, exact.exponent + decimals));
}

bool IsNumericText(const QString &text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) {
        return c == QLatin1Char(' ') || c == QLatin1Char(',') || c == QLatin1Char('.')
            || (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
    });
}

bool IsNumber(const QString &text)
{
    return IsNumericText(text);
}

QString ByteCountText(qint64 count)
{
    constexpr qint64 KB = 1024;
    if (count < KB)
        return QString::number(count) + QStringLiteral(" bytes");
    auto scaled = [count](qint64 unit, const char *name) {
        return FloatToFixedText(static_cast<double>(count) / static_cast<double>(unit), 15, 2) + QLatin1String(name);
    };
    if (count < KB * KB)
        return scaled(KB, " KB");
    if (count < KB * KB * KB)
        return scaled(KB * KB, " MB");
    if (count < KB * KB * KB * KB)
        return scaled(KB * KB * KB, " GB");
    return scaled(KB * KB * KB * KB, " TB");
}
