// Mutated and random equation texts: whatever the text, the compilation ends; a text that does not
// compile has a fault whose place and found symbol are those of the text; an equation that compiles
// gives a finite value or none, and blanks before it change neither its value nor, but for the shift,
// its fault.
#include "nutrition/compiled_equation.h"
#include "support/fake_equation_quantities.h"
#include "support/shipped_translation.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

// Each text has two uses: as the seed of the mutations and, unchanged, as an equation that must
// give a value for the default horse and "Energy". A new entry therefore has to have a value in
// every branch, taken or not.
const char *const RobustnessRealEquations[] = {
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

// Pieces that make equations deep, long, huge or wrong.
const char *const RobustnessFragments[] = {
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

// Every draw goes through the one seeded m_random, so a run can be repeated, and one draw more or
// less anywhere changes all the texts and horses after it.
class EquationMutator
{
public:
    explicit EquationMutator(unsigned seed) : m_random(seed) {}

    QString Mutate(QString equation)
    {
        // Each mutation works on the result of the one before, so copies, parentheses and digits
        // pile up in one text.
        const int mutations = Uniform(1, 5);
        for (int i = 0; i < mutations; ++i)
            equation = MutateOnce(equation);
        return equation;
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

    // Each call draws one of three horses that are built once and never change, so the reference
    // stays good. The zeros of the second lead to divisions by zero and logarithms of zero; the
    // 1e300 of the third overflows once it is multiplied by itself, and its mol of -3 makes
    // 3*4/(1+mol) give -6.
    const FakeEquationQuantities &Horse()
    {
        static const FakeEquationQuantities ordinary;
        static const FakeEquationQuantities empty = [] {
            FakeEquationQuantities horse;
            horse.bw = 0;
            horse.mop = 0;
            horse.moage = 0;
            return horse;
        }();
        static const FakeEquationQuantities huge = [] {
            FakeEquationQuantities horse;
            horse.bw = 1e300;
            horse.mol = -3;
            horse.er = -1e300;
            return horse;
        }();
        const FakeEquationQuantities *horses[] = {&ordinary, &empty, &huge};
        return *horses[Uniform(0, 2)];
    }

private:
    // Both bounds can be drawn, and low must not exceed high, or the distribution's behaviour is
    // undefined.
    int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }

    QChar RandomCharacter()
    {
        // Of 100 draws about three give the letter outside ASCII, three a control character and 94
        // a character from the blank to "~".
        const int pick = Uniform(0, 99);
        if (pick < 3)
            return QChar(0x00e9);
        if (pick < 6)
            return QChar(Uniform(0, 31));
        return QChar(Uniform(32, 126));
    }

    QString MutateOnce(const QString &equation)
    {
        // An insertion may also go behind the last character, so at can equal the size. A removal
        // or copy needs a character that exists; for an empty text last stays 0, which keeps the
        // range of the draw valid.
        const int at = Uniform(0, int(equation.size()));
        const int last = std::max(0, int(equation.size()) - 1);
        switch (Uniform(0, 6)) {
        case 0:
            return QString(equation).insert(at, RandomCharacter());
        case 1:
            return equation.isEmpty() ? equation : QString(equation).remove(Uniform(0, last), 1);
        case 2: {
            if (equation.isEmpty())
                return equation;
            // The copy lands beside its original: a doubled "*" turns a product into a power, a
            // doubled "w" turns bw into an unknown name.
            const int doubled = Uniform(0, last);
            return QString(equation).insert(doubled, equation.at(doubled));
        }
        case 3:
            return QString(equation).insert(
                at, QString::fromUtf8(RobustnessFragments[Uniform(0, std::size(RobustnessFragments) - 1)]));
        case 4: {
            // Up to 20 copies of a piece of up to 400 characters go in. mid() stops at the end of
            // the text, and an empty text stays empty.
            const int start = Uniform(0, last);
            return QString(equation).insert(at, equation.mid(start, Uniform(1, 400)).repeated(Uniform(1, 20)));
        }
        case 5: {
            // The closing parentheses match the opening ones only when the second draw equals
            // depth, so most results are unbalanced as well as deep.
            const int depth = Uniform(1, 400);
            return QString(depth, QLatin1Char('(')) + equation + QString(Uniform(0, depth), QLatin1Char(')'));
        }
        default: {
            // The lengths lie around the largest double, about 1.8e308: 308 nines still fit and
            // 309 do not; a 1 with 308 zeros fits and one with 309 does not.
            const QString digits = Uniform(0, 1) ? QString(Uniform(300, 400), QLatin1Char('9'))
                                                 : QStringLiteral("1") + QString(Uniform(0, 320), QLatin1Char('0'));
            return QString(equation).insert(at, digits);
        }
        }
    }

    std::mt19937 m_random;
};

// The counts run over all rounds of a test. An empty text raises neither of them.
struct EquationOutcome
{
    int valid = 0;
    int faulty = 0;
};

// The fault lies in the text and names what stands there.
void CheckFaultPlace(const QString &text, const TEquationFault &fault)
{
    const std::string where = text.toStdString();
    ASSERT_FALSE(fault.Message.isEmpty()) << where;
    ASSERT_FALSE(fault.Expected.isEmpty()) << where;
    // This comes first because the fault of an overlong text lies at the limit and names a length,
    // not a symbol that could be compared with the text.
    if (text.size() > TCompiledEquation::MaxLength) {
        ASSERT_EQ(fault.Offset, TCompiledEquation::MaxLength) << where;
        return;
    }
    ASSERT_GE(fault.Offset, 0) << where;
    ASSERT_LE(fault.Offset, text.size()) << where;
    // The kinds of Found are told apart by their English words, so the caller must have loaded the
    // shipped translation.
    if (fault.Found == QLatin1String("the end of the equation")) {
        ASSERT_EQ(fault.Offset, text.size()) << where;
    } else if (fault.Found.startsWith(QLatin1Char('"'))) {
        // The symbol in quotes is the text's from the offset on.
        ASSERT_TRUE(text.mid(fault.Offset).startsWith(fault.Found.mid(1, fault.Found.size() - 2)))
            << where << " at " << fault.Offset << ": " << fault.Found.toStdString();
    } else if (fault.Found.startsWith(QLatin1String("the character U+"))) {
        // The prefix has 16 characters; the rest is the code in hexadecimal, as in U+0009 for a
        // tab.
        ASSERT_EQ(fault.Found.mid(16).toInt(nullptr, 16), text.at(fault.Offset).unicode()) << where;
    } else {
        // An operand of the wrong type: the offset is its first character.
        ASSERT_TRUE(fault.Found == QLatin1String("a number") || fault.Found == QLatin1String("a Boolean"))
            << where << ": " << fault.Found.toStdString();
        ASSERT_LT(fault.Offset, text.size()) << where;
        ASSERT_NE(text.at(fault.Offset), QLatin1Char(' ')) << where;
    }
}

void CheckEquation(const QString &text, const FakeEquationQuantities &horse, EquationOutcome &outcome)
{
    const TCompiledEquation equation(text);
    const std::string where = text.toStdString();
    ASSERT_EQ(equation.IsValid(), !text.isEmpty() && !equation.Fault()) << where;
    const QString blanks(3, QLatin1Char(' '));
    // An empty text becomes three blanks here, which is a fault, but neither has a value, so the
    // comparison of the values still holds.
    const TCompiledEquation shifted(blanks + text);
    if (equation.Fault()) {
        ++outcome.faulty;
        // A failed ASSERT leaves only the function it stands in; without this wrapper the checks
        // would go on after a failure inside CheckFaultPlace.
        ASSERT_NO_FATAL_FAILURE(CheckFaultPlace(text, *equation.Fault()));
        ASSERT_FALSE(equation.Evaluate(horse, QStringLiteral("Energy")).has_value()) << where;
        // Three blanks more may push the text over the limit, and then its fault would be the
        // length instead of the one compared here.
        if (text.size() + blanks.size() <= TCompiledEquation::MaxLength) {
            ASSERT_TRUE(shifted.Fault().has_value()) << where;
            ASSERT_EQ(shifted.Fault()->Offset, equation.Fault()->Offset + blanks.size()) << where;
            ASSERT_EQ(shifted.Fault()->Message, equation.Fault()->Message) << where;
        }
        return;
    }
    if (equation.IsValid())
        ++outcome.valid;
    // The fake horse has a fetus value for Energy and none for Calcium, so equations with fetus
    // are tried both ways.
    for (const char *nutrient : {"Energy", "Calcium"}) {
        const std::optional<double> value = equation.Evaluate(horse, QLatin1String(nutrient));
        if (value) {
            ASSERT_TRUE(std::isfinite(*value)) << where;
        }
        if (text.size() + blanks.size() <= TCompiledEquation::MaxLength) {
            // Two empty optionals are equal too; two numbers must agree exactly, without
            // tolerance.
            ASSERT_EQ(shifted.Evaluate(horse, QLatin1String(nutrient)), value) << where << " for " << nutrient;
        }
    }
}

TEST(CompiledEquationRobustness, MutatedRealEquationsEndSoundly)
{
    TestContext test; // the faults are read in the shipped English words
    ASSERT_TRUE(UseShippedTranslation(test.context));
    EquationMutator mutator(20261212);
    EquationOutcome outcome;
    for (int round = 0; round < 4000; ++round) {
        // The nine equations take turns, so each is mutated in at least 444 of the 4000 rounds.
        const QString text =
            mutator.Mutate(QString::fromUtf8(RobustnessRealEquations[round % std::size(RobustnessRealEquations)]));
        CheckEquation(text, mutator.Horse(), outcome);
        if (HasFatalFailure())
            return;
    }
    // The mutations leave both valid and broken equations, so both roads were taken.
    EXPECT_GT(outcome.valid, 100);
    EXPECT_GT(outcome.faulty, 100);
}

TEST(CompiledEquationRobustness, RandomTextsEndSoundly)
{
    TestContext test; // the faults are read in the shipped English words
    ASSERT_TRUE(UseShippedTranslation(test.context));
    EquationMutator mutator(4711);
    EquationOutcome outcome;
    for (int round = 0; round < 2000; ++round) {
        CheckEquation(mutator.RandomText(), mutator.Horse(), outcome);
        if (HasFatalFailure())
            return;
    }
    // No number of valid equations is asked for, since random characters seldom form one.
    EXPECT_GT(outcome.faulty, 0);
}

TEST(CompiledEquationRobustness, UnmutatedRealEquationsHaveValues)
{
    const FakeEquationQuantities horse;
    for (const char *text : RobustnessRealEquations) {
        const TCompiledEquation equation(QString::fromUtf8(text));
        EXPECT_TRUE(equation.IsValid()) << text << ": " << equation.Error().toStdString();
        EXPECT_TRUE(equation.Evaluate(horse, QStringLiteral("Energy")).has_value()) << text;
    }
}

} // namespace
