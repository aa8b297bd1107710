/*
 * Lets the user send one horse to a stable picked by double-click. The constructor builds the
 * widgets without their texts; Prepare binds the horse and fills in texts, picture and stable
 * names; ShowFor does this and then runs the dialog modally. A double-click asks for confirmation,
 * resolves the name to a stable through the navigation tree and hands the work to TTreeCommands.
 * MoveHorse carries the horse between these steps, and while it is null a double-click does
 * nothing.
 */
#include "shell/move_horse_dialog.h"

#include "foundation/app_context.h"
#include "foundation/message_dialogs.h"
#include "foundation/preferences.h"
#include "foundation/prompter.h"
#include "foundation/translate_text.h"
#include "horses/horse.h"
#include "horses/horse_info_texts.h"
#include "horses/stable.h"
#include "presentation/tree_questions.h"
#include "shell/navigation_tree.h"
#include "shell/tree_commands.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TfrmMoveHorse::TfrmMoveHorse(TTreeCommands &commands, QWidget *parent) : QDialog(parent), m_commands(commands)
{
    setObjectName(QStringLiteral("frmMoveHorse"));
    auto *layout = new QVBoxLayout(this);
    lblHorse = new QLabel(this);
    lblHorse->setObjectName(QStringLiteral("lblHorse"));
    imgHorse = new QLabel(this);
    imgHorse->setObjectName(QStringLiteral("imgHorse"));
    imgHorse->setFixedHeight(120);
    rgCopyMode = new QGroupBox(this);
    rgCopyMode->setObjectName(QStringLiteral("rgCopyMode"));
    auto *modes = new QVBoxLayout(rgCopyMode);
    rbMove = new QRadioButton(rgCopyMode);
    rbMove->setObjectName(QStringLiteral("rbMove"));
    rbCopy = new QRadioButton(rgCopyMode);
    rbCopy->setObjectName(QStringLiteral("rbCopy"));
    modes->addWidget(rbMove);
    modes->addWidget(rbCopy);
    paStableHeader = new QLabel(this);
    paStableHeader->setObjectName(QStringLiteral("paStableHeader"));
    lbStableNames = new QListWidget(this);
    lbStableNames->setObjectName(QStringLiteral("lbStableNames"));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("btnClose"));
    layout->addWidget(imgHorse);
    layout->addWidget(lblHorse);
    layout->addWidget(rgCopyMode);
    layout->addWidget(paStableHeader);
    layout->addWidget(lbStableNames, 1);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(lbStableNames, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem *item) { lbStableNamesDblClick(item->text()); });
    resize(360, 480);
}

void TfrmMoveHorse::Prepare(THorse &horse)
{
    MoveHorse = &horse;
    const TStable *owner = dynamic_cast<const TStable *>(horse.OwnerStablePtr);
    setWindowTitle(TranslateKey("MoveTxt") + QLatin1Char(' ') + horse.HorseName);
    paStableHeader->setText(TranslateKey("StableTxt") + QStringLiteral(": ") + TranslateKey("DblClickToSelectTxt"));
    // A picture that cannot be loaded gives a null pixmap, and the label is then hidden instead of
    // leaving a gap 120 pixels high. A loaded one keeps its proportions: 800 by 600 becomes 160 by
    // 120.
    const QPixmap picture(ActiveImageFileName(horse));
    imgHorse->setPixmap(picture.isNull() ? QPixmap() : picture.scaledToHeight(120));
    imgHorse->setVisible(!picture.isNull());
    lblHorse->setText(TranslateKey("MoveFromTxt") + QLatin1Char(' ') + TranslateKey("StableTxt") + QStringLiteral(": ")
                      + (owner ? owner->StableName() : QString()));
    rgCopyMode->setTitle(TranslateKey("CopyModeTxt"));
    rbMove->setText(TranslateKey("MoveTxt") + QLatin1Char(' ') + TranslateKey("HorseTxt"));
    rbCopy->setText(TranslateKey("CopyAndInsertTxt") + QLatin1Char(' ') + TranslateKey("HorseTxt"));
    rbMove->setChecked(true);
    QStringList names;
    m_commands.Tree().GetStableNames(names);
    // Emptied first, because Prepare can run again on the same dialog and addItems appends.
    lbStableNames->clear();
    lbStableNames->addItems(names);
}

void TfrmMoveHorse::ShowFor(THorse &horse)
{
    Prepare(horse);
    exec();
    // exec returns once the dialog has closed; the pointer is dropped so that it does not outlast
    // this call.
    MoveHorse = nullptr;
}

void TfrmMoveHorse::lbStableNamesDblClick(const QString &stableName)
{
    if (!MoveHorse)
        return;
    const int answer = UserPrompter().ask(MoveHorseQuestion(MoveHorse->HorseName, stableName));
    // Cancel closes the dialog, while an answer that is neither Cancel nor Yes leaves it open for
    // another pick.
    if (answer == mrCancel) {
        reject();
        return;
    }
    if (answer != mrYes)
        return;
    TStable *target = m_commands.Tree().GetStable(stableName);
    if (!target)
        return;
    StableName = stableName;
    Stable = target;
    const bool moveMode = rbMove->isChecked();
    // Worked out before the command runs, since a successful move takes the horse from its owner
    // and MoveHorse must not be read afterwards. A copy, or a move to the stable the horse already
    // belongs to, gives false and keeps the dialog open.
    const bool leavesItsStable = moveMode && MoveHorse->OwnerStablePtr != target;
    const OperationResult result = m_commands.MoveToStable(*MoveHorse, *target, moveMode);
    ShowFailure(result);
    if (result && leavesItsStable) {
        // The horse is gone: the dialog has nothing left to move.
        MoveHorse = nullptr;
        accept();
    }
}
