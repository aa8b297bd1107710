#include "platform/memo_dialog.h"

#include "foundation/prompter.h"
#include "foundation/translate_text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmMemo::TfrmMemo(QWidget *parent)
    : QDialog(parent), btnOK(new QPushButton(this)), btnCancel(new QPushButton(this)), btnClear(new QPushButton(this)),
      lblExplanation(new QLabel(this)), meTekst(new QPlainTextEdit(this))
{
    setObjectName(QStringLiteral("frmMemo"));
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnClear->setObjectName(QStringLiteral("btnClear"));
    lblExplanation->setObjectName(QStringLiteral("lblExplanation"));
    meTekst->setObjectName(QStringLiteral("meTekst"));
    lblExplanation->setTextFormat(Qt::PlainText);
    meTekst->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    auto *top = new QHBoxLayout;
    top->addWidget(btnOK);
    top->addWidget(btnCancel);
    top->addWidget(btnClear);
    top->addWidget(lblExplanation, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(meTekst);
    resize(382, 290);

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
}

void TfrmMemo::reject()
{
    meTekst->clear();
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
