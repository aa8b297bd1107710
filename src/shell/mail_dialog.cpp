/*
 * A non-modal dialog that lets the user tick reports, object files and owners for an e-mail and
 * hands the finished message to a mail client. Stablemail and Horsemail open it, note the stable
 * and fill the lists; btnExecuteClick finds the stable again, reads the ticks through choices()
 * and lets m_selection gather the message. If no client takes it, the dialog turns to a second
 * page for sending by hand. All these steps share m_selection, and showDialog empties it, so an
 * attachment must be added after that call.
 */
#include "shell/mail_dialog.h"

#include "foundation/message_dialogs.h"
#include "foundation/translate_text.h"
#include "foundation/truth_and_letters.h"
#include "horses/horse.h"
#include "horses/horse_xml.h"
#include "horses/stable.h"
#include "platform/mailer.h"
#include "platform/named_control.h"
#include "shell/mail_hand_off.h"
#include "widgets/header_panel.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

namespace {

void FillMailCheckList(QListWidget *list, const QStringList &texts)
{
    // Clearing deletes the old items together with their ticks. Each new item is created with the
    // list as its parent, which appends it and makes the list its owner, so row n stands for
    // texts[n]; choices() relies on that order for the two report lists.
    list->clear();
    for (const QString &text : texts) {
        auto *item = new QListWidgetItem(text, list);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        item->setCheckState(Qt::Unchecked);
    }
}

void UntickMailCheckList(QListWidget *list)
{
    for (int row = 0; row < list->count(); ++row)
        list->item(row)->setCheckState(Qt::Unchecked);
}

bool MailItemTicked(const QListWidget *list, int row)
{
    // A row past the end counts as unticked. choices() asks for every report number even when a
    // list was never filled, as after Horsemail for a horse without a stable. Negative rows are
    // not caught.
    return row < list->count() && list->item(row)->checkState() == Qt::Checked;
}

// The ticked horses the stable holds no more; none without a stable.
QStringList HorsesGoneFrom(const TStable *stable, const QStringList &ticked)
{
    QStringList gone;
    if (stable)
        for (const QString &name : ticked)
            if (!stable->GetHorse(name))
                gone << name;
    return gone;
}

// A click on the free area around the selection page's buttons opens the e-mail help.
class MailControlsArea : public QWidget
{
public:
    MailControlsArea(QWidget *parent, std::function<void()> clicked) : QWidget(parent), m_clicked(std::move(clicked)) {}

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // Only the left button counts, and an empty callback is tolerated. The push buttons lying
        // on this area accept their own clicks, so pressing one of them does not open the help as
        // well.
        if (event->button() == Qt::LeftButton && m_clicked)
            m_clicked();
    }

private:
    std::function<void()> m_clicked;
};
} // namespace

TfrmMail::TfrmMail(Mailer *mailer, const TContacts *contacts, QWidget *parent)
    : QDialog(parent), m_mailer(mailer), m_contacts(contacts)
{
    setObjectName(QStringLiteral("frmMail"));
    setModal(false);
    // The tab widget must exist before the pages are built, since the selection page is created as
    // its child. The order of the two addTab calls matters too: Oversett addresses the pages as
    // tab 0 and tab 1.
    pcMail = Named(new QTabWidget(this), "pcMail");
    tsSelectReports = buildSelectionPage();
    tsEmailResources = buildResourcesPage();
    pcMail->addTab(tsSelectReports, QString());
    pcMail->addTab(tsEmailResources, QString());
    // Neither page has a tab to click: the dialog switches by code.
    pcMail->tabBar()->hide();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pcMail);
    // Connected only after both pages are in, because adding the first tab already changes the
    // current page and would call pcMailChange while the dialog is half built.
    connect(pcMail, &QTabWidget::currentChanged, this, [this] { pcMailChange(); });
    resize(760, 560);
    // Comes last, as it writes into widgets of both pages.
    Oversett();
}

