#pragma once

#include <QString>
#include <QtGlobal>

class FormulaVariables;

// One requirement formula, written as text, evaluated for one horse: numbers, Booleans,
// arithmetic, relations, and/or, not, if-then-else, ln, sqrt, powers and the names whose values
// the horse gives (FormulaVariables). Any text is safe to evaluate: it is bounded in length and
// nesting, read to its end, and gives a finite number or an unsuccessful evaluation.
class TUttrykk
{
public:
    // The longest formula (without its terminating ";") that is evaluated.
    static constexpr int MaxFormulaLength = 4096;

    TUttrykk() = default;
    TUttrykk(const QString &Equation, const QString &NutrientName);

    // Input := Uttr followed by the terminating ";".
    void Settinn(const QString &Uttr);

    // The value of the formula for the horse. Vellykket is false after the first error; the result
    // is then 0 and means nothing. Unless Silent, the first error is shown to the user.
    double CalculateHorseRequirements(const FormulaVariables &Horse, bool &Vellykket, bool Silent);

    // The success of the last evaluation.
    bool Vellykket = false;
    // The formula with ";" appended.
    QString Input;
    // The nutrient number; the evaluation does not use it.
    qint32 Nutrient = 0;
    // The global name of the nutrient the formula is for; "fetus" gives the fetal demand for it.
    QString NutrientStr;
};
