#pragma once

#include "foundation/feed_enumerations.h"
#include "nutrition/energy_protein_units.h"

// Conversions of a feed's energy and protein values (per kg dry matter) from the system of the
// feed's origin country to another system. The result is a value in the target's system; the
// target itself is not changed.

// Roughage energy through regressions on metabolisable energy: the value goes to megajoules
// (MCal x 4.185, FU x 11.7 whatever the basis), to ME, to the target's basis and to the target's
// unit. Haylage has DE regressions of its own. Identical systems pass the value unchanged. No
// factor step is made. A result below 0 is 0.
T3EnergyObject ConvertRoughageEnergy(TFeedType feedType, const T3EnergyObject &source, const T3EnergyObject &target);

// A feed's energy in the target's system: the roughage regressions for roughage
// (ConvertRoughageEnergy), the general conversion (ConvertEnergy) for every other feed type; never
// below 0.
T3EnergyObject ConvertFeedEnergy(TFeedType feedType, const T3EnergyObject &source, const T3EnergyObject &target);

// Feed protein between CP and DCP by the regressions of the roughage class or of the other feeds;
// never below 0, identical systems included.
T3ProteinObject ConvertFeedProtein(TFeedType feedType, const T3ProteinObject &source, const T3ProteinObject &target);