QWidget *TfrmMail::buildSelectionPage()
{
    // Builds the page without captions, which Oversett supplies, and without list rows, which come
    // when a mail is opened.
    auto *page = Named(new QWidget(pcMail), "tsSelectReports");
    lblSelectionHeader = NewHeaderPanel("paSelectionHeader", page);

    paStable = Named(new QGroupBox(page), "paStable");
    lblStableReport = Named(new QLabel(paStable), "lblStableReport");
    OvcCheckStableReports = Named(new QListWidget(paStable), "OvcCheckStableReports");
    cbIncludeStableObjectFile = Named(new QCheckBox(paStable), "cbIncludeStableObjectFile");
    auto *stableLayout = new QVBoxLayout(paStable);
    stableLayout->addWidget(lblStableReport);
    stableLayout->addWidget(OvcCheckStableReports, 1);
    stableLayout->addWidget(cbIncludeStableObjectFile);

    paHorse = Named(new QGroupBox(page), "paHorse");
    lblHorseReport = Named(new QLabel(paHorse), "lblHorseReport");
    OvcCheckUtskrift = Named(new QListWidget(paHorse), "OvcCheckUtskrift");
    lblSelectHorses = Named(new QLabel(paHorse), "lblSelectHorses");
    OvcCheckSelectHorses = Named(new QListWidget(paHorse), "OvcCheckSelectHorses");
    cbIncludeHorseObjectFile = Named(new QCheckBox(paHorse), "cbIncludeHorseObjectFile");
    cbIncludeTodaysRations = Named(new QCheckBox(paHorse), "cbIncludeTodaysRations");
    auto *horseLayout = new QGridLayout(paHorse);
    horseLayout->addWidget(lblHorseReport, 0, 0);
    horseLayout->addWidget(OvcCheckUtskrift, 1, 0);
    horseLayout->addWidget(lblSelectHorses, 0, 1);
    horseLayout->addWidget(OvcCheckSelectHorses, 1, 1);
    horseLayout->addWidget(cbIncludeHorseObjectFile, 2, 0, 1, 2);
    horseLayout->addWidget(cbIncludeTodaysRations, 3, 0, 1, 2);

    auto *controls = Named(new MailControlsArea(page, [this] { btnEmailTiskelHelpClick(); }), "paControls");
    btnExecute = Named(new QPushButton(controls), "btnExecute");
    btnNullStill = Named(new QPushButton(controls), "btnNullStill");
    btnCancelEmail = Named(new QPushButton(controls), "btnCancelEmail");
    btnEmailHelp = Named(new QToolButton(controls), "btnEmailHelp");
    btnEmailHelp->setText(QStringLiteral("?"));
    gbRecipients = Named(new QGroupBox(controls), "gbRecipients");
    cbStableowner = Named(new QCheckBox(gbRecipients), "cbStableowner");
    cbHorseowner = Named(new QCheckBox(gbRecipients), "cbHorseowner");
    auto *recipients = new QHBoxLayout(gbRecipients);
    recipients->addWidget(cbStableowner);
    recipients->addWidget(cbHorseowner);
    auto *controlsLayout = new QHBoxLayout(controls);
    controlsLayout->addWidget(gbRecipients);
    controlsLayout->addStretch();
    // The element type is spelled out because the buttons are of different classes, from which the
    // compiler could not deduce one common pointer type.
    for (QWidget *button : std::initializer_list<QWidget *>{btnExecute, btnNullStill, btnCancelEmail, btnEmailHelp})
        controlsLayout->addWidget(button);

    auto *panels = new QHBoxLayout;
    panels->addWidget(paStable, 2);
    panels->addWidget(paHorse, 3);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(lblSelectionHeader);
    layout->addLayout(panels, 1);
    layout->addWidget(controls);

    connect(btnExecute, &QPushButton::clicked, this, [this] { btnExecuteClick(); });
    connect(btnNullStill, &QPushButton::clicked, this, [this] { ResetSelections(); });
    // Cancel hides the dialog and keeps the object, so the next Stablemail or Horsemail can use it
    // again. The ticks are cleared first, so nothing of the abandoned mail stays selected.
    connect(btnCancelEmail, &QPushButton::clicked, this, [this] {
        ResetSelections();
        hide();
    });
    return page;
}

