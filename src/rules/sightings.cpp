/*
 * Turns the game master's text into sightings and error reasons, and expands a position into the
 * small hexes around it. ParseSightings strips comments, then ParseLine splits a line into words
 * and checks empire, position and last word in that order, stopping at the first fault. ParseLine
 * and ParsePosition report through the returned string, where empty means success.
 */
#include "rules/sightings.h"

#include <charconv>
#include <set>

#include "geometry/hex_neighbours.h"
#include "platform/text_lines.h"

namespace rules {

namespace {

// The words of a line, blanks and tabs between them.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    const std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

// Accepts digits only, so signs fail. At most five digits keep the value within 99999, which an
// int holds, so from_chars cannot overflow. n is overwritten even when the range test then fails.
bool Number(std::string_view text, int lo, int hi, int& n) {
  if (text.empty() || text.size() > 5) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  std::from_chars(text.data(), text.data() + text.size(), n);
  return n >= lo && n <= hi;
}

// "GX/GY:N" inside the world, or a reason.
std::string ParsePosition(std::string_view text, const model::World& w, model::HexRef& at) {
  const std::size_t slash = text.find('/'), colon = text.find(':');
  // A colon before the slash would make colon - slash - 1 wrap around. In "3/2:5" slash is 1 and
  // colon is 3, so GY is the one character at 2.
  if (slash == std::string_view::npos || colon == std::string_view::npos || colon < slash)
    return "the position must be GX/GY:N";
  int gx = 0, gy = 0, gh = 0;
  // The wide range tests the form only, so that 0/3:5 is reported as outside the world and not as
  // badly written.
  if (!Number(text.substr(0, slash), 0, 99999, gx) ||
      !Number(text.substr(slash + 1, colon - slash - 1), 0, 99999, gy) ||
      !Number(text.substr(colon + 1), 0, 99999, gh))
    return "the position must be GX/GY:N";
  if (gx < 1 || gx > w.MapXSize || gy < 1 || gy > w.MapYSize)
    return "great hex " + std::to_string(gx) + "/" + std::to_string(gy) + " is outside the " +
           std::to_string(w.MapXSize) + " x " + std::to_string(w.MapYSize) + " world";
  if (gh < 1 || gh > model::SmallHexes) return "a small hex is numbered 1..48";
  at = {static_cast<uint8_t>(gx), static_cast<uint8_t>(gy), static_cast<uint8_t>(gh)};
  return {};
}

std::string ParseLine(std::string_view line, const model::World& w, std::string_view empires,
                      Sighting& s) {
  const std::vector<std::string_view> words = Words(line);
  if (words.size() < 2 || words.size() > 3) return "a line is L GX/GY:N [R] or L GX/GY:N -";
  const std::string_view letter = words[0];
  if (letter.size() != 1 || !model::IsEmpire(letter[0]) ||
      empires.find(letter[0]) == std::string_view::npos)
    return "unknown empire " + std::string(letter);
  s.Empire = letter[0];
  if (std::string reason = ParsePosition(words[1], w, s.At); !reason.empty()) return reason;
  if (words.size() == 3) {
    if (words[2] == "-")
      s.Conceal = true;
    else if (!Number(words[2], 0, MaxSightingRadius, s.Radius))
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
    // Tested after the comment is cut, so a line holding only a comment is skipped like a blank
    // one.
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

// Grows ring by ring: each step looks only at the small hexes found in the step before. On a world
// large enough not to overlap itself, radius 1 gives 7 and radius 2 gives 19; on a small one, seen
// stops repeats.
std::vector<model::HexRef> HexesWithin(const model::World& w, model::HexRef at, int radius) {
  auto key = [](model::HexRef h) { return h.GX << 16 | h.GY << 8 | h.GH; };
  std::vector<model::HexRef> found{at};
  std::set<int> seen{key(at)};
  std::size_t ringStart = 0;
  for (int step = 0; step < radius; ++step) {
    // found grows inside the loop, so the ring's end is fixed beforehand and entries are reached
    // by index, as push_back may move them.
    const std::size_t ringEnd = found.size();
    for (std::size_t i = ringStart; i < ringEnd; ++i)
      for (int dir = 0; dir < 6; ++dir) {
        model::HexRef next;
        geometry::GetNextHex(w, found[i].GX, found[i].GY, found[i].GH, dir, next.GX, next.GY,
                             next.GH);
        if (seen.insert(key(next)).second) found.push_back(next);
      }
    ringStart = ringEnd;
  }
  return found;
}

}  // namespace rules
