/*
 * Moves a stable's horses between its active and archived state, imports horses from files and
 * composes the messages that go with these steps. Archiving and returning look the horse up by
 * name and expected state, change its flag, bring the navigation tree in line and announce the
 * change last, so listeners find everything settled. Windows, tree and change listener are
 * optional services; each is skipped when the stable has none.
 */
#include "presentation/stable_archive.h"

#include "foundation/line_end.h"
#include "foundation/message_dialogs.h"
#include "foundation/prompter.h"
#include "foundation/short_date_text.h"
#include "foundation/translate_text.h"
#include "foundation/vandrel_date.h"
#include "foundation/xml_reader.h"
#include "horses/horse.h"
#include "horses/horse_info_texts.h"
#include "horses/stable.h"
#include "nutrition/feed_list.h"

namespace {

// Null for an empty or unknown name and for a horse in the other state, so archiving an archived
// horse or returning an active one fails without changing anything.
THorse *StableArchiveHorse(const TStable &stable, const QString &horseName, bool archived)
{
    THorse *horse = horseName.isEmpty() ? nullptr : stable.GetHorse(horseName);
    return horse && horse->IsArchived() == archived ? horse : nullptr;
}

void AnnounceStableArchiveChange(TStable &stable)
{
    if (stable.Services.Changes)
        stable.Services.Changes->AnnounceStableChanged(stable);
}

} // namespace

void CloseHorseWindowQuietly(TStable &stable, THorse &horse)
{
    if (stable.Services.Horses)
        stable.Services.Horses->CloseHorseWindowQuietly(horse);
}

OperationResult ArchiveStableHorse(TStable &stable, const QString &horseName)
{
    THorse *horse = StableArchiveHorse(stable, horseName, false);
    if (!horse)
        return OperationResult::failure(TranslateKey("HorseTxt") + QLatin1Char(' ')
                                        + TranslateKeyLowerFirst("NotSelectedTxt"));
    CloseHorseWindowQuietly(stable, *horse);
    horse->FArchived = true;
    horse->FArchivedDate = Today();
    if (stable.Services.Tree)
        stable.Services.Tree->RemoveHorseNode(*horse);
    AnnounceStableArchiveChange(stable);
    return OperationResult::success();
}

// A horse without a feed list gives an empty list, the same as one whose feeds are all found.
QStringList MissingFeedIDs(const THorse &horse)
{
    QStringList missing;
    if (const TFeedList *feeds = horse.FeedList())
        feeds->ReportFeedsNotInFeedCollection(missing);
    return missing;
}

QString MissingFeedsMessage(const QString &horseName, const QStringList &missingIDs)
{
    if (missingIDs.isEmpty())
        return QString();
    // The count is that of the IDs passed in: for 12 and 40 the first line says 2, "Feed ID 12"
    // and "Feed ID 40" follow, then an empty line and the advice.
    QString message = horseName + QStringLiteral(": ") + QString::number(missingIDs.size()) + QLatin1Char(' ')
        + TranslateKey("FeedsTxt") + QLatin1Char(' ') + TranslateKeyLowerFirst("MissingTxt");
    for (const QString &id : missingIDs)
        message += CRLF + QStringLiteral("Feed ID ") + id;
    return message + CRLF + CRLF + TranslateKey("UpdateHorseRationTxt");
}

QString FeedsNotFoundMessage(const THorse &horse, const QStringList &leftOutIDs)
{
    // Kept lines come first, then the left-out ones, under one count: two kept and one left out
    // are reported as 3.
    return MissingFeedsMessage(horse.HorseName, MissingFeedIDs(horse) + leftOutIDs);
}

TReturnedHorse ReturnArchivedHorse(TStable &stable, const QString &horseName)
{
    THorse *horse = StableArchiveHorse(stable, horseName, true);
    if (!horse)
        return {OperationResult::failure(TranslateKey("HorseNotSelectedTxt")), QString()};
    // Missing feeds do not stop the return; the text travels beside the success result for the
    // caller to show.
    const QString missing = MissingFeedsMessage(horse->HorseName, MissingFeedIDs(*horse));
    horse->FArchived = false;
    horse->OwnerStablePtr = &stable;
    // A horse node needs its stable's node as parent, so none is added while the tree does not
    // show the stable.
    if (stable.Services.Tree && stable.Services.Tree->HasStableNode(stable))
        stable.Services.Tree->AddHorseNode(stable, *horse, stable.StableHorseIcon20Pix(*horse));
    AnnounceStableArchiveChange(stable);
    return {OperationResult::success(), missing};
}

QString ArchivedHorseDescription(const THorse &horse)
{
    QStringList lines{TranslateKey("ArchivedDateTxt") + QLatin1Char(' ') + ShortDateText(horse.FArchivedDate)};
    GetHorseDescriptions(horse, lines, false);
    return lines.join(QLatin1Char('\n'));
}

bool ConfirmObjectDeletion(const QString &horseName)
{
    // Any answer other than Yes, such as closing the dialog, counts as a refusal.
    return YesNoDialog(horseName, TranslateKey("ConfirmDeletionTxt") + QStringLiteral(": ") + horseName, QString())
        == mrYes;
}

QString HorseImportFilter()
{
    return TranslateKey("HorseTxt") + QStringLiteral(" (*HorseExportImport.xml);;All XML files (*.xml *.XML)");
}

QString IllegalHorseFileMessage(const QString &fileName)
{
    return TranslateKey("HorseTxt") + QStringLiteral(": ") + TranslateKey("IllegalTxt") + QLatin1Char(' ')
        + TranslateKeyLowerFirst("ImportFileTxt") + CRLF + TranslateKey("ImportTxt") + QLatin1Char(' ')
        + TranslateKeyLowerFirst("CancelledTxt") + CRLF + fileName;
}

OperationResult ImportStableHorse(TStable &stable, const QString &fileName)
{
    XmlDocument document;
    // This document only serves the checks: the import below is given the file name, not the
    // parsed content. Failing here leaves the stable untouched.
    if (!document.loadFile(fileName))
        return OperationResult::failure(fileName + CRLF + document.errorMessage());
    if (!document.hasDocumentElement("Horse"))
        return OperationResult::failure(IllegalHorseFileMessage(fileName));
    // Has to be created before the import and outlive it, because the IDs of the left-out lines
    // are read from it afterwards.
    const TFeedList::KeepLinesOfMissingFeeds keepLines(TFeedList::KeepLinesOfMissingFeeds::TLineIDs::Senders);
    THorse *horse = nullptr;
    const OperationResult imported = stable.ImportHorse(fileName, &horse);
    if (!imported)
        return imported;
    AnnounceStableArchiveChange(stable);
    // The horse pointer is filled by the import and is used only once success is established.
    // Missing feeds lead to a message, not to a failure.
    if (const QString notFound = FeedsNotFoundMessage(*horse, keepLines.LeftOut()); !notFound.isEmpty())
        ShowClassicMessage(notFound);
    return imported;
}
