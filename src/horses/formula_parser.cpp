#include "horses/formula_parser.h"

#include <cmath>

namespace {

FormulaValue NumberValue(double number)
{
    FormulaValue value;
    value.number = number;
    return value;
}

FormulaValue BooleanValue(bool boolean)
{
    FormulaValue value;
    value.isBoolean = true;
    value.boolean = boolean;
    return value;
}

bool Compare(TFormulaOperator op, double left, double right)
{
    switch (op) {
    case TFormulaOperator::Less:
        return left < right;
    case TFormulaOperator::LessOrEqual:
        return left <= right;
    case TFormulaOperator::Greater:
        return left > right;
    case TFormulaOperator::GreaterOrEqual:
        return left >= right;
    case TFormulaOperator::Equal:
        return left == right;
    case TFormulaOperator::NotEqual:
        return left != right;
    default:
        return false;
    }
}

} // namespace

FormulaParser::FormulaParser(FormulaScanner &scanner) : m_scanner(scanner) {}

double FormulaParser::Evaluate()
{
    m_scanner.Next();
    const FormulaValue value = Expression(0);
    if (m_scanner.Symbol() != TFormulaSymbol::End || !m_scanner.ReadWholeInput())
        Fail("String not correctly terminated");
    else if (value.isBoolean)
        Fail("Value of formula is boolean, not a number");
    return value.number;
}

void FormulaParser::Fail(const char *message)
{
    m_scanner.Fail(QString::fromLatin1(message));
}

FormulaValue FormulaParser::Checked(double number)
{
    if (!std::isfinite(number)) {
        Fail("Number out of range");
        return NumberValue(0);
    }
    return NumberValue(number);
}

FormulaValue FormulaParser::Expression(int depth)
{
    if (depth > MaxFormulaNesting) {
        Fail("Formula nested too deeply");
        return {};
    }
    if (m_scanner.Symbol() == TFormulaSymbol::If)
        return Conditional(depth);
    return ConnectiveChain(depth);
}

// if C then A else B: both branches are read and evaluated; the condition picks the value.
FormulaValue FormulaParser::Conditional(int depth)
{
    m_scanner.Next();
    const FormulaValue condition = Expression(depth + 1);
    if (!condition.isBoolean)
        Fail("not boolean expression");
    if (m_scanner.Symbol() == TFormulaSymbol::Then)
        m_scanner.Next();
    else
        Fail("then missing or misplaced");
    const FormulaValue whenTrue = Expression(depth + 1);
    if (m_scanner.Symbol() == TFormulaSymbol::Else)
        m_scanner.Next();
    else
        Fail("else missing or misplaced");
    const FormulaValue whenFalse = Expression(depth + 1);
    if (whenTrue.isBoolean != whenFalse.isBoolean)
        Fail("type for then- and else- expression not identical");
    return condition.boolean ? whenTrue : whenFalse;
}

// Relation { (and | or) Relation }, all connectives of one chain alike.
FormulaValue FormulaParser::ConnectiveChain(int depth)
{
    FormulaValue result = Relation(depth);
    if (m_scanner.Symbol() != TFormulaSymbol::Connective)
        return result;
    if (!result.isBoolean)
        Fail("first operand for \"and/or\" not boolean");
    const TFormulaOperator chainKind = m_scanner.Operator();
    while (m_scanner.Symbol() == TFormulaSymbol::Connective) {
        const TFormulaOperator op = m_scanner.Operator();
        if (op != chainKind)
            Fail("When \"and\" and \"or\" statements are mixed, use parentheses");
        m_scanner.Next();
        const FormulaValue operand = Relation(depth);
        if (!operand.isBoolean)
            Fail("second operand for \"and/or\" is not boolean");
        result.boolean =
            op == TFormulaOperator::And ? result.boolean && operand.boolean : result.boolean || operand.boolean;
    }
    return BooleanValue(result.boolean);
}

// Sum [ relation Sum ]
FormulaValue FormulaParser::Relation(int depth)
{
    const FormulaValue left = Sum(depth);
    if (m_scanner.Symbol() != TFormulaSymbol::Relation)
        return left;
    const TFormulaOperator op = m_scanner.Operator();
    if (left.isBoolean)
        Fail("operand for relation is not number");
    m_scanner.Next();
    const FormulaValue right = Sum(depth);
    if (right.isBoolean)
        Fail("operand for relation is not number");
    return BooleanValue(Compare(op, left.number, right.number));
}

