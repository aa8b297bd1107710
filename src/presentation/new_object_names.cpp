/*
 * Settles names for new feed lists and new stables against those already in use. One function
 * judges a typed name and returns a verdict; the other makes up a free name by counting upwards.
 */
#include "presentation/new_object_names.h"

#include "foundation/file_names.h"
#include "nutrition/feed_list.h"

#include <algorithm>

NewNameVerdict CheckNewFeedListName(const QString &typedName, const QStringList &feedListNames)
{
    const QString name = typedName.trimmed();
    if (name.isEmpty())
        return NewNameVerdict::Empty;
    // The trimmed name is tested, so blanks around it count for nothing here or in the comparison
    // below.
    if (std::any_of(name.begin(), name.end(), IsIllegalFileNameChar))
        return NewNameVerdict::Illegal;
    if (feedListNames.contains(name, Qt::CaseInsensitive) || TFeedList::FeedListNameTaken(name, feedListNames))
        return NewNameVerdict::Exists;
    return NewNameVerdict::Accepted;
}

QString FirstFreeStableName(const QString &baseName, const QStringList &stableNames)
{
    QString base = baseName;
    while (!base.isEmpty() && base.back().isDigit())
        base.chop(1);
    // Ends because a finite list blocks finitely many numbers.
    for (int n = 1;; ++n) {
        const QString candidate = base + QString::number(n);
        const bool blocked = std::any_of(stableNames.begin(), stableNames.end(), [&](const QString &name) {
            return name.contains(candidate) || LegalFileNamesClash(name, candidate);
        });
        if (!blocked)
            return candidate;
    }
}
