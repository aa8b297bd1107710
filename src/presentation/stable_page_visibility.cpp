/*
 * Works in two steps: one function reads a stable into plain counts, the other derives the
 * visibility flags from those counts alone. Equal counts therefore give equal flags, and the rules
 * can be applied without a stable at hand.
 */
#include "presentation/stable_page_visibility.h"

#include "horses/stable.h"

StableCounts CountsOfStable(const TStable &stable)
{
    StableCounts counts;
    counts.ActiveHorses = stable.ActiveHorseCount();
    counts.ArchivedHorses = stable.ArchivedHorseCount();
    counts.ReportFiles = stable.ReportFileCount();
    counts.QuarantinedHorses = stable.QuarantinedHorseCount();
    counts.HorseGroups = stable.HorseGroups.Count();
    QStringList pending;
    // Only the number of entries in the filled list is used; the texts are discarded.
    stable.GetPlannedHorseTreatmentsInfo(pending);
    counts.HorsesWithPendingTreatment = int(pending.size());
    counts.ModelStable = stable.StableType() == TStableType::stModelStable;
    return counts;
}

StablePageVisibility StablePageVisibilityFor(const StableCounts &counts)
{
    const bool hasHorses = counts.ActiveHorses > 0;
    StablePageVisibility visibility;
    visibility.Horses = hasHorses;
    visibility.Treatments = hasHorses;
    visibility.Reports = !counts.ModelStable && counts.ReportFiles > 0;
    visibility.Archive = counts.ArchivedHorses > 0;
    visibility.DeleteHorse = hasHorses;
    visibility.Quarantine = counts.QuarantinedHorses > 0;
    visibility.HorseGroupsPresent = counts.HorseGroups > 0;
    // All three conditions must hold: with 2 pending horses the panel still stays hidden in a
    // model stable or when no horse is active.
    visibility.PendingTreatments = !counts.ModelStable && hasHorses && counts.HorsesWithPendingTreatment > 0;
    return visibility;
}
