/*
 * Asks for a new horse's details in two steps and writes them to the horse only on Save. The first
 * page collects age group, sex and breed in the Selected fields; ReadyExecute checks them and
 * fills the second page from them. There the date picker holds the birth date and the age boxes
 * mirror it, with m_syncing keeping the two from answering each other's updates. Each change of
 * age also renews the proposed weight. SaveExecute validates everything before it hands the
 * choices to ApplyNewHorseChoice. Save and Cancel both close with result 1, so HorseAccept is what
 * tells them apart.
 */
#include "windows/horse/new_horse_wizard.h"

#include "foundation/horse_enumeration_display.h"
#include "foundation/message_dialogs.h"
#include "foundation/number_text.h"
#include "foundation/preferences.h"
#include "foundation/translate_text.h"
#include "horses/breeds.h"
#include "horses/horse.h"
#include "horses/horse_owner_stable.h"
#include "nutrition/nutrition_context.h"
#include "platform/date_edit.h"
#include "platform/named_control.h"
#include "presentation/horse_properties_write_back.h"
#include "widgets/header_panel.h"
#include "widgets/picture_icons.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Both steps are given this width, while the height is taken from sizeHint each time the step
// changes.
constexpr int WizardWidth = 290;
constexpr int BreedBoxRows = 12;
const QColor HeaderColour(205, 133, 63);

// For texts that follow a comma in a header, where a capital would look out of place.
QString TLower(const char *key)
{
    return TranslateTextLowerFirst(QLatin1String(key));
}

QLabel *HeaderPanel(const QString &text, const char *name, QWidget *parent)
{
    auto *header = NewHeaderPanel(name, parent, HeaderColour, QColor(Qt::white));
    header->setText(text);
    header->setWordWrap(true);
    return header;
}

// The panels are plain checkable buttons without a button group, so nothing but ShowChoice keeps
// one of them chosen at a time.
QPushButton *ChoicePanel(const QString &text, const char *name, QWidget *parent)
{
    auto *panel = Named(new QPushButton(text, parent), name);
    panel->setCheckable(true);
    panel->setMinimumHeight(32);
    return panel;
}

// The chosen panel in bold and checked, the others in normal style.
void ShowChoice(QPushButton *chosen, std::initializer_list<QPushButton *> panels)
{
    for (QPushButton *panel : panels) {
        // A click has already toggled the button by itself. Setting the state from the chosen
        // pointer puts that right, so a second click on the chosen panel does not leave it
        // unchecked.
        panel->setChecked(panel == chosen);
        QFont font = panel->font();
        font.setBold(panel == chosen);
        panel->setFont(font);
    }
}

// The user may type an age as well as pick one. NoInsert keeps typed text out of the list, because
// the position of an item stands for an age and an added item would break that.
QComboBox *AgeBox(const char *name, QWidget *parent)
{
    auto *box = Named(new QComboBox(parent), name);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    return box;
}

} // namespace

// The window flags give a title bar without a close button, so the user leaves through the
// dialog's own buttons or Esc. The horse is kept as a pointer and must outlive the dialog.
TfrmNewHorse::TfrmNewHorse(QWidget *owner, THorse &horse, TNewHorseCatalogues catalogues)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), HO(&horse),
      m_catalogues(std::move(catalogues))
{
    setObjectName(QStringLiteral("frmNewHorse"));
    setModal(true);
    setWindowTitle(TranslateKey("NewHorseTxt"));
    if (HO->OwnerStablePtr)
        setWindowIcon(PictureIcon(HO->IsModelHorse() ? 25 : 24));
    // Must be set before FormShow, which puts this text in both breed boxes.
    SelectBreedText = SelectBreedPlaceholder();

    pcWizard = Named(new QStackedWidget(this), "pcWizard");
    // The order of these two calls fixes the page numbers: 0 is the start page and 1 the details
    // page. The setCurrentIndex calls and TakeTypedAges depend on them.
    pcWizard->addWidget(makeStartPage());
    pcWizard->addWidget(makeDetailsPage());
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pcWizard);
    // Needs both pages, since it fills the breed boxes and marks the default choices.
    FormShow();
}

