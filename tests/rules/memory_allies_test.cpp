// What a player's map shows beyond his sight: remembered small hexes and
// their age marks, what an ally's map adds, and the figures counted once
// both are in.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/terrain_catalogue.h"
#include "rules/alliance.h"
#include "rules/empire_figures.h"
#include "rules/game_turn.h"
#include "rules/ledger.h"
#include "rules/remembered.h"
#include "support/map_fixture.h"

namespace rules {
namespace {

using fixture::HexSet;
using fixture::PutPlace;

// The two codes differ so that a cell tells its source: where both are used, the present map has
// Land and the remembered view has Hills, and a check on Terrain shows which of the two was taken.
constexpr uint8_t Land = 0x25, Hills = 0x26;

// The one index of a small hex into the visibility sets, and equally into the per-hex LastSeen and
// Marks; it depends on the width of the world, so w must have the size the sets were made for.
std::size_t Bit(const model::World& w, model::HexRef at) {
  return model::VisibBit(w.MapXSize, at.GX, at.GY, at.GH);
}

// Last turn's map shows 2/1 as hills owned by whoever each case names;
// this turn 2/1:1..6 are explored, only 2/1:1 in sight.
TEST(RememberHexes, OutOfSightShowsLastTurnsMapButNeverTheOwnLetterOnLostLand) {
  // Each case gives one small hex its owner last turn and its owner on the full map now;
  // Remembered says whether it must be in the returned list, Shown which letter the player's map
  // must end up with.
  struct Case {
    const char* What;
    uint8_t GH;
    char LastOwner, FullOwner;
    bool Remembered;
    char Shown;
  } cases[] = {
      {"in sight: the present map", 1, 'A', 'C', false, 'C'},
      {"lost land: no owner", 2, 'A', 'C', true, ' '},
      {"lost to nobody: no owner", 3, 'A', ' ', true, ' '},
      {"his still: his letter", 4, 'A', 'A', true, 'A'},
      {"another empire's: as last seen", 5, 'C', ' ', true, 'C'},
      {"never shown last turn", 6, ' ', 'C', false, 'C'},
  };
  model::World full = fixture::BlankWorld(3, 1, Land);
  model::World last = fixture::BlankWorld(3, 1, Land);
  std::vector<model::HexRef> explored;
  for (const Case& c : cases) {
    const model::HexRef at{2, 1, c.GH};
    explored.push_back(at);
    model::Cell(full, 2, 1, c.GH).Besitzer = c.FullOwner;
    model::HexFeld& before = model::Cell(last, 2, 1, c.GH);
    before = {Hills, 0, 0, 0, 0, c.LastOwner};
    // Small hex 6 is explored and out of sight like 2 to 5, but last turn's map has nothing to
    // show for it, so the present cell must stay: Land with owner C, and no entry in the list.
    if (c.GH == 6) before.Terrain = model::Unexplored;
  }
  // RememberHexes writes into now, so the full map goes in a second time as an untouched copy to
  // compare owners with. Small hex 2 was A's last turn and is C's on full, hence the blank; small
  // hex 4 is A's on both, hence his letter.
  model::World now = full;
  const std::vector<model::HexRef> remembered =
      RememberHexes(now, last, HexSet(full, explored), HexSet(full, {{2, 1, 1}}), full, 'A');
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    const model::HexRef at{2, 1, c.GH};
    const bool listed = std::find(remembered.begin(), remembered.end(), at) != remembered.end();
    EXPECT_EQ(listed, c.Remembered);
    EXPECT_EQ(model::Cell(now, 2, 1, c.GH).Besitzer, c.Shown);
    // The terrain is checked apart from the owner because the owner may be blanked while the rest
    // of the cell still comes from last turn: small hex 2 shows Hills with no owner.
    EXPECT_EQ(model::Cell(now, 2, 1, c.GH).Terrain, c.Remembered ? Hills : Land);
  }
}

// The letter rule for places, as for land: Verloren was A's and is B's now, so it shows no owner;
// Gehalten is A's on both maps; Fremd is gone from the full map but still shows C, as last seen.
TEST(RememberHexes, ARememberedPlaceShowsTheOwnLetterOnlyWhereItIsHisNow) {
  model::World full = fixture::BlankWorld(3, 1, Land), last = full;
  PutPlace(last, 1, 2, 1, 1, "Verloren", model::Burg, 'A');
  PutPlace(last, 2, 2, 1, 2, "Gehalten", model::Burg, 'A');
  PutPlace(last, 3, 2, 1, 3, "Fremd", model::Burg, 'C');
  PutPlace(full, 1, 2, 1, 1, "Verloren", model::Burg, 'B');
  PutPlace(full, 2, 2, 1, 2, "Gehalten", model::Burg, 'A');
  model::World now = full;
  // With nothing in sight, the three explored small hexes must be filled from last turn's map.
  const model::ASichtbarFeld explored = HexSet(full, {{2, 1, 1}, {2, 1, 2}, {2, 1, 3}});
  RememberHexes(now, last, explored, HexSet(full, {}), full, 'A');
  // Searches by name, so the check does not rest on the number a remembered place has on the
  // player's map. A place that is not found gives '?', which matches neither an owner's letter nor
  // the blank expected for Verloren.
  auto ownerOf = [&](const char* name) {
    for (int p = 1; p <= model::Places; ++p)
      if (now.Orte[p].OrtType != 0 && now.Orte[p].Name == name) return now.Orte[p].Besitzer;
    return '?';
  };
  EXPECT_EQ(ownerOf("Verloren"), ' ');
  EXPECT_EQ(ownerOf("Gehalten"), 'A');
  EXPECT_EQ(ownerOf("Fremd"), 'C');
}

// A 6 x 1 world: A holds 1/1, B holds 4/1; last turn was turn 3.
struct Game {
  model::World Full = fixture::BlankWorld(6, 1, Land);
  Game() {
    // Each empire owns the whole great hex, 48 small hexes, the figure the count of holdings
    // further down starts from.
    for (int gh = 1; gh <= 48; ++gh) {
      model::Cell(Full, 1, 1, gh).Besitzer = 'A';
      model::Cell(Full, 4, 1, gh).Besitzer = 'B';
    }
  }
  // A history for playing turn 4 with nothing explored and a ledger of turn 3. Its sets are sized
  // for 6 x 1 and must change with Full. LastMap stays as constructed; a test that needs
  // remembered land sets it.
  EmpireHistory NothingYet() const {
    EmpireHistory h;
    h.Explored = model::ASichtbarFeld(model::VisibSize(6, 1), 0);
    h.Seen = EmptyLedger(6, 1, 3);
    return h;
  }
};

// Turn 4 stops remembering: each small hex of 3/1 as a case says.
TEST(DropMemory, WhatShowsThePresentInsteadOfMemoryCountsAsSeenNow) {
  // A small hex is dropped from memory when it was explored last turn, still is, is out of sight
  // and was shown on last turn's map; the last three cases each break at least one of these.
  // FromAlly does not stop the drop, but its mark must go.
  struct Case {
    const char* What;
    bool LastExplored, Explored, InSight, ShownLastTurn, FromAlly;
    bool Dropped;
  } cases[] = {
      {"remembered until now", true, true, false, true, false, true},
      {"known from an ally until now", true, true, false, true, true, true},
      {"in sight", true, true, true, true, false, false},
      {"first explored now", false, true, false, false, false, false},
      {"taken out of the explored set", true, false, false, true, false, false},
  };
  const Game g;
  model::World last = g.Full;
  Ledger seen = EmptyLedger(6, 1, 4);
  std::vector<model::HexRef> lastExplored, explored, inSight, dropped;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    // The position in the table gives the small hex, so the first case is 3/1:1 and the fifth
    // 3/1:5; the checks below find them again the same way.
    const model::HexRef at{3, 1, static_cast<uint8_t>(i + 1)};
    const std::size_t n = Bit(g.Full, at);
    if (c.LastExplored) lastExplored.push_back(at);
    if (c.Explored) explored.push_back(at);
    if (c.InSight) inSight.push_back(at);
    if (!c.ShownLastTurn) model::Cell(last, 3, 1, at.GH).Terrain = model::Unexplored;
    if (c.FromAlly) model::SetVisib(seen.FromAlly, n);
    // Starting values that let a change be told apart: 2 for explored but out of sight, 4 for in
    // sight, 0 for not explored. A dropped small hex must go from 2 to 4, while the one first
    // explored now keeps its 2.
    seen.LastSeen[n] = c.InSight ? 4 : c.Explored ? 2 : 0;
    if (c.Dropped) dropped.push_back(at);
  }
  // The lists are compared in order, so DropMemory has to return the small hexes ascending: 3/1:1,
  // then 3/1:2.
  EXPECT_EQ(DropMemory(seen, last, HexSet(g.Full, lastExplored), HexSet(g.Full, explored),
                       HexSet(g.Full, inSight)),
            dropped);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.What);
    const std::size_t n = Bit(g.Full, {3, 1, static_cast<uint8_t>(i + 1)});
    EXPECT_EQ(seen.LastSeen[n], c.Dropped || c.InSight ? 4 : c.Explored ? 2 : 0);
    EXPECT_EQ(model::TestVisib(seen.FromAlly, n), c.FromAlly && !c.Dropped);
  }
}

