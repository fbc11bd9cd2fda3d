// The terrain editor through the real program: worlds edited with the mouse
// and the keys, checked field by field in the map file it saved.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "e2e/editor_session.h"
#include "geometry/hex_neighbours.h"
#include "support/child_process.h"

namespace editor_e2e {
namespace {

using geometry::E;
using geometry::NE;
using geometry::NW;
using geometry::SE;
using geometry::SW;
using geometry::W;

// Terrain bytes as the map file holds them. The waste mark is or-ed onto such a byte, so waste
// lowland is Tiefland | model::WasteMark.
constexpr uint8_t Wasser = 0x00, PackEis = 0x01, Tiefland = 0x22, Hochland = 0x42, Gebirge = 0x88,
                  Vulcan = 0x8A;
using model::Burg, model::Stadt, model::Festungshauptstadt;
using model::Edelsteine, model::Gold, model::Zinn;

// The directions serve as bit positions in Waelle, Strassen and Fluesse. A road or river on a
// shared side is stored twice: Bit(E) in one hex and Bit(W) in its eastern neighbour. A wall
// stands in one hex only.
uint8_t Bit(int side) {
  return static_cast<uint8_t>(1 << side);
}
// Small hexes along an edge have neighbours in another large hex, so the tests look neighbours up
// here instead of counting numbers on.
model::HexRef Next(const model::World& w, const model::HexRef& h, int dir) {
  return rules::Neighbour(w, h, dir);
}

// Painting replaces the whole record, not just the terrain: mine, place, walls, road, river and
// owner of the castle hex all go, and so do the road and river halves its neighbours hold.
TEST(TerrainEditor, PaintsSeaAndLandAndClearsEverythingTheHexCarried) {
  model::World start = fixture::BlankWorld(6, 4);
  const model::HexRef sea{3, 2, 10}, castle{2, 2, 20}, land{4, 3, 40};
  const model::HexRef east = Next(start, castle, E), southWest = Next(start, castle, SW);
  At(start, land).Terrain = Hochland;
  model::HexFeld& c = At(start, castle);
  c = {Hochland, model::OrteWord(5, Zinn), 0x3F, Bit(E), Bit(SW), 'B'};
  start.Orte[5] = {Stadt, 'B', "Altstadt", 2, 2, 20};
  // Each neighbour has the side it shares with the castle and one more of its own. Only the shared
  // bit may go, so W|E must end as E, and NE|NW as NW.
  At(start, east) = {Tiefland, 0, Bit(W), static_cast<uint8_t>(Bit(W) | Bit(E)), 0, 'B'};
  At(start, southWest) = {Tiefland, 0, 0, 0, static_cast<uint8_t>(Bit(NE) | Bit(NW)), ' '};

  EditorSession s(start);
  s.SelectTerrain(Tiefland);
  s.ClickHex(sea);
  s.ClickHex(castle);
  s.SelectTerrain(Gebirge);
  // The sea hex is painted a second time; the later terrain must win.
  s.ClickHex(sea);
  s.SelectTerrain(Wasser);
  s.ClickHex(land);
  s.Save();
  const model::World saved = s.Finish();

  // The expected world starts as a copy of the initial one, so a change to a hex or place not
  // named below fails the comparison too.
  model::World expected = start;
  At(expected, sea) = {Gebirge, 0, 0, 0, 0, ' '};
  At(expected, castle) = {Tiefland, 0, 0, 0, 0, ' '};
  At(expected, land) = {Wasser, 0, 0, 0, 0, ' '};
  // The place's table entry is emptied along with the hex's reference to it.
  expected.Orte[5] = model::Ort{};
  At(expected, east).Strassen = Bit(E);  // the road towards the castle is cut, its wall stays
  At(expected, southWest).Fluesse = Bit(NW);
  ExpectSameWorld(expected, saved);
}

TEST(TerrainEditor, NewPlaceKeepsTheMineTakesTheOwnerAndNamesHoldFortyCharacters) {
  model::World start = fixture::BlankWorld(6, 4, Tiefland);
  const model::HexRef hex{3, 2, 26};
  At(start, hex).Orte = model::OrteWord(0, Gold);
  At(start, hex).Besitzer = 'D';
  const std::string name = "Burg Ährenfeld über dem Fluß, im Süden 1x";  // 41 characters

  EditorSession s(start);
  s.Select(model::CatPlace, Burg);
  s.ClickHex(hex);
  s.Type(name);
  s.Enter();
  // Changing the kind must keep the number, the name and the owner given at the first click.
  s.Select(model::CatPlace, Festungshauptstadt);
  s.ClickHex(hex);  // a retype asks no name: the next steps are arrows and clicks
  s.Select(model::CatMine, Edelsteine);
  s.ClickHex(hex);
  s.Save();
  const model::World saved = s.Finish();

  // The editor chooses the place number, so it is read back, and its range is checked before it
  // serves as an index into Orte.
  const model::HexFeld& cell = model::Cell(saved, 3, 2, 26);
  const uint16_t number = model::PlaceNumber(cell.Orte);
  ASSERT_GE(number, 1);
  ASSERT_LE(number, 998);
  EXPECT_EQ(model::MineCode(cell.Orte), Edelsteine);
  // In UTF-8 the umlauts and the ß take two bytes each. CP437 has one byte per character, so
  // substr(0, 40) cuts after 40 characters and drops just the final "x".
  const std::string cp437 = cp437::FromUtf8(name);
  ASSERT_EQ(cp437.size(), 41u);
  EXPECT_EQ(saved.Orte[number],
            (model::Ort{Festungshauptstadt, 'D', cp437.substr(0, 40), 3, 2, 26}));

  model::World expected = start;
  At(expected, hex).Orte = model::OrteWord(number, Edelsteine);
  // This record was compared field by field above; copying it lets the last check cover the rest
  // of the world.
  expected.Orte[number] = saved.Orte[number];
  ExpectSameWorld(expected, saved);
}

TEST(TerrainEditor, PaintingOverAPlaceFreesItsNumberAndAFullTableRefusesNewPlaces) {
  // Every number the editor gives out is taken but 77.
  model::World start = fixture::BlankWorld(6, 4, Hochland);
  // Type 0 marks a free entry. The other entries get only a type, and no hex refers to them.
  for (int n = 1; n <= 998; ++n) start.Orte[n].OrtType = n == 77 ? 0 : Burg;
  const model::HexRef first{1, 1, 30}, second{2, 3, 12}, third{4, 2, 5};

  EditorSession s(start);
  s.Select(model::CatPlace, Stadt);
  s.ClickHex(first);
  s.Type("Erste");
  s.Enter();
  // Terrain over the first place frees 77 again; without that, "Zweite" would find no number.
  s.SelectTerrain(Hochland);
  s.ClickHex(first);
  s.Select(model::CatPlace, Stadt);
  s.ClickHex(second);
  s.Type("Zweite");
  s.Enter();
  s.ClickHex(third);  // no number left: no place and no question
  // The mine proves that the refused click left the editor in its normal loop: a name field still
  // open would take the following input.
  s.Select(model::CatMine, Gold);
  s.ClickHex(third);
  s.Save();
  const model::World saved = s.Finish();

  model::World expected = start;
  // With no mine on the hex the word is the bare place number.
  At(expected, second).Orte = 77;
  expected.Orte[77] = {Stadt, ' ', "Zweite", 2, 3, 12};
  At(expected, third).Orte = model::OrteWord(0, Gold);
  ExpectSameWorld(expected, saved);
}

TEST(TerrainEditor, SidesWallsMinesAndWasteLandGoOnLandOnly) {
  model::World start = fixture::BlankWorld(6, 4, Tiefland);
  const model::HexRef hex{2, 2, 26}, sea = Next(start, hex, NW), other{3, 2, 17};
  At(start, sea).Terrain = PackEis;
  const model::HexRef east = Next(start, hex, E), southEast = Next(start, hex, SE),
                      northEast = Next(start, hex, NE);

  EditorSession s(start);
  s.Select(model::CatRoad, 1);
  s.ClickSide(hex, E);
  s.ClickSide(hex, NW);  // towards the sea: nothing
  s.Select(model::CatRiver, 1);
  s.ClickSide(hex, SE);
  // The north-west side borders pack ice, which refuses a river as it does a road.
  s.ClickSide(hex, NW);
  s.Select(model::CatWall, 1);
  s.ClickSide(hex, NE);
  // A second click on the same side leaves the wall standing; it is no toggle.
  s.ClickSide(hex, NE);
  s.Click(s.Centre(other));  // on the line through the centre: no side
  s.Select(model::CatWaste, 1);
  s.ClickHex(sea);
  s.ClickHex(other);
  // Waste land is no toggle either: the mark is still set after two clicks.
  s.ClickHex(other);
  s.Select(model::CatMine, Edelsteine);
  s.ClickHex(other);
  s.ClickHex(sea);
  s.Select(model::CatMine, Gold);
  // The later mine replaces the gems, while the waste mark stays.
  s.ClickHex(other);
  s.Save();
  const model::World saved = s.Finish();

  model::World expected = start;
  At(expected, hex).Strassen = Bit(E);
  At(expected, east).Strassen = Bit(W);
  At(expected, hex).Fluesse = Bit(SE);
  At(expected, southEast).Fluesse = Bit(NW);
  At(expected, hex).Waelle = Bit(NE);
  // Unlike the road and the river, the wall is not mirrored into the neighbour.
  At(expected, northEast).Waelle = 0;
  At(expected, other).Terrain = Tiefland | model::WasteMark;
  At(expected, other).Orte = model::OrteWord(0, Gold);
  ExpectSameWorld(expected, saved);
}

TEST(TerrainEditor, TheSelectionIsOneRingOfThirtyEightEntries) {
  model::World start = fixture::BlankWorld(6, 4, Hochland);
  const model::HexRef a{2, 2, 26}, b{3, 2, 20}, c{1, 3, 8};

  EditorSession s(start);
  s.ArrowUp();  // "Wasser" back to "Fluß"
  s.ClickSide(a, E);
  s.ArrowDown();  // and on to "Wasser"
  s.ClickHex(b);
  // 22 is the entry's position within the terrain category, not a terrain byte; SelectTerrain is
  // the call that takes bytes.
  s.Select(model::CatTerrain, 22);
  s.ClickHex(c);
  s.ArrowDown();  // "Vulcan" to "Ödland"
  s.ClickHex(c);
  s.Save();
  const model::World saved = s.Finish();

  model::World expected = start;
  At(expected, a).Fluesse = Bit(E);
  At(expected, Next(start, a, E)).Fluesse = Bit(W);
  At(expected, b).Terrain = Wasser;
  At(expected, c).Terrain = Vulcan | model::WasteMark;
  ExpectSameWorld(expected, saved);
}

// The colours in a rectangle of a screenshot.
std::set<int> Colours(const Screenshot& shot, int x1, int y1, int x2, int y2) {
  // Both corners belong to the rectangle. A single stray pixel adds its colour to the set and
  // makes a comparison with the expected colours fail.
  std::set<int> colours;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) colours.insert(shot.At(x, y));
  return colours;
}

// Compares pixel by pixel, both corners included, and stops at the first difference.
bool SameArea(const Screenshot& a, const Screenshot& b, int x1, int y1, int x2, int y2) {
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x)
      if (a.At(x, y) != b.At(x, y)) return false;
  return true;
}

