#pragma once

#include "foundation/vandrel_date.h"
#include "horses/treatment_type.h"

#include <QString>
#include <optional>
#include <vector>

class THorse;
class TTreatment;

// The treatments page of the stable window: the treatments of all active horses as a tree in one
// of four display modes, filtered by a report date. Nodes carry the horse's serial number and the
// treatment's position in the horse's own list, never a pointer; the horses' lists are not
// reordered.

enum class TTreatmentsDisplayMode { PerHorse, PerTreatment, PerDate, PerStartForbud };

// The mode of an item of the display list (0 horse, 1 treatment type, 2 quarantine); none for
// any other item.
std::optional<TTreatmentsDisplayMode> TreatmentsDisplayModeOfItem(int item);

// Ticked box (only planned): planned on or before the report date and not done. Clear box:
// planned on or before it, or done on or before it.
bool StableTreatmentShown(const TTreatment &treatment, TDateTime reportDate, bool onlyPlanned);

enum class TStableTreatmentNodeKind { Root, Horse, Type, Treatment };

struct TStableTreatmentNode
{
    TStableTreatmentNodeKind Kind = TStableTreatmentNodeKind::Root;
    QString Text;
    int Icon = -1;
    quint64 HorseSerial = 0;            // a horse node, and a treatment node's horse
    int TreatmentIndex = -1;            // a treatment node: its place in the horse's list
    std::optional<TTreatmentType> Type; // a type node
    std::vector<TStableTreatmentNode> Children;
};

struct TStableTreatmentTreeInput
{
    QString StableName;
    bool ModelStable = false;
    std::vector<const THorse *> ActiveHorses; // in the stable's order
    TDateTime ReportDate = NoDate;
    bool OnlyPlanned = true;
};

// The root (the stable's name) with the mode's nodes below it; the per-date mode gives the root
// alone.
TStableTreatmentNode BuildStableTreatmentTree(TTreatmentsDisplayMode mode, const TStableTreatmentTreeInput &input);
