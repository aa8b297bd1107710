#include "support/scripted_prompter.h"

#include <gtest/gtest.h>

ScriptedPrompter::~ScriptedPrompter()
{
    for (const Step &step : m_script)
        ADD_FAILURE() << "the program never asked: " << step.text.toStdString();
}

ScriptedPrompter &ScriptedPrompter::expectQuestion(const QString &textPart, int result)
{
    m_script.push_back({Step::Question, textPart, result});
    return *this;
}

ScriptedPrompter &ScriptedPrompter::expectFolderChoice(const QString &folder)
{
    m_script.push_back({Step::Folder, folder, 0});
    return *this;
}

void ScriptedPrompter::showMessage(const QString &text)
{
    m_messages.push_back(text);
}

int ScriptedPrompter::ask(const PromptQuestion &question)
{
    m_questions.push_back(question);
    const QString asked = question.title + QLatin1Char('\n') + question.text;
    if (m_script.empty() || m_script.front().kind != Step::Question) {
        ADD_FAILURE() << "unexpected question: " << asked.toStdString();
        return question.closedResult;
    }
    const Step step = m_script.front();
    m_script.pop_front();
    EXPECT_TRUE(asked.contains(step.text)) << "question \"" << asked.toStdString()
                                           << "\" lacks \"" << step.text.toStdString() << "\"";
    return step.result;
}

QString ScriptedPrompter::chooseFolder(const QString &title)
{
    if (m_script.empty() || m_script.front().kind != Step::Folder) {
        ADD_FAILURE() << "unexpected folder choice: " << title.toStdString();
        return {};
    }
    const QString folder = m_script.front().text;
    m_script.pop_front();
    return folder;
}

bool ScriptedPrompter::toldUser(const QString &textPart) const
{
    for (const QString &message : m_messages) {
        if (message.contains(textPart))
            return true;
    }
    return false;
}
