#include "fake_formula_variables.h"
#include "horses/formula_evaluator.h"
#include "horses/formula_parser.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using Setup = void (*)(FakeFormulaVariables &);

struct Evaluation
{
    double value = 0;
    bool success = false;
};

Evaluation Evaluate(const QString &formula, const FakeFormulaVariables &horse, bool silent,
                    const QString &nutrient = QStringLiteral("Calcium"))
{
    TUttrykk expression(formula, nutrient);
    Evaluation result;
    result.value = expression.CalculateHorseRequirements(horse, result.success, silent);
    return result;
}

struct ValueCase
{
    const char *name;
    const char *formula;
    double expected;
    Setup setup = nullptr;
    const char *nutrient = "Calcium";
};

void PrintTo(const ValueCase &c, std::ostream *os)
{
    *os << c.name;
}

class FormulaValues : public ::testing::TestWithParam<ValueCase>
{
};

// A valid formula gives the same value silent or not, and nothing is shown.
TEST_P(FormulaValues, AreComputed)
{
    const ValueCase &c = GetParam();
    TestContext test;
    FakeFormulaVariables horse;
    if (c.setup)
        c.setup(horse);
    for (bool silent : {true, false}) {
        const Evaluation result =
            Evaluate(QString::fromUtf8(c.formula), horse, silent, QString::fromLatin1(c.nutrient));
        EXPECT_TRUE(result.success) << c.formula;
        EXPECT_DOUBLE_EQ(result.value, c.expected) << c.formula;
    }
    EXPECT_TRUE(test.prompter.messages().empty());
}

const char MaintenanceFormula[] =
    "if maintlevel = min then bw*0.0303 else if maintlevel=average then bw*0.0333 else bw*0.0363";

const ValueCase valueCases[] = {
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
    // Conditionals, relations and connectives.
    {"IfHeavyHorse", "if bw > 500 then 1 else 2", 1, [](FakeFormulaVariables &h) { h.bw = 600; }},
    {"IfLightHorse", "if bw > 500 then 1 else 2", 2},
    {"MaintenanceLevelMin", MaintenanceFormula, 500 * 0.0303, [](FakeFormulaVariables &h) { h.maintlevel = 0; }},
    {"MaintenanceLevelAverage", MaintenanceFormula, 500 * 0.0333},
    {"MaintenanceLevelElevated", MaintenanceFormula, 500 * 0.0363, [](FakeFormulaVariables &h) { h.maintlevel = 2; }},
    {"SymbolRelations", "if 2 <= 2 and 3 >= 3 and 1 <> 2 and 1 < 2 and 2 > 1 and 2 = 2 then 1 else 0", 1},
    {"WordRelations", "if 2 le 2 and 3 ge 3 and 1 ne 2 and 1 lt 2 and 2 gt 1 and 2 eq 2 then 1 else 0", 1},
    {"FalseRelation", "if 1 > 2 or 2 < 1 or 1 = 2 or 1 <> 1 then 1 else 0", 0},
    {"ParenthesizedMixOfAndOr", "if (true and false) or true then 1 else 0", 1},
    {"AndChainFalse", "if true and true and false then 1 else 0", 0},
    {"Not", "if not(1 > 2) then 3 else 4", 3},
    {"BooleanBranches", "if (if bw > 1 then true else false) then 5 else 6", 5},
    {"ConditionAsOperand", "2*(if mop >= 9 then 10 else 20)+1", 21},
    // Functions.
    {"SquareRoot", "sqrt(4)", 2},
    {"LogarithmOfE", "ln(e)", 1},
    {"NestedFunctions", "sqrt(ln(e**4))", 2},
    // The vocabulary.
    {"PregnancyMonth", "mop", 9},
    {"LactationMonth", "mol", 2},
    {"AgeInMonths", "moage", 7},
    {"AgeMonthZeroIsOne", "moage", 1, [](FakeFormulaVariables &h) { h.moage = 0; }},
    {"AgeMonthBeforeBirth", "moage", -1, [](FakeFormulaVariables &h) { h.moage = -1; }},
    {"YoungHorseTrained", "if yhtrained then 1 else 0", 1},
    {"YoungHorseNotTrained", "if yhtrained then 1 else 0", 0, [](FakeFormulaVariables &h) { h.yhtrained = false; }},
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
    {"EmptyWeightLog", "bw", 0, [](FakeFormulaVariables &h) { h.bw = 0; }},
    {"NamesNextToSymbols", "(bw)*(mop)-(mol)", 4498},
};
INSTANTIATE_TEST_SUITE_P(Evaluator, FormulaValues, ::testing::ValuesIn(valueCases),
                         [](const auto &info) { return std::string(info.param.name); });

