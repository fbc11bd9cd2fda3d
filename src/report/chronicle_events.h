#pragma once
// What mattered in each turn of the chronicle, against the turn before it
// that the chronicle has: empires that appeared or vanished, places that
// changed hands (where both turns keep their maps), and the biggest gains
// and losses of small hexes.

#include <cstdint>
#include <string>
#include <vector>

#include "report/chronicle_data.h"

namespace report {

struct ChronicleEvent {
  enum Kind : uint8_t { Appeared, Vanished, PlaceTaken, Gain, Loss } What = Appeared;
  char Empire = ' ';  // the new owner of a place
  char From = ' ';    // a place's owner before, ' ' for none
  std::string Place, At;
  int64_t Amount = 0;  // small hexes gained or lost
};

// The number of gains and of losses told per turn, the biggest first.
constexpr std::size_t TopChanges = 3;

// Per turn of data.Turns; the first turn's list is empty.
std::vector<std::vector<ChronicleEvent>> ChronicleEvents(const ChronicleData& data);

}  // namespace report
