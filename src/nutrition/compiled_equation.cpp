/*
 * Compiles the text of an equation into a tree of nodes and evaluates that tree for one horse and
 * nutrient. The constructor runs TEquationCompiler once: Next turns characters into one current
 * symbol, the grammar methods consume symbols by recursive descent, and Add appends a node after
 * its operands. Types are settled while compiling, so evaluate reads the number or the Boolean of
 * an operand without checking which it is. A fault in the text empties the nodes and is kept in
 * m_fault. A failure during evaluation clears one shared ok flag, and Evaluate then returns none.
 */
#include "nutrition/compiled_equation.h"

#include "foundation/number_text.h"
#include "foundation/translate_text.h"
#include "nutrition/equation_words.h"

#include <algorithm>
#include <cmath>

// The compiler's own pieces. Named, not anonymous: the compiler is a friend of TCompiledEquation and
// holds them, so they share its linkage.
namespace compiled_equation_parts {

using Op = TCompiledEquation::Op;

// Symbols are grouped by their role in the grammar: operators that bind equally share one symbol
// and are told apart by the token's Op, so each grammar method tests for a single symbol.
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

// The current symbol. Which member counts depends on the symbol: number for Number, boolean for
// Boolean, name for Name.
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

// Words match with case, so "LN" is not the function. The grammar uses the Op of the relation and
// connective rows; for the other rows the method that handles the symbol names the Op itself.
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

// Only the 26 unaccented letters count; an accented letter is reported as an illegal character.
bool IsLetter(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

bool IsDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Reads the text as symbols and builds the tree by the grammar of the equation language, from the
// loosest binding to the tightest: condition, and/or chain, one relation, sum, term, one power,
// factor. The first fault ends the compilation; it is kept with the offset of the symbol or the
// operand at fault.
class TEquationCompiler
{
public:
    // The added ";" guarantees that reading meets an end symbol. m_text stays without it, so
    // offsets and the symbols quoted in faults refer to what the user wrote.
    TEquationCompiler(const QString &text, TCompiledEquation &equation)
        : m_text(text), m_input(text + QLatin1Char(';')), m_equation(equation)
    {
    }

    void Compile()
    {
        // Checked before any symbol is read, which also bounds the number of nodes. The offset is
        // that of the first character too many.
        if (m_text.size() > TCompiledEquation::MaxLength)
            return Report(FaultAt(TranslateKey("EquationFormulaLongerThanTxt").arg(TCompiledEquation::MaxLength),
                                  TCompiledEquation::MaxLength,
                                  TranslateKey("EquationAtMostCharactersTxt").arg(TCompiledEquation::MaxLength),
                                  TranslateKey("EquationCharactersTxt").arg(m_text.size())));
        // The grammar works with one symbol of lookahead: every grammar method expects its first
        // symbol to be current already and, unless a fault occurs, leaves the first symbol after
        // its part current.
        Next();
        const Typed root = Expression(0);
        // The end must be the added ";". For "1" the input is "1;" and the position ends at 3,
        // past its size of 2; for "1;2" the first ";" stops at position 3 of 4, so text is left
        // over and the equation is refused.
        if (!Failed() && (m_token.symbol != Symbol::End || m_position <= m_input.size()))
            FailAtSymbol(TranslateKey("EquationStringNotCorrectlyTerminatedTxt"), TranslateKey("EquationTheEndTxt"));
        // Booleans may occur inside an equation, but its result has to be a number.
        if (!Failed() && root.boolean)
            FailAtOperand(TranslateKey("EquationValueIsBooleanTxt"), root, false);
        if (Failed())
            return Report(*m_fault);
        // Set last, so the equation gets a root only after a compilation without faults.
        m_equation.m_root = root.node;
    }

private:
    // A node with its type and the offset of its first character.
    struct Typed
    {
        // Stays -1 in the empty result returned after a fault. Such an index may reach the
        // operands of further nodes, but Report discards them all before anything is evaluated.
        int node = -1;
        bool boolean = false;
        int start = 0;
    };

    static TEquationFault FaultAt(const QString &message, int offset, const QString &expected, const QString &found)
    {
        TEquationFault fault;
        fault.Message = message;
        fault.Offset = offset;
        fault.Expected = expected;
        fault.Found = found;
        return fault;
    }
    // Keeps the first fault only, and reads no further.
    void Fail(TEquationFault fault)
    {
        // Unwinding after a fault often raises more faults, which are mere consequences of the
        // first.
        if (!m_fault)
            m_fault = std::move(fault);
        // With the end symbol current and Next returning nothing else, every loop of the grammar
        // stops and the recursion unwinds. The grammar methods therefore need no test for failure
        // after each step.
        m_token.symbol = Symbol::End;
        m_ended = true;
    }
    // A fault at the current symbol.
    void FailAtSymbol(const QString &message, const QString &expected)
    {
        Fail(FaultAt(message, m_symbolStart, expected, SymbolText()));
    }
    // A fault in the type of an operand: it should be a Boolean, or a number.
    void FailAtOperand(const QString &message, const Typed &operand, bool booleanExpected)
    {
        // There are only two types, so the one found is the opposite of the one expected.
        Fail(FaultAt(message, operand.start, TypeName(booleanExpected), TypeName(!booleanExpected)));
    }
    void CheckNumber(const Typed &operand, const QString &message)
    {
        if (operand.boolean)
            FailAtOperand(message, operand, false);
    }
    void CheckBoolean(const Typed &operand, const QString &message)
    {
        if (!operand.boolean)
            FailAtOperand(message, operand, true);
    }
    static QString TypeName(bool boolean) { return boolean ? TranslateKey("EquationABooleanTxt") : TranslateKey("EquationANumberTxt"); }
    // The current symbol as the text holds it.
    QString SymbolText() const
    {
        // The added ";" lies at this offset and is named as the end, since the user did not write
        // it.
        if (m_symbolStart >= m_text.size())
            return TranslateKey("EquationTheEndTxt");
        return QLatin1Char('"') + m_text.mid(m_symbolStart, std::max(1, m_symbolEnd - m_symbolStart))
            + QLatin1Char('"');
    }
    void Report(const TEquationFault &fault)
    {
        // Drops the half-built tree, so nothing of a refused equation can be evaluated.
        m_equation.m_nodes.clear();
        m_equation.m_fault = fault;
    }
    bool Failed() const { return m_fault.has_value(); }

    Typed Add(Op op, bool boolean, int start, int a = -1, int b = -1, int c = -1)
    {
        TCompiledEquation::Node node;
        node.op = op;
        node.a = a;
        node.b = b;
        node.c = c;
        // Operands are added before the node that uses them. Nodes refer to each other by index
        // because push_back may move the whole vector.
        m_equation.m_nodes.push_back(node);
        return {int(m_equation.m_nodes.size()) - 1, boolean, start};
    }

    // The symbols. m_position is the 1-based index in m_input of the next character to read.
    bool Follows(char c)
    {
        // Consumes the character only when it matches, which is how the second character of "**",
        // "<=", "<>" and ">=" is read.
        if (m_position <= m_input.size() && m_input.at(m_position - 1) == QLatin1Char(c)) {
            ++m_position;
            return true;
        }
        return false;
    }
    void Set(Symbol symbol, Op op = Op::Number)
    {
        // Starts from a fresh token so that no number or name of the previous symbol remains.
        m_token = Token();
        m_token.symbol = symbol;
        m_token.op = op;
        // Callers must have moved past the symbol first. For "12+" the position is then 3, which
        // gives the end offset 2 and, with start 0, a length of 2.
        m_symbolEnd = m_position - 1;
    }
    void Next()
    {
        // After the end or a fault every further call gives the end symbol again.
        if (m_ended)
            return Set(Symbol::End);
        // Only the space character separates symbols; a tab or a line break is an illegal
        // character.
        while (m_position <= m_input.size() && m_input.at(m_position - 1) == QLatin1Char(' '))
            ++m_position;
        m_symbolStart = m_position - 1;
        if (m_position > m_input.size())
            return Set(Symbol::End);
        ReadSymbolAt(m_input.at(m_position - 1));
    }
    void ReadSymbolAt(QChar c)
    {
        // A number has to begin with a digit, so "0.5" is read and ".5" is refused at its point.
        if (IsDigit(c))
            return ReadNumber();
        if (IsLetter(c))
            return ReadWord();
        // Steps over the character in advance for all the one-character symbols; the default case
        // steps back.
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
            // "**" and the word "exp" give the same symbol.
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
            return Fail(FaultAt(TranslateKey("EquationIllegalCharacterTxt").arg(c), m_symbolStart,
                                TranslateKey("EquationExpectedSymbolTxt"), CharacterName(c)));
        }
    }
    // A printable character in quotes, any other by its code.
    static QString CharacterName(QChar c)
    {
        if (c.isPrint() && c != QLatin1Char(' '))
            return QLatin1Char('"') + c + QLatin1Char('"');
        return TranslateKey("EquationCharacterCodeTxt")
            .arg(QString::number(c.unicode(), 16).toUpper().rightJustified(4, QLatin1Char('0')));
    }
    void ReadNumber()
    {
        // Takes any mix of digits and points and leaves it to the conversion whether that is a
        // number. There is no exponent form: "1e3" is the number 1 followed by the word "e3".
        while (m_position <= m_input.size()
               && (IsDigit(m_input.at(m_position - 1)) || m_input.at(m_position - 1) == QLatin1Char('.')))
            ++m_position;
        Set(Symbol::Number);
        const QString text = m_input.mid(m_symbolStart, m_symbolEnd - m_symbolStart);
        const std::optional<double> number = TextToFloatChecked(text);
        if (number)
            m_token.number = *number;
        else
            FailAtSymbol(TranslateKey("EquationNumberFormatErrorTxt").arg(text),
                         TranslateKey("EquationExpectedNumberTxt"));
    }
    void ReadWord()
    {
        while (m_position <= m_input.size()
               && (IsLetter(m_input.at(m_position - 1)) || IsDigit(m_input.at(m_position - 1))))
            ++m_position;
        // Fixes the end of the word, by which it is cut out below. The later Set calls change the
        // symbol but not its extent, as the position no longer moves.
        Set(Symbol::Name);
        const QStringView word = QStringView(m_input).mid(m_symbolStart, m_symbolEnd - m_symbolStart);
        // The order of the lookups gives keywords precedence over "true" and "false", those over
        // constants, and constants over names.
        for (const Word &keyword : Keywords) {
            if (word == QLatin1String(keyword.text))
                return Set(keyword.symbol, keyword.op);
        }
        if (word == QLatin1String("true") || word == QLatin1String("false")) {
            Set(Symbol::Boolean);
            m_token.boolean = word == QLatin1String("true");
            return;
        }
        // A named constant becomes an ordinary number here; the tree does not remember its name.
        if (const std::optional<double> constant = EquationConstantOf(word)) {
            Set(Symbol::Number);
            m_token.number = *constant;
            return;
        }
        if (const std::optional<TEquationName> name = EquationNameOf(word)) {
            m_token.name = *name;
            return;
        }
        FailAtSymbol(TranslateKey("EquationUndefinedNameTxt").arg(word.toString()),
                     TranslateKey("EquationExpectedNameTxt"));
    }

    // The grammar.
    // Whether the parenthesis or condition at the current symbol, opening the depth below, nests too
    // deeply (a fault then).
    bool TooDeep(int depth)
    {
        // The grammar re-enters Expression only through Conditional and Parenthesized, and both
        // ask here first, so this bounds the recursion of the compiler. Operator chains are read
        // in loops and do not count as nesting.
        if (depth + 1 <= TCompiledEquation::MaxNesting)
            return false;
        FailAtSymbol(TranslateKey("EquationNestedTooDeeplyTxt"),
                     TranslateKey("EquationAtMostNestedTxt").arg(TCompiledEquation::MaxNesting));
        return true;
    }
    Typed Expression(int depth)
    {
        // "if" is accepted only where a whole expression may stand, so after an operator it needs
        // parentheses: "1 + (if ... )".
        if (m_token.symbol == Symbol::If)
            return Conditional(depth);
        return ConnectiveChain(depth);
    }
    Typed Conditional(int depth)
    {
        const int start = m_symbolStart;
        if (TooDeep(depth))
            return {};
        Next();
        const Typed condition = Expression(depth + 1);
        CheckBoolean(condition, TranslateKey("EquationConditionNotBooleanTxt"));
        if (m_token.symbol == Symbol::Then)
            Next();
        else
            FailAtSymbol(TranslateKey("EquationThenMissingTxt"), QStringLiteral("\"then\""));
        // Each part lies one level deeper. In "if a then 1 else if b then 2 else 3" the second
        // "if" is thus at depth 1, and a long chain of them uses up the permitted nesting.
        const Typed whenTrue = Expression(depth + 1);
        if (m_token.symbol == Symbol::Else)
            Next();
        else
            FailAtSymbol(TranslateKey("EquationElseMissingTxt"), QStringLiteral("\"else\""));
        const Typed whenFalse = Expression(depth + 1);
        // The type of the whole must be known while compiling, whichever branch is later chosen.
        // The fault is put at the else branch, with the type of the then branch as the expected
        // one.
        if (whenTrue.boolean != whenFalse.boolean)
            FailAtOperand(TranslateKey("EquationThenElseTypesDifferTxt"), whenFalse,
                          whenTrue.boolean);
        return Add(Op::If, whenTrue.boolean, start, condition.node, whenTrue.node, whenFalse.node);
    }
    Typed ConnectiveChain(int depth)
    {
        Typed result = Relation(depth);
        // A lone relation passes through with its type, number or Boolean; only a connective
        // demands Booleans.
        if (m_token.symbol != Symbol::Connective)
            return result;
        CheckBoolean(result, TranslateKey("EquationFirstConnectiveOperandNotBooleanTxt"));
        // "and" and "or" have no precedence over each other, so a chain keeps to its first
        // connective. "a and b or c" is refused, "(a and b) or c" is accepted.
        const Op chainKind = m_token.op;
        while (m_token.symbol == Symbol::Connective) {
            const Op op = m_token.op;
            if (op != chainKind)
                FailAtSymbol(TranslateKey("EquationAndOrMixedTxt"),
                             chainKind == Op::And ? TranslateKey("EquationExpectedAndTxt")
                                                  : TranslateKey("EquationExpectedOrTxt"));
            Next();
            const Typed operand = Relation(depth);
            CheckBoolean(operand, TranslateKey("EquationSecondConnectiveOperandNotBooleanTxt"));
            // Groups from the left: "a and b and c" becomes (a and b) and c.
            result = Add(op, true, result.start, result.node, operand.node);
        }
        return result;
    }
    Typed Relation(int depth)
    {
        const Typed left = Sum(depth);
        // One relation at most: in "1 < 2 < 3" the second "<" stays unread and Compile reports the
        // text as not correctly ended.
        if (m_token.symbol != Symbol::Relation)
            return left;
        const Op op = m_token.op;
        CheckNumber(left, TranslateKey("EquationRelationOperandNotNumberTxt"));
        Next();
        const Typed right = Sum(depth);
        CheckNumber(right, TranslateKey("EquationRelationOperandNotNumberTxt"));
        return Add(op, true, left.start, left.node, right.node);
    }
    Typed Sum(int depth)
    {
        const int start = m_symbolStart;
        // Op::Number stands for "no sign" here.
        Op sign = Op::Number;
        if (m_token.symbol == Symbol::Additive) {
            sign = m_token.op;
            Next();
        }
        Typed result = Term(depth);
        // A lone term keeps its type, which may be Boolean. As soon as there is a sign or an
        // addend, it must be a number.
        if (sign == Op::Number && m_token.symbol != Symbol::Additive)
            return result;
        CheckNumber(result, TranslateKey("EquationFirstAddendNotNumberTxt"));
        // The sign covers the whole first term, so "-2 ** 2 + 1" is -(2 ** 2) + 1 = -3. A plus
        // sign adds no node. Signs are read only at the start of a sum: "2 * -3" is refused and "2
        // * (-3)" accepted.
        if (sign == Op::Minus)
            result = Add(Op::Negate, false, start, result.node);
        // Later faults about this operand then point at its sign.
        result.start = start;
        while (m_token.symbol == Symbol::Additive) {
            const Op op = m_token.op;
            Next();
            const Typed addend = Term(depth);
            CheckNumber(addend, TranslateKey("EquationAddendNotNumberTxt"));
            // Groups from the left: "10 - 4 - 3" is (10 - 4) - 3 = 3, not 9.
            result = Add(op, false, start, result.node, addend.node);
        }
        result.boolean = false;
        return result;
    }
    Typed Term(int depth)
    {
        Typed result = Power(depth);
        // The operands are checked only when an operator follows, so a lone Boolean passes
        // through. Grouping is from the left: "12 / 2 * 3" is 18, not 2.
        while (m_token.symbol == Symbol::Multiplicative) {
            CheckNumber(result, TranslateKey("EquationFactorNotNumberTxt"));
            const Op op = m_token.op;
            Next();
            const Typed factor = Power(depth);
            CheckNumber(factor, TranslateKey("EquationFactorNotNumberTxt"));
            result = Add(op, false, result.start, result.node, factor.node);
        }
        return result;
    }
    Typed Power(int depth)
    {
        const Typed base = Factor(depth);
        // One power at most, so there is no grouping to guess: "2 ** 3 ** 2" is refused and needs
        // parentheses.
        if (m_token.symbol != Symbol::Power)
            return base;
        CheckNumber(base, TranslateKey("EquationBooleanExponentiatedTxt"));
        Next();
        const Typed exponent = Factor(depth);
        CheckNumber(exponent, TranslateKey("EquationExponentNotNumberTxt"));
        return Add(Op::Power, false, base.start, base.node, exponent.node);
    }
    Typed Factor(int depth)
    {
        const int start = m_symbolStart;
        switch (m_token.symbol) {
        case Symbol::Number: {
            const Typed number = Add(Op::Number, false, start);
            // Has to happen before Next, which overwrites the token.
            m_equation.m_nodes[size_t(number.node)].number = m_token.number;
            Next();
            return number;
        }
        case Symbol::Boolean: {
            const Typed boolean = Add(Op::Boolean, true, start);
            // A Boolean is kept as 1 or 0 in the node's number; evaluate turns it back.
            m_equation.m_nodes[size_t(boolean.node)].number = m_token.boolean ? 1 : 0;
            Next();
            return boolean;
        }
        case Symbol::Name: {
            // Yhtrained is the one name of Boolean type. evaluate makes the same distinction, and
            // the two must stay in step.
            const Typed name = Add(Op::Name, m_token.name == TEquationName::Yhtrained, start);
            m_equation.m_nodes[size_t(name.node)].name = m_token.name;
            Next();
            return name;
        }
        case Symbol::Open: {
            Typed value = Parenthesized(depth);
            // Moves the offset from the inner expression to the "(", so a fault about the whole
            // operand points at the parenthesis.
            value.start = start;
            return value;
        }
        case Symbol::Ln:
            return Function(depth, Op::Ln);
        case Symbol::Sqrt:
            return Function(depth, Op::Sqrt);
        case Symbol::Not:
            return Function(depth, Op::Not);
        default:
            FailAtSymbol(TranslateKey("EquationOperandMissingTxt"),
                         TranslateKey("EquationExpectedOperandTxt"));
            return {};
        }
    }
    // "(" Expression ")", the current symbol being "(": the expression, its offset its own.
    Typed Parenthesized(int depth)
    {
        if (TooDeep(depth))
            return {};
        Next();
        const Typed value = Expression(depth + 1);
        if (m_token.symbol == Symbol::Close)
            Next();
        else
            FailAtSymbol(TranslateKey("EquationEndParenthesisMissingTxt"), QStringLiteral("\")\""));
        return value;
    }
    Typed Function(int depth, Op op)
    {
        const int start = m_symbolStart;
        Next();
        // The functions and "not" always need parentheses: "ln 2" and "not a" are refused.
        if (m_token.symbol != Symbol::Open) {
            FailAtSymbol(TranslateKey("EquationStartParenthesisMissingTxt"), QStringLiteral("\"(\""));
            return {};
        }
        // Parenthesized checks the nesting, so a function call counts as one level like any other
        // parenthesis.
        const Typed argument = Parenthesized(depth);
        if (op == Op::Not)
            CheckBoolean(argument, TranslateKey("EquationNotArgumentNotBooleanTxt"));
        else
            CheckNumber(argument,
                        TranslateKey("EquationFunctionArgumentNotNumberTxt")
                            .arg(op == Op::Ln ? QLatin1String("ln") : QLatin1String("sqrt")));
        // "not" gives a Boolean, "ln" and "sqrt" a number.
        return Add(op, op == Op::Not, start, argument.node);
    }

    const QString m_text;
    const QString m_input;
    TCompiledEquation &m_equation;
    int m_position = 1;
    // The 0-based offsets of the current symbol's first character and of the character after it.
    int m_symbolStart = 0;
    int m_symbolEnd = 0;
    // True once a ";" was read or a fault was kept; Next then reads no more.
    bool m_ended = false;
    Token m_token;
    std::optional<TEquationFault> m_fault;
};

} // namespace compiled_equation_parts

