/*
 * Edits a horse's name and owner in two boxes that start from a THorseControlData copy of the
 * horse. Both buttons lead to closeEvent, where the cancelled flag decides whether writeBack moves
 * the texts through that copy into the horse. The horse is held by reference, so it must outlive
 * the dialog.
 */
#include "windows/horse/horse_view_dialog.h"

#include "foundation/message_dialogs.h"
#include "foundation/translate_text.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmViewHorseControl::TfrmViewHorseControl(QWidget *owner, THorse &horse) : QDialog(owner), HorsePtr(horse)
{
    setObjectName(QStringLiteral("frmViewHorseControl"));
    HorseControlData.GetHorseData(horse);
    edHorseName = new QLineEdit(HorseControlData.HorseName, this);
    edHorseName->setObjectName(QStringLiteral("edHorseName"));
    edHorseOwner = new QLineEdit(HorseControlData.HorseOwner, this);
    edHorseOwner->setObjectName(QStringLiteral("edHorseOwner"));
    lblHorseName = new QLabel(HorseControlData.HorseName, this);
    lblHorseName->setObjectName(QStringLiteral("lblHorseName"));
    // The label follows the typing; the horse itself keeps its name until writeBack.
    connect(edHorseName, &QLineEdit::textChanged, lblHorseName, &QLabel::setText);

    auto *close = new QPushButton(TranslateText(QStringLiteral("CloseTxt")), this);
    close->setObjectName(QStringLiteral("btnClose"));
    auto *cancel = new QPushButton(TranslateText(QStringLiteral("CancelTxt")), this);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    connect(cancel, &QPushButton::clicked, this, &TfrmViewHorseControl::btnCancelClick);

    auto *fields = new QFormLayout;
    fields->addRow(TranslateText(QStringLiteral("HorseNameTxt")), edHorseName);
    fields->addRow(TranslateText(QStringLiteral("HorseOwnerTxt")), edHorseOwner);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblHorseName);
    layout->addLayout(fields);
    layout->addLayout(buttons);
}

void TfrmViewHorseControl::btnCancelClick()
{
    // Set before close(), which delivers closeEvent at once and reads the flag there.
    cancelled = true;
    close();
}

void TfrmViewHorseControl::writeBack()
{
    HorseControlData.HorseName = edHorseName->text();
    HorseControlData.HorseOwner = edHorseOwner->text();
    // An empty text means nothing was refused. After a refusal the message is shown and the dialog
    // closes all the same.
    const QString refusal = HorseControlData.PutHorseData(HorsePtr);
    if (!refusal.isEmpty())
        ShowClassicMessage(refusal);
}

void TfrmViewHorseControl::closeEvent(QCloseEvent *event)
{
    if (!cancelled)
        writeBack();
    // Cleared so that a dialog shown again writes back on its next close, unless Cancel is pressed
    // anew.
    cancelled = false;
    QDialog::closeEvent(event);
}
