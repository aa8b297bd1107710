/*
 * Asks for another name until an imported item has one that is free, or until the user ends the
 * task.
 */
#include "presentation/import_name_question.h"

#include "foundation/app_context.h"
#include "foundation/file_names.h"
#include "foundation/message_dialogs.h"
#include "foundation/prompter.h"
#include "foundation/translate_text.h"

std::optional<QString> AskFreeImportName(const QString &name, const std::function<bool(const QString &)> &isTaken,
                                         const char *nameKindKey, const char *terminateCaptionKey)
{
    QString candidate = name;
    // Each accepted name is tested here again. If "Barn" is taken and the user enters "Barn2",
    // which is taken too, the next question starts from "Barn2".
    while (isTaken(candidate)) {
        const std::optional<QString> edited =
            UserPrompter().editString(TranslateKey("DuplicatesTxt") + QStringLiteral(": ") + TranslateKey(nameKindKey),
                                      candidate + QStringLiteral(": \r\n") + TranslateKey("NameExistsTxt")
                                          + QStringLiteral(". ") + TranslateKey("RenameTxt"),
                                      candidate);
        if (!edited) {
            if (YesNoDialog(TranslateKey(terminateCaptionKey), QString(),
                            TranslateKey("TerminateTaskTxt") + QLatin1Char('?'))
                == mrYes)
                return std::nullopt;
            // The candidate is unchanged, so the same question returns.
            continue;
        }
        // An empty or illegal name would name no file of its own: the question comes again.
        if (edited->trimmed().isEmpty() || !IsLegalFileName(*edited))
            continue;
        candidate = *edited;
    }
    // A name that was free at the start arrives here without the legality test, which covers only
    // edited names.
    return candidate;
}
