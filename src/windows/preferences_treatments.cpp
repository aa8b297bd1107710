/*
 * Lists the user's treatment names for one treatment type at a time, and adds, renames or deletes
 * them in the run's catalogue. Choosing a type sets SelectedTreatmentType and relists the names;
 * opening the editor sets SelectedTreatmentName, and these two tell saving and deleting what to
 * work on. An empty SelectedTreatmentName means that a new name is being made. After a change the
 * list is read again from the catalogue and not patched in place. The reporting days are separate
 * and go straight to the user preferences.
 */
#include "windows/preferences_treatments.h"

#include "foundation/app_context.h"
#include "foundation/message_dialogs.h"
#include "foundation/prompter.h"
#include "foundation/translate_text.h"
#include "foundation/user_preferences.h"
#include "horses/treatment_descriptors_organizer.h"
#include "platform/named_control.h"
#include "presentation/treatment_name_rules.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

TTreatmentNamesPage::TTreatmentNamesPage(QWidget *parent) : TPreferencesPage("tsTreatments", parent)
{
    paTreatmentsHeader = HeaderPanel("paTreatmentsHeader", this);
    lblTreatmentType = NewNamed<QLabel>("lblTreatmentType", this);
    lblTreatmentNames = NewNamed<QLabel>("lblTreatmentNames", this);
    lblForwardReportingDays = NewNamed<QLabel>("lblForwardReportingDays", this);
    cbTreatmentTypes = NewNamed<QComboBox>("cbTreatmentTypes", this);
    lbTreatmentNames = NewNamed<QListWidget>("lbTreatmentNames", this);
    // The list sorts itself, so a row number here need not be the name's index in the catalogue;
    // saving looks that index up by name.
    lbTreatmentNames->setSortingEnabled(true);
    btnAddTreatment = NewNamed<QPushButton>("btnAddTreatment", this);
    btnDeleteTreatment = NewNamed<QPushButton>("btnDeleteTreatment", this);
    sfForwardReportingDays = NewNamed<QSpinBox>("sfForwardReportingDays", this);
    // Three digits are typed; a number outside 1 to 400 is refused with a message when the field is
    // left or Enter is pressed, not at every keystroke.
    sfForwardReportingDays->setRange(0, 999);
    sfForwardReportingDays->setKeyboardTracking(false);
    imgTreatmentsready = NewNamed<QToolButton>("imgTreatmentsready", this);
    imgTreatmentsready->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));

    gbTreatmentedit = NewNamed<QGroupBox>("gbTreatmentedit", this);
    lblTreatmentName = NewNamed<QLabel>("lblTreatmentName", gbTreatmentedit);
    lblTreatmentInfo = NewNamed<QLabel>("lblTreatmentInfo", gbTreatmentedit);
    edTreatmentName = NewNamed<QLineEdit>("edTreatmentName", gbTreatmentedit);
    edTreatmentURL = NewNamed<QLineEdit>("edTreatmentURL", gbTreatmentedit);
    btnSaveTreatment = NewNamed<QPushButton>("btnSaveTreatment", gbTreatmentedit);
    btnCancelTreatment = NewNamed<QPushButton>("btnCancelTreatment", gbTreatmentedit);
    auto *editFields = new QFormLayout;
    editFields->addRow(lblTreatmentName, edTreatmentName);
    editFields->addRow(lblTreatmentInfo, edTreatmentURL);
    auto *editButtons = new QHBoxLayout;
    editButtons->addStretch(1);
    editButtons->addWidget(btnSaveTreatment);
    editButtons->addWidget(btnCancelTreatment);
    auto *editLayout = new QVBoxLayout(gbTreatmentedit);
    editLayout->addLayout(editFields);
    editLayout->addLayout(editButtons);
    editLayout->addStretch(1);

    auto *listButtons = new QHBoxLayout;
    listButtons->addWidget(btnAddTreatment);
    listButtons->addWidget(btnDeleteTreatment);
    listButtons->addStretch(1);
    auto *days = new QHBoxLayout;
    days->addWidget(lblForwardReportingDays);
    days->addWidget(sfForwardReportingDays);
    days->addStretch(1);
    days->addWidget(imgTreatmentsready);
    auto *left = new QVBoxLayout;
    left->addWidget(lblTreatmentType);
    left->addWidget(cbTreatmentTypes);
    left->addWidget(lblTreatmentNames);
    left->addWidget(lbTreatmentNames, 1);
    left->addLayout(listButtons);
    auto *columns = new QHBoxLayout;
    columns->addLayout(left, 1);
    columns->addWidget(gbTreatmentedit, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(paTreatmentsHeader);
    layout->addLayout(columns, 1);
    layout->addLayout(days);
    // The hidden state of this group box also serves as the flag for "not editing", which
    // btnDeleteTreatmentClick reads.
    gbTreatmentedit->hide();

    // activated fires for the user's choice but not for setCurrentIndex, so code that sets the
    // type itself has to call cbTreatmentTypesChange, as Fill does.
    connect(cbTreatmentTypes, &QComboBox::activated, this, &TTreatmentNamesPage::cbTreatmentTypesChange);
    connect(lbTreatmentNames, &QListWidget::itemDoubleClicked, this, &TTreatmentNamesPage::lbTreatmentNamesDblClick);
    connect(btnAddTreatment, &QPushButton::clicked, this, &TTreatmentNamesPage::btnAddTreatmentClick);
    connect(btnDeleteTreatment, &QPushButton::clicked, this, &TTreatmentNamesPage::btnDeleteTreatmentClick);
    connect(btnSaveTreatment, &QPushButton::clicked, this, &TTreatmentNamesPage::btnSaveTreatmentClick);
    connect(btnCancelTreatment, &QPushButton::clicked, this, &TTreatmentNamesPage::btnCancelTreatmentClick);
    // valueChanged also fires when code sets the value, which is why both setValue calls on this
    // field sit behind a signal blocker.
    connect(sfForwardReportingDays, &QSpinBox::valueChanged, this, &TTreatmentNamesPage::sfForwardReportingDaysChange);
    connect(imgTreatmentsready, &QToolButton::clicked, this, &TTreatmentNamesPage::CloseRequested);
}

