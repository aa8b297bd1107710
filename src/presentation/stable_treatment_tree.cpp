/*
 * Builds the treatment tree of a stable for a chosen display mode. The entry function makes the
 * root and hands it to the builder for that mode. The builders share a helper that makes horse
 * nodes, and two of them use another that orders, filters and appends treatments. Horses are only
 * read, and their pointers must not be null. Nodes carry a horse's serial and a treatment's list
 * position, so they can be traced back to their source without holding a pointer.
 */
#include "presentation/stable_treatment_tree.h"

#include "foundation/short_date_text.h"
#include "foundation/translate_text.h"
#include "horses/horse.h"
#include "horses/treatment_list.h"
#include "presentation/stable_horse_tree.h"

#include <algorithm>
#include <numeric>

namespace {

// The positions of the horse's treatments, pending ones by planned date before done ones by done
// date, as the list's own sort orders them, without reordering the list.
std::vector<int> StableTreatmentOrder(const TTreatmentList &list)
{
    // Positions are sorted instead of treatments, so each entry remains a valid index into the
    // untouched list.
    std::vector<int> order(size_t(list.Count()));
    std::iota(order.begin(), order.end(), 0);
    // The sort is stable, so treatments with the same state and day keep their order in the list.
    std::stable_sort(order.begin(), order.end(), [&list](int a, int b) {
        const TTreatment &x = *list.GetTreatment(a);
        const TTreatment &y = *list.GetTreatment(b);
        // State outranks date: a pending treatment planned for day 50 comes before one done on day
        // 10.
        if (x.TreatmentDone() != y.TreatmentDone())
            return !x.TreatmentDone();
        // Both treatments have the same state here, so planned days are compared with planned days
        // and done days with done days.
        const TDateTime dx = x.TreatmentDone() ? DateOf(x.DoneDate) : x.PlannedDay();
        const TDateTime dy = y.TreatmentDone() ? DateOf(y.DoneDate) : y.PlannedDay();
        return dx < dy;
    });
    return order;
}

TStableTreatmentNode StableTreatmentHorseNode(const THorse &horse, bool modelStable)
{
    TStableTreatmentNode node;
    node.Kind = TStableTreatmentNodeKind::Horse;
    node.Text = horse.HorseName;
    node.Icon = modelStable ? 28 : 26;
    node.HorseSerial = horse.Serial.Value();
    return node;
}

// The horse's treatments (of the type, when given) that pass the filter, in display order.
void AddStableTreatmentNodes(TStableTreatmentNode &parent, const THorse &horse, const TStableTreatmentTreeInput &input,
                             std::optional<TTreatmentType> type)
{
    const TTreatmentList &list = horse.TreatmentList();
    for (int index : StableTreatmentOrder(list)) {
        const TTreatment &treatment = *list.GetTreatment(index);
        // Without a type only the date filter applies. With one, a treatment of another type is
        // skipped before its dates are looked at.
        if ((type && treatment.TreatmentType != *type)
            || !StableTreatmentShown(treatment, input.ReportDate, input.OnlyPlanned))
            continue;
        TStableTreatmentNode node;
        node.Kind = TStableTreatmentNodeKind::Treatment;
        node.Text = treatment.NodeTextExtended();
        node.Icon = treatment.GetColorCode();
        node.HorseSerial = horse.Serial.Value();
        // This is the position in the horse's full list, not among the nodes shown. If the display
        // order is 2, 0, 1 and treatment 2 is filtered out, the first child carries 0. It stays
        // right only while the list is not reordered and nothing before it is removed.
        node.TreatmentIndex = index;
        parent.Children.push_back(std::move(node));
    }
}

void BuildStableTreatmentsPerHorse(TStableTreatmentNode &root, const TStableTreatmentTreeInput &input)
{
    for (const THorse *horse : input.ActiveHorses) {
        TStableTreatmentNode node = StableTreatmentHorseNode(*horse, input.ModelStable);
        AddStableTreatmentNodes(node, *horse, input, std::nullopt);
        // The horse is added even when the filter leaves no treatment below it, so this mode shows
        // every active horse.
        root.Children.push_back(std::move(node));
    }
}

void BuildStableTreatmentsPerType(TStableTreatmentNode &root, const TStableTreatmentTreeInput &input)
{
    for (TTreatmentType type : AllTreatmentTypes) {
        // One matching horse is enough for the type to get a heading. OnlyPlanned decides whether
        // the horse needs a planned treatment of the type or just one of any state.
        const bool any = std::any_of(input.ActiveHorses.begin(), input.ActiveHorses.end(), [&](const THorse *horse) {
            return input.OnlyPlanned ? horse->TreatmentList().HasPlannedTreatmentType(type)
                                     : horse->TreatmentList().HasTreatmentType(type);
        });
        if (!any)
            continue;
        TStableTreatmentNode typeNode;
        typeNode.Kind = TStableTreatmentNodeKind::Type;
        typeNode.Text = TreatmentTypeTextKey(type);
        typeNode.Icon = TreatmentTypeIcon(type);
        typeNode.Type = type;
        for (const THorse *horse : input.ActiveHorses) {
            if (!horse->TreatmentList().HasPlannedTreatmentType(type))
                continue;
            TStableTreatmentNode node = StableTreatmentHorseNode(*horse, input.ModelStable);
            AddStableTreatmentNodes(node, *horse, input, type);
            typeNode.Children.push_back(std::move(node));
        }
        root.Children.push_back(std::move(typeNode));
    }
}

void BuildStableTreatmentsPerQuarantine(TStableTreatmentNode &root, const TStableTreatmentTreeInput &input)
{
    for (const THorse *horse : input.ActiveHorses) {
        if (!horse->HasQuarantine())
            continue;
        TStableTreatmentNode node = StableTreatmentHorseNode(*horse, input.ModelStable);
        // Replaces the plain name and picture set by the shared helper. This mode appends no
        // treatments, so the end of the quarantine is readable only from this text.
        node.Text = horse->HorseName + u' ' + TranslateText(QStringLiteral("QuarantineTxt")) + QStringLiteral("-->")
            + ShortDateText(horse->TreatmentList().HorseOKToStartDate);
        node.Icon = QuarantinedHorsePicture;
        root.Children.push_back(std::move(node));
    }
}

} // namespace

