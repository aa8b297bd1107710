#include "shell/stable_part_cache.h"

#include "foundation/parallel_for_holding_messages.h"
#include "horses/stable.h"

#include <algorithm>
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

void TStablePartCache::Begin(const std::vector<TStable *> &treeOrder,
                             const std::function<std::vector<TStable *>()> &nameOrder)
{
    Abandon();
    std::vector<TKey> keys = KeysOf(treeOrder);
    const bool sameStables = keys == m_treeKeys;
    if (sameStables && !AnyMarked())
        return;
    auto renewal = std::make_unique<TRenewal>();
    renewal->Keys = std::move(keys);
    // The marks are taken before anything is made: what the user does while a message of the
    // renewal waits, or between its steps, is marked for the next one.
    renewal->All = std::exchange(m_allMarked, false);
    renewal->Marked = std::exchange(m_marked, {});

    std::vector<TStable *> order;
    if (sameStables) {
        order.reserve(m_parts.size());
        for (const TPart &part : m_parts)
            order.push_back(part.Stable);
    } else {
        order = nameOrder();
    }
    renewal->Parts.resize(order.size());
    renewal->Old.resize(order.size());
    for (size_t index = 0; index < order.size(); ++index) {
        TStable &stable = *order[index];
        TPart &part = renewal->Parts[index];
        part = {stable.Serial.Value(), &stable, stable.StableName(), stable.HorseCollection.TotalCount(), {}};
        const TPart *old = renewal->Old[index] = partOf(part.Serial, index);
        if (renewal->All || renewal->Marked.contains(part.Serial) || !old || old->Name != part.Name
            || old->Horses != part.Horses)
            renewal->ToMake.push_back(index);
    }
    renewal->Differs.resize(renewal->ToMake.size());
    m_renewal = std::move(renewal);
}

size_t TStablePartCache::PartsLeft() const
{
    return m_renewal ? m_renewal->ToMake.size() - m_renewal->Made : 0;
}

bool TStablePartCache::StillFor(const std::vector<TStable *> &treeOrder) const
{
    return m_renewal && KeysOf(treeOrder) == m_renewal->Keys;
}

OperationResult TStablePartCache::MakeNext(size_t count, const PartMaker &makePart)
{
    count = std::min(count, PartsLeft());
    if (count == 0)
        return OperationResult::success();
    TRenewal &renewal = *m_renewal;
    // A part under way in pieces is made whole here.
    renewal.Making.reset();
    const size_t first = renewal.Made;
    OperationResult made;
    const auto makeAt = [&](size_t at) {
        std::string bytes;
        OperationResult result = makePart(*renewal.Parts[renewal.ToMake[first + at]].Stable, bytes);
        takePart(first + at, std::move(bytes));
        return result;
    };
    if (count == 1) {
        // One part is made here: the calling thread waits for no other.
        made = makeAt(0);
    } else {
        std::vector<OperationResult> results(count);
        ParallelForHoldingMessages(
            int(count), [&](int at) { results[size_t(at)] = makeAt(size_t(at)); },
            [&](int at) {
                if (made && !results[size_t(at)])
                    made = results[size_t(at)];
            });
    }
    renewal.Made += count;
    if (!made)
        failRenewal();
    return made;
}

void TStablePartCache::takePart(size_t at, std::string bytes)
{
    TRenewal &renewal = *m_renewal;
    TPart &part = renewal.Parts[renewal.ToMake[at]];
    // Compared as it is made, so that the end of the renewal compares nothing.
    const TPart *old = renewal.Old[renewal.ToMake[at]];
    renewal.Differs[at] = !old || *old->Bytes != bytes;
    part.Bytes = std::make_shared<const std::string>(std::move(bytes));
}

OperationResult TStablePartCache::MakeNextPiece()
{
    if (PartsLeft() == 0)
        return OperationResult::success();
    TRenewal &renewal = *m_renewal;
    if (!renewal.Making)
        renewal.Making = std::make_unique<TStablePartPieces>(*renewal.Parts[renewal.ToMake[renewal.Made]].Stable);
    if (!renewal.Making->MakePiece())
        return OperationResult::success();
    const OperationResult made = renewal.Making->Result();
    takePart(renewal.Made, renewal.Making->TakeBytes());
    renewal.Making.reset();
    ++renewal.Made;
    if (!made)
        failRenewal();
    return made;
}

void TStablePartCache::failRenewal()
{
    m_renewal.reset();
    m_parts.clear();
    m_treeKeys.clear();
    m_allMarked = true;
}

void TStablePartCache::Finish(bool &changed)
{
    TRenewal &renewal = *m_renewal;
    std::vector<TPart> &parts = renewal.Parts;
    // The same stables in the same order, and no part that reads otherwise: the document is the same.
    changed = parts.size() != m_parts.size();
    for (size_t index = 0; !changed && index < parts.size(); ++index)
        changed = m_parts[index].Serial != parts[index].Serial;
    size_t next = 0;
    for (size_t index = 0; index < parts.size(); ++index) {
        const TPart *old = renewal.Old[index];
        const bool remade = next < renewal.ToMake.size() && renewal.ToMake[next] == index;
        if (remade) {
            changed = changed || renewal.Differs[next];
            ++next;
        } else {
            parts[index].Bytes = old->Bytes;
        }
    }
    m_parts = std::move(parts);
    m_treeKeys = std::move(renewal.Keys);
    m_renewal.reset();
}

void TStablePartCache::Abandon()
{
    if (!m_renewal)
        return;
    m_allMarked = m_allMarked || m_renewal->All;
    // The stables it found added, renamed or with other horse counts are found again: the parts
    // and the keys they are compared with stay those of the last renewal that finished.
    m_marked.merge(m_renewal->Marked);
    m_renewal.reset();
}
