/*
 * Supplies the entries for finding a horse or stable, from stables handed over once. The
 * constructor flattens them into two entry lists, which FilterHorses and FilterStables search by
 * typed text. The owner queries walk the stables anew at each call and return sorted results
 * without repeats. An entry carries the serials of its stable and horse, with 0 as the horse
 * serial of a stable.
 */
#include "presentation/find_horse_lists.h"

#include <algorithm>

namespace {

// Sorts the lines by text and keeps the first of equal texts.
std::vector<TFindEntry> SortedFindEntriesOnce(std::vector<TFindEntry> entries)
{
    std::stable_sort(entries.begin(), entries.end(),
                     [](const TFindEntry &a, const TFindEntry &b) { return a.Text < b.Text; });
    // std::unique drops only neighbouring equals, so the sort has to come first. Because that sort
    // is stable, the entry kept is the one met first, with its serials.
    entries.erase(std::unique(entries.begin(), entries.end(),
                              [](const TFindEntry &a, const TFindEntry &b) { return a.Text == b.Text; }),
                  entries.end());
    return entries;
}

QStringList SortedDistinctFindOwners(QStringList owners)
{
    // Horses and stables without an owner would otherwise add a blank choice.
    owners.removeAll(QString());
    owners.sort();
    owners.removeDuplicates();
    return owners;
}

} // namespace

QString HorseSearchEntryText(const QString &horseName, const QString &stableName)
{
    return horseName + QStringLiteral("  [") + stableName + QLatin1Char(']');
}

TFindHorseLists::TFindHorseLists(std::vector<TFindStable> stables) : FStables(std::move(stables))
{
    // The loop must read the member: the parameter has been moved from by now.
    for (const TFindStable &stable : FStables) {
        FStableEntries.push_back({stable.Name, stable.Serial, 0});
        for (const TFindHorse &horse : stable.Horses)
            FHorseEntries.push_back({HorseSearchEntryText(horse.Name, stable.Name), stable.Serial, horse.Serial});
    }
    // Only the stable entries are sorted; horse entries keep the given order, and equal texts
    // remain in both lists.
    std::stable_sort(FStableEntries.begin(), FStableEntries.end(),
                     [](const TFindEntry &a, const TFindEntry &b) { return a.Text < b.Text; });
}

QStringList TFindHorseLists::HorseOwners() const
{
    QStringList owners;
    for (const TFindStable &stable : FStables)
        for (const TFindHorse &horse : stable.Horses)
            owners << horse.Owner;
    return SortedDistinctFindOwners(owners);
}

QStringList TFindHorseLists::StableOwners() const
{
    QStringList owners;
    for (const TFindStable &stable : FStables)
        owners << stable.Owner;
    return SortedDistinctFindOwners(owners);
}

std::vector<TFindEntry> TFindHorseLists::HorsesOfOwner(const QString &owner) const
{
    std::vector<TFindEntry> entries;
    for (const TFindStable &stable : FStables)
        for (const TFindHorse &horse : stable.Horses)
            if (horse.Owner == owner)
                entries.push_back({HorseSearchEntryText(horse.Name, stable.Name), stable.Serial, horse.Serial});
    return SortedFindEntriesOnce(std::move(entries));
}

std::vector<TFindEntry> TFindHorseLists::StablesOfOwner(const QString &owner) const
{
    std::vector<TFindEntry> entries;
    // Case is ignored here, whereas HorsesOfOwner needs an exact match. Owners "ABC" and "abc" are
    // listed separately but lead to the same stables.
    for (const TFindStable &stable : FStables)
        if (stable.Owner.compare(owner, Qt::CaseInsensitive) == 0)
            entries.push_back({stable.Name, stable.Serial, 0});
    return SortedFindEntriesOnce(std::move(entries));
}

std::optional<std::vector<TFindEntry>> TFindHorseLists::FilterHorses(const QString &typed) const
{
    return FilterFindEntries(FHorseEntries, typed, 2);
}

std::optional<std::vector<TFindEntry>> TFindHorseLists::FilterStables(const QString &typed) const
{
    return FilterFindEntries(FStableEntries, typed, 1);
}

std::optional<std::vector<TFindEntry>> FilterFindEntries(const std::vector<TFindEntry> &entries, const QString &typed,
                                                         int shortestUnfiltered)
{
    // With a limit of 2, "ab" still returns the whole list and "abc" is the first text that
    // filters.
    if (typed.length() <= shortestUnfiltered)
        return entries;
    std::vector<TFindEntry> matches;
    for (const TFindEntry &entry : entries)
        if (entry.Text.contains(typed, Qt::CaseInsensitive))
            matches.push_back(entry);
    // No value means that longer text matched nothing; an empty vector comes back only for short
    // text on an empty list.
    if (matches.empty())
        return std::nullopt;
    return matches;
}
