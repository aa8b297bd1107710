#include "foundation/held_messages_prompter.h"

void HeldMessagesPrompter::showMessage(const QString &text)
{
    m_messages << text;
}

// Every question, and the text-list window, which is a window too: the work waits for the main
// thread, where the user can answer.
void HeldMessagesPrompter::Unanswered(const QString &)
{
    throw QuestionOffMainThread();
}
