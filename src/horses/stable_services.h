#pragma once

#include "horses/horse_windows.h"

class TBreeds;
class TFeedListCollection;
class THorse;
class TStable;

// The navigation tree as a stable edits it: a node per stable with the stable feed list's node and
// one child node per active horse. The shell implements it; tests use a fake.
class StableTree
{
public:
    virtual ~StableTree() = default;

    // The stable has a node in the tree.
    virtual bool HasStableNode(const TStable &stable) const = 0;
    // Adds a child node of the stable's node for the horse, with the image index (also when
    // selected), showing the horse's name; it is the horse's node from then on. A horse that has
    // a node keeps that one and gets no second.
    virtual void AddHorseNode(TStable &stable, THorse &horse, int imageIndex) = 0;
    // The horse's node shows the horse's name and moves among the horse nodes of its stable to its
    // place in name order (upper-cased names, compared character by character).
    virtual void PlaceHorseNode(TStable &stable, THorse &horse) = 0;
    // Deletes the horse's node; nothing when it has none.
    virtual void RemoveHorseNode(THorse &horse) = 0;
    // The stable's node and its feed list's node show their current names.
    virtual void ShowStableNames(TStable &stable) = 0;
};

// Told that a stable changed in a way that others show: its kind (the pictures of its nodes) or
// its horses (added, removed, renamed), and of a price its horses took from a share. The shell
// passes it on to the tree, the stable's window and the horses' windows; tests use a fake.
class StableChangeListener
{
public:
    virtual ~StableChangeListener() = default;

    virtual void AnnounceStableChanged(TStable &stable) = 0;
    // The horse's feed list took the price of the feed from outside its window.
    virtual void AnnounceHorseFeedPriceShared(THorse &horse, int feedID, double price) = 0;
};

// The stable windows. Each stable has at most one; the shell keeps which.
class StableInfoWindows : public StableWindows
{
public:
    virtual bool IsStableWindowOpen(const TStable &stable) const = 0;
    // Creates and shows the stable's window with the main window as owner, at top = left = 20 x the
    // number of other open stable windows, filled from the stable (StableToControls), the focus in
    // the stable-name field.
    virtual void OpenStableWindow(TStable &stable) = 0;
    // The open window of the stable shows its meal hours with the focus in the number of meals;
    // nothing when the stable has no open window.
    virtual void FocusStableMealCount(TStable &stable) { (void)stable; }
};

// What a stable reads of the user's program-wide data.
class StableUserData
{
public:
    virtual ~StableUserData() = default;

    // The user's quick feed lists; none before they are loaded.
    virtual TFeedListCollection *UserFeedListCollection() = 0;
    // The user's own breeds and the catalogue, as new horses look their breed up.
    virtual const TBreeds *UserBreeds() const = 0;
    virtual const TBreeds *Breeds() const = 0;
};

// The services a stable calls upon; not owned. An unset service means that part is not there: a
// stable without a tree adds no nodes, one without windows opens none, one without a listener
// tells nobody of its changes.
struct StableServices
{
    StableTree *Tree = nullptr;
    HorseWindows *Horses = nullptr;
    StableInfoWindows *Windows = nullptr;
    StableUserData *UserData = nullptr;
    StableChangeListener *Changes = nullptr;
};
