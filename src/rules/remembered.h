#pragma once
// Remembered small hexes: an explored small hex that is not in sight this
// turn shows what last turn's player map showed, with its place, instead of
// the full map's present contents.

#include <vector>

#include "model/world.h"
#include "rules/ledger.h"
#include "rules/visibility.h"

namespace rules {

// Puts into player's map playerMap, for every small hex explored but not
// in sight that lastMap shows, lastMap's record with its place (ShowFrom,
// against the full map).  Gives the remembered small hexes, row by row.
std::vector<model::HexRef> RememberHexes(model::World& playerMap, const model::World& lastMap,
                                         const ASichtbarFeld& explored,
                                         const ASichtbarFeld& inSight, const model::World& full,
                                         char player);

// A turn that stops remembering shows the present map on every explored
// small hex out of sight.  Those that last turn's map showed (lastMap,
// lastExplored) count in seen as seen in its turn, by the empire itself,
// so that nothing shown carries a turn it was not seen in.  Gives them,
// row by row, for the change list.
std::vector<model::HexRef> DropMemory(Ledger& seen, const model::World& lastMap,
                                      const ASichtbarFeld& lastExplored,
                                      const ASichtbarFeld& explored, const ASichtbarFeld& inSight);

}  // namespace rules