void TfrmMail::Oversett()
{
    // All fixed captions are set here, so the method can run again after a change of language. It
    // also puts back the general window title, replacing the stable or horse name that an open
    // mail had set.
    setWindowTitle(TranslateText(QStringLiteral("EmailTxt")));
    pcMail->setTabText(0, TranslateText(QStringLiteral("SelectReportsHorseAndStableTxt")));
    // Joins separate texts into one caption, lowering the first letter where a word falls inside
    // the phrase: "Stable", "And" and "Horses" would end as "Stable and horses".
    lblSelectionHeader->setText(TranslateText(QStringLiteral("EmailTxt")) + QStringLiteral(": ")
                                + TranslateText(QStringLiteral("StableTxt")) + u' '
                                + LowerCaseFirstLetter(TranslateText(QStringLiteral("AndTxt"))) + u' '
                                + LowerCaseFirstLetter(TranslateText(QStringLiteral("HorsesTxt"))));
    paStable->setTitle(TranslateText(QStringLiteral("StableInfoTxt")));
    lblStableReport->setText(TranslateText(QStringLiteral("StableReportTxt")));
    cbIncludeStableObjectFile->setText(TranslateText(QStringLiteral("IncludeStableObjectFileTxt")));
    paHorse->setTitle(TranslateText(QStringLiteral("HorseInfoTxt")));
    lblHorseReport->setText(TranslateText(QStringLiteral("HorseReportTxt")));
    lblSelectHorses->setText(TranslateText(QStringLiteral("SelectHorsesTxt")));
    cbIncludeHorseObjectFile->setText(TranslateText(QStringLiteral("IncludeHorseObjectFileTxt")));
    cbIncludeTodaysRations->setText(TranslateText(QStringLiteral("IncludeTodaysRationsTxt")));
    btnExecute->setText(TranslateText(QStringLiteral("ExecuteMailTxt")));
    btnNullStill->setText(TranslateText(QStringLiteral("ResetTxt")));
    btnCancelEmail->setText(TranslateText(QStringLiteral("CancelTxt")));
    btnEmailHelp->setToolTip(TranslateText(QStringLiteral("HelpOnEmailTxt")));
    gbRecipients->setTitle(TranslateText(QStringLiteral("InCludeRecipientsInMailTxt")));
    cbStableowner->setText(TranslateText(QStringLiteral("StableOwnerTxt")));
    cbHorseowner->setText(TranslateText(QStringLiteral("HorseOwnerTxt")));
    const QString resources = TranslateText(QStringLiteral("EmailTxt")) + u' '
        + LowerCaseFirstLetter(TranslateText(QStringLiteral("InformationTxt")));
    pcMail->setTabText(1, resources);
    lblResourcesHeader->setText(resources);
    imgEmailResourcesReady->setToolTip(TranslateText(QStringLiteral("CloseTxt")));
    btnEmailTiskelHelp->setText(TranslateText(QStringLiteral("HelpOnEmailTxt")));
    btnEmailTiskelHelp->setToolTip(TranslateText(QStringLiteral("HelpSendingVandrelEmailsTxt")));
    btnCopyRecipients->setText(TranslateText(QStringLiteral("CopyRecipientsToClipboardTxt")));
    btnCopyAttachments->setText(TranslateText(QStringLiteral("CopyAttachmentsToClipboardTxt")));
}

void TfrmMail::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Changing the page emits currentChanged, which calls pcMailChange. If the selection page is
    // already current there is no signal, so the call is made directly; either way it runs on
    // showing.
    if (pcMail->currentWidget() != tsSelectReports)
        pcMail->setCurrentWidget(tsSelectReports);
    else
        pcMailChange();
}

void TfrmMail::showDialog()
{
    ResetSelections();
    show();
    raise();
    activateWindow();
    // Needed besides showEvent: when the dialog is already visible, show() does nothing and no
    // show event arrives, so a dialog left on the resources page would stay there.
    pcMail->setCurrentWidget(tsSelectReports);
}

void TfrmMail::ResetSelections()
{
    // Rows stay in the lists and only lose their ticks. m_selection is reset along with them, so
    // that what was gathered does not outlive the choices on screen.
    for (QListWidget *list : {OvcCheckStableReports, OvcCheckUtskrift, OvcCheckSelectHorses})
        UntickMailCheckList(list);
    for (QCheckBox *box : {cbIncludeStableObjectFile, cbIncludeHorseObjectFile, cbStableowner, cbHorseowner})
        box->setChecked(false);
    m_selection.Reset();
}

