#pragma once

#include "foundation/operation_result.h"
#include "horses/stable.h"
#include "nutrition/xml_file_child_parts.h"

#include <QByteArray>
#include <functional>
#include <memory>
#include <pugixml.hpp>
#include <vector>

// One stable read from its element, and how the reading went.
struct StableElementReading
{
    std::unique_ptr<TStable> stable;
    OperationResult result;
};

// Reads the stable elements of one document side by side on the machine's cores and hands each
// stable to take, on the calling thread and in the elements' order, as soon as it is read. What a
// reading tells the user comes on the calling thread just before its stable is taken
// (ParallelForHoldingMessages). A document with an element whose feed lists come in their exchange
// form, which adds feeds to the user's own, is read one element after the other on the calling thread.
void ReadStableElements(const std::vector<pugi::xml_node> &elements,
                        const std::function<void(StableElementReading &)> &take);

// Reads the stables of a user-data file (StableCollection) part by part: a quick scan through one
// block of blockSize bytes, reused for the whole file, finds where each child element of the
// document element lies; the parts are then read again from the file, each into memory reused from
// part to part, and parsed and read side by side, each parse freed as soon as its stable is read,
// so that neither the whole text nor the whole document is ever held. The stables are handed to
// take in order (with the readings' messages, as ReadStableElements hands them) only once every
// part has parsed. False, with nothing handed and nothing told, when the file cannot be read this
// way: a read error, another encoding or document element, a part that does not parse (the
// document may still be sound, as the quick scan takes the first end tag of a name for the
// element's end), an element whose feed lists come in their exchange form, a file whose size
// changes while it is read; the caller then reads the whole document. stableCount is the number
// of stable elements read.
bool ReadStableCollectionFileInParts(const QString &fileName, const std::function<void(StableElementReading &)> &take,
                                     int &stableCount);
// The reading of one stable element into reading.
using StableElementReader = std::function<void(const pugi::xml_node &element, StableElementReading &reading)>;
// As above, each stable element read by readElement. A reading that asks the user something is made
// again from the same element on the calling thread, in its turn, where the question reaches the user.
bool ReadStableCollectionFileInParts(const QString &fileName, const std::function<void(StableElementReading &)> &take,
                                     int &stableCount, const StableElementReader &readElement,
                                     qsizetype blockSize = XmlFileScanBlockSize);

// Makes the program-wide instances that are made on first use, on the calling thread, before
// readers on several threads share them.
void PrepareStableReadingSideBySide();