TEST(TerrainEditor, CursorKeysStepTheSelectionAsTheArrowsDo) {
  // Each key sequence, and the number of arrow clicks down (up when
  // negative) that lands on the same entry: the panel looks the same.
  struct Case {
    std::vector<std::string> Keys;
    int Arrows;
  };
  // A page key moves five entries: PgDn, PgDn, Up is 5 + 5 - 1 = 9. PgUp from the first entry
  // wraps backwards round the ring, as five clicks up do.
  const Case cases[] = {{{"Down", "Down", "Down"}, 3},
                        {{"Up"}, -1},
                        {{"PgDn", "PgDn", "Up"}, 9},
                        {{"PgUp"}, -5},
                        {{"PgUp", "PgDn", "Down"}, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Arrows);
    EditorSession keys(fixture::BlankWorld(2, 1)), arrows(fixture::BlankWorld(2, 1));
    for (const std::string& k : c.Keys) keys.Add("key " + k);
    for (int i = 0; i < std::abs(c.Arrows); ++i)
      c.Arrows > 0 ? arrows.ArrowDown() : arrows.ArrowUp();
    for (EditorSession* s : {&keys, &arrows}) {
      // Arrow clicks leave the pointer on the arrows and keys do not move it, so both sessions put
      // it at one spot, below the area compared.
      s->Add("move 600 250");
      s->TakeScreenshot("panel.png");
      // The collected script runs here, so the screenshots can be read only afterwards.
      s->Finish();
    }
    EXPECT_TRUE(SameArea(keys.Shot("panel.png"), arrows.Shot("panel.png"), 480, 100, 639, 240));
  }
}

