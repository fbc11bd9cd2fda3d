#pragma once
// Finding a place by its name or number, as a game master types it: case
// does not count, and the umlauts and ß count as their spelled-out forms,
// so "Muenchen", "münchen" and "MÜNCHEN" all find "München".

#include <cstdint>
#include <string>
#include <string_view>

#include "model/world.h"

namespace rules {

// A name (code page 437) folded for comparing: lower case, ä ö ü as ae oe
// ue, ß as ss.
std::string FoldName(std::string_view cp437);

// The next place after number `after` (0 for the first), in the order of
// the numbers and round to the first again, whose folded name starts with
// the folded text, or, for a text of digits alone, the place of that
// number; 0 when none.  Free entries, and places whose position lies
// outside the world, are never found.
uint16_t FindPlace(const model::World& w, std::string_view text, uint16_t after);

}  // namespace rules
