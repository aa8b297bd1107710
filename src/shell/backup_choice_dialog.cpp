/*
 * Asks a modal question with two radio buttons, OK and Cancel, and gives the answer back as an
 * index once exec() has returned. The constructor builds the widgets, and Oversett() fills in the
 * title, the choices and the Cancel caption, so it has to run before the dialog is shown. The
 * dialog only records the choice; picking a folder is left to the caller.
 */
#include "shell/backup_choice_dialog.h"

#include "foundation/preferences.h"
#include "foundation/translate_text.h"

#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TfrmBackupChoice::TfrmBackupChoice(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmBackupChoice"));
    setModal(true);
    rgBackupOptions = new QGroupBox(this);
    rgBackupOptions->setObjectName(QStringLiteral("rgBackupOptions"));
    // Both radio buttons have the group box as parent, which makes them exclude each other:
    // checking one unchecks the other.
    rbDefaultFolder = new QRadioButton(rgBackupOptions);
    rbDefaultFolder->setObjectName(QStringLiteral("rbDefaultFolder"));
    rbUserFolder = new QRadioButton(rgBackupOptions);
    rbUserFolder->setObjectName(QStringLiteral("rbUserFolder"));
    auto *options = new QVBoxLayout(rgBackupOptions);
    options->addWidget(rbDefaultFolder);
    options->addWidget(rbUserFolder);

    btnOK = new QPushButton(TranslateKey("OKButtonTxt"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnCancel = new QPushButton(this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(rgBackupOptions);
    layout->addLayout(buttons);
    // One button is checked from the start, so ItemIndex() has a definite answer even when
    // SetItemIndex() was not called.
    rbDefaultFolder->setChecked(true);
}

void TfrmBackupChoice::Oversett()
{
    setWindowTitle(TranslateText(QStringLiteral("BackupDataTxt")));
    rgBackupOptions->setTitle(TranslateText(QStringLiteral("BackUpInDirectoryTxt")));
    rbDefaultFolder->setText(TranslateText(QStringLiteral("DefaultTxt")) + QLatin1Char(' ')
                             + TranslateTextLowerFirst(QStringLiteral("DirectoryTxt")) + QStringLiteral(" ( ")
                             + QDir::toNativeSeparators(TPreferences::DefaultBackupFolder()) + QStringLiteral(" )"));
    rbUserFolder->setText(TranslateText(QStringLiteral("UserSelectedTxt")) + QLatin1Char(' ')
                          + TranslateTextLowerFirst(QStringLiteral("DirectoryTxt")));
    btnCancel->setText(TranslateText(QStringLiteral("CancelTxt")));
}

int TfrmBackupChoice::ItemIndex() const
{
    return rbUserFolder->isChecked() ? 1 : 0;
}

// Any index but 1 selects the default folder, so -1 or 2 gives choice 0.
void TfrmBackupChoice::SetItemIndex(int index)
{
    (index == 1 ? rbUserFolder : rbDefaultFolder)->setChecked(true);
}