QWidget *TfrmNewHorse::makeStartPage()
{
    auto *page = Named(new QWidget(this), "tsStart");
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(HeaderPanel(
        TranslateKey("AgeTxt") + ' ' + TranslateKey("SexTxt") + ' ' + TranslateKey("BreedTxt"), "paStartHeader", page));

    // Only displays the choices made so far; it takes neither selection nor focus, so Tab passes
    // it by.
    lvStatus = Named(new QTreeWidget(page), "lvStatus");
    lvStatus->setColumnCount(2);
    lvStatus->setHeaderHidden(true);
    lvStatus->setRootIsDecorated(false);
    lvStatus->setSelectionMode(QAbstractItemView::NoSelection);
    lvStatus->setFocusPolicy(Qt::NoFocus);
    // FillStatusList writes to these rows by number: 0 is sex, 1 is age and 2 is breed. A change
    // of order here must be made there too.
    for (const char *key : {"SexTxt", "AgeTxt", "BreedTxt"})
        new QTreeWidgetItem(lvStatus, QStringList{TranslateKey(key), QString()});
    lvStatus->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    // Makes the list exactly as high as its three rows, the frame on both sides and 8 pixels more:
    // with rows of 18 and a frame of 1 that is 54 + 2 + 8 = 64. The rows must exist by now, as the
    // height is measured on the first one.
    lvStatus->setFixedHeight(3 * lvStatus->sizeHintForRow(0) + 2 * lvStatus->frameWidth() + 8);
    layout->addWidget(lvStatus);

    auto *ages = new QHBoxLayout;
    paYoungHorse = ChoicePanel(TranslateKey("YoungHorseTxt"), "paYoungHorse", page);
    paAdult = ChoicePanel(TranslateKey("AdultTxt"), "paAdult", page);
    ages->addWidget(paYoungHorse);
    ages->addWidget(paAdult);
    layout->addLayout(ages);
    auto *sexes = new QHBoxLayout;
    paMale = ChoicePanel(SexDisplayName(TSex::seMale), "paMale", page);
    paFemale = ChoicePanel(SexDisplayName(TSex::seFemale), "paFemale", page);
    paGelding = ChoicePanel(SexDisplayName(TSex::seCastrate), "paGelding", page);
    sexes->addWidget(paMale);
    sexes->addWidget(paFemale);
    sexes->addWidget(paGelding);
    layout->addLayout(sexes);
    connect(paGelding, &QPushButton::clicked, this, [this] { actGenderExecute(TSex::seCastrate); });
    connect(paYoungHorse, &QPushButton::clicked, this, [this] { actAgeExecute(false); });
    connect(paAdult, &QPushButton::clicked, this, [this] { actAgeExecute(true); });
    connect(paMale, &QPushButton::clicked, this, [this] { actGenderExecute(TSex::seMale); });
    connect(paFemale, &QPushButton::clicked, this, [this] { actGenderExecute(TSex::seFemale); });

    layout->addWidget(new QLabel(TranslateKey("StandardBreedsTxt"), page));
    cbStandardBreed = Named(new QComboBox(page), "cbStandardBreed");
    layout->addWidget(cbStandardBreed);
    lblMyBreeds = Named(new QLabel(TranslateKey("MyBreedsTxt"), page), "lblMyBreeds");
    layout->addWidget(lblMyBreeds);
    cbMyBreeds = Named(new QComboBox(page), "cbMyBreeds");
    layout->addWidget(cbMyBreeds);
    for (QComboBox *box : {cbStandardBreed, cbMyBreeds}) {
        box->setMaxVisibleItems(BreedBoxRows);
        // Styles that drop the whole list down would ignore the row count.
        box->setStyleSheet(QStringLiteral("combobox-popup: 0;"));
        // The activated signal comes only from the user's own choice, not from setCurrentIndex.
        // The code can therefore set or clear a box without running the handler.
        connect(box, &QComboBox::activated, this, [this, box] { cbStandardBreedChange(box); });
    }

    layout->addStretch();
    auto *buttons = new QHBoxLayout;
    auto *ready = Named(new QPushButton(TranslateKey("ClickWhenReadyTxt"), page), "btnReady");
    auto *cancel = Named(new QPushButton(TranslateKey("CancelTxt"), page), "btnCancelStart");
    ready->setDefault(true);
    buttons->addWidget(ready);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(ready, &QPushButton::clicked, this, &TfrmNewHorse::ReadyExecute);
    connect(cancel, &QPushButton::clicked, this, &TfrmNewHorse::CancelExecute);
    return page;
}