struct ErrorCase
{
    const char *name;
    const char *formula;
    const char *message;
    Setup setup = nullptr;
    const char *nutrient = "Calcium";
};

void PrintTo(const ErrorCase &c, std::ostream *os)
{
    *os << c.name;
}

class FormulaErrors : public ::testing::TestWithParam<ErrorCase>
{
};

// A faulty formula is unsuccessful with the value 0; shown, its message is the first error
// and only that one; silent, nothing is shown.
TEST_P(FormulaErrors, AreReportedOnceUnlessSilent)
{
    const ErrorCase &c = GetParam();
    TestContext test;
    FakeFormulaVariables horse;
    if (c.setup)
        c.setup(horse);
    const QString formula = QString::fromUtf8(c.formula);
    const QString nutrient = QString::fromLatin1(c.nutrient);

    const Evaluation silent = Evaluate(formula, horse, true, nutrient);
    EXPECT_FALSE(silent.success);
    EXPECT_EQ(silent.value, 0);
    EXPECT_TRUE(test.prompter.messages().empty());

    const Evaluation shown = Evaluate(formula, horse, false, nutrient);
    EXPECT_FALSE(shown.success);
    ASSERT_EQ(test.prompter.messages().size(), 1u);
    const QString expectedStart = QStringLiteral("Error: ") + QString::fromUtf8(c.message) + QStringLiteral(", Pos = ");
    EXPECT_TRUE(test.prompter.messages().front().startsWith(expectedStart))
        << test.prompter.messages().front().toStdString();
}

