#pragma once

#include <QDoubleSpinBox>

// A number field that shows and reads its number as the grids' number cells do (see
// masked_number_text.h): the locale's decimal separator, also typed as ".", no group separators, at
// most decimals() decimals and no more whole digits than maximum() has. A plain QDoubleSpinBox takes
// a typed "." for a group separator under a locale whose decimal separator is ",", so "3.25" became
// 325.
class TDecimalSpinBox : public QDoubleSpinBox
{
    Q_OBJECT
public:
    using QDoubleSpinBox::QDoubleSpinBox;

    QValidator::State validate(QString &text, int &position) const override;
    double valueFromText(const QString &text) const override;
    QString textFromValue(double value) const override;

private:
    QString inputMask() const;
};
