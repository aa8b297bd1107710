#include "foundation/file_problems.h"

#include "foundation/line_end.h"
#include "foundation/message_dialogs.h"
#include "foundation/translate_text.h"

void TellFileProblems(const QString &fileName, const QStringList &problems)
{
    constexpr qsizetype ProblemsShown = 10;
    if (problems.isEmpty())
        return;
    QStringList shown = problems.mid(0, ProblemsShown);
    if (problems.size() > ProblemsShown)
        shown << QStringLiteral("... and %1 more").arg(problems.size() - ProblemsShown);
    ShowClassicMessage(TranslateText(QStringLiteral("ErrorTxt")) + QLatin1Char(' ') + fileName + CRLF + CRLF
                       + shown.join(CRLF));
}
