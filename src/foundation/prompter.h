#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// Modal results of the program's questions.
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
// closedResult is what the question answers when the user closes it without choosing.
struct PromptQuestion
{
    QString caption;
    QString title;
    QString text;
    std::vector<PromptButton> buttons;
    int closedResult = mrNotRun;
};

// How the model talks to the user. The shell installs the dialog-based implementation;
// tests install a scripted one that fails on anything it was not told to expect.
class Prompter
{
public:
    virtual ~Prompter() = default;

    // A plain message box with one OK button.
    virtual void showMessage(const QString &text) = 0;

    // Asks a question and returns the result of the pressed button, or closedResult.
    virtual int ask(const PromptQuestion &question) = 0;

    // Lets the user choose a folder; empty when cancelled.
    virtual QString chooseFolder(const QString &title) = 0;
};

// Used when no prompter is installed (command-line tools, early start): messages go to the log
// and every question answers as if the user had closed it.
class LogPrompter : public Prompter
{
public:
    void showMessage(const QString &text) override;
    int ask(const PromptQuestion &question) override;
    QString chooseFolder(const QString &title) override;
};
