#pragma once

#include "foundation/prompter.h"

#include <QPointer>

class QWidget;
class TfrmMemo;
class TfrmTestStringsInListbox;

// Puts the program's messages and questions on screen as modal message boxes and the small shared
// dialogs, and the file and folder choices as the file dialogs: the one place that opens them. A
// message or question belongs to a window that is shown, so that a window manager keeps it above
// that window: the open modal dialog, else the parent given when it is shown, else the start
// screen while it is shown, else the active window; a message or question that finds none keeps
// above every other window. The comment editor and the text-list window are made once and live as
// long as the prompter; the editor's text is the caller's draft, handed back when it closes.
class DialogPrompter : public Prompter
{
public:
    explicit DialogPrompter(QWidget *parent = nullptr);
    ~DialogPrompter() override;
    DialogPrompter(const DialogPrompter &) = delete;
    DialogPrompter &operator=(const DialogPrompter &) = delete;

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

private:
    // The shown window the next message or question opens over; may be none.
    QWidget *owner() const;

    QWidget *m_parent;
    // Made when first needed; owned here unless the parent window deletes them first.
    QPointer<TfrmMemo> m_memo;
    QPointer<TfrmTestStringsInListbox> m_strings;
};
