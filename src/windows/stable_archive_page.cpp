/*
 * Shows the stable's archived horses in a list, with a description of the selected one, and
 * returns or deletes it. The selected name is the key for both actions: it is read from the list
 * when needed and looked up in the stable, so the page keeps no horse pointer between events.
 * After a change the list is filled anew, and then HorsesChanged tells the window. Texts and list
 * stay empty until the owner calls Oversett and FillArchivedHorses.
 */
#include "windows/stable_archive_page.h"

#include "foundation/message_dialogs.h"
#include "foundation/translate_text.h"
#include "horses/stable.h"
#include "presentation/stable_archive.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TStableArchivePage::TStableArchivePage(TStable &stable, QWidget *parent) : QWidget(parent), FStable(stable)
{
    auto *layout = new QVBoxLayout(this);
    paArchivedHorseHeader = new QLabel(this);
    paArchivedHorseHeader->setObjectName(QStringLiteral("paArchivedHorseHeader"));
    QFont bold = paArchivedHorseHeader->font();
    bold.setBold(true);
    paArchivedHorseHeader->setFont(bold);
    auto *row = new QHBoxLayout;
    lbArchivedHorses = new QListWidget(this);
    lbArchivedHorses->setObjectName(QStringLiteral("lbArchivedHorses"));
    lblSelectedArchivedHorseInfo = new QLabel(this);
    lblSelectedArchivedHorseInfo->setObjectName(QStringLiteral("lblSelectedArchivedHorseInfo"));
    lblSelectedArchivedHorseInfo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblSelectedArchivedHorseInfo->setWordWrap(true);
    lblSelectedArchivedHorseInfo->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto *buttons = new QHBoxLayout;
    btnActivateHorse = new QPushButton(this);
    btnActivateHorse->setObjectName(QStringLiteral("btnActivateHorse"));
    btnDeleteArchivedHorse = new QPushButton(this);
    btnDeleteArchivedHorse->setObjectName(QStringLiteral("btnDeleteArchivedHorse"));
    buttons->addWidget(btnActivateHorse);
    buttons->addWidget(btnDeleteArchivedHorse);
    buttons->addStretch();
    auto *left = new QVBoxLayout;
    left->addWidget(lbArchivedHorses, 1);
    left->addLayout(buttons);
    row->addLayout(left, 1);
    row->addWidget(lblSelectedArchivedHorseInfo, 1);
    layout->addWidget(paArchivedHorseHeader);
    layout->addLayout(row, 1);
    connect(lbArchivedHorses, &QListWidget::itemSelectionChanged, this, &TStableArchivePage::ShowSelectedHorse);
    connect(btnActivateHorse, &QPushButton::clicked, this, &TStableArchivePage::btnActivateHorseClick);
    connect(btnDeleteArchivedHorse, &QPushButton::clicked, this, &TStableArchivePage::btnDeleteArchivedHorseClick);
}

void TStableArchivePage::FillArchivedHorses()
{
    lbArchivedHorses->clear();
    lbArchivedHorses->addItems(FStable.ArchivedHorseList());
    // The new rows are not selected, so this clears the description and turns both buttons off.
    ShowSelectedHorse();
}

QString TStableArchivePage::SelectedHorseName() const
{
    const QListWidgetItem *item = lbArchivedHorses->currentItem();
    // A row can be current without being selected, so both are tested; otherwise a button could
    // act on a row that is not highlighted.
    return item && item->isSelected() ? item->text() : QString();
}

void TStableArchivePage::ShowSelectedHorse()
{
    lblSelectedArchivedHorseInfo->clear();
    // A name the stable does not find counts like no selection: empty description, both buttons
    // disabled.
    const THorse *horse = SelectedHorseName().isEmpty() ? nullptr : FStable.GetHorse(SelectedHorseName());
    if (horse)
        lblSelectedArchivedHorseInfo->setText(ArchivedHorseDescription(*horse));
    btnActivateHorse->setEnabled(horse != nullptr);
    btnDeleteArchivedHorse->setEnabled(horse != nullptr);
}

void TStableArchivePage::btnActivateHorseClick()
{
    const TReturnedHorse returned = ReturnArchivedHorse(FStable, SelectedHorseName());
    // On failure the list stays as it was and no signal goes out. Missing feeds are only reported:
    // the horse has been returned by then, so the list and the window are still renewed.
    if (!returned.result) {
        ShowClassicMessage(returned.result.message);
        return;
    }
    if (!returned.missingFeedsMessage.isEmpty())
        ShowClassicMessage(returned.missingFeedsMessage);
    FillArchivedHorses();
    Q_EMIT HorsesChanged();
}

void TStableArchivePage::btnDeleteArchivedHorseClick()
{
    // A copy of the name, so the confirmation and the deletion concern the same horse whatever
    // happens to the selection meanwhile.
    const QString name = SelectedHorseName();
    if (name.isEmpty()) {
        ShowClassicMessage(TranslateKey("HorseNotSelectedTxt"));
        return;
    }
    if (!ConfirmObjectDeletion(name))
        return;
    FStable.DeleteHorse(name);
    FillArchivedHorses();
    Q_EMIT HorsesChanged();
}

void TStableArchivePage::Oversett()
{
    paArchivedHorseHeader->setText(TranslateKey("ArchivedHorsesTxt"));
    btnActivateHorse->setText(TranslateKey("UnArchiveHorseTxt"));
    btnDeleteArchivedHorse->setText(TranslateKey("DeleteHorseTxt"));
}
