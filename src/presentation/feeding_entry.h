#pragma once

#include <QString>
#include <vector>

class TFeedList;

// Entering the feeding pages of the horse window: the feeds of the horse's list are marked in the
// tree list (the list whose feeds the feed trees offer), and the horse's feeds that the tree list
// lacks may be copied into it.

// Unselects every line of both lists, then selects in the tree list the horse's feeds it holds and
// in the horse's list the feeds the tree list lacks. Returns the IDs of those missing feeds, in
// the horse list's order.
std::vector<int> MarkHorseFeedsInTreeList(TFeedList &treeList, TFeedList &horseList);

// The question on the missing feeds: each feed's name followed by a line break, then "- ", the
// text of "FeedNotInStableTxt", ". ", the text of "IncludeFeedTxt" and "?". A feed the merged
// collection lacks is named by its ID.
QString MissingFeedsQuestion(const std::vector<int> &missing);

// Copies the horse's lines of the missing feeds (kilograms and price) into the tree list under
// the same IDs.
void CopyMissingFeeds(const TFeedList &horseList, const std::vector<int> &missing, TFeedList &treeList);

// The whole entry: marks the feeds and, when some are missing, asks once whether to copy them
// (Yes copies them all; No leaves both lists as they are). Returns the number of feeds copied.
int EnterFeedingPage(TFeedList &treeList, TFeedList &horseList);
