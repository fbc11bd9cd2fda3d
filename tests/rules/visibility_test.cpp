/*
 * Checks the view a player has of a world and the bitmap that records what is explored. StateOver
 * sets the full map aside in OrigMap and turns the world's own cells into the working map, so
 * owners and copies for comparison must be made before it. Toggles and propagation then change
 * bits and cells together. Undo and redo restore the cells alone, and MatchVisibility has to bring
 * the bits after them. ReturnFullMap ends the cycle by putting the full map back into the world.
 */
#include "rules/visibility.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "geometry/hex_neighbours.h"
#include "rules/undo.h"
#include "support/map_fixture.h"
#include "support/world_hexes.h"

namespace rules {
namespace {

using Hex = std::tuple<int, int, int>;  // GX, GY, GH

constexpr char Empire = 'K';

std::string Name(const Hex& h) {
  return "(" + std::to_string(std::get<0>(h)) + "," + std::to_string(std::get<1>(h)) + ":" +
         std::to_string(std::get<2>(h)) + ")";
}

// A world whose small hexes differ in every field, owned by nobody unless a
// test says so.
model::World FullMap(uint8_t x, uint8_t y) {
  // The pattern may use the empire's letter too. It is cleared here, so that propagation starts
  // only from small hexes a test has given to the empire; other owners stay.
  model::World w = fixture::PatternedWorld(x, y);
  for (auto& block : w.Map)
    for (auto& h : block.Map) h.Besitzer = h.Besitzer == Empire ? ' ' : h.Besitzer;
  return w;
}

// The generator's state over world w with the given bitmap (all clear when
// none), the working map built.
PlayerMapState StateOver(model::World& w, ASichtbarFeld bits = {}) {
  // The state works on w itself and not on a copy, so w must outlive it, and tests may read either
  // one.
  PlayerMapState s{w, {}, {}, Empire};
  s.VisibMap = bits.empty() ? ASichtbarFeld(VisibSize(w.MapXSize, w.MapYSize), 0) : bits;
  BuildWorkingMap(s);
  return s;
}

bool BitSet(const PlayerMapState& s, int gx, int gy, int gh) {
  // Bits count from 0 and the lowest bit of a byte comes first. In a world 16 wide, 15/2:10 is bit
  // 30 * 48 + 9 = 1449, which is byte 181, bit 1.
  std::size_t n = VisibBit(s.Map.MapXSize, gx, gy, gh);
  return (s.VisibMap[n / 8] >> (n % 8)) & 1;
}

// Reads the bits alone. Whether the cells agree with them is left to ExpectInvariant.
std::set<Hex> Revealed(const PlayerMapState& s) {
  std::set<Hex> out;
  for (int gx = 1; gx <= s.Map.MapXSize; ++gx)
    for (int gy = 1; gy <= s.Map.MapYSize; ++gy)
      for (int gh = 1; gh <= model::SmallHexes; ++gh)
        if (BitSet(s, gx, gy, gh)) out.insert({gx, gy, gh});
  return out;
}

std::set<Hex> WithinTwo(const model::World& w, const std::vector<Hex>& starts) {
  return fixture::SmallHexesWithin(w, starts, 2);
}

// The working map shows the full map exactly where the bit is set (owners
// as the player is shown them), and the hidden terrain elsewhere.
void ExpectInvariant(const PlayerMapState& s) {
  for (int gx = 1; gx <= s.Map.MapXSize; ++gx)
    for (int gy = 1; gy <= s.Map.MapYSize; ++gy)
      for (int gh = 1; gh <= model::SmallHexes; ++gh) {
        // One address serves both maps, as the working map keeps the blocks and the order of the
        // full one.
        model::CellAddress a = model::Address(s.Map, gx, gy, gh);
        const model::HexFeld& orig = s.OrigMap[a.Karte].Map[a.Start];
        const model::HexFeld& shown = s.Map.Map[a.Karte].Map[a.Start];
        const model::HexFeld expected =
            BitSet(s, gx, gy, gh) ? ShownHex(orig) : HiddenHex(orig.Terrain);
        // The assertion leaves this helper at the first difference, so one fault does not fill the
        // log; the calling test still goes on.
        ASSERT_EQ(shown, expected) << Name({gx, gy, gh});
      }
}

// The bit is ((gy - 1) * width + gx - 1) * 48 + gh - 1. The blocks in which the cells are stored
// play no part in it.
TEST(VisibilityBitmap, GreatHexesRowByRowOverTheWholeWorld) {
  struct Case {
    int mapXSize, gx, gy, gh;
    std::size_t bit;
  };
  const Case cases[] = {
      {16, 1, 1, 1, 0},
      {16, 1, 1, 48, 47},
      {16, 2, 1, 1, 48},
      {16, 15, 1, 1, 14 * 48},  // the next block's first column follows in the same row
      {16, 1, 2, 1, 16 * 48},
      {16, 16, 10, 48, (9 * 16 + 15) * 48 + 47},
      {42, 42, 27, 48, 42 * 27 * 48 - 1},
      {2, 2, 1, 9, 48 + 8},
  };
  for (const Case& c : cases)
    EXPECT_EQ(VisibBit(c.mapXSize, c.gx, c.gy, c.gh), c.bit)
        << c.mapXSize << " wide, " << Name({c.gx, c.gy, c.gh});
  // The 48 bits of a great hex fill 6 whole bytes, so 42 * 27 * 6 = 6804 and no byte is shared by
  // two great hexes.
  EXPECT_EQ(VisibSize(42, 27), 6804u);
  EXPECT_EQ(VisibSize(2, 1), 12u);
}

TEST(VisibilityBitmap, RevealSetsTheDocumentedBitOfItsGreatHexBytes) {
  model::World w = FullMap(16, 10);
  PlayerMapState s = StateOver(w);
  // Small hex 10 of great hex (15, 2): great hex number 16 + 14, byte 1, bit 1.
  model::CellAddress a = model::Address(w, 15, 2, 10);
  RevealHex(s, a.Karte, a.Start);
  // Every byte is compared, so a bit set in a wrong place shows as well as a missing one.
  for (std::size_t i = 0; i < s.VisibMap.size(); ++i)
    EXPECT_EQ(s.VisibMap[i], i == (16 + 14) * 6 + 1 ? 0x02 : 0x00) << "byte " << i;
}

TEST(WorkingMap, ShowsExploredHexesInFullAndOnlyTheTerrainOfTheOthers) {
  // The first world fits in one block of 14 by 9 great hexes; the others reach past that once and
  // twice in both directions.
  for (auto [x, y] : {std::pair{2, 1}, {16, 10}, {30, 20}}) {
    model::World w = FullMap(uint8_t(x), uint8_t(y));
    const model::World full = w;
    ASichtbarFeld bits(VisibSize(x, y));
    // Gives bytes 11, 48, 85 and so on, so explored and hidden small hexes lie mixed in each great
    // hex.
    for (std::size_t i = 0; i < bits.size(); ++i) bits[i] = static_cast<uint8_t>(i * 37 + 11);
    PlayerMapState s = StateOver(w, bits);
    SCOPED_TRACE(std::to_string(x) + " x " + std::to_string(y));
    EXPECT_EQ(s.OrigMap, full.Map);
    EXPECT_EQ(s.VisibMap, bits);
    // The table of places is not cut down: hiding a small hex changes its cell only.
    EXPECT_EQ(w.Orte, full.Orte);
    for (int k = 0; k <= model::MaxMaps; ++k) {
      EXPECT_EQ(w.Map[k].XSize, full.Map[k].XSize);
      EXPECT_EQ(w.Map[k].YSize, full.Map[k].YSize);
    }
    ExpectInvariant(s);
  }
}

TEST(WorkingMap, RevealAndConcealOneHex) {
  model::World w = FullMap(16, 10);
  PlayerMapState s = StateOver(w);
  const model::CellAddress a = model::Address(w, 16, 10, 48);
  const model::HexFeld orig = s.OrigMap[a.Karte].Map[a.Start];
  // The small hex needs something to hide, or its full record could pass for the bare terrain
  // below.
  ASSERT_NE(orig.Orte, 0);

  ToggleHex(s, 16, 10, 48);
  EXPECT_TRUE(BitSet(s, 16, 10, 48));
  EXPECT_EQ(w.Map[a.Karte].Map[a.Start], orig);
  EXPECT_EQ(Revealed(s).size(), 1u);

  ToggleHex(s, 16, 10, 48);
  EXPECT_FALSE(BitSet(s, 16, 10, 48));
  EXPECT_EQ(w.Map[a.Karte].Map[a.Start], HiddenHex(orig.Terrain));
  EXPECT_TRUE(Revealed(s).empty());
  ExpectInvariant(s);
}

// A full map may hold owner bytes that are no empire, the hidden mark among
// them.  On an explored small hex the working map shows no owner for them,
// so that it never looks unexplored, and a toggle undone keeps its bit; the
// full map keeps the bytes.
TEST(WorkingMap, AnExploredOwnerThatIsNoEmpireIsShownAsNone) {
  for (const char owner : {model::HiddenMark, '?', 'a', '\0', '\xFF'}) {
    SCOPED_TRACE(static_cast<int>(owner));
    model::World w = FullMap(2, 1);
    model::Cell(w, 1, 1, 7).Besitzer = owner;
    const model::CellAddress a = model::Address(w, 1, 1, 7);
    // All bits are set, so the first toggle below conceals the small hex and the second reveals
    // it.
    PlayerMapState s = StateOver(w, ASichtbarFeld(VisibSize(2, 1), 0xFF));
    EXPECT_EQ(w.Map[a.Karte].Map[a.Start].Besitzer, ' ');
    EXPECT_EQ(s.OrigMap[a.Karte].Map[a.Start].Besitzer, owner);

    Journal journal;
    ToggleHex(s, 1, 1, 7, &journal);
    // Each toggle is committed by itself and so becomes a step of its own, which is why two undos
    // follow.
    journal.Commit(w);
    ToggleHex(s, 1, 1, 7, &journal);
    journal.Commit(w);
    EXPECT_EQ(w.Map[a.Karte].Map[a.Start].Besitzer, ' ') << "revealed again";
    std::vector<model::HexRef> changed;
    for (int step = 0; step < 2; ++step) {
      ASSERT_TRUE(journal.Undo(w, changed));
      // The bit is taken from how the restored cell looks. The first undo leaves the cell hidden,
      // the second explored.
      for (const model::HexRef& h : changed) MatchVisibility(s, h.GX, h.GY, h.GH);
    }
    EXPECT_TRUE(BitSet(s, 1, 1, 7)) << "undone to explored";
    ExpectInvariant(s);
    // The odd byte comes back from the full map; the blank owner belonged to the working map only.
    ReturnFullMap(s);
    EXPECT_EQ(model::Cell(w, 1, 1, 7).Besitzer, owner);
  }
}

// The empire's small hexes for each world: great-hex corners, block corners
// and the seams where the world wraps.
struct Placement {
  uint8_t x, y;
  std::vector<Hex> owned;
};

// Columns 14/15 and 28/29 and rows 9/10 and 18/19 lie on either side of a block seam. The smallest
// world is one great hex high, so a step over its top or bottom edge comes back into the same row.
std::vector<Placement> Placements() {
  return {
      {2, 1, {{1, 1, 1}}},
      {2, 1, {{2, 1, 48}, {1, 1, 23}}},
      {4, 3, {{1, 1, 4}, {4, 3, 44}}},
      {14, 9, {{14, 9, 48}, {1, 1, 1}, {7, 5, 30}}},
      {16, 10, {{14, 9, 30}, {15, 10, 23}, {15, 9, 44}, {14, 10, 4}, {16, 1, 1}}},
      {30, 20, {{28, 18, 48}, {29, 19, 1}, {1, 20, 44}, {30, 1, 4}, {15, 10, 16}, {15, 10, 17}}},
      {42, 27, {{1, 1, 1}, {42, 27, 48}, {42, 1, 30}, {1, 27, 23}, {28, 18, 9}, {29, 19, 38}}},
  };
}

// Call this before StateOver. Later the world holds the working map, and an owner written there
// would not reach the full map from which propagation starts.
void Own(model::World& w, const std::vector<Hex>& owned) {
  for (const Hex& h : owned)
    model::Cell(w, std::get<0>(h), std::get<1>(h), std::get<2>(h)).Besitzer = Empire;
}

TEST(Propagation, RevealsExactlyTheHexesWithinTwoStepsOfTheEmpire) {
  for (const Placement& p : Placements()) {
    model::World w = FullMap(p.x, p.y);
    Own(w, p.owned);
    PlayerMapState s = StateOver(w);
    PropagateVisibility(s);
    SCOPED_TRACE(std::to_string(p.x) + " x " + std::to_string(p.y) + " from " + Name(p.owned[0]));
    // The sets must be equal, so a small hex revealed beyond two steps fails as much as one left
    // out.
    EXPECT_EQ(Revealed(s), WithinTwo(w, p.owned));
    ExpectInvariant(s);
  }
}

TEST(Propagation, MatchesTheWalkForScatteredAndClusteredEmpires) {
  for (auto [x, y] : {std::pair{6, 4}, {16, 10}, {42, 27}}) {
    model::World w = FullMap(uint8_t(x), uint8_t(y));
    std::vector<Hex> owned;
    // The fixed seed gives the same owners on every run. The product wraps at 32 bits, which is
    // defined for unsigned numbers.
    uint32_t r = 12345;
    for (int i = 0; i < x * y; ++i) {
      r = r * 1103515245 + 12345;
      // The shifts keep the values positive as int, so the remainders stay in range. The first r
      // is 3554416254, which in the 6 by 4 world gives 1/1:8. A small hex may be drawn twice; it
      // is then just owned once.
      Hex h{int(r >> 8) % x + 1, int(r >> 16) % y + 1, int(r >> 4) % 48 + 1};
      owned.push_back(h);
      // A clump around some of them, so that owned hexes stand side by side.
      if (i % 3 == 0)
        for (int dir = 0; dir < 6; ++dir) {
          uint8_t nx, ny, nh;
          geometry::GetNextHex(w, std::get<0>(h), std::get<1>(h), std::get<2>(h), dir, nx, ny, nh);
          owned.push_back({nx, ny, nh});
        }
    }
    Own(w, owned);
    PlayerMapState s = StateOver(w);
    PropagateVisibility(s);
    SCOPED_TRACE(std::to_string(x) + " x " + std::to_string(y));
    EXPECT_EQ(Revealed(s), WithinTwo(w, owned));
    ExpectInvariant(s);
  }
}

TEST(Propagation, OneLonelyHexShowsItselfAndTwoRingsAroundIt) {
  model::World w = FullMap(16, 10);
  Own(w, {{8, 5, 27}});
  PlayerMapState s = StateOver(w);
  PropagateVisibility(s);
  // The world is wide enough that the rings of 6 and 12 do not meet themselves around the edge.
  EXPECT_EQ(Revealed(s).size(), 1u + 6u + 12u);
}

TEST(Propagation, AnEmpireOwningNothingChangesNothing) {
  model::World w = FullMap(16, 10);
  ASichtbarFeld bits(VisibSize(16, 10), 0);
  // Byte 100 belongs to great hex 1/2, whose bytes start at 96; the two bits are its small hexes
  // 33 and 40.
  bits[100] = 0x81;
  PlayerMapState s = StateOver(w, bits);
  const auto before = w.Map;
  PropagateVisibility(s);
  EXPECT_EQ(s.VisibMap, bits);
  EXPECT_EQ(w.Map, before);
}

TEST(Propagation, KeepsLastTurnsBitsAndIsIdempotent) {
  model::World w = FullMap(16, 10);
  std::vector<Hex> owned{{3, 3, 1}, {15, 10, 48}};
  Own(w, owned);
  ASichtbarFeld bits(VisibSize(16, 10), 0);
  std::set<Hex> last{{10, 2, 5}, {16, 10, 1}, {1, 1, 1}};
  for (const Hex& h : last) {
    std::size_t n = VisibBit(16, std::get<0>(h), std::get<1>(h), std::get<2>(h));
    // The or adds to what the byte already holds, and the shift binds tighter than it. Small hex
    // 10/2:5 is bit 1204, so byte 150, bit 4.
    bits[n / 8] = static_cast<uint8_t>(bits[n / 8] | 1 << (n % 8));
  }
  PlayerMapState s = StateOver(w, bits);
  PropagateVisibility(s);
  std::set<Hex> expected = WithinTwo(w, owned);
  expected.insert(last.begin(), last.end());
  EXPECT_EQ(Revealed(s), expected);
  ExpectInvariant(s);

  // A second run must start from the owned small hexes again and not from the revealed ones, or
  // the border would move out by two steps on each call.
  const ASichtbarFeld once = s.VisibMap;
  const auto workingOnce = w.Map;
  PropagateVisibility(s);
  EXPECT_EQ(s.VisibMap, once);
  EXPECT_EQ(w.Map, workingOnce);
}

TEST(WorkingMap, TogglesUndoneAndRedoneTakeTheirBitsAlong) {
  model::World w = FullMap(16, 10);
  PlayerMapState s = StateOver(w);
  PropagateVisibility(s);
  Journal journal;
  // Nobody owns a small hex here, so all start hidden. 1/1:1 comes twice and ends hidden again,
  // which shows that the steps are undone in their order and not merged by position.
  const Hex toggled[] = {{1, 1, 1}, {15, 9, 48}, {3, 2, 20}, {1, 1, 1}};
  // Entry i holds the world and the bits after i toggles, so undoing toggle i must lead to entry i
  // - 1 and redoing it to entry i.
  std::vector<std::pair<model::World, ASichtbarFeld>> states{{w, s.VisibMap}};
  for (const auto& [gx, gy, gh] : toggled) {
    ToggleHex(s, gx, gy, gh, &journal);
    journal.Commit(w);
    states.push_back({w, s.VisibMap});
  }
  std::vector<model::HexRef> changed;
  for (std::size_t i = states.size() - 1; i > 0; --i) {
    ASSERT_TRUE(journal.Undo(w, changed));
    // Without this the cells would match the saved state while the bits stayed as the last toggle
    // left them.
    for (const model::HexRef& h : changed) MatchVisibility(s, h.GX, h.GY, h.GH);
    EXPECT_TRUE(w == states[i - 1].first) << "undone to " << i - 1;
    EXPECT_EQ(s.VisibMap, states[i - 1].second) << "undone to " << i - 1;
  }
  for (std::size_t i = 1; i < states.size(); ++i) {
    ASSERT_TRUE(journal.Redo(w, changed));
    for (const model::HexRef& h : changed) MatchVisibility(s, h.GX, h.GY, h.GH);
    EXPECT_TRUE(w == states[i].first) << "redone to " << i;
    EXPECT_EQ(s.VisibMap, states[i].second) << "redone to " << i;
  }
}

TEST(WorkingMap, TheFullMapComesBackAsItWasLoaded) {
  model::World w = FullMap(16, 10);
  model::Cell(w, 2, 2, 2).Besitzer = Empire;
  const model::World full = w;
  PlayerMapState s = StateOver(w);
  PropagateVisibility(s);
  ToggleHex(s, 5, 5, 5);
  // Makes sure that the return has something to do; with equal worlds the last check would pass
  // even if nothing were put back.
  ASSERT_FALSE(w == full);  // the world holds the working map meanwhile
  ReturnFullMap(s);
  EXPECT_TRUE(w == full);
}

}  // namespace
}  // namespace rules
