#pragma once

#include "presentation/horse_control_data.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class THorse;

// A small view of a horse's name and owner. Closing it in any way but Cancel writes the boxes back
// into the horse (the name only when the horse may take it; otherwise the user is told and the
// name is kept). Cancel closes without writing. No command of the program opens it.
class TfrmViewHorseControl : public QDialog
{
    Q_OBJECT

public:
    TfrmViewHorseControl(QWidget *owner, THorse &horse);

    void btnCancelClick();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void writeBack();

    THorse &HorsePtr;
    THorseControlData HorseControlData;
    QLineEdit *edHorseName = nullptr;
    QLineEdit *edHorseOwner = nullptr;
    QLabel *lblHorseName = nullptr;
    bool cancelled = false;
};
