#pragma once
// What a player's map knows of how fresh a remembered small hex is: last
// seen a turn or two ago, longer ago, or known from an ally's map.  The
// game decides the mark; the pictures and the legend draw it.

#include <cstdint>

namespace model {

enum class AgeMark : uint8_t {
  None,
  Recent,  // last seen 1 or 2 turns ago
  Old,     // last seen 3 or more turns ago
  Ally,    // known from an ally's map
};

// The mark of a small hex last seen age turns ago (0: in sight).
constexpr AgeMark AgeMarkOf(int age) {
  return age <= 0 ? AgeMark::None : age <= 2 ? AgeMark::Recent : AgeMark::Old;
}

}  // namespace model
