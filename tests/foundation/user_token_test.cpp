#include "foundation/user_token.h"
#include "foundation/web_service_settings.h"
#include "support/test_context.h"
#include "support/test_tokens.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {
bool isLowerHex(const QString &text)
{
    static const QRegularExpression hex(QStringLiteral("^[0-9a-f]*$"));
    return hex.match(text).hasMatch();
}

class UserTokenTest : public ::testing::Test
{
protected:
    UserTokenTest() { UseTestWebService(test.context.webService); }

    const WebServiceSettings &settings() const { return test.context.webService; }
    QByteArray decodeService(const QString &token, int keyIndex) const
    {
        return DecodeTestToken(token, settings().ScrambleTable, TokenKey(keyIndex));
    }

    TestContext test;
};
} // namespace

TEST_F(UserTokenTest, ScrambleTokenMatchesAWorkedExample)
{
    // a^S^k = 0x59, b^e^k = 0x6c chained to 0x35, c^r^k = 0x7a chained to 0x4f, d^v^k = 0x79
    // chained to 0x36; each pair is written second character first.
    EXPECT_EQ(ScrambleToken(QStringLiteral("abcd"), QStringLiteral("k")), QStringLiteral("3559364f"));
}

TEST_F(UserTokenTest, OddTextDropsItsLastCharacter)
{
    for (int n : {1, 3, 7, 39}) {
        const QString text(n, QLatin1Char('x'));
        const QString token = ScrambleToken(text, TokenKey(0));
        EXPECT_EQ(token.size(), 2 * (n - 1)) << n;
        EXPECT_EQ(token, ScrambleToken(text.left(n - 1), TokenKey(0))) << n;
    }
}

TEST_F(UserTokenTest, ServiceTokenDecodesToThePaddedTextWithTheKeyOfItsIndex)
{
    struct Case
    {
        int keyIndex;
        int keyNumber; // which of the four keys
    };
    for (const Case &c : {Case{0, 0}, Case{1, 1}, Case{2, 2}, Case{4, 3}}) {
        const QString token = ServiceToken(QStringLiteral("12345"), c.keyIndex);
        EXPECT_EQ(token.size(), 24) << c.keyIndex;
        EXPECT_TRUE(isLowerHex(token)) << token.toStdString();
        const QByteArray decoded =
            DecodeTestToken(token, settings().ScrambleTable, settings().TokenKeys[size_t(c.keyNumber)]);
        EXPECT_EQ(decoded.size(), 12);
        EXPECT_EQ(decoded.mid(4), "00012345") << "key index " << c.keyIndex;
    }
}

TEST_F(UserTokenTest, ServiceTokenDoesNotPadALongText)
{
    const QString token = ServiceToken(QStringLiteral("1234567890"), 0);
    EXPECT_EQ(decodeService(token, 0).mid(4), "1234567890");
}

TEST_F(UserTokenTest, KeyIndexThreeScramblesTheTextAsItIs)
{
    const QString token = ServiceToken(QStringLiteral("abc:de"), 3);
    EXPECT_EQ(token.size(), 12);
    EXPECT_EQ(decodeService(token, 3), "abc:de");
    EXPECT_EQ(TokenKey(3), TokenKey(2));
}

TEST_F(UserTokenTest, UnknownKeyIndexGivesNoToken)
{
    for (int keyIndex : {-1, 5, 9}) {
        EXPECT_TRUE(ServiceToken(QStringLiteral("12345"), keyIndex).isEmpty()) << keyIndex;
        EXPECT_TRUE(TokenKey(keyIndex).isEmpty()) << keyIndex;
    }
}

TEST_F(UserTokenTest, TwoTokensOfOneUserDifferButDecodeToTheSameID)
{
    const QString first = UserToken(1234);
    const QString second = UserToken(1234);
    EXPECT_NE(first, second);
    for (const QString &token : {first, second}) {
        EXPECT_EQ(token.size(), 20);
        EXPECT_EQ(decodeService(token, 2).mid(3), "0001234");
    }
}

TEST_F(UserTokenTest, WebHorseTokensUseTheirOwnTable)
{
    const QString token = WebHorseServiceToken(QStringLiteral("abc1234:99"), 3);
    EXPECT_EQ(DecodeTestToken(token, settings().WebHorseScrambleTable, TokenKey(3)), "abc1234:99");
    EXPECT_NE(DecodeTestToken(token, settings().ScrambleTable, TokenKey(3)), "abc1234:99");
}

TEST_F(UserTokenTest, TokensFollowTheKeysOfTheContext)
{
    const QString before = ScrambleToken(QStringLiteral("abcd"), QStringLiteral("k"));
    test.context.webService.ScrambleTable = QString(40, QLatin1Char('#'));
    EXPECT_NE(ScrambleToken(QStringLiteral("abcd"), QStringLiteral("k")), before);
}

TEST(RandomChars, GivesCodesFrom0To126)
{
    const QString chars = RandomChars(5000);
    ASSERT_EQ(chars.size(), 5000);
    ushort highest = 0;
    for (QChar c : chars)
        highest = qMax(highest, c.unicode());
    EXPECT_LE(highest, 126);
    EXPECT_GE(highest, 120); // 5000 draws reach the top of the range
    EXPECT_TRUE(RandomChars(0).isEmpty());
}