// Looked up anew at each use and not kept, so the page holds no pointer into a run that has ended.
// Callers have to test for null.
TTreatmentDescriptorsOrganizer *TTreatmentNamesPage::catalogue()
{
    AppContext *context = AppContext::current();
    return context ? context->treatmentNames : nullptr;
}

void TTreatmentNamesPage::Oversett()
{
    paTreatmentsHeader->setText(TranslateKey("TreatmentsTxt"));
    lblTreatmentNames->setText(TranslateKey("TreatmentNameTxt"));
    lblTreatmentName->setText(TranslateKey("TreatmentNameTxt"));
    lblTreatmentType->setText(TranslateKey("TreatmentTypeTxt"));
    lblTreatmentInfo->setText(TranslateKey("WebAdressTxt") + QStringLiteral(": ") + TranslateKey("TreatmentsTxt"));
    gbTreatmentedit->setTitle(TranslateKey("ChangeTreatmentInformationTxt"));
    btnAddTreatment->setText(TranslateKey("NewTreatmentTxt"));
    btnDeleteTreatment->setText(TranslateKey("DeleteTreatmentTxt"));
    lbTreatmentNames->setToolTip(TranslateKey("DblClickToEditTxt"));
    lblForwardReportingDays->setText(TranslateKey("ForwardReportingDaysTxt"));
    btnCancelTreatment->setText(TranslateKey("CancelTxt"));
    btnSaveTreatment->setText(TranslateKey("SaveTxt"));
    // Entries are renamed in place, which keeps the chosen type across a language change. Index n
    // in the box stands for AllTreatmentTypes[n]. Before Fill the box is empty and the loop does
    // nothing.
    for (int index = 0; index < cbTreatmentTypes->count(); ++index)
        cbTreatmentTypes->setItemText(index,
                                      TranslateText(TreatmentTypeTextKey(AllTreatmentTypes[std::size_t(index)])));
}

void TTreatmentNamesPage::Fill()
{
    cbTreatmentTypes->clear();
    // The entries must follow the order of AllTreatmentTypes, because cbTreatmentTypesChange turns
    // the box index straight back into a type.
    for (const TTreatmentType type : AllTreatmentTypes)
        cbTreatmentTypes->addItem(TranslateText(TreatmentTypeTextKey(type)));
    cbTreatmentTypes->setCurrentIndex(0);
    // Called by hand because setCurrentIndex does not emit activated; without it the names of the
    // type chosen earlier would not be replaced.
    cbTreatmentTypesChange();
    closeEditor();
    // Without the blocker, showing the stored number would run sfForwardReportingDaysChange. A
    // stored 1200, for example, appears as 999, and merely opening the page would then bring up
    // the refusal message.
    const QSignalBlocker blocker(sfForwardReportingDays);
    // A stored number outside the field's range is shown at the nearest end but not stored.
    sfForwardReportingDays->setValue(RunPreferences().ForwardReportingDays);
}

void TTreatmentNamesPage::sfForwardReportingDaysChange(int days)
{
    // An accepted number is stored at once, with no separate save step. If 30 is stored and 500 is
    // entered, 500 is not stored, the field goes back to 30 and the message follows.
    if (ForwardReportingDaysAcceptable(days)) {
        RunPreferences().ForwardReportingDays = days;
        return;
    }
    {
        // Keeps the reset from calling this method again. The inner scope ends the blocking before
        // the message is shown, and by then the field already holds the stored number.
        const QSignalBlocker blocker(sfForwardReportingDays);
        sfForwardReportingDays->setValue(RunPreferences().ForwardReportingDays);
    }
    ShowClassicMessage(ForwardReportingDaysRefusal());
}

void TTreatmentNamesPage::cbTreatmentTypesChange()
{
    const int index = cbTreatmentTypes->currentIndex();
    // An empty box has index -1; the type chosen before then stays in force.
    if (index >= 0 && index < int(AllTreatmentTypes.size()))
        SelectedTreatmentType = AllTreatmentTypes[std::size_t(index)];
    listNamesOfType();
}

