#include "foundation/prompter.h"

#include <QDebug>

void LogPrompter::showMessage(const QString &text)
{
    qWarning().noquote() << text;
}

int LogPrompter::ask(const PromptQuestion &question)
{
    qWarning().noquote() << question.title << question.text;
    return question.closedResult;
}

QString LogPrompter::chooseFolder(const QString &)
{
    return {};
}
