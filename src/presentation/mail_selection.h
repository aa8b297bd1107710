#pragma once

#include "foundation/mail_message.h"
#include "foundation/operation_result.h"

#include <QString>
#include <QStringList>
#include <array>

class TContacts;
class TStable;

// The rules of the e-mail dialog, apart from its widgets: which reports it offers and pre-ticks,
// the files Execute writes and attaches, the recipients taken from the contacts, the kinds shown
// on the resources page and the clipboard texts.

inline constexpr int StableMailReportCount = 6;
inline constexpr int HorseMailReportCount = 8;

// The text key of the stable report of that check-list item (0 to 5): "SummaryOfHorsesTxt", ...
QString StableMailReportKey(int item);
// The text key of the horse report of that check-list item (0 to 7): "DiaryTxt", ...
QString HorseMailReportKey(int item);
// The two digits at the start of an attachment's file name that tick the horse report item.
QString HorseMailPreTickNumber(int item);
// The horse report file Execute writes for the item: 0, 8, 9, 2, 3, 4, 5 or 6.
int HorseMailReportFileNumber(int item);

// What the user ticked in the dialog when Execute is pressed.
struct TMailChoices
{
    std::array<bool, StableMailReportCount> StableReports{};
    bool StableObjectFile = false;
    bool StableOwner = false;
    // The ticked horses of the horse list, in list order.
    QStringList Horses;
    std::array<bool, HorseMailReportCount> HorseReports{};
    bool HorseObjectFile = false;
    bool TodaysRations = false;
    bool HorseOwner = false;
};

// The attachments (full paths, sorted, each once with letter case ignored) and the recipients'
// addresses (in the order added, repeats kept) of the e-mail the dialog puts together.
class TMailSelection
{
public:
    void AddAttachment(const QString &path);
    bool HoldsAttachment(const QString &path) const;
    const QStringList &Attachments() const { return m_attachments; }
    // An empty address is left out.
    void AddRecipient(const QString &address);
    const QStringList &Recipients() const { return m_recipients; }
    void Reset();

    // True when some attachment's file name begins with the item's pre-tick number.
    bool HorseReportPreTicked(int item) const;

    // Execute: empties the e-mail, then the stable writes each ticked report and, when ticked, its
    // export file; each ticked horse the stable holds writes each ticked report, its export file
    // (unless the stable's export file goes along, which holds the horse) and adds today's ration
    // files when a ration is ticked; the owners' addresses come from the contacts. Every written
    // file that exists is attached. The first file that could not be written ends the gathering,
    // and the failure says which.
    OperationResult Collect(TStable *stable, const TMailChoices &choices, const TContacts *contacts);
    // The e-mail: subject "Vandrel " + e-mail + ": ", no body, the recipients and the attachments.
    TMailMessage Message() const;

private:
    void addOwner(const QString &owner, const TContacts *contacts);

    QStringList m_attachments;
    QStringList m_recipients;
};

// The kind of an attached file as the resources page names it: a report for any file that is not
// ".xml"; a stable, horse or feed list for those export files; empty for another XML file.
QString MailAttachmentKind(const QString &path);
// The resources page's explanation, once no mail program took the e-mail, of how to send it by
// hand: that no mail program could be started, then, for the e-mail addresses and the attachments
// it holds, which buttons copy them and to paste them into a new e-mail.
QString EmailResourcesMemo(bool hasRecipients, bool hasAttachments);

// The clipboard texts of the resources page: every address followed by "; ", and every path in
// double quotes followed by a blank.
QString RecipientsClipboardText(const QStringList &recipients);
QString AttachmentsClipboardText(const QStringList &paths);
// What the user is told after the copy.
QString RecipientsCopiedMessage(int count);
QString AttachmentsCopiedMessage(int count);
