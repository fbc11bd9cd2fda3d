/*
 * Reads sightings from text, one to a line, and finds the small hexes within a number of steps of
 * a position. Text after # is dropped and blank lines are passed over; any other line gives either
 * a sighting or an error with its line number, so that one bad line does not spoil the rest.
 */
#include "rules/sightings.h"

#include <set>

#include "geometry/hex_neighbours.h"
#include "platform/text_lines.h"
#include "rules/command_words.h"

namespace rules {

namespace {

// Gives the reason for a refusal, or an empty string when the line is good. After a refusal s may
// be partly filled, and the caller drops it.
std::string ParseLine(std::string_view line, const model::World& w, std::string_view empires,
                      Sighting& s) {
  const std::vector<std::string_view> words = Words(line);
  if (words.size() < 2 || words.size() > 3) return "a line is L GX/GY:N [R] or L GX/GY:N -";
  const std::optional<char> letter = EmpireLetter(words[0]);
  if (!letter || empires.find(*letter) == std::string_view::npos)
    return "unknown empire " + std::string(words[0]);
  s.Empire = *letter;
  if (std::string reason = ParsePosition(words[1], w, s.At); !reason.empty()) return reason;
  // With two words, Radius and Conceal keep the defaults of Sighting.
  if (words.size() == 3) {
    if (words[2] == "-")
      s.Conceal = true;
    else if (const std::optional<int> r = WholeNumber(words[2], 0, MaxSightingRadius))
      s.Radius = *r;
    else
      return "the radius must be 0.." + std::to_string(MaxSightingRadius) + " or -";
  }
  return {};
}

}  // namespace

SightingsRead ParseSightings(std::string_view text, const model::World& w,
                             std::string_view empires) {
  SightingsRead read;
  platform::ForEachLine(text, [&](int number, std::string_view line) {
    if (const std::size_t hash = line.find('#'); hash != std::string_view::npos)
      line = line.substr(0, hash);
    if (Words(line).empty()) return true;
    Sighting s;
    if (std::string reason = ParseLine(line, w, empires, s); !reason.empty())
      read.Errors.push_back({number, std::move(reason)});
    else
      read.Sightings.push_back(s);
    return true;
  });
  return read;
}

std::vector<model::HexRef> HexesWithin(const model::World& w, model::HexRef at, int radius) {
  auto key = [](model::HexRef h) { return h.GX << 16 | h.GY << 8 | h.GH; };
  std::vector<model::HexRef> found{at};
  std::set<int> seen{key(at)};
  std::size_t ringStart = 0;
  for (int step = 0; step < radius; ++step) {
    // Fixed before the loop, since found grows inside it. Between ringStart and ringEnd lie the
    // small hexes first reached in the step before; stepping from them is enough. Where nothing
    // wraps, radius 1 gives 7 small hexes and radius 2 gives 19.
    const std::size_t ringEnd = found.size();
    for (std::size_t i = ringStart; i < ringEnd; ++i)
      for (int dir = 0; dir < 6; ++dir) {
        model::HexRef next;
        geometry::GetNextHex(w, found[i].GX, found[i].GY, found[i].GH, dir, next.GX, next.GY,
                             next.GH);
        // The set keeps out small hexes reached twice, also where the steps run round a small
        // world.
        if (seen.insert(key(next)).second) found.push_back(next);
      }
    ringStart = ringEnd;
  }
  return found;
}

}  // namespace rules
