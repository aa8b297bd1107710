/*
 * Serves the find window's two callbacks from the navigation tree. One walks the nodes and copies
 * each stable and its horses into plain values; the other looks a pair of serial numbers up in the
 * tree as it stands at that moment. Only serials pass between the two, so a line listed earlier
 * holds no node pointer that could go stale. Both callbacks keep a reference to the user's work,
 * which must outlive them.
 */
#include "shell/find_horse_source.h"

#include "horses/horse.h"
#include "horses/stable.h"
#include "shell/navigation_tree.h"
#include "shell/start_of_work.h"

#include <QTreeWidget>

namespace {

std::vector<TFindStable> FindStablesOfTree(const TNavigationTree &tree)
{
    std::vector<TFindStable> stables;
    for (QTreeWidgetItem *node : tree.NodesInTreeOrder()) {
        const TStable *stable = tree.StableOf(node);
        if (!stable)
            continue;
        TFindStable found{stable->Serial.Value(), stable->StableName(), stable->FStableOwner, {}};
        for (int i = 0; i < node->childCount(); ++i)
            if (const THorse *horse = tree.HorseOf(node->child(i)))
                found.Horses.push_back({horse->Serial.Value(), horse->HorseName, horse->HorseOwner});
        stables.push_back(std::move(found));
    }
    return stables;
}

// The node of the stable, or of its horse when horseSerial is not 0; none when it is gone.
QTreeWidgetItem *FindNodeOfHandles(const TNavigationTree &tree, quint64 stableSerial, quint64 horseSerial)
{
    for (QTreeWidgetItem *node : tree.NodesInTreeOrder()) {
        const TStable *stable = tree.StableOf(node);
        if (!stable || stable->Serial.Value() != stableSerial)
            continue;
        if (horseSerial == 0)
            return node;
        for (int i = 0; i < node->childCount(); ++i)
            if (const THorse *horse = tree.HorseOf(node->child(i)); horse && horse->Serial.Value() == horseSerial)
                return node->child(i);
        // The horse is sought only under the stable it was listed with, so one moved to another
        // stable since then counts as gone.
        return nullptr;
    }
    return nullptr;
}

} // namespace

TFindHorseSource FindHorseSourceOf(TStartOfWork &work)
{
    TFindHorseSource source;
    source.Stables = [&work] { return FindStablesOfTree(work.Tree()); };
    source.Open = [&work](quint64 stableSerial, quint64 horseSerial) {
        QTreeWidgetItem *node = FindNodeOfHandles(work.Tree(), stableSerial, horseSerial);
        if (!node)
            return false;
        work.Tree().Widget().setCurrentItem(node);
        work.tvAllDblClick(node);
        return true;
    };
    return source;
}