TEST(PlayEmpireTurn, AgeMarksSayHowLongAgoARememberedSmallHexWasSeen) {
  const Game g;
  EmpireHistory h = g.NothingYet();
  model::World last = g.Full;
  // The age is the turn played less LastSeen: 4 - 3 = 1 and 4 - 2 = 2 are Recent, 4 - 1 = 3 is
  // Old, so the cases sit on both sides of the limit.
  struct Case {
    uint8_t GH;
    uint16_t LastSeen;
    model::AgeMark Mark;
  } cases[] = {
      {1, 3, model::AgeMark::Recent},  // one turn ago
      {2, 2, model::AgeMark::Recent},  // two
      {3, 1, model::AgeMark::Old},     // three
  };
  for (const Case& c : cases) {
    // To be remembered, a small hex has to be in the explored set as well as on the last map;
    // LastSeen then supplies its age.
    model::SetVisib(h.Explored, Bit(g.Full, {3, 1, c.GH}));
    h.Seen.LastSeen[Bit(g.Full, {3, 1, c.GH})] = c.LastSeen;
  }
  h.LastMap = last;
  const EmpireTurn t = PlayEmpireTurn(g.Full, 'A', {4, true}, std::move(h), {});
  ASSERT_EQ(t.Remembered.size(), std::size(cases));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.GH);
    EXPECT_EQ(t.Marks[Bit(g.Full, {3, 1, c.GH})], c.Mark);
  }
  EXPECT_EQ(t.Marks[Bit(g.Full, {1, 1, 1})], model::AgeMark::None) << "in sight";
}

