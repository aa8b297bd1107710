#include "support/widget_driver.h"

#include <QApplication>
#include <QTest>

void Click(QAbstractButton *button)
{
    if (!button)
        return;
    EXPECT_TRUE(button->isEnabled()) << "clicked a disabled button " << button->objectName().toStdString();
    QTest::mouseClick(button, Qt::LeftButton);
}

void Click(const QObject &parent, const QString &buttonName)
{
    Click(Control<QAbstractButton>(parent, buttonName));
}

void TypeText(QWidget *widget, const QString &text)
{
    if (widget)
        QTest::keyClicks(widget, text);
}

void TriggerMenuItem(const QObject &parent, const QString &itemName)
{
    if (QAction *item = Control<QAction>(parent, itemName)) {
        EXPECT_TRUE(item->isEnabled()) << "triggered a disabled menu item " << itemName.toStdString();
        item->trigger();
    }
}

void ProcessEvents(int passes)
{
    for (int i = 0; i < passes; ++i) {
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

bool WaitUntil(const std::function<bool()> &condition, int maxPasses)
{
    for (int i = 0; i < maxPasses; ++i) {
        if (condition())
            return true;
        ProcessEvents(1);
    }
    return condition();
}
