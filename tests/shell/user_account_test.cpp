/*
 * Checks that a user account survives a save and a load, and that an absent, broken or partly
 * unusable file leaves zeros in place of what could not be read. The tests load from a temporary
 * root with LoadUserAccount and compare the fields; for a faulty file they also look at what the
 * prompter told the user.
 */
#include "shell/user_account.h"
#include "support/temp_data_root.h"
#include "support/test_context.h"
#include "support/shipped_translation.h"

#include <QFileInfo>
#include <gtest/gtest.h>

TEST(UserAccount, NoFileMeansNoAccount)
{
    TestContext test;
    TempDataRoot root;
    const TUserAccount account = LoadUserAccount(root.path());
    EXPECT_EQ(account.UserID, 0);
    EXPECT_FALSE(account.HasUserID());
    EXPECT_TRUE(account.UserName.isEmpty());
    EXPECT_EQ(account.Country, 0);
}

TEST(UserAccount, KeepsIdNameAndCountry)
{
    TestContext test;
    TempDataRoot root;
    TUserAccount account;
    account.UserID = 4711;
    // Letters outside ASCII and the XML markup characters & < > must come back unchanged.
    account.UserName = QStringLiteral("Ørjan & <Söderström>");
    account.Country = 46;
    ASSERT_TRUE(SaveUserAccount(account, root.path()));
    const TUserAccount read = LoadUserAccount(root.path());
    EXPECT_EQ(read.UserID, 4711);
    EXPECT_EQ(read.UserName, account.UserName);
    EXPECT_EQ(read.Country, 46);
}

TEST(UserAccount, ADamagedFileIsMovedAsideAndGivesNoAccount)
{
    TestContext test;
    TempDataRoot root;
    // The text breaks off inside the closing tag, so the 12 already written there must not come
    // back as the ID.
    root.write(TUserAccount::FileName, "<UserAccount><UserID>12</Use");
    EXPECT_EQ(LoadUserAccount(root.path()).UserID, 0);
    EXPECT_TRUE(test.prompter.toldUser(TUserAccount::FileName));
    EXPECT_TRUE(root.exists(TUserAccount::FileName + QStringLiteral("_Error")));
}

// An ID or country that is no whole number within its range stays 0 and is told with the file and
// the element; the rest of the account is read.
TEST(UserAccount, ANumberOutOfItsRangeIsToldAndTheRestIsRead)
{
    // Each row changes one number at most: "99999999999" is too large for a 32-bit int, "12abc"
    // has digits followed by letters, and 2147483647 fits an int but is still refused as a
    // country.
    const struct
    {
        const char *userID;
        const char *country;
        int readID;
        int readCountry;
        const char *told; // empty for nothing told
    } cases[] = {
        {"4711", "46", 4711, 46, ""},
        {"0", "0", 0, 0, ""},
        {"-5", "46", 0, 46, "UserID: \"-5\""},
        {"99999999999", "46", 0, 46, "UserID: \"99999999999\""},
        {"12abc", "46", 0, 46, "UserID: \"12abc\""},
        {"4711", "-1", 4711, 0, "Country: \"-1\""},
        {"4711", "2147483647", 4711, 0, "Country: \"2147483647\""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.userID) + " " + c.country);
        // Made anew for each row, so a message told for one row cannot satisfy or fail the next.
        TestContext test;
        ASSERT_TRUE(UseShippedTranslation(test.context));
        TempDataRoot root;
        // The name is Base64 for "Kari" and stands between the two numbers, so reading it shows
        // that a refused UserID does not end the reading.
        root.write(TUserAccount::FileName,
                   QByteArray("<UserAccount><UserID>") + c.userID + "</UserID><UserName>S2FyaQ==</UserName><Country>"
                       + c.country + "</Country></UserAccount>");
        const TUserAccount account = LoadUserAccount(root.path());
        EXPECT_EQ(account.UserID, c.readID);
        EXPECT_EQ(account.Country, c.readCountry);
        EXPECT_EQ(account.UserName, QStringLiteral("Kari"));
        if (*c.told) {
            EXPECT_TRUE(test.prompter.toldUser(QLatin1String(c.told)));
            EXPECT_TRUE(test.prompter.toldUser(TUserAccount::FileName));
        } else {
            EXPECT_TRUE(test.prompter.messages().empty());
        }
    }
}
