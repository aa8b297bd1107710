#include "platform/memo_dialog.h"

#include "foundation/prompter.h"
#include "foundation/translate_text.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextCursor>
#include <QVBoxLayout>

TfrmMemo::TfrmMemo(QWidget *parent)
    : QDialog(parent), btnOK(new QPushButton(this)), btnCancel(new QPushButton(this)), btnClear(new QPushButton(this)),
      lblExplanation(new QLabel(this)), wbShownText(new QTextBrowser(this)), meTekst(new QPlainTextEdit(this))
{
    setObjectName(QStringLiteral("frmMemo"));
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnClear->setObjectName(QStringLiteral("btnClear"));
    lblExplanation->setObjectName(QStringLiteral("lblExplanation"));
    wbShownText->setObjectName(QStringLiteral("wbShownText"));
    meTekst->setObjectName(QStringLiteral("meTekst"));
    lblExplanation->setTextFormat(Qt::PlainText);
    lblExplanation->setWordWrap(true);
    wbShownText->setOpenLinks(false);
    wbShownText->setFocusPolicy(Qt::NoFocus);
    wbShownText->hide();
    meTekst->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    auto *buttons = new QDialogButtonBox(this);
    buttons->setObjectName(QStringLiteral("bbMemo"));
    buttons->addButton(btnOK, QDialogButtonBox::AcceptRole);
    buttons->addButton(btnCancel, QDialogButtonBox::RejectRole);
    buttons->addButton(btnClear, QDialogButtonBox::ResetRole);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(wbShownText, 1);
    layout->addWidget(lblExplanation);
    layout->addWidget(meTekst, 1);
    layout->addWidget(buttons);
    resize(420, 360);

    meTekst->clear();
    Oversett();
    connect(btnOK, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(btnCancel, &QPushButton::clicked, this, &TfrmMemo::reject);
    connect(btnClear, &QPushButton::clicked, meTekst, &QPlainTextEdit::clear);
}

QString TfrmMemo::Text() const
{
    return meTekst->toPlainText();
}

void TfrmMemo::SetText(const QString &text)
{
    meTekst->setPlainText(text);
    // Typing goes on where the text ends, as in a draft taken up again.
    meTekst->moveCursor(QTextCursor::End);
}

QString TfrmMemo::TakeText()
{
    const QString text = Text();
    meTekst->clear();
    return text;
}

void TfrmMemo::SetShownText(const QString &html)
{
    wbShownText->setHtml(html);
    wbShownText->setVisible(!html.isEmpty());
}

void TfrmMemo::reject()
{
    done(mrCancel);
}

void TfrmMemo::showEvent(QShowEvent *event)
{
    Oversett();
    lblExplanation->setText(TranslateText(QStringLiteral("EditCommentsTxt")));
    QDialog::showEvent(event);
    meTekst->setFocus();
}

void TfrmMemo::Oversett()
{
    btnOK->setText(TranslateText(QStringLiteral("ReadyTxt")));
    btnCancel->setText(TranslateText(QStringLiteral("CancelTxt")));
    btnClear->setText(TranslateText(QStringLiteral("ResetTxt")));
}
