#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// The names a requirement equation reads from the horse it is evaluated for.
enum class TEquationName : std::uint8_t {
    Bw,         // the last logged body weight, kg
    Mop,        // the month of pregnancy
    Mol,        // the month of lactation
    Moage,      // a young horse's age in months (month 0 reads as 1)
    Yhtrained,  // the young horse is in training (the one Boolean name)
    Ti,         // the ordinal of the work intensity
    Adg,        // the daily gain, kg
    Milk,       // the daily milk yield, kg
    Sweat,      // the daily sweat loss, kg
    Fetus,      // the fetal demand of the equation's nutrient
    Maintlevel, // the NRC2007 maintenance level
    Er,         // the NRC2007 energy requirement (DE)
    Cp,         // the NRC2007 crude-protein requirement
    Dmintake,   // the NRC2007 dry-matter intake, kg per day
};

// The values of the names for one horse. A value that is not finite means "not defined for this
// horse" and makes the evaluation fail. Yhtrained is true for any value but 0.
class TEquationQuantities
{
public:
    virtual ~TEquationQuantities() = default;
    // The value of the name; for Fetus the demand for the nutrient of that global name.
    virtual double Quantity(TEquationName name, const QString &nutrient) const = 0;
};

// Why a text does not compile: the fault, where it lies, what the language expects there and what
// the text holds instead.
struct TEquationFault
{
    // The fault ("Operand missing or misplaced", "Undefined keyword or name: BW").
    QString Message;
    // The 0-based offset in the text of the first character at fault; the text's length when the
    // text ended too early.
    int Offset = 0;
    // What the language expects there ("an operand", "\")\"", "a number").
    QString Expected;
    // What the text holds there ("\"*\"", "the end of the equation", "a Boolean").
    QString Found;

    // "<message> at character <offset + 1>: expected <expected>, found <found>".
    QString Text() const;
};

namespace compiled_equation_parts {
class TEquationCompiler;
}

// A requirement equation compiled once from its text into a tree, then evaluated for any number
// of horses. The language is that of the equation texts: numbers, Booleans, + - * /, ** and exp,
// relations (< <= > >= = <> and lt le gt ge eq ne), and/or chains, not, ln, sqrt, if-then-else
// and the names above. Every part is evaluated (both branches of a condition, every operand of a
// chain), so an equation fails for a horse exactly when some part of it has no value: a name not
// defined for the horse, a division by zero, ln of a number not above 0, sqrt of a negative
// number, or a result that is not finite.
class TCompiledEquation
{
public:
    // The longest text (without its terminating ";") that is compiled.
    static constexpr int MaxLength = 4096;
    // The deepest nesting of parentheses and conditions.
    static constexpr int MaxNesting = 100;

    // An empty equation: it has no value for any horse.
    TCompiledEquation() = default;
    // The equation of the text; Error() tells why a faulty text does not compile.
    explicit TCompiledEquation(const QString &text);

    // The text compiled into a numeric equation.
    bool IsValid() const { return m_root >= 0; }
    // Why the text did not compile, where, and what was expected and found; none for a valid or an
    // empty text.
    const std::optional<TEquationFault> &Fault() const { return m_fault; }
    // The fault as one line (TEquationFault::Text); empty for a valid or an empty text.
    QString Error() const { return m_fault ? m_fault->Text() : QString(); }
    // The value for the horse; none for an invalid equation or when a part has no value. nutrient is
    // the global name the equation is for, handed to Fetus.
    std::optional<double> Evaluate(const TEquationQuantities &horse, const QString &nutrient) const;

    // The parts of a compiled equation.
    enum class Op : std::uint8_t {
        Number,
        Boolean,
        Name,
        Negate,
        Plus,
        Minus,
        Times,
        Divide,
        Power,
        Ln,
        Sqrt,
        Not,
        Less,
        LessOrEqual,
        Greater,
        GreaterOrEqual,
        Equal,
        NotEqual,
        And,
        Or,
        If,
    };
    struct Node
    {
        Op op = Op::Number;
        TEquationName name = TEquationName::Bw;
        int a = -1;
        int b = -1;
        int c = -1;
        double number = 0;
    };

private:
    friend class compiled_equation_parts::TEquationCompiler;
    struct Value;
    Value evaluate(int node, const TEquationQuantities &horse, const QString &nutrient, bool &ok) const;

    std::vector<Node> m_nodes;
    int m_root = -1;
    std::optional<TEquationFault> m_fault;
};
