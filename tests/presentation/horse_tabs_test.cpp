// The tab rules of the horse window, page by page, as a table.
#include "presentation/horse_tabs.h"

#include <gtest/gtest.h>
#include <map>

namespace {
using enum THorseTab;
using Changes = std::vector<THorseTabChange>;

// The pasture number counts how many of the lines are pasture, so it is at most lines. A mare is
// the default because sex matters just to the properties cases.
THorseTabFacts facts(bool isNew, int lines, double kilos, int pasture, TSex sex = TSex::seFemale)
{
    return {isNew, lines, kilos, pasture, sex};
}

// Writes each change as the tab's number with + for shown or - for hidden, in the order of the
// rule, for the message of a failed case.
std::string describe(const Changes &changes)
{
    std::string text;
    for (const THorseTabChange &change : changes)
        text += std::to_string(int(change.tab)) + (change.visible ? "+ " : "- ");
    return text;
}

TEST(HorseTabs, EachPageSetsItsTabsByTheHorseAndItsFeedList)
{
    struct Case
    {
        const char *name;
        // The page whose rule is asked. The same facts can give different changes on different
        // pages.
        THorseTab sender;
        THorseTabFacts facts;
        // Holds the tabs the rule names. A tab missing here is one the rule must leave as it is,
        // which is not the same as hiding it, so an extra entry in the result fails the case too.
        Changes expected;
    };
    // The ration needs kilos above 0. The meal sheet also needs a line that is not pasture: two
    // lines with one pasture show it, one line that is pasture does not. A new horse hides both on
    // the selection and amounts pages even with 2 lines and 5 kilos. On the properties page a mare
    // gets the pregnant and lactating tabs, a stallion his own, and a gelding none of the three.
    const Case cases[] = {
        {"overview, known horse",
         tsHorseOverview,
         facts(false, 0, 0, 0),
         {{tsHorseOverview, true},
          {tsFeedsAndfeeding, true},
          {tsHorseProperties, true},
          {tsBodyWeight, false},
          {tsDiary, false},
          {tsTreatments, false},
          {tsHorseReports, false}}},
        {"overview, new horse",
         tsHorseOverview,
         facts(true, 2, 5, 0),
         {{tsHorseOverview, true},
          {tsFeedsAndfeeding, false},
          {tsHorseProperties, false},
          {tsBodyWeight, false},
          {tsDiary, false},
          {tsTreatments, false},
          {tsHorseReports, false}}},
        {"properties, new horse",
         tsHorseProperties,
         facts(true, 2, 5, 0),
         {{tsFeedsAndfeeding, false}, {tsHorseOverview, false}}},
        {"properties, no feeds, mare",
         tsHorseProperties,
         facts(false, 0, 0, 0),
         {{tsFeedsAndfeeding, false}, {tspregnant, true}, {tsLactating, true}, {tsStallion, false}}},
        {"properties, hay and pasture, stallion",
         tsHorseProperties,
         facts(false, 2, 12, 1, TSex::seMale),
         {{tsFeedsAndfeeding, true},
          {tsRequirements, true},
          {tsSelectFeeds, true},
          {tsAllocateFeed, true},
          {tsRation, true},
          {tsMealSheet, true},
          {tspregnant, false},
          {tsLactating, false},
          {tsStallion, true}}},
        {"properties, feeds without kilos, gelding",
         tsHorseProperties,
         facts(false, 2, 0, 0, TSex::seCastrate),
         {{tsFeedsAndfeeding, true},
          {tsRequirements, true},
          {tsSelectFeeds, true},
          {tsAllocateFeed, true},
          {tsRation, false},
          {tsMealSheet, false},
          {tspregnant, false},
          {tsLactating, false},
          {tsStallion, false}}},
        {"selection, new horse",
         tsSelectFeeds,
         facts(true, 2, 5, 0),
         {{tsSelectFeeds, true},
          {tsFeedsAndfeeding, true},
          {tsAllocateFeed, false},
          {tsRation, false},
          {tsMealSheet, false}}},
        {"selection, no feeds",
         tsSelectFeeds,
         facts(false, 0, 0, 0),
         {{tsSelectFeeds, true}, {tsAllocateFeed, false}, {tsRation, false}, {tsMealSheet, false}}},
        {"selection, pasture only",
         tsSelectFeeds,
         facts(false, 1, 20, 1),
         {{tsSelectFeeds, true}, {tsAllocateFeed, true}, {tsRation, true}, {tsMealSheet, false}}},
        {"amounts, new horse",
         tsAllocateFeed,
         facts(true, 2, 5, 0),
         {{tsAllocateFeed, true}, {tsRation, false}, {tsMealSheet, false}}},
        {"amounts, all kilos 0",
         tsAllocateFeed,
         facts(false, 3, 0, 0),
         {{tsAllocateFeed, true}, {tsRation, false}, {tsMealSheet, false}}},
        {"amounts, hay",
         tsAllocateFeed,
         facts(false, 1, 9, 0),
         {{tsAllocateFeed, true}, {tsRation, true}, {tsMealSheet, true}}},
        {"ration, new horse", tsRation, facts(true, 2, 5, 0), {{tsRation, true}, {tsMealSheet, false}}},
        {"ration, pasture only", tsRation, facts(false, 1, 20, 1), {{tsRation, true}, {tsMealSheet, false}}},
        {"ration, pasture and oats", tsRation, facts(false, 2, 20, 1), {{tsRation, true}, {tsMealSheet, true}}},
        {"meal sheet", tsMealSheet, facts(true, 0, 0, 0), {{tsMealSheet, true}}},
        {"a page without rules", tsDiary, facts(false, 2, 5, 0), {}},
    };
    // What the user sees is which tabs each page shows and hides, whatever the
    // order the rule names them in; a tab named twice would flicker.
    const auto shownAndHidden = [](const Changes &changes) {
        // emplace does not replace an entry that is there already and reports that in second, so a
        // tab named twice fails the check even when both entries agree. EXPECT is used because
        // ASSERT returns without a value and would not compile in a lambda that returns the map.
        std::map<THorseTab, bool> tabs;
        for (const THorseTabChange &change : changes)
            EXPECT_TRUE(tabs.emplace(change.tab, change.visible).second) << "tab " << int(change.tab) << " twice";
        return tabs;
    };
    for (const Case &c : cases) {
        const Changes changes = TabVisibility(c.sender, c.facts);
        // Comparing the maps ignores the order but catches missing tabs, extra tabs and wrong
        // visibility. The message prints the rule's own list, where order and repeats can still be
        // seen.
        EXPECT_EQ(shownAndHidden(changes), shownAndHidden(c.expected)) << c.name << ": " << describe(changes);
    }
}
} // namespace
