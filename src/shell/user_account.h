#pragma once

#include "foundation/operation_result.h"

#include <QString>

// The user's account on the web service: the numeric user ID (0: no account), the user name and
// the country the user lives in. It is kept in "UserAccount.xml" in the user-data folder:
//   <UserAccount><UserID>..</UserID><UserName>(Base64)</UserName><Country>..</Country></UserAccount>
// No file means no account.
struct TUserAccount
{
    static inline const QString FileName = QStringLiteral("UserAccount.xml");

    int UserID = 0;
    QString UserName;
    int Country = 0;

    bool HasUserID() const { return UserID != 0; }
};

// The account of the file in userDataFolder. A missing file gives no account; a file that does not
// parse is moved aside and told to the user, and gives no account; an ID or country that is not a
// whole number within its range (OutsideRange::ServiceNumber, CountryCode) stays 0 and is told with
// the file's name and the element.
TUserAccount LoadUserAccount(const QString &userDataFolder);
// Writes the account file into userDataFolder; a failed write keeps the old file.
OperationResult SaveUserAccount(const TUserAccount &account, const QString &userDataFolder);

// What a window of the web service that only a user with an account may use says to a user without
// one: the service's name, then that it is not available (on line with a user ID only).
QString UserIDOnlyNote(const QString &serviceName);
