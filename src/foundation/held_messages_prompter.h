#pragma once

#include "foundation/prompter.h"

#include <vector>

// Thrown by HeldMessagesPrompter when the work asks the user something.
struct QuestionOffMainThread
{
};

// A message held back to be shown later: its text and its kind (Prompter::showMessageOfKind),
// empty for a plain message.
struct HeldMessage
{
    QString kind;
    QString text;
    bool operator==(const HeldMessage &) const = default;
};

// Shows the message through the calling thread's prompter, with its kind.
void ShowHeldMessage(const HeldMessage &message);

// The prompter of a worker thread: it keeps the messages it is given, in order, for the main
// thread to show afterwards. It answers no question: a question throws QuestionOffMainThread, so
// that the work can be done again on the main thread, where the user can answer.
class HeldMessagesPrompter : public Prompter
{
public:
    void showMessage(const QString &text) override;
    void showMessageOfKind(const QString &kind, const QString &text) override;

    // The messages given so far, oldest first.
    const std::vector<HeldMessage> &heldMessages() const { return m_messages; }
    // Their texts.
    QStringList messages() const;

protected:
    void Unanswered(const QString &asked) override;

private:
    std::vector<HeldMessage> m_messages;
};
