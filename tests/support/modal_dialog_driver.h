#pragma once

#include <QDialog>
#include <QMessageBox>
#include <QString>
#include <gtest/gtest.h>

#include <functional>

// Drives the modal dialogs a widget test opens. A modal dialog runs its own event loop, so the
// test queues what the user would do before it opens the dialog: each When... call runs its action
// on the first pass of the event loop, that is once the next dialog is on screen.

// Runs the action on the modal dialog that opens next; fails the test when none is open.
void WhenModalShown(std::function<void(QDialog &)> action);

// Runs the action on every visible message box once the next one is on screen.
void WhenMessageBoxShown(std::function<void(QMessageBox &)> action);

// Clicks the button captioned `caption` of the message box that opens next; a box without such a
// button is closed without a choice.
void ClickWhenShown(const QString &caption);

// The dialog's child of that object name; fails the test when there is none.
template <typename T>
T *DialogChild(QDialog &dialog, const char *name)
{
    T *widget = dialog.findChild<T *>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

// Clicks the dialog's push button of that object name with the mouse.
void ClickButton(QDialog &dialog, const char *buttonName);
