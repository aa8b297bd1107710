/*
 * Builds one tab for each animal category and keeps its controls in step with a
 * THorsePropertiesEdit. Load puts a horse and its edit into the controls, PrepareCategory adapts
 * the edit to a chosen category, and the signal handlers write many changes straight into the
 * edit. The remaining choices stay in the controls until ControlsToEdit copies them, so that call
 * has to come before the edit is used. While m_loading is set, the handlers that would write to
 * the edit do nothing, which lets the code move controls without storing what they show. Most
 * changes end in refreshInfo, which rewrites the explanatory text of all six tabs.
 */
#include "windows/horse/category_pages.h"

#include "foundation/horse_enumeration_display.h"
#include "foundation/message_dialogs.h"
#include "foundation/number_text.h"
#include "foundation/translate_text.h"
#include "horses/horse.h"
#include "horses/horse_date_rules.h"
#include "nutrition/feed_list.h"
#include "nutrition/nutrition_context.h"
#include "platform/date_edit.h"
#include "platform/named_control.h"
#include "presentation/pasture_adjustment.h"
#include "windows/horse/exercise_gauge.h"
#include "windows/horse/feed_amount_grid.h"
#include "windows/horse/horse_help_button.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QSlider>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {
using enum TAnimalCategory;

// The row of a month list (month 1 in row 0) for the month number of the date; months beyond the
// list show its last row, months before the first its first.
int monthListRow(const QComboBox *months, TDateTime date)
{
    // With eleven rows, month 12 gives 11 and is cut to row 10, while month 0 gives -1 and is
    // raised to row 0. The list must already be filled, because std::clamp needs an upper bound
    // that is not below the lower one.
    return std::clamp(MonthNumberOf(date) - 1, 0, months->count() - 1);
}

QLabel *infoLabel(const char *name, QWidget *parent)
{
    auto *label = Named(new QLabel(parent), name);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    return label;
}

QDateEdit *datePicker(const char *name, QWidget *parent)
{
    auto *picker = Named(NewDateEdit(parent), name);
    picker->setCalendarPopup(true);
    return picker;
}

} // namespace

// The pages have to be added in the order of TAnimalCategory: the tab index is cast to the
// category for the titles, and Load selects the tab by the category's number. A page inserted out
// of order would show under the wrong title.
TCategoryPages::TCategoryPages(QWidget *parent) : QTabWidget(parent)
{
    setObjectName(QStringLiteral("pcCategory"));
    buildYoung();
    buildMaintenance();
    buildExercise();
    buildPregnant();
    buildLactating();
    buildStallion();
    for (int i = 0; i < count(); ++i)
        setTabText(i, AnimalCategoryDisplayName(TAnimalCategory(i)));
}

TCategoryPages::~TCategoryPages() = default;

QList<QAbstractButton *> TCategoryPages::HelpButtons() const
{
    return {btnWeightGainHelp, btnTrainingHelp};
}

void TCategoryPages::Oversett()
{
    m_gauge->Oversett();
}

