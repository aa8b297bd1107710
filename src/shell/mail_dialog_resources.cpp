/*
 * Builds and fills the dialog page that shows an e-mail's recipients and attachment paths, and
 * puts them on the clipboard. FillEmailResources takes a fresh picture of m_selection each time it
 * runs, through pcMailChange or showResourcesPage. The recipients are copied from m_selection
 * itself, the attachments from the rows on the page. Each copy goes through SetMailClipboardText,
 * and its confirmation appears only when that returns true.
 */
#include "foundation/link_opening.h"
#include "foundation/message_dialogs.h"
#include "foundation/preferences.h"
#include "foundation/translate_text.h"
#include "shell/mail_dialog.h"
#include "widgets/header_panel.h"
#include "widgets/picture_icons.h"

#include <QClipboard>
#include <QDir>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// Puts the text on the clipboard; false when there is none.
bool SetMailClipboardText(const QString &text)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    // The callers confirm a copy only on true, so without a clipboard they stay silent rather than
    // report a copy that never happened.
    if (!clipboard)
        return false;
    clipboard->setText(text);
    return true;
}
} // namespace

// Makes the controls and their connections but sets no captions and adds no tab. The page is
// handed back, so putting it into pcMail and into tsEmailResources is left to the caller.
QWidget *TfrmMail::buildResourcesPage()
{
    auto *page = new QWidget(pcMail);
    page->setObjectName(QStringLiteral("tsEmailResources"));
    lblResourcesHeader = NewHeaderPanel("paResourcesHeader", page);
    imgEmailResourcesReady = new QToolButton(page);
    imgEmailResourcesReady->setObjectName(QStringLiteral("imgEmailResourcesReady"));
    imgEmailResourcesReady->setIcon(ProgramIcon(QStringLiteral("close")));
    btnEmailTiskelHelp = new QToolButton(page);
    btnEmailTiskelHelp->setObjectName(QStringLiteral("btnEmailTiskelHelp"));
    memoEmailInfo = new QPlainTextEdit(page);
    memoEmailInfo->setObjectName(QStringLiteral("memoEmailInfo"));
    memoEmailInfo->setReadOnly(true);

    paRecipients = new QGroupBox(page);
    paRecipients->setObjectName(QStringLiteral("paRecipients"));
    lbRecipients = new QListWidget(paRecipients);
    lbRecipients->setObjectName(QStringLiteral("lbRecipients"));
    btnCopyRecipients = new QPushButton(paRecipients);
    btnCopyRecipients->setObjectName(QStringLiteral("btnCopyRecipients"));
    auto *recipients = new QVBoxLayout(paRecipients);
    recipients->addWidget(lbRecipients);
    recipients->addWidget(btnCopyRecipients);

    lvAttachments = new QTreeWidget(page);
    lvAttachments->setObjectName(QStringLiteral("lvAttachments"));
    // Column 0 holds the kind of file and column 1 its path; both attachment copies read column 1,
    // so the order must stay as it is.
    lvAttachments->setColumnCount(2);
    lvAttachments->setRootIsDecorated(false);
    lvAttachments->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    btnCopyAttachments = new QPushButton(page);
    btnCopyAttachments->setObjectName(QStringLiteral("btnCopyAttachments"));

    auto *header = new QHBoxLayout;
    header->addWidget(lblResourcesHeader, 1);
    header->addWidget(btnEmailTiskelHelp);
    header->addWidget(imgEmailResourcesReady);
    auto *top = new QHBoxLayout;
    top->addWidget(memoEmailInfo, 2);
    top->addWidget(paRecipients, 1);
    auto *layout = new QVBoxLayout(page);
    layout->addLayout(header);
    layout->addLayout(top, 1);
    layout->addWidget(lvAttachments, 1);
    layout->addWidget(btnCopyAttachments, 0, Qt::AlignLeft);

    // The lambda reads tsSelectReports at the click, not here, so the reports page may be made
    // after this one.
    connect(imgEmailResourcesReady, &QToolButton::clicked, this, [this] { pcMail->setCurrentWidget(tsSelectReports); });
    connect(btnEmailTiskelHelp, &QToolButton::clicked, this, [this] { btnEmailTiskelHelpClick(); });
    connect(btnCopyRecipients, &QPushButton::clicked, this, [this] { CopyRecipients(); });
    connect(btnCopyAttachments, &QPushButton::clicked, this, [this] { CopyAttachments(); });
    // The double click has already made its row the current one, which is the row
    // CopySelectedAttachment reads.
    connect(lvAttachments, &QTreeWidget::itemDoubleClicked, this, [this] { CopySelectedAttachment(); });
    return page;
}

