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
    void showStrings(const QString &caption, const QStringList &lines) override;

    // The messages given so far, oldest first.
    const QStringList &messages() const { return m_messages; }

private:
    QStringList m_messages;
};
