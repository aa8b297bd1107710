#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

class QTableWidget;
class QTreeWidget;
class QTreeWidgetItem;

// Drives widgets as a user would in the widget tests: finds controls by their
// object names, clicks, types, answers modal dialogs and waits. Every wait is
// bounded by a number of event-loop passes, never by time.
namespace WidgetDriver {

// Processes pending events until the condition holds or the passes are spent;
// the condition's last answer.
bool WaitUntil(const std::function<bool()> &condition, int maxPasses = 100);

// Runs the answer on the next modal dialog once it is up. When none comes
// within the passes, the test fails. Call it before the action that opens the
// dialog.
void AnswerNextModal(std::function<void(QWidget &dialog)> answer, int maxPasses = 200);

// The descendant of that object name and type; fails the test when there is
// none.
template <typename T>
T *Find(const QWidget &root, const char *name)
{
    T *widget = root.findChild<T *>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << "no control " << name;
    return widget;
}

// Clicks the dialog's button that shows the text; fails the test when there is
// none.
void ClickButtonWithText(QWidget &dialog, const QString &text);
// A left click in the middle of the widget (buttons are clicked through their
// own click).
void Click(QWidget *widget);
// Gives the field the focus, replaces its text by the typed text and, when
// asked, presses Enter.
void TypeText(QWidget *field, const QString &text, bool pressEnter = true);
// Moves the focus away from the widget (its editing ends).
void LeaveField(QWidget *field);
// A double click on the item of the tree.
void DoubleClickItem(QTreeWidget &tree, QTreeWidgetItem *item);
// Opens the cell's editor, types the text and presses Enter; false when no
// editor opened.
bool EditCell(QTableWidget &table, int row, int column, const QString &text);

} // namespace WidgetDriver
