// The user's account file ("UserAccount.xml" in the user-data folder), read at start. Reading never
// changes the file (a damaged one is set aside as it was); an account read is written, read and
// written again with the same bytes, and its name comes back exactly.
#include "fuzz_environment.h"
#include "fuzz_user_files.h"

#include "foundation/preferences.h"
#include "shell/user_account.h"

#include <QDir>
#include <QFile>

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzEnvironment::Get();
    const QString folder = TPreferences::UserDataFolder();
    const QString path = QDir(folder).filePath(TUserAccount::FileName);
    FuzzEnvironment::Get().WriteAt(path, data, size);

    const TUserAccount account = LoadUserAccount(folder);
    RequireKeptAsItWas("user account", path, FuzzBytes(data, size));

    TUserAccount again;
    RequireSameRoundTrip(
        "user account", path, [&](const QString &) { return bool(SaveUserAccount(account, folder)); },
        [&](const QString &) {
            again = LoadUserAccount(folder);
            return bool(SaveUserAccount(again, folder));
        });
    if (again.UserID != account.UserID || again.UserName != account.UserName || again.Country != account.Country) {
        std::fprintf(stderr, "user account: the account read back differs from the one written\n");
        std::abort();
    }
    RemoveFilesSetAside(path);
    QFile::remove(path);
    return 0;
}
