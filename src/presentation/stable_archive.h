#pragma once

#include "foundation/operation_result.h"

#include <QString>
#include <QStringList>

class THorse;
class TStable;

// Moving a stable's horses into and out of its archive, deleting them and exchanging single horses
// as files. An archived horse stays in the stable and its file but leaves the active horses and
// the navigation tree. Every step that frees a horse or takes away its tree node first closes the
// horse's window, without a question (its edits are written and its start checksum is set, so the
// window finds no edits).

// Closes the horse's window, when open, so that nothing can keep it open on the horse.
void CloseHorseWindowQuietly(TStable &stable, THorse &horse);

// Archives the active horse of that name: its window closes, it is flagged archived today and its
// tree node goes. Fails with "Horse not selected" when the stable has no such active horse.
OperationResult ArchiveStableHorse(TStable &stable, const QString &horseName);

// Takes the archived horse of that name back among the active horses and gives it a tree node.
// Lines of feeds the merged collection lacks stay in its feed list, as the horse window keeps
// them; the message returned names them ("" when there are none). Fails with "No horse
// selected" when there is no such archived horse.
struct TReturnedHorse
{
    OperationResult result;
    QString missingFeedsMessage;
};
TReturnedHorse ReturnArchivedHorse(TStable &stable, const QString &horseName);

// The IDs of the horse's feed lines whose feed the merged collection lacks, as text, sorted.
QStringList MissingFeedIDs(const THorse &horse);
// "<horse>: <n> Feeds missing", the IDs one a line, then the advice to update the ration; empty
// without missing feeds.
QString MissingFeedsMessage(const QString &horseName, const QStringList &missingIDs);

// The message after a horse came in from a file (MissingFeedsMessage): the lines of its ration
// kept with their feed missing and the IDs of those left out (TFeedList::KeepLinesOfMissingFeeds);
// empty when every feed was found.
QString FeedsNotFoundMessage(const THorse &horse, const QStringList &leftOutIDs);

// The archive page's description of the horse: "Archived on <date>", then its description lines.
QString ArchivedHorseDescription(const THorse &horse);

// The question before a horse, group or activity of that name is deleted; true on Yes.
bool ConfirmObjectDeletion(const QString &horseName);

// The import dialog's filter: horse exchange files first, then every XML file.
QString HorseImportFilter();
// The message for a file whose document element is no horse.
QString IllegalHorseFileMessage(const QString &fileName);
// Reads the file as a horse of the stable (under a free name when the name is taken). The lines of
// its ration whose feed neither the file nor the user's feeds hold are kept, as in the horse's own
// stable, and the user is told which (FeedsNotFoundMessage). A file that does not parse fails with
// the parser's message; one that holds no horse fails with IllegalHorseFileMessage. The stable is
// unchanged on failure.
OperationResult ImportStableHorse(TStable &stable, const QString &fileName);
