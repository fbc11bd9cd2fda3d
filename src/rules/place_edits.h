#pragma once
// The changes to a place that only the edit commands make: a new name, a
// new small hex, none at all.  Each notes what it writes in the journal.

#include <string>

#include "model/world.h"

namespace rules {

class Journal;

// The number of the place on h, 0 for none.
uint16_t PlaceOn(const model::World& w, const model::HexRef& h);

// Gives the place on h, which has one, the name (code page 437, at most
// model::MaxNameLength characters).
void RenamePlace(model::World& w, const model::HexRef& h, const std::string& name,
                 Journal* journal = nullptr);

// Moves the place on from, which has one, to the land small hex to, which
// has none: it keeps its number, kind and name and takes the owner of to.
// The mines stay where they are.
void MovePlace(model::World& w, const model::HexRef& from, const model::HexRef& to,
               Journal* journal = nullptr);

// Takes the place on h, which has one, away: its record is freed, the mine
// of h stays.
void RemovePlace(model::World& w, const model::HexRef& h, Journal* journal = nullptr);

}  // namespace rules