QWidget *TfrmNewHorse::makeDetailsPage()
{
    auto *page = Named(new QWidget(this), "tsDetails");
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(
        HeaderPanel(TranslateKey("NameTxt") + ", " + TLower("BirthDateTxt") + ", " + TLower("BodyWeightTxt"),
                    "paDetailsHeader", page));
    layout->addWidget(new QLabel(TranslateKey("NameTxt"), page));
    edName = Named(new QLineEdit(page), "edName");
    layout->addWidget(edName);
    lblBreed = Named(new QLabel(page), "lblBreed");
    layout->addWidget(lblBreed);

    auto *age = Named(new QGroupBox(TranslateKey("AgeTxt"), page), "gbAge");
    auto *grid = new QGridLayout(age);
    dtpBirthDate = Named(NewDateEdit(age), "dtpBirthDate");
    dtpBirthDate->setCalendarPopup(true);
    grid->addWidget(new QLabel(TranslateKey("BirthDateTxt"), age), 0, 0);
    grid->addWidget(dtpBirthDate, 0, 1, 1, 3);
    grid->addWidget(new QLabel(TranslateKey("AgeTxt"), age), 1, 0);
    cbYears = AgeBox("cbYears", age);
    cbMonths = AgeBox("cbMonths", age);
    lblMonths = Named(new QLabel(TranslateKey("MonthsTxt"), age), "lblMonths");
    auto *ageRow = new QHBoxLayout;
    ageRow->addWidget(cbYears);
    ageRow->addWidget(new QLabel(TranslateKey("YearTxt"), age));
    ageRow->addWidget(cbMonths);
    ageRow->addWidget(lblMonths);
    ageRow->addStretch();
    grid->addLayout(ageRow, 1, 1, 1, 3);
    layout->addWidget(age);
    // Unlike activated, dateChanged also fires when the code sets the date, which is why
    // BirthDateChanged has to look at m_syncing.
    connect(dtpBirthDate, &QDateEdit::dateChanged, this, &TfrmNewHorse::BirthDateChanged);
    for (QComboBox *box : {cbYears, cbMonths}) {
        connect(box, &QComboBox::activated, this, &TfrmNewHorse::AgeBoxChanged);
        // Key and focus events can arrive at the box or at its inner line edit, so both are
        // watched. The line edit exists only because AgeBox made the box editable, and eventFilter
        // compares with both boxes, so both must be created before this loop.
        box->installEventFilter(this);
        box->lineEdit()->installEventFilter(this);
    }

    layout->addWidget(new QLabel(TranslateKey("BodyWeightTxt") + " (kg)", page));
    edWeight = Named(new QLineEdit(page), "edWeight");
    // A weight the user typed stays when the age changes; this puts the proposal back.
    btnProposedWeight = Named(new QPushButton(TranslateKey("TheoreticalBodyWeightTxt"), page), "btnProposedWeight");
    // In a dialog a push button with the focus otherwise becomes the default one, and Enter would
    // then restore the weight instead of saving.
    btnProposedWeight->setAutoDefault(false);
    auto *weightRow = new QHBoxLayout;
    weightRow->addWidget(edWeight);
    weightRow->addWidget(btnProposedWeight);
    layout->addLayout(weightRow);
    // Afterwards the box holds the same text as m_proposalText, so RefreshWeightProposal sees it
    // as an untouched proposal again.
    connect(btnProposedWeight, &QPushButton::clicked, this, [this] { edWeight->setText(m_proposalText); });

    layout->addStretch();
    auto *buttons = new QHBoxLayout;
    auto *back = Named(new QPushButton(TranslateKey("BackTxt"), page), "btnBack");
    auto *save = Named(new QPushButton(TranslateKey("SaveTxt"), page), "btnSave");
    auto *cancel = Named(new QPushButton(TranslateKey("CancelTxt"), page), "btnCancelDetails");
    buttons->addWidget(back);
    buttons->addWidget(save);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(back, &QPushButton::clicked, this, &TfrmNewHorse::BackExecute);
    connect(save, &QPushButton::clicked, this, &TfrmNewHorse::SaveExecute);
    connect(cancel, &QPushButton::clicked, this, &TfrmNewHorse::CancelExecute);
    return page;
}

