#pragma once

#include <QDialog>

class QListWidget;
class QPushButton;
#include <QStringList>

// A plain window that lists texts (a horse's test report, for example); not modal.
class TfrmTestStringsInListbox : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmTestStringsInListbox(QWidget *parent = nullptr);

    // Shows the window with the text as its one line.
    void ShowString(const QString &text);
    // Shows the window with the lines in order.
    void ShowString(const QStringList &lines);

    QStringList Lines() const;

private:
    QListWidget *lbShowStr;
    QPushButton *BitBtn1;
};