void TCategoryPages::buildYoung()
{
    auto *page = Named(new QWidget(this), "tsYoungHorse");
    auto *form = new QFormLayout(page);
    edExpectedAdultWeight = Named(new QLineEdit(page), "edExpectedAdultWeight");
    edExpectedAdultWeight->setMaximumWidth(80);
    form->addRow(TranslateKey("AdultWeightExpectedTxt"), edExpectedAdultWeight);
    lblLastRegisteredBW = Named(new QLabel(page), "lblLastRegisteredBW");
    lblTodaysTheoreticalBW = Named(new QLabel(page), "lblTodaysTheoreticalBW");
    form->addRow(lblLastRegisteredBW);
    form->addRow(lblTodaysTheoreticalBW);
    cbYoungHorseWorkIntensity = Named(new QComboBox(page), "cbYoungHorseWorkIntensity");
    // The items are added in enumeration order, because the row index is cast to the enumeration
    // and back, both here and in the gain rate list below. Sorting or filtering either list would
    // store the wrong choice.
    for (int i = 0; i < 4; ++i)
        cbYoungHorseWorkIntensity->addItem(YoungWorkIntensityDisplayName(TYoungHorseWorkIntensity(i)));
    form->addRow(TranslateKey("TrainingTxt"), cbYoungHorseWorkIntensity);
    cbYoungHorseWeightGainRate = Named(new QComboBox(page), "cbYoungHorseWeightGainRate");
    for (int i = 0; i < 3; ++i)
        cbYoungHorseWeightGainRate->addItem(WeightGainRateDisplayName(TYoungHorseWeightGainRate(i)));
    btnWeightGainHelp = HorseHelpButton(page, "btnWeightGainHelp");
    auto *gainRate = new QHBoxLayout;
    gainRate->addWidget(cbYoungHorseWeightGainRate, 1);
    gainRate->addWidget(btnWeightGainHelp);
    form->addRow(TranslateKey("RaisingIntensityTxt"), gainRate);
    gbGainControls = Named(new QGroupBox(TranslateKey("AdjustGainTargetForNextPeriodTxt"), page), "gbGainControls");
    auto *gain = new QHBoxLayout(gbGainControls);
    auto *down = Named(new QToolButton(gbGainControls), "spGainChangeDown");
    down->setArrowType(Qt::LeftArrow);
    imgGainControl = Named(new QLabel(gbGainControls), "imgGainControl");
    auto *up = Named(new QToolButton(gbGainControls), "spGainChangeUp");
    up->setArrowType(Qt::RightArrow);
    lblBWGainNow = Named(new QLabel(gbGainControls), "lblBWGainNow");
    gain->addWidget(down);
    gain->addWidget(imgGainControl);
    gain->addWidget(up);
    gain->addWidget(lblBWGainNow, 1);
    form->addRow(gbGainControls);
    cbActiveYoung = Named(new QCheckBox(TranslateKey("ActiveHorseTxt"), page), "cbActiveYoung");
    form->addRow(cbActiveYoung);
    lblYoungHorseSelection = infoLabel("lblYoungHorseSelection", page);
    form->addRow(lblYoungHorseSelection);
    addTab(page, QString());

    // The arrows move the gain one step down or up; elsewhere refreshGain is called with 0, which
    // recomputes without a step of the user's.
    connect(down, &QToolButton::clicked, this, [this] { refreshGain(-1); });
    connect(up, &QToolButton::clicked, this, [this] { refreshGain(1); });
    connect(cbYoungHorseWorkIntensity, &QComboBox::currentIndexChanged, this, [this] { refreshInfo(); });
    connect(cbYoungHorseWeightGainRate, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (m_loading || !m_horse)
            return;
        // The arrows make sense only under advanced raising, where the gain is the user's own. The
        // call with 0 then recomputes the gain under the newly chosen rate.
        gbGainControls->setVisible(TYoungHorseWeightGainRate(index) == TYoungHorseWeightGainRate::wgAdvanced);
        refreshGain(0);
    });
    connect(edExpectedAdultWeight, &QLineEdit::editingFinished, this, [this] {
        if (m_loading || !m_horse)
            return;
        const TAdultWeightEntry entry = CheckExpectedAdultWeight(edExpectedAdultWeight->text());
        // A refused entry leaves the edit's weight as it was. An accepted one is written back in
        // the field's five-character form, and the weight labels and the gain are redone because
        // both are worked out from the expected adult weight.
        if (!entry.Weight) {
            ShowClassicMessage(entry.Message);
            return;
        }
        m_edit->ExpectedAdultWeight = *entry.Weight;
        edExpectedAdultWeight->setText(QString::number(*entry.Weight).rightJustified(5));
        refreshWeightLabels();
        refreshGain(0);
    });
    // The tick is not stored here; the info text reads the box directly, and ControlsToEdit copies
    // it into the edit later.
    connect(cbActiveYoung, &QCheckBox::toggled, this, [this] { refreshInfo(); });
}

void TCategoryPages::buildMaintenance()
{
    auto *page = Named(new QWidget(this), "tsMaintenance");
    auto *layout = new QVBoxLayout(page);
    cbActiveMaintenance = Named(new QCheckBox(TranslateKey("ActiveHorseTxt"), page), "cbActiveMaintenance");
    lblMaintenanceSelectionInfo = infoLabel("lblMaintenanceSelectionInfo", page);
    layout->addWidget(cbActiveMaintenance);
    layout->addWidget(lblMaintenanceSelectionInfo, 1);
    addTab(page, QString());
    connect(cbActiveMaintenance, &QCheckBox::toggled, this, [this] { refreshInfo(); });
}

