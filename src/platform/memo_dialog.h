#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTextBrowser;

// The comment editor. The text stays from one use to the next; Cancel (and Escape) empties it and
// closes with modal result 2, OK closes with 1, Clear empties it. Above the editor it shows, read
// only, what the comments hold so far (the lines the editor's text is added to).
class TfrmMemo : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmMemo(QWidget *parent = nullptr);

    QString Text() const;
    void SetText(const QString &text);
    // The comments so far (HTML), shown above the editor; empty hides the view.
    void SetShownText(const QString &html);

    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Oversett();

    QPushButton *btnOK;
    QPushButton *btnCancel;
    QPushButton *btnClear;
    QLabel *lblExplanation;
    QTextBrowser *wbShownText;
    QPlainTextEdit *meTekst;
};
