// The pieces of a player's memory: small hexes shown from another map with
// their places, the reach of a sighting, the ledger's file, the turn's
// number.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "geometry/map_check.h"
#include "rules/ledger.h"
#include "rules/shown_from.h"
#include "rules/sightings.h"
#include "rules/turn_number.h"
#include "support/map_fixture.h"

namespace rules {
namespace {

constexpr uint8_t Land = 0x25;

using fixture::PutPlace;

// Small hex 2/1:9 comes before 3/1:5 in the list, yet Damals gets number 2, which Zerstört on
// 3/1:5 gives up. So the places on the listed small hexes go before a number is drawn; in a single
// pass Damals would get 3. Vier stays 4 although 3 is free, as a new number is drawn only on a
// clash.
TEST(ShowFrom, APlaceKeepsItsNumberUnlessAShownPlaceHasIt) {
  model::World now = fixture::BlankWorld(4, 2, Land), last = now;
  PutPlace(now, 1, 1, 1, 1, "Jetzt");                       // in sight, holds number 1
  PutPlace(now, 2, 3, 1, 5, "Zerstört");                    // stands where memory shows none
  // Writes the whole word with place number 0, so it has to come before PutPlace, which enters
  // number 1 in the same word.
  model::Cell(last, 2, 1, 9).Orte = model::OrteWord(0, 3);  // a mine under it
  PutPlace(last, 1, 2, 1, 9, "Damals");                     // remembered, its number taken
  PutPlace(last, 4, 2, 1, 10, "Vier");                      // remembered, its number free
  model::Cell(last, 2, 1, 9).Besitzer = 'C';
  const model::World full = now;
  ShowFrom(now, last, {{2, 1, 9}, {2, 1, 10}, {3, 1, 5}}, full, 'A');
  EXPECT_EQ(now.Orte[1].Name, "Jetzt");
  EXPECT_EQ(now.Orte[2].Name, "Damals") << "the lowest free number";
  EXPECT_EQ(now.Orte[4].Name, "Vier");
  EXPECT_EQ(now.Orte[3].OrtType, 0);
  EXPECT_EQ(model::PlaceNumber(model::Cell(now, 2, 1, 9).Orte), 2);
  EXPECT_EQ(model::MineCode(model::Cell(now, 2, 1, 9).Orte), 3);
  EXPECT_EQ(model::Cell(now, 2, 1, 9).Besitzer, 'C');
  EXPECT_EQ(model::Cell(now, 3, 1, 5).Orte, 0) << "memory shows no place there";
  EXPECT_EQ(geometry::CheckWorld(now), std::vector<geometry::MapFinding>{});
}

TEST(ShowFrom, WithoutAFreeNumberTheSmallHexShowsNoPlace) {
  model::World now = fixture::BlankWorld(42, 27, Land), last = fixture::BlankWorld(42, 27, Land);
  // The remainder gives the column and the quotient the row, so no two places share a great hex:
  // 41 stands on 42/1, 42 on 1/2. All stand on small hex 1, which leaves 30/20:30 free.
  for (int p = 1; p <= model::Places; ++p)
    PutPlace(now, p, 1 + p % 42, 1 + p / 42, 1, "Ort " + std::to_string(p));
  PutPlace(last, 5, 30, 20, 30, "Zu viel");
  const model::World full = now;
  ShowFrom(now, last, {{30, 20, 30}}, full, 'A');
  EXPECT_EQ(model::PlaceNumber(model::Cell(now, 30, 20, 30).Orte), 0);
  // The remembered place also had number 5; it must not push out the record that holds it.
  EXPECT_EQ(now.Orte[5].Name, "Ort 5");
}

// A full reach of radius r counts 1 + 3r(r + 1) small hexes, so 19 for 2 and 37 for 3, also across
// the world's edge. The tiny world has only 2 * 48 = 96, and radius 10 meets many of them by
// several ways.
TEST(Sightings, TheReachWrapsAndCountsEachSmallHexOnce) {
  const model::World big = fixture::WorldOfSize(20, 10), tiny = fixture::WorldOfSize(2, 1);
  struct Case {
    const model::World* W;
    model::HexRef At;
    int Radius;
    std::size_t Count;
  } cases[] = {
      {&big, {5, 5, 23}, 0, 1}, {&big, {5, 5, 23}, 1, 7},    {&big, {5, 5, 23}, 2, 19},
      {&big, {1, 1, 1}, 2, 19}, {&big, {20, 10, 48}, 3, 37}, {&tiny, {1, 1, 1}, 10, 96},
  };
  for (const Case& c : cases) {
    const std::vector<model::HexRef> found = HexesWithin(*c.W, c.At, c.Radius);
    std::set<int> distinct;
    // Each part fits in 8 bits, so the packed number is different for each small hex.
    for (model::HexRef h : found) distinct.insert(h.GX << 16 | h.GY << 8 | h.GH);
    EXPECT_EQ(found.size(), c.Count) << c.Radius;
    EXPECT_EQ(distinct.size(), found.size());
    EXPECT_EQ(found.front(), c.At);
  }
}

TEST(Ledger, ItsFileComesBackAndAnAllyMarkNeedsASeenTurn) {
  Ledger l = EmptyLedger(2, 1, 7);
  l.LastSeen[0] = 7;
  l.LastSeen[95] = 3;
  // Byte 11, bit 7 is index 11 * 8 + 7 = 95, the same small hex as LastSeen[95].
  l.FromAlly[11] = 0x80;  // small hex 96
  std::vector<uint8_t> bytes = EncodeLedger(l);
  ASSERT_EQ(bytes.size(), LedgerSize(2, 1));
  Ledger back;
  ASSERT_EQ(DecodeLedger(bytes, 2, 1, back), LedgerFault::None);
  EXPECT_EQ(back.Turn, 7);
  EXPECT_EQ(back.LastSeen, l.LastSeen);
  EXPECT_EQ(back.FromAlly, l.FromAlly);
  // The turns follow 10 bytes of header, two bytes each with the low one first. This clears the 3
  // of index 95 while its ally mark stays.
  bytes[10 + 2 * 95] = 0;
  EXPECT_EQ(DecodeLedger(bytes, 2, 1, back), LedgerFault::Damaged);
  // A header with nothing after it still gives OtherVersion, so the version is judged before the
  // length.
  EXPECT_EQ(DecodeLedger({'T', 'C', 'S', 'N', 2, 2, 1, 0, 7, 0}, 2, 1, back),
            LedgerFault::OtherVersion);
  EXPECT_EQ(DecodeLedger({'T', 'C', 'S'}, 2, 1, back), LedgerFault::NotALedger);
}

// The turn is one past the highest ledger: 4 and 6 give 7. Files without a ledger count as turn 1
// and mark the game as old, so the next is 2, and a given 1 is refused. After 65535 no turn
// follows, but a given number is taken even when it is lower than a ledger's.
TEST(TurnNumber, GivenOrAfterTheLedgersOrSecondForAGameWithAPast) {
  using P = PreviousFiles;
  struct Case {
    std::optional<int> Given;
    std::vector<PreviousFiles> Previous;
    TurnNumberFault Fault;
    int Turn;
    bool Old;
  } cases[] = {
      {std::nullopt, {}, TurnNumberFault::None, 1, false},
      {std::nullopt, {P{false, {}}}, TurnNumberFault::None, 1, false},
      {std::nullopt, {P{true, 4}, P{true, 6}, P{false, {}}}, TurnNumberFault::None, 7, false},
      {std::nullopt, {P{true, {}}}, TurnNumberFault::None, 2, true},
      {std::nullopt, {P{true, 3}, P{true, {}}}, TurnNumberFault::None, 4, true},
      {9, {P{true, {}}}, TurnNumberFault::None, 9, true},
      {1, {P{true, {}}}, TurnNumberFault::TooLowForOld, 0, false},
      {std::nullopt, {P{true, 65535}}, TurnNumberFault::LastTurnPassed, 0, false},
      {12, {P{true, 65535}}, TurnNumberFault::None, 12, false},
  };
  for (const Case& c : cases) {
    TurnNumber n{0, false};
    EXPECT_EQ(ChooseTurnNumber(c.Given, c.Previous, n), c.Fault);
    // On a fault the turn and the mark in the table are only fillers and are not compared.
    if (c.Fault == TurnNumberFault::None) {
      EXPECT_EQ(n.Turn, c.Turn);
      EXPECT_EQ(n.OldGame, c.Old);
    }
  }
}

}  // namespace
}  // namespace rules
