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

bool WaitUntil(const std::function<bool()> &condition, int maxPasses)
{
    for (int pass = 0; pass < maxPasses; ++pass) {
        if (condition())
            return true;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        // Windows closed with delete-on-close go at this pass as they would in the
        // event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return condition();
}

namespace {
void LookForModal(std::shared_ptr<std::function<void(QWidget &)>> answer, int passesLeft)
{
    if (QWidget *dialog = QApplication::activeModalWidget()) {
        (*answer)(*dialog);
        return;
    }
    if (passesLeft <= 0) {
        ADD_FAILURE() << "no modal dialog opened";
        return;
    }
    QTimer::singleShot(0, [answer, passesLeft] { LookForModal(answer, passesLeft - 1); });
}
} // namespace

void AnswerNextModal(std::function<void(QWidget &dialog)> answer, int maxPasses)
{
    auto shared = std::make_shared<std::function<void(QWidget &)>>(std::move(answer));
    QTimer::singleShot(0, [shared, maxPasses] { LookForModal(shared, maxPasses); });
}

void ClickButtonWithText(QWidget &dialog, const QString &text)
{
    for (QAbstractButton *button : dialog.findChildren<QAbstractButton *>()) {
        if (button->text() == text) {
            button->click();
            return;
        }
    }
    ADD_FAILURE() << "no button " << text.toStdString();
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
    QCoreApplication::processEvents();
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
    QTest::keyClicks(field, text);
    if (pressEnter)
        QTest::keyClick(field, Qt::Key_Return);
    QCoreApplication::processEvents();
}

void LeaveField(QWidget *field)
{
    ASSERT_NE(field, nullptr);
    field->clearFocus();
    QCoreApplication::processEvents();
}

void DoubleClickItem(QTreeWidget &tree, QTreeWidgetItem *item)
{
    ASSERT_NE(item, nullptr);
    tree.setCurrentItem(item);
    Q_EMIT tree.itemDoubleClicked(item, 0);
    QCoreApplication::processEvents();
}

bool EditCell(QTableWidget &table, int row, int column, const QString &text)
{
    table.setFocus();
    table.setCurrentCell(row, column);
    table.editItem(table.item(row, column));
    QCoreApplication::processEvents();
    QWidget *editor = QApplication::focusWidget();
    if (!editor || !table.viewport()->isAncestorOf(editor))
        return false;
    if (auto *spin = qobject_cast<QAbstractSpinBox *>(editor))
        spin->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    return true;
}

} // namespace WidgetDriver
