// What changed between two of a player's maps: the comparison of the maps,
// the small hexes gone out of sight, and the ledger that follows a turn.

#include "rules/changes.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/terrain_catalogue.h"
#include "rules/ledger.h"
#include "support/map_fixture.h"

namespace rules {
namespace {

using fixture::HexSet;
using fixture::PutPlace;

constexpr uint8_t Land = 0x25, Hills = 0x26;
// The small hex on which the cases of the first test make their changes and from which the place
// of the second one departs.
constexpr model::HexRef Here{2, 1, 5};

// Keeps the order of the events, so a comparison with the result also checks which is told first.
std::vector<PlaceEvent> EventsOf(const MapChanges& c) {
  std::vector<PlaceEvent> events;
  for (const PlaceChange& p : c.Places) events.push_back(p.Event);
  return events;
}

// Last turn's map and this turn's, both explored everywhere; Here changes
// as each case says.
TEST(CompareMaps, TellsEachChangeOfASmallHexInSightAndOfItsPlace) {
  using E = PlaceEvent;
  // Change edits two worlds that are equal until then. Events are those told of the place, in
  // order, and Hexes is the number of small hexes told as changed in themselves. The two are
  // counted apart, so a change that belongs to the place must not turn up among the small hexes
  // too.
  struct Case {
    const char* What;
    std::function<void(model::World& last, model::World& now)> Change;
    bool InSight;
    std::vector<PlaceEvent> Events;
    std::size_t Hexes;
  } cases[] = {
      {"nothing", [](model::World&, model::World&) {}, true, {}, 0},
      {"terrain",
       [](model::World&, model::World& n) { model::Cell(n, 2, 1, 5).Terrain = Hills; },
       true,
       {},
       1},
      {"a place appears",
       [](model::World&, model::World& n) { PutPlace(n, 7, 2, 1, 5, "Neu", model::Burg); },
       true,
       {E::Appeared},
       0},
      {"a place vanishes",
       [](model::World& l, model::World&) { PutPlace(l, 7, 2, 1, 5, "Alt", model::Burg); },
       true,
       {E::Vanished},
       0},
      {"a place changes hands",
       [](model::World& l, model::World& n) {
         PutPlace(l, 7, 2, 1, 5, "Burg", model::Burg);
         PutPlace(n, 7, 2, 1, 5, "Burg", model::Burg);
         // Both PutPlace calls are alike, so the owner of the small hex alone makes the place
         // change hands. It is told once, by the place, and the count of changed small hexes stays
         // 0.
         model::Cell(l, 2, 1, 5).Besitzer = 'A';
         model::Cell(n, 2, 1, 5).Besitzer = 'B';
       },
       true,
       {E::ChangedHands},
       0},
      {"a kind changes",
       [](model::World& l, model::World& n) {
         PutPlace(l, 7, 2, 1, 5, "Ort", model::Burg);
         PutPlace(n, 7, 2, 1, 5, "Ort", model::Stadt);
       },
       true,
       {E::KindChanged},
       0},
      {"a name changes",
       [](model::World& l, model::World& n) {
         PutPlace(l, 7, 2, 1, 5, "Alt", model::Stadt);
         PutPlace(n, 7, 2, 1, 5, "Neu", model::Stadt);
       },
       true,
       {E::Renamed},
       0},
      {"kind and name change",
       [](model::World& l, model::World& n) {
         // One place can give two events in a turn, the kind before the name.
         PutPlace(l, 7, 2, 1, 5, "Alt", model::Burg);
         PutPlace(n, 7, 2, 1, 5, "Neu", model::Stadt);
       },
       true,
       {E::KindChanged, E::Renamed},
       0},
      {"terrain, and a place appears",
       [](model::World&, model::World& n) {
         model::Cell(n, 2, 1, 5).Terrain = Hills;
         PutPlace(n, 7, 2, 1, 5, "Neu", model::Burg);
       },
       true,
       {E::Appeared},
       1},
      {"a place renamed and the small hex's owner changes",
       [](model::World& l, model::World& n) {
         PutPlace(l, 7, 2, 1, 5, "Alt", model::Stadt);
         PutPlace(n, 7, 2, 1, 5, "Neu", model::Stadt);
         // Only this turn's small hex gets the new owner. The rename comes first and the change of
         // hands after it, and again no small hex is counted.
         model::Cell(n, 2, 1, 5).Besitzer = 'B';
       },
       true,
       {E::Renamed, E::ChangedHands},
       0},
      {"a renamed place's small hex gets a road",
       [](model::World& l, model::World& n) {
         PutPlace(l, 7, 2, 1, 5, "Alt", model::Stadt);
         PutPlace(n, 7, 2, 1, 5, "Neu", model::Stadt);
         // A road belongs to the small hex and not to the place, so it counts as a changed small
         // hex beside the rename: ActedOn gives 1 + 1 = 2.
         model::Cell(n, 2, 1, 5).Strassen = 1;
       },
       true,
       {E::Renamed},
       1},
      {"out of sight nothing is compared",
       [](model::World& l, model::World& n) {
         // Both maps are explored here, so it is the empty set in sight that keeps the new terrain
         // and the missing place from being told.
         model::Cell(n, 2, 1, 5).Terrain = Hills;
         PutPlace(l, 7, 2, 1, 5, "Alt", model::Burg);
       },
       false,
       {},
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    // The second world is copied from the first before Change runs, so they differ only by what
    // the case does.
    model::World last = fixture::BlankWorld(4, 2, Land), now = last;
    c.Change(last, now);
    // Every bit is set, and the mask serves for both turns. Nothing can then be newly explored or
    // forgotten, as the last two checks expect.
    const model::ASichtbarFeld all(model::VisibSize(4, 2), 0xFF);
    const model::ASichtbarFeld inSight = c.InSight ? HexSet(now, {Here}) : HexSet(now, {});
    const MapChanges m = CompareMaps(&last, all, now, all, inSight);
    EXPECT_FALSE(m.FirstMap);
    EXPECT_EQ(EventsOf(m), c.Events);
    EXPECT_EQ(m.Hexes.size(), c.Hexes);
    // The total adds small hexes and events. For "terrain, and a place appears" that is 1 + 1 = 2.
    EXPECT_EQ(m.ActedOn(), c.Hexes + c.Events.size());
    EXPECT_EQ(m.NewlyExplored, 0u);
    EXPECT_TRUE(m.Forgotten.empty());
  }
}

// A place of one number and name leaves Here for There: one move, told
// where it stands now; anything else is a place gone and one new.
TEST(CompareMaps, APlaceMovedIsOneMoveWhereItStandsNow) {
  using E = PlaceEvent;
  constexpr model::HexRef There{1, 2, 9};
  // Number and Name are those of the place on There this turn, while last turn's is always 7
  // "Burg" on Here. InSight decides whether There may be told at all: with only Here in sight, the
  // place has vanished and nothing says where it went.
  struct Case {
    const char* What;
    uint16_t Number;
    const char* Name;
    std::vector<model::HexRef> InSight;
    std::vector<PlaceEvent> Events;
  } cases[] = {
      {"moved", 7, "Burg", {Here, There}, {E::Moved}},
      {"another number", 8, "Burg", {Here, There}, {E::Vanished, E::Appeared}},
      {"another name", 7, "Feste", {Here, There}, {E::Vanished, E::Appeared}},
      {"gone to a small hex out of sight", 7, "Burg", {Here}, {E::Vanished}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    model::World last = fixture::BlankWorld(4, 2, Land), now = last;
    PutPlace(last, 7, Here.GX, Here.GY, Here.GH, "Burg", model::Burg);
    // The kind becomes Stadt in every case. Kind is no part of what makes it the same place, so
    // the first case is still one move, with no second event for the new kind.
    PutPlace(now, c.Number, There.GX, There.GY, There.GH, c.Name, model::Stadt);
    const model::ASichtbarFeld all(model::VisibSize(4, 2), 0xFF);
    const MapChanges m = CompareMaps(&last, all, now, all, HexSet(now, c.InSight));
    EXPECT_EQ(EventsOf(m), c.Events);
    // Only a move has two positions and two sets of contents to check: Before is what stood on
    // Here last turn, After what stands on There now.
    if (c.Events == std::vector<PlaceEvent>{E::Moved}) {
      EXPECT_EQ(m.Places[0].At, There);
      EXPECT_EQ(m.Places[0].From, Here);
      EXPECT_EQ(m.Places[0].Before.PlaceKind, model::Burg);
      EXPECT_EQ(m.Places[0].After.PlaceKind, model::Stadt);
    }
  }
}

TEST(CompareMaps, FirstExploredAndForgottenByGreatHex) {
  model::World last = fixture::BlankWorld(4, 2, Land), now = last;
  PutPlace(now, 3, 3, 2, 7, "Fremd", model::Burg);
  // Only 1/1:1 is in both this set and the next one, so it must show up in none of the results.
  const model::ASichtbarFeld lastExplored = HexSet(now, {{1, 1, 1}, {1, 1, 2}, {4, 2, 9}});
  // 1/1:2 and 4/2:9 leave the explored set; 2/1 and 3/2 are new, and the
  // place found on 3/2:7 is told as one that appeared.
  const model::ASichtbarFeld explored = HexSet(now, {{1, 1, 1}, {2, 1, 1}, {3, 2, 7}, {3, 2, 8}});
  // This turn's explored set serves as the set in sight too, so the place on 3/2:7 can be seen.
  const MapChanges m = CompareMaps(&last, lastExplored, now, explored, explored);
  // The three are 2/1:1, 3/2:7 and 3/2:8. The last two share a great hex, so the list of new great
  // hexes names 3/2 once.
  EXPECT_EQ(m.NewlyExplored, 3u);
  EXPECT_EQ(m.NewGreatHexes, (std::vector<std::pair<uint8_t, uint8_t>>{{2, 1}, {3, 2}}));
  EXPECT_EQ(m.Forgotten, (std::vector<model::HexRef>{{1, 1, 2}, {4, 2, 9}}));
  EXPECT_EQ(EventsOf(m), std::vector<PlaceEvent>{PlaceEvent::Appeared});
  EXPECT_TRUE(m.Hexes.empty()) << "nothing shown before to differ from";
  EXPECT_EQ(GreatHexesOf(m.Forgotten), (std::vector<std::pair<uint8_t, uint8_t>>{{1, 1}, {4, 2}}));
}

TEST(CompareMaps, WithoutALastMapOnlyTheNewlyExploredCount) {
  model::World now = fixture::BlankWorld(4, 2, Land);
  PutPlace(now, 3, 1, 1, 1, "Da", model::Burg);
  const model::ASichtbarFeld all(model::VisibSize(4, 2), 0xFF), none(model::VisibSize(4, 2), 0);
  // A null last map means there is nothing to compare with. The place "Da" is in sight, yet it is
  // not told as one that appeared, and ActedOn stays 0.
  const MapChanges m = CompareMaps(nullptr, none, now, all, all);
  EXPECT_TRUE(m.FirstMap);
  // All 4 x 2 great hexes with 48 small hexes each, 384 together.
  EXPECT_EQ(m.NewlyExplored, 4u * 2 * 48);
  EXPECT_EQ(m.ActedOn(), 0u);
}

// D's land of last turn on 2/1, each small hex as a case says: what he
// lost out of his sight is told, a place by its name, the land by count.
TEST(LostHoldings, WhatHeNoLongerHoldsOutOfSight) {
  // LastOwner and Owner are the small hex's owners last turn and now. Told is true only where D
  // held it, holds it no longer, and has it explored but not in sight. Changing any one of these
  // makes the row false, and each of the rows not told breaks just one or two of them.
  struct Case {
    const char* What;
    char LastOwner, Owner;
    bool Place, Explored, InSight;
    bool Told;
  } cases[] = {
      {"lost to another", 'D', 'C', false, true, false, true},
      {"lost to nobody", 'D', ' ', false, true, false, true},
      {"his still", 'D', 'D', false, true, false, false},
      {"lost in sight: the comparison tells it", 'D', 'C', false, true, true, false},
      {"never his", 'C', 'E', false, true, false, false},
      {"his place lost", 'D', 'C', true, true, false, true},
      {"taken out of his explored set", 'D', 'C', false, false, false, false},
  };
  // The second world is the full one, with the present owners even where D cannot see them. A
  // player's own map could not show a loss out of his sight.
  model::World last = fixture::BlankWorld(3, 1, Land), full = last;
  std::vector<model::HexRef> explored, inSight, land, places;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    // Small hexes are numbered from 1, so row 0 stands on 2/1:1.
    const model::HexRef at{2, 1, static_cast<uint8_t>(i + 1)};
    model::Cell(last, 2, 1, at.GH).Besitzer = c.LastOwner;
    model::Cell(full, 2, 1, at.GH).Besitzer = c.Owner;
    if (c.Place) {
      PutPlace(last, 4, 2, 1, at.GH, "Hauptort", model::Burg, c.LastOwner);
      PutPlace(full, 4, 2, 1, at.GH, "Hauptort", model::Burg, c.Owner);
    }
    if (c.Explored) explored.push_back(at);
    if (c.InSight) inSight.push_back(at);
    // A lost place goes to its own list and not to the land as well, so one loss is not counted
    // twice. The rows give the land 2/1:1 and 2/1:2 and the place on 2/1:6.
    if (c.Told) (c.Place ? places : land).push_back(at);
  }
  MapChanges m;
  const model::ASichtbarFeld lastExplored(model::VisibSize(3, 1), 0xFF);
  // The losses are added to the MapChanges handed in, which is empty here, so all it holds
  // afterwards comes from this call.
  LostHoldings(m, last, lastExplored, full, HexSet(full, explored), HexSet(full, inSight), 'D');
  EXPECT_EQ(m.LostLand, land);
  // Stops the test if the sizes differ, since the lines below read the first entry.
  ASSERT_EQ(m.Places.size(), places.size());
  EXPECT_EQ(m.Places[0].Event, PlaceEvent::Lost);
  EXPECT_EQ(m.Places[0].At, places[0]);
  EXPECT_EQ(m.Places[0].Before.PlaceName, "Hauptort");
  EXPECT_EQ(m.Places[0].After, ShownContents{}) << "who holds it now is not his to know";
  // Two small hexes of land and one place.
  EXPECT_EQ(m.ActedOn(), 3u);
}

// Last turn was turn 5; what it had in sight then and is out of sight now.
TEST(WentOutOfSight, OnlyWhatLastTurnSawItself) {
  const model::World w = fixture::BlankWorld(4, 2, Land);
  Ledger last = EmptyLedger(4, 2, 5);
  // LastSeen has one entry for each small hex, under the same index as its bit in the sets of
  // sight. The 4 is the width of the world, which the index depends on, so it must match the
  // ledger's.
  auto seen = [&](model::HexRef at, uint16_t turn) {
    last.LastSeen[model::VisibBit(4, at.GX, at.GY, at.GH)] = turn;
  };
  seen({1, 1, 1}, 5);  // seen last turn, out of sight now: told
  seen({3, 2, 4}, 5);  // likewise
  seen({1, 1, 2}, 3);  // remembered already: not told again
  seen({1, 1, 3}, 5);  // in sight again
  seen({1, 1, 4}, 5);  // taken out of the explored set
  seen({1, 1, 5}, 5);  // an ally's sight last turn, never the empire's own
  // The turn alone cannot tell whose sight it was: 1/1:5 has turn 5 like those that are told, and
  // only this bit keeps it out.
  model::SetVisib(last.FromAlly, model::VisibBit(4, 1, 1, 5));
  // 1/1:4 is left out on purpose. It was seen last turn, but a small hex no longer explored is not
  // told as gone out of sight.
  const model::ASichtbarFeld explored =
      HexSet(w, {{1, 1, 1}, {1, 1, 2}, {1, 1, 3}, {1, 1, 5}, {3, 2, 4}});
  const model::ASichtbarFeld inSight = HexSet(w, {{1, 1, 3}});
  EXPECT_EQ(WentOutOfSight(last, explored, inSight),
            (std::vector<model::HexRef>{{1, 1, 1}, {3, 2, 4}}));
  // Turn 0 stands for having no last turn. The entries in LastSeen are untouched, so the turn by
  // itself must empty the result.
  last.Turn = 0;
  EXPECT_TRUE(WentOutOfSight(last, explored, inSight).empty()) << "no last turn";
}

TEST(NextLedger, InSightIsThisTurnTheRestKeepsItsTurnTheUnexploredNone) {
  const model::World w = fixture::BlankWorld(1, 1, Land);
  // LastSeen and FromAlly are the old entry, WantSeen and WantAlly the new one. The empire's own
  // sight writes turn 7 and clears the ally's mark; a small hex merely explored keeps both as they
  // were; one no longer explored loses both.
  struct Case {
    const char* What;
    uint16_t LastSeen;
    bool FromAlly, InSight, Explored;
    uint16_t WantSeen;
    bool WantAlly;
  } cases[] = {
      {"in sight", 3, false, true, true, 7, false},
      {"seen again after an ally showed it", 3, true, true, true, 7, false},
      {"remembered", 3, false, false, true, 3, false},
      {"still only an ally's", 3, true, false, true, 3, true},
      {"forgotten", 3, true, false, false, 0, false},
      {"never seen", 0, false, false, false, 0, false},
  };
  Ledger last = EmptyLedger(1, 1, 6);
  std::vector<model::HexRef> inSight, explored;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    const model::HexRef at{1, 1, static_cast<uint8_t>(i + 1)};
    // In a world of one great hex, small hex i + 1 has index i, so the row number can be used
    // directly here and in the checks below.
    last.LastSeen[i] = c.LastSeen;
    if (c.FromAlly) model::SetVisib(last.FromAlly, i);
    if (c.InSight) inSight.push_back(at);
    if (c.Explored) explored.push_back(at);
  }
  const Ledger next = NextLedger(last, 7, HexSet(w, inSight), HexSet(w, explored));
  EXPECT_EQ(next.Turn, 7);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].What);
    EXPECT_EQ(next.LastSeen[i], cases[i].WantSeen);
    EXPECT_EQ(model::TestVisib(next.FromAlly, i), cases[i].WantAlly);
  }
}

}  // namespace
}  // namespace rules
