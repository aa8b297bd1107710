/*
 * Lets the user look up, add, change and delete the contacts of a register that the dialog refers
 * to but does not own. The field group shows either a contact of the register, remembered by its
 * address in FSelectedContact, or a new one, for which that pointer is null; saving overwrites the
 * entry in the first case and adds one in the second. List rows and register indexes are used as
 * the same numbers, so the list is filled anew whenever the dialog changes the register. Whether
 * the field group is hidden is itself the state that SetProgramFunctions reads, so it has to run
 * after the group is shown or hidden.
 */
#include "shell/contacts_dialog.h"

#include "foundation/contacts.h"
#include "foundation/link_opening.h"
#include "foundation/translate_text.h"
#include "platform/named_control.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString ContactsMissingText()
{
    return TranslateKey("ContactsTxt") + QLatin1Char(' ') + TranslateKeyLowerFirst("MissingTxt");
}

} // namespace

QString ContactWebAddress(const QString &typed)
{
    // Trimmed before the test, as a leading blank would hide a typed scheme and put a second one
    // before it. An empty text would come out as the bare scheme, so btnShowURLClick checks for
    // that first.
    const QString address = typed.trimmed();
    if (address.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)
        || address.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        return address;
    return QStringLiteral("https://") + address;
}

TfrmPerson::TfrmPerson(TContacts &contacts, QWidget *parent) : QDialog(parent), FContacts(contacts)
{
    setObjectName(QStringLiteral("frmPerson"));
    lblContacts = Named(new QLabel(this), "lblContacts");
    lbNameList = Named(new QListWidget(this), "lbNameList");
    btnNew = Named(new QPushButton(this), "btnNew");
    btnSave = Named(new QPushButton(this), "btnSave");
    btnDelete = Named(new QPushButton(this), "btnDelete");
    grbContactInfo = Named(new QGroupBox(this), "grbContactInfo");

    auto *fields = new QGridLayout(grbContactInfo);
    // The label and the field are references to the member pointers, so one call both makes the
    // two widgets and stores them in the class.
    const auto addField = [this, fields](QLabel *&label, QLineEdit *&edit, const char *name) {
        label = new QLabel(grbContactInfo);
        edit = Named(new QLineEdit(grbContactInfo), name);
        label->setBuddy(edit);
        // Read once for both widgets: adding the label makes the grid a row longer, and a second
        // reading would put the field one row below its label.
        const int row = fields->rowCount();
        fields->addWidget(label, row, 0);
        fields->addWidget(edit, row, 1);
    };
    addField(lblName, edName, "edName");
    addField(lblStreetAddress, edStreetAddress, "edStreetAddress");
    addField(lblPostalAddress, edPostalAddress, "edPostalAddress");
    addField(lblCountry, edCountry, "edCountry");
    addField(lblEmail, edEmail, "edEmail");
    btnEmail = Named(new QPushButton(grbContactInfo), "btnEmail");
    // The last row is the one addField has just made, so this must stay directly after the e-mail
    // field's call for the button to stand beside it.
    fields->addWidget(btnEmail, fields->rowCount() - 1, 2);
    addField(lblMobile, edMobile, "edMobile");
    addField(lblURL, edURL, "edURL");
    btnShowURL = Named(new QPushButton(grbContactInfo), "btnShowURL");
    fields->addWidget(btnShowURL, fields->rowCount() - 1, 2);
    fields->setColumnMinimumWidth(1, 260);
    // QLineEdit has no signal for a double click, so eventFilter watches the two fields for it.
    edEmail->installEventFilter(this);
    edURL->installEventFilter(this);

    // The list keeps its width whether a contact is shown beside it or not.
    lbNameList->setFixedWidth(220);
    auto *left = new QVBoxLayout;
    left->addWidget(lblContacts);
    left->addWidget(lbNameList, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnNew);
    buttons->addWidget(btnSave);
    buttons->addWidget(btnDelete);
    buttons->addStretch();
    auto *right = new QVBoxLayout;
    right->addLayout(buttons);
    right->addWidget(grbContactInfo);
    right->addStretch();
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addLayout(right, 1);
    grbContactInfo->hide();

    connect(lbNameList, &QListWidget::itemDoubleClicked, this, [this] { lbNameListDblClick(); });
    connect(btnNew, &QPushButton::clicked, this, [this] { btnNewClick(); });
    connect(btnSave, &QPushButton::clicked, this, [this] { btnSaveClick(); });
    connect(btnDelete, &QPushButton::clicked, this, [this] { btnDeleteClick(); });
    connect(btnEmail, &QPushButton::clicked, this, [this] { btnEmailClick(); });
    connect(btnShowURL, &QPushButton::clicked, this, [this] { btnShowURLClick(); });
    connect(edName, &QLineEdit::textChanged, this, [this] { SetProgramFunctions(); });
    Oversett();
    FillNameList();
    SetProgramFunctions();
}