std::optional<TTreatmentsDisplayMode> TreatmentsDisplayModeOfItem(int item)
{
    // PerDate has no item number here and cannot be returned. Any number outside 0 to 2 gives an
    // empty result, which the caller must test for before using the mode.
    switch (item) {
    case 0:
        return TTreatmentsDisplayMode::PerHorse;
    case 1:
        return TTreatmentsDisplayMode::PerTreatment;
    case 2:
        return TTreatmentsDisplayMode::PerStartForbud;
    default:
        return std::nullopt;
    }
}

bool StableTreatmentShown(const TTreatment &treatment, TDateTime reportDate, bool onlyPlanned)
{
    // Dates are compared as whole days, so a treatment done at any hour of the report day still
    // counts as done by then.
    const int report = int(reportDate);
    const bool plannedBy = treatment.PlannedDay() <= report;
    if (onlyPlanned)
        return plannedBy && !treatment.TreatmentDone();
    // A treatment done ahead of its plan is shown too. With report day 100, one planned for day
    // 120 but done on day 95 passes here, while with onlyPlanned it is hidden, being both done and
    // planned too late.
    return plannedBy || (treatment.TreatmentDone() && int(treatment.DoneDate) <= report);
}

TStableTreatmentNode BuildStableTreatmentTree(TTreatmentsDisplayMode mode, const TStableTreatmentTreeInput &input)
{
    TStableTreatmentNode root;
    root.Text = input.StableName;
    root.Icon = input.ModelStable ? 25 : 24;
    // The root is complete before this point, so a mode that finds nothing to add, or PerDate,
    // which adds nothing, still returns the stable's name and picture.
    switch (mode) {
    case TTreatmentsDisplayMode::PerHorse:
        BuildStableTreatmentsPerHorse(root, input);
        break;
    case TTreatmentsDisplayMode::PerTreatment:
        BuildStableTreatmentsPerType(root, input);
        break;
    case TTreatmentsDisplayMode::PerStartForbud:
        BuildStableTreatmentsPerQuarantine(root, input);
        break;
    case TTreatmentsDisplayMode::PerDate:
        break;
    }
    return root;
}
