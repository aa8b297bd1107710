#pragma once

#include <QDate>
#include <QDialog>

class QDateEdit;
class QLabel;
class QPushButton;

// Asks for a date that is not in the future. A date after today shows a red warning and OK then
// keeps the window open; otherwise OK closes it with modal result 1. Cancel (and Escape) give 2.
// "Today" is the program's clock.
class TfrmInputDate : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmInputDate(QWidget *parent = nullptr);

    QDate Date() const;
    void SetDate(const QDate &date);
    bool WarningShown() const;

    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool DateAllowed() const;
    void UpdateWarning();
    void btnOKClick();

    QLabel *Panel1;
    QDateEdit *dtpDate;
    QPushButton *btnOK;
    QPushButton *btnCancel;
};