// Can run again at any time: it sets texts and tool tips anew and leaves what is typed in the
// fields alone.
void TfrmPerson::Oversett()
{
    setWindowTitle(TranslateKey("ContactsTxt"));
    lbNameList->setToolTip(TranslateKey("DblClickToSelectTxt"));
    btnNew->setText(TranslateKey("NewContactTxt"));
    btnSave->setText(TranslateKey("SaveContactTxt"));
    btnDelete->setText(TranslateKey("DeleteContactTxt"));
    lblName->setText(TranslateKey("NameTxt"));
    lblStreetAddress->setText(TranslateKey("Adresse1Txt"));
    lblPostalAddress->setText(TranslateKey("Adresse2Txt"));
    lblCountry->setText(TranslateKey("Adresse3Txt"));
    lblEmail->setText(TranslateKey("EmailTxt"));
    edEmail->setToolTip(TranslateKey("DblClickEmailTxt"));
    btnEmail->setText(TranslateKey("EmailTxt"));
    lblMobile->setText(TranslateKey("MobileTxt"));
    lblURL->setText(TranslateKey("WebAdressTxt"));
    edURL->setToolTip(TranslateKey("DblClickWebTxt"));
    btnShowURL->setText(TranslateKey("WebAdressTxt"));
    // The heading above the list is set in here, as its text depends on whether the register is
    // empty.
    FillNameList();
}

void TfrmPerson::showEvent(QShowEvent *event)
{
    FormShow();
    QDialog::showEvent(event);
}

// Brings the dialog in line with a register that may have changed while it was hidden. The fields
// of a contact still held are not loaded again, so what RegisterName filled in before the dialog
// was shown stays.
void TfrmPerson::FormShow()
{
    FillNameList();
    // A contact shown earlier that the register no longer holds is not shown any more.
    if (FSelectedContact && SelectedContactID() < 0) {
        FSelectedContact = nullptr;
        grbContactInfo->hide();
    }
    SetProgramFunctions();
}

int TfrmPerson::SelectedContactID() const
{
    return ContactIndex(FSelectedContact);
}

// Compares addresses, not names, so contacts of equal name are told apart, and the pointer given
// is never read through. For null the loop does not run at all.
int TfrmPerson::ContactIndex(const TContact *contact) const
{
    for (int index = 0; contact && index < FContacts.Count(); ++index)
        if (FContacts.GetContact(index) == contact)
            return index;
    return -1;
}

void TfrmPerson::FillNameList()
{
    lbNameList->clear();
    if (FContacts.Count() == 0) {
        lblContacts->setText(ContactsMissingText());
        return;
    }
    lblContacts->setText(TranslateKey("ContactsTxt"));
    lbNameList->addItems(FContacts.NameList());
    // For a new contact this is row -1, which QListWidget takes as no current row.
    lbNameList->setCurrentRow(SelectedContactID());
    if (SelectedContactID() < 0)
        lbNameList->clearSelection();
}

void TfrmPerson::SetProgramFunctions()
{
    // isHidden tells only whether the group itself was hidden. isVisible would also be false while
    // the dialog is not yet on the screen, as when EditContactModal fills the fields before exec,
    // and both buttons would be off.
    const bool shown = !grbContactInfo->isHidden();
    // A name of blanks alone counts as empty: saving is off, while delete stays on to discard the
    // entry.
    btnSave->setEnabled(shown && !edName->text().trimmed().isEmpty());
    btnDelete->setEnabled(shown);
}

void TfrmPerson::ShowFields(const TContact &contact)
{
    edName->setText(contact.Name);
    edStreetAddress->setText(contact.StreetAddress);
    edPostalAddress->setText(contact.PostalAddress);
    edCountry->setText(contact.Country);
    edEmail->setText(contact.Email);
    edMobile->setText(contact.Phone);
    edURL->setText(contact.URL);
    grbContactInfo->show();
    // Setting the name may already have run this through textChanged while the group was still
    // hidden, so the buttons are set again now that it is shown.
    SetProgramFunctions();
}