void TfrmMail::Stablemail(TStable *stable, const QString &attachment)
{
    showDialog();
    setWindowTitle(TranslateText(QStringLiteral("EmailTxt")));
    // Must follow showDialog, whose reset would drop the attachment, and precede FillStablePage,
    // which looks for it to decide whether the stable's object file box is ticked.
    m_selection.AddAttachment(attachment);
    // The number and name are kept instead of the pointer, since the stable may be deleted while
    // this non-modal dialog is open. Zero means that no stable belongs to the mail.
    FStableID = stable ? stable->Serial.Value() : 0;
    FStableName = stable ? stable->StableName() : QString();
    if (!stable)
        return;
    FillStablePage(*stable);
    // Without a horse only the report list is refilled; the horse rows that FillStablePage has
    // just made stay unticked.
    FillHorseReports(nullptr);
    cbHorseowner->setChecked(false);
    cbStableowner->setChecked(true);
    paStable->show();
    paHorse->show();
}

void TfrmMail::Horsemail(THorse *horse, const QString &attachment)
{
    showDialog();
    m_selection.AddAttachment(attachment);
    // The cast yields null when the owner is not a TStable or is missing; the mail then has stable
    // number 0 and an empty stable name.
    const TStable *stable = horse ? dynamic_cast<const TStable *>(horse->OwnerStablePtr) : nullptr;
    FStableID = stable ? stable->Serial.Value() : 0;
    FStableName = stable ? stable->StableName() : QString();
    if (horse) {
        // The order counts: FillStablePage rebuilds the horse list, FillHorseReports then ticks
        // this horse in it, and the caption is set last because FillStablePage puts the stable's
        // name there. It also shows paStable, which is why the panel is hidden only further down.
        if (stable)
            FillStablePage(*stable);
        FillHorseReports(horse);
        setWindowTitle(TranslateKey("MailWindowCaptionTxt").arg(horse->HorseName, FStableName));
    }
    cbHorseowner->setChecked(true);
    cbStableowner->setChecked(false);
    paStable->hide();
    paHorse->show();
}

void TfrmMail::FillStablePage(const TStable &stable)
{
    setWindowTitle(stable.StableName());
    QStringList reports;
    // The row equals the report number, so choices() can store the tick of row n as report n
    // without looking at the translated text.
    for (int item = 0; item < StableMailReportCount; ++item)
        reports << TranslateText(StableMailReportKey(item));
    FillMailCheckList(OvcCheckStableReports, reports);
    FillStableHorses(stable, {});
    // Ticked when the attachment given on opening is the stable's own export file, so the box
    // agrees with what the mail already holds.
    cbIncludeStableObjectFile->setChecked(m_selection.HoldsAttachment(stable.ExportImportFileName()));
    paStable->show();
    paHorse->show();
}

void TfrmMail::FillStableHorses(const TStable &stable, const QStringList &ticked)
{
    QStringList horses = stable.ActiveHorseList();
    // Sorted by the rules of the user's language, not by character code. Rows are matched by name
    // afterwards, so the sorting cannot shift a tick to another horse.
    std::sort(horses.begin(), horses.end(),
              [](const QString &a, const QString &b) { return a.localeAwareCompare(b) < 0; });
    FillMailCheckList(OvcCheckSelectHorses, horses);
    // A ticked name that is no longer on the active list matches no row and simply drops out.
    for (int row = 0; row < OvcCheckSelectHorses->count(); ++row)
        if (ticked.contains(OvcCheckSelectHorses->item(row)->text()))
            OvcCheckSelectHorses->item(row)->setCheckState(Qt::Checked);
}

void TfrmMail::FillHorseReports(const THorse *horse)
{
    if (horse) {
        // Every row is set, not just the matching one, so ticks left on other horses go. The horse
        // list must be filled before this, or there is nothing to tick.
        for (int row = 0; row < OvcCheckSelectHorses->count(); ++row) {
            QListWidgetItem *item = OvcCheckSelectHorses->item(row);
            item->setCheckState(item->text() == horse->HorseName ? Qt::Checked : Qt::Unchecked);
        }
        cbIncludeHorseObjectFile->setChecked(m_selection.HoldsAttachment(ExportImportFileName(*horse)));
    }
    QStringList reports;
    for (int item = 0; item < HorseMailReportCount; ++item)
        reports << TranslateText(HorseMailReportKey(item));
    FillMailCheckList(OvcCheckUtskrift, reports);
    // Runs after the fill, because FillMailCheckList creates each row unticked.
    for (int item = 0; item < HorseMailReportCount; ++item)
        if (m_selection.HorseReportPreTicked(item))
            OvcCheckUtskrift->item(item)->setCheckState(Qt::Checked);
}

