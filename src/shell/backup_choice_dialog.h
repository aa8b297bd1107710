#pragma once

#include <QDialog>

class QGroupBox;
class QPushButton;
class QRadioButton;

// The choice of the local backup's place: the default backup folder or a folder the user picks.
class TfrmBackupChoice : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmBackupChoice(QWidget *parent = nullptr);

    // The texts, with the default folder named in the first choice.
    void Oversett();
    // 0: the default folder; 1: a folder of the user's choice.
    int ItemIndex() const;
    void SetItemIndex(int index);

    QGroupBox *rgBackupOptions;
    QRadioButton *rbDefaultFolder;
    QRadioButton *rbUserFolder;
    QPushButton *btnOK;
    QPushButton *btnCancel;
};
