#include "foundation/held_messages_prompter.h"

#include "foundation/app_context.h"

void ShowHeldMessage(const HeldMessage &message)
{
    if (message.kind.isEmpty())
        UserPrompter().showMessage(message.text);
    else
        UserPrompter().showMessageOfKind(message.kind, message.text);
}

void HeldMessagesPrompter::showMessage(const QString &text)
{
    m_messages.push_back({QString(), text});
}

void HeldMessagesPrompter::showMessageOfKind(const QString &kind, const QString &text)
{
    m_messages.push_back({kind, text});
}

QStringList HeldMessagesPrompter::messages() const
{
    QStringList texts;
    texts.reserve(qsizetype(m_messages.size()));
    for (const HeldMessage &message : m_messages)
        texts << message.text;
    return texts;
}

// Every question, and the text-list window, which is a window too: the work waits for the main
// thread, where the user can answer.
void HeldMessagesPrompter::Unanswered(const QString &)
{
    throw QuestionOffMainThread();
}