void TCategoryPages::buildExercise()
{
    auto *page = Named(new QWidget(this), "tsExercise");
    auto *layout = new QHBoxLayout(page);
    m_gauge = new TExerciseGauge(page);
    // The slider belongs to the gauge; this pointer only gives the page direct access to its
    // level.
    tbExerciseLevel = m_gauge->Slider();
    layout->addWidget(m_gauge);
    auto *texts = new QVBoxLayout;
    lblTrainingEnergyRequirement = infoLabel("lblTrainingEnergyRequirement", page);
    imgTraining = Named(new QLabel(page), "imgTraining");
    meExerciseExamples = infoLabel("meExerciseExamples", page);
    btnTrainingHelp = HorseHelpButton(page, "btnTrainingHelp");
    texts->addWidget(btnTrainingHelp, 0, Qt::AlignRight);
    texts->addWidget(lblTrainingEnergyRequirement);
    lblRationEnergyNowText =
        Named(new QLabel(TranslateKey("EnergyTxt") + ' ' + TranslateKeyLowerFirst("ProvidedTxt") + ':', page),
              "lblRationEnergyNowText");
    lblRationEnergyContent = Named(new QLabel(page), "lblRationEnergyContent");
    auto *rationEnergy = new QHBoxLayout;
    rationEnergy->addWidget(lblRationEnergyNowText);
    rationEnergy->addWidget(lblRationEnergyContent, 1);
    texts->addLayout(rationEnergy);
    texts->addWidget(imgTraining);
    texts->addWidget(meExerciseExamples, 1);
    paFedTrainedHorse = Named(new QWidget(page), "paFedTrainedHorse");
    m_feedTable = new TFeedAmountGrid("otAllocations2", "Spinner2Up", "Spinner2Down", paFedTrainedHorse);
    m_feedTable->SetHeaderLabels(TranslateKey("FeedNameTxt"), TranslateKey("ProvidedTxt"));
    auto *feedLayout = new QVBoxLayout(paFedTrainedHorse);
    feedLayout->setContentsMargins(0, 0, 0, 0);
    feedLayout->addWidget(m_feedTable);
    // The feed panel stays hidden until refreshFeedTable finds rows to show and a ration that
    // weighs something.
    paFedTrainedHorse->hide();
    texts->addWidget(paFedTrainedHorse);
    layout->addLayout(texts, 1);
    connect(m_feedTable, &TFeedAmountGrid::AmountChanged, this, [this](int gridRow) { feedAmountChanged(gridRow); });
    addTab(page, QString());
    connect(tbExerciseLevel, &QSlider::valueChanged, this, [this](int level) {
        if (m_loading || !m_edit)
            return;
        // The slider counts in hundredths of the maintenance requirement: level 45 becomes a work
        // factor of 0.45. The texts follow at once because both are built from this factor.
        m_edit->WorkFactor = level / 100.0;
        refreshEnergy();
        refreshInfo();
    });
}

void TCategoryPages::buildPregnant()
{
    auto *page = Named(new QWidget(this), "tspregnant");
    auto *layout = new QVBoxLayout(page);
    cbHorseIsCovered = Named(new QCheckBox(TranslateKey("MareIsCoveredTxt"), page), "cbHorseIsCovered");
    gbMatingDates = Named(new QGroupBox(TranslateKey("MatingDateTxt"), page), "gbMatingDates");
    auto *form = new QFormLayout(gbMatingDates);
    dtpMatingDate = datePicker("dtpMatingDate", gbMatingDates);
    cbPregnancyMonth = Named(new QComboBox(gbMatingDates), "cbPregnancyMonth");
    // Row 0 is month 1, so handlers add 1 to the row and monthListRow takes 1 off.
    for (int month = 1; month <= 11; ++month)
        cbPregnancyMonth->addItem(QString::number(month).rightJustified(5));
    cbGestationLength = Named(new QComboBox(gbMatingDates), "cbGestationLength");
    // Row 0 stands for 320 days and row 45 for 365. The handler below and Load both use 320 as the
    // offset, so the three places have to change together.
    for (int days = 320; days <= 365; ++days)
        cbGestationLength->addItem(QString::number(days).rightJustified(5));
    form->addRow(TranslateKey("MatingDateTxt"), dtpMatingDate);
    form->addRow(TranslateKey("PregnancyMonthTxt"), cbPregnancyMonth);
    form->addRow(TranslateKey("LengthOfGestationTxt"), cbGestationLength);
    cbActivePregnant = Named(new QCheckBox(TranslateKey("ActiveHorseTxt"), page), "cbActivePregnant");
    lblPregnantSelectionInfo = infoLabel("lblPregnantSelectionInfo", page);
    layout->addWidget(cbHorseIsCovered);
    layout->addWidget(gbMatingDates);
    layout->addWidget(cbActivePregnant);
    layout->addWidget(lblPregnantSelectionInfo, 1);
    addTab(page, QString());
    connect(cbHorseIsCovered, &QCheckBox::toggled, this, [this](bool covered) {
        gbMatingDates->setVisible(covered);
        refreshInfo();
    });
    // dateChanged also fires when the code sets a different date, so a date put in by the month
    // list passes through the same check as one the user picks.
    connect(dtpMatingDate, &QDateEdit::dateChanged, this, [this] { matingDateChosen(); });
    // activated fires for a choice by the user only, so matingDateChosen can move this list to the
    // month of a date without starting a loop. Choosing row 3 sets the picker to the date for
    // month 4.
    connect(cbPregnancyMonth, &QComboBox::activated, this,
            [this](int index) { setDate(dtpMatingDate, DateOfMonthNumber(index + 1)); });
    connect(cbGestationLength, &QComboBox::activated, this, [this](int index) {
        if (m_edit)
            m_edit->GestationLength = 320 + index;
        refreshInfo();
    });
    connect(cbActivePregnant, &QCheckBox::toggled, this, [this](bool active) {
        // Unticking the box resets the work factor to 0, and the message sends the user to the
        // exercise tab for a new level. The loading test keeps Load, which sets the same box, from
        // wiping the horse's stored factor.
        if (!m_loading && !active && m_edit) {
            ShowClassicMessage(TranslateKey("SelectPregnantMareTrainingLevelFromExerciseTabTxt"));
            m_edit->WorkFactor = 0;
        }
        refreshInfo();
    });
}