const ErrorCase errorCases[] = {
    // Scanner.
    {"LeadingPoint", ".5", "Illegal character: ."},
    {"Tab", "1\t+2", "Illegal character: \t"},
    {"LineBreak", "1\n+2", "Illegal character: \n"},
    {"CarriageReturn", "bw\r", "Illegal character: \r"},
    {"NonAsciiLetter", "bw*\xc3\xa9", "Illegal character: \xc3\xa9"},
    {"CapitalName", "BW*2", "Undefined keyword or name: BW"},
    {"UnknownName", "bw + pi", "Undefined keyword or name: pi"},
    {"NameWithDigits", "bw2", "Undefined keyword or name: bw2"},
    {"TwoPoints", "1.2.3", "Error in number format: 1.2.3"},
    {"NumberTooLarge",
     "1"
     "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
     "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
     "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
     "000000000000000000000000000000000000000000",
     "Error in number format: 1"
     "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
     "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
     "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
     "000000000000000000000000000000000000000000"},
    {"FetusOfOtherNutrient", "fetus*2", "No value for name: fetus", nullptr, "Calcium"},
    {"NotFiniteVariable", "bw", "No value for name: bw",
     [](FakeFormulaVariables &h) { h.bw = std::numeric_limits<double>::infinity(); }},
    // Structure.
    {"Empty", "", "Operand missing or misplaced"},
    {"OnlyBlanks", "   ", "Operand missing or misplaced"},
    {"DecimalComma", "1,5", "String not correctly terminated"},
    {"ChainedRelation", "1 < 2 < 3", "String not correctly terminated"},
    {"ChainedPower", "2**3**2", "String not correctly terminated"},
    {"TextAfterSemicolon", "1;2", "String not correctly terminated"},
    {"SemicolonAtEnd", "bw;", "String not correctly terminated"},
    {"NumberFollowedByName", "2bw", "String not correctly terminated"},
    {"MissingOperand", "2+*3", "Operand missing or misplaced"},
    {"DoubleSign", "--2", "Operand missing or misplaced"},
    {"MissingEndParenthesis", "(1+2", "End paranthesis missing or misplaced"},
    {"ExtraEndParenthesis", "(1+2))", "String not correctly terminated"},
    {"LnWithoutParenthesis", "ln 2", "Start paranthesis missing or misplaced"},
    {"SqrtWithoutEndParenthesis", "sqrt(4", "End paranthesis missing or misplaced"},
    {"NotWithoutParenthesis", "if not 1 > 2 then 1 else 0", "Start paranthesis missing or misplaced"},
    {"ThenMissing", "if true 1 else 2", "then missing or misplaced"},
    {"ElseMissing", "if true then 1", "else missing or misplaced"},
    // Types.
    {"MixedAndOr", "if true and false or true then 1 else 0",
     "When \"and\" and \"or\" statements are mixed, use parentheses"},
    {"NumberCondition", "if bw then 1 else 2", "not boolean expression"},
    {"BranchTypesDiffer", "if true then 1 else false", "type for then- and else- expression not identical"},
    {"NumberBeforeAnd", "if 1 and true then 1 else 0", "first operand for \"and/or\" not boolean"},
    {"NumberAfterOr", "if true or 1 then 1 else 0", "second operand for \"and/or\" is not boolean"},
    {"BooleanInRelation", "if true < 1 then 1 else 0", "operand for relation is not number"},
    {"BooleanRightOfRelation", "if 1 < true then 1 else 0", "operand for relation is not number"},
    {"BooleanPlusNumber", "(2 < 3) + 1", "First addend is not a number"},
    {"NegatedBoolean", "-true", "First addend is not a number"},
    {"NumberPlusBoolean", "1 + true", "Addend is not a number"},
    {"BooleanTimesNumber", "true*2", "Factor is not a number"},
    {"NumberDividedByBoolean", "2/false", "Factor is not a number"},
    {"BooleanBase", "true**2", "Boolean variable can not be exponentiated"},
    {"BooleanExponent", "2 exp true", "Exponent is not a number"},
    {"LnOfBoolean", "ln(true)", "Argument for \"ln\" unvalid (not number)"},
    {"SqrtOfBoolean", "sqrt(false)", "not number argument to \"sqrt\""},
    {"NotOfNumber", "if not(1) then 1 else 0", "Not boolean value to \"not\""},
    {"BooleanFormula", "2 < 3", "Value of formula is boolean, not a number"},
    {"BooleanConstantFormula", "true", "Value of formula is boolean, not a number"},
    // Values.
    {"LnOfNegative", "ln(0-1)", "Negative argument for \"ln\""},
    {"LnOfZero", "ln(0)", "Zero argument for \"ln\""},
    {"SqrtOfNegative", "sqrt(0-4)", "negative number to \"sqrt\""},
    {"DivisionByZero", "1/0", "Division by zero"},
    {"DivisionByZeroWeight", "1000/bw", "Division by zero", [](FakeFormulaVariables &h) { h.bw = 0; }},
    {"PowerOverflow", "10**400", "Number out of range"},
    {"ProductOverflow", "10**300*10**300", "Number out of range"},
    {"SumOverflow", "10**308+10**308", "Number out of range"},
    {"RootOfNegativeByPower", "(0-8)**0.5", "Number out of range"},
    {"ZeroToNegativePower", "0**(0-1)", "Number out of range"},
    // Both branches of a conditional are evaluated, so the branch not taken can fail it.
    {"ErrorInBranchNotTaken", "if true then 1 else ln(0-1)", "Negative argument for \"ln\""},
    {"GuardedDivision", "if bw > 0 then 100/bw else 0", "Division by zero", [](FakeFormulaVariables &h) { h.bw = 0; }},
    // Only the first of several errors is shown.
    {"FirstOfTwoErrors", "1/0 + ln(0-1)", "Division by zero"},
};
INSTANTIATE_TEST_SUITE_P(Evaluator, FormulaErrors, ::testing::ValuesIn(errorCases),
                         [](const auto &info) { return std::string(info.param.name); });

struct MessageCase
{
    const char *name;
    const char *formula;
    const char *message;
};

void PrintTo(const MessageCase &c, std::ostream *os)
{
    *os << c.name;
}

class FormulaErrorMessages : public ::testing::TestWithParam<MessageCase>
{
};

// The message names the error, the position of the next character to read and the formula up
// to it.
TEST_P(FormulaErrorMessages, ShowThePositionAndTheTextReadSoFar)
{
    TestContext test;
    const Evaluation result = Evaluate(QString::fromUtf8(GetParam().formula), FakeFormulaVariables(), false);
    EXPECT_FALSE(result.success);
    ASSERT_EQ(test.prompter.messages().size(), 1u);
    EXPECT_EQ(test.prompter.messages().front(), QString::fromUtf8(GetParam().message));
}

const MessageCase messageCases[] = {
    {"IllegalCharacter", ".5", "Error: Illegal character: ., Pos = 1\r.[error in preceeding symbols]"},
    {"IllegalCharacterLater", "bw+#", "Error: Illegal character: #, Pos = 4\rbw+#[error in preceeding symbols]"},
    {"Comma", "1,5", "Error: String not correctly terminated, Pos = 3\r1,5[error in preceeding symbols]"},
    {"UndefinedName", "bw + xyz",
     "Error: Undefined keyword or name: xyz, Pos = 9\rbw + xyz;[error in preceeding symbols]"},
    {"Empty", "", "Error: Operand missing or misplaced, Pos = 2\r;[error in preceeding symbols]"},
};
INSTANTIATE_TEST_SUITE_P(Evaluator, FormulaErrorMessages, ::testing::ValuesIn(messageCases),
                         [](const auto &info) { return std::string(info.param.name); });

