#include "platform/input_date_dialog.h"

#include "foundation/clock.h"
#include "foundation/prompter.h"
#include "foundation/short_date_text.h"
#include "foundation/translate_text.h"
#include "platform/date_edit.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmInputDate::TfrmInputDate(QWidget *parent)
    : QDialog(parent), Panel1(new QLabel(this)), dtpDate(NewDateEdit(this)), btnOK(new QPushButton(this)),
      btnCancel(new QPushButton(this))
{
    setObjectName(QStringLiteral("frmInputDate"));
    Panel1->setObjectName(QStringLiteral("Panel1"));
    dtpDate->setObjectName(QStringLiteral("dtpDate"));
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnCancel->setObjectName(QStringLiteral("btnCancel"));

    Panel1->setTextFormat(Qt::PlainText);
    Panel1->setStyleSheet(QStringLiteral("color: red;"));
    Panel1->setAlignment(Qt::AlignCenter);
    Panel1->hide();
    dtpDate->setCalendarPopup(true);
    dtpDate->setDate(Clock::today());
    btnOK->setDefault(true);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(dtpDate, 1);
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Panel1);
    layout->addLayout(buttons);
    resize(251, 101);

    connect(dtpDate, &QDateEdit::dateChanged, this, &TfrmInputDate::UpdateWarning);
    connect(btnOK, &QPushButton::clicked, this, &TfrmInputDate::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmInputDate::reject);
}

QDate TfrmInputDate::Date() const
{
    return dtpDate->date();
}

void TfrmInputDate::SetDate(const QDate &date)
{
    dtpDate->setDate(date);
    UpdateWarning();
}

bool TfrmInputDate::WarningShown() const
{
    return !Panel1->isHidden();
}

void TfrmInputDate::reject()
{
    done(mrCancel);
}

void TfrmInputDate::showEvent(QShowEvent *event)
{
    const QString date = TranslateTextLowerFirst(QStringLiteral("DateTxt"));
    Panel1->setText(TranslateText(QStringLiteral("IllegalTxt")) + QLatin1Char(' ') + date + QStringLiteral(" (") + date
                    + QStringLiteral(" > ") + ShortDateText(QDateToDateTime(Clock::today())) + QLatin1Char(')'));
    Panel1->hide();
    btnOK->setText(TranslateText(QStringLiteral("ReadyTxt")));
    btnCancel->setText(TranslateText(QStringLiteral("CancelTxt")));
    QDialog::showEvent(event);
}

bool TfrmInputDate::DateAllowed() const
{
    return dtpDate->date() <= Clock::today();
}

void TfrmInputDate::UpdateWarning()
{
    Panel1->setVisible(!DateAllowed());
}

void TfrmInputDate::btnOKClick()
{
    if (DateAllowed()) {
        done(mrOk);
        return;
    }
    Panel1->show();
}