// Called once, from the constructor. The names are added without clearing the boxes first, so a
// second call would list each breed twice.
void TfrmNewHorse::FormShow()
{
    resize(WizardWidth, sizeHint().height());
    pcWizard->setCurrentIndex(0);
    const int country = TPreferences::ActiveCountry();
    if (m_catalogues.Breeds)
        cbStandardBreed->addItems(m_catalogues.Breeds->GetBreedNames(country));
    // The label and box for the user's own breeds are shown only if there are any; a null
    // catalogue counts as none.
    const bool ownBreeds = m_catalogues.UserBreeds && m_catalogues.UserBreeds->Count() > 0;
    if (ownBreeds)
        cbMyBreeds->addItems(m_catalogues.UserBreeds->GetBreedNames(country));
    lblMyBreeds->setVisible(ownBreeds);
    cbMyBreeds->setVisible(ownBreeds);
    // An empty box selects its first item when items are added. Without these lines it would show
    // a breed while SelectedBreed is still null.
    cbStandardBreed->setCurrentIndex(-1);
    cbMyBreeds->setCurrentIndex(-1);

    const QString preselected = HO->OwnerStablePtr ? HO->OwnerStablePtr->PreselectedBreedName() : QString();
    if (!preselected.isEmpty()) {
        // The standard breeds are searched first and the search ends at the first match, so a name
        // found in both catalogues gives the standard breed. If neither has it, SelectedBreed
        // stays null and the user must choose.
        for (QComboBox *box : {cbStandardBreed, cbMyBreeds}) {
            const TBreeds *catalogue = CatalogueOf(box);
            const TBreed *breed = catalogue ? catalogue->GetBreed(preselected) : nullptr;
            if (breed) {
                SelectedBreed = breed;
                box->setCurrentIndex(box->findText(breed->DisplayName(country)));
                break;
            }
        }
    }
    ShowBreedPlaceholders();
    // The starting choices, adult and female, go through the same methods as a click, so the
    // fields, the marked panels and the status list agree from the beginning.
    actAgeExecute(true);
    actGenderExecute(TSex::seFemale);
    FillStatusList();
}

// Can return null, since either catalogue may be absent; callers test for it before a lookup.
const TBreeds *TfrmNewHorse::CatalogueOf(const QComboBox *box) const
{
    return box == cbMyBreeds ? m_catalogues.UserBreeds : m_catalogues.Breeds;
}

// The placeholder is seen only while a box has index -1, which is how the box that was not used
// shows that nothing is chosen in it.
void TfrmNewHorse::ShowBreedPlaceholders()
{
    for (QComboBox *box : {cbStandardBreed, cbMyBreeds})
        box->setPlaceholderText(SelectBreedText);
}

// Only the choice is stored here. The age lists and the date range that depend on it are built by
// ReadyExecute, so a change after going back takes effect when the user goes forward again.
void TfrmNewHorse::actAgeExecute(bool adult)
{
    SelectedCategory = adult ? TAnimalCategory::acMaintenance : TAnimalCategory::acYoung;
    ShowChoice(adult ? paAdult : paYoungHorse, {paAdult, paYoungHorse});
    FillStatusList();
}

void TfrmNewHorse::actGenderExecute(TSex sex)
{
    SelectedSex = sex;
    // A sex that is neither female nor male marks the gelding panel.
    QPushButton *chosen = sex == TSex::seFemale ? paFemale : sex == TSex::seMale ? paMale : paGelding;
    ShowChoice(chosen, {paMale, paFemale, paGelding});
    FillStatusList();
}

