/*
 * Gathers the attachments and recipients of a mail from the user's ticks and prepares the texts
 * around it. Collect empties the selection, writes the chosen reports and export files, attaches
 * those found on disk and looks up the owners' addresses; Message then copies the result into a
 * mail. The report tables tie an item's position in the choices to its text key and, for horses,
 * to its file number. The remaining functions name the kind of an attachment and build the
 * instructions and clipboard texts for mailing by hand.
 */
#include "presentation/mail_selection.h"

#include "foundation/app_context.h"
#include "foundation/contacts.h"
#include "foundation/translate_text.h"
#include "foundation/truth_and_letters.h"
#include "foundation/user_preferences.h"
#include "horses/horse.h"
#include "horses/horse_report_files.h"
#include "horses/horse_xml.h"
#include "horses/ration_graphics.h"
#include "horses/stable.h"
#include "nutrition/feed_list.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <utility>
#include <vector>

namespace {
// One horse report: the key of its translated text, the digits that open its file's name, and the
// number its writer and path are chosen by.
struct HorseMailReport
{
    const char *key;
    const char *preTick;
    int file;
};
// A row's position is the item number used in the choices, so the order must match theirs. A row
// missing at the end would still compile and leave null pointers there.
constexpr HorseMailReport HorseMailReports[HorseMailReportCount] = {
    {"DiaryTxt", "00", hrDiary},
    {"SimpleRationTxt", "08", hrSimpleRation},
    {"RationTxt", "01", hrRationExtended},
    {"RationGraphicsTxt", "02", hrRationGraphics},
    {"RequirementsTxt", "03", hrRequirements},
    {"MealChartTxt", "04", hrMealChart},
    {"BodyWeightTxt", "05", hrBodyWeight},
    {"TreatmentListTxt", "06", hrTreatments},
};
// The position is also the item number passed to the stable when it writes the report and names
// its file.
constexpr const char *StableMailReports[StableMailReportCount] = {
    "SummaryOfHorsesTxt", "FeedUseStableTxt",   "MealChartTxt", "HorseRations_StableSummaryTxt",
    "TreatmentsTxt",      "ExpectedFoalingTxt",
};
// These two must follow any reordering of HorseMailReports: they are the positions of its simple
// and extended ration rows.
constexpr int MailSimpleRationItem = 1;
constexpr int MailRationItem = 2;

// The horse's ration and requirement reports of today, one file of each: the folder is the whole
// stable's. A report written today under the fixed form of the date stands for the same report
// written earlier today under the form of a language or locale; alone, the earlier one is taken.
QStringList todaysRationFiles(const THorse &horse)
{
    const QString fixedDate = ReportFileDateText(Today());
    const QStringList today = ReportFileDateTexts(Today());
    std::vector<std::pair<QString, THorseReportFileName>> found;
    for (const QString &path : HorseReportFilesIn(HorseReportsFolder(horse), horse.HorseName)) {
        const QString fileName = QFileInfo(path).fileName();
        const std::optional<THorseReportFileName> parts = ParseHorseReportFileName(fileName, horse.HorseName);
        // The date may be in any of today's forms, but only extended ration and requirement
        // reports in .htm files pass.
        if (fileName.endsWith(QLatin1String(".htm"), Qt::CaseInsensitive) && parts && today.contains(parts->DateText)
            && (parts->Number == hrRationExtended || parts->Number == hrRequirements))
            found.emplace_back(path, *parts);
    }
    // Two files are the same report when number and suffix agree. If one has the fixed date form,
    // the other is dropped; reports with suffixes "00" and "01" are both kept. The lambda reads
    // the whole list, so it may be called only after the loop above has filled it.
    const auto writtenAgain = [&](const THorseReportFileName &earlier) {
        return std::any_of(found.begin(), found.end(), [&](const auto &file) {
            return file.second.DateText == fixedDate && file.second.Number == earlier.Number
                && file.second.Suffix == earlier.Suffix;
        });
    };
    QStringList files;
    for (const auto &[path, parts] : found)
        if (parts.DateText == fixedDate || !writtenAgain(parts))
            files << path;
    return files;
}

bool MailNutrientErrorsInPrint()
{
    // Without a context or preferences the answer is false, and errors are not printed.
    const AppContext *context = AppContext::current();
    return context && context->UserPreferences && context->UserPreferences->NutrientErrorsInPrint;
}

// Writes the horse report file of that number.
OperationResult WriteMailHorseReport(THorse &horse, int file)
{
    // Filled only by the two writers that report through a pointer; the other writers return their
    // result directly.
    OperationResult result;
    switch (file) {
    case hrDiary:
        (void)HorseDiaryAsRtfFile(horse, &result);
        return result;
    case hrSimpleRation:
        return LagRationSimpleAsHtmlFil(horse);
    case hrRationExtended:
        return LagForplanExtendedAsHTMLFil(horse, MailNutrientErrorsInPrint());
    case hrRationGraphics:
        return WriteHorseReportPicture(horse, hrRationGraphics, DrawGraphicRationImage(horse));
    case hrRequirements:
        return RequirementsAsHTMLFile(horse);
    case hrMealChart:
        return MealChartAsHtmlFile(horse);
    case hrBodyWeight:
        return WeightDevelopmentGraphicAsHTMLFile(horse);
    case hrTreatments:
        (void)TreatmentListAsHTMLFile(horse, &result);
        return result;
    default:
        // Also the end of an item out of range, for which HorseMailReportFileNumber gives -1.
        return OperationResult::failure(TranslateKey("NoReportOfNumberTxt").arg(QString::number(file)));
    }
}
} // namespace

