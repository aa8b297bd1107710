#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>
#include <vector>

// What the find window lists: every stable of the tree with its horses, each known by its handle
// (the object's serial number), so that a choice is opened by its handle and never by reading a
// name back from the list text.
struct TFindHorse
{
    quint64 Serial = 0;
    QString Name;
    QString Owner;
};

struct TFindStable
{
    quint64 Serial = 0;
    QString Name;
    QString Owner;
    std::vector<TFindHorse> Horses; // in tree order
};

// One line of a find list: its text and the handles of what it opens (HorseSerial 0 for a stable).
struct TFindEntry
{
    QString Text;
    quint64 StableSerial = 0;
    quint64 HorseSerial = 0;

    bool operator==(const TFindEntry &) const = default;
};

// The text of a horse's line: the horse name, two blanks and the stable name in brackets.
QString HorseSearchEntryText(const QString &horseName, const QString &stableName);

// The lines the find window offers, built once each time it is shown.
class TFindHorseLists
{
public:
    explicit TFindHorseLists(std::vector<TFindStable> stables);

    // Every horse, stables in tree order and within a stable in the tree's order.
    const std::vector<TFindEntry> &HorseEntries() const { return FHorseEntries; }
    // Every stable, sorted by name.
    const std::vector<TFindEntry> &StableEntries() const { return FStableEntries; }
    // The distinct non-empty owners of horses and of stables, sorted.
    QStringList HorseOwners() const;
    QStringList StableOwners() const;
    // The horses whose owner is exactly that name, sorted by their text, each line once.
    std::vector<TFindEntry> HorsesOfOwner(const QString &owner) const;
    // The stables whose owner is that name, letter case aside, sorted, each line once.
    std::vector<TFindEntry> StablesOfOwner(const QString &owner) const;

    // Typing in the horse search box: with more than 2 characters the horse lines whose text holds
    // the typed text, letter case aside (the stable part counts); with fewer, every horse line.
    // None when nothing matches: the list keeps what it shows.
    std::optional<std::vector<TFindEntry>> FilterHorses(const QString &typed) const;
    // The same on the stable lines, filtering from 2 characters on.
    std::optional<std::vector<TFindEntry>> FilterStables(const QString &typed) const;

private:
    std::vector<TFindStable> FStables;
    std::vector<TFindEntry> FHorseEntries;
    std::vector<TFindEntry> FStableEntries;
};

// The lines of entries whose text holds the typed text, letter case aside, once more than
// shortestUnfiltered characters are typed; every line before that; none when nothing matches.
std::optional<std::vector<TFindEntry>> FilterFindEntries(const std::vector<TFindEntry> &entries, const QString &typed,
                                                         int shortestUnfiltered);