TEST(TerrainEditor, EverySelectionNameIsWhiteOnBlack) {
  EditorSession s(fixture::BlankWorld(2, 1));
  // 38 steps go once round the ring. The step comes before the picture, so entry0 shows the second
  // entry and entry37 the starting one, "Wasser".
  for (int i = 0; i < 38; ++i) {
    s.ArrowDown();
    s.TakeScreenshot("entry" + std::to_string(i) + ".png");
  }
  s.Finish();
  for (int i = 0; i < 38; ++i) {
    SCOPED_TRACE(i);
    const Screenshot shot = s.Shot("entry" + std::to_string(i) + ".png");
    ASSERT_EQ(shot.Width, 640);
    // Both colours must occur: an area without a name would give {0} alone.
    EXPECT_EQ(Colours(shot, 500, 200, 639, 240), (std::set<int>{0, 15}));
  }
}

// The same mine is set on the same hex before and after a name is typed, so the coordinate line
// and the selection name must look identical in both pictures.
TEST(TerrainEditor, TheTextSettingsComeBackAfterTheNameField) {
  model::World start = fixture::BlankWorld(4, 4, Tiefland);
  const model::HexRef mine{2, 2, 20}, place{3, 2, 33};
  EditorSession s(start);
  s.Select(model::CatMine, Gold);
  s.ClickHex(mine);
  s.TakeScreenshot("before.png");
  s.Select(model::CatPlace, Burg);
  s.ClickHex(place);
  s.Type("Wacht");
  s.Enter();
  s.Select(model::CatMine, Gold);
  s.ClickHex(mine);
  s.TakeScreenshot("after.png");
  s.FinishUnsaved();
  const Screenshot before = s.Shot("before.png"), after = s.Shot("after.png");
  ASSERT_EQ(before.Width, 640);
  ASSERT_EQ(after.Width, 640);
  EXPECT_TRUE(SameArea(before, after, 480, 70, 639, 95)) << "the coordinate line";
  EXPECT_TRUE(SameArea(before, after, 500, 200, 639, 240)) << "the selection name";
  // Equality alone would also hold if both pictures were wrong in the same way, so the colours are
  // checked as well.
  EXPECT_EQ(Colours(after, 500, 200, 639, 240), (std::set<int>{0, 15}));
}