void TCategoryPages::buildLactating()
{
    auto *page = Named(new QWidget(this), "tsLactating");
    auto *layout = new QVBoxLayout(page);
    auto *form = new QFormLayout;
    dtpPartusDate = datePicker("dtpPartusDate", page);
    cbLactationMonth = Named(new QComboBox(page), "cbLactationMonth");
    // Eight months are offered here; monthListRow shows a later one as the eighth.
    for (int month = 1; month <= 8; ++month)
        cbLactationMonth->addItem(QString::number(month).rightJustified(5));
    form->addRow(TranslateKey("ParturitionDateTxt"), dtpPartusDate);
    form->addRow(TranslateKey("LactationMonthTxt"), cbLactationMonth);
    layout->addLayout(form);
    gbNewMatingDate = Named(new QGroupBox(TranslateKey("MatingDateTxt"), page), "gbNewMatingDate");
    auto *mating = new QHBoxLayout(gbNewMatingDate);
    cbLactatingHorseMatedAgain =
        Named(new QCheckBox(TranslateKey("MareCoveredAfterFoalingTxt"), gbNewMatingDate), "cbLactatingHorseMatedAgain");
    dtpNewMatingDate = datePicker("dtpNewMatingDate", gbNewMatingDate);
    mating->addWidget(cbLactatingHorseMatedAgain);
    mating->addWidget(dtpNewMatingDate);
    layout->addWidget(gbNewMatingDate);
    cbActiveLactating = Named(new QCheckBox(TranslateKey("ActiveHorseTxt"), page), "cbActiveLactating");
    lblLactationSelectionInfo = infoLabel("lblLactationSelectionInfo", page);
    layout->addWidget(cbActiveLactating);
    layout->addWidget(lblLactationSelectionInfo, 1);
    addTab(page, QString());
    connect(dtpPartusDate, &QDateEdit::dateChanged, this, [this] { foalingDateChosen(); });
    // As with the pregnancy months, the chosen month becomes a date in the picker, and
    // foalingDateChosen does the rest through dateChanged.
    connect(cbLactationMonth, &QComboBox::activated, this,
            [this](int index) { setDate(dtpPartusDate, DateOfMonthNumber(index + 1)); });
    connect(cbLactatingHorseMatedAgain, &QCheckBox::toggled, this, [this](bool ticked) {
        if (m_loading || !m_newMating)
            return;
        // The choice object works out what ticking means for the mating date; refreshMatedAgain
        // then copies its state back into the box and the picker.
        if (ticked)
            m_newMating->Tick();
        else
            m_newMating->Untick();
        refreshMatedAgain();
    });
    connect(dtpNewMatingDate, &QDateEdit::dateChanged, this, [this] {
        if (m_loading || !m_newMating)
            return;
        // When the choice object refuses the date, the user is told and the picker returns to the
        // date the object holds, so the two do not drift apart.
        if (!m_newMating->Choose(dateOf(dtpNewMatingDate))) {
            ShowClassicMessage(TranslateKey("IllegalMatingDateTxt"));
            setDate(dtpNewMatingDate, m_newMating->MatingDate());
            return;
        }
        refreshMatedAgain();
    });
    connect(cbActiveLactating, &QCheckBox::toggled, this, [this] { refreshInfo(); });
}

