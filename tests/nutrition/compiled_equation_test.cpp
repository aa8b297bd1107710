// The requirement equation language: values, precedence, the names a horse gives, the faults of a
// text that does not compile (with the place, what was expected and what was found) and the parts
// that have no value for a horse.
#include "nutrition/compiled_equation.h"
#include "support/fake_equation_quantities.h"
#include "support/shipped_translation.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>

namespace {

using EquationSetup = void (*)(FakeEquationQuantities &);

// A fault and a missing value both come back as an empty optional, so a comparison with a number
// fails for either. The nutrient matters only to equations that use fetus.
std::optional<double> EquationValue(const QString &text, const FakeEquationQuantities &horse,
                                    const QString &nutrient = QStringLiteral("Calcium"))
{
    return TCompiledEquation(text).Evaluate(horse, nutrient);
}

// One row of the value table. The setup changes a fresh horse before the evaluation and may be
// null, which leaves the default horse: bw 500, mop 9, mol 2, maintlevel 1. As a plain function
// pointer it takes only lambdas without captures.
struct EquationValueCase
{
    const char *name;
    const char *equation;
    double expected;
    EquationSetup setup = nullptr;
    const char *nutrient = "Calcium";
};

// GoogleTest finds this function through the type's namespace and prints the case's name instead
// of its raw bytes, so it has to stay in the same namespace as the struct.
void PrintTo(const EquationValueCase &c, std::ostream *os)
{
    *os << c.name;
}

class EquationValues : public ::testing::TestWithParam<EquationValueCase>
{
};

// Compilation and evaluation are checked apart, so a failure tells whether the text was refused or
// the horse gave no value.
TEST_P(EquationValues, AreComputed)
{
    const EquationValueCase &c = GetParam();
    FakeEquationQuantities horse;
    if (c.setup)
        c.setup(horse);
    const TCompiledEquation equation(QString::fromUtf8(c.equation));
    EXPECT_TRUE(equation.IsValid()) << equation.Error().toStdString();
    EXPECT_FALSE(equation.Fault().has_value());
    const std::optional<double> value = equation.Evaluate(horse, QString::fromLatin1(c.nutrient));
    // This has to stop the test, because reading an empty optional on the next line would be
    // undefined.
    ASSERT_TRUE(value.has_value()) << c.equation;
    // The comparison allows a few units in the last place, which roots, logarithms and decimal
    // factors may need.
    EXPECT_DOUBLE_EQ(*value, c.expected) << c.equation;
}

// The three levels count from 0 to 2, and the default horse has level 1: the first condition
// fails, the second holds, and the result is 500*0.0333 = 16.65.
const char MaintenanceLevelEquation[] =
    "if maintlevel = min then bw*0.0303 else if maintlevel=average then bw*0.0333 else bw*0.0363";

// Expected values follow from the default horse unless a setup changes it. The sign binds weaker
// than the power, so -2**2 is -(2**2) = -4. An else branch takes all that follows: "if bw > 1 then
// 2 else 3 + 1" gives 2, not 3. The intensities count from 0, so
// light*1000+moderate*100+hard*10+intense is 0+100+20+3 = 123. An age of 0 months is read as 1,
// while -1 stays -1.
const EquationValueCase equationValueCases[] = {
    // Precedence and associativity.
    {"ProductBeforeSum", "2+3*4", 14},
    {"PowerBeforeProduct", "2**3*2", 16},
    {"SignAfterPower", "-2**2", -4},
    {"ExpIsPower", "2 exp 10", 1024},
    {"SubtractLeftToRight", "10-4-3", 3},
    {"DivideLeftToRight", "12/4/3", 1},
    {"MixedTerm", "2*3/4", 1.5},
    {"LeadingPlus", "+5", 5},
    {"LeadingMinusOnSum", "-bw+1", -499},
    {"Parentheses", "(2+3)*4", 20},
    {"BlanksSkipped", "  2 +   3  ", 5},
    {"DecimalPoint", "1.5", 1.5},
    {"TrailingPoint", "2.", 2},
    {"LeadingZeros", "007", 7},
    {"BodyWeightShare", "bw*0.0303", 15.15},
    {"NegativeExponentInParentheses", "2**(0-1)", 0.5},
    // Conditionals, relations and connectives.
    {"IfHeavyHorse", "if bw > 500 then 1 else 2", 1, [](FakeEquationQuantities &h) { h.bw = 600; }},
    {"IfLightHorse", "if bw > 500 then 1 else 2", 2},
    {"MaintenanceLevelMin", MaintenanceLevelEquation, 500 * 0.0303,
     [](FakeEquationQuantities &h) { h.maintlevel = 0; }},
    {"MaintenanceLevelAverage", MaintenanceLevelEquation, 500 * 0.0333},
    {"MaintenanceLevelElevated", MaintenanceLevelEquation, 500 * 0.0363,
     [](FakeEquationQuantities &h) { h.maintlevel = 2; }},
    {"SymbolRelations", "if 2 <= 2 and 3 >= 3 and 1 <> 2 and 1 < 2 and 2 > 1 and 2 = 2 then 1 else 0", 1},
    {"WordRelations", "if 2 le 2 and 3 ge 3 and 1 ne 2 and 1 lt 2 and 2 gt 1 and 2 eq 2 then 1 else 0", 1},
    {"FalseRelation", "if 1 > 2 or 2 < 1 or 1 = 2 or 1 <> 1 then 1 else 0", 0},
    {"ParenthesizedMixOfAndOr", "if (true and false) or true then 1 else 0", 1},
    {"AndChainFalse", "if true and true and false then 1 else 0", 0},
    {"Not", "if not(1 > 2) then 3 else 4", 3},
    {"BooleanBranches", "if (if bw > 1 then true else false) then 5 else 6", 5},
    {"ConditionAsOperand", "2*(if mop >= 9 then 10 else 20)+1", 21},
    {"ElseBranchTakesTheSum", "if bw > 1 then 2 else 3 + 1", 2},
    // Functions.
    {"SquareRoot", "sqrt(4)", 2},
    {"LogarithmOfE", "ln(e)", 1},
    {"NestedFunctions", "sqrt(ln(e**4))", 2},
    {"BlankBeforeArgument", "ln (e)", 1},
    // The vocabulary.
    {"PregnancyMonth", "mop", 9},
    {"LactationMonth", "mol", 2},
    {"AgeInMonths", "moage", 7},
    {"AgeMonthZeroIsOne", "moage", 1, [](FakeEquationQuantities &h) { h.moage = 0; }},
    {"AgeMonthBeforeBirth", "moage", -1, [](FakeEquationQuantities &h) { h.moage = -1; }},
    {"YoungHorseTrained", "if yhtrained then 1 else 0", 1},
    {"YoungHorseNotTrained", "if yhtrained then 1 else 0", 0, [](FakeEquationQuantities &h) { h.yhtrained = false; }},
    {"WorkIntensity", "ti", 2},
    {"WorkIntensityNames", "light*1000+moderate*100+hard*10+intense", 123},
    {"MaintenanceLevelNames", "min*100+average*10+elevated", 12},
    {"DailyGain", "adg", 0.55},
    {"Milk", "milk", 16.3},
    {"Sweat", "sweat", 5.25},
    {"FetusEnergy", "fetus", 1.5, nullptr, "Energy"},
    {"FetusProtein", "fetus", 41, nullptr, "Protein"},
    {"NrcEnergy", "er", 16.65},
    {"NrcProtein", "cp", 630},
    {"DryMatterIntake", "dmintake", 10.5},
    {"Euler", "e", 2.718281828459045},
    {"EmptyWeightLog", "bw", 0, [](FakeEquationQuantities &h) { h.bw = 0; }},
    {"NamesNextToSymbols", "(bw)*(mop)-(mol)", 4498},
};
// The case names become parts of the test names, so they must be unique and made of letters and
// digits only.
INSTANTIATE_TEST_SUITE_P(CompiledEquation, EquationValues, ::testing::ValuesIn(equationValueCases),
                         [](const auto &info) { return std::string(info.param.name); });

// What the language expects, as a fault names it.
const char ExpectEquationOperand[] = "an operand (a number, a name, \"(\", ln, sqrt or not)";
// Expected when a complete equation is followed by something more, as in "2bw" or "1;2". The same
// words serve as the found symbol when the text stops too early.
const char ExpectEquationEnd[] = "the end of the equation";
// Expected where a character begins no symbol of the language, such as "#", a tab or a leading
// decimal point.
const char ExpectEquationSymbol[] = "a number, a name, an operator or a parenthesis";
const char ExpectEquationName[] = "a name or keyword of the equation language (small letters)";
// Any number of 308 digits is below 1e308 and so fits a double, whose largest value is about
// 1.8e308.
const char ExpectEquationNumber[] = "a number with at most one decimal point, of at most 308 digits";
// The two type names appear on either side of a fault: a Boolean where a number is expected, or
// the reverse.
const char EquationTypeNumber[] = "a number";
const char EquationTypeBoolean[] = "a Boolean";
const char FoundEquationEnd[] = "the end of the equation";

// One row of the fault table. The offset counts from 0 in the decoded text, where a letter outside
// ASCII such as the one in "bw*\xc3\xa9" is one character although it takes two bytes here.
struct EquationFaultCase
{
    const char *name;
    const char *equation;
    const char *message;
    int offset;
    const char *expected;
    const char *found;
};

void PrintTo(const EquationFaultCase &c, std::ostream *os)
{
    *os << c.name;
}

class EquationFaults : public ::testing::TestWithParam<EquationFaultCase>
{
};

// A text that does not compile has no value for any horse; its fault names what is wrong, the
// character where it lies, what the language expects there and what the text holds instead.
TEST_P(EquationFaults, NameTheirPlace)
{
    // The translation is loaded into the context, so the context comes first, and both come before
    // the compilation because the expected texts are the English ones.
    TestContext test;
    ASSERT_TRUE(UseShippedTranslation(test.context));
    const EquationFaultCase &c = GetParam();
    const TCompiledEquation equation(QString::fromUtf8(c.equation));
    EXPECT_FALSE(equation.IsValid());
    // The default horse has a value for every name when asked for Energy, so a missing value can
    // come only from the fault.
    EXPECT_FALSE(equation.Evaluate(FakeEquationQuantities(), QStringLiteral("Energy")).has_value());
    // Everything below reads the fault through the optional, so the test must stop when there is
    // none.
    ASSERT_TRUE(equation.Fault().has_value());
    const TEquationFault &fault = *equation.Fault();
    EXPECT_EQ(fault.Message, QString::fromUtf8(c.message));
    EXPECT_EQ(fault.Offset, c.offset);
    EXPECT_EQ(fault.Expected, QString::fromUtf8(c.expected));
    EXPECT_EQ(fault.Found, QString::fromUtf8(c.found));
    // Error() is the whole fault as one line, the same text that Text() builds.
    EXPECT_EQ(equation.Error(), fault.Text());
}

// The words are compared letter by letter, spelling included. A missing symbol is reported where
// the next one stands: "ln 2" has its fault at 3, the "2", and "(1+2" at 4, the end. A wrong type
// is reported at the start of the whole operand, so "(2 < 3) + 1" points to the parenthesis at 0
// and "sqrt( false)" skips the blank and points to 6. A sign is no operand after a power, so "2 **
// -1" fails at 5; a negative exponent needs parentheses, as in 2**(0-1).
const EquationFaultCase equationFaultCases[] = {
    // Symbols.
    {"LeadingPoint", ".5", "Illegal character: .", 0, ExpectEquationSymbol, "\".\""},
    {"IllegalCharacterLater", "bw+#", "Illegal character: #", 3, ExpectEquationSymbol, "\"#\""},
    {"Tab", "1\t+2", "Illegal character: \t", 1, ExpectEquationSymbol, "the character U+0009"},
    {"LineBreak", "1\n+2", "Illegal character: \n", 1, ExpectEquationSymbol, "the character U+000A"},
    {"CarriageReturn", "bw\r", "Illegal character: \r", 2, ExpectEquationSymbol, "the character U+000D"},
    {"NonAsciiLetter", "bw*\xc3\xa9", "Illegal character: \xc3\xa9", 3, ExpectEquationSymbol, "\"\xc3\xa9\""},
    {"CapitalName", "BW*2", "Undefined keyword or name: BW", 0, ExpectEquationName, "\"BW\""},
    {"UnknownName", "bw + pi", "Undefined keyword or name: pi", 5, ExpectEquationName, "\"pi\""},
    {"NameWithDigits", "bw2", "Undefined keyword or name: bw2", 0, ExpectEquationName, "\"bw2\""},
    {"TwoPoints", "2*1.2.3", "Error in number format: 1.2.3", 2, ExpectEquationNumber, "\"1.2.3\""},
    // Structure.
    {"OnlyBlanks", "   ", "Operand missing or misplaced", 3, ExpectEquationOperand, FoundEquationEnd},
    {"MissingLastOperand", "bw*", "Operand missing or misplaced", 3, ExpectEquationOperand, FoundEquationEnd},
    {"MissingOperand", "2+*3", "Operand missing or misplaced", 2, ExpectEquationOperand, "\"*\""},
    {"DoubleSign", "--2", "Operand missing or misplaced", 1, ExpectEquationOperand, "\"-\""},
    {"MinusExponent", "2 ** -1", "Operand missing or misplaced", 5, ExpectEquationOperand, "\"-\""},
    {"DecimalComma", "1,5", "String not correctly terminated", 1, ExpectEquationEnd, "\",\""},
    {"ChainedRelation", "1 < 2 < 3", "String not correctly terminated", 6, ExpectEquationEnd, "\"<\""},
    {"ChainedPower", "2**3**2", "String not correctly terminated", 4, ExpectEquationEnd, "\"**\""},
    {"TextAfterSemicolon", "1;2", "String not correctly terminated", 1, ExpectEquationEnd, "\";\""},
    {"SemicolonAtEnd", "bw;", "String not correctly terminated", 2, ExpectEquationEnd, "\";\""},
    {"NumberFollowedByName", "2bw", "String not correctly terminated", 1, ExpectEquationEnd, "\"bw\""},
    {"ExtraEndParenthesis", "(1+2))", "String not correctly terminated", 5, ExpectEquationEnd, "\")\""},
    {"MissingEndParenthesis", "(1+2", "End paranthesis missing or misplaced", 4, "\")\"", FoundEquationEnd},
    {"SqrtWithoutEndParenthesis", "sqrt(4 bw", "End paranthesis missing or misplaced", 7, "\")\"", "\"bw\""},
    {"LnWithoutParenthesis", "ln 2", "Start paranthesis missing or misplaced", 3, "\"(\"", "\"2\""},
    {"NotWithoutParenthesis", "if not 1 > 2 then 1 else 0", "Start paranthesis missing or misplaced", 7, "\"(\"",
     "\"1\""},
    {"ThenMissing", "if true 1 else 2", "then missing or misplaced", 8, "\"then\"", "\"1\""},
    {"ElseMissing", "if true then 1", "else missing or misplaced", 14, "\"else\"", FoundEquationEnd},
    // Types: the fault lies at the operand of the wrong type.
    {"MixedAndOr", "if true and false or true then 1 else 0",
     "When \"and\" and \"or\" statements are mixed, use parentheses", 18, "\"and\", as before, or parentheses",
     "\"or\""},
    {"NumberCondition", "if bw then 1 else 2", "not boolean expression", 3, EquationTypeBoolean, EquationTypeNumber},
    {"BranchTypesDiffer", "if true then 1 else false", "type for then- and else- expression not identical", 20,
     EquationTypeNumber, EquationTypeBoolean},
    {"NumberBeforeAnd", "if 1 and true then 1 else 0", "first operand for \"and/or\" not boolean", 3,
     EquationTypeBoolean, EquationTypeNumber},
    {"NumberAfterOr", "if true or 1 then 1 else 0", "second operand for \"and/or\" is not boolean", 11,
     EquationTypeBoolean, EquationTypeNumber},
    {"BooleanInRelation", "if true < 1 then 1 else 0", "operand for relation is not number", 3, EquationTypeNumber,
     EquationTypeBoolean},
    {"BooleanRightOfRelation", "if 1 < true then 1 else 0", "operand for relation is not number", 7, EquationTypeNumber,
     EquationTypeBoolean},
    {"BooleanPlusNumber", "(2 < 3) + 1", "First addend is not a number", 0, EquationTypeNumber, EquationTypeBoolean},
    {"NegatedBoolean", "-true", "First addend is not a number", 1, EquationTypeNumber, EquationTypeBoolean},
    {"NumberPlusBoolean", "1 + true", "Addend is not a number", 4, EquationTypeNumber, EquationTypeBoolean},
    {"BooleanTimesNumber", "true*2", "Factor is not a number", 0, EquationTypeNumber, EquationTypeBoolean},
    {"NumberDividedByBoolean", "2/false", "Factor is not a number", 2, EquationTypeNumber, EquationTypeBoolean},
    {"BooleanBase", "yhtrained**2", "Boolean variable can not be exponentiated", 0, EquationTypeNumber,
     EquationTypeBoolean},
    {"BooleanExponent", "2 exp true", "Exponent is not a number", 6, EquationTypeNumber, EquationTypeBoolean},
    {"LnOfBoolean", "ln(true)", "Argument of \"ln\" is not a number", 3, EquationTypeNumber, EquationTypeBoolean},
    {"SqrtOfBoolean", "sqrt( false)", "Argument of \"sqrt\" is not a number", 6, EquationTypeNumber,
     EquationTypeBoolean},
    {"NotOfNumber", "if not(1) then 1 else 0", "Not boolean value to \"not\"", 7, EquationTypeBoolean,
     EquationTypeNumber},
    {"BooleanEquation", "  2 < 3", "Value of formula is boolean, not a number", 2, EquationTypeNumber,
     EquationTypeBoolean},
    {"BooleanConstantEquation", "true", "Value of formula is boolean, not a number", 0, EquationTypeNumber,
     EquationTypeBoolean},
    // Only the first of several faults is kept.
    {"FirstOfTwoFaults", "2+*3 + BW", "Operand missing or misplaced", 2, ExpectEquationOperand, "\"*\""},
};
INSTANTIATE_TEST_SUITE_P(CompiledEquation, EquationFaults, ::testing::ValuesIn(equationFaultCases),
                         [](const auto &info) { return std::string(info.param.name); });

// The line the requirement data's start-up shows for a faulty equation.
TEST(CompiledEquation, FaultTextNamesTheCharacterFromOne)
{
    // Offsets count from 0, but the shown line counts from 1: xyz starts at offset 5 and is shown
    // as character 6, and the end of "(1+2" at offset 4 is shown as character 5.
    TestContext test;
    ASSERT_TRUE(UseShippedTranslation(test.context));
    EXPECT_EQ(TCompiledEquation(QStringLiteral("bw + xyz")).Error(),
              QStringLiteral("Undefined keyword or name: xyz at character 6: expected a name or keyword of the "
                             "equation language (small letters), found \"xyz\""));
    EXPECT_EQ(TCompiledEquation(QStringLiteral("(1+2")).Error(),
              QStringLiteral("End paranthesis missing or misplaced at character 5: expected \")\", found the end of "
                             "the equation"));
}

// A number too large for a double does not compile; the fault shows the digits.
TEST(CompiledEquation, NumberOutOfRange)
{
    TestContext test;
    ASSERT_TRUE(UseShippedTranslation(test.context));
    // The number is 1e400, far above the largest double, so it is refused at compilation. A power
    // such as 10**400 is different: it compiles and only its evaluation gives no value.
    const QString digits = QStringLiteral("1") + QString(400, QLatin1Char('0'));
    const TCompiledEquation equation(QStringLiteral("bw+") + digits);
    ASSERT_TRUE(equation.Fault().has_value());
    EXPECT_EQ(equation.Fault()->Message, QStringLiteral("Error in number format: ") + digits);
    // The fault lies at the first digit, behind "bw+", and not at the digit where the number
    // becomes too large.
    EXPECT_EQ(equation.Fault()->Offset, 3);
}

// An empty text is no equation: it has no value and no fault (the requirement data keep no empty
// equation).
TEST(CompiledEquation, EmptyTextIsNoEquation)
{
    // The braces matter: with parentheses the line would declare a function that returns a
    // TCompiledEquation.
    const TCompiledEquation equation{QString()};
    EXPECT_FALSE(equation.IsValid());
    EXPECT_FALSE(equation.Fault().has_value());
    EXPECT_TRUE(equation.Error().isEmpty());
    EXPECT_FALSE(equation.Evaluate(FakeEquationQuantities(), QStringLiteral("Energy")).has_value());
    // A default-constructed equation behaves like one made from an empty text and can be evaluated
    // without a value.
    EXPECT_FALSE(TCompiledEquation().Evaluate(FakeEquationQuantities(), QStringLiteral("Energy")).has_value());
}

// One row of the table of equations without a value. It holds no expected result, because an empty
// optional is the only right one.
struct EquationNoValueCase
{
    const char *name;
    const char *equation;
    EquationSetup setup = nullptr;
    const char *nutrient = "Calcium";
};

void PrintTo(const EquationNoValueCase &c, std::ostream *os)
{
    *os << c.name;
}

class EquationsWithoutValue : public ::testing::TestWithParam<EquationNoValueCase>
{
};

// An equation that compiles has no value for a horse when a part of it has none: every part is
// evaluated, so a branch not taken counts too.
TEST_P(EquationsWithoutValue, CompileButGiveNoValue)
{
    const EquationNoValueCase &c = GetParam();
    FakeEquationQuantities horse;
    if (c.setup)
        c.setup(horse);
    const TCompiledEquation equation(QString::fromUtf8(c.equation));
    // Without this check a misspelt equation would pass the test, since a text with a fault has no
    // value either.
    EXPECT_TRUE(equation.IsValid()) << equation.Error().toStdString();
    EXPECT_FALSE(equation.Evaluate(horse, QString::fromLatin1(c.nutrient)).has_value());
}

// An overflow counts as no value even when each part is finite: 10**308+10**308 is 2e308, above
// the largest double. A condition does not protect its branches: with bw = 0, "if bw > 0 then
// 100/bw else 0" still divides by zero and gives nothing. In the same way a NaN for bw spoils
// "true or bw > 0", although true alone would decide it.
const EquationNoValueCase equationNoValueCases[] = {
    {"LnOfNegative", "ln(0-1)"},
    {"LnOfZero", "ln(0)"},
    {"SqrtOfNegative", "sqrt(0-4)"},
    {"DivisionByZero", "1/0"},
    {"DivisionByZeroWeight", "1000/bw", [](FakeEquationQuantities &h) { h.bw = 0; }},
    {"PowerOverflow", "10**400"},
    {"ProductOverflow", "10**300*10**300"},
    {"SumOverflow", "10**308+10**308"},
    {"RootOfNegativeByPower", "(0-8)**0.5"},
    {"ZeroToNegativePower", "0**(0-1)"},
    {"ErrorInBranchNotTaken", "if true then 1 else ln(0-1)"},
    {"GuardedDivision", "if bw > 0 then 100/bw else 0", [](FakeEquationQuantities &h) { h.bw = 0; }},
    {"FetusOfOtherNutrient", "fetus*2", nullptr, "Calcium"},
    {"NotFiniteName", "bw", [](FakeEquationQuantities &h) { h.bw = std::numeric_limits<double>::infinity(); }},
    {"NameWithoutValueInChain", "if true or bw > 0 then 1 else 0",
     [](FakeEquationQuantities &h) { h.bw = std::numeric_limits<double>::quiet_NaN(); }},
};
// Here too the case name becomes the test name, so a second row with the same name is not allowed.
INSTANTIATE_TEST_SUITE_P(CompiledEquation, EquationsWithoutValue, ::testing::ValuesIn(equationNoValueCases),
                         [](const auto &info) { return std::string(info.param.name); });

// A depth of 3 gives "(((1)))", whose value is 1 at any depth that compiles.
std::string NestedEquation(int depth)
{
    return std::string(depth, '(') + "1" + std::string(depth, ')');
}

// Two links give "if mop = 0 then 0 else if mop = 1 then 10 else 0". The value is ten times mop
// when a link matches and 0 when none does.
std::string ElseIfChainEquation(int links)
{
    std::string text;
    for (int i = 0; i < links; ++i)
        text += "if mop = " + std::to_string(i) + " then " + std::to_string(i * 10) + " else ";
    return text + "0";
}

// The limit is tested from both sides: exactly MaxNesting levels must still compile and give their
// value, and one more must be a fault.
TEST(CompiledEquation, NestingIsBounded)
{
    TestContext test;
    ASSERT_TRUE(UseShippedTranslation(test.context));
    const FakeEquationQuantities horse;
    const int limit = TCompiledEquation::MaxNesting;
    EXPECT_EQ(EquationValue(QString::fromStdString(NestedEquation(limit)), horse), 1);
    // The default horse has mop 9, so the tenth link matches and gives 9*10 = 90. The chain must
    // have at least ten links for this, so MaxNesting may not fall below 10.
    EXPECT_EQ(EquationValue(QString::fromStdString(ElseIfChainEquation(limit)), horse), 90);

    const TCompiledEquation tooDeep(QString::fromStdString(NestedEquation(limit + 1)));
    ASSERT_TRUE(tooDeep.Fault().has_value());
    EXPECT_EQ(tooDeep.Fault()->Message, QStringLiteral("Formula nested too deeply"));
    // The parentheses at offsets 0 to limit - 1 are allowed, so the first one too many stands at
    // offset limit.
    EXPECT_EQ(tooDeep.Fault()->Offset, limit); // the first parenthesis beyond the limit
    EXPECT_EQ(tooDeep.Fault()->Found, QStringLiteral("\"(\""));

    // Far beyond the limit the stack is not exhausted either.
    for (const QString &text : {QString(1000, QLatin1Char('(')) + QStringLiteral("1"),
                                QStringLiteral("sqrt(").repeated(1000), QStringLiteral("if ").repeated(1000)})
        EXPECT_TRUE(TCompiledEquation(text).Fault().has_value());
}

// The last allowed length and the first forbidden one are tried with the same sum, so only a
// single blank separates a value from a fault.
TEST(CompiledEquation, LengthIsBounded)
{
    TestContext test;
    ASSERT_TRUE(UseShippedTranslation(test.context));
    const FakeEquationQuantities horse;
    // "1" followed by "+1" pairs and a blank, exactly as long as allowed.
    const QString longest =
        QStringLiteral("1") + QStringLiteral("+1").repeated((TCompiledEquation::MaxLength - 1) / 2) + QLatin1Char(' ');
    // The construction reaches the limit only when MaxLength is even. With a limit of 10 it would
    // be "1", four pairs "+1" and a blank, ten characters whose sum is 5, half the limit.
    ASSERT_EQ(longest.size(), TCompiledEquation::MaxLength);
    EXPECT_EQ(EquationValue(longest, horse), TCompiledEquation::MaxLength / 2);

    // Blanks count towards the length even though they mean nothing to the equation.
    const TCompiledEquation tooLong(longest + QLatin1Char(' '));
    ASSERT_TRUE(tooLong.Fault().has_value());
    EXPECT_EQ(tooLong.Fault()->Message,
              QStringLiteral("Formula longer than %1 characters").arg(TCompiledEquation::MaxLength));
    // The offset is that of the first character beyond the limit.
    EXPECT_EQ(tooLong.Fault()->Offset, TCompiledEquation::MaxLength);
    // Unlike other faults, this one names the length of the whole text as what was found, not a
    // symbol.
    EXPECT_EQ(tooLong.Fault()->Found, QStringLiteral("%1 characters").arg(TCompiledEquation::MaxLength + 1));
}

// One compiled equation serves any number of horses and nutrients: each evaluation reads the horse
// and the nutrient it is given.
TEST(CompiledEquation, EachEvaluationReadsItsHorse)
{
    // The equation mixes a part that depends on the nutrient with one that depends on the horse,
    // so a value kept from an earlier evaluation would show in either.
    const TCompiledEquation equation(QStringLiteral("fetus+1000/bw"));
    FakeEquationQuantities horse;
    // With bw 500 the quotient is 2: the fetus value of 41 for Protein gives 43 and that of 1.5
    // for Energy gives 3.5. Calcium has no fetus value, so the whole sum has none.
    EXPECT_EQ(equation.Evaluate(horse, QStringLiteral("Protein")), 43);
    EXPECT_EQ(equation.Evaluate(horse, QStringLiteral("Energy")), 3.5);
    EXPECT_FALSE(equation.Evaluate(horse, QStringLiteral("Calcium")).has_value());
    // The same horse object is changed between evaluations, which shows that its quantities are
    // read anew each time.
    horse.bw = 0;
    EXPECT_FALSE(equation.Evaluate(horse, QStringLiteral("Protein")).has_value());
    horse.bw = 4;
    // A failed evaluation leaves nothing behind: after the division by zero the same equation
    // gives 41 + 1000/4 = 291.
    EXPECT_EQ(equation.Evaluate(horse, QStringLiteral("Protein")), 291);
}

} // namespace
