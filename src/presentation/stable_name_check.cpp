/*
 * Judges a typed stable name by a chain of tests in which the first match decides, and words the
 * message for a name that is taken. The tests work on the trimmed name, but only the verdict is
 * returned, so a caller that stores the name has to trim it itself.
 */
#include "presentation/stable_name_check.h"

#include "foundation/file_names.h"
#include "foundation/translate_text.h"

#include <algorithm>

StableNameVerdict CheckStableName(const QString &currentName, const QString &typedName, const QStringList &stableNames)
{
    const QString name = typedName.trimmed();
    if (name == currentName)
        return StableNameVerdict::Unchanged;
    // Must come after the exact comparison, because the list includes the stable's own name. With
    // "Star" as the current name, "Star" is unchanged but "star" counts as existing.
    if (stableNames.contains(name, Qt::CaseInsensitive))
        return StableNameVerdict::Exists;
    if (name.isEmpty())
        return StableNameVerdict::Empty;
    if (std::any_of(name.begin(), name.end(), IsIllegalFileNameChar))
        return StableNameVerdict::Illegal;
    return StableNameVerdict::Accepted;
}

QString StableNameExistsMessage()
{
    return TranslateText(QStringLiteral("ErrorTxt")) + QLatin1Char(' ') + TranslateText(QStringLiteral("StableNameTxt"))
        + QLatin1Char(' ') + TranslateTextLowerFirst(QStringLiteral("ExistsTxt")) + QStringLiteral(". ")
        + TranslateText(QStringLiteral("ChangeTxt")) + QLatin1Char(' ')
        + TranslateTextLowerFirst(QStringLiteral("StableNameTxt"));
}