QString TEquationFault::Text() const
{
    // The offset counts from 0; the user is told the character counted from 1.
    return TranslateKey("EquationFaultAtCharacterTxt").arg(Message, QString::number(Offset + 1), Expected, Found);
}

TCompiledEquation::TCompiledEquation(const QString &text)
{
    // Empty text is not compiled and so raises no fault. Text of spaces alone is compiled and
    // fails for its missing operand.
    if (text.isEmpty())
        return;
    compiled_equation_parts::TEquationCompiler(text, *this).Compile();
}

// The result of one node. Only the member of the node's type is set; the other keeps its default
// and must not be relied on.
struct TCompiledEquation::Value
{
    double number = 0;
    bool boolean = false;
};

std::optional<double> TCompiledEquation::Evaluate(const TEquationQuantities &horse, const QString &nutrient) const
{
    if (m_root < 0)
        return std::nullopt;
    // One flag for the whole tree: a node without a value clears it, the evaluation still runs to
    // its end, and the number is then discarded.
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
    // Catches overflow as well as undefined results, such as a negative base with a fractional
    // exponent, which gives NaN.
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
        // A quantity that is not finite makes the whole equation have no value.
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
    // The cases above are the leaves and have returned, so a first operand exists from here on.
    // The second operand is likewise read only after the one-operand cases have returned.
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
        // 0 is allowed, unlike for the logarithm. The root of a finite number is finite, so it
        // needs no Checked.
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
        // Tested on its own, so 0 / 0 and 1 / 0 both end without a value.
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
        // An exact comparison without tolerance: 0.1 + 0.2 does not equal 0.3 in binary floating
        // point.
        result.boolean = a.number == b.number;
        break;
    case Op::NotEqual:
        result.boolean = a.number != b.number;
        break;
    case Op::And:
        // Both operands were already evaluated, so there is no short cut: an operand without a
        // value leaves the equation without one even when the other operand would decide.
        result.boolean = a.boolean && b.boolean;
        break;
    case Op::Or:
        result.boolean = a.boolean || b.boolean;
        break;
    case Op::If: {
        // Both branches are evaluated before the condition chooses, so a branch that has no value
        // clears the flag even when it is not the one chosen.
        const Value whenFalse = evaluate(node.c, horse, nutrient, ok);
        return a.boolean ? b : whenFalse;
    }
    default:
        ok = false;
        break;
    }
    return result;
}
