#pragma once

class TStable;

// Every feed of an active horse's feed list that the stable feed list holds takes the stable
// list's price, except where that price is 0. The prices go to the horses as a share does
// (TStable::ShareFeedPriceWithActiveHorses): open horse windows are told. Returns the number of
// lines whose price changed.
int SyncHorseFeedPrices(TStable &stable);
