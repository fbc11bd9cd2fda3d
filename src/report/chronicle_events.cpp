/*
 * Finds what changed between each turn and the one before it in the list. ChronicleEvents turns
 * both turns' figures into Holdings by letter, compares these for appearing and vanishing empires,
 * lets PlacesTaken compare the two maps, and then ranks the gains and losses. This is also the
 * order of events within a turn: appeared or vanished by letter, places, gains, losses.
 */
#include "report/chronicle_events.h"

#include <algorithm>
#include <array>
#include <map>

namespace report {

namespace {

// The small hexes and places per letter; an empire not listed holds none.
struct Holdings {
  std::array<int64_t, 26> Hexes{}, Places{};
  std::array<bool, 26> Listed{};
};

Holdings HoldingsOf(const TurnRecord& t) {
  Holdings h;
  for (const EmpireFigures& e : t.Empires) {
    // The letter is the index, 'A' for 0 and 'Z' for 25, so Kennung must be a capital letter from
    // A to Z.
    const int i = e.Kennung - 'A';
    h.Hexes[i] = e.SmallHexes;
    h.Places[i] = e.Places;
    h.Listed[i] = true;
  }
  return h;
}

bool Holds(const Holdings& h, int i) {
  return h.Listed[i] && (h.Hexes[i] > 0 || h.Places[i] > 0);
}

void PlacesTaken(const PoliticalState& before, const PoliticalState& now,
                 std::vector<ChronicleEvent>& out) {
  std::map<std::pair<int, std::string>, char> owners;
  for (const PlaceState& p : before.Places) owners[{p.Number, p.At}] = p.Owner;
  for (const PlaceState& p : now.Places) {
    const auto was = owners.find({p.Number, p.At});
    // A place is matched by number and position together; one that is new, kept its owner or now
    // has none gives no event.
    if (was == owners.end() || was->second == p.Owner || p.Owner == ' ') continue;
    out.push_back({ChronicleEvent::PlaceTaken, p.Owner, was->second, p.Name, p.At, 0});
  }
}

}  // namespace

std::vector<std::vector<ChronicleEvent>> ChronicleEvents(const ChronicleData& data) {
  std::vector<std::vector<ChronicleEvent>> events(data.Turns.size());
  for (std::size_t t = 1; t < data.Turns.size(); ++t) {
    const Holdings before = HoldingsOf(data.Turns[t - 1]), now = HoldingsOf(data.Turns[t]);
    std::vector<ChronicleEvent>& out = events[t];
    for (int i = 0; i < 26; ++i) {
      const char k = static_cast<char>('A' + i);
      if (Holds(now, i) && !Holds(before, i))
        out.push_back({ChronicleEvent::Appeared, k, ' ', {}, {}, 0});
      if (!Holds(now, i) && Holds(before, i))
        out.push_back({ChronicleEvent::Vanished, k, ' ', {}, {}, 0});
    }
    if (data.Turns[t - 1].Map && data.Turns[t].Map)
      PlacesTaken(*data.Turns[t - 1].Map, *data.Turns[t].Map, out);
    std::vector<ChronicleEvent> gains, losses;
    for (int i = 0; i < 26; ++i) {
      // An unlisted empire counts as 0, so one that held 12 small hexes and vanishes also enters
      // the losses with 12.
      const int64_t change = now.Hexes[i] - before.Hexes[i];
      const char k = static_cast<char>('A' + i);
      if (change > 0) gains.push_back({ChronicleEvent::Gain, k, ' ', {}, {}, change});
      if (change < 0) losses.push_back({ChronicleEvent::Loss, k, ' ', {}, {}, -change});
    }
    // The biggest first; among equals the letters in order.
    auto biggest = [](const ChronicleEvent& a, const ChronicleEvent& b) {
      return a.Amount > b.Amount;
    };
    for (auto* list : {&gains, &losses}) {
      std::stable_sort(list->begin(), list->end(), biggest);
      if (list->size() > TopChanges) list->resize(TopChanges);
      out.insert(out.end(), list->begin(), list->end());
    }
  }
  return events;
}

}  // namespace report
