#pragma once

#include "foundation/prompter.h"

#include <QDialog>

class QButtonGroup;

// A question whose answers are radio choices under one OK button: the title in bold, the text,
// the choices (the first one preselected) and OK. OK answers the chosen choice's result; closing
// the window answers the question's closedResult. Controls: lblTitle, lblText, rbChoice0..n, btnOK.
class TfrmRadioChoice : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmRadioChoice(const PromptQuestion &question, QWidget *parent = nullptr);

    // The result of the chosen choice.
    int ChosenResult() const;

private:
    const PromptQuestion m_question;
    QButtonGroup *m_choices = nullptr;
};

// Shows the question modally and returns its answer.
int AskWithRadioChoices(const PromptQuestion &question, QWidget *parent);
