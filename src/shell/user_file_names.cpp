/*
 * Sorts file names by their text alone, without looking at the disk, into the user's fixed data
 * files, feed files and leftovers of saves.
 */
#include "shell/user_file_names.h"

#include "foundation/contacts.h"
#include "shell/user_account.h"
#include "shell/vandrel_classes.h"

#include <QRegularExpression>
#include <QStringList>

bool IsUserDataFileName(const QString &name)
{
    static const QStringList names = {QStringLiteral("UserData.xml"),
                                      TVandrelClasses::UserPreferencesFileName,
                                      QStringLiteral("UserSettings.xml"),
                                      TVandrelClasses::UserBreedsFileName,
                                      TVandrelClasses::UserTreatmentsFileName,
                                      TContacts::ContactsFileName(),
                                      QStringLiteral("UserNutrientInformation.xml"),
                                      TUserAccount::FileName};
    // The comparison heeds case: "userdata.xml" is not found, unlike the feed names below.
    return names.contains(name);
}

// The length test refuses a bare ".xml".
bool IsFeedsFileName(const QString &name)
{
    // The feed folder's reading takes "*.xml" in any case of the letters; so does the backup.
    return name.size() > 4 && name.endsWith(QStringLiteral(".xml"), Qt::CaseInsensitive);
}

bool IsSaveLeftoverName(const QString &name, QString *savedFile)
{
    // "UserData.xml.aB3x9Z" gives "UserData.xml" as group 1; a "UserData.xml.bak_" copy fails, as
    // the underscore is outside the suffix's characters.
    static const QRegularExpression leftover(
        QStringLiteral("^(.+\\.[xX][mM][lL]|UserData\\.\\$\\$\\$)\\.([A-Za-z0-9]{6}|tmp)$"));
    const QRegularExpressionMatch match = leftover.match(name);
    if (!match.hasMatch())
        return false;
    // Null is allowed; without a match the caller's string stays untouched.
    if (savedFile)
        *savedFile = match.captured(1);
    return true;
}