void TfrmNewHorse::cbStandardBreedChange(QComboBox *box)
{
    const TBreeds *catalogue = CatalogueOf(box);
    // The box shows names as they read in the active country, so the lookup needs that country
    // too. The preselected name in FormShow is looked up without one.
    SelectedBreed = catalogue ? catalogue->GetBreed(box->currentText(), TPreferences::ActiveCountry()) : nullptr;
    // One breed is chosen at a time: the other box goes back to its placeholder.
    QComboBox *other = box == cbMyBreeds ? cbStandardBreed : cbMyBreeds;
    // Does not come back to this handler, as activated is not emitted for a change made in code;
    // SelectedBreed keeps the value just set.
    other->setCurrentIndex(-1);
    FillStatusList();
}

// Rewrites all three rows from the Selected fields, whichever of them changed. A null breed shows
// as not selected.
void TfrmNewHorse::FillStatusList()
{
    lvStatus->topLevelItem(0)->setText(1, SexDisplayName(SelectedSex));
    lvStatus->topLevelItem(1)->setText(1, IsAdultSelected() ? TranslateKey("AdultTxt") : TranslateKey("YoungHorseTxt"));
    lvStatus->topLevelItem(2)->setText(
        1, SelectedBreed ? SelectedBreed->DisplayName(TPreferences::ActiveCountry()) : TranslateKey("NotSelectedTxt"));
}

void TfrmNewHorse::BackExecute()
{
    // The choices of the first step stay as they were; the details are filled again from them.
    pcWizard->setCurrentIndex(0);
    resize(WizardWidth, sizeHint().height());
    // The buttons are local to the methods that make the pages, so they are found by object name.
    // The names must stay the same in both places, because findChild returns null for an unknown
    // name and the result is used at once. The default moves along with the page, so that Enter
    // presses a button the user can see.
    findChild<QPushButton *>(QStringLiteral("btnSave"))->setDefault(false);
    findChild<QPushButton *>(QStringLiteral("btnReady"))->setDefault(true);
}

void TfrmNewHorse::ReadyExecute()
{
    // Everything after this point may use SelectedBreed without a test, as the breed label further
    // down does.
    if (!SelectedBreed) {
        ShowClassicMessage(SelectBreedMessage());
        cbStandardBreed->setFocus();
        return;
    }
    pcWizard->setCurrentIndex(1);
    resize(WizardWidth, sizeHint().height());
    // Enter on the details page saves (Enter in an age box only chooses the age).
    findChild<QPushButton *>(QStringLiteral("btnReady"))->setDefault(false);
    findChild<QPushButton *>(QStringLiteral("btnSave"))->setDefault(true);
    const bool adult = IsAdultSelected();
    // Clearing lists, setting the range and setting the date can all emit signals. The flag holds
    // the handlers back until boxes and picker agree; otherwise an age or weight would be worked
    // out from a half-filled page.
    m_syncing = true;
    // The user can come here several times, and the year items differ for adult and young horses,
    // so the lists are built anew each time.
    cbYears->clear();
    cbYears->addItems(NewHorseYearItems(adult));
    cbMonths->clear();
    cbMonths->addItems(NewHorseMonthItems());
    const TDateTime today = Today();
    // The range is set before the date, because the picker would force a new date into the range
    // left from an earlier visit.
    dtpBirthDate->setDateRange(DateTimeToQDate(EarliestNewHorseBirthDate(adult, today)),
                               DateTimeToQDate(LatestNewHorseBirthDate(adult, today)));
    const TNewHorseAge start = DefaultNewHorseAge(adult);
    cbYears->setCurrentIndex(start.YearsIndex);
    cbMonths->setCurrentIndex(start.MonthsIndex);
    // An adult's age is given in whole years. The months box is only hidden and still has an
    // index, which AgeBoxChanged ignores for adults.
    cbMonths->setVisible(!adult);
    lblMonths->setVisible(!adult);
    // SetPickerDate puts the flag back to what it was, here true, so the protection lasts until
    // the next line ends it.
    SetPickerDate(DefaultNewHorseBirthDate(adult, today));
    m_syncing = false;
    // A name typed before going back is kept.
    if (edName->text().isEmpty())
        edName->setText(HO->HorseName);
    lblBreed->setText(TranslateKey("BreedTxt") + ": " + SelectedBreed->DisplayName(TPreferences::ActiveCountry()));
    // The details start again from the choices of the first step, the weight from their proposal.
    edWeight->clear();
    // Reads the picker and the choices of the first step, so it has to wait until the date is set.
    // It is called directly because the date change above was silenced.
    RefreshWeightProposal();
    edName->setFocus();
}