std::string Nested(int depth)
{
    return std::string(depth, '(') + "1" + std::string(depth, ')');
}

std::string ElseIfChain(int links)
{
    std::string formula;
    for (int i = 0; i < links; ++i)
        formula += "if mop = " + std::to_string(i) + " then " + std::to_string(i * 10) + " else ";
    return formula + "0";
}

TEST(FormulaEvaluator, NestingIsBounded)
{
    TestContext test;
    const FakeFormulaVariables horse;
    const int limit = FormulaParser::MaxFormulaNesting;

    const Evaluation deepest = Evaluate(QString::fromStdString(Nested(limit)), horse, true);
    EXPECT_TRUE(deepest.success);
    EXPECT_EQ(deepest.value, 1);

    const Evaluation chain = Evaluate(QString::fromStdString(ElseIfChain(limit)), horse, true);
    EXPECT_TRUE(chain.success);
    EXPECT_EQ(chain.value, 90);

    const Evaluation tooDeep = Evaluate(QString::fromStdString(Nested(limit + 1)), horse, false);
    EXPECT_FALSE(tooDeep.success);
    ASSERT_EQ(test.prompter.messages().size(), 1u);
    EXPECT_TRUE(
        test.prompter.messages().front().startsWith(QStringLiteral("Error: Formula nested too deeply, Pos = ")));

    // Far beyond the limit the stack is not exhausted either.
    EXPECT_FALSE(Evaluate(QString(1000, QLatin1Char('(')) + QStringLiteral("1"), horse, true).success);
    EXPECT_FALSE(Evaluate(QStringLiteral("sqrt(").repeated(1000), horse, true).success);
    EXPECT_FALSE(Evaluate(QStringLiteral("if ").repeated(1000), horse, true).success);
}

TEST(FormulaEvaluator, LengthIsBounded)
{
    TestContext test;
    const FakeFormulaVariables horse;
    // "1" followed by "+1" pairs, exactly as long as allowed.
    const QString longest = QStringLiteral("1") + QStringLiteral("+1").repeated((TUttrykk::MaxFormulaLength - 1) / 2);
    ASSERT_EQ(longest.size(), TUttrykk::MaxFormulaLength - 1);
    const Evaluation allowed = Evaluate(longest + QLatin1Char(' '), horse, true);
    EXPECT_TRUE(allowed.success);
    EXPECT_EQ(allowed.value, TUttrykk::MaxFormulaLength / 2);

    const Evaluation tooLong = Evaluate(longest + QStringLiteral("  "), horse, false);
    EXPECT_FALSE(tooLong.success);
    ASSERT_EQ(test.prompter.messages().size(), 1u);
    EXPECT_TRUE(test.prompter.messages().front().startsWith(
        QStringLiteral("Error: Formula longer than %1 characters, Pos = ").arg(TUttrykk::MaxFormulaLength)));
}

TEST(FormulaEvaluator, SettinnReplacesTheFormulaAndEachCallStartsAfresh)
{
    TestContext test;
    FakeFormulaVariables horse;
    TUttrykk expression;
    expression.NutrientStr = QStringLiteral("Protein");
    expression.Settinn(QStringLiteral("fetus+bw"));
    EXPECT_EQ(expression.Input, QStringLiteral("fetus+bw;"));

    bool success = false;
    EXPECT_EQ(expression.CalculateHorseRequirements(horse, success, true), 541);
    EXPECT_TRUE(success);
    EXPECT_TRUE(expression.Vellykket);

    // The horse is read at each evaluation.
    horse.bw = 0;
    EXPECT_FALSE(Evaluate(QStringLiteral("1/bw"), horse, true).success);
    EXPECT_EQ(expression.CalculateHorseRequirements(horse, success, true), 41);

    expression.Settinn(QStringLiteral("1/bw"));
    EXPECT_EQ(expression.CalculateHorseRequirements(horse, success, true), 0);
    EXPECT_FALSE(success);
    EXPECT_FALSE(expression.Vellykket);

    horse.bw = 4;
    EXPECT_EQ(expression.CalculateHorseRequirements(horse, success, true), 0.25);
    EXPECT_TRUE(success);
    EXPECT_TRUE(test.prompter.messages().empty());
}

} // namespace
