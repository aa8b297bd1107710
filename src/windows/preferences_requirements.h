#pragma once

#include "windows/preferences_page.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

// The requirements page: the safety and maximum factors of the requirement set in use, and the
// choice of another set by its name, remembered for the next start.
class TRequirementFactorsPage : public TPreferencesPage
{
    Q_OBJECT
public:
    explicit TRequirementFactorsPage(QWidget *parent = nullptr);

    void Oversett() override;
    // The set names in the box, the set in use chosen, the factor table painted.
    void ShowRequirementSets();
    // The text of the set box changed: a set's exact name makes that set the one in use.
    void cbRequirementSystemNamesChange(const QString &text);
    void btnRequirementsSystemHelpClick();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void paintFactors();

    bool m_filling = false;
    QComboBox *cbRequirementSystemNames = nullptr;
    QLabel *lblRationCalculation = nullptr;
    QTableWidget *otFactors = nullptr;
    QPushButton *btnRequirementsSystemHelp = nullptr;
};
