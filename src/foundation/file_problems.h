#pragma once

#include <QString>
#include <QStringList>

// Tells the user what could not be read in a file that was otherwise read: "ErrorTxt", the file's
// name and the first ten problems, one a line, with the count of the rest. Nothing for none.
void TellFileProblems(const QString &fileName, const QStringList &problems);
