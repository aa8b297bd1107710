#pragma once

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class TContact;
class TContacts;

// The contacts dialog: the register's names on the left, the fields of one contact on the right,
// and the commands to start a new contact, save the one shown and delete it. The shell makes one
// for the run and uses it without waiting (the contacts command, a horse's owner) and modally
// (the owner boxes, through EditContactModal). It changes the register in memory only; the
// shut-down writes it.
class TfrmPerson : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmPerson(TContacts &contacts, QWidget *parent = nullptr);

    // Shows the contact of that name (the first of equal names) for editing; for a name the
    // register does not hold, a new contact with the name filled in.
    void RegisterName(const QString &name);
    // Selects the contact of that name, letter case aside, in the list and shows it; an unknown name
    // as RegisterName.
    void ShowContact(const QString &name);
    // RegisterName, then shows the dialog modally. The name of the contact saved while it was
    // up, the last one when several; empty when the user saved none.
    QString EditContactModal(const QString &name);
    void Oversett();

protected:
    void showEvent(QShowEvent *event) override;
    // A double click on the e-mail or the web-address field opens it.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormShow();
    void FillNameList();
    void SetProgramFunctions();
    void ShowFields(const TContact &contact);
    TContact FieldsAsContact() const;
    void lbNameListDblClick();
    void btnNewClick();
    void btnSaveClick();
    void btnDeleteClick();
    void btnEmailClick();
    void btnShowURLClick();

    TContacts &FContacts;
    // The register index of the contact shown; -1 for a new one. It is looked up from the contact
    // itself, as the register may have been sorted anew since the contact was shown.
    int SelectedContactID() const;
    // The register index of the contact; -1 for none.
    int ContactIndex(const TContact *contact) const;

    // The contact shown; none for a new one.
    const TContact *FSelectedContact = nullptr;
    QString FSavedWhileModal;

    QLabel *lblContacts = nullptr;
    QListWidget *lbNameList = nullptr;
    QPushButton *btnNew = nullptr;
    QPushButton *btnSave = nullptr;
    QPushButton *btnDelete = nullptr;
    QGroupBox *grbContactInfo = nullptr;
    QLabel *lblName = nullptr;
    QLineEdit *edName = nullptr;
    QLabel *lblStreetAddress = nullptr;
    QLineEdit *edStreetAddress = nullptr;
    QLabel *lblPostalAddress = nullptr;
    QLineEdit *edPostalAddress = nullptr;
    QLabel *lblCountry = nullptr;
    QLineEdit *edCountry = nullptr;
    QLabel *lblEmail = nullptr;
    QLineEdit *edEmail = nullptr;
    QLabel *lblMobile = nullptr;
    QLineEdit *edMobile = nullptr;
    QLabel *lblURL = nullptr;
    QLineEdit *edURL = nullptr;
    QPushButton *btnEmail = nullptr;
    QPushButton *btnShowURL = nullptr;
};

// The web address the web button opens: the text as typed when it starts with "http://" or
// "https://" (letter case aside), "https://" before it otherwise.
QString ContactWebAddress(const QString &typed);
