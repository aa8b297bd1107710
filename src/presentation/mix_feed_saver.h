#pragma once

#include "foundation/feed_enumerations.h"
#include "foundation/operation_result.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>
#include <vector>

class TFeedList;

// Turning a composed mix into one feed of the user's own, adding it to chosen feed lists, and
// trying it in a horse's ration.
namespace MixFeedSaver {

// What the name of the new feed meets in the merged collection.
enum class TNameKind {
    Empty,    // no name: refused
    New,      // no feed has it
    WebFeed,  // a web-service feed (ID above 0) has it: refused
    UserFeed, // one of the user's own feeds has it: overwritten only when the user agrees
};
struct TNameCheck
{
    TNameKind Kind = TNameKind::New;
    int ExistingID = 0;
};
TNameCheck CheckName(const QString &name);

// The refusal of a web-service feed's name, and the overwrite question's parts.
QString WebFeedNameRefusal(const QString &name, int feedID);
QString OverwriteCaption();
QString OverwriteTitle(const QString &name, int feedID);
QString OverwriteText();

struct TRequest
{
    QString Name;
    TFeedType Type = TFeedType::hay;
    QString UserText;
    // The user feed the new one replaces, under the same ID.
    std::optional<int> OverwriteID;
    // The lists that get a line of the feed. A stable's list is stored with its stable; every
    // other list is written to its own file.
    std::vector<TFeedList *> Targets;
    bool IncludePrice = false;
    double SalePrice = 0.0;
};

struct TOutcome
{
    // A feed was made and joined the user's collection.
    bool Saved = false;
    int FeedID = 0;
    // The target lists that hold the feed now.
    QStringList AddedTo;
    // Why the target lists were left alone: the user's feeds could not be written, so no list may
    // name the new ID yet. Empty after a whole save.
    QString Failure;
};

// Combines every line of the mix into one feed (values per kg dry matter, energy and protein in
// the systems of its origin) and stores it with the request's name, type, text and the ID of the
// feed it overwrites or else the first free user feed ID. The user's feeds are written (and the
// merged collection rebuilt) before any target list that names the ID is changed or written.
// Nothing is saved and nothing is said when the mix has no dry matter.
TOutcome SaveMixAsFeed(TFeedList &mix, const TRequest &request);

// The report of a save: the feed with the own-feeds list, and the lists it was added to.
QString SavedMessage(const QString &feedName, const QString &myFeedsListName, const QStringList &addedTo);

// Adds a line of the feed (0 kg) to the horse's feed list unless it has one; with includePrice the
// line takes the sale price. False when the list lacks the line afterwards (no feed ID).
bool AddToHorseFeedList(TFeedList &horseFeeds, int feedID, bool includePrice, double salePrice);

} // namespace MixFeedSaver

// What every feed-mix window of the run shares: the last feed saved from a mix and the stable and
// horse chosen for the test, kept as numbers and looked up when used, so that one deleted in
// between is found missing rather than dangling.
struct TMixTestState
{
    std::optional<int> LastSavedMixFeedID;
    // The stable's object number (TObjectSerial); 0 for none.
    quint64 TestStableID = 0;
    // The horse's number in the test stable's collection.
    std::optional<int> TestHorseID;
};
