#pragma once

#include <QString>
#include <QStringList>

// What a new stable name typed by the user amounts to, looked at without surrounding blanks.
enum class StableNameVerdict {
    Unchanged, // the stable's own name
    Accepted,  // a free, legal name
    Exists,    // another stable's name, or the own name in another letter case
    Illegal,   // holds a character a file name may not hold
    Empty,
};

// stableNames are the names of every stable, this one's included; they compare without regard to
// letter case.
StableNameVerdict CheckStableName(const QString &currentName, const QString &typedName, const QStringList &stableNames);

// The message for a name that exists: "Error Stable name exists. Change stable name" in the
// user's language.
QString StableNameExistsMessage();
