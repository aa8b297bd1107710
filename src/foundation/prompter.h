#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// Modal results of the program's questions.
constexpr int mrOk = 1;
constexpr int mrYes = 6;
constexpr int mrNo = 7;
constexpr int mrCancel = 2;
constexpr int mrNotRun = 8; // the dialog did not run

struct PromptButton
{
    QString caption;
    int result = mrNotRun;
};

// One question put to the user: caption of the window, title line, text and the buttons.
// closedResult is what the question answers when the user closes it without choosing. With
// radioChoices the buttons are offered as radio choices, the first one preselected, under one OK
// button that answers the chosen one.
struct PromptQuestion
{
    QString caption;
    QString title;
    QString text;
    std::vector<PromptButton> buttons;
    int closedResult = mrNotRun;
    bool radioChoices = false;
};

// How the model talks to the user. The shell installs the dialog-based implementation;
// tests install a scripted one that fails on anything it was not told to expect.
// Each question answers by default as if the user had closed it (the closed result, no text, no
// pick, no date), after handing what it asks to Unanswered; so a prompter that reaches no user
// overrides only showMessage and Unanswered.
class Prompter
{
public:
    virtual ~Prompter() = default;

    // A plain message box with one OK button.
    virtual void showMessage(const QString &text) = 0;

    // A message of which many may come in a row, one for each of many things (a horse read with
    // damage, say): kind says in a few words what they have in common ("Error reading horses"). A
    // prompter that holds messages back may show a run of many of one kind as one message headed
    // with the kind. Shown alone, the message is text, as showMessage shows it.
    virtual void showMessageOfKind(const QString &kind, const QString &text);

    // Asks a question and returns the result of the pressed button, or closedResult.
    virtual int ask(const PromptQuestion &question);

    // Lets the user choose a folder; empty when cancelled.
    virtual QString chooseFolder(const QString &title);

    // The file choices: the dialog's title, the folder it opens in (for a file to save, the path it
    // suggests) and a Qt name filter ("Horse (*.xml);;All files (*)").
    // Files to read, several at a time; none when cancelled.
    virtual QStringList chooseFilesToOpen(const QString &title, const QString &folder, const QString &filter);
    // One file to read; empty when cancelled.
    virtual QString chooseFileToOpen(const QString &title, const QString &folder, const QString &filter);
    // The file to write; empty when cancelled.
    virtual QString chooseFileToSave(const QString &title, const QString &suggested, const QString &filter);

    // One line of text: the window's caption, the question above the field and the text the field
    // starts with. The text on OK; none when cancelled.
    virtual std::optional<QString> editString(const QString &caption, const QString &explanation,
                                              const QString &defaultText);

    // Lets the user pick one of the entries. The index of the entry picked; -1 when the window was
    // closed without a choice.
    virtual int pickFromList(const QString &caption, const QStringList &entries);

    // The comment editor, starting with draft: the caller's own text of an edit it cancelled before.
    // The text on OK, and draft is emptied; none when cancelled, and draft holds the cancelled text
    // for the caller's next use. The editor keeps no text of its own, so one caller's draft never
    // shows in another's. shownText (HTML) is what the comments hold so far, shown read-only above
    // the editor; empty shows none.
    virtual std::optional<QString> editMemo(const QString &caption, const QString &shownText, QString &draft);

    // A date no later than today, starting at initialDate. None when cancelled.
    virtual std::optional<QDate> inputDate(const QString &caption, const QDate &initialDate);

    // Shows the lines in the text-list window, without waiting for the user. By default the window
    // is not shown, as a question is not asked.
    virtual void showStrings(const QString &caption, const QStringList &lines);

protected:
    // Told what a question or window would have shown (its caption, or its title and text) when it
    // answers as closed by default: a prompter without a user logs it here, or throws to refuse it.
    virtual void Unanswered(const QString &asked);
};

// Used when no prompter is installed (command-line tools, early start): messages go to the log
// and every question answers as if the user had closed it (no text, no pick, no date).
class LogPrompter : public Prompter
{
public:
    void showMessage(const QString &text) override;
    void showStrings(const QString &caption, const QStringList &lines) override;

protected:
    void Unanswered(const QString &asked) override;
};
