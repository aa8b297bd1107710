#pragma once

#include <QString>

// The text when it has at most maxLength characters; otherwise its start closed by "…", the two
// together maxLength characters long. A character outside the basic plane is never split.
QString ShortenedText(const QString &text, qsizetype maxLength);
