#include "foundation/held_messages_prompter.h"

void HeldMessagesPrompter::showMessage(const QString &text)
{
    m_messages << text;
}

int HeldMessagesPrompter::ask(const PromptQuestion &)
{
    throw QuestionOffMainThread();
}

QString HeldMessagesPrompter::chooseFolder(const QString &)
{
    throw QuestionOffMainThread();
}

QStringList HeldMessagesPrompter::chooseFilesToOpen(const QString &, const QString &, const QString &)
{
    throw QuestionOffMainThread();
}

QString HeldMessagesPrompter::chooseFileToOpen(const QString &, const QString &, const QString &)
{
    throw QuestionOffMainThread();
}

QString HeldMessagesPrompter::chooseFileToSave(const QString &, const QString &, const QString &)
{
    throw QuestionOffMainThread();
}

std::optional<QString> HeldMessagesPrompter::editString(const QString &, const QString &, const QString &)
{
    throw QuestionOffMainThread();
}

int HeldMessagesPrompter::pickFromList(const QString &, const QStringList &)
{
    throw QuestionOffMainThread();
}

std::optional<QString> HeldMessagesPrompter::editMemo(const QString &, const QString &, QString &)
{
    throw QuestionOffMainThread();
}

std::optional<QDate> HeldMessagesPrompter::inputDate(const QString &, const QDate &)
{
    throw QuestionOffMainThread();
}

// The text-list window is a window too: the lines wait for the main thread like a question.
void HeldMessagesPrompter::showStrings(const QString &, const QStringList &)
{
    throw QuestionOffMainThread();
}
