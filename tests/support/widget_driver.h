#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QString>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>

// Drives the windows of a widget test as a user would: finds controls by their object name,
// clicks them, types into them and triggers menu items. Waits are bounded by passes of the event
// loop, never by time. For modal dialogs see modal_dialog_driver.h.

// The child of that object name and type; fails the test when there is none.
template <typename T>
T *Control(const QObject &parent, const QString &name)
{
    T *control = parent.findChild<T *>(name);
    EXPECT_NE(control, nullptr) << "no control " << name.toStdString();
    return control;
}

// Clicks the button (of that name) with the left mouse button.
void Click(QAbstractButton *button);
void Click(const QObject &parent, const QString &buttonName);
// Types the text into the widget that has the focus within it.
void TypeText(QWidget *widget, const QString &text);
// Triggers the menu item (action) of that name.
void TriggerMenuItem(const QObject &parent, const QString &itemName);

// Runs event-loop passes until the condition holds, at most maxPasses of them; true when it held.
// Deferred deletes are carried out on each pass.
bool WaitUntil(const std::function<bool()> &condition, int maxPasses = 50);
// Runs event-loop passes, deferred deletes included.
void ProcessEvents(int passes = 3);
