#pragma once

#include "presentation/horse_stable_services.h"

#include <functional>

class FeedListWindows;
class TStable;

// The horse window's stable services over the program's stables: the horse's stable is the
// TStable it belongs to, whose own services reach the tree and the stable window. The selection
// of the horse's tree node is the tree's own business: the shell gives it as selectHorseNode.
class TStableHorseServices : public HorseStableServices
{
public:
    explicit TStableHorseServices(std::function<void(const THorse &)> selectHorseNode = {},
                                  FeedListLookups *treeFeedLists = nullptr);

    int HorseID(const THorse &horse) const override;
    TFeedList *StableFeedList(const THorse &horse) override;
    void SetLastSelectedDiet(const THorse &horse, const TFeedList &feedList) override;
    // The stable deletes the horse (its tree node, report files and the horse itself); an open
    // stable window then refreshes its horse lists.
    void DeleteHorse(THorse &horse) override;
    void ShowStableWindow(const THorse &horse) override;
    void SelectHorseNode(const THorse &horse) override;
    void ShowRenamedHorse(THorse &horse) override;
    void ShowStableFeedingHours(const THorse &horse) override;
    void ShowStableListNewFeed(const THorse &horse) override;
    // The feed-list windows, made after these services.
    void SetFeedListWindows(FeedListWindows *windows) { m_feedLists = windows; }
    TFeedListCollection *QuickFeedLists(const THorse &horse) override;
    FeedListLookups *TreeFeedLists() override { return m_treeFeedLists; }
    const TFeedList *LastSelectedDiet(const THorse &horse) override;

private:
    static TStable *StableOf(const THorse &horse);

    std::function<void(const THorse &)> m_selectHorseNode;
    FeedListWindows *m_feedLists = nullptr;
    FeedListLookups *m_treeFeedLists;
};
