#pragma once

#include "foundation/prompter.h"

class QWidget;

// Puts the program's messages and questions on screen as modal message boxes.
class DialogPrompter : public Prompter
{
public:
    explicit DialogPrompter(QWidget *parent = nullptr) : m_parent(parent) {}

    void showMessage(const QString &text) override;
    int ask(const PromptQuestion &question) override;
    QString chooseFolder(const QString &title) override;

private:
    QWidget *m_parent;
};
