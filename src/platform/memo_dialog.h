#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// The comment editor. The text stays from one use to the next; Cancel (and Escape) empties it and
// closes with modal result 2, OK closes with 1, Clear empties it.
class TfrmMemo : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmMemo(QWidget *parent = nullptr);

    QString Text() const;
    void SetText(const QString &text);

    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Oversett();

    QPushButton *btnOK;
    QPushButton *btnCancel;
    QPushButton *btnClear;
    QLabel *lblExplanation;
    QPlainTextEdit *meTekst;
};
