/*
 * Makes, publishes and drops the table that leads from a nutrient number to a feed's entry. The
 * first lookup builds it from the feed's entries and publishes it through an atomic pointer, and
 * later lookups read it without a lock. The table holds copies of the values, so it goes stale
 * when the entries change. Forget deletes it outright and must not run while another thread is
 * still reading.
 */
#include "nutrition/nutrient_positions.h"

#include "nutrition/nutrient_numbers.h"

#include <algorithm>

TNutrientPositions &TNutrientPositions::operator=(const TNutrientPositions &other)
{
    if (this != &other)
        Forget();
    return *this;
}

void TNutrientPositions::Forget()
{
    // m_values points into the table's Near array, so it is cleared before the table is deleted.
    // The exchange leaves null behind, which makes a second Forget harmless.
    m_values.store(nullptr, std::memory_order_relaxed);
    m_valueCount.store(0, std::memory_order_relaxed);
    delete m_table.exchange(nullptr, std::memory_order_acq_rel);
}

TNutrientPositions::Table *TNutrientPositions::makeTable(const std::vector<TNutrient> &nutrients)
{
    auto *made = new Table;
    for (size_t place = 0; place < nutrients.size(); ++place) {
        const int number = NutrientNumberOf(nutrients[place].Name);
        // Number 7 in an empty Near grows it to 8 entries; the ones skipped keep place -1 and
        // value 0, which mark a nutrient the feed lacks.
        if (number < FarNumbers) {
            if (size_t(number) >= made->Near.size())
                made->Near.resize(size_t(number) + 1);
            // The first entry of a name counts, as a search by name finds it.
            NearEntry &entry = made->Near[size_t(number)];
            if (entry.Place < 0)
                entry = {nutrients[place].Value, int(place)};
        } else {
            made->Far.emplace_back(number, int(place));
        }
    }
    // Sorted by number, the first entry of a name first.
    std::stable_sort(made->Far.begin(), made->Far.end(),
                     [](const auto &left, const auto &right) { return left.first < right.first; });
    return made;
}

const TNutrientPositions::Table &TNutrientPositions::table(const std::vector<TNutrient> &nutrients) const
{
    if (const Table *known = m_table.load(std::memory_order_acquire))
        return *known;
    // Threads that ask at once each make a table; the first one kept serves them all.
    Table *made = makeTable(nutrients);
    const Table *expected = nullptr;
    // When another thread was first, the failed exchange puts that thread's table into expected,
    // which is returned once this one is deleted.
    if (m_table.compare_exchange_strong(expected, made, std::memory_order_acq_rel, std::memory_order_acquire)) {
        if (!m_entriesWritable) {
            // The count is stored before the pointer's release, so a reader that sees the pointer
            // also sees its count.
            m_valueCount.store(int(made->Near.size()), std::memory_order_relaxed);
            m_values.store(made->Near.data(), std::memory_order_release);
        }
        return *made;
    }
    delete made;
    return *expected;
}

double TNutrientPositions::storedValueOfEntry(int number, const std::vector<TNutrient> &nutrients) const
{
    const double *value = ValueAddress(number, nutrients);
    return value ? *value : 0.0;
}

int TNutrientPositions::farPosition(const Table &positions, int number)
{
    // Finds the first of equal numbers, which the stable sort made the feed's first entry of that
    // name.
    const auto found = std::lower_bound(positions.Far.begin(), positions.Far.end(), number,
                                        [](const auto &entry, int value) { return entry.first < value; });
    return found != positions.Far.end() && found->first == number ? found->second : -1;
}
