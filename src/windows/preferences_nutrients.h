#pragma once

#include "windows/preferences_page.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;
class QToolButton;

// The nutrients page: which nutrients the ration reports and graphs list, the user's own decimals
// of the minerals and vitamins in reports, the significant digits of reports and two report
// switches. Everything changes in memory and is written at shut-down.
class TNutrientsPage : public TPreferencesPage
{
    Q_OBJECT
public:
    explicit TNutrientsPage(QWidget *parent = nullptr);

    // ShowNutrientsPage: the choice box closed, the digits setting and the switches shown, the
    // decimals table filled.
    void Fill() override;
    void Oversett() override;

    // Opens the choice box for the report (true) or graph (false) visibility.
    void OpenNutrientSelection(bool rationReports);
    // Stores the ticks (save) or nothing (cancel) and closes the box.
    void CloseNutrientSelection(bool save);
    void SetAllTicks(bool ticked);
    // Empties the user's decimals: every nutrient back to its default.
    void imgResetToDefaultClick();
    // The decimals table from the organizer.
    void FillDecimalsTable();

private:
    void decimalsCellChanged(QTableWidgetItem *item);
    void moveToNextDecimalsRow();

    bool ControllingRation = true;
    bool m_fillingDecimals = false;
    QLabel *paNutrientsHeader = nullptr;
    QLabel *paNutrientSelectionHeader = nullptr;
    QLabel *paNutrientDecimalsheader = nullptr;
    QLabel *paSignificantDigitsHeader = nullptr;
    QPushButton *btnNutrientsInRation = nullptr;
    QPushButton *btnNutrientColumns = nullptr;
    QGroupBox *gbNutrientSelection = nullptr;
    QListWidget *clNutrients = nullptr;
    QPushButton *btnClearAll = nullptr;
    QPushButton *btnSelectAll = nullptr;
    QPushButton *btnSaveNutrientSelection = nullptr;
    QPushButton *btnCancelNutrientSelection = nullptr;
    QCheckBox *cbNutrientErrorsInPrint = nullptr;
    QCheckBox *cbShowPercentageDeviationInRation = nullptr;
    QTableWidget *otNutrientDecimals = nullptr;
    QGroupBox *rgSignificantDigitsSettings = nullptr;
    QButtonGroup *m_digitsButtons = nullptr;
    QToolButton *imgDecimalhelp = nullptr;
    QToolButton *imgResetToDefault = nullptr;
    QLabel *lblResetDecimalsToDefault = nullptr;
    QLabel *lblDecimalInfo = nullptr;
};
