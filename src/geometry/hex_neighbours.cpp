#include "geometry/hex_neighbours.h"

#include <array>

#include "geometry/wrap.h"

namespace geometry {

namespace {

// Where a step leads: the same great hex, or one of the six around it.
enum class Great : uint8_t { Same, N, S, NW, SW, NE, SE };
using G = Great;

// Small hexes From..To step into great hex G, to number n + Shift.
struct Rule {
  uint8_t From, To;
  Great G;
  int8_t Shift;
};
constexpr Rule Shift(int from, int to, int shift) {
  return {uint8_t(from), uint8_t(to), G::Same, int8_t(shift)};
}
constexpr Rule Shift(int from, int to, Great g, int shift) {
  return {uint8_t(from), uint8_t(to), g, int8_t(shift)};
}
constexpr Rule To(int n, Great g, int target) {
  return {uint8_t(n), uint8_t(n), g, int8_t(target - n)};
}

// The rows of 4, 5, 6, 7, 8, 7, 6, 5 small hexes interlock with the rows of
// the great hexes around: the next column stands half a great hex lower or
// higher, which is four small-hex rows.
// clang-format off
constexpr std::array<Rule, 12> StepsSW{{
    Shift(1, 4, 4), Shift(5, 9, 5), Shift(10, 15, 6), Shift(16, 22, 7), Shift(24, 30, 7),
    Shift(32, 37, 6), Shift(39, 43, 5),
    To(23, G::SW, 9), To(31, G::SW, 15), To(38, G::SW, 22), To(44, G::SW, 30),
    Shift(45, 48, G::S, -44),
}};
constexpr std::array<Rule, 16> StepsW{{
    Shift(2, 4, -1), Shift(6, 9, -1), Shift(11, 15, -1), Shift(17, 22, -1), Shift(24, 30, -1),
    Shift(32, 37, -1), Shift(39, 43, -1), Shift(45, 48, -1),
    To(1, G::NW, 30), To(5, G::NW, 37), To(10, G::NW, 43), To(16, G::NW, 48),
    To(23, G::SW, 4), To(31, G::SW, 9), To(38, G::SW, 15), To(44, G::SW, 22),
}};
constexpr std::array<Rule, 12> StepsNW{{
    Shift(6, 9, -5), Shift(11, 15, -6), Shift(17, 22, -7), Shift(24, 30, -8), Shift(31, 37, -8),
    Shift(38, 43, -7), Shift(44, 48, -6),
    To(5, G::NW, 30), To(10, G::NW, 37), To(16, G::NW, 43), To(23, G::NW, 48),
    Shift(1, 4, G::N, 43),
}};
constexpr std::array<Rule, 12> StepsNE{{
    Shift(5, 8, -4), Shift(10, 14, -5), Shift(16, 21, -6), Shift(23, 29, -7), Shift(31, 37, -7),
    Shift(38, 43, -6), Shift(44, 48, -5),
    To(9, G::NE, 23), To(15, G::NE, 31), To(22, G::NE, 38), To(30, G::NE, 44),
    Shift(1, 4, G::N, 44),
}};
constexpr std::array<Rule, 16> StepsE{{
    Shift(1, 3, 1), Shift(5, 8, 1), Shift(10, 14, 1), Shift(16, 21, 1), Shift(23, 29, 1),
    Shift(31, 36, 1), Shift(38, 42, 1), Shift(44, 47, 1),
    To(4, G::NE, 23), To(9, G::NE, 31), To(15, G::NE, 38), To(22, G::NE, 44),
    To(30, G::SE, 1), To(37, G::SE, 5), To(43, G::SE, 10), To(48, G::SE, 16),
}};
constexpr std::array<Rule, 12> StepsSE{{
    Shift(1, 4, 5), Shift(5, 9, 6), Shift(10, 15, 7), Shift(16, 22, 8), Shift(23, 29, 8),
    Shift(31, 36, 7), Shift(38, 42, 6),
    To(30, G::SE, 5), To(37, G::SE, 10), To(43, G::SE, 16), To(48, G::SE, 23),
    Shift(44, 47, G::S, -43),
}};
// clang-format on

struct Step {
  Great G = G::Same;
  uint8_t NH = 0;  // 0: no rule covers this small hex
};
using StepTable = std::array<std::array<Step, 49>, 6>;

template <size_t N>
constexpr void Enter(StepTable& table, int dir, const std::array<Rule, N>& rules) {
  for (const Rule& rule : rules) {
    for (int n = rule.From; n <= rule.To; ++n) {
      Step& step = table[dir][n];
      // Throwing here stops the compilation: no small hex has two rules.
      if (step.NH != 0) throw "small hex covered twice";
      step = {rule.G, uint8_t(n + rule.Shift)};
    }
  }
}

constexpr StepTable Steps = [] {
  StepTable table{};
  Enter(table, SW, StepsSW);
  Enter(table, W, StepsW);
  Enter(table, NW, StepsNW);
  Enter(table, NE, StepsNE);
  Enter(table, E, StepsE);
  Enter(table, SE, StepsSE);
  return table;
}();

constexpr bool EveryStepLeadsToASmallHex() {
  for (int dir = 0; dir < 6; ++dir)
    for (int n = 1; n <= 48; ++n)
      if (Steps[dir][n].NH < 1 || Steps[dir][n].NH > 48) return false;
  return true;
}
static_assert(EveryStepLeadsToASmallHex());

// Moves (nx, ny) to the great hex g; odd columns stand half a great hex
// higher than even ones, so the row of a side neighbour depends on its column.
void MoveTo(Great g, int& nx, int& ny) {
  switch (g) {
    case G::Same:
      return;
    case G::N:
      --ny;
      return;
    case G::S:
      ++ny;
      return;
    case G::NW:
      --nx;
      ny -= (nx % 2 == 0);
      return;
    case G::SW:
      --nx;
      ny += (nx % 2 != 0);
      return;
    case G::NE:
      ++nx;
      ny -= (nx % 2 == 0);
      return;
    case G::SE:
      ++nx;
      ny += (nx % 2 != 0);
      return;
  }
}

}  // namespace

void GetNextHex(const model::World& w, int hexX, int hexY, int smHex, int dir, uint8_t& x,
                uint8_t& y, uint8_t& nh) {
  int nx = hexX, ny = hexY;
  if (dir >= 0 && dir <= 5 && smHex >= 1 && smHex <= 48) {
    const Step& step = Steps[dir][smHex];
    MoveTo(step.G, nx, ny);
    nh = step.NH;
  }
  x = static_cast<uint8_t>(Wrap(nx, w.MapXSize));
  y = static_cast<uint8_t>(Wrap(ny, w.MapYSize));
}

}  // namespace geometry
