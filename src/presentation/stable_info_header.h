#pragma once

#include <QString>

class TBreed;
class TStable;

// The feed-list lines of the stable window's information header.

// "UpdatedTxt: <the stable feed list's last update, short date>"; with a preselected breed followed
// by ".   PreselectedBreedTxt: <the breed's name in the country>". Empty without a stable feed list.
QString StableFeedListUpdateText(const TStable &stable, const TBreed *preselectedBreed, int country);

// "<stable feed list> (<n> FeedsTxt)"; with a quick feed list followed by
// ".  -  QuickFeedListTxt: <quick list> (<n> FeedsTxt)". Empty without a stable feed list.
QString StableFeedListCountText(const TStable &stable);

// The stable's preselected breed, looked up in the catalogue and the user's breeds of its
// services; none when it has none or no breed bears its name.
const TBreed *StablePreselectedBreed(const TStable &stable);
