#pragma once

#include <QString>
#include <functional>
#include <vector>

class ProgressReporter;
class TFeedCollection;

// One of the user's own feeds that nothing holds any more: a candidate of the clean-out.
struct TUnusedUserFeed
{
    int ID = 0;
    QString Name;
    // "<ID> <name>", as the clean-out question lists it.
    QString Line() const;
};

// The user's own feeds, in the collection's ID order, that isInUse reports unused. With a progress
// reporter each feed checked is reported ("Feed: <name>", "Feed n/total").
std::vector<TUnusedUserFeed> UnusedUserFeeds(const TFeedCollection &userFeeds,
                                             const std::function<bool(int feedID)> &isInUse,
                                             ProgressReporter *progress = nullptr);

// The clean-out question's title ("<n> feeds not in use") and text ("Delete feeds?" and the
// candidates one per line; with more than MaxListedUnusedFeeds candidates none is listed).
inline constexpr int MaxListedUnusedFeeds = 25;
QString UnusedUserFeedsTitle(const std::vector<TUnusedUserFeed> &unused);
QString UnusedUserFeedsText(const std::vector<TUnusedUserFeed> &unused);