TContact TfrmPerson::FieldsAsContact() const
{
    TContact contact(edName->text());
    contact.StreetAddress = edStreetAddress->text();
    contact.PostalAddress = edPostalAddress->text();
    contact.Country = edCountry->text();
    contact.Email = edEmail->text();
    contact.Phone = edMobile->text();
    contact.URL = edURL->text();
    return contact;
}

void TfrmPerson::RegisterName(const QString &name)
{
    // The comparison heeds letter case, unlike ShowContact's search: with "Anna" in the register,
    // "anna" gives index -1, hence no contact, and a new one is started.
    const int index = FContacts.NameList().indexOf(name);
    if (const TContact *contact = FContacts.GetContact(index)) {
        FSelectedContact = contact;
        ShowFields(*contact);
        return;
    }
    // A name the register does not hold starts a new contact under that name, so that the user
    // need not type it again.
    FSelectedContact = nullptr;
    ShowFields(TContact(name));
}

void TfrmPerson::ShowContact(const QString &name)
{
    // The register may have grown while the dialog was up (an owner typed for a horse).
    FillNameList();
    const int index = ContactIndex(FContacts.FindContactByName(name));
    if (index < 0) {
        RegisterName(name);
        return;
    }
    // The row has to be set first, as the double-click method shows the contact of the current
    // row.
    lbNameList->setCurrentRow(index);
    lbNameListDblClick();
}

QString TfrmPerson::EditContactModal(const QString &name)
{
    // Qt does not make a window modal while it is visible, so a dialog already open must be hidden
    // before exec shows it again.
    if (isVisible())
        hide();
    // Cleared so that a contact saved in an earlier use is not returned as the answer to this one.
    FSavedWhileModal.clear();
    RegisterName(name);
    exec();
    return FSavedWhileModal;
}

void TfrmPerson::lbNameListDblClick()
{
    if (FContacts.Count() == 0) {
        lblContacts->setText(ContactsMissingText());
        SetProgramFunctions();
        return;
    }
    const int index = lbNameList->currentRow();
    if (const TContact *contact = FContacts.GetContact(index)) {
        FSelectedContact = contact;
        ShowFields(*contact);
    }
    SetProgramFunctions();
}

void TfrmPerson::btnNewClick()
{
    // Without this, btnSaveClick would overwrite the contact shown before instead of adding a new
    // one.
    FSelectedContact = nullptr;
    ShowFields(TContact());
    edName->setFocus();
}

void TfrmPerson::btnSaveClick()
{
    const TContact contact = FieldsAsContact();
    // Index -1 stands for a new contact and also for one that has left the register since it was
    // shown; both are added.
    if (const int index = SelectedContactID(); index < 0) {
        FContacts.Add(std::make_unique<TContact>(contact));
    } else {
        FContacts.SetContact(index, contact);
        // A changed name takes the contact to its place in name order.
        FContacts.Sort();
    }
    // Reset before FillNameList, so that no row is marked once the fields are hidden.
    FSelectedContact = nullptr;
    FContacts.LastSavedContactName = contact.Name;
    FSavedWhileModal = contact.Name;
    grbContactInfo->hide();
    FillNameList();
    SetProgramFunctions();
}

void TfrmPerson::btnDeleteClick()
{
    edName->clear();
    grbContactInfo->hide();
    // Looked up while FSelectedContact is still set; cleared earlier, it would give -1 and nothing
    // would be deleted. For a new contact it is -1 anyway, and only the typed text is dropped.
    if (const int index = SelectedContactID(); index >= 0) {
        FContacts.Delete(index);
        FillNameList();
    }
    FSelectedContact = nullptr;
    SetProgramFunctions();
}

void TfrmPerson::btnEmailClick()
{
    if (!edEmail->text().trimmed().isEmpty())
        OpenMailOrWebLink(QStringLiteral("mailto:") + edEmail->text().trimmed());
}

void TfrmPerson::btnShowURLClick()
{
    if (!edURL->text().trimmed().isEmpty())
        OpenMailOrWebLink(ContactWebAddress(edURL->text()));
}

bool TfrmPerson::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        if (watched == edEmail)
            btnEmailClick();
        else if (watched == edURL)
            btnShowURLClick();
    }
    // The double click is passed on rather than swallowed, so the field still selects the word
    // under the mouse.
    return QDialog::eventFilter(watched, event);
}
