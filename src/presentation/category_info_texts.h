#pragma once

#include "foundation/horse_enumerations.h"
#include "foundation/vandrel_date.h"

#include <QString>
#include <array>
#include <optional>

struct THorsePropertiesEdit;

// The information texts under the category pages of the properties page: which category is
// chosen, what it means for the horse's requirements and the dates and choices the page holds.

// What a text is made of besides the edit copy: the choices the page shows but has not yet
// written into the copy.
struct TCategoryInfoState
{
    int GestationLength = 340;
    // The horse's theoretical daily gain today; none without a horse.
    std::optional<double> TheoreticalGain;
    TYoungHorseWorkIntensity YoungWork = TYoungHorseWorkIntensity::wiYoungZeroTraining;
    TYoungHorseWeightGainRate YoungGainRate = TYoungHorseWeightGainRate::wgNormal;
    bool Covered = false;           // the pregnant page's "covered" box
    bool StallionInService = false; // the stallion page's "in active service" box
    // The new mating date of a lactating mare mated again, while the page shows it.
    std::optional<TDateTime> NewMating;
    // The active-horse box of each category page, by category.
    std::array<bool, 6> ActiveTicked{};
};

// The text under the page of the category.
QString CategoryInfoText(TAnimalCategory category, const THorsePropertiesEdit &edit, const TCategoryInfoState &state);
