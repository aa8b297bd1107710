#pragma once

#include <QDialog>
#include <QString>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QSpinBox;
class QTableWidget;
class QTableWidgetItem;
class TBehovsListe;
class THorse;

// A horse the rule editor can test rules on, as its box lists it ("name  [stable]").
struct TRuleTestHorse
{
    QString Label;
    const THorse *Horse = nullptr;
};

// The requirement-rule editor: browses the older rule list item by item (nutrient box and
// spinner), shows an item's six rules (one per animal category; a double click edits one), and
// checks the rule of the current row, evaluated for the chosen horse, or the syntax of all rules.
// A double click on a message shows its nutrient's item. No command of the program opens it.
class TfrmUttr_Child : public QDialog
{
    Q_OBJECT

public:
    TfrmUttr_Child(QWidget *owner, TBehovsListe &list, std::vector<TRuleTestHorse> horses);

    void ShowObject(int index);
    int AktivtObjNo() const { return aktivtObjNo; }
    void btnTestClick();
    void btnTestAllClick();

private:
    void ruleEdited(QTableWidgetItem *item);
    void messageDoubleClicked();

    TBehovsListe &list;
    std::vector<TRuleTestHorse> horses;
    int aktivtObjNo = 0;
    bool painting = false;
    QComboBox *cbNutrient = nullptr;
    QSpinBox *spinner = nullptr;
    QTableWidget *otUttrykk = nullptr;
    QLabel *lblObjNo = nullptr;
    QComboBox *cbSelectHorse = nullptr;
    QLineEdit *edResult = nullptr;
    QListWidget *lbMessages = nullptr;
};
