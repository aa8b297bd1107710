#include "horses/formula_scanner.h"

#include "foundation/number_text.h"
#include "horses/formula_error_report.h"
#include "horses/formula_variables.h"
#include "nutrition/equation_words.h"

#include <cmath>
#include <optional>

namespace {

struct Keyword
{
    const char *name;
    TFormulaSymbol symbol;
    TFormulaOperator op;
};

constexpr Keyword Keywords[] = {
    {"ln", TFormulaSymbol::Ln, TFormulaOperator::None},
    {"sqrt", TFormulaSymbol::Sqrt, TFormulaOperator::None},
    {"if", TFormulaSymbol::If, TFormulaOperator::None},
    {"then", TFormulaSymbol::Then, TFormulaOperator::None},
    {"else", TFormulaSymbol::Else, TFormulaOperator::None},
    {"not", TFormulaSymbol::Not, TFormulaOperator::None},
    {"exp", TFormulaSymbol::Power, TFormulaOperator::None},
    {"lt", TFormulaSymbol::Relation, TFormulaOperator::Less},
    {"le", TFormulaSymbol::Relation, TFormulaOperator::LessOrEqual},
    {"gt", TFormulaSymbol::Relation, TFormulaOperator::Greater},
    {"ge", TFormulaSymbol::Relation, TFormulaOperator::GreaterOrEqual},
    {"eq", TFormulaSymbol::Relation, TFormulaOperator::Equal},
    {"ne", TFormulaSymbol::Relation, TFormulaOperator::NotEqual},
    {"and", TFormulaSymbol::Connective, TFormulaOperator::And},
    {"or", TFormulaSymbol::Connective, TFormulaOperator::Or},
    {"true", TFormulaSymbol::BooleanConstant, TFormulaOperator::True},
    {"false", TFormulaSymbol::BooleanConstant, TFormulaOperator::False},
};

bool IsAsciiLetter(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

bool IsAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace

double FormulaVariableValue(TEquationName name, const FormulaVariables &horse, const QString &nutrient)
{
    switch (name) {
    case TEquationName::Bw:
        return horse.FormulaBw();
    case TEquationName::Mop:
        return horse.FormulaMop();
    case TEquationName::Mol:
        return horse.FormulaMol();
    // A young horse in its month 0 (born up to two months ahead) counts as month 1.
    case TEquationName::Moage: {
        const double months = horse.FormulaMoage();
        return months == 0 ? 1 : months;
    }
    case TEquationName::Yhtrained:
        return horse.FormulaYhtrained() ? 1 : 0;
    case TEquationName::Ti:
        return double(horse.FormulaTi());
    case TEquationName::Adg:
        return horse.FormulaAdg();
    case TEquationName::Milk:
        return horse.FormulaMilk();
    case TEquationName::Sweat:
        return horse.FormulaSweat();
    case TEquationName::Fetus:
        return horse.FormulaFetus(nutrient);
    case TEquationName::Maintlevel:
        return double(horse.FormulaMaintlevel());
    case TEquationName::Er:
        return horse.FormulaEr();
    case TEquationName::Cp:
        return horse.FormulaCp();
    case TEquationName::Dmintake:
        return horse.FormulaDmintake();
    }
    return 0;
}

FormulaScanner::FormulaScanner(const QString &input, const FormulaVariables &variables, const QString &nutrient,
                               FormulaErrorReport &errors)
    : m_input(input), m_variables(variables), m_nutrient(nutrient), m_errors(errors)
{
}

void FormulaScanner::Next()
{
    while (!m_endRead && m_errors.Succeeded() && m_position <= m_input.size()) {
        const QChar c = m_input.at(m_position - 1);
        if (c == QLatin1Char(' ')) {
            ++m_position;
            continue;
        }
        ReadSymbolAt(c);
        return;
    }
    // Past the terminating ";", after an error, or at the end of an input without ";".
    Set(TFormulaSymbol::End);
}

void FormulaScanner::Fail(const QString &message)
{
    m_errors.Report(message, m_position);
    Set(TFormulaSymbol::End);
}

void FormulaScanner::Set(TFormulaSymbol symbol, TFormulaOperator op)
{
    m_symbol = symbol;
    m_operator = op;
}

bool FormulaScanner::Follows(char c)
{
    if (m_position <= m_input.size() && m_input.at(m_position - 1) == QLatin1Char(c)) {
        ++m_position;
        return true;
    }
    return false;
}

void FormulaScanner::ReadSymbolAt(QChar c)
{
    if (IsAsciiDigit(c))
        return ReadNumber();
    if (IsAsciiLetter(c))
        return ReadName();
    switch (c.unicode()) {
    case '(':
        ++m_position;
        return Set(TFormulaSymbol::OpenParenthesis);
    case ')':
        ++m_position;
        return Set(TFormulaSymbol::CloseParenthesis);
    case '+':
        ++m_position;
        return Set(TFormulaSymbol::Additive, TFormulaOperator::Plus);
    case '-':
        ++m_position;
        return Set(TFormulaSymbol::Additive, TFormulaOperator::Minus);
    case '/':
        ++m_position;
        return Set(TFormulaSymbol::Multiplicative, TFormulaOperator::Divide);
    case ',':
        ++m_position;
        return Set(TFormulaSymbol::Comma);
    case '=':
        ++m_position;
        return Set(TFormulaSymbol::Relation, TFormulaOperator::Equal);
    case ';':
        ++m_position;
        m_endRead = true;
        return Set(TFormulaSymbol::End);
    case '*':
        ++m_position;
        if (Follows('*'))
            return Set(TFormulaSymbol::Power);
        return Set(TFormulaSymbol::Multiplicative, TFormulaOperator::Times);
    case '<':
        ++m_position;
        if (Follows('='))
            return Set(TFormulaSymbol::Relation, TFormulaOperator::LessOrEqual);
        if (Follows('>'))
            return Set(TFormulaSymbol::Relation, TFormulaOperator::NotEqual);
        return Set(TFormulaSymbol::Relation, TFormulaOperator::Less);
    case '>':
        ++m_position;
        if (Follows('='))
            return Set(TFormulaSymbol::Relation, TFormulaOperator::GreaterOrEqual);
        return Set(TFormulaSymbol::Relation, TFormulaOperator::Greater);
    default:
        return Fail(QStringLiteral("Illegal character: ") + c);
    }
}

void FormulaScanner::ReadNumber()
{
    const int start = m_position;
    while (m_position <= m_input.size()
           && (IsAsciiDigit(m_input.at(m_position - 1)) || m_input.at(m_position - 1) == QLatin1Char('.')))
        ++m_position;
    const QString text = m_input.mid(start - 1, m_position - start);
    Set(TFormulaSymbol::Number);
    // Digits with at most one decimal point, read with "." as the separator whatever the locale; a
    // number out of range has no value.
    const std::optional<double> number = TextToFloatChecked(text);
    if (number)
        m_number = *number;
    else
        Fail(QStringLiteral("Error in number format: ") + text);
}

void FormulaScanner::ReadName()
{
    const int start = m_position;
    while (m_position <= m_input.size()
           && (IsAsciiLetter(m_input.at(m_position - 1)) || IsAsciiDigit(m_input.at(m_position - 1))))
        ++m_position;
    const QStringView name = QStringView(m_input).mid(start - 1, m_position - start);
    if (!ReadKeyword(name) && !ReadConstant(name) && !ReadVariable(name))
        Fail(QStringLiteral("Undefined keyword or name: ") + name.toString());
}

bool FormulaScanner::ReadKeyword(QStringView name)
{
    for (const Keyword &keyword : Keywords) {
        if (name == QLatin1String(keyword.name)) {
            Set(keyword.symbol, keyword.op);
            return true;
        }
    }
    return false;
}

bool FormulaScanner::ReadConstant(QStringView name)
{
    const std::optional<double> constant = EquationConstantOf(name);
    if (!constant)
        return false;
    Set(TFormulaSymbol::Number);
    m_number = *constant;
    return true;
}

bool FormulaScanner::ReadVariable(QStringView name)
{
    const std::optional<TEquationName> variable = EquationNameOf(name);
    if (!variable)
        return false;
    if (*variable == TEquationName::Yhtrained) {
        Set(TFormulaSymbol::BooleanConstant,
            m_variables.FormulaYhtrained() ? TFormulaOperator::True : TFormulaOperator::False);
        return true;
    }
    Set(TFormulaSymbol::Number);
    m_number = FormulaVariableValue(*variable, m_variables, m_nutrient);
    if (!std::isfinite(m_number))
        Fail(QStringLiteral("No value for name: ") + name.toString());
    return true;
}