// The shares form a chain from A to B to C. If B's map were read for C after A's had been added to
// it, A's small hexes would reach C too.
TEST(ShareMaps, TheAllyGetsWhatTheSharersOwnMapShowsAndNothingPassedOn) {
  const Game g;
  std::vector<EmpireTurn> turns;
  for (char k : std::string("ABC"))
    turns.push_back(PlayEmpireTurn(g.Full, k, {4, false}, g.NothingYet(), {}));
  // References into the vector: ShareMaps changes the turns in place, so a, b and c show the
  // result, and turns must not grow while they are in use.
  EmpireTurn &a = turns[0], &b = turns[1], &c = turns[2];
  // What A's map shows of a small hex of B's own, as if from memory.
  model::Cell(a.PlayerMap, 1, 1, 1).Besitzer = 'B';
  // Copied before sharing, since b.Visibility grows. The sums below also rely on A and B seeing no
  // small hex in common and on C, who holds no land, seeing nothing himself.
  const model::ASichtbarFeld aOwn = a.Visibility, bOwn = b.Visibility;
  const std::size_t aHexes = model::CountVisib(aOwn), bHexes = model::CountVisib(bOwn);
  ASSERT_GT(aHexes, 0u);
  a.Seen.LastSeen[Bit(g.Full, {1, 1, 2})] = 4;

  ShareMaps(turns, {{'A', 'B'}, {'B', 'C'}}, g.Full);
  EXPECT_EQ(model::CountVisib(b.Visibility), aHexes + bHexes);
  EXPECT_EQ(model::CountVisib(c.Visibility), bHexes) << "B passes on only its own map";
  ASSERT_EQ(b.Changes.FromAllies.size(), 1u);
  EXPECT_EQ(b.Changes.FromAllies[0].Ally, 'A');
  EXPECT_EQ(b.Changes.FromAllies[0].SmallHexes, aHexes);
  EXPECT_EQ(b.Changes.FromAllyHexes(), aHexes);
  EXPECT_EQ(b.Changes.ActedOn(), 0u) << "an ally's small hexes are a figure of their own";
  const std::size_t shared = Bit(g.Full, {1, 1, 2});
  EXPECT_EQ(b.Seen.LastSeen[shared], 4);
  EXPECT_TRUE(model::TestVisib(b.Seen.FromAlly, shared));
  EXPECT_FALSE(model::TestVisib(b.Seen.FromAlly, Bit(g.Full, {4, 1, 1})));
  EXPECT_EQ(b.Marks[shared], model::AgeMark::Ally);
  EXPECT_EQ(model::Cell(b.PlayerMap, 1, 1, 2).Besitzer, 'A');
  // A's map was made to show B's letter here, but on the full map the small hex is A's. Copying it
  // as it stands would tell B he owns it, so the owner is blanked; 1/1:2 beside it keeps its A.
  EXPECT_EQ(model::Cell(b.PlayerMap, 1, 1, 1).Besitzer, ' ')
      << "B's own letter where the full map gives him nothing";
  EXPECT_EQ(a.Visibility, aOwn) << "the sharer's map stays its own";
}

