#pragma once

#include "nutrition/nutrient.h"

#include <atomic>
#include <utility>
#include <vector>

// Where a feed holds each of its nutrients, by nutrient number (NutrientNumberOf), and their stored
// values, each value beside its place in one array by number, so that the reads of a nutrient in
// many feeds find each value, and whether the feed has it, in one read: a table made the first
// time it is asked for, then read by any number of
// threads at once. It must be forgotten whenever a nutrient is added to the feed or a value is
// changed (the feed's nutrients do not change while they are read). Once an entry was handed out
// for writing (EntriesWritable), the values are read from the entries themselves, as whatever
// holds the entry may change its value at any time. A copy starts without a table of its own.
class TNutrientPositions
{
public:
    TNutrientPositions() = default;
    TNutrientPositions(const TNutrientPositions &) {}
    // The entries written through what this feed handed out may be the ones assigned to: they stay
    // writable.
    TNutrientPositions &operator=(const TNutrientPositions &other);
    ~TNutrientPositions() { Forget(); }

    // The place among nutrients of the first entry of the nutrient of the number, or -1.
    int PositionOf(int number, const std::vector<TNutrient> &nutrients) const
    {
        const Table *known = m_table.load(std::memory_order_acquire);
        const Table &positions = known ? *known : table(nutrients);
        if (number < FarNumbers)
            return size_t(number) < positions.Near.size() ? positions.Near[size_t(number)].Place : -1;
        return farPosition(positions, number);
    }
    // Where the stored value of the nutrient of the number is to be read (its first entry), or none
    // when the feed lacks it.
    const double *ValueAddress(int number, const std::vector<TNutrient> &nutrients) const
    {
        if (const NearEntry *values = m_values.load(std::memory_order_acquire)) {
            if (number < m_valueCount.load(std::memory_order_relaxed))
                return values[number].Place < 0 ? nullptr : &values[number].Value;
            if (number < FarNumbers)
                return nullptr;
        }
        const int place = PositionOf(number, nutrients);
        return place < 0 ? nullptr : &nutrients[size_t(place)].Value;
    }
    // The stored value of the nutrient of the number (its first entry); 0 when the feed lacks it.
    [[gnu::always_inline]] double StoredValue(int number, const std::vector<TNutrient> &nutrients) const
    {
        // The values hold 0 for a number below their count that the feed lacks, and the feed has no
        // number from their count up to FarNumbers.
        if (const NearEntry *values = m_values.load(std::memory_order_acquire)) [[likely]] {
            if (number < m_valueCount.load(std::memory_order_relaxed)) [[likely]]
                return values[number].Value;
            if (number < FarNumbers)
                return 0.0;
        }
        return storedValueOfEntry(number, nutrients);
    }
    // Starts the read of StoredValue of the number, when the values are at hand, and of the values
    // that follow it: the reads of a list of nutrients mostly go up by number. Always inline: a
    // call in the loop of a sum would put its running total out of its register.
    [[gnu::always_inline]] void PrefetchValue(int number) const
    {
        const NearEntry *values = m_values.load(std::memory_order_acquire);
        const int count = m_valueCount.load(std::memory_order_relaxed);
        if (values && number < count) {
            __builtin_prefetch(values + number);
            if (number + EntriesPerCacheLine < count)
                __builtin_prefetch(values + number + EntriesPerCacheLine);
        }
    }
    // Starts the read of where the values are found, for a PrefetchValue soon after.
    [[gnu::always_inline]] void PrefetchTable() const { __builtin_prefetch(&m_values); }
    void Forget();
    // From now on an entry may be changed by whoever holds it, unseen by the feed: the values are
    // read from the entries.
    void EntriesWritable()
    {
        m_entriesWritable = true;
        m_values.store(nullptr, std::memory_order_relaxed);
    }

private:
    // The entry of a nutrient's number below FarNumbers: the value of its entry and the place of
    // that entry, or 0 and -1 when the feed lacks it.
    struct NearEntry
    {
        double Value = 0.0;
        int Place = -1;
    };
    struct Table
    {
        // By number below FarNumbers.
        std::vector<NearEntry> Near;
        // (number, place) of the rest, by number: names beyond the few hundred a run knows.
        std::vector<std::pair<int, int>> Far;
    };
    static constexpr int FarNumbers = 512;
    static constexpr int EntriesPerCacheLine = 64 / int(sizeof(NearEntry));

    const Table &table(const std::vector<TNutrient> &nutrients) const;
    // StoredValue read from the feed's entry, apart from the reads of the values at hand: a sum
    // over many feeds keeps its running total in a register while it calls this only for a feed
    // whose values are not at hand.
    [[gnu::noinline]] double storedValueOfEntry(int number, const std::vector<TNutrient> &nutrients) const;
    static int farPosition(const Table &positions, int number);
    static Table *makeTable(const std::vector<TNutrient> &nutrients);

    mutable std::atomic<const Table *> m_table{nullptr};
    // The table's Near entries and their count, beside the table for the reads that need nothing
    // else; none while the table is not made or the entries are writable.
    mutable std::atomic<const NearEntry *> m_values{nullptr};
    mutable std::atomic<int> m_valueCount{0};
    bool m_entriesWritable = false;
};
