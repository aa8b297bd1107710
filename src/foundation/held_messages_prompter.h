#pragma once

#include "foundation/prompter.h"

// Thrown by HeldMessagesPrompter when the work asks the user something.
struct QuestionOffMainThread
{
};

// The prompter of a worker thread: it keeps the messages it is given, in order, for the main
// thread to show afterwards. It answers no question: a question throws QuestionOffMainThread, so
// that the work can be done again on the main thread, where the user can answer.
class HeldMessagesPrompter : public Prompter
{
public:
    void showMessage(const QString &text) override;

    // The messages given so far, oldest first.
    const QStringList &messages() const { return m_messages; }

protected:
    void Unanswered(const QString &asked) override;

private:
    QStringList m_messages;
};