// Leaving with changes not saved asks first (see exit_question_test.cpp);
// "j" leaves without saving them.
TEST(TerrainEditor, SaveWritesWithoutAskingAndLeavingNeverSaves) {
  enum Leave { BigX, SmallX, ExitButton };
  for (Leave leave : {BigX, SmallX, ExitButton}) {
    SCOPED_TRACE(leave);
    const model::World start = fixture::BlankWorld(4, 4);
    const model::HexRef saved{1, 2, 3}, later{2, 2, 4}, last{3, 1, 40};
    EditorSession s(start);
    s.SelectTerrain(Gebirge);
    s.ClickHex(saved);
    s.Save();
    s.ClickHex(later);
    // The second save must pick up what was painted since the first; the third hex, painted after
    // it, must be missing from the file.
    s.Save();
    s.ClickHex(last);
    model::World result;
    if (leave == ExitButton)
      s.ClickExit();
    else
      s.Type(leave == BigX ? "X" : "x");
    s.Type("j");
    // The script has already left the editor by now, so this finish must not leave it again.
    result = s.FinishAfterLeaving();
    model::World expected = start;
    At(expected, saved).Terrain = Gebirge;
    At(expected, later).Terrain = Gebirge;
    ExpectSameWorld(expected, result);
  }
}

