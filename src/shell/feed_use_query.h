#pragma once

class TFeedListCollection;
class TNavigationTree;

// Whether the feed is still used anywhere a feed can be held: a stable's feed list, quick list or
// last selected diet, the feed list of any of its horses (archived ones too), a horse of one of
// its group activities, a top-level feed list of the tree (mix lists too) or one of the user's
// quick lists. The guaranty list, the own-feeds list and an open feed list only catalogue
// feeds and do not count.
bool IsfeedInUse(const TNavigationTree &tree, const TFeedListCollection *quickLists, int feedID);
