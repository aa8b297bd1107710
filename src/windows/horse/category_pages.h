#pragma once

#include "foundation/horse_enumerations.h"
#include "presentation/category_info_texts.h"
#include "presentation/category_page_rules.h"
#include "presentation/horse_properties_write_back.h"

#include <QTabWidget>
#include <memory>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QSlider;
class QToolButton;
class TExerciseGauge;
class TFeedAmountGrid;
class THorse;

// The category sub-pages of the properties page (pcCategory): young horse, maintenance, exercise,
// pregnant, lactating and stallion, in the order of the categories, each with its info text. They
// edit only the properties page's edit copy and read the horse; the horse takes the copy when the
// page is written.
class TCategoryPages : public QTabWidget
{
    Q_OBJECT

public:
    explicit TCategoryPages(QWidget *parent = nullptr);
    ~TCategoryPages() override;

    // Loads the controls of every category from the horse and the edit copy. The exercise page's
    // feed table writes its amounts into the horse at once.
    void Load(THorse &horse, THorsePropertiesEdit &edit);
    // Prepares the category that has just been chosen.
    void PrepareCategory(TAnimalCategory category);
    // The edit copy takes what the controls hold.
    void ControlsToEdit();
    QWidget *CategoryPage(TAnimalCategory category) const { return widget(int(category)); }
    // The help buttons of the young horse's gain and of the exercise.
    QList<QAbstractButton *> HelpButtons() const;
    // Captions the texts that follow the language: the exercise gauge's level labels.
    void Oversett();

Q_SIGNALS:
    // An amount of the horse's feed list was changed on the exercise page.
    void AmountsChanged();

private:
    void buildYoung();
    void buildMaintenance();
    void buildExercise();
    void buildPregnant();
    void buildLactating();
    void buildStallion();
    void refreshInfo();
    void refreshGain(int clicks);
    // The young horse's last registered weight and today's weight on its growth curve.
    void refreshWeightLabels();
    void refreshEnergy();
    // The exercise page's feed table: shown while the horse's feeds have an amount.
    void refreshFeedTable(int currentRow);
    // After an amount of the feed table changed: the list's date, the pasture, the table, the
    // energy texts.
    void feedAmountChanged(int gridRow);
    void matingDateChosen();
    void foalingDateChosen();
    void refreshMatedAgain();
    // What the info texts read of the controls.
    TCategoryInfoState infoState() const;
    // The young horse's theoretical gain with the expected adult weight of the edit copy.
    double theoreticalGain() const;
    void setDate(QDateEdit *picker, TDateTime date);
    TDateTime dateOf(const QDateEdit *picker) const;

    THorse *m_horse = nullptr;
    THorsePropertiesEdit *m_edit = nullptr;
    std::unique_ptr<TNewMatingChoice> m_newMating;
    bool m_loading = false;
    int m_gainWidth = 240;

    QLineEdit *edExpectedAdultWeight = nullptr;
    QComboBox *cbYoungHorseWorkIntensity = nullptr;
    QComboBox *cbYoungHorseWeightGainRate = nullptr;
    QGroupBox *gbGainControls = nullptr;
    QLabel *imgGainControl = nullptr;
    QLabel *lblBWGainNow = nullptr;
    QLabel *lblLastRegisteredBW = nullptr;
    QLabel *lblTodaysTheoreticalBW = nullptr;
    QCheckBox *cbActiveYoung = nullptr;
    QLabel *lblYoungHorseSelection = nullptr;
    QCheckBox *cbActiveMaintenance = nullptr;
    QLabel *lblMaintenanceSelectionInfo = nullptr;
    TExerciseGauge *m_gauge = nullptr;
    QSlider *tbExerciseLevel = nullptr;
    QLabel *lblTrainingEnergyRequirement = nullptr;
    QLabel *imgTraining = nullptr;
    QLabel *lblRationEnergyNowText = nullptr;
    QLabel *lblRationEnergyContent = nullptr;
    QLabel *meExerciseExamples = nullptr;
    QWidget *paFedTrainedHorse = nullptr;
    TFeedAmountGrid *m_feedTable = nullptr; // otAllocations2 with Spinner2
    QToolButton *btnWeightGainHelp = nullptr;
    QToolButton *btnTrainingHelp = nullptr;
    QCheckBox *cbHorseIsCovered = nullptr;
    QGroupBox *gbMatingDates = nullptr;
    QDateEdit *dtpMatingDate = nullptr;
    QComboBox *cbPregnancyMonth = nullptr;
    QComboBox *cbGestationLength = nullptr;
    QCheckBox *cbActivePregnant = nullptr;
    QLabel *lblPregnantSelectionInfo = nullptr;
    QDateEdit *dtpPartusDate = nullptr;
    QComboBox *cbLactationMonth = nullptr;
    QGroupBox *gbNewMatingDate = nullptr;
    QCheckBox *cbLactatingHorseMatedAgain = nullptr;
    QDateEdit *dtpNewMatingDate = nullptr;
    QCheckBox *cbActiveLactating = nullptr;
    QLabel *lblLactationSelectionInfo = nullptr;
    QCheckBox *cbStallionInActiveService = nullptr;
    QGroupBox *gbStallionInActiveBreeding = nullptr;
    QDateEdit *dtpBreedingPeriodStartDate = nullptr;
    QDateEdit *dtpBreedingPeriodEndDate = nullptr;
    QCheckBox *cbActiveStallion = nullptr;
    QLabel *lblStallionSelectionInfo = nullptr;
};
