/*
 * Lets the user pick a requirement system and the energy and protein output, and keeps the
 * controls in step with the nutrition context. Fill reads the setup into an EnergyProteinChoice
 * and showChoice puts it on the controls; the other way, Choice reads the controls and a radio
 * click applies them to the setup at once. Choosing a country resets the setup and fills the page
 * again. In each radio group the button id is the item's position, so ids serve as indices in both
 * directions.
 */
#include "windows/preferences_energy_protein.h"

#include "foundation/message_dialogs.h"
#include "foundation/translate_text.h"
#include "nutrition/nutrition_context.h"
#include "platform/named_control.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// A radio group of the items in columns, its buttons named after the group and the item's position.
QButtonGroup *EnergyProteinRadioGroup(QGroupBox *box, const QStringList &items, int columns)
{
    auto *buttons = new QButtonGroup(box);
    // A widget takes no second layout while it has one, so an existing one goes first; deleting
    // null does nothing.
    delete box->layout();
    auto *layout = new QGridLayout(box);
    for (int index = 0; index < items.size(); ++index) {
        auto *button = new QRadioButton(items[index], box);
        button->setObjectName(box->objectName() + QString::number(index));
        buttons->addButton(button, index);
        // With 3 columns, items 0, 1 and 2 fill row 0 and an item 3 would start row 1 at column 0.
        layout->addWidget(button, index / columns, index % columns);
    }
    return buttons;
}

void CheckEnergyProteinButton(QButtonGroup *buttons, int id)
{
    // An id without a button, such as the -1 that QButtonGroup gives when nothing is checked,
    // leaves the group as it is.
    if (QAbstractButton *button = buttons->button(id))
        button->setChecked(true);
}
} // namespace

TEnergyProteinPage::TEnergyProteinPage(QWidget *parent) : TPreferencesPage("tsEnergyProtein", parent)
{
    paT3EPControlsHeader = HeaderPanel("paT3EPControlsHeader", this);
    rgRequirementCalculations = NewNamed<QGroupBox>("rgRequirementCalculations", this);
    rgRequirementCalculations->setTitle(TranslateKey("RequirementCalculationsGroupTxt"));
    // The group starts empty and gets its buttons in showChoice, which relies on the grid layout
    // made here.
    m_requirementButtons = EnergyProteinRadioGroup(rgRequirementCalculations, {}, 1);
    rgEnergyBasis = NewNamed<QGroupBox>("rgEnergyBasis", this);
    rgEnergyBasis->setTitle(TranslateKey("EnergyBasisGroupTxt"));
    m_basisButtons =
        EnergyProteinRadioGroup(rgEnergyBasis, {QStringLiteral("DE"), QStringLiteral("ME"), QStringLiteral("NE")}, 3);
    rgEnergyUnit = NewNamed<QGroupBox>("rgEnergyUnit", this);
    rgEnergyUnit->setTitle(TranslateKey("EnergyUnitGroupTxt"));
    m_unitButtons = EnergyProteinRadioGroup(
        rgEnergyUnit, {QStringLiteral("MCal"), QStringLiteral("MJ"), QStringLiteral("FU (EWap, UFC)")}, 3);
    rgProteinbasis = NewNamed<QGroupBox>("rgProteinbasis", this);
    rgProteinbasis->setTitle(TranslateKey("ProteinBasisGroupTxt"));
    m_proteinButtons = EnergyProteinRadioGroup(rgProteinbasis, {QStringLiteral("CP"), QStringLiteral("DCP")}, 2);
    cbCountryEP = NewNamed<QComboBox>("cbCountryEP", this);
    cbCountryEP->addItems(EnergyProteinCountryNames());
    // Adding items to an empty combo box selects the first one. Back at -1 it shows no country,
    // which btnReportUserSelectionsClick tests for.
    cbCountryEP->setCurrentIndex(-1);
    lblCurrentRequirementSelection = NewNamed<QLabel>("lblCurrentRequirementSelection", this);
    btnShowUserOptions = NewNamed<QPushButton>("btnShowUserOptions", this);
    btnShowUserOptions->setText(TranslateKey("ShowUserRequirementOptionsTxt"));
    btnReportUserSelections = NewNamed<QPushButton>("btnReportUserSelections", this);
    btnReportUserSelections->setText(TranslateKey("ReportAndSaveRequirementSetupTxt"));

    auto *countryRow = new QHBoxLayout;
    countryRow->addWidget(new QLabel(TranslateKey("ResetCountryDefaultTxt"), this));
    countryRow->addWidget(cbCountryEP, 1);
    auto *left = new QVBoxLayout;
    left->addWidget(new QLabel(TranslateKey("SetRequirementCalculationTxt"), this));
    left->addWidget(rgRequirementCalculations);
    left->addLayout(countryRow);
    left->addStretch(1);
    auto *right = new QVBoxLayout;
    right->addWidget(new QLabel(TranslateKey("CustomizeEnergyAndProteinOutputTxt"), this));
    right->addWidget(rgEnergyBasis);
    right->addWidget(rgEnergyUnit);
    right->addWidget(rgProteinbasis);
    right->addStretch(1);
    auto *columns = new QHBoxLayout;
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnShowUserOptions);
    buttons->addWidget(btnReportUserSelections);
    buttons->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(paT3EPControlsHeader);
    layout->addLayout(columns, 1);
    layout->addWidget(lblCurrentRequirementSelection);
    layout->addLayout(buttons);

    // The four groups share one handler. It reads all the controls anew, so the clicked id is not
    // needed.
    for (QButtonGroup *group : {m_requirementButtons, m_basisButtons, m_unitButtons, m_proteinButtons})
        connect(group, &QButtonGroup::idClicked, this, &TEnergyProteinPage::rgEnergyBasisClick);
    // activated comes only from the user's choice, so setCurrentIndex in showChoice does not reset
    // the setup. Choosing the same country again does reset it.
    connect(cbCountryEP, &QComboBox::activated, this, &TEnergyProteinPage::cbCountryEPChange);
    connect(btnShowUserOptions, &QPushButton::clicked, this, &TEnergyProteinPage::Fill);
    connect(btnReportUserSelections, &QPushButton::clicked, this, &TEnergyProteinPage::btnReportUserSelectionsClick);
}

