#pragma once

#include "foundation/operation_result.h"
#include "foundation/xml_line_writer.h"

#include <QtGlobal>
#include <exception>
#include <string>
#include <vector>

class TStable;

// A stable's part of the user-data document, the bytes TUserDataStore::MakeStablePart makes, made
// a piece at a time, so that a stable of many horses does not hold the program's thread for the
// whole of it: the stable's elements before its horses, then one horse's element a piece, then the
// rest with the empty line after it. The horses are those the stable holds, in name order, when
// the first piece is made; each is looked up by its number at its own piece, and a horse no longer
// in the stable begins the part again from the horses the stable holds then. Between two pieces
// the stable must not be removed (the tick's steps see that through the stables' keys).
class TStablePartPieces
{
public:
    explicit TStablePartPieces(TStable &stable) : m_stable(stable) {}

    // Makes the next piece; true once the part is whole, or has failed (Result).
    bool MakePiece();
    const OperationResult &Result() const { return m_result; }
    std::string TakeBytes() { return m_writer.TakeBytes(); }

private:
    bool makeHorsePiece();

    TStable &m_stable;
    XmlLineWriter m_writer;
    std::vector<quint64> m_horses;
    size_t m_next = 0;
    bool m_begun = false;
    OperationResult m_result;
};

// The failure of a stable whose part could not be made.
OperationResult StablePartFailure(const TStable &stable, const std::exception &error);
