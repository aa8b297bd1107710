#include "support/scripted_prompter.h"

#include <gtest/gtest.h>

ScriptedPrompter::~ScriptedPrompter()
{
    for (const Step &step : m_script)
        ADD_FAILURE() << "the program never asked: " << step.text.toStdString();
}

ScriptedPrompter &ScriptedPrompter::expectQuestion(const QString &textPart, int result)
{
    m_script.push_back({Step::Question, textPart, result, std::nullopt, std::nullopt, {}});
    return *this;
}

ScriptedPrompter &ScriptedPrompter::expectFolderChoice(const QString &folder)
{
    m_script.push_back({Step::Folder, folder, 0, std::nullopt, std::nullopt, {}});
    return *this;
}

ScriptedPrompter &ScriptedPrompter::expectFilesToOpen(const QString &textPart, const QStringList &files)
{
    m_script.push_back({Step::OpenFiles, textPart, 0, std::nullopt, std::nullopt, files});
    return *this;
}

ScriptedPrompter &ScriptedPrompter::expectFileToSave(const QString &textPart, const QString &file)
{
    m_script.push_back({Step::SaveFile, textPart, 0, file, std::nullopt, {}});
    return *this;
}

ScriptedPrompter &ScriptedPrompter::expectStringEdit(const QString &textPart, std::optional<QString> answer)
{
    m_script.push_back({Step::StringEdit, textPart, 0, std::move(answer), std::nullopt, {}});
    return *this;
}

ScriptedPrompter &ScriptedPrompter::expectPick(const QString &textPart, int index)
{
    m_script.push_back({Step::Pick, textPart, index, std::nullopt, std::nullopt, {}});
    return *this;
}

ScriptedPrompter &ScriptedPrompter::expectMemo(const QString &textPart, std::optional<QString> answer)
{
    m_script.push_back({Step::Memo, textPart, 0, std::move(answer), std::nullopt, {}});
    return *this;
}

ScriptedPrompter &ScriptedPrompter::expectDate(const QString &textPart, std::optional<QDate> answer)
{
    m_script.push_back({Step::Date, textPart, 0, std::nullopt, answer, {}});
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
    EXPECT_TRUE(asked.contains(step.text))
        << "question \"" << asked.toStdString() << "\" lacks \"" << step.text.toStdString() << "\"";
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

std::optional<ScriptedPrompter::Step> ScriptedPrompter::takeStep(Step::Kind kind, const QString &asked)
{
    if (m_script.empty() || m_script.front().kind != kind) {
        ADD_FAILURE() << "unexpected input asked: " << asked.toStdString();
        return std::nullopt;
    }
    Step step = m_script.front();
    m_script.pop_front();
    EXPECT_TRUE(asked.contains(step.text))
        << "input \"" << asked.toStdString() << "\" lacks \"" << step.text.toStdString() << "\"";
    return step;
}

std::optional<ScriptedPrompter::Step> ScriptedPrompter::takeFileStep(Step::Kind kind, const FileChoice &choice)
{
    m_fileChoices.push_back(choice);
    return takeStep(kind, choice.title);
}

QStringList ScriptedPrompter::chooseFilesToOpen(const QString &title, const QString &folder, const QString &filter)
{
    const std::optional<Step> step = takeFileStep(Step::OpenFiles, {title, folder, filter});
    return step ? step->answerFiles : QStringList();
}

QString ScriptedPrompter::chooseFileToOpen(const QString &title, const QString &folder, const QString &filter)
{
    const std::optional<Step> step = takeFileStep(Step::OpenFiles, {title, folder, filter});
    if (!step || step->answerFiles.isEmpty())
        return {};
    EXPECT_EQ(step->answerFiles.size(), 1) << "the choice takes one file";
    return step->answerFiles.front();
}

QString ScriptedPrompter::chooseFileToSave(const QString &title, const QString &suggested, const QString &filter)
{
    const std::optional<Step> step = takeFileStep(Step::SaveFile, {title, suggested, filter});
    return step ? step->answerText.value_or(QString()) : QString();
}

std::optional<QString> ScriptedPrompter::editString(const QString &caption, const QString &explanation,
                                                    const QString &defaultText)
{
    m_stringEditDefaults.push_back(defaultText);
    const std::optional<Step> step = takeStep(Step::StringEdit, caption + QLatin1Char('\n') + explanation);
    return step ? step->answerText : std::nullopt;
}

int ScriptedPrompter::pickFromList(const QString &caption, const QStringList &entries)
{
    const std::optional<Step> step = takeStep(Step::Pick, caption);
    if (!step)
        return -1;
    EXPECT_LT(step->result, int(entries.size())) << "the pick list holds fewer entries";
    return step->result;
}

std::optional<QString> ScriptedPrompter::editMemo(const QString &caption, const QString &shownText, QString &draft)
{
    m_memoShownTexts.push_back(shownText);
    const std::optional<Step> step = takeStep(Step::Memo, caption);
    if (!step || !step->answerText)
        return std::nullopt; // cancelled: the draft stays as it was
    draft.clear();
    return step->answerText;
}

std::optional<QDate> ScriptedPrompter::inputDate(const QString &caption, const QDate &)
{
    const std::optional<Step> step = takeStep(Step::Date, caption);
    return step ? step->answerDate : std::nullopt;
}

void ScriptedPrompter::showStrings(const QString &, const QStringList &lines)
{
    m_shownStrings.push_back(lines);
}

bool ScriptedPrompter::toldUser(const QString &textPart) const
{
    for (const QString &message : m_messages) {
        if (message.contains(textPart))
            return true;
    }
    return false;
}
