#include "support/shown_numbers.h"

#include <QAbstractSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTextBrowser>
#include <QWidget>

namespace {
// Every text the widget shows itself; the items of lists and tables one by one.
QStringList ShownNumbersTextsOf(const QWidget &widget)
{
    QStringList texts;
    if (const auto *label = qobject_cast<const QLabel *>(&widget))
        texts << label->text();
    else if (const auto *line = qobject_cast<const QLineEdit *>(&widget))
        texts << line->text();
    else if (const auto *spin = qobject_cast<const QAbstractSpinBox *>(&widget))
        texts << spin->text();
    else if (const auto *browser = qobject_cast<const QTextBrowser *>(&widget))
        texts << browser->toPlainText();
    else if (const auto *list = qobject_cast<const QListWidget *>(&widget)) {
        for (int row = 0; row < list->count(); ++row)
            texts << list->item(row)->text();
    } else if (const auto *table = qobject_cast<const QTableWidget *>(&widget)) {
        for (int row = 0; row < table->rowCount(); ++row)
            for (int column = 0; column < table->columnCount(); ++column)
                if (const QTableWidgetItem *item = table->item(row, column))
                    texts << item->text();
    }
    return texts;
}

bool ShownNumbersHavePointDecimal(QString text)
{
    static const QRegularExpression date(QStringLiteral("\\b\\d{1,2}\\.\\d{1,2}\\.(\\d{4}|\\d{2})\\b"));
    static const QRegularExpression pointDecimal(QStringLiteral("\\d\\.\\d"));
    return text.remove(date).contains(pointDecimal);
}
} // namespace

QStringList TextsWithPointDecimals(const QWidget &root)
{
    QStringList found;
    const QList<QWidget *> widgets = root.findChildren<QWidget *>();
    for (const QWidget *widget : widgets) {
        if (!widget->isVisibleTo(&root))
            continue;
        for (const QString &text : ShownNumbersTextsOf(*widget))
            if (ShownNumbersHavePointDecimal(text))
                found << widget->objectName() + QStringLiteral(": ") + text;
    }
    return found;
}
