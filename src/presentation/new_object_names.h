#pragma once

#include <QString>
#include <QStringList>

// What a name typed for a new feed list or feed mix amounts to.
enum class NewNameVerdict {
    Accepted,
    Empty,   // nothing but blanks
    Illegal, // holds a character a file name may not hold
    Exists,  // a list of that name exists, ignoring letter case, or would share its file
};

// The typed name without surrounding blanks, checked against the names of every feed list the
// user has (tree lists, stable feed lists and quick lists).
NewNameVerdict CheckNewFeedListName(const QString &typedName, const QStringList &feedListNames);

// The first free name for a new stable: the base without its trailing digits followed by the
// first of 1, 2, 3, ... that no stable name contains as a part (so "My stable12" blocks
// "My stable1") and that no stable name equals ignoring letter case or after making both legal
// file names (the stable's files and report folder take that form).
QString FirstFreeStableName(const QString &baseName, const QStringList &stableNames);
