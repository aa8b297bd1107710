#pragma once

#include "foundation/horse_enumerations.h"

#include <vector>

class THorse;

// The pages of the horse window whose tabs the window shows and hides: the main pages, the
// feeding pages and the category pages of the properties page that depend on the sex.
enum class THorseTab {
    tsHorseOverview,
    tsHorseProperties,
    tsBodyWeight,
    tsFeedsAndfeeding,
    tsDiary,
    tsTreatments,
    tsHorseReports,
    tsRequirements,
    tsSelectFeeds,
    tsAllocateFeed,
    tsRation,
    tsNutrientGraphics,
    tsMealSheet,
    tsOptimize,
    tspregnant,
    tsLactating,
    tsStallion,
};

// What the tab rules read of the horse: whether the user has just made it, the number of lines of
// its feed list, their kilograms per day, the number of pasture feeds among them, and the sex
// chosen on the properties page.
struct THorseTabFacts
{
    bool isNew = false;
    int lines = 0;
    double kilos = 0;
    int pastureFeeds = 0;
    TSex selectedSex = TSex::seFemale;
};

// The facts of the horse, with the sex chosen on the properties page.
THorseTabFacts HorseTabFacts(const THorse &horse, TSex selectedSex);

struct THorseTabChange
{
    THorseTab tab;
    bool visible;
    bool operator==(const THorseTabChange &) const = default;
};

// The tabs whose visibility changes when the page `sender` opens, in the order they are set;
// tabs not named keep their visibility. Pages without rules give no change.
std::vector<THorseTabChange> TabVisibility(THorseTab sender, const THorseTabFacts &facts);
