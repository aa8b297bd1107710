#pragma once

#include "foundation/horse_enumerations.h"
#include "foundation/vandrel_date.h"
#include "presentation/new_horse_rules.h"

#include <QDialog>
#include <QStringList>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTreeWidget;
class TBreed;
class TBreeds;
class THorse;

// What the wizard looks up besides the horse: the breed catalogue, the user's own breeds (either
// may be missing) and the names of the other horses of the horse's stable.
struct TNewHorseCatalogues
{
    const TBreeds *Breeds = nullptr;
    const TBreeds *UserBreeds = nullptr;
    QStringList StableHorseNames;
};

// The new-horse wizard: a small modal window in two steps. Step 1 chooses age group, sex (mare,
// stallion or gelding) and breed; step 2 (with a Back button to step 1) the name, the birth date or age, and today's body weight. Save writes the choice
// into the horse and sets HorseAccept to 1; cancel, on either step, leaves the horse as it was
// and HorseAccept 0. The window has no close box; Escape cancels.
class TfrmNewHorse : public QDialog
{
    Q_OBJECT

public:
    TfrmNewHorse(QWidget *owner, THorse &horse, TNewHorseCatalogues catalogues);

    THorse *HO;
    TAnimalCategory SelectedCategory = TAnimalCategory::acMaintenance;
    TSex SelectedSex = TSex::seFemale;
    const TBreed *SelectedBreed = nullptr;
    QString SelectBreedText;
    int HorseAccept = 0;

    // Escape and the window manager's close cancel.
    void reject() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *makeStartPage();
    QWidget *makeDetailsPage();
    // Fills the breed boxes, selects the stable's preselected breed, and starts as an adult mare.
    void FormShow();
    void actAgeExecute(bool adult);
    void actGenderExecute(TSex sex);
    void cbStandardBreedChange(QComboBox *box);
    void FillStatusList();
    void ShowBreedPlaceholders();
    void ReadyExecute();
    // Back from the details to the first step.
    void BackExecute();
    void SaveExecute();
    void CancelExecute();
    // The picker changed: the boxes follow the date.
    void BirthDateChanged();
    // A box was chosen or typed into: the date follows the boxes, and the boxes show the age of
    // that date.
    void AgeBoxChanged();
    // The boxes show the age of the picker's date.
    void ShowAgeOfBirthDate();
    // The box selects the item its text names, or its start item when none.
    void SelectTypedAgeItem(QComboBox *box);
    // Whether the box shows a text typed and not yet taken.
    bool ShowsTypedAge(const QComboBox *box) const;
    // What was typed in the boxes is taken as if Enter had been pressed; nothing changes when
    // nothing was typed.
    void TakeTypedAges();
    // The weight box follows the proposal of the breed, sex and birth date, unless the user typed a
    // weight of their own.
    void RefreshWeightProposal();
    bool IsAdultSelected() const { return SelectedCategory != TAnimalCategory::acYoung; }
    TDateTime PickerDate() const;
    void SetPickerDate(TDateTime date);
    const TBreeds *CatalogueOf(const QComboBox *box) const;

    TNewHorseCatalogues m_catalogues;
    QString m_proposalText;
    bool m_syncing = false;

    QStackedWidget *pcWizard;
    QTreeWidget *lvStatus;
    QPushButton *paYoungHorse;
    QPushButton *paAdult;
    QPushButton *paMale;
    QPushButton *paFemale;
    QPushButton *paGelding;
    QComboBox *cbStandardBreed;
    QLabel *lblMyBreeds;
    QComboBox *cbMyBreeds;
    QLineEdit *edName;
    QLabel *lblBreed;
    QDateEdit *dtpBirthDate;
    QComboBox *cbYears;
    QComboBox *cbMonths;
    QLabel *lblMonths;
    QLineEdit *edWeight;
    QPushButton *btnProposedWeight;
};