// A small hex the receiver sees himself stays his own: an ally's older
// view of it replaces nothing and is no figure of the ally's.
TEST(ShareMaps, WhatTheReceiverSeesHimselfStaysHisOwn) {
  const Game g;
  std::vector<EmpireTurn> turns;
  for (char k : std::string("AB"))
    turns.push_back(PlayEmpireTurn(g.Full, k, {4, false}, g.NothingYet(), {}));
  EmpireTurn &a = turns[0], &b = turns[1];
  const std::size_t both = Bit(g.Full, {4, 1, 1});
  ASSERT_TRUE(model::TestVisib(b.Visibility, both));
  model::SetVisib(a.Visibility, both);  // A's map shows it too, as it was long ago
  a.Seen.LastSeen[both] = 2;
  // Terrain and owner both differ from B's own view, so a copy from A's map could not go
  // unnoticed.
  model::Cell(a.PlayerMap, 4, 1, 1) = {Hills, 0, 0, 0, 0, 'C'};
  const model::HexFeld own = model::Cell(b.PlayerMap, 4, 1, 1);
  // One less than A's map shows, because the small hex B sees himself must not count as A's gift.
  const std::size_t aOnly = model::CountVisib(a.Visibility) - 1;

  ShareMaps(turns, {{'A', 'B'}}, g.Full);
  EXPECT_EQ(model::Cell(b.PlayerMap, 4, 1, 1), own);
  EXPECT_EQ(b.Seen.LastSeen[both], 4);
  EXPECT_FALSE(model::TestVisib(b.Seen.FromAlly, both));
  EXPECT_TRUE(b.Marks.empty() || b.Marks[both] == model::AgeMark::None);
  EXPECT_EQ(b.Changes.FromAllyHexes(), aOnly);
}

