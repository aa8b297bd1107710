#pragma once

#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

#include <optional>
#include <string>

// The text forms of numbers in every file, report and window of the program. Writers use the
// decimal separator of the default locale (QLocale()) and no thousands separator; readers accept
// "," and "." alike, so a file written under one locale reads under another.

// The value in fixed-point notation with `digits` decimals, rounded to `precision` significant
// digits (1 to 15), ties away from zero. When the integer part has more digits than `precision`,
// the value is rounded to `precision` significant digits and written as a whole number without
// decimals: 12345 with precision 4 gives "12350". Infinity and NaN give "INF", "-INF", "NAN".
QString FloatToFixedText(double value, int precision, int digits);
// FloatToFixedText as ASCII with "." for the decimal separator, for the writers of large files
// that put in the locale's separator themselves.
std::string FloatToFixedAscii(double value, int precision, int digits);
// The same fixed-point text, except that a value whose integer part has more digits than
// `precision` keeps the exponent form ("1.235E4"); left-padded with blanks to `precision`
// characters.
QString FormatFloatPadded(double value, int precision, int digits);
// The number the whole text holds: the first "," is read as ".", then leading blanks, an optional
// sign, digits with an optional fraction and an optional exponent. Anything else, trailing blanks,
// "inf", "nan" and hexadecimal included, gives 0; so does a number out of range. The locale is not
// consulted.
double TextToFloat(const QString &text);
// The number the whole text holds, read as TextToFloat reads it; none where TextToFloat gives 0
// because the text holds no number or one out of range.
std::optional<double> TextToFloatChecked(const QString &text);
// TextToFloat of a text given as UTF-8 bytes, without making a QString of it (for the readers of
// large files).
double Utf8TextToFloat(QByteArrayView text);
// The number Utf8TextToFloat reads; none where it gives 0 because the text holds no number or one
// out of range.
std::optional<double> Utf8TextToFloatChecked(QByteArrayView text);

// The whole number the text holds: decimal digits with an optional sign, blanks around them
// allowed. Throws EConvertError for any other text, an empty one included, and for a number out
// of the range of int.
int StrictIntegerOf(const QString &text);
// The number StrictIntegerOf reads from a text given as UTF-8 bytes; none where it throws. Plain
// digits, the form the program writes, are read without making a QString (for the readers of large
// files).
std::optional<int> Utf8StrictInteger(QByteArrayView text);

// The number forms of the XML model documents: the same as FloatToFixedText and TextToFloat,
// except that a value that is not finite is written as a zero with the digits asked for (the
// readers read "INF" and "NAN" as 0 anyway), so that no file holds a number that is not one.
QString FloatToXMLText(double value, int precision, int digits);
// FloatToXMLText as ASCII with "." for the decimal separator (FloatToFixedAscii's form).
std::string FloatToXMLAscii(double value, int precision, int digits);
double XMLTextToFloat(const QString &text);

// The value cut (not rounded) to `decimals` decimals, on its decimal digits: 12.38 with 1 gives
// 12.3, 0.29 with 2 stays 0.29.
double TruncToDecimals(double value, int decimals);

// True when every character is a blank, ",", "." or a digit 0-9; an empty text is numeric.
bool IsNumericText(const QString &text);
// The same test as IsNumericText.
bool IsNumber(const QString &text);

// A byte count for people: "1023 bytes", "1.00 KB", "1.50 MB", then GB and TB, two decimals.
QString ByteCountText(qint64 count);