TMailChoices TfrmMail::choices() const
{
    // A plain copy of the ticks, independent of the widgets: btnExecuteClick still needs the
    // chosen names while it rebuilds the horse list.
    TMailChoices choices;
    for (int item = 0; item < StableMailReportCount; ++item)
        choices.StableReports[size_t(item)] = MailItemTicked(OvcCheckStableReports, item);
    for (int item = 0; item < HorseMailReportCount; ++item)
        choices.HorseReports[size_t(item)] = MailItemTicked(OvcCheckUtskrift, item);
    for (int row = 0; row < OvcCheckSelectHorses->count(); ++row)
        if (MailItemTicked(OvcCheckSelectHorses, row))
            choices.Horses << OvcCheckSelectHorses->item(row)->text();
    choices.StableObjectFile = cbIncludeStableObjectFile->isChecked();
    choices.StableOwner = cbStableowner->isChecked();
    choices.HorseObjectFile = cbIncludeHorseObjectFile->isChecked();
    choices.TodaysRations = cbIncludeTodaysRations->isChecked();
    choices.HorseOwner = cbHorseowner->isChecked();
    return choices;
}

void TfrmMail::btnExecuteClick()
{
    // The stable may have gone, or lost ticked horses, while the dialog was open.
    TStable *stable = FStableID != 0 && StableByID ? StableByID(FStableID) : nullptr;
    // A lookup that finds nothing ends the mail, as does a missing StableByID callback. With
    // number 0 the mail was opened without a stable, and the work goes on with a null pointer.
    if (FStableID != 0 && !stable) {
        ShowClassicMessage(TranslateText(QStringLiteral("StableTxt")) + u' ' + FStableName + QStringLiteral(": ")
                           + TranslateText(QStringLiteral("NotFoundTxt")));
        ResetSelections();
        FStableID = 0;
        hide();
        return;
    }
    const TMailChoices chosen = choices();
    if (const QStringList gone = HorsesGoneFrom(stable, chosen.Horses); !gone.isEmpty()) {
        ShowClassicMessage(TranslateText(QStringLiteral("HorseTxt")) + QStringLiteral(": ")
                           + TranslateText(QStringLiteral("NotFoundTxt")) + QStringLiteral("\r\n")
                           + gone.join(QStringLiteral("\r\n")));
        // The list can only be non-empty when there is a stable, so the dereference holds. If A, B
        // and C were ticked and B is gone, the message names B, the list is rebuilt with A and C
        // still ticked where active, and the user must press the button again.
        FillStableHorses(*stable, chosen.Horses);
        return;
    }
    // A report that could not be written is told, and no e-mail goes without it.
    if (const OperationResult gathered = m_selection.Collect(stable, chosen, m_contacts); !gathered) {
        ShowFailure(gathered);
        return;
    }
    // The result can be ignored, since the method itself tells the user when no client took the
    // message.
    SendMapi_RapWareMail(m_selection.Message());
}

bool TfrmMail::SendMapi_RapWareMail(const TMailMessage &message)
{
    if (m_mailer) {
        // A client that took the message and then finds no mail program to start is told later.
        m_mailer->FailedLater = [dialog = QPointer<TfrmMail>(this)](const TMailMessage &failed) {
            if (dialog)
                dialog->tellNoMailProgram(failed);
            else
                TMailByHand().Send(failed);
        };
        // True means only that a client took the message; a failure may still come through
        // FailedLater.
        if (m_mailer->Send(message))
            return true;
    }
    tellNoMailProgram(message);
    return false;
}

void TfrmMail::tellNoMailProgram(const TMailMessage &message)
{
    // No mail client took it. The open dialog turns to its resources page, which says so and holds
    // what to put into an e-mail by hand, with its copy buttons; without the dialog, one message
    // says what to send.
    if (!isVisible()) {
        // Also the way for a dialog that exists but was hidden, for instance by Cancel, before a
        // late failure came in.
        TMailByHand().Send(message);
        return;
    }
    // The selection is rebuilt from the failed message, because by the time of a late failure the
    // user may have opened another mail. The page then offers the files and addresses of the
    // message that did not go.
    m_selection.Reset();
    for (const QString &file : message.Attachments)
        m_selection.AddAttachment(file);
    for (const QString &address : message.Recipients)
        m_selection.AddRecipient(address);
    showResourcesPage();
    raise();
    activateWindow();
}