// Every turn a share is given, the ally's map replaces what the receiver
// only remembers of a small hex, unless he saw it later himself; a small
// hex concealed from him stays unknown.  1/1:1 is A's land, in A's sight
// (seen in turn 4 unless a case says otherwise), out of B's.
TEST(ShareMaps, TheAllysMapReplacesTheReceiversMemoryButNotAConceal) {
  // The later sighting wins: 4 against 3 replaces, 2 against 3 does not. On a tie, 3 against 3,
  // B's own memory stays, but a view he had from the ally is renewed.
  struct Case {
    const char* What;
    uint16_t AllySeen, OwnSeen;  // 0: B has not explored it
    bool OwnFromAlly, Concealed;
    bool Replaced;
  } cases[] = {
      {"known from the ally before, seen by him since", 4, 2, true, false, true},
      {"remembered, the ally saw it later", 4, 3, false, false, true},
      {"remembered, the ally saw it as late", 3, 3, false, false, false},
      {"known from the ally as late", 3, 3, true, false, true},
      {"remembered, the ally saw it earlier", 2, 3, false, false, false},
      {"concealed from him this turn", 4, 0, false, true, false},
  };
  const Game g;
  const model::HexRef at{1, 1, 1};
  const std::size_t n = Bit(g.Full, at);
  const model::HexFeld memory{Hills, 0, 0, 0, 0, ' '};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    std::vector<EmpireTurn> turns;
    for (char k : std::string("AB"))
      turns.push_back(PlayEmpireTurn(g.Full, k, {4, true}, g.NothingYet(), {}));
    EmpireTurn &a = turns[0], &b = turns[1];
    // The cases need 1/1:1 in A's sight and unknown to B; if sight ranges changed, the test stops
    // here instead of passing for the wrong reason.
    ASSERT_TRUE(model::TestVisib(a.InSight, n));
    ASSERT_FALSE(model::TestVisib(b.Visibility, n));
    a.Seen.LastSeen[n] = c.AllySeen;
    if (c.OwnSeen > 0) {
      model::SetVisib(b.Visibility, n);
      b.Seen.LastSeen[n] = c.OwnSeen;
      if (c.OwnFromAlly) model::SetVisib(b.Seen.FromAlly, n);
      model::Cell(b.PlayerMap, 1, 1, 1) = memory;
      // The small hex is entered in both lists, as if B had just lost sight of it, so that a
      // replacement can be seen to take it out of each.
      b.Remembered = {at};
      b.Changes.OutOfSight = {at};
    } else {
      // Concealed but not explored: B's visibility bit stays unset, and the share must not set it
      // although A saw the small hex this turn.
      model::SetVisib(b.Concealed, n);
    }
    const model::HexFeld before = model::Cell(b.PlayerMap, 1, 1, 1);

    ShareMaps(turns, {{'A', 'B'}}, g.Full);
    const model::HexFeld& shown = model::Cell(b.PlayerMap, 1, 1, 1);
    if (c.Replaced) {
      // The cell can be compared whole because its owner is A; the blanking of the receiver's own
      // letter does not come into play.
      EXPECT_EQ(shown, model::Cell(a.PlayerMap, 1, 1, 1));
      EXPECT_EQ(b.Seen.LastSeen[n], c.AllySeen);
      EXPECT_TRUE(model::TestVisib(b.Seen.FromAlly, n));
      EXPECT_EQ(b.Marks[n], model::AgeMark::Ally);
      EXPECT_TRUE(b.Remembered.empty()) << "from the ally, no longer remembered";
      EXPECT_TRUE(b.Changes.OutOfSight.empty()) << "told once, as from the ally";
    } else {
      EXPECT_EQ(shown, before);
      EXPECT_EQ(b.Seen.LastSeen[n], c.OwnSeen);
      EXPECT_EQ(model::TestVisib(b.Visibility, n), !c.Concealed);
      EXPECT_EQ(b.Remembered.size(), c.Concealed ? 0u : 1u);
    }
    // The other small hexes of A's map are new to B in each case, hence the count less one; 1/1:1
    // is added only when A's view replaced B's, even though B knew it before.
    EXPECT_EQ(b.Changes.FromAllyHexes(),
              model::CountVisib(a.Visibility) - 1 + (c.Replaced ? 1 : 0));
  }
}

TEST(CountFigures, CountedOnThePlayersMapWithTheFullMapsBeside) {
  Game g;
  PutPlace(g.Full, 1, 1, 1, 5, "Heim", model::Burg, 'A');
  PutPlace(g.Full, 2, 6, 1, 40, "Fern", model::Burg, 'A');    // where A has not been
  model::Cell(g.Full, 1, 1, 6).Orte = model::OrteWord(0, 4);  // a mine on A's land
  // Hides 1/1:7, one of A's own small hexes, from A, so that his map and the full map give
  // different holdings.
  const std::vector<Sighting> conceal{{'A', {1, 1, 7}, 0, true}};
  std::vector<EmpireTurn> turns;
  for (char k : std::string("AB"))
    turns.push_back(PlayEmpireTurn(g.Full, k, {4, false}, g.NothingYet(), conceal));
  ShareMaps(turns, {{'B', 'A'}}, g.Full);
  const EmpireTurn& a = turns[0];
  const EmpireFigures f = CountFigures(a, g.Full);
  EXPECT_EQ(f.WorldHexes, 6u * 48);
  EXPECT_EQ(f.Explored, model::CountVisib(a.Visibility));
  EXPECT_EQ(f.FromAllies, model::CountVisib(turns[1].Visibility));
  // Sight and the ally's share add up without overlap, since nothing was explored earlier and B
  // sees none of what A sees.
  EXPECT_EQ(f.Explored, model::CountVisib(a.InSight) + f.FromAllies);
  EXPECT_EQ(f.InSight, model::CountVisib(a.InSight));
  // Small hexes, places and mines in that order: 48 less the concealed one is 47, Heim is the one
  // place, and the mine on 1/1:6 is in sight. The full map has the 48 and Fern as second place.
  EXPECT_EQ(f.Own, (Holdings{47, 1, 1})) << "the concealed small hex and the far place are not his";
  EXPECT_EQ(f.OnFullMap, (Holdings{48, 2, 1}));
  EXPECT_EQ(f.Stats.Places, std::vector<int>{1});
  EXPECT_EQ(f.Changes, a.Changes.ActedOn());
  EXPECT_EQ(f.FirstExplored, a.Changes.NewlyExplored);
}

}  // namespace
}  // namespace rules
