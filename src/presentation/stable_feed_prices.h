#pragma once

class TStable;

// Every feed of an active horse's feed list that the stable feed list holds takes the stable
// list's price, except where that price is 0. Returns the number of lines whose price changed.
int SyncHorseFeedPrices(TStable &stable);
