#include "foundation/prompter.h"

#include <QDebug>

namespace {
QString TitleAndText(const QString &title, const QString &text)
{
    return title + QLatin1Char(' ') + text;
}
} // namespace

void Prompter::showMessageOfKind(const QString &, const QString &text)
{
    showMessage(text);
}

int Prompter::ask(const PromptQuestion &question)
{
    Unanswered(TitleAndText(question.title, question.text));
    return question.closedResult;
}

QString Prompter::chooseFolder(const QString &title)
{
    Unanswered(title);
    return {};
}

QStringList Prompter::chooseFilesToOpen(const QString &title, const QString &, const QString &)
{
    Unanswered(title);
    return {};
}

QString Prompter::chooseFileToOpen(const QString &title, const QString &, const QString &)
{
    Unanswered(title);
    return {};
}

QString Prompter::chooseFileToSave(const QString &title, const QString &, const QString &)
{
    Unanswered(title);
    return {};
}

std::optional<QString> Prompter::editString(const QString &caption, const QString &explanation, const QString &)
{
    Unanswered(TitleAndText(caption, explanation));
    return std::nullopt;
}

int Prompter::pickFromList(const QString &caption, const QStringList &)
{
    Unanswered(caption);
    return -1;
}

std::optional<QString> Prompter::editMemo(const QString &caption, const QString &, QString &)
{
    Unanswered(caption);
    return std::nullopt;
}

std::optional<QDate> Prompter::inputDate(const QString &caption, const QDate &)
{
    Unanswered(caption);
    return std::nullopt;
}

void Prompter::showStrings(const QString &caption, const QStringList &)
{
    Unanswered(caption);
}

void Prompter::Unanswered(const QString &) {}

void LogPrompter::showMessage(const QString &text)
{
    qWarning().noquote() << text;
}

void LogPrompter::showStrings(const QString &caption, const QStringList &lines)
{
    qWarning().noquote() << caption;
    for (const QString &line : lines)
        qWarning().noquote() << line;
}

void LogPrompter::Unanswered(const QString &asked)
{
    qWarning().noquote() << asked;
}
