#pragma once

// TfrmMail is spread over mail_dialog.cpp (the two pages and the entry points) and
// mail_dialog_resources.cpp (the e-mail resources page and its clipboard copies).

#include "foundation/mail_message.h"
#include "presentation/mail_selection.h"

#include <QDialog>
#include <functional>

class Mailer;
class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
class QTreeWidget;
class TContacts;
class THorse;
class TStable;

// The e-mail dialog: puts stable and horse reports, export files and the owners' addresses into
// one e-mail and hands it to the user's mail client. When no mail program can be started, the
// dialog turns to its resources page, which says so and lists the files and addresses, from where
// the user copies them into a mail by hand. Made once per run; closing only hides it, and
// the choices stay until the next reset. It stays open while the user works elsewhere, so it keeps
// its stable's number and looks the stable up when Execute is pressed: a stable deleted meanwhile
// is told and the dialog closes.
class TfrmMail : public QDialog
{
    Q_OBJECT

public:
    TfrmMail(Mailer *mailer, const TContacts *contacts, QWidget *parent = nullptr);

    // The stable of that number (TObjectSerial) in the user's tree; none when it is gone. While
    // none is set, no stable is found.
    std::function<TStable *(quint64 stableID)> StableByID;

    // Opens the dialog on the stable's reports and horses, the stable's owner as recipient.
    void Stablemail(TStable *stable, const QString &attachment);
    // Opens the dialog on the horse alone, its owner as recipient.
    void Horsemail(THorse *horse, const QString &attachment);
    // Hands the message to the mail client; the program's being off line does not matter. Without
    // one, or when it cannot be started, the user is told so once: the dialog, when it is open,
    // turns to its resources page on the message, else one message says what to send
    // (NoMailProgramText); so too, later, when the client that took it finds no mail program. True
    // when a client took it.
    bool SendMapi_RapWareMail(const TMailMessage &message);

    void Oversett();
    // The reset button: every tick off, no attachment.
    void ResetSelections();
    void btnExecuteClick();
    // The resources page's copies: the recipients, the selected attachment row, all attachments.
    void CopyRecipients();
    void CopySelectedAttachment();
    void CopyAttachments();
    // The e-mail help page in the user's browser.
    void btnEmailTiskelHelpClick();

    const TMailSelection &Selection() const { return m_selection; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *buildSelectionPage();
    QWidget *buildResourcesPage();
    void showResourcesPage();
    // Tells the user that no mail program took the message: on the resources page of the open
    // dialog, else in one message.
    void tellNoMailProgram(const TMailMessage &message);
    void pcMailChange();
    void FillStablePage(const TStable &stable);
    // The horses of the stable, sorted; the ticked names that are still there stay ticked.
    void FillStableHorses(const TStable &stable, const QStringList &ticked);
    void FillHorseReports(const THorse *horse);
    void FillEmailResources();
    TMailChoices choices() const;
    void showDialog();

    Mailer *m_mailer;
    const TContacts *m_contacts;
    TMailSelection m_selection;
    // The stable the dialog was opened on (0: none) and its name then, for the message when it is gone.
    quint64 FStableID = 0;
    QString FStableName;

    QTabWidget *pcMail = nullptr;
    QWidget *tsSelectReports = nullptr;
    QWidget *tsEmailResources = nullptr;
    QLabel *lblSelectionHeader = nullptr;
    QGroupBox *paStable = nullptr;
    QLabel *lblStableReport = nullptr;
    QListWidget *OvcCheckStableReports = nullptr;
    QCheckBox *cbIncludeStableObjectFile = nullptr;
    QGroupBox *paHorse = nullptr;
    QLabel *lblHorseReport = nullptr;
    QListWidget *OvcCheckUtskrift = nullptr;
    QLabel *lblSelectHorses = nullptr;
    QListWidget *OvcCheckSelectHorses = nullptr;
    QCheckBox *cbIncludeHorseObjectFile = nullptr;
    QCheckBox *cbIncludeTodaysRations = nullptr;
    QPushButton *btnExecute = nullptr;
    QPushButton *btnNullStill = nullptr;
    QPushButton *btnCancelEmail = nullptr;
    QToolButton *btnEmailHelp = nullptr;
    QGroupBox *gbRecipients = nullptr;
    QCheckBox *cbStableowner = nullptr;
    QCheckBox *cbHorseowner = nullptr;
    QLabel *lblResourcesHeader = nullptr;
    QToolButton *imgEmailResourcesReady = nullptr;
    QToolButton *btnEmailTiskelHelp = nullptr;
    QPlainTextEdit *memoEmailInfo = nullptr;
    QGroupBox *paRecipients = nullptr;
    QListWidget *lbRecipients = nullptr;
    QPushButton *btnCopyRecipients = nullptr;
    QTreeWidget *lvAttachments = nullptr;
    QPushButton *btnCopyAttachments = nullptr;
};