// Rebuilds the list for SelectedTreatmentType. Without a catalogue it stays empty. Otherwise the
// first name in sorted order is selected, so a caller that wants another row has to select it
// afterwards.
void TTreatmentNamesPage::listNamesOfType()
{
    lbTreatmentNames->clear();
    if (const TTreatmentDescriptorsOrganizer *names = catalogue())
        lbTreatmentNames->addItems(names->GetTreatmentNames(SelectedTreatmentType));
    if (lbTreatmentNames->count() > 0)
        lbTreatmentNames->setCurrentRow(0);
}

QString TTreatmentNamesPage::selectedListName() const
{
    const QListWidgetItem *item = lbTreatmentNames->currentItem();
    // A list can keep a current item that is no longer selected, so both are tested. An empty
    // result means that no name is selected.
    return item && item->isSelected() ? item->text() : QString();
}

void TTreatmentNamesPage::lbTreatmentNamesDblClick()
{
    // Remembers the name as it was when the editor opened. The user may overwrite the text in the
    // field, and saving needs the old name to find the entry to rename.
    SelectedTreatmentName = selectedListName();
    // A new name starts from a translated suggestion. It is shown fully selected, so the first key
    // typed replaces it.
    edTreatmentName->setText(SelectedTreatmentName.isEmpty() ? TranslateKey("MyTreatmentTxt") : SelectedTreatmentName);
    edTreatmentURL->clear();
    gbTreatmentedit->show();
    edTreatmentName->setFocus();
    edTreatmentName->selectAll();
}

void TTreatmentNamesPage::btnAddTreatmentClick()
{
    // Clearing both the selection and the current item makes selectedListName return an empty
    // string, and the shared opening code below then starts a new name and not a rename.
    lbTreatmentNames->clearSelection();
    lbTreatmentNames->setCurrentItem(nullptr);
    lbTreatmentNamesDblClick();
}

void TTreatmentNamesPage::btnSaveTreatmentClick()
{
    TTreatmentDescriptorsOrganizer *names = catalogue();
    if (!names)
        return;
    const QString typed = edTreatmentName->text();
    // The check gets the typed name, the name being edited and the names of the type. On refusal
    // the editor stays open with the text untouched, so the user can correct it.
    if (CheckTreatmentName(typed, SelectedTreatmentName, names->GetTreatmentNames(SelectedTreatmentType))
        != TreatmentNameVerdict::Accepted) {
        ShowClassicMessage(IllegalTreatmentNameMessage());
        edTreatmentName->setFocus();
        return;
    }
    // An empty remembered name adds an entry; otherwise the old name gives the catalogue index to
    // rename. Opening "Wash" and typing "Bath" looks up the index of "Wash" and passes "Bath" as
    // its new name.
    if (SelectedTreatmentName.isEmpty())
        names->AddUserTreatment(SelectedTreatmentType, typed);
    else
        names->ChangeExistingName(SelectedTreatmentType, names->GetIndex(SelectedTreatmentType, SelectedTreatmentName),
                                  typed);
    // The address is not passed to the catalogue, and the user is told so. This has to come before
    // closeEditor, which empties the field.
    if (!edTreatmentURL->text().isEmpty())
        ShowClassicMessage(TranslateKey("TreatmentUrlIsNotSavedTxt"));
    closeEditor();
    listNamesOfType();
    // Relisting selected the first row. The saved name is found by its text, since sorting decides
    // where it landed, and is selected instead.
    const QList<QListWidgetItem *> saved = lbTreatmentNames->findItems(typed, Qt::MatchExactly);
    if (!saved.isEmpty())
        lbTreatmentNames->setCurrentItem(saved.first());
}

void TTreatmentNamesPage::btnCancelTreatmentClick()
{
    closeEditor();
    // Starting a new name cleared the selection; relisting selects the first name again.
    listNamesOfType();
}

// Hides and empties the editor but leaves SelectedTreatmentName as it is. Opening the editor sets
// that name afresh, so a leftover value does not reach the next edit.
void TTreatmentNamesPage::closeEditor()
{
    gbTreatmentedit->hide();
    edTreatmentName->clear();
    edTreatmentURL->clear();
}

void TTreatmentNamesPage::btnDeleteTreatmentClick()
{
    TTreatmentDescriptorsOrganizer *names = catalogue();
    if (!names)
        return;
    // With the editor open, the name being edited is the one to delete (a new name has none yet).
    const bool editing = !gbTreatmentedit->isHidden();
    const QString name = editing ? SelectedTreatmentName : selectedListName();
    if (editing)
        closeEditor();
    // Empty when the editor held a new name or nothing was selected. There is nothing to delete
    // then, so the editor is just closed and no question is asked.
    if (name.isEmpty()) {
        listNamesOfType();
        return;
    }
    if (YesNoDialog(TranslateKey("TreatmentTxt"),
                    TranslateKey("DeleteTxt") + QStringLiteral(" \"") + name + QStringLiteral("\" ?"), QString())
        == mrYes)
        names->DeleteNameAndURL(SelectedTreatmentType, name);
    // Relisted after either answer: a deleted name disappears, and after a No the first row is
    // selected again.
    listNamesOfType();
}