// Six ways to start a tool, four keys and two clicks, are each tried with a wall selected. The
// wall that appears afterwards shows that the next press went to the side and not to a tool.
TEST(TerrainEditor, TheToolsStartOnlyWhileATerrainIsChosen) {
  const std::string starts[] = {"type l", "type L",        "type f",
                                "type F", "click 610 270", "click 610 310"};
  for (const std::string& tool : starts) {
    SCOPED_TRACE(tool);
    const model::World start = fixture::BlankWorld(4, 4, Tiefland);
    const model::HexRef hex{2, 2, 20};
    EditorSession s(start);
    s.Select(model::CatWall, 1);
    s.Add(tool);
    s.ClickSide(hex, SW);  // a tool would take this press as its own
    s.Save();
    model::World expected = start;
    At(expected, hex).Waelle = Bit(SW);
    ExpectSameWorld(expected, s.Finish());
  }
}

TEST(TerrainEditor, AFailedSaveKeepsTheFileAndTheChangesAndSaysSo) {
  // The run may write files smaller than the map only, so that every save
  // fails, whoever runs the test, while the screenshots still fit.
  constexpr rlim_t Limit = 40'000;
  const model::World start = fixture::BlankWorld(4, 4);
  EditorSession s(start);
  const std::vector<uint8_t> original = s.Run().ReadBytes(EditorSession::MapName);
  // If the map fitted into the limit, the saves would succeed and the test would prove nothing.
  ASSERT_GT(original.size(), Limit);

  s.SelectTerrain(Tiefland);
  s.ClickHex({1, 1, 1});
  // Taken after the click, so the coordinates are already shown and the save is the only step
  // between the two pictures.
  s.TakeScreenshot("before.png");
  s.Save();
  s.TakeScreenshot("failed.png");
  s.ClickHex({2, 2, 2});  // the editor goes on
  s.Save();
  // The limit is inherited by the program started inside. A lowered hard limit cannot be raised
  // again without privileges, so it is set in a child process and the other tests keep theirs.
  testing_support::RunInChild([&] {
    const rlimit limit{Limit, Limit};
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    ExpectSameWorld(start, s.FinishUnsaved());
  });
  // Compared byte for byte, since a failed save must not leave the file cut short or partly
  // rewritten.
  EXPECT_EQ(s.Run().ReadBytes(EditorSession::MapName), original);

  // Only the coordinate line changed: the message replaced the coordinates.
  const Screenshot before = s.Shot("before.png"), failed = s.Shot("failed.png");
  ASSERT_EQ(before.Width, 640);
  ASSERT_EQ(failed.Width, 640);
  int changed = 0, white = 0;
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) {
      if (failed.At(x, y) == 15 && y >= 70 && y <= 95) ++white;
      if (before.At(x, y) == failed.At(x, y)) continue;
      ++changed;
      EXPECT_TRUE(x >= 480 && y >= 70 && y <= 95) << x << "," << y;
    }
  }
  // Without this, a save that failed silently would pass the loop above, having no changed pixel
  // to check.
  EXPECT_GT(changed, 0);
  EXPECT_GT(white, 50) << "the message is written in white";
}

}  // namespace
}  // namespace editor_e2e