void TCategoryPages::buildStallion()
{
    auto *page = Named(new QWidget(this), "tsStallion");
    auto *layout = new QVBoxLayout(page);
    cbStallionInActiveService =
        Named(new QCheckBox(TranslateKey("StallionInActiveServiceTxt"), page), "cbStallionInActiveService");
    gbStallionInActiveBreeding = Named(new QGroupBox(page), "gbStallionInActiveBreeding");
    auto *form = new QFormLayout(gbStallionInActiveBreeding);
    dtpBreedingPeriodStartDate = datePicker("dtpBreedingPeriodStartDate", gbStallionInActiveBreeding);
    dtpBreedingPeriodEndDate = datePicker("dtpBreedingPeriodEndDate", gbStallionInActiveBreeding);
    form->addRow(TranslateKey("BreedingSeasonStartTxt"), dtpBreedingPeriodStartDate);
    form->addRow(TranslateKey("BreedingSeasonEndTxt"), dtpBreedingPeriodEndDate);
    cbActiveStallion = Named(new QCheckBox(TranslateKey("ActiveHorseTxt"), page), "cbActiveStallion");
    lblStallionSelectionInfo = infoLabel("lblStallionSelectionInfo", page);
    layout->addWidget(cbStallionInActiveService);
    layout->addWidget(gbStallionInActiveBreeding);
    layout->addWidget(cbActiveStallion);
    layout->addWidget(lblStallionSelectionInfo, 1);
    addTab(page, QString());
    connect(cbStallionInActiveService, &QCheckBox::toggled, this, [this](bool ticked) {
        // This stands before the guard so that the date fields follow the tick during loading as
        // well.
        gbStallionInActiveBreeding->setVisible(ticked);
        if (m_loading || !m_edit)
            return;
        if (ticked) {
            if (m_edit->BreedingStart == NoDate)
                m_edit->BreedingStart = Today();
            if (m_edit->BreedingEnd == NoDate)
                m_edit->BreedingEnd = Today() + 1;
            setDate(dtpBreedingPeriodStartDate, m_edit->BreedingStart);
            setDate(dtpBreedingPeriodEndDate, m_edit->BreedingEnd);
        } else {
            // Unticking clears both dates, and a start of NoDate is what Load and PrepareCategory
            // read as "not in service".
            m_edit->BreedingStart = NoDate;
            m_edit->BreedingEnd = NoDate;
        }
        refreshInfo();
    });
    for (QDateEdit *picker : {dtpBreedingPeriodStartDate, dtpBreedingPeriodEndDate})
        connect(picker, &QDateEdit::dateChanged, this, [this] {
            // Without a tick the pickers may show stand-by dates such as today, which must not be
            // stored as a breeding season. When the box is ticked, both dates are taken together,
            // whichever picker changed.
            if (m_loading || !m_edit || !cbStallionInActiveService->isChecked())
                return;
            m_edit->BreedingStart = dateOf(dtpBreedingPeriodStartDate);
            m_edit->BreedingEnd = dateOf(dtpBreedingPeriodEndDate);
            refreshInfo();
        });
    connect(cbActiveStallion, &QCheckBox::toggled, this, [this] { refreshInfo(); });
}

// A picker cannot show "no date", so NoDate appears as today. Whether a date is really set can
// therefore be learned from the edit but not from the picker. Setting a date that differs from the
// shown one raises dateChanged and so runs the picker's handler unless m_loading is set.
void TCategoryPages::setDate(QDateEdit *picker, TDateTime date)
{
    picker->setDate(DateTimeToQDate(date == NoDate ? Today() : date));
}

TDateTime TCategoryPages::dateOf(const QDateEdit *picker) const
{
    return QDateToDateTime(picker->date());
}

// Keeps pointers to the horse and the edit, so both must stay alive for as long as these pages use
// them. The controls are filled with m_loading set; the displays that depend on several of them
// are worked out afterwards, once all the values are in place.
void TCategoryPages::Load(THorse &horse, THorsePropertiesEdit &edit)
{
    m_horse = &horse;
    m_edit = &edit;
    m_loading = true;
    edExpectedAdultWeight->setText(QString::number(qRound(edit.ExpectedAdultWeight)).rightJustified(5));
    cbYoungHorseWorkIntensity->setCurrentIndex(int(edit.YoungWork));
    cbYoungHorseWeightGainRate->setCurrentIndex(int(edit.YoungGainRate));
    gbGainControls->setVisible(edit.YoungGainRate == TYoungHorseWeightGainRate::wgAdvanced);
    // A factor of 0.456 shows as level 46, 0 as level 1 and 1.5 as level 125. The handler is
    // muted, so the edit keeps its exact factor even where the slider shows a rounded or limited
    // one.
    tbExerciseLevel->setValue(std::clamp(qRound(edit.WorkFactor * 100), 1, 125));
    cbHorseIsCovered->setChecked(edit.Category == acPregnant);
    gbMatingDates->setVisible(cbHorseIsCovered->isChecked());
    setDate(dtpMatingDate, edit.MatingDate);
    // A gestation of 340 days selects row 20; lengths outside 320 to 365 show as the nearest end
    // of the list and stay unchanged in the edit.
    cbGestationLength->setCurrentIndex(std::clamp(edit.GestationLength - 320, 0, 45));
    setDate(dtpPartusDate, edit.ParturitionDate);
    m_newMating = std::make_unique<TNewMatingChoice>(edit.ParturitionDate, edit.MatingDate, edit.GestationLength);
    // The start is tested first, so that a horse without a season is never judged by its period.
    const bool inService = edit.BreedingStart != NoDate && IsDateWithinPeriod(edit.BreedingStart, edit.BreedingEnd);
    cbStallionInActiveService->setChecked(inService);
    gbStallionInActiveBreeding->setVisible(inService);
    setDate(dtpBreedingPeriodStartDate, edit.BreedingStart);
    // A missing end shows as tomorrow; setDate alone would turn it into today, the same day as a
    // missing start.
    setDate(dtpBreedingPeriodEndDate, edit.BreedingEnd == NoDate ? Today() + 1 : edit.BreedingEnd);
    // One flag fills all five boxes, so the tick is the same whichever category the user turns to.
    // ControlsToEdit later reads only the box of the chosen category.
    for (QCheckBox *box : {cbActiveYoung, cbActiveMaintenance, cbActivePregnant, cbActiveLactating, cbActiveStallion})
        box->setChecked(edit.ActiveHorse);
    setCurrentIndex(int(edit.Category));
    m_loading = false;
    // The month of the date the picker shows (today for a mare without a mating date).
    cbPregnancyMonth->setCurrentIndex(monthListRow(cbPregnancyMonth, dateOf(dtpMatingDate)));
    // Has to follow the clearing of m_loading, since it returns at once while that is set. It
    // brings the lactation month, the new mating group and the choice object in line with the
    // shown foaling date.
    foalingDateChosen();
    refreshWeightLabels();
    refreshGain(0);
    refreshEnergy();
    refreshInfo();
    m_feedTable->Load(horse);
    refreshFeedTable(0);
}

