#include "support/widget_driver.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <memory>

namespace WidgetDriver {

namespace {
// Lets the events an action queued run, as the event loop would right after
// the user's input; a window it closed is not deleted yet.
void RunQueuedEvents()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}
} // namespace

bool WaitUntil(const std::function<bool()> &condition, int maxPasses)
{
    // Each pass handles what is pending and otherwise waits for the next
    // event, at most one tick: an answer from another thread or a socket ends
    // the wait at once, and a wait for what never comes ends after the passes.
    QTimer tick;
    tick.start(WaitTickMilliseconds);
    for (int pass = 0; pass < maxPasses; ++pass) {
        if (condition())
            return true;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        // Windows closed with delete-on-close go at this pass as they would in
        // the event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return condition();
}

namespace {
void LookForModalWindow(std::shared_ptr<std::function<void(QWidget &)>> answer, int passesLeft)
{
    // A popup menu opened from a dialog is in front of it.
    QWidget *modal = QApplication::activePopupWidget();
    if (!modal)
        modal = QApplication::activeModalWidget();
    if (modal) {
        (*answer)(*modal);
        return;
    }
    if (passesLeft <= 0) {
        ADD_FAILURE() << "no modal dialog or popup menu opened";
        return;
    }
    QTimer::singleShot(0, [answer, passesLeft] { LookForModalWindow(answer, passesLeft - 1); });
}
} // namespace

namespace Detail {
void AnswerNextModalWindow(std::function<void(QWidget &modal)> answer, int maxPasses)
{
    auto shared = std::make_shared<std::function<void(QWidget &)>>(std::move(answer));
    QTimer::singleShot(0, [shared, maxPasses] { LookForModalWindow(shared, maxPasses); });
}
} // namespace Detail

void ClickButtonWithText(QWidget &dialog, const QString &text)
{
    for (QAbstractButton *button : dialog.findChildren<QAbstractButton *>()) {
        if (button->text() == text) {
            button->click();
            return;
        }
    }
    ADD_FAILURE() << "no button " << text.toStdString();
    dialog.close();
}

void Click(QWidget *widget)
{
    ASSERT_NE(widget, nullptr);
    if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
        ASSERT_TRUE(button->isEnabled()) << button->objectName().toStdString() << " is disabled";
        button->click();
    } else {
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
    }
    RunQueuedEvents();
}

void Click(const QWidget &root, const char *name)
{
    Click(Find<QWidget>(root, name));
}

void TypeText(QWidget *field, const QString &text, bool pressEnter)
{
    ASSERT_NE(field, nullptr);
    ASSERT_TRUE(field->isEnabled()) << field->objectName().toStdString() << " is disabled";
    field->setFocus();
    if (auto *line = qobject_cast<QLineEdit *>(field))
        line->selectAll();
    else if (auto *spin = qobject_cast<QAbstractSpinBox *>(field))
        spin->selectAll();
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Delete); // the user empties the field
    QTest::keyClicks(field, text);
    if (pressEnter)
        QTest::keyClick(field, Qt::Key_Return);
    RunQueuedEvents();
}

void LeaveField(QWidget *field)
{
    ASSERT_NE(field, nullptr);
    field->clearFocus();
    RunQueuedEvents();
}

void DoubleClickItem(QTreeWidget &tree, QTreeWidgetItem *item)
{
    ASSERT_NE(item, nullptr);
    tree.setCurrentItem(item);
    Q_EMIT tree.itemDoubleClicked(item, 0);
    RunQueuedEvents();
}

bool EditCell(QTableWidget &table, int row, int column, const QString &text)
{
    table.setFocus();
    table.setCurrentCell(row, column);
    table.editItem(table.item(row, column));
    RunQueuedEvents();
    QWidget *editor = QApplication::focusWidget();
    if (!editor || !table.viewport()->isAncestorOf(editor))
        return false;
    if (auto *spin = qobject_cast<QAbstractSpinBox *>(editor))
        spin->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    RunQueuedEvents();
    return true;
}

} // namespace WidgetDriver
