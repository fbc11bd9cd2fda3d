#pragma once
// The mark on a small hex of a player's picture that shows remembered
// contents: how long ago it was last seen, or that an ally's map shows it.
// The three marks differ in shape (one dot, two dots, a cross of five
// dots), not only in colour, so that the legend of the player's report can
// draw the same marks beside their meaning.

#include <cstdint>
#include <vector>

namespace render {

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

// Draws mark on the small hex of size hexSize whose centre is (x, y), in
// the current viewport.
void DrawAgeMark(int hexSize, int x, int y, AgeMark mark);

}  // namespace render
