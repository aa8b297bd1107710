#pragma once

#include "presentation/energy_protein_setup.h"
#include "windows/preferences_page.h"

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

// The energy and protein page: the user's requirement setup (requirement system, energy basis and
// unit, protein basis, the country its defaults came from). The page has no tab and no command
// opens it; it works when made the active page.
class TEnergyProteinPage : public TPreferencesPage
{
    Q_OBJECT
public:
    explicit TEnergyProteinPage(QWidget *parent = nullptr);

    // ShowUserRequirementSetup.
    void Fill() override;
    void Oversett() override;

    // One of the four radio groups changed.
    void rgEnergyBasisClick();
    // Resets the setup to the defaults of the country chosen in the box.
    void cbCountryEPChange(int index);
    void btnReportUserSelectionsClick();

    // What the page's groups and box show.
    EnergyProteinChoice Choice() const;

private:
    void showChoice(const EnergyProteinChoice &choice);
    void ShowCurrentRequirementSelection();

    bool m_showing = false;
    QLabel *paT3EPControlsHeader = nullptr;
    QGroupBox *rgRequirementCalculations = nullptr;
    QButtonGroup *m_requirementButtons = nullptr;
    QGroupBox *rgEnergyBasis = nullptr;
    QButtonGroup *m_basisButtons = nullptr;
    QGroupBox *rgEnergyUnit = nullptr;
    QButtonGroup *m_unitButtons = nullptr;
    QGroupBox *rgProteinbasis = nullptr;
    QButtonGroup *m_proteinButtons = nullptr;
    QComboBox *cbCountryEP = nullptr;
    QLabel *lblCurrentRequirementSelection = nullptr;
    QPushButton *btnShowUserOptions = nullptr;
    QPushButton *btnReportUserSelections = nullptr;
};