// Makes the edit fit the category: it sets the sex where the category implies one, replaces
// implausible dates with today and adjusts the work factor. Before the first Load there is nothing
// to adapt and the call does nothing.
void TCategoryPages::PrepareCategory(TAnimalCategory category)
{
    if (!m_edit || !m_horse)
        return;
    m_edit->Category = category;
    switch (category) {
    case acYoung:
        refreshWeightLabels();
        refreshGain(0);
        break;
    case acMaintenance:
        // Muting keeps the slider's handler from storing its lowest level as work and redrawing
        // the energy texts; the factor is then set to 0, meaning no work beyond maintenance.
        m_loading = true;
        tbExerciseLevel->setValue(tbExerciseLevel->minimum());
        m_loading = false;
        m_edit->WorkFactor = 0;
        break;
    case acTraining:
        // A horse in training needs some work, so 0 becomes 0.01, the factor of slider level 1. A
        // factor already set is kept.
        if (m_edit->WorkFactor == 0)
            m_edit->WorkFactor = 0.01;
        refreshEnergy();
        break;
    case acPregnant:
        m_edit->Sex = TSex::seFemale;
        if (IsImplausibleMatingDate(m_edit->MatingDate)) {
            m_edit->MatingDate = Today();
            setDate(dtpMatingDate, Today());
        }
        gbMatingDates->setVisible(cbHorseIsCovered->isChecked());
        // A mare working harder than ActiveHorseWorkFactor does not get the box at all, and
        // ControlsToEdit then stores her as not active, whatever the hidden tick says.
        cbActivePregnant->setVisible(m_edit->WorkFactor <= ActiveHorseWorkFactor);
        // The picker may have shown today already, so that setting it changed nothing: the
        // month list follows the mating date all the same.
        matingDateChosen();
        break;
    case acLactating:
        m_edit->Sex = TSex::seFemale;
        if (IsImplausibleFoalingDate(m_edit->ParturitionDate)) {
            m_edit->ParturitionDate = Today();
            setDate(dtpPartusDate, Today());
        }
        foalingDateChosen();
        break;
    case acBreedingMale:
        // A castrate stays a castrate; any other value becomes male.
        m_edit->Sex = m_edit->Sex == TSex::seCastrate ? TSex::seCastrate : TSex::seMale;
        cbStallionInActiveService->setChecked(m_edit->BreedingStart != NoDate
                                              && IsDateWithinPeriod(m_edit->BreedingStart, m_edit->BreedingEnd));
        gbStallionInActiveBreeding->setVisible(cbStallionInActiveService->isChecked());
        break;
    }
    refreshInfo();
}

// Collects the choices whose handlers do not write to the edit. The dates, the weights, the
// gestation length and the work factor are missing here because they are stored as they change.
void TCategoryPages::ControlsToEdit()
{
    if (!m_edit)
        return;
    m_edit->YoungWork = TYoungHorseWorkIntensity(cbYoungHorseWorkIntensity->currentIndex());
    m_edit->YoungGainRate = TYoungHorseWeightGainRate(cbYoungHorseWeightGainRate->currentIndex());
    m_edit->HorseIsCovered = cbHorseIsCovered->isChecked();
    // Only for a lactating mare is the mating date that of a new mating. Without the category
    // test, a pregnant mare's own mating date would be overwritten.
    if (m_newMating && m_edit->Category == acLactating) {
        m_edit->MatedAgain = m_newMating->MatedAgain();
        m_edit->MatingDate = m_newMating->MatingDate();
    }
    // Indexed by category, so the order must match TAnimalCategory. The training tab has no such
    // box; its null entry leaves ActiveHorse unchanged.
    const QCheckBox *boxes[] = {cbActiveYoung,    cbActiveMaintenance, nullptr,
                                cbActivePregnant, cbActiveLactating,   cbActiveStallion};
    // Visibility is asked relative to the box's own page, so it does not matter which tab is in
    // front; a box that was itself hidden counts as not ticked.
    if (const QCheckBox *box = boxes[int(m_edit->Category)])
        m_edit->ActiveHorse = box->isChecked() && box->isVisibleTo(box->parentWidget());
}