QString StableMailReportKey(int item)
{
    // The range is tested before the table is read, so an item that is negative or too large gives
    // an empty key.
    return item >= 0 && item < StableMailReportCount ? QString::fromLatin1(StableMailReports[item]) : QString();
}

QString HorseMailReportKey(int item)
{
    return item >= 0 && item < HorseMailReportCount ? QString::fromLatin1(HorseMailReports[item].key) : QString();
}

QString HorseMailPreTickNumber(int item)
{
    return item >= 0 && item < HorseMailReportCount ? QString::fromLatin1(HorseMailReports[item].preTick) : QString();
}

int HorseMailReportFileNumber(int item)
{
    return item >= 0 && item < HorseMailReportCount ? HorseMailReports[item].file : -1;
}

// Ignores an empty path and one already held. The binary search needs the list sorted without
// regard to case, and inserting at the place it finds keeps it so: "B.htm" goes between "a.htm"
// and "C.htm".
void TMailSelection::AddAttachment(const QString &path)
{
    if (path.isEmpty() || HoldsAttachment(path))
        return;
    const auto place =
        std::lower_bound(m_attachments.begin(), m_attachments.end(), path,
                         [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    m_attachments.insert(place, path);
}

bool TMailSelection::HoldsAttachment(const QString &path) const
{
    // Ignores case like the sort order, so paths that differ only in case count as one attachment.
    return m_attachments.contains(path, Qt::CaseInsensitive);
}

void TMailSelection::AddRecipient(const QString &address)
{
    // Surrounding spaces are cut, and a blank address is skipped, so a contact without an e-mail
    // adds nothing.
    if (!address.trimmed().isEmpty())
        m_recipients << address.trimmed();
}

void TMailSelection::Reset()
{
    m_attachments.clear();
    m_recipients.clear();
}

bool TMailSelection::HorseReportPreTicked(int item) const
{
    const QString number = HorseMailPreTickNumber(item);
    // The test for an empty number is needed because every file name starts with an empty string:
    // an item out of range would otherwise be ticked as soon as there is an attachment. For item
    // 2, a name beginning with "01" ticks it.
    return !number.isEmpty() && std::any_of(m_attachments.begin(), m_attachments.end(), [&number](const QString &path) {
        return QFileInfo(path).fileName().startsWith(number);
    });
}

void TMailSelection::addOwner(const QString &owner, const TContacts *contacts)
{
    // The condition covers both tests, so the lookup runs only with contacts and an owner name; an
    // unknown owner is passed over silently.
    if (const TContact *contact = contacts && !owner.isEmpty() ? contacts->FindContactByName(owner) : nullptr)
        AddRecipient(contact->Email);
}

// Works through the stable first and then each chosen horse. The first failed write ends the run
// and its result is returned, while what was attached before it stays in the selection.
OperationResult TMailSelection::Collect(TStable *stable, const TMailChoices &choices, const TContacts *contacts)
{
    // Runs before the test for a stable, so a call without one still empties the selection,
    // including attachments and recipients added by hand.
    Reset();
    if (!stable)
        return OperationResult::success();
    // Attaches a file only if its write succeeded and the file is there. The write's own result is
    // passed back, so a report that succeeded without leaving a file does not stop the run.
    const auto attachWritten = [this](const OperationResult &written, const QString &path) {
        if (written && QFileInfo(path).isFile())
            AddAttachment(path);
        return written;
    };
    for (int item = 0; item < StableMailReportCount; ++item)
        if (choices.StableReports[size_t(item)])
            if (const OperationResult written =
                    attachWritten(stable->Store_StallInfoFileAsHTML(item), stable->PathStableInfoFileName(item));
                !written)
                return written;
    if (choices.StableObjectFile)
        if (const OperationResult written =
                attachWritten(stable->SaveAsExportFile(true), stable->ExportImportFileName());
            !written)
            return written;
    if (choices.StableOwner)
        addOwner(stable->FStableOwner, contacts);

    // Either ration tick lets today's earlier reports be added further down.
    const bool rationTicked = choices.HorseReports[MailSimpleRationItem] || choices.HorseReports[MailRationItem];
    for (const QString &name : choices.Horses) {
        THorse *horse = stable->GetHorse(name);
        // A name the stable does not know is skipped and is no failure.
        if (!horse)
            continue;
        for (int item = 0; item < HorseMailReportCount; ++item) {
            if (!choices.HorseReports[size_t(item)])
                continue;
            const int file = HorseMailReportFileNumber(item);
            if (const OperationResult written =
                    attachWritten(WriteMailHorseReport(*horse, file), PathHorseInfoFileName(*horse, file));
                !written)
                return written;
        }
        // When the stable's file is chosen, the horses' own export files are neither written nor
        // attached.
        if (choices.HorseObjectFile && !choices.StableObjectFile)
            if (const OperationResult written =
                    attachWritten(SaveAsExportFile(*horse, true), ExportImportFileName(*horse));
                !written)
                return written;
        // Comes after the horse's reports are written, so the folder already holds them;
        // AddAttachment drops those that were attached above.
        if (rationTicked && choices.TodaysRations)
            for (const QString &path : todaysRationFiles(*horse))
                AddAttachment(path);
        if (choices.HorseOwner)
            addOwner(horse->HorseOwner, contacts);
    }
    return OperationResult::success();
}

TMailMessage TMailSelection::Message() const
{
    TMailMessage message;
    message.Subject = QStringLiteral("Vandrel ") + TranslateText(QStringLiteral("EmailTxt")) + QStringLiteral(": ");
    // Both lists are copied and the selection stays as it was, so a message can be made again.
    message.Recipients = m_recipients;
    message.Attachments = m_attachments;
    return message;
}

QString MailAttachmentKind(const QString &path)
{
    // The suffix is compared in capitals, so ".xml" and ".XML" are alike. Any other suffix counts
    // as a report without looking into the file.
    if (QFileInfo(path).suffix().toUpper() != QLatin1String("XML"))
        return TranslateText(QStringLiteral("ReportTxt"));
    // The tests run in the order stable, horse, feed list, and the first that accepts the file
    // decides. An XML file that none accepts gets an empty kind.
    if (TStable::IsXMLExportFile(path))
        return TranslateText(QStringLiteral("StableTxt"));
    if (IsXMLExportFile(path))
        return TranslateText(QStringLiteral("HorseTxt"));
    if (TFeedList::IsXMLExportFile(path))
        return TranslateText(QStringLiteral("FeedListTxt"));
    return QString();
}

QString EmailResourcesMemo(bool hasRecipients, bool hasAttachments)
{
    QString memo = TranslateText(QStringLiteral("NoMailProgramTxt")) + QStringLiteral("\r\n")
        + TranslateText(QStringLiteral("HelpSendingVandrelEmailsTxt")) + QStringLiteral("\r\n\r\n")
        + TranslateText(QStringLiteral("CreateNewMailByDefaultSystemTxt"));
    // With both lists empty there is nothing to copy, so the hints on copying and pasting are left
    // out.
    if (!hasRecipients && !hasAttachments)
        return memo;
    // Each list the page shows has its copy button below it.
    const char *copy = !hasAttachments ? "CopyEmailAddressesWithItsButtonTxt"
        : !hasRecipients               ? "CopyAttachmentsWithItsButtonTxt"
                                       : "CopyEmailAddressesAndAttachmentsToClipboardTxt";
    // Recipients alone give the hint for addresses, attachments alone the one for attachments, and
    // both together the combined one.
    return memo + QStringLiteral("\r\n") + TranslateKey(copy) + QStringLiteral("\r\n")
        + TranslateText(QStringLiteral("PasteFromClipBoardToEmailTxt"));
}

QString RecipientsClipboardText(const QStringList &recipients)
{
    QString text;
    // The separator follows each address, the last one too: two addresses a and b give "a; b; ".
    for (const QString &address : recipients)
        text += address + QStringLiteral("; ");
    return text;
}

QString AttachmentsClipboardText(const QStringList &paths)
{
    QString text;
    // The quotes hold a path with spaces together, and a space follows each one. On Windows the
    // slashes become backslashes, so C:/My files/a.htm is copied as "C:\My files\a.htm".
    for (const QString &path : paths)
        text += u'"' + QDir::toNativeSeparators(path) + QStringLiteral("\" ");
    return text;
}

QString RecipientsCopiedMessage(int count)
{
    // The translated word for copied stands inside the sentence here, so its first letter is made
    // small.
    return QString::number(count) + u' ' + TranslateText(QStringLiteral("EmailRecipientTxt")) + u' '
        + LowerCaseFirstLetter(TranslateText(QStringLiteral("CopiedTxt"))) + QStringLiteral("\r\n")
        + TranslateText(QStringLiteral("PasteIntoEmailFieldTxt")) + QStringLiteral(" (Ctrl+V)");
}

QString AttachmentsCopiedMessage(int count)
{
    // Built like RecipientsCopiedMessage, with one more line that points to the mail program's
    // attachment button before the paste hint.
    return QString::number(count) + u' ' + TranslateText(QStringLiteral("AttachmentsTxt")) + u' '
        + LowerCaseFirstLetter(TranslateText(QStringLiteral("CopiedTxt"))) + QStringLiteral("\r\n")
        + TranslateText(QStringLiteral("ClickEmailAttachmentButtonTxt")) + QStringLiteral("\r\n")
        + TranslateText(QStringLiteral("PasteIntoEmailFieldTxt")) + QStringLiteral(" (Ctrl+V)");
}
