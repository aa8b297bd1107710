#include "support/modal_dialog_driver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

void WhenModalShown(std::function<void(QDialog &)> action)
{
    QTimer::singleShot(0, [action] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog) {
            ADD_FAILURE() << "no modal dialog is open";
            return;
        }
        action(*dialog);
    });
}

void WhenMessageBoxShown(std::function<void(QMessageBox &)> action)
{
    QTimer::singleShot(0, [action] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(widget);
            if (box && box->isVisible())
                action(*box);
        }
    });
}

void ClickWhenShown(const QString &caption)
{
    WhenMessageBoxShown([caption](QMessageBox &box) {
        for (QAbstractButton *button : box.buttons()) {
            if (button->text() == caption) {
                button->click();
                return;
            }
        }
        box.reject();
    });
}

void ClickButton(QDialog &dialog, const char *buttonName)
{
    if (auto *button = DialogChild<QPushButton>(dialog, buttonName))
        QTest::mouseClick(button, Qt::LeftButton);
}
