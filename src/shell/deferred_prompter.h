#pragma once

#include "foundation/held_messages_prompter.h"
#include "foundation/prompter.h"

#include <QStringList>

#include <vector>

// Holds the plain messages back while the program starts, so that they appear over the main
// window and the splash instead of before any window; questions and inputs go through at once.
// Flush() shows what was held back, in order, a run of many messages of one kind as one
// (MessagesWithRunsBundled), and lets later messages through.
class DeferredPrompter : public Prompter
{
public:
    explicit DeferredPrompter(Prompter &target) : m_target(target) {}

    void Flush();
    // Lets later messages through and gives what was held as Flush would show it, for the caller
    // to show within a message of its own.
    QStringList Release();
    const std::vector<HeldMessage> &Held() const { return m_held; }

    void showMessage(const QString &text) override;
    void showMessageOfKind(const QString &kind, const QString &text) override;
    int ask(const PromptQuestion &question) override { return m_target.ask(question); }
    QString chooseFolder(const QString &title) override { return m_target.chooseFolder(title); }
    QStringList chooseFilesToOpen(const QString &title, const QString &folder, const QString &filter) override
    {
        return m_target.chooseFilesToOpen(title, folder, filter);
    }
    QString chooseFileToOpen(const QString &title, const QString &folder, const QString &filter) override
    {
        return m_target.chooseFileToOpen(title, folder, filter);
    }
    QString chooseFileToSave(const QString &title, const QString &suggested, const QString &filter) override
    {
        return m_target.chooseFileToSave(title, suggested, filter);
    }
    std::optional<QString> editString(const QString &caption, const QString &explanation,
                                      const QString &defaultText) override
    {
        return m_target.editString(caption, explanation, defaultText);
    }
    int pickFromList(const QString &caption, const QStringList &entries) override
    {
        return m_target.pickFromList(caption, entries);
    }
    std::optional<QString> editMemo(const QString &caption, const QString &shownText, QString &draft) override
    {
        return m_target.editMemo(caption, shownText, draft);
    }
    std::optional<QDate> inputDate(const QString &caption, const QDate &initialDate) override
    {
        return m_target.inputDate(caption, initialDate);
    }
    void showStrings(const QString &caption, const QStringList &lines) override
    {
        m_target.showStrings(caption, lines);
    }

private:
    Prompter &m_target;
    std::vector<HeldMessage> m_held;
    bool m_deferring = true;
};
