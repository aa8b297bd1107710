#include "shell/user_account.h"
#include "support/temp_data_root.h"
#include "support/test_context.h"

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
    root.write(TUserAccount::FileName, "<UserAccount><UserID>12</Use");
    EXPECT_EQ(LoadUserAccount(root.path()).UserID, 0);
    EXPECT_TRUE(test.prompter.toldUser(TUserAccount::FileName));
    EXPECT_TRUE(root.exists(TUserAccount::FileName + QStringLiteral("_Error")));
}
