// Menu item 5 through the real program: the dialogue, the working map with
// the empire's surroundings, toggling small hexes, "Save", and the
// visibility file that carries exploration to the next turn.

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "geometry/hex_layout.h"
#include "geometry/hex_neighbours.h"
#include "model/map_image.h"
#include "model/world.h"
#include "modes/navigation.h"
#include "support/hex_point.h"
#include "support/map_fixture.h"
#include "support/script_run.h"
#include "support/world_hexes.h"

namespace {

using scriptrun::ScriptRun;
using Hex = std::tuple<int, int, int>;  // GX, GY, GH

// Of the five blanks after the 2, one ends the row number and four are the indent of the title
// row.
const std::string MenuTitle = "expect 2     * * *   TARVOLAN   Map Editor   * * *\n";
const std::string Save = "click 600 400\n";
// The mode looks at the keyboard once more after the click on "Exit"; the
// move is what it finds there, so that the next key reaches the menu.
const std::string Exit = "click 600 440\nmove 600 440\n";
const std::string Quit = "type 9\n";

model::HexFeld& At(model::World& w, const Hex& h) {
  return model::Cell(w, std::get<0>(h), std::get<1>(h), std::get<2>(h));
}

// The neighbour may lie in another great hex, so all three coordinates come back and not just the
// small hex.
Hex Next(const model::World& w, const Hex& h, int dir) {
  uint8_t x, y, n;
  geometry::GetNextHex(w, std::get<0>(h), std::get<1>(h), std::get<2>(h), dir, x, y, n);
  return {x, y, n};
}

// A 16 x 10 world of varied land, owned by other empires here and there,
// with a place beside the empire's hex (3, 3):27 and one far from it.
constexpr Hex Home{3, 3, 27};
constexpr Hex Far{10, 8, 5};

// Leaves K without land, so that each test decides where the empire stands: SetUp gives it Home,
// the second turn another hex. Any K left over from the pattern would add explored hexes the tests
// do not count on.
model::World FullMap() {
  model::World w = fixture::PatternedWorld(16, 10);
  for (auto& block : w.Map)
    for (auto& h : block.Map) {
      h.Orte = model::WithPlace(h.Orte, 0);  // mines stay, places come below
      if (h.Besitzer == 'K' || h.Besitzer == 'Q') h.Besitzer = ' ';  // Q owns nothing
    }
  // Places are numbered from 1, since 0 in a hex's Orte word means that it has none. The pattern's
  // own places are freed, so that the two put below are the only ones in the list.
  for (int i = 1; i <= model::Places; ++i) model::FreePlace(w.Orte[i]);
  auto place = [&](int number, const Hex& h, const char* name) {
    const auto [gx, gy, gh] = h;
    fixture::PutPlace(w, number, gx, gy, gh, name, 3, 'B');
  };
  // One step from Home and so within the two rings the empire sees, while Far lies well outside
  // them. The one name must reach the player and the other must not.
  place(7, Next(w, Home, geometry::E), "Nachbarburg");
  place(8, Far, "Geheimstadt");
  return w;
}

// One start gives 1 + 6 + 12 = 19 small hexes where no rings meet the world's edge; the set counts
// a hex near several starts once.
std::set<Hex> WithinTwo(const model::World& w, const std::vector<Hex>& starts) {
  return fixture::SmallHexesWithin(w, starts, 2);
}

// The player map a user should get: the full map where explored, terrain
// the unexplored terrain and nothing else elsewhere, and only the places seen.
std::vector<uint8_t> ExpectedPlayerMap(const model::World& full, const std::set<Hex>& explored) {
  // Starting from a copy leaves the explored hexes as they are. The place list is emptied first
  // and refilled below from the explored hexes, so a place that none of them carries stays free.
  model::World p = full;
  for (int i = 1; i <= model::Places; ++i) model::FreePlace(p.Orte[i]);
  for (int gx = 1; gx <= full.MapXSize; ++gx)
    for (int gy = 1; gy <= full.MapYSize; ++gy)
      for (int gh = 1; gh <= model::SmallHexes; ++gh) {
        const model::HexFeld& h = model::Cell(full, gx, gy, gh);
        if (explored.count({gx, gy, gh})) {
          // The place keeps its number, so the hex's Orte word needs no change.
          if (int n = model::PlaceNumber(h.Orte)) p.Orte[n] = full.Orte[n];
        } else {
          // The owner becomes a blank and not 0, because the maps are compared byte for byte.
          model::Cell(p, gx, gy, gh) = {model::Unexplored, 0, 0, 0, 0, ' '};
        }
      }
  return model::EncodeMap(p);
}

// Two bytes give the world's sizes, then each small hex has one bit. A great hex's 48 bits fill 6
// bytes, so a 16 x 10 world takes 2 + 16 * 10 * 6 = 962 bytes.
std::vector<uint8_t> ExpectedVisibility(const model::World& w, const std::set<Hex>& explored) {
  std::vector<uint8_t> bytes(2 + w.MapXSize * w.MapYSize * 6, 0);
  bytes[0] = w.MapXSize;
  bytes[1] = w.MapYSize;
  for (auto [gx, gy, gh] : explored) {
    // Great hexes count along a row first, then row by row. For (3, 3):27 in a world 16 wide this
    // is (2 * 16 + 2) * 48 + 26 = 1658, which is bit 2 of byte 2 + 207 = 209.
    int n = ((gy - 1) * w.MapXSize + gx - 1) * 48 + gh - 1;
    bytes[2 + n / 8] = static_cast<uint8_t>(bytes[2 + n / 8] | 1 << (n % 8));
  }
  return bytes;
}

// The answers of the dialogue, one line each.
std::string Dialogue(const std::string& map, const std::string& empire, const std::string& player,
                     const std::string& last, const std::string& next) {
  // An empty answer becomes a bare Enter, which is how a test gives no turn file. Questions about
  // existing files are not answered here; a test that expects one adds its answer after this text.
  return "type 5\nline " + map + "\nline " + empire + "\nline " + player + "\nline " + last +
         "\nline " + next + "\n";
}

// A click on a small hex in the map window at the starting view (zoom step
// 2, great hex 1, 1 at the top left).
std::string ClickOn(const model::World& w, const Hex& h) {
  const modes::MapView v{2, 1, 1};
  auto [gx, gy, gh] = h;
  const auto [x, y] = testing_support::HexCentre(w, v, gx, gy, gh);
  // Checked before the program sees the click: a point on a neighbouring hex would toggle that
  // one, and the failure would seem to come from the mode.
  EXPECT_EQ(modes::HitTest(w, v, x, y), (modes::HexHit{gx, gy, uint8_t(gh)}))
      << "the click should land on the hex";
  return "click " + std::to_string(x) + " " + std::to_string(y) + "\n";
}

// Lists the run's directory without going into subdirectories. Comparing the whole set also
// catches a file that no test thought to ask about.
std::set<std::string> FilesIn(const ScriptRun& run) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(run.Dir()))
    names.insert(entry.path().filename().string());
  return names;
}

