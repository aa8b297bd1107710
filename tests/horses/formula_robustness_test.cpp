// Mutated and random formulas: whatever the text, an evaluation ends, gives a finite value or is
// unsuccessful, and when shown reports exactly one error for a failure and none for a success. The
// equation compiled once gives the very same result as the text evaluated while it is read.
#include "fake_formula_variables.h"
#include "horses/formula_evaluator.h"
#include "horses/formula_scanner.h"
#include "nutrition/compiled_equation.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

const char *const RealFormulas[] = {
    "if maintlevel = min then bw*0.0303 else if maintlevel=average then bw*0.0333 else bw*0.0363",
    "if bw > 500 then 1 else 2",
    "sqrt(bw)*ln(mop+1)",
    "if moage < 6 then adg*bw**0.75/100 else dmintake*0.02",
    "(er*1.1+cp/3)*(if yhtrained then 1.2 else 1)",
    "if not(mol > 3) and ti >= moderate then milk*0.4+sweat else fetus*2",
    "bw exp 0.75 * 0.0332 - e",
    "if (ti = light or ti = hard) and mop le 7 then bw*0.04 else bw*0.05+12.5",
    "-2**2+3*4/(1+mol)",
};

// Pieces that make formulas deep, long, huge or wrong.
const char *const Fragments[] = {
    "(",
    ")",
    "**",
    "exp",
    "if ",
    " then ",
    " else ",
    "ln(",
    "sqrt(",
    "not(",
    "0",
    "/0",
    ";",
    "\t",
    "\xc3\xa9",
    " ",
    "and",
    " or ",
    ",",
    ".",
    "<",
    ">=",
    "<>",
    "bw",
    "BW",
    "-",
    "+",
    "*",
    "true",
    "1.2.3",
    "99999999999999999999999999999999999999999999",
    "10**308",
    "e**999",
};

class Mutator
{
public:
    explicit Mutator(unsigned seed) : m_random(seed) {}

    QString Mutate(QString formula)
    {
        const int mutations = Uniform(1, 5);
        for (int i = 0; i < mutations; ++i)
            formula = MutateOnce(formula);
        return formula;
    }

    // Characters from the whole printable ASCII range, some control characters and a letter
    // outside ASCII.
    QString RandomText()
    {
        QString text;
        const int length = Uniform(0, 80);
        for (int i = 0; i < length; ++i)
            text += RandomCharacter();
        return text;
    }

    const FakeFormulaVariables &Horse()
    {
        static const FakeFormulaVariables ordinary;
        static const FakeFormulaVariables empty = [] {
            FakeFormulaVariables horse;
            horse.bw = 0;
            horse.mop = 0;
            horse.moage = 0;
            return horse;
        }();
        static const FakeFormulaVariables huge = [] {
            FakeFormulaVariables horse;
            horse.bw = 1e300;
            horse.mol = -3;
            horse.er = -1e300;
            return horse;
        }();
        const FakeFormulaVariables *horses[] = {&ordinary, &empty, &huge};
        return *horses[Uniform(0, 2)];
    }

private:
    int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }

    QChar RandomCharacter()
    {
        const int pick = Uniform(0, 99);
        if (pick < 3)
            return QChar(0x00e9);
        if (pick < 6)
            return QChar(Uniform(0, 31));
        return QChar(Uniform(32, 126));
    }

    QString MutateOnce(const QString &formula)
    {
        const int at = Uniform(0, int(formula.size()));
        const int last = std::max(0, int(formula.size()) - 1);
        switch (Uniform(0, 6)) {
        case 0:
            return QString(formula).insert(at, RandomCharacter());
        case 1:
            return formula.isEmpty() ? formula : QString(formula).remove(Uniform(0, last), 1);
        case 2: {
            if (formula.isEmpty())
                return formula;
            const int doubled = Uniform(0, last);
            return QString(formula).insert(doubled, formula.at(doubled));
        }
        case 3:
            return QString(formula).insert(at, QString::fromUtf8(Fragments[Uniform(0, std::size(Fragments) - 1)]));
        case 4: {
            const int start = Uniform(0, last);
            return QString(formula).insert(at, formula.mid(start, Uniform(1, 400)).repeated(Uniform(1, 20)));
        }
        case 5: {
            const int depth = Uniform(1, 400);
            return QString(depth, QLatin1Char('(')) + formula + QString(Uniform(0, depth), QLatin1Char(')'));
        }
        default: {
            const QString digits = Uniform(0, 1) ? QString(Uniform(300, 400), QLatin1Char('9'))
                                                 : QStringLiteral("1") + QString(Uniform(0, 320), QLatin1Char('0'));
            return QString(formula).insert(at, digits);
        }
        }
    }

    std::mt19937 m_random;
};