void TEnergyProteinPage::Oversett()
{
    paT3EPControlsHeader->setText(TranslateKey("Available") + QLatin1Char(' ') + TranslateKey("RequirementsTxt"));
}

void TEnergyProteinPage::Fill()
{
    NutritionContext &nutrition = Nutrition();
    // With an empty catalogue the controls keep their state.
    if (nutrition.RequirementSystem.RequirementCount() == 0)
        return;
    // The catalogue follows the setup's requirement system.
    nutrition.RequirementSystem.SetActiveRequirement(nutrition.UserRequirementSetup.RequirementType());
    showChoice(EnergyProteinChoiceOf(nutrition.UserRequirementSetup, nutrition.RequirementSystem));
}

void TEnergyProteinPage::showChoice(const EnergyProteinChoice &choice)
{
    // While this is set, rgEnergyBasisClick returns at once, so half-filled controls are not
    // applied to the setup.
    m_showing = true;
    // buttons() returns a list of its own, so deleting while walking it does not disturb the loop.
    // A deleted button also leaves its group and the layout, which frees the ids from 0 up for the
    // new ones.
    for (QAbstractButton *button : m_requirementButtons->buttons())
        delete button;
    auto *layout = static_cast<QGridLayout *>(rgRequirementCalculations->layout());
    for (int index = 0; index < choice.Requirements.size(); ++index) {
        auto *button = new QRadioButton(choice.Requirements[index], rgRequirementCalculations);
        button->setObjectName(QStringLiteral("rgRequirementCalculations") + QString::number(index));
        m_requirementButtons->addButton(button, index);
        layout->addWidget(button, index, 0);
    }
    // The requirement buttons are new, so an id outside the list leaves none of them checked; in
    // the other three groups the former button would stay checked.
    CheckEnergyProteinButton(m_requirementButtons, choice.Requirement);
    CheckEnergyProteinButton(m_basisButtons, choice.EnergyBasis);
    CheckEnergyProteinButton(m_unitButtons, choice.EnergyUnit);
    CheckEnergyProteinButton(m_proteinButtons, choice.ProteinBasis);
    cbCountryEP->setCurrentIndex(choice.CountryIndex);
    m_showing = false;
    ShowCurrentRequirementSelection();
}

void TEnergyProteinPage::ShowCurrentRequirementSelection()
{
    // The text is taken from the setup, not from the controls, so it has to be renewed after each
    // change to the setup.
    lblCurrentRequirementSelection->setText(TranslateKey("RequirementsTxt") + QStringLiteral(": ")
                                            + Nutrition().UserRequirementSetup.ReportUserRequirementSetup());
}

EnergyProteinChoice TEnergyProteinPage::Choice() const
{
    // The names are collected in the order the buttons were added, which is also their id order,
    // so Requirement is an index into Requirements. With nothing checked an id is -1, as is the
    // index of a combo box without a country.
    EnergyProteinChoice choice;
    for (QAbstractButton *button : m_requirementButtons->buttons())
        choice.Requirements << button->text();
    choice.Requirement = m_requirementButtons->checkedId();
    choice.EnergyBasis = m_basisButtons->checkedId();
    choice.EnergyUnit = m_unitButtons->checkedId();
    choice.ProteinBasis = m_proteinButtons->checkedId();
    choice.CountryIndex = cbCountryEP->currentIndex();
    return choice;
}

void TEnergyProteinPage::rgEnergyBasisClick()
{
    if (m_showing)
        return;
    NutritionContext &nutrition = Nutrition();
    // The whole choice is applied, not just the clicked group. The summary is renewed afterwards,
    // as it reports the changed setup.
    ApplyEnergyProteinOutputs(nutrition.UserRequirementSetup, nutrition.RequirementSystem, Choice());
    ShowCurrentRequirementSelection();
}

void TEnergyProteinPage::cbCountryEPChange(int index)
{
    NutritionContext &nutrition = Nutrition();
    if (!ResetSetupToCountry(nutrition.UserRequirementSetup, nutrition.RequirementSystem, nutrition.CountryEPSelections,
                             index)) {
        ShowClassicMessage(TranslateKey("CountryTxt") + QLatin1Char(' ') + TranslateKeyLowerFirst("NotFoundTxt"));
        return;
    }
    // The reset changes the setup and not the radio buttons, so the page is filled again from it.
    Fill();
}

void TEnergyProteinPage::btnReportUserSelectionsClick()
{
    // Saving needs a country; without one the focus goes to the combo box and the setup is left
    // alone.
    if (cbCountryEP->currentIndex() < 0) {
        ShowClassicMessage(TranslateKey("CountryTxt") + QLatin1Char(' ') + TranslateKey("NotSelectedTxt"));
        cbCountryEP->setFocus();
        return;
    }
    NutritionContext &nutrition = Nutrition();
    T3UserRequirementSetup &setup = nutrition.UserRequirementSetup;
    // The message appears only when the call reports success, while the summary below is renewed
    // either way.
    if (ReportAndSaveSetup(setup, nutrition.RequirementSystem, Choice()))
        ShowClassicMessage(SavedSetupMessage(setup));
    ShowCurrentRequirementSelection();
}