// The member full is both the map on disk and the basis of the expected results. A test that
// changes it must write welt.map again before RunScript, which compares the two.
class PlayerMapRun : public ::testing::Test {
 protected:
  void SetUp() override {
    full = FullMap();
    At(full, Home).Besitzer = 'K';
    run.WriteFile("welt.map", model::EncodeMap(full));
  }
  void RunScript(const std::string& script) {
    ASSERT_EQ(run.Run(script), 0) << run.Stderr;
    // The mode hides hexes and places in a working map; this shows after each run that none of it
    // got back into the map it was loaded from.
    EXPECT_EQ(run.ReadBytes("welt.map"), model::EncodeMap(full)) << "the full map must stay";
  }
  model::World full;
  ScriptRun run;
};

TEST_F(PlayerMapRun, AnEmpireOwningNothingSeesNothingAndAnEmptyNameWritesNoTurnFile) {
  // The small "q" also shows that the letter's case does not matter, for FullMap takes the land
  // from 'Q'. With nothing explored, the whole player map is unexplored terrain.
  RunScript(Dialogue("welt.map", "q", "spieler.map", "", "") + Save + "type x\n" + Quit);
  EXPECT_EQ(fixture::FirstDifference(ExpectedPlayerMap(full, {}), run.ReadBytes("spieler.map")),
            "");
  EXPECT_EQ(FilesIn(run), (std::set<std::string>{"welt.map", "spieler.map"}));
}

TEST_F(PlayerMapRun, OneOwnedHexShowsItselfAndTwoRingsWithTheirPlacesOnly) {
  RunScript(Dialogue("welt.map", "K", "spieler.map", "", "zug1") + Save + Exit + Quit);
  const std::set<Hex> explored = WithinTwo(full, {Home});
  ASSERT_EQ(explored.size(), 1u + 6u + 12u);
  EXPECT_EQ(
      fixture::FirstDifference(ExpectedPlayerMap(full, explored), run.ReadBytes("spieler.map")),
      "");
  model::World shown;
  std::string reason;
  ASSERT_TRUE(model::DecodeMap(run.ReadBytes("spieler.map"), shown, reason)) << reason;
  EXPECT_EQ(shown.Orte[7].Name, "Nachbarburg");
  // Equal to an empty record, so neither the name nor the position of the place can be read from
  // the player's file.
  EXPECT_EQ(shown.Orte[8], model::Ort{}) << "a place the player never saw";
  EXPECT_EQ(run.ReadBytes("zug1"), ExpectedVisibility(full, explored));
}

