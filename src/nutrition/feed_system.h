#pragma once

#include "foundation/operation_result.h"
#include "nutrition/feed_collection.h"

#include <functional>
#include <memory>
#include <vector>

class TBrands;

// The three feed collections of the run and their start-up:
// - GGlobalFeedCollection: the web service's feeds, per kg dry matter, "GlobalFeedCollection.xml";
// - GUserFeedCollection: the user's own feeds (negative IDs), per kg dry matter,
//   "UserFeedCollection.xml";
// - GFeedCollection: the merged working collection, per kg feed, in which feed lists, supply totals
//   and feed trees look up every feed; copies of the other two (the web service's feed where an ID
//   is in both), never saved.
// The collections are none until the user's data are loaded; the files lie in the feed folder of
// the active country. Requests go through the HTTP client of the application context.
class TFeedSystem
{
public:
    explicit TFeedSystem(const TBrands &brands) : FBrands(brands) {}
    TFeedSystem(const TFeedSystem &) = delete;
    TFeedSystem &operator=(const TFeedSystem &) = delete;

    std::unique_ptr<TFeedCollection> GGlobalFeedCollection;
    std::unique_ptr<TFeedCollection> GUserFeedCollection;
    std::unique_ptr<TFeedCollection> GFeedCollection;

    // Called after the user's feeds were saved, so that the main window refills its own-feeds list.
    std::function<void()> OnUserFeedsChanged;
    // Set by the shell while the user's data are loaded: whether a feed list, quick list or ration
    // of the user's data holds the feed. Unset, nothing outside the list at hand holds a feed.
    std::function<bool(int feedID)> IsFeedInUse;
    // IsFeedInUse when it is set; false otherwise.
    bool FeedInUse(int feedID) const { return IsFeedInUse && IsFeedInUse(feedID); }

    // Builds the web-service collection from its file and, on line and unless feed updates are
    // switched off, brings it up to date and saves it. Without a file (a first start in the
    // country) the file starts as a copy of the feeds shipped with the program (the generic
    // template feeds and a few common feeds), so that a ration can be composed off line; an
    // existing file is never replaced. A file that cannot be read is moved aside
    // ("_Error" appended) and told, so that no save replaces it. An update that fails leaves the
    // collection and its file as they were. The answer is the update's (VarnokUpdateDone).
    bool LoadGlobalFeedCollection(bool disableFeedUpdateFromVarnok);
    // Runs the update of the web-service collection inside the progress window.
    bool UpdateFeedsFromServer();
    // The feed-update command: every feed of the server is ordered anew; the file is replaced only
    // when the update succeeded, otherwise the collection is as before. A feed that could not be
    // downloaded keeps its last version. Then the merged rebuild.
    bool UpdateAllFeedsFromServer();
    // Builds the user's collection. corrupt is true when the file exists but fails the check (empty,
    // without declaration or the word FeedCollection): the user is told, the file is left untouched
    // and no save of the user's feeds will replace it; the shell then ends the program. A file that
    // passes the check but cannot be read is moved aside ("_Error" appended) and told; the program
    // goes on without those feeds and a later save writes a new file beside the kept one.
    void LoadUserFeedCollection(bool &corrupt);
    // The user's feeds read again from their file into a new collection, which takes the place of
    // the present one only when the file was read whole. A file that fails the check, cannot be
    // read, or loses feeds on reading is told and left as it is: the feeds in memory stay and no
    // save replaces that file. True when the feeds were read anew (or there is no file).
    bool ReloadUserFeedCollection();
    // Rebuilds the merged collection from fresh copies of the other two.
    void BuildMergedFeedCollection();
    // Saves the user's feeds, lets the main window refill its list, rebuilds the merged collection.
    OperationResult SaveUserFeedsAndRefresh();
    // Removes those of the user's own feeds that the user's collection holds and, when one was
    // removed, saves and refreshes as SaveUserFeedsAndRefresh does.
    OperationResult RemoveUserFeeds(const std::vector<int> &IDs);
    // The shut-down save of the user's feeds (per kg dry matter, negative IDs only); refused while
    // the file that failed to load still lies under its name.
    OperationResult SaveUserFeedsAtShutDown() const;
    // The web-service feed names, one per line; after 30 the line "Feeds 30.... not shown".
    QString FeedNamesPreview() const;

    // False for a file of 0 bytes; otherwise true when its text contains the XML declaration and
    // "FeedCollection".
    static bool IsValidUserFeedFile(const QString &fileName);
    static qint64 FileSizeOf(const QString &fileName);
    static void ShowCorruptUserFeedFileMessage();

    static QString GlobalFeedFileName();
    static QString UserFeedFileName();

private:
    // Loads a collection file; a file that cannot be read is moved aside and told, and a file some of
    // whose feeds were left out is copied aside. False (and told) when the file must not be
    // replaced: it failed to load and could not be moved aside, or its copy could not be written.
    bool loadKeepingDamagedFile(TFeedCollection &collection, bool tellLoadedFromFile);
    // Keeps a copy of a file as "<file>_Error" (replacing an older one).
    static OperationResult keepErrorCopy(const QString &fileName);
    void prepare(std::unique_ptr<TFeedCollection> &collection, const QString &fileName) const;
    // Brings the shipped feeds of the collection read in full up to date from the feeds this
    // program ships, and tells how many it took, or why they could not be written.
    void refreshShippedFeeds(TFeedCollection &global) const;

    const TBrands &FBrands;
    bool FUserFileBlocked = false;
};
