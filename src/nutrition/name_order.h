#pragma once

#include <QCollator>
#include <QString>
#include <QStringList>

// The order in which names of feeds and feed lists are shown: the default locale's collation,
// ignoring letter case.
QCollator NameCollator();

// Sorts the names in that order. With ignoreRepeats only the first of names that compare equal
// (names that differ only in letter case, for example) is kept.
void SortNames(QStringList &names, bool ignoreRepeats);
