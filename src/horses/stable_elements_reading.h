#pragma once

#include "foundation/operation_result.h"
#include "horses/stable.h"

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

// Makes the program-wide instances that are made on first use, on the calling thread, before
// readers on several threads share them.
void PrepareStableReadingSideBySide();
