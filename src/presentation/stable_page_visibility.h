#pragma once

class TStable;

// What the stable window's page and control visibility depends on.
struct StableCounts
{
    int ActiveHorses = 0;
    int ArchivedHorses = 0;
    int ReportFiles = 0;
    int QuarantinedHorses = 0;
    int HorseGroups = 0;
    int HorsesWithPendingTreatment = 0;
    bool ModelStable = false;
};

// The stable's counts as they stand now (the report files are counted in its report folder).
StableCounts CountsOfStable(const TStable &stable);

// The pages and controls of the stable window that come and go with the stable's counts; every
// other page and control is always shown.
struct StablePageVisibility
{
    bool Horses = false;             // the horses page
    bool Treatments = false;         // the treatments page
    bool Reports = false;            // the stored-reports page
    bool Archive = false;            // the archived-horses page
    bool DeleteHorse = false;        // the delete-horse button
    bool Quarantine = false;         // the quarantine picture
    bool HorseGroupsPresent = false; // the horse-groups picture
    bool PendingTreatments = false;  // the pending-treatments panel

    bool operator==(const StablePageVisibility &) const = default;
};

StablePageVisibility StablePageVisibilityFor(const StableCounts &counts);
