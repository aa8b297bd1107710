#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTextBrowser;

// The comment editor. OK closes with modal result 1 and the caller takes the text (TakeText), so
// the next use starts empty; Cancel (and Escape) closes with 2 and keeps the text as a draft for
// the next use; Clear empties it. Above the editor it shows, read only, what the comments hold so
// far (the lines the editor's text is added to).
class TfrmMemo : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmMemo(QWidget *parent = nullptr);

    QString Text() const;
    void SetText(const QString &text);
    // The text, once: the editor is empty afterwards.
    QString TakeText();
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
