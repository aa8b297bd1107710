#include "shell/stable_part_cache.h"

#include "foundation/parallel_for_holding_messages.h"
#include "horses/stable.h"

#include <utility>

std::vector<TStablePartCache::TKey> TStablePartCache::KeysOf(const std::vector<TStable *> &stables)
{
    std::vector<TKey> keys;
    keys.reserve(stables.size());
    for (const TStable *stable : stables)
        keys.push_back({stable->Serial.Value(), stable->StableName(), stable->HorseCollection.TotalCount()});
    return keys;
}

TStablePartCache::TPart *TStablePartCache::partOf(quint64 serial, size_t hint)
{
    if (hint < m_parts.size() && m_parts[hint].Serial == serial)
        return &m_parts[hint];
    for (TPart &part : m_parts)
        if (part.Serial == serial)
            return &part;
    return nullptr;
}

OperationResult TStablePartCache::Renew(const std::vector<TStable *> &treeOrder,
                                        const std::function<std::vector<TStable *>()> &nameOrder,
                                        const PartMaker &makePart, bool &changed)
{
    changed = false;
    std::vector<TKey> keys = KeysOf(treeOrder);
    const bool sameStables = keys == m_treeKeys;
    if (sameStables && !AnyMarked())
        return OperationResult::success();
    // The marks are taken before anything is made: what the user does while a message of this
    // call waits is marked for the next one.
    const bool all = std::exchange(m_allMarked, false);
    const std::set<quint64> marked = std::exchange(m_marked, {});

    std::vector<TStable *> order;
    if (sameStables) {
        order.reserve(m_parts.size());
        for (const TPart &part : m_parts)
            order.push_back(part.Stable);
    } else {
        order = nameOrder();
    }
    std::vector<TPart> parts(order.size());
    std::vector<TPart *> old(order.size());
    std::vector<size_t> toMake;
    for (size_t index = 0; index < order.size(); ++index) {
        TStable &stable = *order[index];
        TPart &part = parts[index];
        part = {stable.Serial.Value(), &stable, stable.StableName(), stable.HorseCollection.TotalCount(), {}};
        old[index] = partOf(part.Serial, index);
        if (all || marked.contains(part.Serial) || !old[index] || old[index]->Name != part.Name
            || old[index]->Horses != part.Horses)
            toMake.push_back(index);
    }

    OperationResult made;
    std::vector<OperationResult> results(toMake.size());
    ParallelForHoldingMessages(
        int(toMake.size()),
        [&](int at) {
            TPart &part = parts[toMake[size_t(at)]];
            std::string bytes;
            results[size_t(at)] = makePart(*part.Stable, bytes);
            part.Bytes = std::make_shared<const std::string>(std::move(bytes));
        },
        [&](int at) {
            if (made && !results[size_t(at)])
                made = results[size_t(at)];
        });
    if (!made) {
        m_parts.clear();
        m_treeKeys.clear();
        m_allMarked = true;
        changed = true;
        return made;
    }

    // The same stables in the same order, and no part that reads otherwise: the document is the same.
    changed = parts.size() != m_parts.size();
    for (size_t index = 0; !changed && index < parts.size(); ++index)
        changed = m_parts[index].Serial != parts[index].Serial;
    size_t next = 0;
    for (size_t index = 0; index < parts.size(); ++index) {
        const bool remade = next < toMake.size() && toMake[next] == index;
        if (remade) {
            ++next;
            changed = changed || !old[index] || *old[index]->Bytes != *parts[index].Bytes;
        } else {
            parts[index].Bytes = std::move(old[index]->Bytes);
        }
    }
    m_parts = std::move(parts);
    m_treeKeys = std::move(keys);
    return made;
}