// [+|-] Term { (+|-) Term }; a lone term keeps its type.
FormulaValue FormulaParser::Sum(int depth)
{
    TFormulaOperator sign = TFormulaOperator::None;
    if (m_scanner.Symbol() == TFormulaSymbol::Additive) {
        sign = m_scanner.Operator();
        m_scanner.Next();
    }
    FormulaValue result = Term(depth);
    if (sign == TFormulaOperator::None && m_scanner.Symbol() != TFormulaSymbol::Additive)
        return result;
    if (result.isBoolean)
        Fail("First addend is not a number");
    if (sign == TFormulaOperator::Minus)
        result.number = -result.number;
    while (m_scanner.Symbol() == TFormulaSymbol::Additive) {
        const TFormulaOperator op = m_scanner.Operator();
        m_scanner.Next();
        const FormulaValue addend = Term(depth);
        if (addend.isBoolean)
            Fail("Addend is not a number");
        result = Checked(op == TFormulaOperator::Plus ? result.number + addend.number : result.number - addend.number);
    }
    return NumberValue(result.number);
}

// Power { (*|/) Power }
FormulaValue FormulaParser::Term(int depth)
{
    FormulaValue result = Power(depth);
    while (m_scanner.Symbol() == TFormulaSymbol::Multiplicative) {
        if (result.isBoolean)
            Fail("Factor is not a number");
        const TFormulaOperator op = m_scanner.Operator();
        m_scanner.Next();
        const FormulaValue factor = Power(depth);
        if (factor.isBoolean)
            Fail("Factor is not a number");
        if (op == TFormulaOperator::Divide && factor.number == 0) {
            Fail("Division by zero");
            return NumberValue(0);
        }
        result = Checked(op == TFormulaOperator::Times ? result.number * factor.number : result.number / factor.number);
    }
    return result;
}

// Factor [ (** | exp) Factor ]
FormulaValue FormulaParser::Power(int depth)
{
    const FormulaValue base = Factor(depth);
    if (m_scanner.Symbol() != TFormulaSymbol::Power)
        return base;
    if (base.isBoolean)
        Fail("Boolean variable can not be exponentiated");
    m_scanner.Next();
    const FormulaValue exponent = Factor(depth);
    if (exponent.isBoolean)
        Fail("Exponent is not a number");
    return Checked(std::pow(base.number, exponent.number));
}

FormulaValue FormulaParser::Factor(int depth)
{
    switch (m_scanner.Symbol()) {
    case TFormulaSymbol::Number: {
        const double number = m_scanner.Number();
        m_scanner.Next();
        return NumberValue(number);
    }
    case TFormulaSymbol::BooleanConstant: {
        const bool boolean = m_scanner.Operator() == TFormulaOperator::True;
        m_scanner.Next();
        return BooleanValue(boolean);
    }
    case TFormulaSymbol::OpenParenthesis:
        return ParenthesizedExpression(depth);
    case TFormulaSymbol::Ln:
        return Logarithm(depth);
    case TFormulaSymbol::Sqrt:
        return SquareRoot(depth);
    case TFormulaSymbol::Not:
        return Negation(depth);
    default:
        Fail("Operand missing or misplaced");
        return {};
    }
}

// "(" Expression ")", the current symbol being "(".
FormulaValue FormulaParser::ParenthesizedExpression(int depth)
{
    m_scanner.Next();
    const FormulaValue value = Expression(depth + 1);
    if (m_scanner.Symbol() == TFormulaSymbol::CloseParenthesis)
        m_scanner.Next();
    else
        Fail("End paranthesis missing or misplaced");
    return value;
}

// The parenthesized argument of ln, sqrt or not, the current symbol being the function.
FormulaValue FormulaParser::FunctionArgument(int depth)
{
    m_scanner.Next();
    if (m_scanner.Symbol() != TFormulaSymbol::OpenParenthesis) {
        Fail("Start paranthesis missing or misplaced");
        return {};
    }
    return ParenthesizedExpression(depth);
}

FormulaValue FormulaParser::Logarithm(int depth)
{
    const FormulaValue argument = FunctionArgument(depth);
    if (argument.isBoolean)
        Fail("Argument for \"ln\" unvalid (not number)");
    else if (argument.number < 0)
        Fail("Negative argument for \"ln\"");
    else if (argument.number == 0)
        Fail("Zero argument for \"ln\"");
    else
        return Checked(std::log(argument.number));
    return NumberValue(0);
}

FormulaValue FormulaParser::SquareRoot(int depth)
{
    const FormulaValue argument = FunctionArgument(depth);
    if (argument.isBoolean)
        Fail("not number argument to \"sqrt\"");
    else if (argument.number < 0)
        Fail("negative number to \"sqrt\"");
    else
        return NumberValue(std::sqrt(argument.number));
    return NumberValue(0);
}

FormulaValue FormulaParser::Negation(int depth)
{
    const FormulaValue argument = FunctionArgument(depth);
    if (!argument.isBoolean)
        Fail("Not boolean value to \"not\"");
    return BooleanValue(!argument.boolean);
}
