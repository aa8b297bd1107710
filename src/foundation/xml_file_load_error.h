#pragma once

#include <QString>

// The shared reaction to an XML file that does not parse. Moves the file aside to its full path
// with "_Error" appended ("Contacts.xml_Error"), so the damaged file does not stay under its own
// name; when an earlier error file holds that name, it is kept and the file takes a dated free
// name beside it (DatedFreeFileName). Returns the message for the user: the file,
// the parser's message and where the damaged file now is (or, when it could not be moved, that
// it could not and where it still is). The caller shows the message and falls back.
QString XMLFileLoadError(const QString &fullPath, const QString &parserMessage);

// The same message for a file that is moved aside to errorPath, a name no file has yet
// (DatedFreeFileName): an earlier error file is never replaced. moved tells whether the file
// left its name (the caller then knows the file still lies under its own name when it did not).
QString XMLFileLoadErrorMovedTo(const QString &fullPath, const QString &parserMessage, const QString &errorPath,
                                bool *moved = nullptr);
