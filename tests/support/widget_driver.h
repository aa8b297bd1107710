#pragma once

#include <QApplication>
#include <QDialog>
#include <QString>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <type_traits>

class QTableWidget;
class QTreeWidget;
class QTreeWidgetItem;

// Drives widgets as a user would in the widget tests: finds controls by their
// object names, clicks, types, answers modal dialogs and waits. Every wait is
// bounded by a number of event-loop passes, never a fixed sleep.
namespace WidgetDriver {

// A pass with nothing to do waits this long at most for the next event.
inline constexpr int WaitTickMilliseconds = 10;

// Processes events, with the deferred deletes of closed windows, until the
// condition holds or the passes are spent; the condition's last answer. A pass
// with nothing pending waits for the next event, at most one tick, so the wait
// ends within maxPasses ticks whatever happens; work on another thread or a
// socket needs more passes than work on this thread.
bool WaitUntil(const std::function<bool()> &condition, int maxPasses = 100);

// The descendant of that object name and type; fails the test when there is
// none.
template <typename T>
T *Find(const QObject &root, const char *name)
{
    T *found = root.findChild<T *>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << "no control " << name;
    return found;
}

// The visible top-level window of that object name and type (a window that is
// shown without modality); fails the test when there is none.
template <typename T = QWidget>
T *FindWindow(const char *name)
{
    T *found = nullptr;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String(name) && window->isVisible())
            found = qobject_cast<T *>(window);
    }
    EXPECT_NE(found, nullptr) << "no window " << name;
    return found;
}

namespace Detail {
void AnswerNextModalWindow(std::function<void(QWidget &modal)> answer, int maxPasses);
} // namespace Detail

// Runs the answer on the next modal dialog (or popup menu) once it is up, as
// the user would act on it; its type may be named
// (AnswerNextModal<QMessageBox>, AnswerNextModal<QMenu>).
// When no such dialog comes within the passes, the test fails; a dialog of
// another type is closed, so that no test hangs. Call it before the action
// that opens the dialog.
template <typename Dialog = QDialog>
void AnswerNextModal(std::type_identity_t<std::function<void(Dialog &)>> answer, int maxPasses = 200)
{
    Detail::AnswerNextModalWindow(
        [answer = std::move(answer)](QWidget &modal) {
            auto *dialog = qobject_cast<Dialog *>(&modal);
            if (!dialog) {
                ADD_FAILURE() << "the modal window " << modal.metaObject()->className() << " is no "
                              << Dialog::staticMetaObject.className();
                modal.close();
                return;
            }
            answer(*dialog);
        },
        maxPasses);
}

// Clicks the dialog's button that shows the text; fails the test and closes
// the dialog without a choice when there is none.
void ClickButtonWithText(QWidget &dialog, const QString &text);
// A left click in the middle of the widget (buttons are clicked through their
// own click, and must be enabled).
void Click(QWidget *widget);
// Clicks the control of that name below the root.
void Click(const QWidget &root, const char *name);
// Gives the field the focus, replaces its text by the typed text (an empty
// text empties it) and, when asked, presses Enter.
void TypeText(QWidget *field, const QString &text, bool pressEnter = true);
// Moves the focus away from the widget (its editing ends).
void LeaveField(QWidget *field);
// A double click on the item of the tree.
void DoubleClickItem(QTreeWidget &tree, QTreeWidgetItem *item);
// Opens the cell's editor, types the text and presses Enter; false when no
// editor opened.
bool EditCell(QTableWidget &table, int row, int column, const QString &text);

} // namespace WidgetDriver
