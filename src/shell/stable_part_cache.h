#pragma once

#include "foundation/operation_result.h"
#include "shell/stable_part_pieces.h"

#include <QString>
#include <QtGlobal>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

class TStable;

// The user-data document's stable elements as the last tick made them, in the file's order, so
// that a tick makes anew only the stables that may have changed since. What may have changed is
// marked from outside (the user's input in a stable's window, or anywhere else for every stable);
// a stable added, removed, renamed or given another number of horses is seen without a mark. A
// part made anew is compared with the one it replaces, so that a mark without a change writes
// nothing.
class TStablePartCache
{
public:
    // The stable's element and the empty line after it, or why it could not be made.
    using PartMaker = std::function<OperationResult(TStable &, std::string &)>;

    struct TPart
    {
        quint64 Serial = 0;
        TStable *Stable = nullptr;
        QString Name;
        int Horses = 0;
        // Shared with a write that may still be running while the next tick makes the part anew.
        std::shared_ptr<const std::string> Bytes;
    };

    void MarkChanged(quint64 stableSerial) { m_marked.insert(stableSerial); }
    void MarkAllChanged() { m_allMarked = true; }
    bool AnyMarked() const { return m_allMarked || !m_marked.empty(); }
    bool AllMarked() const { return m_allMarked; }
    bool IsMarked(quint64 stableSerial) const { return m_allMarked || m_marked.contains(stableSerial); }

    // Brings the parts up to the stables of the tree, in steps so that the calling thread can do
    // other work between them. Begin takes the marks and finds the parts to make anew: those of
    // the stables marked or not seen before (treeOrder is the tree's order; nameOrder gives the
    // stables in the file's order and is asked only when the stables, their names or their horse
    // counts differ from the last renewal). MakeNext makes some of them side by side; a part that
    // cannot be made fails it, the parts stay as they were and every stable is made again at the
    // next renewal. Finish takes the parts as the cache's and tells whether the document they make
    // differs from the last one. Between two steps the stables may change: a stable changed after
    // its part was made must be marked again, and the renewal holds only while the tree's stables
    // are those it began with (StillFor); otherwise it is begun again or abandoned, which gives its
    // marks back. When nothing is to be made or removed, no renewal begins.
    void Begin(const std::vector<TStable *> &treeOrder, const std::function<std::vector<TStable *>()> &nameOrder);
    bool Renewing() const { return m_renewal != nullptr; }
    // The parts of the renewal still to be made.
    size_t PartsLeft() const;
    bool StillFor(const std::vector<TStable *> &treeOrder) const;
    // Makes up to count of the parts left, side by side; one alone on the calling thread.
    OperationResult MakeNext(size_t count, const PartMaker &makePart);
    // Makes the next piece of the part under way on the calling thread (TStablePartPieces),
    // beginning the next part left when none is; a part made whole is taken as MakeNext takes it.
    // A renewal begun again or abandoned drops the part under way.
    OperationResult MakeNextPiece();
    // Ends a renewal whose parts are all made.
    void Finish(bool &changed);

    const std::vector<TPart> &Parts() const { return m_parts; }

private:
    struct TKey
    {
        quint64 Serial;
        QString Name;
        int Horses;
        bool operator==(const TKey &) const = default;
    };
    static std::vector<TKey> KeysOf(const std::vector<TStable *> &stables);
    TPart *partOf(quint64 serial, size_t hint);
    // What a renewal found to make and has made so far.
    struct TRenewal
    {
        std::vector<TKey> Keys;
        bool All = false;
        std::set<quint64> Marked;
        std::vector<TPart> Parts;
        // The part each new one replaces, none for a stable not seen before.
        std::vector<TPart *> Old;
        std::vector<size_t> ToMake;
        // Whether each part made reads otherwise than the one it replaces.
        std::vector<char> Differs;
        size_t Made = 0;
        // The part of ToMake[Made] while it is made in pieces.
        std::unique_ptr<TStablePartPieces> Making;
    };
    // Takes the bytes made for the part of ToMake[at] and tells whether they differ from its old ones.
    void takePart(size_t at, std::string bytes);
    void failRenewal();
    // Drops the renewal and gives its marks back.
    void Abandon();

    std::vector<TPart> m_parts;
    // The stables of the tree, in tree order, when the parts were made.
    std::vector<TKey> m_treeKeys;
    std::set<quint64> m_marked;
    bool m_allMarked = true;
    std::unique_ptr<TRenewal> m_renewal;
};
