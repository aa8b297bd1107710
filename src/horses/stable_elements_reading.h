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

// Reads the stables of a user-data document (StableCollection) from its text part by part: a quick
// scan finds where each child element of the document element lies, and the parts are parsed and
// read side by side, each parse freed as soon as its stable is read, so that the whole document is
// never held as one tree. The stables are handed to take in order (with the readings' messages, as
// ReadStableElements hands them) only once every part has parsed. False, with nothing handed and
// nothing told, when the text cannot be read this way: another encoding or document element, a
// part that does not parse (the document may still be sound, as the quick scan takes the first end
// tag of a name for the element's end), an element whose feed lists come in their exchange form;
// the caller then reads the whole document (from the file: the parts are parsed in place, which
// changes the text). stableCount is the number of stable elements read.
bool ReadStableCollectionInParts(QByteArray &text, const std::function<void(StableElementReading &)> &take,
                                 int &stableCount);
// The reading of one stable element into reading.
using StableElementReader = std::function<void(const pugi::xml_node &element, StableElementReading &reading)>;
// As above, each stable element read by readElement. A reading that asks the user something is made
// again from the same element on the calling thread, in its turn, where the question reaches the user.
bool ReadStableCollectionInParts(QByteArray &text, const std::function<void(StableElementReading &)> &take,
                                 int &stableCount, const StableElementReader &readElement);

// As ReadStableCollectionInParts, reading the file: a first look finds the parts through one block
// of blockSize bytes reused for the whole file, and each part's text is read again from the file
// into memory reused from part to part when it is parsed, so that the whole text is never held at
// once. False, with nothing handed and nothing told, also when the file cannot be read or changes
// its size while it is read; the caller then reads the whole document.
bool ReadStableCollectionFileInParts(const QString &fileName, const std::function<void(StableElementReading &)> &take,
                                     int &stableCount);
bool ReadStableCollectionFileInParts(const QString &fileName, const std::function<void(StableElementReading &)> &take,
                                     int &stableCount, const StableElementReader &readElement,
                                     qsizetype blockSize = XmlFileScanBlockSize);

// Makes the program-wide instances that are made on first use, on the calling thread, before
// readers on several threads share them.
void PrepareStableReadingSideBySide();
