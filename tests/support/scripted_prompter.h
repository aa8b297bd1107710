#pragma once

#include "foundation/prompter.h"

#include <deque>
#include <vector>

// Answers the program's questions from a script. A question that the script does not expect, or
// whose text lacks the expected words, fails the test; so does an answer left over at the end.
// Messages are recorded so that tests can check what the user was told.
class ScriptedPrompter : public Prompter
{
public:
    ~ScriptedPrompter() override;

    // The next question must contain textPart in its title or text; it is answered with result.
    ScriptedPrompter &expectQuestion(const QString &textPart, int result);
    // The next folder choice is answered with folder (empty: cancelled).
    ScriptedPrompter &expectFolderChoice(const QString &folder);

    void showMessage(const QString &text) override;
    int ask(const PromptQuestion &question) override;
    QString chooseFolder(const QString &title) override;

    const std::vector<QString> &messages() const { return m_messages; }
    const std::vector<PromptQuestion> &questions() const { return m_questions; }
    // True when a recorded message contains the text.
    bool toldUser(const QString &textPart) const;
    void clearMessages() { m_messages.clear(); }

private:
    struct Step
    {
        enum Kind { Question, Folder } kind;
        QString text;
        int result = 0;
    };
    std::deque<Step> m_script;
    std::vector<QString> m_messages;
    std::vector<PromptQuestion> m_questions;
};