// The birth date has no field of its own: the picker holds it, and weight, age and the saved horse
// are all worked out from here.
TDateTime TfrmNewHorse::PickerDate() const
{
    return QDateToDateTime(dtpBirthDate->date());
}

// Sets the date without starting BirthDateChanged; callers bring the age and weight up to date
// themselves. The old flag is restored rather than cleared, so that a call inside ReadyExecute
// does not end the protection too early. A date outside the picker's range is moved to its nearest
// end.
void TfrmNewHorse::SetPickerDate(TDateTime date)
{
    const bool syncing = m_syncing;
    m_syncing = true;
    dtpBirthDate->setDate(DateTimeToQDate(date));
    m_syncing = syncing;
}

// Acts only on a date the user picked or typed. The age boxes follow the date, and the weight
// proposal follows both.
void TfrmNewHorse::BirthDateChanged()
{
    if (m_syncing)
        return;
    ShowAgeOfBirthDate();
    RefreshWeightProposal();
}

// Works from the date to the boxes, the opposite way of AgeBoxChanged. The flag is saved and
// restored as in SetPickerDate.
void TfrmNewHorse::ShowAgeOfBirthDate()
{
    const TNewHorseAge age = NewHorseAgeOfBirthDate(PickerDate(), Today(), IsAdultSelected());
    const bool syncing = m_syncing;
    m_syncing = true;
    cbYears->setCurrentIndex(age.YearsIndex);
    cbMonths->setCurrentIndex(age.MonthsIndex);
    m_syncing = syncing;
}

// Turns the ages in the boxes into a birth date: typed text becomes a list item, the items become
// a date, and the date is read back into the boxes. The order matters, since the picker may limit
// the date, and the boxes must then show the age that was really accepted.
void TfrmNewHorse::AgeBoxChanged()
{
    if (m_syncing)
        return;
    // A box chosen from its list takes what was typed in the other one too.
    SelectTypedAgeItem(cbYears);
    SelectTypedAgeItem(cbMonths);
    const bool adult = IsAdultSelected();
    // For an adult the hidden months box may hold any index, so months count as 0.
    const TNewHorseAge age{cbYears->currentIndex(), adult ? 0 : cbMonths->currentIndex()};
    SetPickerDate(NewHorseBirthDateOfAge(adult, age, Today()));
    // The picker keeps its range: the boxes show the age of the date it holds.
    ShowAgeOfBirthDate();
    // Needed here because SetPickerDate kept BirthDateChanged from doing it.
    RefreshWeightProposal();
}

// Replaces what was typed with an item of the list, so that currentIndex can be used as the age
// afterwards.
void TfrmNewHorse::SelectTypedAgeItem(QComboBox *box)
{
    // The texts are collected in list order, so a position in this list is also an index in the
    // box.
    QStringList items;
    for (int index = 0; index < box->count(); ++index)
        items << box->itemText(index);
    // The fallback for years depends on the age group, as the year list does; months have a single
    // one.
    const int fallback = box == cbYears ? FallbackYearsIndex(IsAdultSelected()) : FallbackMonthsIndex();
    // Selecting the item shows its text also when it was selected already.
    box->setCurrentIndex(TypedAgeItemIndex(items, box->currentText(), fallback));
}

// In an editable box currentText is what stands in the edit field, while itemText is the item last
// chosen. If item "3" is chosen and the user types "35", the texts differ and the result is true.
// An index of -1 means that no item is behind the text.
bool TfrmNewHorse::ShowsTypedAge(const QComboBox *box) const
{
    return box->currentIndex() < 0 || box->currentText() != box->itemText(box->currentIndex());
}

// Does nothing while both boxes show their chosen items. That protects an exact birth date:
// AgeBoxChanged computes the date from the ages alone, so merely passing through a box could
// otherwise move the day. The page test keeps it away from the boxes before the details are
// filled.
void TfrmNewHorse::TakeTypedAges()
{
    if (pcWizard->currentIndex() == 1 && (ShowsTypedAge(cbYears) || ShowsTypedAge(cbMonths)))
        AgeBoxChanged();
}

