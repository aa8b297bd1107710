#pragma once

#include <QString>
#include <QtGlobal>
#include <pugixml.hpp>

// The files that hold the stables' document ("UserData.xml", its history file "UserData.$$$" and
// their copies): how they are checked, and how many of the copies set aside are kept.

// The history file of at most this many bytes is no state of the stables the start takes.
constexpr qint64 HistoryFileLeastSize = 1000;

// How many of the copies of one file the start sets aside under one tag are kept.
constexpr int KeptRecoveryCopies = 5;

// Whether the parsed document's element is StableCollection; else why not: the parser's message,
// or the name of another document element.
bool ParsesAsStableCollection(const pugi::xml_document &doc, const pugi::xml_parse_result &parsed, QString *why);

// Whether the whole file parses as a stable collection; stables (when given) is then the number of
// its stables.
bool FileParsesAsStableCollection(const QString &path, QString *why, int *stables = nullptr);

// Whether the two files hold the same bytes: two names of one file, or copies of each other.
bool SameFileContent(const QString &one, const QString &other);

// Removes the oldest of the copies of the file that were set aside under the tag
// (DatedFreeFileName's "<file><tag>_<date and time>"), so that the newest KeptRecoveryCopies stay,
// the copy just made (which the start's message names) always among them. Their age is their time
// on disk: the date in a name is the clock's at the time, and a clock set back or forth would make
// a name say another order.
void RemoveOldSetAsideCopies(const QString &file, const QString &tag, const QString &justMade);
