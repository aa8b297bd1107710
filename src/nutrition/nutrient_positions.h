#pragma once

#include "nutrition/nutrient.h"

#include <atomic>
#include <utility>
#include <vector>

// Where a feed holds each of its nutrients, by nutrient number (NutrientNumberOf): a table made the
// first time it is asked for, then read by any number of threads at once. It must be forgotten
// whenever a nutrient is added to the feed (the feed's nutrients do not change while they are
// read). A copy starts without a table of its own.
class TNutrientPositions
{
public:
    TNutrientPositions() = default;
    TNutrientPositions(const TNutrientPositions &) {}
    TNutrientPositions &operator=(const TNutrientPositions &other);
    ~TNutrientPositions() { Forget(); }

    // The place among nutrients of the first entry of the nutrient of the number, or -1.
    int PositionOf(int number, const std::vector<TNutrient> &nutrients) const
    {
        const Table *known = m_table.load(std::memory_order_acquire);
        const Table &positions = known ? *known : table(nutrients);
        if (number < FarNumbers)
            return size_t(number) < positions.Near.size() ? positions.Near[size_t(number)] : -1;
        return farPosition(positions, number);
    }
    void Forget();

private:
    struct Table
    {
        // By number below FarNumbers: the place, or -1.
        std::vector<int> Near;
        // (number, place) of the rest, by number: names beyond the few hundred a run knows.
        std::vector<std::pair<int, int>> Far;
    };
    static constexpr int FarNumbers = 512;

    const Table &table(const std::vector<TNutrient> &nutrients) const;
    static int farPosition(const Table &positions, int number);
    static Table *makeTable(const std::vector<TNutrient> &nutrients);

    mutable std::atomic<const Table *> m_table{nullptr};
};
