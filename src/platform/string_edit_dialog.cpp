#include "platform/string_edit_dialog.h"

#include "foundation/prompter.h"
#include "foundation/translate_text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmStringEdit::TfrmStringEdit(QWidget *parent)
    : QDialog(parent), lblExplanation(new QLabel(this)), edText(new QLineEdit(this)),
      btnOK(new QPushButton(QStringLiteral("OK"), this)),
      btnCancel(new QPushButton(TranslateText(QStringLiteral("CancelTxt")), this))
{
    setObjectName(QStringLiteral("frmStringEdit"));
    lblExplanation->setObjectName(QStringLiteral("lblExplanation"));
    edText->setObjectName(QStringLiteral("edText"));
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnCancel->setObjectName(QStringLiteral("btnCancel"));

    // Names and questions come from the user and from files: never read as markup.
    lblExplanation->setTextFormat(Qt::PlainText);
    lblExplanation->setWordWrap(true);
    edText->setAlignment(Qt::AlignCenter);
    btnOK->setDefault(true);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblExplanation);
    layout->addWidget(edText);
    layout->addLayout(buttons);
    resize(375, 177);

    connect(btnOK, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(btnCancel, &QPushButton::clicked, this, &TfrmStringEdit::reject);
}

QString TfrmStringEdit::DefaultName() const
{
    return edText->text();
}

void TfrmStringEdit::SetDefaultName(const QString &text)
{
    edText->setText(text);
}

void TfrmStringEdit::SetExplanation(const QString &text)
{
    lblExplanation->setText(text);
}

void TfrmStringEdit::reject()
{
    done(mrCancel);
}

void TfrmStringEdit::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    edText->setFocus();
}
