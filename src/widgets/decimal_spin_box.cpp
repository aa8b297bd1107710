/*
 * Derives a digit mask from the field's range and decimals, and uses it to judge and read typed
 * text.
 */
#include "widgets/decimal_spin_box.h"

#include "foundation/masked_number_text.h"
#include "foundation/number_text.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr int MostWholeDigits = 15;
} // namespace

QString TDecimalSpinBox::inputMask() const
{
    // A maximum of 999.5 with 2 decimals gives 999, three whole digits and "###.##". The lower
    // bound of 1 keeps log10 from receiving 0.
    const double largest = std::max(1.0, std::floor(std::abs(maximum())));
    const int wholeDigits = std::min(MostWholeDigits, int(std::floor(std::log10(largest))) + 1);
    QString mask(wholeDigits, QLatin1Char('#'));
    if (decimals() > 0)
        mask += QLatin1Char('.') + QString(decimals(), QLatin1Char('#'));
    return mask;
}

QValidator::State TDecimalSpinBox::validate(QString &text, int &) const
{
    switch (MaskedNumberState(text, inputMask(), locale())) {
    case TMaskedNumberState::Acceptable: {
        const double typed = MaskedNumberOf(text, inputMask(), locale()).value_or(0.0);
        // Out of range is Intermediate, so with a minimum of 10 the user can type "1" on the way
        // to "15".
        return typed >= minimum() && typed <= maximum() ? QValidator::Acceptable : QValidator::Intermediate;
    }
    case TMaskedNumberState::Intermediate:
        return QValidator::Intermediate;
    case TMaskedNumberState::Invalid:
        break;
    }
    return QValidator::Invalid;
}

double TDecimalSpinBox::valueFromText(const QString &text) const
{
    // Unreadable text keeps the current value.
    return MaskedNumberOf(text, inputMask(), locale()).value_or(value());
}

QString TDecimalSpinBox::textFromValue(double value) const
{
    return FloatToFixedText(value, 15, decimals());
}
