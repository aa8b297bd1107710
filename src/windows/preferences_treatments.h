#pragma once

#include "horses/treatment_type.h"
#include "windows/preferences_page.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QToolButton;
class TTreatmentDescriptorsOrganizer;

// The treatments page: the user's treatment names per treatment type, made, renamed and deleted in
// a small editor, and the days ahead that treatment reports cover.
class TTreatmentNamesPage : public TPreferencesPage
{
    Q_OBJECT
public:
    explicit TTreatmentNamesPage(QWidget *parent = nullptr);

    // ShowTreatmentsPage: the types listed with the first chosen, its names listed, the days shown.
    void Fill() override;
    void Oversett() override;

    void cbTreatmentTypesChange();
    // Opens the editor on the selected name (a rename), or on a new name when none is selected.
    void lbTreatmentNamesDblClick();
    void btnAddTreatmentClick();
    void btnSaveTreatmentClick();
    void btnCancelTreatmentClick();
    void btnDeleteTreatmentClick();
    // Stores the days, or refuses a number outside 1 to 400 and shows the stored days again.
    void sfForwardReportingDaysChange(int days);

Q_SIGNALS:
    void CloseRequested();

private:
    // The catalogue of the run; none outside a run.
    static TTreatmentDescriptorsOrganizer *catalogue();
    void listNamesOfType();
    void closeEditor();
    QString selectedListName() const;

    TTreatmentType SelectedTreatmentType = TTreatmentType::ttVet;
    // The name opened in the editor; empty for a new name.
    QString SelectedTreatmentName;
    QLabel *paTreatmentsHeader = nullptr;
    QLabel *lblTreatmentType = nullptr;
    QLabel *lblTreatmentNames = nullptr;
    QLabel *lblTreatmentName = nullptr;
    QLabel *lblTreatmentInfo = nullptr;
    QLabel *lblForwardReportingDays = nullptr;
    QComboBox *cbTreatmentTypes = nullptr;
    QListWidget *lbTreatmentNames = nullptr;
    QPushButton *btnAddTreatment = nullptr;
    QPushButton *btnDeleteTreatment = nullptr;
    QGroupBox *gbTreatmentedit = nullptr;
    QLineEdit *edTreatmentName = nullptr;
    QLineEdit *edTreatmentURL = nullptr;
    QPushButton *btnSaveTreatment = nullptr;
    QPushButton *btnCancelTreatment = nullptr;
    QSpinBox *sfForwardReportingDays = nullptr;
    QToolButton *imgTreatmentsready = nullptr;
};
