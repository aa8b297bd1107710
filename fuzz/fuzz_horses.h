#pragma once

#include <QByteArray>
#include <QString>

// The set-up of the stable, horse and user-data harnesses, made once: the feed set-up of
// fuzz_feeds.h with the shipped feeds as the web service's, and a fixed clock (reading a horse dates the weight entries it adds today, so the
// two reads of a round trip must see the same day).
void UseHorseSetUp();

// Starts an input afresh: the folders below the data root that the readers write into (the
// user's documents with the pictures, exports and copies set aside, and the harnesses' own
// "Store") are emptied, and the user's own feeds are an empty collection again (an exchange form
// adds the feeds it carries to them).
void StartHorseInput();

// The bytes of the file; none when it cannot be read.
QByteArray FuzzFileBytes(const QString &path);

// The oracle of a round trip: the second write of what the first wrote must give the same bytes.
// When they differ, both are told from the first difference on, and the process aborts.
void RequireSameWrite(const char *what, const QByteArray &first, const QByteArray &second);

// Aborts with the message when the condition does not hold: a rule of the readers was broken.
void RequireFuzz(bool condition, const char *message);

class TFeedList;
class THorse;
class TStable;

// The only horse of the stable; aborts when the stable does not hold exactly one.
THorse &OnlyHorseOf(const TStable &stable);

// The feed IDs of the list's lines, joined by commas; none for no list.
QString FeedLinesText(const TFeedList *list);

// The user's own feeds, a line each: ID and name.
QString OwnFeedsSummary();

// What a round trip must bring back of the stable's horses, a line each: the stable's name, then each
// horse's name, archived state and the feeds of its ration.
QString HorsesSummary(const TStable &stable);
// The same followed by the feeds of the stable feed list.
QString StableSummary(const TStable &stable);

// The round trip of the horse's own file: the horse is written, the file is imported into a new
// stable of that name, and that horse is written again; both files must be the same. The
// program's own file must also import without a failure.
void RequireHorseFileRoundTrip(const THorse &horse, const QString &stableName);
