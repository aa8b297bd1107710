#pragma once

#include "foundation/prompter.h"

#include <deque>
#include <optional>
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
    // The next choice of files to read (one or several) must contain textPart in its title; answered
    // with files (none: cancelled).
    ScriptedPrompter &expectFilesToOpen(const QString &textPart, const QStringList &files);
    // The next choice of a file to write must contain textPart in its title; answered with file
    // (empty: cancelled).
    ScriptedPrompter &expectFileToSave(const QString &textPart, const QString &file);
    // The next text input must contain textPart in its caption or explanation; answered with
    // answer (none: cancelled).
    ScriptedPrompter &expectStringEdit(const QString &textPart, std::optional<QString> answer);
    // The next pick list must contain textPart in its caption; answered with index (-1: closed).
    ScriptedPrompter &expectPick(const QString &textPart, int index);
    // The next comment edit must contain textPart in its caption; answered with answer.
    ScriptedPrompter &expectMemo(const QString &textPart, std::optional<QString> answer);
    // The next date input must contain textPart in its caption; answered with answer.
    ScriptedPrompter &expectDate(const QString &textPart, std::optional<QDate> answer);

    void showMessage(const QString &text) override;
    int ask(const PromptQuestion &question) override;
    QString chooseFolder(const QString &title) override;
    QStringList chooseFilesToOpen(const QString &title, const QString &folder, const QString &filter) override;
    QString chooseFileToOpen(const QString &title, const QString &folder, const QString &filter) override;
    QString chooseFileToSave(const QString &title, const QString &suggested, const QString &filter) override;
    std::optional<QString> editString(const QString &caption, const QString &explanation,
                                      const QString &defaultText) override;
    int pickFromList(const QString &caption, const QStringList &entries) override;
    std::optional<QString> editMemo(const QString &caption, const QString &shownText, QString &draft) override;
    std::optional<QDate> inputDate(const QString &caption, const QDate &initialDate) override;
    // Recorded, never fails: the text-list window does not wait for the user.
    void showStrings(const QString &caption, const QStringList &lines) override;

    // The lines of every showStrings call, in order.
    const std::vector<QStringList> &shownStrings() const { return m_shownStrings; }
    const std::vector<QString> &messages() const { return m_messages; }
    const std::vector<PromptQuestion> &questions() const { return m_questions; }
    // A file choice as the program offered it: title, starting folder or suggested file, filter.
    struct FileChoice
    {
        QString title;
        QString start;
        QString filter;
    };
    // Every file choice asked, in order.
    const std::vector<FileChoice> &fileChoices() const { return m_fileChoices; }
    // The text each comment edit showed above its editor, in order.
    const std::vector<QString> &memoShownTexts() const { return m_memoShownTexts; }
    // The text each text input started with, in order.
    const std::vector<QString> &stringEditDefaults() const { return m_stringEditDefaults; }
    // True when a recorded message contains the text.
    bool toldUser(const QString &textPart) const;
    void clearMessages() { m_messages.clear(); }

private:
    struct Step
    {
        enum Kind { Question, Folder, StringEdit, Pick, Memo, Date, OpenFiles, SaveFile } kind;
        QString text;
        int result = 0;
        std::optional<QString> answerText;
        std::optional<QDate> answerDate;
        QStringList answerFiles;
    };
    // The next step, when it is of that kind and the asked text contains its text; otherwise the
    // test fails and there is none.
    std::optional<Step> takeStep(Step::Kind kind, const QString &asked);
    // Records the file choice and takes its step.
    std::optional<Step> takeFileStep(Step::Kind kind, const FileChoice &choice);

    std::deque<Step> m_script;
    std::vector<QStringList> m_shownStrings;
    std::vector<QString> m_messages;
    std::vector<PromptQuestion> m_questions;
    std::vector<QString> m_stringEditDefaults;
    std::vector<QString> m_memoShownTexts;
    std::vector<FileChoice> m_fileChoices;
};
