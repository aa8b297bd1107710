#pragma once

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

// Runs the action on the modal dialog that opens next, once it is on screen.
inline void whenModalShown(std::function<void(QDialog &)> action)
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

// The dialog's child of that object name; fails the test when there is none.
template <typename T>
T *child(QWidget &dialog, const char *name)
{
    T *widget = dialog.findChild<T *>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

// Clicks the dialog's push button of that object name.
inline void click(QWidget &dialog, const char *buttonName)
{
    if (auto *button = child<QPushButton>(dialog, buttonName))
        QTest::mouseClick(button, Qt::LeftButton);
}
