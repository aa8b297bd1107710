#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// One line of text input: a question above the field, OK (modal result 1) and Cancel (2).
class TfrmStringEdit : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmStringEdit(QWidget *parent = nullptr);

    QString DefaultName() const;
    void SetDefaultName(const QString &text);
    void SetExplanation(const QString &text);

    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QLabel *lblExplanation;
    QLineEdit *edText;
    QPushButton *btnOK;
    QPushButton *btnCancel;
};
