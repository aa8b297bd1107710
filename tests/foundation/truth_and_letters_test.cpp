#include "foundation/truth_and_letters.h"

#include <gtest/gtest.h>

namespace {
TEST(TruthAndLetters, BoolToTrueFalse)
{
    EXPECT_EQ(BoolToTrueFalse(true), "True");
    EXPECT_EQ(BoolToTrueFalse(false), "False");
}

TEST(TruthAndLetters, IsTrueTextAcceptsOnlyTheWordTrue)
{
    for (const char *text : {"True", "TRUE", "true", " true ", "\ttrUe\r\n"})
        EXPECT_TRUE(IsTrueText(QString::fromUtf8(text))) << text;
    for (const char *text : {"False", "Yes", "1", "", "truee", "t rue", "-1"})
        EXPECT_FALSE(IsTrueText(QString::fromUtf8(text))) << text;
    EXPECT_TRUE(IsTrueText(BoolToTrueFalse(true)));
    EXPECT_FALSE(IsTrueText(BoolToTrueFalse(false)));
}

struct CaseChange
{
    const char *text;
    const char *upper;
    const char *lower;
};

void PrintTo(const CaseChange &c, std::ostream *os)
{
    *os << '"' << c.text << '"';
}

class FirstLetter : public ::testing::TestWithParam<CaseChange>
{
};

TEST_P(FirstLetter, ChangesOnlyAsciiLetters)
{
    const QString text = QString::fromUtf8(GetParam().text);
    EXPECT_EQ(UpperCaseFirstLetter(text), QString::fromUtf8(GetParam().upper));
    EXPECT_EQ(LowerCaseFirstLetter(text), QString::fromUtf8(GetParam().lower));
}

INSTANTIATE_TEST_SUITE_P(TruthAndLetters, FirstLetter,
                         ::testing::Values(CaseChange{"abc", "Abc", "abc"}, CaseChange{"ABC", "ABC", "aBC"},
                                           CaseChange{"z", "Z", "z"}, CaseChange{"A", "A", "a"}, CaseChange{"", "", ""},
                                           CaseChange{"1a", "1a", "1a"},
                                           CaseChange{"\xc3\xa9t\xc3\xa9", "\xc3\xa9t\xc3\xa9", "\xc3\xa9t\xc3\xa9"},
                                           CaseChange{"\xc3\x89t\xc3\xa9", "\xc3\x89t\xc3\xa9", "\xc3\x89t\xc3\xa9"}));

TEST(TruthAndLetters, Blanks)
{
    EXPECT_EQ(Blanks(0), "");
    EXPECT_EQ(Blanks(-2), "");
    EXPECT_EQ(Blanks(3), "   ");
}

TEST(TruthAndLetters, AppendLineBreaksAddsCrLfPairs)
{
    QString text = QStringLiteral("a");
    AppendLineBreaks(text, 0);
    EXPECT_EQ(text, "a");
    AppendLineBreaks(text, 2);
    EXPECT_EQ(text, "a\r\n\r\n");
}

TEST(TruthAndLetters, CharCodeSumAddsUtf16CodeUnits)
{
    EXPECT_EQ(CharCodeSum(QString()), 0);
    EXPECT_EQ(CharCodeSum(QStringLiteral("AB")), 65 + 66);
    // "ő" is U+0151; "😀" is the surrogate pair D83D DE00.
    EXPECT_EQ(CharCodeSum(QString::fromUtf8("\xc5\x91")), 0x151);
    EXPECT_EQ(CharCodeSum(QString::fromUtf8("\xf0\x9f\x98\x80")), 0xD83D + 0xDE00);
    // A long text passes the 32-bit range without overflow.
    EXPECT_EQ(CharCodeSum(QString(40000, QChar(0xFFFF))), qint64(40000) * 0xFFFF);
}
} // namespace
