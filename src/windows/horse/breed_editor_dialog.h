#pragma once

#include <QDialog>

class QComboBox;
class QTableWidget;
class TBreed;

// The breed editor: a two-column value list (name, male and female adult weight, blood type) with
// Save and Cancel. Save writes the rows into the breed and closes with result 1 when they are
// valid; otherwise it shows why and stays open with the breed unchanged. Cancel closes with
// result 2 and leaves the breed as it was. No command of the program opens it.
class TfrmDefineBreed : public QDialog
{
    Q_OBJECT

public:
    TfrmDefineBreed(QWidget *owner, TBreed &breed, int activeCountry);

    void btnSaveClick();
    void btnCancelClick();

private:
    QString rowText(int row) const;

    TBreed &Breed;
    int ActiveCountry;
    QTableWidget *vleBreed = nullptr;
    QComboBox *cbBloodType = nullptr;
};
