#pragma once

#include <QString>
#include <cstdint>

class FormulaErrorReport;
class FormulaVariables;
enum class TEquationName : std::uint8_t;

// The symbols of a requirement formula.
enum class TFormulaSymbol {
    Additive,       // "+" or "-"
    Multiplicative, // "*" or "/"
    End,            // the terminating ";"
    OpenParenthesis,
    CloseParenthesis,
    Comma,
    Relation, // "<", "<=", ">", ">=", "=", "<>" and lt, le, gt, ge, eq, ne
    Number,   // a number or a name that stands for a number
    Ln,
    Sqrt,
    If,
    Then,
    Else,
    Not,
    Power,           // "**" or exp
    Connective,      // and, or
    BooleanConstant, // true, false, yhtrained
};

enum class TFormulaOperator {
    None,
    Plus,
    Minus,
    Times,
    Divide,
    Less,
    LessOrEqual,
    Greater,
    GreaterOrEqual,
    Equal,
    NotEqual,
    And,
    Or,
    True,
    False,
};

// The value a formula reads for the horse's name, for the nutrient; yhtrained, the one Boolean, reads
// 1 or 0, and a young horse in its month 0 (born up to two months ahead) counts as month 1.
double FormulaVariableValue(TEquationName name, const FormulaVariables &horse, const QString &nutrient);

// Reads the symbols of a formula one at a time. Blanks are skipped; names are case-sensitive and
// take their values from the horse when they are read. Every call reads at least one character
// until the terminating ";" has been read; from then on, and after the first error, every symbol
// is the end.
class FormulaScanner
{
public:
    // input ends with the terminating ";". nutrient is the global name handed to "fetus".
    FormulaScanner(const QString &input, const FormulaVariables &variables, const QString &nutrient,
                   FormulaErrorReport &errors);

    void Next();

    TFormulaSymbol Symbol() const { return m_symbol; }
    TFormulaOperator Operator() const { return m_operator; }
    double Number() const { return m_number; }
    // The 1-based index of the next character to read.
    int Position() const { return m_position; }
    // True once the symbol read last is the final character of the input.
    bool ReadWholeInput() const { return m_position > m_input.size(); }

    // Reports an error at the current position. The rest of the formula is not read.
    void Fail(const QString &message);

private:
    void Set(TFormulaSymbol symbol, TFormulaOperator op = TFormulaOperator::None);
    void ReadSymbolAt(QChar c);
    void ReadNumber();
    void ReadName();
    bool ReadKeyword(QStringView name);
    bool ReadConstant(QStringView name);
    bool ReadVariable(QStringView name);
    bool Follows(char c);

    const QString &m_input;
    const FormulaVariables &m_variables;
    const QString &m_nutrient;
    FormulaErrorReport &m_errors;
    int m_position = 1;
    bool m_endRead = false;
    TFormulaSymbol m_symbol = TFormulaSymbol::End;
    TFormulaOperator m_operator = TFormulaOperator::None;
    double m_number = 0;
};
