#pragma once

#include "horses/formula_scanner.h"

// The value of a part of a formula: a number or a Boolean.
struct FormulaValue
{
    bool isBoolean = false;
    double number = 0;
    bool boolean = false;
};

// Evaluates a formula in one pass while reading it, from the loosest binding to the tightest:
// conditional, and/or chain, one relation, sum, term, one power, factor. Every number it computes
// is finite; division by zero, the logarithm of 0 and overflow are errors. Nesting deeper than
// MaxFormulaNesting is an error, so no formula can exhaust the stack.
class FormulaParser
{
public:
    static constexpr int MaxFormulaNesting = 100;

    explicit FormulaParser(FormulaScanner &scanner);

    // The value of the whole formula, which must be read to its terminating ";" and be a number.
    // The value carries no meaning after an error.
    double Evaluate();

private:
    FormulaValue Expression(int depth);
    FormulaValue Conditional(int depth);
    FormulaValue ConnectiveChain(int depth);
    FormulaValue Relation(int depth);
    FormulaValue Sum(int depth);
    FormulaValue Term(int depth);
    FormulaValue Power(int depth);
    FormulaValue Factor(int depth);
    FormulaValue ParenthesizedExpression(int depth);
    FormulaValue FunctionArgument(int depth);
    FormulaValue Logarithm(int depth);
    FormulaValue SquareRoot(int depth);
    FormulaValue Negation(int depth);

    FormulaValue Checked(double number);
    void Fail(const char *message);

    FormulaScanner &m_scanner;
};