// The hidden mark, or any other byte that is no empire, is no owner to the
// player; the full map keeps it.
TEST_F(PlayerMapRun, AnOwnerThatIsNoEmpireReachesThePlayerAsBlank) {
  // West of Home and so explored; on an unexplored hex the owner would be blanked anyway and the
  // test would show nothing. Place 7, given a '?' below, is in sight for the same reason.
  const Hex marked = Next(full, Home, geometry::W);
  At(full, marked).Besitzer = '#';
  full.Orte[7].Besitzer = '?';
  run.WriteFile("welt.map", model::EncodeMap(full));
  RunScript(Dialogue("welt.map", "K", "spieler.map", "", "") + Save + Exit + Quit);
  model::World expected = full;
  At(expected, marked).Besitzer = ' ';
  expected.Orte[7].Besitzer = ' ';
  EXPECT_EQ(fixture::FirstDifference(ExpectedPlayerMap(expected, WithinTwo(full, {Home})),
                                     run.ReadBytes("spieler.map")),
            "");
}

TEST_F(PlayerMapRun, LeavingWithoutSaveWritesOnlyTheTurnFile) {
  // No "Save" is clicked, and still zug1 must appear: the turn file does not depend on that
  // button, the player map does.
  RunScript(Dialogue("welt.map", "K", "spieler.map", "", "zug1") + "type X\n" + Quit);
  EXPECT_FALSE(run.Exists("spieler.map"));
  EXPECT_EQ(run.ReadBytes("zug1"), ExpectedVisibility(full, WithinTwo(full, {Home})));
}

TEST_F(PlayerMapRun, TheSecondTurnKeepsWhatTheFirstExploredWithItsPresentContents) {
  // By the second turn the empire has moved away, and a town was built in
  // the old neighbourhood.
  model::World later = FullMap();
  constexpr Hex Moved{12, 2, 40};
  At(later, Moved).Besitzer = 'K';
  // Two steps from Home, on the outer ring: explored in the first turn but far from where the
  // empire stands in the second. The player must see the new town there and not the land as it
  // was.
  const Hex built = Next(later, Next(later, Home, geometry::W), geometry::W);
  At(later, built).Orte = 9;
  // The record names great hex 3, 3 outright and takes just the small hex from built, so Home has
  // to be a hex whose second neighbour to the west is still in its own great hex.
  later.Orte[9] = {2, 'C', "Neustadt", 3, 3, uint8_t(std::get<2>(built))};
  run.WriteFile("welt2.map", model::EncodeMap(later));

  // Both turns run in one session, and zug1 passes from the first dialogue to the second as last
  // turn's file. The first turn is left without "Save", so spieler1.map is never needed.
  RunScript(Dialogue("welt.map", "K", "spieler1.map", "", "zug1") + Exit +
            Dialogue("welt2.map", "k", "spieler2.map", "zug1", "zug2") + Save + Exit + Quit);
  std::set<Hex> explored = WithinTwo(full, {Home});
  ASSERT_TRUE(explored.count(built));
  const std::set<Hex> now = WithinTwo(later, {Moved});
  // Exploration adds up: the old surroundings stay although nothing of K's is near them any more.
  explored.insert(now.begin(), now.end());
  EXPECT_EQ(run.ReadBytes("zug2"), ExpectedVisibility(later, explored));
  EXPECT_EQ(
      fixture::FirstDifference(ExpectedPlayerMap(later, explored), run.ReadBytes("spieler2.map")),
      "");
}