// The fake horse's values as a compiled equation reads them.
struct FakeQuantities : TEquationQuantities
{
    explicit FakeQuantities(const FakeFormulaVariables &horse) : horse(horse) {}
    double Quantity(TEquationName name, const QString &nutrient) const override
    {
        return FormulaVariableValue(name, horse, nutrient);
    }
    const FakeFormulaVariables &horse;
};

struct Outcome
{
    int successes = 0;
    int failures = 0;
};

// Evaluates silently and shown; both must agree, and the result must be sound.
void CheckFormula(const QString &formula, const FakeFormulaVariables &horse, TestContext &test, Outcome &outcome)
{
    TUttrykk expression(formula, QStringLiteral("Energy"));
    bool silentSuccess = false;
    const double silentValue = expression.CalculateHorseRequirements(horse, silentSuccess, true);
    ASSERT_TRUE(test.prompter.messages().empty()) << formula.toStdString();

    bool shownSuccess = false;
    const double shownValue = expression.CalculateHorseRequirements(horse, shownSuccess, false);
    ASSERT_EQ(silentSuccess, shownSuccess) << formula.toStdString();
    ASSERT_EQ(silentValue, shownValue) << formula.toStdString();
    ASSERT_EQ(test.prompter.messages().size(), shownSuccess ? 0u : 1u) << formula.toStdString();
    test.prompter.clearMessages();

    for (const char *nutrient : {"Energy", "Calcium"}) {
        TUttrykk read(formula, QLatin1String(nutrient));
        bool readSuccess = false;
        const double readValue = read.CalculateHorseRequirements(horse, readSuccess, true);
        const std::optional<double> compiled =
            TCompiledEquation(formula).Evaluate(FakeQuantities(horse), QLatin1String(nutrient));
        ASSERT_EQ(compiled.has_value(), readSuccess) << formula.toStdString() << " for " << nutrient;
        if (compiled) {
            ASSERT_EQ(*compiled, readValue) << formula.toStdString() << " for " << nutrient;
        }
    }

    if (silentSuccess) {
        ASSERT_TRUE(std::isfinite(silentValue)) << formula.toStdString();
        ++outcome.successes;
    } else {
        ASSERT_EQ(silentValue, 0) << formula.toStdString();
        ++outcome.failures;
    }
}

TEST(FormulaRobustness, MutatedRealFormulasEndSoundly)
{
    TestContext test;
    Mutator mutator(20261212);
    Outcome outcome;
    for (int round = 0; round < 4000; ++round) {
        const QString formula = mutator.Mutate(QString::fromUtf8(RealFormulas[round % std::size(RealFormulas)]));
        CheckFormula(formula, mutator.Horse(), test, outcome);
        if (HasFatalFailure())
            return;
    }
    // The mutations leave both valid and broken formulas, so both roads were taken.
    EXPECT_GT(outcome.successes, 100);
    EXPECT_GT(outcome.failures, 100);
}

TEST(FormulaRobustness, RandomTextsEndSoundly)
{
    TestContext test;
    Mutator mutator(4711);
    Outcome outcome;
    for (int round = 0; round < 2000; ++round) {
        CheckFormula(mutator.RandomText(), mutator.Horse(), test, outcome);
        if (HasFatalFailure())
            return;
    }
    EXPECT_GT(outcome.failures, 0);
}

TEST(FormulaRobustness, UnmutatedRealFormulasSucceed)
{
    TestContext test;
    Outcome outcome;
    for (const char *formula : RealFormulas)
        CheckFormula(QString::fromUtf8(formula), FakeFormulaVariables(), test, outcome);
    EXPECT_EQ(outcome.failures, 0);
}

} // namespace
