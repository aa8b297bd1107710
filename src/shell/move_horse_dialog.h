#pragma once

#include <QDialog>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QRadioButton;
class QGroupBox;
class TStable;
class THorse;
class TTreeCommands;

// The move dialog: the stables are listed, and a double-click on one moves the horse there, or
// copies it there when the copy mode is chosen. The dialog stays open after a copy; after a move
// the horse is gone from its stable and the dialog closes.
class TfrmMoveHorse : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmMoveHorse(TTreeCommands &commands, QWidget *parent = nullptr);

    // Shows the dialog modally for the horse, in move mode, with every stable listed.
    void ShowFor(THorse &horse);
    // Fills the dialog for the horse without showing it.
    void Prepare(THorse &horse);
    // The double-click on a stable name: asks, then moves or copies.
    void lbStableNamesDblClick(const QString &stableName);

    THorse *MoveHorse = nullptr;
    QString StableName;
    TStable *Stable = nullptr;

private:
    TTreeCommands &m_commands;
    QLabel *paStableHeader;
    QListWidget *lbStableNames;
    QLabel *lblHorse;
    QLabel *imgHorse;
    QGroupBox *rgCopyMode;
    QRadioButton *rbMove;
    QRadioButton *rbCopy;
};