TEST_F(PlayerMapRun, AClickRevealsOrConcealsOneHexAndTheSecondUndoesIt) {
  constexpr Hex Hidden{5, 4, 10};
  struct Case {
    const char* what;
    Hex hex;
    int clicks;
  };
  const Case cases[] = {
      {"a hidden hex once", Hidden, 1},
      {"a hidden hex twice", Hidden, 2},
      {"the empire's own hex once", Home, 1},
      {"the empire's own hex twice", Home, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // New names every time: no question of writing over the last case's files.
    std::remove(run.Path("spieler.map").c_str());
    std::remove(run.Path("zug1").c_str());
    std::string clicks;
    for (int i = 0; i < c.clicks; ++i) clicks += ClickOn(full, c.hex);
    RunScript(Dialogue("welt.map", "K", "spieler.map", "", "zug1") + clicks + Save + Exit + Quit);
    std::set<Hex> explored = WithinTwo(full, {Home});
    // One click toggles. Hidden is not in the set, so erase returns 0 and it is inserted; Home is
    // in it, so erase takes it out and returns 1. After two clicks the set is as it was.
    if (c.clicks == 1 && !explored.erase(c.hex)) explored.insert(c.hex);
    EXPECT_EQ(run.ReadBytes("zug1"), ExpectedVisibility(full, explored));
    EXPECT_EQ(
        fixture::FirstDifference(ExpectedPlayerMap(full, explored), run.ReadBytes("spieler.map")),
        "");
  }
}

TEST_F(PlayerMapRun, SavingTwiceWritesTheSameFile) {
  RunScript(Dialogue("welt.map", "K", "einmal.map", "", "") + Save + Exit +
            Dialogue("welt.map", "K", "zweimal.map", "", "") + Save + Save + Exit + Quit);
  EXPECT_EQ(fixture::FirstDifference(run.ReadBytes("einmal.map"), run.ReadBytes("zweimal.map")),
            "");
  // Two equal files could still be wrong in the same way, so one is also held against the expected
  // map.
  EXPECT_EQ(fixture::FirstDifference(ExpectedPlayerMap(full, WithinTwo(full, {Home})),
                                     run.ReadBytes("zweimal.map")),
            "");
}

TEST_F(PlayerMapRun, ThisTurnsFileUnderLastTurnsNameIsWrittenOnlyWhenConfirmed) {
  // Its single explored hex is far from Home, so finding it in the new file proves that the old
  // one was read before it was written over.
  const std::vector<uint8_t> old = ExpectedVisibility(full, {{9, 9, 9}});
  const std::set<Hex> explored = [&] {
    std::set<Hex> e = WithinTwo(full, {Home});
    e.insert({9, 9, 9});
    return e;
  }();
  for (const char* answer : {"n", "j", "J"}) {
    SCOPED_TRACE(answer);
    // Set up afresh for each answer, since a confirmed round replaces the file. The rounds leave
    // without "Save", so spieler.map never exists and brings no question of its own.
    run.WriteFile("zug", old);
    std::remove(run.Path("zug2").c_str());
    const bool confirmed = answer[0] != 'n';
    RunScript(Dialogue("welt.map", "K", "spieler.map", "zug", "zug") +
              "expect 25 Wirklich Überschreiben (j/n) :\n" + "line " + answer + "\n" +
              (confirmed
                   ? ""
                   : "expect 25 Dateiname für Daten des jetztigen Zuges (<ENTER> : keiner) :\n"
                     "line zug2\n") +
              Exit + Quit);
    EXPECT_EQ(run.ReadBytes("zug"), confirmed ? ExpectedVisibility(full, explored) : old);
    EXPECT_EQ(run.Exists("zug2"), !confirmed);
    if (!confirmed) {
      EXPECT_EQ(run.ReadBytes("zug2"), ExpectedVisibility(full, explored));
    }
  }
}

// An existing file given as the player map or as this turn's file is asked
// about as a save of a new map asks; "n" asks for the name again, "j"
// writes over it.
TEST_F(PlayerMapRun, AnExistingFileIsWrittenOverOnlyWhenConfirmed) {
  // The old player map is the full map, which differs from what the mode would write, so an
  // unwanted write shows. The three bytes of vis are just as easy to tell from a real visibility
  // file.
  const std::vector<uint8_t> keep = model::EncodeMap(full), vis{1, 2, 3};
  const std::set<Hex> explored = WithinTwo(full, {Home});
  for (const char* answer : {"n", "j"}) {
    SCOPED_TRACE(answer);
    run.WriteFile("keep.map", keep);
    run.WriteFile("alt.vis", vis);
    for (const char* name : {"neu.map", "neu.vis"}) std::remove(run.Path(name).c_str());
    const bool confirmed = answer[0] == 'j';
    RunScript(
        "type 5\nline welt.map\nline K\nline keep.map\n"
        "expect 23   Wirklich überschreiben (j/n) :\n"
        "line " +
        std::string(answer) + "\n" +
        (confirmed ? "" : "expect 24 Name der Spielerkarte :\nline neu.map\n") +
        "line \nline alt.vis\n"
        "expect 25   Wirklich überschreiben (j/n) :\n"
        "line " +
        answer + "\n" +
        (confirmed ? ""
                   : "expect 25 Dateiname für Daten des jetztigen Zuges (<ENTER> : keiner) "
                     ":\nline neu.vis\n") +
        Save + Exit + Quit);
    // A refused name must leave its file untouched and send the output to the second name; a
    // confirmed one gets the output itself.
    const std::string map = confirmed ? "keep.map" : "neu.map";
    const std::string visibility = confirmed ? "alt.vis" : "neu.vis";
    EXPECT_EQ(fixture::FirstDifference(ExpectedPlayerMap(full, explored), run.ReadBytes(map)), "");
    EXPECT_EQ(run.ReadBytes(visibility), ExpectedVisibility(full, explored));
    if (!confirmed) {
      EXPECT_EQ(run.ReadBytes("keep.map"), keep);
      EXPECT_EQ(run.ReadBytes("alt.vis"), vis);
    }
  }
}

TEST_F(PlayerMapRun, NamesOfTheFullMapOrThePlayerMapAreAskedForAgain) {
  // The directory must exist, or sub/../welt.map would not lead to the loaded map on systems that
  // look up each part of a path.
  std::filesystem::create_directory(run.Path("sub"));
  // Each refusal puts its reason above a repeated question. After the first the question is on row
  // 24; the second answer moves the text up a row, so that answer is expected on 23, its reason on
  // 24 and the question on 25.
  RunScript(
      "type 5\nline welt.map\nline K\n"
      "line ./welt.map\n"
      "expect 23   ./welt.map: ist die geladene Karte\n"
      "expect 24 Name der Spielerkarte :\n"
      "line sub/../welt.map\n"
      "expect 23 Name der Spielerkarte : sub/../welt.map\n"
      "expect 24   sub/../welt.map: ist die geladene Karte\n"
      "expect 25 Name der Spielerkarte :\n"
      "line spieler.map\n"
      "line \n"
      "line welt.map\n"
      "expect 24   welt.map: ist die geladene Karte\n"
      "expect 25 Dateiname für Daten des jetztigen Zuges (<ENTER> : keiner) :\n"
      "line ./spieler.map\n"
      "expect 24   ./spieler.map: ist die Spielerkarte\n"
      "expect 25 Dateiname für Daten des jetztigen Zuges (<ENTER> : keiner) :\n"
      "line zug1\n" +
      Save + Exit + Quit);
  const std::set<Hex> explored = WithinTwo(full, {Home});
  EXPECT_EQ(
      fixture::FirstDifference(ExpectedPlayerMap(full, explored), run.ReadBytes("spieler.map")),
      "");
  EXPECT_EQ(run.ReadBytes("zug1"), ExpectedVisibility(full, explored));
}

// Answers that end the mode before its screen; a last turn's file that does
// not fit is asked for again instead (refusal_test.cpp).
TEST_F(PlayerMapRun, AnswersThatEndTheModeReturnToTheMenuWritingNothing) {
  struct Case {
    const char* what;
    std::string answers;  // after the map's name
  };
  const Case cases[] = {
      {"no letter for the empire", "line 1\n"},
      {"an umlaut for the empire", "line ä\n"},
      {"no empire", "line \n"},
      {"no player map name", "line K\nline \n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::set<std::string> before = FilesIn(run);
    // No "Exit" is sent, because the mode's screen is not reached; the title on row 2 shows that
    // the menu is back.
    RunScript("type 5\nline welt.map\n" + c.answers + MenuTitle + Quit);
    EXPECT_EQ(FilesIn(run), before);
  }
}

TEST_F(PlayerMapRun, FailedWritesAreToldAndTheModeGoesOn) {
  // The directory "fehlt" does not exist, so both writes fail. The click between the two saves
  // shows that the mode still works, and it leaves a change unsaved, which is why "Exit" is
  // followed by a "j" here and not in tests without a toggle.
  RunScript(Dialogue("welt.map", "K", "fehlt/spieler", "", "fehlt/zug1") + Save +
            ClickOn(full, {5, 4, 10}) + Save + Exit + "type j\n" +  // the toggle is not saved
            "expect 1 Daten des jetztigen Zuges nicht gespeichert!\n"
            "key Enter\n" +
            MenuTitle + Quit);
  EXPECT_EQ(FilesIn(run), std::set<std::string>{"welt.map"});
  EXPECT_NE(run.Stderr.find("player map fehlt/spieler not saved"), std::string::npos) << run.Stderr;
  EXPECT_NE(run.Stderr.find("visibility file fehlt/zug1 not written"), std::string::npos)
      << run.Stderr;
}

}  // namespace
