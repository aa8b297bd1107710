#pragma once

#include "foundation/operation_result.h"

#include <QString>

// The program's plain message and its questions. Results are modal results: mrYes 6, mrNo 7,
// mrCancel 2, and mrNotRun 8 when the question was not answered with one of its buttons.

// A plain message with one OK button.
void ShowClassicMessage(const QString &message);
// The same for a message of which many of one kind may come in a row (Prompter::showMessageOfKind).
void ShowClassicMessageOfKind(const QString &kind, const QString &message);
// Shows the message of a failed result; nothing for a success.
void ShowFailure(const OperationResult &result);

// A notice with one "Continue" button. The caption is the translation of captionKey, or of
// "VandrelTxt" when the key is empty; title and text are shown as given. Always returns mrNotRun.
int ContinueDialog(const QString &captionKey, const QString &title, const QString &text);

// Caption, title and text as given. Yes 6, No 7; Escape or closing the window answers No.
int YesNoDialog(const QString &caption, const QString &title, const QString &text);
// Caption, title and text as given. Yes 6, Cancel 2; Escape or closing the window answers Cancel.
int YesCancelDialog(const QString &caption, const QString &title, const QString &text);
// Caption and text are translated from their keys, the title is shown as given.
// Yes 6, No 7, Cancel 2; closing without an answer is Cancel.
int YesNoCancelDialog(const QString &captionKey, const QString &title, const QString &textKey);