void TCategoryPages::matingDateChosen()
{
    if (m_loading || !m_edit)
        return;
    const TDateTime date = dateOf(dtpMatingDate);
    if (IsImplausibleMatingDate(date)) {
        ShowClassicMessage(IllegalMatingDateMessage(date));
        // Moving the picker to today raises dateChanged, which runs this method again for the new
        // date. That inner run does the storing, so this one returns without touching the edit.
        setDate(dtpMatingDate, Today());
        return;
    }
    m_edit->MatingDate = date;
    cbPregnancyMonth->setCurrentIndex(monthListRow(cbPregnancyMonth, date));
    refreshInfo();
}

void TCategoryPages::foalingDateChosen()
{
    if (m_loading || !m_edit)
        return;
    const TDateTime date = dateOf(dtpPartusDate);
    if (IsImplausibleFoalingDate(date)) {
        ShowClassicMessage(TranslateKey("IllegalParturitionDateTxt"));
        // As in matingDateChosen, the change of date runs this method again with today, and the
        // refused date is not stored.
        setDate(dtpPartusDate, Today());
        return;
    }
    m_edit->ParturitionDate = date;
    cbLactationMonth->setCurrentIndex(monthListRow(cbLactationMonth, date));
    // The choice object must know the new foaling date before refreshMatedAgain reads its earliest
    // date and mating date.
    if (m_newMating)
        m_newMating->SetFoaling(date);
    gbNewMatingDate->setVisible(NewMatingPossible(date));
    refreshMatedAgain();
}

void TCategoryPages::refreshMatedAgain()
{
    if (!m_newMating)
        return;
    // The former value is put back instead of false, so that a call made during loading would not
    // switch the handlers on too early.
    const bool wasLoading = m_loading;
    m_loading = true;
    cbLactatingHorseMatedAgain->setChecked(m_newMating->MatedAgain());
    // The minimum comes before the date, because the picker holds a date within its current range:
    // with the old, later minimum still in force, an earlier mating date would not be shown.
    // Raising the minimum may itself move the shown date, which is one reason the handlers are
    // muted here.
    dtpNewMatingDate->setMinimumDate(DateTimeToQDate(m_newMating->EarliestDate()));
    dtpNewMatingDate->setVisible(m_newMating->MatedAgain());
    setDate(dtpNewMatingDate, m_newMating->MatingDate());
    m_loading = wasLoading;
    refreshInfo();
}

// Takes -1, 0 or 1 steps. Under advanced raising, SteppedGain works from the user's gain; under
// the other rates the gain follows the theoretical one, and if that is not above 0 the former gain
// stays. The picture and the text are then drawn from the stored result, so the edit is updated
// first.
void TCategoryPages::refreshGain(int clicks)
{
    if (!m_horse || !m_edit)
        return;
    const double theoretical = theoreticalGain();
    // Only under advanced raising is the gain the user's; otherwise it is the curve's.
    if (TYoungHorseWeightGainRate(cbYoungHorseWeightGainRate->currentIndex()) == TYoungHorseWeightGainRate::wgAdvanced)
        m_edit->UserDefinedWeightGain = SteppedGain(m_edit->UserDefinedWeightGain, theoretical, clicks);
    else if (theoretical > 0)
        m_edit->UserDefinedWeightGain = theoretical;
    imgGainControl->setPixmap(
        QPixmap::fromImage(GainControlImage(m_edit->UserDefinedWeightGain, theoretical, m_gainWidth, 40)));
    lblBWGainNow->setText(GainText(m_edit->UserDefinedWeightGain, theoretical, QStringLiteral("\n")));
    refreshInfo();
}

void TCategoryPages::refreshWeightLabels()
{
    if (!m_horse || !m_edit)
        return;
    const TYoungWeightLabels labels = YoungWeightLabels(*m_horse, m_edit->ExpectedAdultWeight);
    lblLastRegisteredBW->setText(labels.LastRegistered);
    lblTodaysTheoreticalBW->setText(labels.TodaysTheoretical);
}

// Needs both the horse and the edit, because the requirement combines the horse's data with a work
// factor that may not yet be stored in the horse.
void TCategoryPages::refreshEnergy()
{
    if (!m_horse || !m_edit)
        return;
    static const QString Energy = QStringLiteral("Energy");
    const TExerciseEnergies energies = ExerciseEnergiesOf(*m_horse, m_edit->WorkFactor);
    const double maintenanceFactor = m_horse->Data.UserDefMaintenanceEnergyFactor;
    const TNutrientOrganizer &organizer = Nutrition().NutrientOrganizer;
    lblTrainingEnergyRequirement->setText(ExerciseEnergyText(
        energies, maintenanceFactor, m_edit->WorkFactor, organizer.GetUnit(Energy),
        AnimalCategoryDisplayName(acMaintenance), [&](double v) { return organizer.NutrientValueString(Energy, v); }));
    const double intake = m_horse->GetIntake(Energy);
    // The ration text depends on the weight of the feed, while the bar below depends on its
    // energy, so a ration that weighs something but supplies no energy shows the text without the
    // bar.
    const bool fed = m_horse->FeedList()->TotalKiloFeed() > 0;
    lblRationEnergyNowText->setVisible(fed);
    lblRationEnergyContent->setText(
        fed ? RationEnergyContentText(intake, Nutrition().UserRequirementSetup.EnergyOutput().UnitBasisDescription())
            : QString());
    imgTraining->setVisible(intake > 0);
    // The bar sets the intake against the total requirement. Its caption gives the requirement as
    // a multiple of maintenance: a work factor of 0.45 is written as 1.45.
    if (intake > 0)
        imgTraining->setPixmap(QPixmap::fromImage(
            EnergyBarImage(EnergyBarGeometry(intake, energies.Total, 50, 250), 250, 40,
                           TranslateKey("RequirementsTxt") + ": " + FloatToFixedText(1 + m_edit->WorkFactor, 15, 2)
                               + " * " + AnimalCategoryDisplayName(acMaintenance))));
}

