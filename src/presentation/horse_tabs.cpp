/*
 * Decides which tabs of the horse window are shown or hidden when a page opens. HorseTabFacts
 * first reads the horse into a plain value, and TabVisibility then hands that value to the rule
 * function of the opening page. The rules touch neither the horse nor the window; they return an
 * ordered list of changes for the caller to carry out. A tab missing from the list is left as it
 * is, so leaving one out differs from hiding it.
 */
#include "presentation/horse_tabs.h"

#include "horses/horse.h"
#include "nutrition/feed_list.h"

namespace {
using enum THorseTab;

// The ration tab needs feeds with kilograms; the meal sheet also a feed that is not pasture.
bool rationVisible(const THorseTabFacts &facts)
{
    return facts.lines > 0 && facts.kilos > 0;
}

void addRationRule(std::vector<THorseTabChange> &changes, const THorseTabFacts &facts)
{
    const bool ration = rationVisible(facts);
    changes.push_back({tsRation, ration});
    // With 3 lines of which 3 are pasture, 3 < 3 fails and the meal sheet is hidden; with 2
    // pasture feeds among them it is shown, provided the ration is.
    changes.push_back({tsMealSheet, ration && facts.pastureFeeds < facts.lines});
}

std::vector<THorseTabChange> overviewTabs(const THorseTabFacts &facts)
{
    return {{tsHorseOverview, true},
            {tsFeedsAndfeeding, !facts.isNew},
            {tsHorseProperties, !facts.isNew},
            {tsBodyWeight, false},
            {tsDiary, false},
            {tsTreatments, false},
            {tsHorseReports, false}};
}

std::vector<THorseTabChange> propertiesTabs(const THorseTabFacts &facts)
{
    // A new horse returns here, so the three pages that depend on the sex get no entry and keep
    // their visibility.
    if (facts.isNew)
        return {{tsFeedsAndfeeding, false}, {tsHorseOverview, false}};
    std::vector<THorseTabChange> changes{{tsFeedsAndfeeding, facts.lines > 0}};
    // Without lines the feeding tab itself is hidden, and the pages handled here are not
    // mentioned.
    if (facts.lines > 0) {
        changes.push_back({tsRequirements, true});
        changes.push_back({tsSelectFeeds, true});
        changes.push_back({tsAllocateFeed, true});
        addRationRule(changes, facts);
    }
    const bool female = facts.selectedSex == TSex::seFemale;
    changes.push_back({tspregnant, female});
    changes.push_back({tsLactating, female});
    changes.push_back({tsStallion, facts.selectedSex == TSex::seMale});
    return changes;
}

std::vector<THorseTabChange> selectFeedsTabs(const THorseTabFacts &facts)
{
    std::vector<THorseTabChange> changes{{tsSelectFeeds, true}};
    if (facts.isNew) {
        // overviewTabs and propertiesTabs hide the feeding tab of a new horse; this is where it
        // appears. The later steps stay hidden whatever the feed list holds.
        changes.insert(changes.end(),
                       {{tsFeedsAndfeeding, true}, {tsAllocateFeed, false}, {tsRation, false}, {tsMealSheet, false}});
        return changes;
    }
    changes.push_back({tsAllocateFeed, facts.lines > 0});
    addRationRule(changes, facts);
    return changes;
}

std::vector<THorseTabChange> allocateFeedTabs(const THorseTabFacts &facts)
{
    std::vector<THorseTabChange> changes{{tsAllocateFeed, true}};
    if (facts.isNew) {
        changes.insert(changes.end(), {{tsRation, false}, {tsMealSheet, false}});
        return changes;
    }
    addRationRule(changes, facts);
    return changes;
}

std::vector<THorseTabChange> rationTabs(const THorseTabFacts &facts)
{
    // The opening page is shown without testing lines or kilograms. With an empty list, 0 < 0
    // fails and the meal sheet is hidden.
    return {{tsRation, true}, {tsMealSheet, !facts.isNew && facts.pastureFeeds < facts.lines}};
}
} // namespace

THorseTabFacts HorseTabFacts(const THorse &horse, TSex selectedSex)
{
    THorseTabFacts facts;
    facts.isNew = horse.CreatedNowByUser;
    facts.selectedSex = selectedSex;
    // Without a feed list the counts stay 0, which the rules treat like an empty list.
    if (const TFeedList *list = horse.FeedList()) {
        facts.lines = list->Count();
        facts.kilos = list->TotalKiloFeed();
        facts.pastureFeeds = list->GetFeedCount(TFeedType::pasture);
    }
    return facts;
}

std::vector<THorseTabChange> TabVisibility(THorseTab sender, const THorseTabFacts &facts)
{
    switch (sender) {
    case tsHorseOverview:
        return overviewTabs(facts);
    case tsHorseProperties:
        return propertiesTabs(facts);
    case tsSelectFeeds:
        return selectFeedsTabs(facts);
    case tsAllocateFeed:
        return allocateFeedTabs(facts);
    case tsRation:
        return rationTabs(facts);
    case tsMealSheet:
        return {{tsMealSheet, true}};
    default:
        return {};
    }
}
