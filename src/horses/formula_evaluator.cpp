#include "horses/formula_evaluator.h"

#include "horses/formula_error_report.h"
#include "horses/formula_parser.h"
#include "horses/formula_scanner.h"

TUttrykk::TUttrykk(const QString &Equation, const QString &NutrientName) : NutrientStr(NutrientName)
{
    Settinn(Equation);
}

void TUttrykk::Settinn(const QString &Uttr)
{
    Input = Uttr + QLatin1Char(';');
}

double TUttrykk::CalculateHorseRequirements(const FormulaVariables &Horse, bool &Vellykket, bool Silent)
{
    FormulaErrorReport errors(Input, Silent);
    double result = 0;
    if (Input.size() > MaxFormulaLength + 1) {
        errors.Report(QStringLiteral("Formula longer than %1 characters").arg(MaxFormulaLength), MaxFormulaLength + 1);
    } else {
        FormulaScanner scanner(Input, Horse, NutrientStr, errors);
        result = FormulaParser(scanner).Evaluate();
    }
    Vellykket = errors.Succeeded();
    this->Vellykket = Vellykket;
    return Vellykket ? result : 0;
}
