#include "platform/dialog_prompter.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

void DialogPrompter::showMessage(const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), text, QMessageBox::Ok, m_parent);
    box.exec();
}

int DialogPrompter::ask(const PromptQuestion &question)
{
    QMessageBox box(m_parent);
    box.setWindowTitle(question.caption);
    box.setText(question.title);
    box.setInformativeText(question.text);
    std::vector<std::pair<QAbstractButton *, int>> results;
    for (const PromptButton &button : question.buttons)
        results.emplace_back(box.addButton(button.caption, QMessageBox::AcceptRole), button.result);
    if (question.buttons.empty())
        box.addButton(QMessageBox::Close);
    for (const auto &[button, result] : results) {
        if (result == question.closedResult)
            box.setEscapeButton(button);
    }
    box.exec();
    for (const auto &[button, result] : results) {
        if (box.clickedButton() == button)
            return result;
    }
    return question.closedResult;
}

QString DialogPrompter::chooseFolder(const QString &title)
{
    return QFileDialog::getExistingDirectory(m_parent, title, QString(),
                                             QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
}