bool TfrmNewHorse::eventFilter(QObject *watched, QEvent *event)
{
    const bool ageBox =
        watched == cbYears || watched == cbYears->lineEdit() || watched == cbMonths || watched == cbMonths->lineEdit();
    if (ageBox && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // The key is consumed by returning true; passed on, it would reach the dialog and
            // press the default Save button.
            AgeBoxChanged();
            return true;
        }
    }
    // Leaving a box (Tab, a click elsewhere) takes what was typed in it, as Enter does.
    if (ageBox && event->type() == QEvent::FocusOut)
        TakeTypedAges();
    // The loss of focus is passed on as well, because the box has its own work to do with it.
    return QDialog::eventFilter(watched, event);
}

// Computes the proposal from breed, sex, age group, birth date and the requirement type in use. It
// must run after any change of the birth date, or the proposal belongs to the old age.
void TfrmNewHorse::RefreshWeightProposal()
{
    if (!SelectedBreed)
        return;
    const double proposal = NewHorseWeightProposal(*SelectedBreed, SelectedSex, IsAdultSelected(), PickerDate(),
                                                   Today(), Nutrition().UserRequirementSetup.RequirementType());
    const QString proposalText = NewHorseWeightText(proposal);
    // The call gets the text in the box, the previous proposal and the new one, which is what it
    // takes to tell a typed weight from an untouched proposal. m_proposalText is therefore
    // replaced only afterwards; set earlier, the previous proposal would be lost.
    edWeight->setText(NewHorseWeightBoxText(edWeight->text(), m_proposalText, proposalText));
    m_proposalText = proposalText;
}

// Checks the name first and then the weight. A failed check returns with the dialog still open,
// the focus in the field concerned and the horse unchanged.
void TfrmNewHorse::SaveExecute()
{
    // The age the boxes show is the one stored, also when Save comes before the box was left.
    TakeTypedAges();
    const QString typedName = edName->text().trimmed();
    const THorseNameCheck nameCheck = CheckHorseName(typedName, HO->HorseName, m_catalogues.StableHorseNames);
    // Any result but Accepted puts the horse's present name back in the box and stops the save; a
    // message is given for a duplicate and for an empty name.
    if (nameCheck != THorseNameCheck::Accepted) {
        if (nameCheck == THorseNameCheck::Duplicate)
            ShowClassicMessage(DuplicateHorseNameText());
        else if (nameCheck == THorseNameCheck::Empty)
            ShowClassicMessage(MissingHorseNameText());
        edName->setText(HO->HorseName);
        edName->setFocus();
        return;
    }
    // The text is turned into a number just for this test; the choice below carries the weight as
    // text.
    if (!IsNewHorseWeightInRange(TextToFloat(edWeight->text().trimmed()))) {
        ShowClassicMessage(InvalidNewHorseWeightText());
        edWeight->setFocus();
        return;
    }
    TNewHorseChoice choice;
    choice.Name = typedName;
    choice.BirthDate = PickerDate();
    choice.Sex = SelectedSex;
    choice.Adult = IsAdultSelected();
    choice.Breed = SelectedBreed;
    choice.WeightText = edWeight->text();
    // The proposal goes along with the weight text, so the receiver can compare the two.
    choice.ProposalText = m_proposalText;
    // The first place where the dialog changes the horse, reached only when both checks have
    // passed.
    ApplyNewHorseChoice(choice, *HO, Today());
    // Set before done, which ends the dialog and lets the caller go on to read it.
    HorseAccept = 1;
    done(1);
}

// Leaves the horse as it was. The result code is the same as after Save, so a caller that looked
// only at that would take a cancelled horse for an accepted one.
void TfrmNewHorse::CancelExecute()
{
    HorseAccept = 0;
    done(1);
}

// Esc arrives here in a QDialog. Sending it through CancelExecute makes it end just as the Cancel
// button does, with HorseAccept at 0.
void TfrmNewHorse::reject()
{
    CancelExecute();
}
