// The reader of the game master's sightings on any text, for a world of
// any valid size.  Input: two bytes that choose the world's size, then the
// text.  Every sighting read lies in the world with a radius 0..10 and an
// empire of the turn, every error names a line of the text, and the reach
// of a sighting is a set of small hexes of the world.

#include <cstddef>
#include <cstdint>
#include <set>
#include <string_view>

#include "fuzz_check.h"
#include "model/world.h"
#include "rules/sightings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using fuzz::Require;
  if (size < 2) return 0;
  model::World w;
  w.MapXSize = static_cast<uint8_t>(2 + 2 * (data[0] % 21));
  w.MapYSize = static_cast<uint8_t>(1 + data[1] % 27);
  const std::string_view text(reinterpret_cast<const char*>(data + 2), size - 2);
  const rules::SightingsRead read = rules::ParseSightings(text, w, "ABCQ");
  std::size_t lines = 1;
  for (char c : text) lines += c == '\n';
  for (const rules::SightingError& e : read.Errors)
    Require(e.Line >= 1 && static_cast<std::size_t>(e.Line) <= lines && !e.Reason.empty(),
            "an error names a line of the text and why");
  for (const rules::Sighting& s : read.Sightings) {
    Require(std::string_view("ABCQ").find(s.Empire) != std::string_view::npos,
            "a sighting is of an empire of the turn");
    Require(s.At.GX >= 1 && s.At.GX <= w.MapXSize && s.At.GY >= 1 && s.At.GY <= w.MapYSize &&
                s.At.GH >= 1 && s.At.GH <= model::SmallHexes,
            "a sighting lies in the world");
    Require(s.Radius >= 0 && s.Radius <= rules::MaxSightingRadius, "the radius is 0..10");
    std::set<int> seen;
    for (model::HexRef h : rules::HexesWithin(w, s.At, s.Radius)) {
      Require(h.GX >= 1 && h.GX <= w.MapXSize && h.GY >= 1 && h.GY <= w.MapYSize && h.GH >= 1 &&
                  h.GH <= model::SmallHexes,
              "the reach stays in the world");
      Require(seen.insert(h.GX << 16 | h.GY << 8 | h.GH).second, "the reach has each hex once");
    }
  }
  return 0;
}
