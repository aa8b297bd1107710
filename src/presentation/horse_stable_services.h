#pragma once

#include <QStringList>

class FeedListLookups;
class TFeedList;
class TFeedListCollection;
class THorse;

// What the horse window asks of the stable its horse belongs to, of the stable's node in the
// navigation tree and of the stable's window. The shell implements it over its stables and tree;
// tests use a fake. Every call is made only for a horse that has a stable (OwnerStablePtr).
class HorseStableServices
{
public:
    virtual ~HorseStableServices() = default;

    // The horse's key in its stable's horse collection; 0 when the collection does not hold it.
    virtual int HorseID(const THorse &horse) const = 0;
    // The stable's feed list, from which the feed trees are built; none when the stable has none.
    virtual TFeedList *StableFeedList(const THorse &horse) = 0;
    // The stable's last selected diet becomes the feed list: the same feeds, every amount 0.
    virtual void SetLastSelectedDiet(const THorse &horse, const TFeedList &feedList) = 0;
    // Deletes the horse: its node in the tree, the horse in its stable (with its report files), and
    // the stable window's horse lists are refreshed. The horse no longer exists afterwards.
    virtual void DeleteHorse(THorse &horse) = 0;
    // Opens the stable's window.
    virtual void ShowStableWindow(const THorse &horse) = 0;
    // Selects the horse's node in the tree and updates the main window's commands for it.
    virtual void SelectHorseNode(const THorse &horse) = 0;
    // The horse has a new name: its tree node shows it, in its place in name order, and an open
    // stable window refreshes its horse lists.
    virtual void ShowRenamedHorse(THorse &horse) = 0;
    // The stable's meal hours: the windows of the stable's active horses are closed the ordinary
    // way, then the stable's window opens. Without more of the stable than its window, that window.
    virtual void ShowStableFeedingHours(const THorse &horse) { ShowStableWindow(horse); }
    // The feed-list window of the stable's feed list, on its new-feed page; nothing without a list
    // or a way to the feed-list windows.
    virtual void ShowStableListNewFeed(const THorse &horse) { (void)horse; }

    // The lists the feed selection offers besides the stable's. Without them it offers the
    // stable's list alone.
    // The user's quick feed lists; none when the program has none.
    virtual TFeedListCollection *QuickFeedLists(const THorse &) { return nullptr; }
    // The feed lists of the navigation tree; none without a tree.
    virtual FeedListLookups *TreeFeedLists() { return nullptr; }
    // The stable's last selected horse diet; none when the stable keeps none.
    virtual const TFeedList *LastSelectedDiet(const THorse &) { return nullptr; }
};