// Uses the horse without a null test, so it may run only after Load. Fill comes first, since the
// panel's visibility and the height both depend on the new row count.
void TCategoryPages::refreshFeedTable(int currentRow)
{
    m_feedTable->Fill(currentRow);
    const int rows = m_feedTable->RowCount();
    paFedTrainedHorse->setVisible(rows > 0 && m_horse->FeedList()->TotalKiloFeed() > 0);
    // The table is as high as its rows.
    QTableWidget *table = m_feedTable->Table();
    const int rowHeight = table->verticalHeader()->defaultSectionSize();
    // With a 24 pixel header, five rows of 30 and a frame of 1, the height is 24 + 150 + 2 = 176.
    table->setFixedHeight(table->horizontalHeader()->sizeHint().height() + rowHeight * rows + 2 * table->frameWidth());
}

// The pasture is adjusted before anything is redrawn, as the adjustment may change the ration. If
// it fails, the user is told and the refresh goes on. The edited row stays current, and
// AmountsChanged is sent last, so that listeners find these pages already up to date.
void TCategoryPages::feedAmountChanged(int gridRow)
{
    m_horse->FeedList()->SetLastUpdated(Today());
    if (m_horse->IsOnPasture() && !AdjustHorsePasture(*m_horse))
        ShowClassicMessage(NoPastureSelectedMessage());
    refreshFeedTable(gridRow);
    refreshEnergy();
    refreshInfo();
    Q_EMIT AmountsChanged();
}

// Based on the expected adult weight in the edit, not the horse's stored one, so an unsaved entry
// already counts. Without a horse or an edit it is 0.
double TCategoryPages::theoreticalGain() const
{
    return m_horse && m_edit ? TheoreticalGainWith(*m_horse, m_edit->ExpectedAdultWeight) : 0;
}

// Gathers what the info texts need beyond the edit. The edit is used without a null test, which
// the caller has to make first, as refreshInfo does.
TCategoryInfoState TCategoryPages::infoState() const
{
    TCategoryInfoState state;
    state.GestationLength = m_edit->GestationLength;
    if (m_horse)
        state.TheoreticalGain = theoreticalGain();
    // Read from the controls, because the edit receives these choices only in ControlsToEdit and
    // would still hold the old ones here.
    state.YoungWork = TYoungHorseWorkIntensity(cbYoungHorseWorkIntensity->currentIndex());
    state.YoungGainRate = TYoungHorseWeightGainRate(cbYoungHorseWeightGainRate->currentIndex());
    state.Covered = cbHorseIsCovered->isChecked();
    state.StallionInService = cbStallionInActiveService->isChecked();
    // A new mating counts only while its group is visible within the tabs; if the group or its
    // page is hidden, the field keeps its default.
    if (m_newMating && m_newMating->MatedAgain() && gbNewMatingDate->isVisibleTo(this))
        state.NewMating = m_newMating->MatingDate();
    // In category order, with a fixed false in the place of training, which has no such box.
    state.ActiveTicked = {
        cbActiveYoung->isChecked(),    cbActiveMaintenance->isChecked(), false,
        cbActivePregnant->isChecked(), cbActiveLactating->isChecked(),   cbActiveStallion->isChecked()};
    return state;
}

// All six texts are rebuilt from one snapshot, so the tabs in the background are current too. The
// guard spares Load a rebuild for every control it sets and protects infoState, which needs the
// edit.
void TCategoryPages::refreshInfo()
{
    if (m_loading || !m_edit)
        return;
    const TCategoryInfoState state = infoState();
    lblYoungHorseSelection->setText(CategoryInfoText(acYoung, *m_edit, state));
    lblMaintenanceSelectionInfo->setText(CategoryInfoText(acMaintenance, *m_edit, state));
    meExerciseExamples->setText(CategoryInfoText(acTraining, *m_edit, state));
    lblPregnantSelectionInfo->setText(CategoryInfoText(acPregnant, *m_edit, state));
    lblLactationSelectionInfo->setText(CategoryInfoText(acLactating, *m_edit, state));
    lblStallionSelectionInfo->setText(CategoryInfoText(acBreedingMale, *m_edit, state));
}
