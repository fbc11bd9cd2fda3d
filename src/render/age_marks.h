#pragma once
// The mark on a small hex of a player's picture that shows remembered
// contents: how long ago it was last seen, or that an ally's map shows it.
// The marks keep clear of what the small hex shows: one or two dots in the
// corner below its top vertex for its age, a frame along its outline for an
// ally's; they differ in shape, not only in colour, and the legend of the
// player's report draws the same marks beside their meaning.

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

// The colours of the dots and of the ally's frame.
constexpr int AgeDotColour = 0, AllyFrameColour = 13;

// A square dot of the mark: its top-left pixel relative to the small hex's
// centre and its side.
struct MarkDot {
  int X, Y, Side;
};
std::vector<MarkDot> AgeMarkDots(int hexSize, AgeMark mark);

// Draws mark on the small hex of size hexSize whose centre is (x, y), in
// the current viewport.
void DrawAgeMark(int hexSize, int x, int y, AgeMark mark);

}  // namespace render
