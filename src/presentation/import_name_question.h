#pragma once

#include <QString>
#include <functional>
#include <optional>

// The name an imported feed list or stable takes when its own is taken: the string-edit dialog
// asks for another (caption T("DuplicatesTxt") + ": " + T(nameKindKey), explanation
// name + ": " + "\r\n" + T("NameExistsTxt") + ". " + T("RenameTxt")), again and again until the
// name given is free and a legal file name (an illegal one is told). Cancel asks whether to end
// the task (caption T(terminateCaptionKey), "Terminate task?"): Yes gives none, No asks again for
// the name. A name that is free from the start is taken without a question.
std::optional<QString> AskFreeImportName(const QString &name, const std::function<bool(const QString &)> &isTaken,
                                         const char *nameKindKey, const char *terminateCaptionKey);
