#include "nutrition/compiled_equation.h"

#include "foundation/number_text.h"
#include "nutrition/equation_words.h"

#include <cmath>

namespace {

using Op = TCompiledEquation::Op;

enum class Symbol {
    Additive,
    Multiplicative,
    End,
    Open,
    Close,
    Comma,
    Relation,
    Number,
    Name,
    Ln,
    Sqrt,
    If,
    Then,
    Else,
    Not,
    Power,
    Connective,
    Boolean,
};

struct Token
{
    Symbol symbol = Symbol::End;
    Op op = Op::Number; // the operator of an additive, multiplicative, relation or connective
    double number = 0;
    bool boolean = false;
    TEquationName name = TEquationName::Bw;
};

struct Word
{
    const char *text;
    Symbol symbol;
    Op op;
};

constexpr Word Keywords[] = {
    {"ln", Symbol::Ln, Op::Ln},
    {"sqrt", Symbol::Sqrt, Op::Sqrt},
    {"if", Symbol::If, Op::If},
    {"then", Symbol::Then, Op::If},
    {"else", Symbol::Else, Op::If},
    {"not", Symbol::Not, Op::Not},
    {"exp", Symbol::Power, Op::Power},
    {"lt", Symbol::Relation, Op::Less},
    {"le", Symbol::Relation, Op::LessOrEqual},
    {"gt", Symbol::Relation, Op::Greater},
    {"ge", Symbol::Relation, Op::GreaterOrEqual},
    {"eq", Symbol::Relation, Op::Equal},
    {"ne", Symbol::Relation, Op::NotEqual},
    {"and", Symbol::Connective, Op::And},
    {"or", Symbol::Connective, Op::Or},
};

bool IsLetter(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

bool IsDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace

// Reads the text as symbols and builds the tree by the grammar of the equation language, from the
// loosest binding to the tightest: condition, and/or chain, one relation, sum, term, one power,
// factor. The first fault ends the compilation.
class TEquationCompiler
{
public:
    TEquationCompiler(const QString &text, TCompiledEquation &equation)
        : m_input(text + QLatin1Char(';')), m_equation(equation)
    {
    }

    void Compile()
    {
        if (m_input.size() > TCompiledEquation::MaxLength + 1)
            return Fail(QStringLiteral("Formula longer than %1 characters").arg(TCompiledEquation::MaxLength));
        Next();
        const Typed root = Expression(0);
        if (!m_error.isEmpty())
            return Report();
        if (m_token.symbol != Symbol::End || m_position <= m_input.size())
            Fail(QStringLiteral("String not correctly terminated"));
        else if (root.boolean)
            Fail(QStringLiteral("Value of formula is boolean, not a number"));
        if (!m_error.isEmpty())
            return Report();
        m_equation.m_root = root.node;
    }

private:
    // A node with its type.
    struct Typed
    {
        int node = -1;
        bool boolean = false;
    };

    void Fail(const QString &message)
    {
        if (m_error.isEmpty())
            m_error = message + QStringLiteral(", Pos = ") + QString::number(m_position);
        m_token.symbol = Symbol::End;
        m_ended = true;
    }
    void Report()
    {
        m_equation.m_nodes.clear();
        m_equation.m_error = m_error;
    }
    bool Failed() const { return !m_error.isEmpty(); }

    Typed Add(Op op, bool boolean, int a = -1, int b = -1, int c = -1)
    {
        TCompiledEquation::Node node;
        node.op = op;
        node.a = a;
        node.b = b;
        node.c = c;
        m_equation.m_nodes.push_back(node);
        return {int(m_equation.m_nodes.size()) - 1, boolean};
    }

    // The symbols.
    bool Follows(char c)
    {
        if (m_position <= m_input.size() && m_input.at(m_position - 1) == QLatin1Char(c)) {
            ++m_position;
            return true;
        }
        return false;
    }
    void Set(Symbol symbol, Op op = Op::Number)
    {
        m_token = Token();
        m_token.symbol = symbol;
        m_token.op = op;
    }
    void Next()
    {
        while (!m_ended && m_position <= m_input.size()) {
            const QChar c = m_input.at(m_position - 1);
            if (c == QLatin1Char(' ')) {
                ++m_position;
                continue;
            }
            return ReadSymbolAt(c);
        }
        Set(Symbol::End);
    }
    void ReadSymbolAt(QChar c)
    {
        if (IsDigit(c))
            return ReadNumber();
        if (IsLetter(c))
            return ReadWord();
        ++m_position;
        switch (c.unicode()) {
        case '(':
            return Set(Symbol::Open);
        case ')':
            return Set(Symbol::Close);
        case '+':
            return Set(Symbol::Additive, Op::Plus);
        case '-':
            return Set(Symbol::Additive, Op::Minus);
        case '/':
            return Set(Symbol::Multiplicative, Op::Divide);
        case ',':
            return Set(Symbol::Comma);
        case '=':
            return Set(Symbol::Relation, Op::Equal);
        case ';':
            m_ended = true;
            return Set(Symbol::End);
        case '*':
            return Follows('*') ? Set(Symbol::Power, Op::Power) : Set(Symbol::Multiplicative, Op::Times);
        case '<':
            if (Follows('='))
                return Set(Symbol::Relation, Op::LessOrEqual);
            if (Follows('>'))
                return Set(Symbol::Relation, Op::NotEqual);
            return Set(Symbol::Relation, Op::Less);
        case '>':
            return Follows('=') ? Set(Symbol::Relation, Op::GreaterOrEqual) : Set(Symbol::Relation, Op::Greater);
        default:
            --m_position;
            return Fail(QStringLiteral("Illegal character: ") + c);
        }
    }
    void ReadNumber()
    {
        const int start = m_position;
        while (m_position <= m_input.size()
               && (IsDigit(m_input.at(m_position - 1)) || m_input.at(m_position - 1) == QLatin1Char('.')))
            ++m_position;
        const QString text = m_input.mid(start - 1, m_position - start);
        Set(Symbol::Number);
        const std::optional<double> number = TextToFloatChecked(text);
        if (number)
            m_token.number = *number;
        else
            Fail(QStringLiteral("Error in number format: ") + text);
    }
    void ReadWord()
    {
        const int start = m_position;
        while (m_position <= m_input.size()
               && (IsLetter(m_input.at(m_position - 1)) || IsDigit(m_input.at(m_position - 1))))
            ++m_position;
        const QStringView word = QStringView(m_input).mid(start - 1, m_position - start);
        for (const Word &keyword : Keywords) {
            if (word == QLatin1String(keyword.text))
                return Set(keyword.symbol, keyword.op);
        }
        if (word == QLatin1String("true") || word == QLatin1String("false")) {
            Set(Symbol::Boolean);
            m_token.boolean = word == QLatin1String("true");
            return;
        }
        if (const std::optional<double> constant = EquationConstantOf(word)) {
            Set(Symbol::Number);
            m_token.number = *constant;
            return;
        }
        if (const std::optional<TEquationName> name = EquationNameOf(word)) {
            Set(Symbol::Name);
            m_token.name = *name;
            return;
        }
        Fail(QStringLiteral("Undefined keyword or name: ") + word.toString());
    }

    // The grammar.
    Typed Expression(int depth)
    {
        if (depth > TCompiledEquation::MaxNesting) {
            Fail(QStringLiteral("Formula nested too deeply"));
            return {};
        }
        if (m_token.symbol == Symbol::If)
            return Conditional(depth);
        return ConnectiveChain(depth);
    }
    Typed Conditional(int depth)
    {
        Next();
        const Typed condition = Expression(depth + 1);
        if (!condition.boolean)
            Fail(QStringLiteral("not boolean expression"));
        if (m_token.symbol == Symbol::Then)
            Next();
        else
            Fail(QStringLiteral("then missing or misplaced"));
        const Typed whenTrue = Expression(depth + 1);
        if (m_token.symbol == Symbol::Else)
            Next();
        else
            Fail(QStringLiteral("else missing or misplaced"));
        const Typed whenFalse = Expression(depth + 1);
        if (whenTrue.boolean != whenFalse.boolean)
            Fail(QStringLiteral("type for then- and else- expression not identical"));
        return Add(Op::If, whenTrue.boolean, condition.node, whenTrue.node, whenFalse.node);
    }
    Typed ConnectiveChain(int depth)
    {
        Typed result = Relation(depth);
        if (m_token.symbol != Symbol::Connective)
            return result;
        if (!result.boolean)
            Fail(QStringLiteral("first operand for \"and/or\" not boolean"));
        const Op chainKind = m_token.op;
        while (m_token.symbol == Symbol::Connective) {
            const Op op = m_token.op;
            if (op != chainKind)
                Fail(QStringLiteral("When \"and\" and \"or\" statements are mixed, use parentheses"));
            Next();
            const Typed operand = Relation(depth);
            if (!operand.boolean)
                Fail(QStringLiteral("second operand for \"and/or\" is not boolean"));
            result = Add(op, true, result.node, operand.node);
        }
        return result;
    }
    Typed Relation(int depth)
    {
        const Typed left = Sum(depth);
        if (m_token.symbol != Symbol::Relation)
            return left;
        const Op op = m_token.op;
        if (left.boolean)
            Fail(QStringLiteral("operand for relation is not number"));
        Next();
        const Typed right = Sum(depth);
        if (right.boolean)
            Fail(QStringLiteral("operand for relation is not number"));
        return Add(op, true, left.node, right.node);
    }
    Typed Sum(int depth)
    {
        Op sign = Op::Number;
        if (m_token.symbol == Symbol::Additive) {
            sign = m_token.op;
            Next();
        }
        Typed result = Term(depth);
        if (sign == Op::Number && m_token.symbol != Symbol::Additive)
            return result;
        if (result.boolean)
            Fail(QStringLiteral("First addend is not a number"));
        if (sign == Op::Minus)
            result = Add(Op::Negate, false, result.node);
        while (m_token.symbol == Symbol::Additive) {
            const Op op = m_token.op;
            Next();
            const Typed addend = Term(depth);
            if (addend.boolean)
                Fail(QStringLiteral("Addend is not a number"));
            result = Add(op, false, result.node, addend.node);
        }
        result.boolean = false;
        return result;
    }
    Typed Term(int depth)
    {
        Typed result = Power(depth);
        while (m_token.symbol == Symbol::Multiplicative) {
            if (result.boolean)
                Fail(QStringLiteral("Factor is not a number"));
            const Op op = m_token.op;
            Next();
            const Typed factor = Power(depth);
            if (factor.boolean)
                Fail(QStringLiteral("Factor is not a number"));
            result = Add(op, false, result.node, factor.node);
        }
        return result;
    }
    Typed Power(int depth)
    {
        const Typed base = Factor(depth);
        if (m_token.symbol != Symbol::Power)
            return base;
        if (base.boolean)
            Fail(QStringLiteral("Boolean variable can not be exponentiated"));
        Next();
        const Typed exponent = Factor(depth);
        if (exponent.boolean)
            Fail(QStringLiteral("Exponent is not a number"));
        return Add(Op::Power, false, base.node, exponent.node);
    }
    Typed Factor(int depth)
    {
        switch (m_token.symbol) {
        case Symbol::Number: {
            const Typed number = Add(Op::Number, false);
            m_equation.m_nodes[size_t(number.node)].number = m_token.number;
            Next();
            return number;
        }
        case Symbol::Boolean: {
            const Typed boolean = Add(Op::Boolean, true);
            m_equation.m_nodes[size_t(boolean.node)].number = m_token.boolean ? 1 : 0;
            Next();
            return boolean;
        }
        case Symbol::Name: {
            const Typed name = Add(Op::Name, m_token.name == TEquationName::Yhtrained);
            m_equation.m_nodes[size_t(name.node)].name = m_token.name;
            Next();
            return name;
        }
        case Symbol::Open:
            return Parenthesized(depth);
        case Symbol::Ln:
            return Function(depth, Op::Ln);
        case Symbol::Sqrt:
            return Function(depth, Op::Sqrt);
        case Symbol::Not:
            return Function(depth, Op::Not);
        default:
            Fail(QStringLiteral("Operand missing or misplaced"));
            return {};
        }
    }
    Typed Parenthesized(int depth)
    {
        Next();
        const Typed value = Expression(depth + 1);
        if (m_token.symbol == Symbol::Close)
            Next();
        else
            Fail(QStringLiteral("End paranthesis missing or misplaced"));
        return value;
    }
    Typed Function(int depth, Op op)
    {
        Next();
        if (m_token.symbol != Symbol::Open) {
            Fail(QStringLiteral("Start paranthesis missing or misplaced"));
            return {};
        }
        const Typed argument = Parenthesized(depth);
        if (op == Op::Not ? !argument.boolean : argument.boolean)
            Fail(op == Op::Not ? QStringLiteral("Not boolean value to \"not\"")
                               : QStringLiteral("Argument is not a number"));
        return Add(op, op == Op::Not, argument.node);
    }

    const QString m_input;
    TCompiledEquation &m_equation;
    int m_position = 1;
    bool m_ended = false;
    Token m_token;
    QString m_error;
};

TCompiledEquation::TCompiledEquation(const QString &text)
{
    if (text.isEmpty())
        return;
    TEquationCompiler(text, *this).Compile();
}

struct TCompiledEquation::Value
{
    double number = 0;
    bool boolean = false;
};

std::optional<double> TCompiledEquation::Evaluate(const TEquationQuantities &horse, const QString &nutrient) const
{
    if (m_root < 0)
        return std::nullopt;
    bool ok = true;
    const double value = evaluate(m_root, horse, nutrient, ok).number;
    if (!ok)
        return std::nullopt;
    return value;
}

namespace {
// An arithmetic result that is not finite has no value.
double Checked(double number, bool &ok)
{
    if (!std::isfinite(number))
        ok = false;
    return number;
}
} // namespace

TCompiledEquation::Value TCompiledEquation::evaluate(int index, const TEquationQuantities &horse,
                                                     const QString &nutrient, bool &ok) const
{
    const Node &node = m_nodes[size_t(index)];
    Value result;
    switch (node.op) {
    case Op::Number:
        result.number = node.number;
        return result;
    case Op::Boolean:
        result.boolean = node.number != 0;
        return result;
    case Op::Name: {
        const double value = horse.Quantity(node.name, nutrient);
        if (!std::isfinite(value))
            ok = false;
        if (node.name == TEquationName::Yhtrained)
            result.boolean = value != 0;
        else
            result.number = node.name == TEquationName::Moage && value == 0 ? 1 : value;
        return result;
    }
    default:
        break;
    }
    const Value a = evaluate(node.a, horse, nutrient, ok);
    switch (node.op) {
    case Op::Negate:
        result.number = -a.number;
        return result;
    case Op::Not:
        result.boolean = !a.boolean;
        return result;
    case Op::Ln:
        if (a.number <= 0)
            ok = false;
        else
            result.number = Checked(std::log(a.number), ok);
        return result;
    case Op::Sqrt:
        if (a.number < 0)
            ok = false;
        else
            result.number = std::sqrt(a.number);
        return result;
    default:
        break;
    }
    const Value b = evaluate(node.b, horse, nutrient, ok);
    switch (node.op) {
    case Op::Plus:
        result.number = Checked(a.number + b.number, ok);
        break;
    case Op::Minus:
        result.number = Checked(a.number - b.number, ok);
        break;
    case Op::Times:
        result.number = Checked(a.number * b.number, ok);
        break;
    case Op::Divide:
        if (b.number == 0)
            ok = false;
        else
            result.number = Checked(a.number / b.number, ok);
        break;
    case Op::Power:
        result.number = Checked(std::pow(a.number, b.number), ok);
        break;
    case Op::Less:
        result.boolean = a.number < b.number;
        break;
    case Op::LessOrEqual:
        result.boolean = a.number <= b.number;
        break;
    case Op::Greater:
        result.boolean = a.number > b.number;
        break;
    case Op::GreaterOrEqual:
        result.boolean = a.number >= b.number;
        break;
    case Op::Equal:
        result.boolean = a.number == b.number;
        break;
    case Op::NotEqual:
        result.boolean = a.number != b.number;
        break;
    case Op::And:
        result.boolean = a.boolean && b.boolean;
        break;
    case Op::Or:
        result.boolean = a.boolean || b.boolean;
        break;
    case Op::If: {
        const Value whenFalse = evaluate(node.c, horse, nutrient, ok);
        return a.boolean ? b : whenFalse;
    }
    default:
        ok = false;
        break;
    }
    return result;
}
