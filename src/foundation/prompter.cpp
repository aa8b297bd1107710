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

QStringList LogPrompter::chooseFilesToOpen(const QString &, const QString &, const QString &)
{
    return {};
}

QString LogPrompter::chooseFileToOpen(const QString &, const QString &, const QString &)
{
    return {};
}

QString LogPrompter::chooseFileToSave(const QString &, const QString &, const QString &)
{
    return {};
}

std::optional<QString> LogPrompter::editString(const QString &caption, const QString &explanation, const QString &)
{
    qWarning().noquote() << caption << explanation;
    return std::nullopt;
}

int LogPrompter::pickFromList(const QString &caption, const QStringList &)
{
    qWarning().noquote() << caption;
    return -1;
}

std::optional<QString> LogPrompter::editMemo(const QString &caption, const QString &, QString &)
{
    qWarning().noquote() << caption;
    return std::nullopt;
}

std::optional<QDate> LogPrompter::inputDate(const QString &caption, const QDate &)
{
    qWarning().noquote() << caption;
    return std::nullopt;
}

void LogPrompter::showStrings(const QString &caption, const QStringList &lines)
{
    qWarning().noquote() << caption;
    for (const QString &line : lines)
        qWarning().noquote() << line;
}
