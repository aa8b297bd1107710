#include "platform/dialog_prompter.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace {

// The model ends its lines with CR LF; a label breaks lines at LF only.
QString ShownText(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// Messages carry names the user typed or a file supplied: they are shown as plain text, never
// interpreted as markup.
void SetBoxTexts(QMessageBox &box, const QString &text, const QString &informativeText)
{
    box.setTextFormat(Qt::PlainText);
    box.setText(ShownText(text));
    if (!informativeText.isEmpty())
        box.setInformativeText(ShownText(informativeText));
    for (QLabel *label : box.findChildren<QLabel *>())
        label->setTextFormat(Qt::PlainText);
}

} // namespace

void DialogPrompter::showMessage(const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), QString(), QMessageBox::Ok, m_parent);
    SetBoxTexts(box, text, QString());
    box.exec();
}

int DialogPrompter::ask(const PromptQuestion &question)
{
    QMessageBox box(m_parent);
    box.setWindowTitle(question.caption);
    SetBoxTexts(box, question.title, question.text);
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