void TfrmMail::showResourcesPage()
{
    // Choosing the tab that is already current emits no currentChanged, so the page would keep its
    // old lists; it is filled directly instead. In the other case the filling is left to
    // pcMailChange.
    if (pcMail->currentWidget() == tsEmailResources)
        FillEmailResources();
    else
        pcMail->setCurrentWidget(tsEmailResources);
}

void TfrmMail::pcMailChange()
{
    if (pcMail->currentWidget() == tsEmailResources)
        FillEmailResources();
}

void TfrmMail::FillEmailResources()
{
    const QStringList &recipients = m_selection.Recipients();
    // Hiding the group takes its copy button along, so with no recipients there is nothing to
    // press.
    paRecipients->setVisible(!recipients.isEmpty());
    lbRecipients->clear();
    lbRecipients->addItems(recipients);
    lvAttachments->clear();
    // The headings and the tool tip are translated again at each fill, not once when the page is
    // made.
    lvAttachments->setHeaderLabels(
        {TranslateText(QStringLiteral("FileTxt")), TranslateText(QStringLiteral("PathTxt"))});
    lvAttachments->setToolTip(TranslateText(QStringLiteral("DblClickTxt")) + QStringLiteral(": ")
                              + TranslateTextLowerFirst(QStringLiteral("CopyToClipBoardTxt")));
    const QStringList &attachments = m_selection.Attachments();
    // Made with the tree as parent, each row is added to it and owned by it; the clear above
    // deletes the rows of the previous fill.
    for (const QString &path : attachments)
        new QTreeWidgetItem(lvAttachments, {MailAttachmentKind(path), QDir::toNativeSeparators(path)});
    lvAttachments->setVisible(!attachments.isEmpty());
    btnCopyAttachments->setVisible(!attachments.isEmpty());
    memoEmailInfo->setPlainText(EmailResourcesMemo(!recipients.isEmpty(), !attachments.isEmpty()));
}

void TfrmMail::CopyRecipients()
{
    const QStringList &recipients = m_selection.Recipients();
    if (SetMailClipboardText(RecipientsClipboardText(recipients)))
        ShowClassicMessage(RecipientsCopiedMessage(int(recipients.size())));
}

void TfrmMail::CopySelectedAttachment()
{
    // There is no current row while the list is empty or before one is chosen; then nothing is
    // copied or said.
    const QTreeWidgetItem *row = lvAttachments->currentItem();
    if (!row)
        return;
    if (SetMailClipboardText(row->text(1)))
        ShowClassicMessage(AttachmentsCopiedMessage(1));
}

void TfrmMail::CopyAttachments()
{
    // Collected from the rows, so the copy matches what the page shows, native separators
    // included, even if the selection has changed since the fill. Two rows give two paths and a
    // message for 2.
    QStringList paths;
    for (int row = 0; row < lvAttachments->topLevelItemCount(); ++row)
        paths << lvAttachments->topLevelItem(row)->text(1);
    if (SetMailClipboardText(AttachmentsClipboardText(paths)))
        ShowClassicMessage(AttachmentsCopiedMessage(int(paths.size())));
}

void TfrmMail::btnEmailTiskelHelpClick()
{
    OpenMailOrWebLink(TPreferences::TiskelEmailHelp());
}
