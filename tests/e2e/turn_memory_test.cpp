// tarchart turn's memory through the executable: three chained turns with
// owners moving, sightings and conceals between them, with and without
// --remember, against a model of the rule written here; the first turn, a
// game begun without ledgers and a missing last map; and no player file
// naming what that player's map does not show.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "geometry/hex_neighbours.h"
#include "model/map_image.h"
#include "model/world.h"
#include "support/map_fixture.h"
#include "support/script_run.h"
#include "support/world_hexes.h"

namespace {

using scriptrun::ScriptRun;

constexpr uint8_t Land = 0x25;  // Tiefland, land kind 5
constexpr uint8_t Hills = 0x45;

struct Pos {
  int GX, GY, GH;
};

// Every small hex of a world, great hexes row by row, small hexes 1..48: the
// order of the visibility file and of the ledger.
std::vector<Pos> AllHexes(const model::World& w) {
  std::vector<Pos> all;
  for (int gy = 1; gy <= w.MapYSize; ++gy)
    for (int gx = 1; gx <= w.MapXSize; ++gx)
      for (int gh = 1; gh <= model::SmallHexes; ++gh) all.push_back({gx, gy, gh});
  return all;
}

std::size_t Index(const model::World& w, int gx, int gy, int gh) {
  return (static_cast<std::size_t>(gy - 1) * w.MapXSize + gx - 1) * model::SmallHexes + gh - 1;
}

// The small hexes within radius steps of the start points, by their index.
std::vector<bool> Within(const model::World& w, const std::vector<Pos>& starts, int radius) {
  std::vector<fixture::Hex> from;
  for (const Pos& p : starts) from.emplace_back(p.GX, p.GY, p.GH);
  std::vector<bool> in(AllHexes(w).size(), false);
  for (const auto& [gx, gy, gh] : fixture::SmallHexesWithin(w, from, radius))
    in[Index(w, gx, gy, gh)] = true;
  return in;
}

struct SightingLine {
  char Empire;
  Pos At;
  int Radius;  // -1: conceal
};

// What one player knows, as the rule says: in sight is everything within
// two small hexes of the empire's land and within the sightings' radius;
// explored is last turn's explored and what is in sight, less the
// concealed; the ledger holds the turn each explored small hex was last in
// sight.
struct Knowledge {
  std::vector<bool> Explored, InSight;
  std::vector<int> Seen;
};

Knowledge Play(const model::World& full, char e, const Knowledge& last, int turn,
               const std::vector<SightingLine>& sightings) {
  std::vector<Pos> own;
  for (const Pos& p : AllHexes(full))
    if (model::Cell(full, p.GX, p.GY, p.GH).Besitzer == e) own.push_back(p);
  Knowledge k;
  k.InSight = Within(full, own, 2);
  for (const SightingLine& s : sightings)
    if (s.Empire == e && s.Radius >= 0) {
      const std::vector<bool> seen = Within(full, {s.At}, s.Radius);
      for (std::size_t i = 0; i < seen.size(); ++i) k.InSight[i] = k.InSight[i] || seen[i];
    }
  k.Explored = k.InSight;
  for (std::size_t i = 0; i < k.Explored.size(); ++i)
    k.Explored[i] = k.Explored[i] || (!last.Explored.empty() && last.Explored[i]);
  for (const SightingLine& s : sightings)
    if (s.Empire == e && s.Radius < 0) {
      const std::size_t i = Index(full, s.At.GX, s.At.GY, s.At.GH);
      k.Explored[i] = k.InSight[i] = false;
    }
  k.Seen.assign(k.Explored.size(), 0);
  for (std::size_t i = 0; i < k.Seen.size(); ++i)
    k.Seen[i] = k.InSight[i] ? turn : k.Explored[i] && !last.Seen.empty() ? last.Seen[i] : 0;
  return k;
}

// A small hex as a player map shows it, the place by its name.
struct Shown {
  uint8_t Terrain, Walls, Roads, Rivers, Mine;
  char Owner;
  std::string Place;
  bool operator==(const Shown&) const = default;
};

std::string PlaceName(const model::World& w, const model::HexFeld& h) {
  const int p = model::PlaceNumber(h.Orte);
  return p >= 1 && p <= model::Places && w.Orte[p].OrtType != 0 ? w.Orte[p].Name : "";
}

Shown ShownOf(const model::World& w, const Pos& p) {
  const model::HexFeld& h = model::Cell(w, p.GX, p.GY, p.GH);
  return {h.Terrain,
          h.Waelle,
          h.Strassen,
          h.Fluesse,
          model::MineCode(h.Orte),
          model::IsEmpire(h.Besitzer) ? h.Besitzer : ' ',
          PlaceName(w, h)};
}

std::string Describe(const Shown& s) {
  return "terrain " + std::to_string(s.Terrain) + " owner '" + std::string(1, s.Owner) +
         "' place '" + s.Place + "' walls " + std::to_string(s.Walls);
}

std::vector<int> ReadLedger(const std::vector<uint8_t>& bytes, int& turn) {
  std::vector<int> seen;
  if (bytes.size() < 10 || std::string(bytes.begin(), bytes.begin() + 4) != "TCSN") return seen;
  turn = bytes[8] | bytes[9] << 8;
  const std::size_t hexes = (bytes.size() - 10) * 8 / 17;
  for (std::size_t i = 0; i < hexes; ++i)
    seen.push_back(bytes[10 + 2 * i] | bytes[11 + 2 * i] << 8);
  return seen;
}

std::vector<bool> ReadVisibility(const std::vector<uint8_t>& bytes) {
  std::vector<bool> bits;
  for (std::size_t i = 2; i < bytes.size(); ++i)
    for (int b = 0; b < 8; ++b) bits.push_back((bytes[i] >> b) & 1);
  return bits;
}

model::World Decode(const std::vector<uint8_t>& bytes) {
  model::World w;
  std::string reason;
  EXPECT_TRUE(model::DecodeMap(bytes, w, reason)) << reason;
  return w;
}

// An 8 x 4 world of land with hills, three empires in patches, named places
// (one each, on its land, one neutral), a wall.
model::World StartWorld() {
  model::World w = fixture::BlankWorld(8, 4, Land);
  for (int gx = 1; gx <= 8; ++gx)
    for (int gh = 1; gh <= 48; gh += 5) model::Cell(w, gx, 3, gh).Terrain = Hills;
  for (int gh = 1; gh <= 48; ++gh) {
    model::Cell(w, 2, 2, gh).Besitzer = 'A';
    model::Cell(w, 6, 2, gh).Besitzer = gh <= 24 ? 'B' : ' ';
  }
  model::Cell(w, 4, 4, 23).Besitzer = 'C';
  auto place = [&](int number, int gx, int gy, int gh, const char* name, uint8_t kind) {
    fixture::PutPlace(w, number, gx, gy, gh, name, kind, model::Cell(w, gx, gy, gh).Besitzer);
  };
  place(1, 2, 2, 23, "Altburg", 4);
  place(2, 6, 2, 10, "Bergheim", 4);
  place(3, 4, 4, 23, "Cest", 2);
  place(4, 3, 2, 20, "Freidorf", 2);
  model::Cell(w, 3, 2, 20).Waelle = 1;
  return w;
}

// The moves between the turns: A takes B's land, a place is renamed and
// one changes terrain; in the third turn C grows and Freidorf falls.
void MoveOn(model::World& w, int turn) {
  if (turn == 2) {
    for (int gh = 1; gh <= 24; ++gh) model::Cell(w, 6, 2, gh).Besitzer = 'A';
    for (int gh = 1; gh <= 48; ++gh) model::Cell(w, 2, 2, gh).Besitzer = ' ';
    w.Orte[2].Besitzer = 'A';
    w.Orte[4].Name = "Neudorf";
    model::Cell(w, 3, 2, 19).Terrain = Hills;
  } else {
    for (int gh = 1; gh <= 48; ++gh) model::Cell(w, 4, 4, gh).Besitzer = 'C';
    model::Cell(w, 3, 2, 20).Orte = 0;
    model::FreePlace(w.Orte[4]);
  }
}

const std::vector<SightingLine> Sightings[4] = {
    {},
    {{'B', {4, 1, 12}, 3}, {'A', {3, 2, 20}, 2}},
    {{'B', {1, 4, 48}, 1}, {'A', {3, 2, 20}, 1}, {'A', {2, 2, 23}, -1}, {'C', {7, 1, 1}, 2}},
    {{'A', {6, 2, 3}, -1}, {'C', {4, 1, 5}, 10}},
};

std::string SightingsText(const std::vector<SightingLine>& lines) {
  std::string text = "# the scouts' reports\n";
  for (const SightingLine& s : lines)
    text += std::string(1, s.Empire) + " " + std::to_string(s.At.GX) + "/" +
            std::to_string(s.At.GY) + ":" + std::to_string(s.At.GH) +
            (s.Radius < 0 ? " -" : " " + std::to_string(s.Radius)) + "\n";
  return text;
}

void ChainedTurns(bool remember) {
  ScriptRun run;
  model::World full = StartWorld();
  const std::string empires = "ABC";
  std::map<char, Knowledge> known;
  std::map<char, model::World> lastMaps;
  for (int turn = 1; turn <= 3; ++turn) {
    SCOPED_TRACE("turn " + std::to_string(turn));
    if (turn > 1) MoveOn(full, turn);
    run.WriteFile("welt.map", model::EncodeMap(full));
    run.WriteFile("sicht.txt", SightingsText(Sightings[turn]));
    std::vector<std::string> args{
        "turn",         "welt.map", "--out",       "t" + std::to_string(turn),
        "--empires",    "A,B,C",    "--sightings", "sicht.txt",
        "--no-pictures"};
    if (turn > 1) args.insert(args.end(), {"--previous", "t" + std::to_string(turn - 1)});
    if (remember) args.push_back("--remember");
    ASSERT_EQ(run.RunArguments(args), 0) << run.Stderr;
    const std::string out = "t" + std::to_string(turn) + "/";
    for (char e : empires) {
      SCOPED_TRACE(std::string("empire ") + e);
      const Knowledge k = Play(full, e, known[e], turn, Sightings[turn]);
      int ledgerTurn = 0;
      const std::vector<int> seen =
          ReadLedger(run.ReadBytes(out + std::string(1, e) + ".seen"), ledgerTurn);
      EXPECT_EQ(ledgerTurn, turn);
      EXPECT_EQ(seen, k.Seen);
      const std::vector<bool> vis = ReadVisibility(run.ReadBytes(out + std::string(1, e) + ".vis"));
      EXPECT_EQ(vis, k.Explored);
      const model::World map = Decode(run.ReadBytes(out + std::string(1, e) + ".map"));
      int remembered = 0;
      for (const Pos& p : AllHexes(full)) {
        const std::size_t i = Index(full, p.GX, p.GY, p.GH);
        Shown want{model::Unexplored, 0, 0, 0, 0, ' ', ""};
        if (k.Explored[i]) {
          const bool memory = remember && !k.InSight[i] && lastMaps.count(e) != 0;
          want = ShownOf(memory ? lastMaps[e] : full, p);
          // The player knows his own land: memory never shows his letter
          // where he holds no land now.
          if (memory && want.Owner == e && ShownOf(full, p).Owner != e) want.Owner = ' ';
          remembered += memory;
        }
        ASSERT_EQ(ShownOf(map, p), want) << p.GX << "/" << p.GY << ":" << p.GH << " shows "
                                         << Describe(ShownOf(map, p)) << ", not " << Describe(want);
      }
      const std::string summary = run.ReadFile(out + "turn.json");
      EXPECT_NE(
          summary.find("{\"empire\":\"" + std::string(1, e) + "\",\"explored\":" +
                       std::to_string(std::count(k.Explored.begin(), k.Explored.end(), true)) +
                       ",\"in_sight\":" +
                       std::to_string(std::count(k.InSight.begin(), k.InSight.end(), true)) +
                       ",\"remembered\":" + std::to_string(remembered)),
          std::string::npos)
          << summary;
      EXPECT_NE(summary.find("\"turn\":" + std::to_string(turn)), std::string::npos);
      known[e] = k;
      lastMaps[e] = map;
    }
    // The player maps load and hold nothing the editors would not write.
    ASSERT_EQ(run.RunArguments({"check", out + "A.map"}), 0) << run.Stdout;
  }
  // What A saw change: the renaming in turn 2 (Freidorf is in sight of A's
  // sighting), its land gone out of sight with --remember.
  const std::string changes = run.ReadFile("t2/A.changes.txt");
  EXPECT_NE(changes.find("Zug 2, Reich A"), std::string::npos) << changes;
  EXPECT_NE(changes.find("3/2:20 umbenannt: Stadt \"Freidorf\" -> Stadt \"Neudorf\""),
            std::string::npos)
      << changes;
  EXPECT_NE(changes.find("3/2:19 Gelände"), std::string::npos) << changes;
  EXPECT_EQ(changes.find("Aus der Sicht geraten") != std::string::npos, remember) << changes;
  EXPECT_NE(run.ReadFile("t1/A.changes.txt").find("Dies ist die erste Karte."), std::string::npos);
  const std::string json = run.ReadFile("t2/A.json");
  EXPECT_EQ(json.rfind("{\"empire\":\"A\",\"turn\":2,\"world\":{\"width\":8,\"height\":4},"
                       "\"first_map\":false,\"changes\":{",
                       0),
            0u)
      << json;
  EXPECT_NE(json.find("\"event\":\"renamed\""), std::string::npos) << json;
}

TEST(TurnMemory, ThreeChainedTurnsFollowTheRule) {
  ChainedTurns(false);
}

TEST(TurnMemory, ThreeChainedTurnsRememberWhatIsOutOfSight) {
  ChainedTurns(true);
}

// A shares its map with B: B's map shows what A's shows and B's does not,
// as A's shows it, known from an ally in B's ledger; A gets nothing of B's.
TEST(TurnMemory, AnAllyMapShowsWhatTheSharerSees) {
  ScriptRun run;
  const model::World full = StartWorld();
  run.WriteFile("welt.map", model::EncodeMap(full));
  ASSERT_EQ(run.RunArguments({"turn", "welt.map", "--out", "eigen", "--no-pictures"}), 0);
  ASSERT_EQ(
      run.RunArguments({"turn", "welt.map", "--out", "geteilt", "--share", "A:B", "--no-pictures"}),
      0)
      << run.Stderr;
  const model::World a = Decode(run.ReadBytes("eigen/A.map")),
                     b = Decode(run.ReadBytes("eigen/B.map")),
                     shared = Decode(run.ReadBytes("geteilt/B.map"));
  int turn = 0;
  const std::vector<int> seen = ReadLedger(run.ReadBytes("geteilt/B.seen"), turn);
  const std::vector<uint8_t> ledger = run.ReadBytes("geteilt/B.seen");
  std::size_t fromA = 0;
  for (const Pos& p : AllHexes(full)) {
    const std::size_t i = Index(full, p.GX, p.GY, p.GH);
    const bool byB = ShownOf(b, p).Terrain != model::Unexplored,
               byA = ShownOf(a, p).Terrain != model::Unexplored;
    const bool ally = (ledger[10 + 2 * seen.size() + i / 8] >> (i % 8)) & 1;
    ASSERT_EQ(ShownOf(shared, p), byB ? ShownOf(b, p) : ShownOf(a, p)) << p.GX << "/" << p.GY;
    EXPECT_EQ(ally, byA && !byB);
    EXPECT_EQ(seen[i], byA || byB ? 1 : 0);
    fromA += ally;
  }
  EXPECT_GT(fromA, 0u);
  EXPECT_EQ(PlaceName(shared, model::Cell(shared, 2, 2, 23)), "Altburg");
  EXPECT_EQ(run.ReadBytes("geteilt/A.map"), run.ReadBytes("eigen/A.map"));
  EXPECT_NE(run.ReadFile("geteilt/B.changes.txt")
                .find("Von der Karte des Reiches A: " + std::to_string(fromA) + " kleine"),
            std::string::npos)
      << run.ReadFile("geteilt/B.changes.txt");
  EXPECT_NE(run.ReadFile("geteilt/B.json").find("\"from_allies\":[{\"ally\":\"A\""),
            std::string::npos);
}

TEST(TurnMemory, AGameBegunWithoutLedgersAndAMissingLastMap) {
  ScriptRun run;
  const model::World full = StartWorld();
  run.WriteFile("welt.map", model::EncodeMap(full));
  // A first turn of old: visibility files only.
  ASSERT_EQ(run.RunArguments({"turn", "welt.map", "--out", "alt", "--no-pictures"}), 0);
  std::filesystem::create_directory(run.Path("vis"));
  for (const char* e : {"A", "B", "C"})
    std::filesystem::copy_file(run.Path(std::string("alt/") + e + ".vis"),
                               run.Path(std::string("vis/") + e + ".vis"));
  ASSERT_EQ(run.RunArguments({"turn", "welt.map", "--previous", "vis", "--out", "neu", "--remember",
                              "--no-pictures"}),
            0)
      << run.Stderr;
  int turn = 0;
  const std::vector<int> seen = ReadLedger(run.ReadBytes("neu/A.seen"), turn);
  EXPECT_EQ(turn, 2);
  // Nothing moved: what was explored is in sight again, seen in turn 2.
  EXPECT_EQ(std::count(seen.begin(), seen.end(), 2),
            std::count(seen.begin(), seen.end(), 2) + std::count(seen.begin(), seen.end(), 1));
  const std::string summary = run.ReadFile("neu/turn.txt");
  EXPECT_NE(summary.find("Turn 2\n"), std::string::npos) << summary;
  EXPECT_NE(summary.find("holds no ledgers"), std::string::npos) << summary;
  EXPECT_NE(summary.find("no last player map: present contents shown"), std::string::npos)
      << summary;
  EXPECT_NE(run.ReadFile("neu/turn.json").find("\"old_game\":true"), std::string::npos);
  EXPECT_NE(run.ReadFile("neu/A.changes.txt").find("Dies ist die erste Karte."), std::string::npos);

  // --turn says otherwise; a next turn without --turn follows the ledgers.
  ASSERT_EQ(run.RunArguments({"turn", "welt.map", "--previous", "vis", "--out", "sieben", "--turn",
                              "7", "--no-pictures"}),
            0);
  ASSERT_EQ(run.RunArguments(
                {"turn", "welt.map", "--previous", "sieben", "--out", "acht", "--no-pictures"}),
            0);
  EXPECT_NE(run.ReadFile("acht/turn.txt").find("Turn 8\n"), std::string::npos);
  ReadLedger(run.ReadBytes("acht/B.seen"), turn);
  EXPECT_EQ(turn, 8);
}

// Random worlds with places on land nobody of a turn's empires sees: no file
// a player receives names a place that his player map does not show (or,
// for what changed, his last one showed).
TEST(TurnMemory, NoPlayerFileNamesWhatHisMapDoesNotShow) {
  std::mt19937 random(18);
  for (int round = 0; round < 6; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    ScriptRun run;
    model::World full = fixture::BlankWorld(10, 6, Land);
    std::vector<std::string> names;
    for (int p = 1; p <= 40; ++p) {
      const int gx = 1 + static_cast<int>(random() % 10), gy = 1 + static_cast<int>(random() % 6),
                gh = 1 + static_cast<int>(random() % 48);
      model::HexFeld& h = model::Cell(full, gx, gy, gh);
      if (h.Orte != 0 || (gx == 1 && gy == 1 && gh == 1)) continue;
      const char owner = random() % 3 == 0 ? static_cast<char>('A' + random() % 4) : ' ';
      h.Besitzer = owner;
      names.push_back("Geheim" + std::to_string(round) + "x" + std::to_string(p) + "y");
      full.Orte[p] = {static_cast<uint8_t>(1 + random() % 6),
                      owner,
                      names.back(),
                      static_cast<uint8_t>(gx),
                      static_cast<uint8_t>(gy),
                      static_cast<uint8_t>(gh)};
      h.Orte = model::OrteWord(p, 0);
    }
    std::map<char, std::set<std::string>> shownBefore;
    for (int turn = 1; turn <= 2; ++turn) {
      if (turn == 2)  // the places change hands and names
        for (int p = 1; p <= 40; ++p)
          if (full.Orte[p].OrtType != 0 && random() % 2 == 0) {
            full.Orte[p].Name.back() = 'r';
            names.push_back(full.Orte[p].Name);
          }
      run.WriteFile("welt.map", model::EncodeMap(full));
      run.WriteFile("sicht.txt", "A 5/3:24 " + std::to_string(random() % 6) + "\nB 1/1:1 -\n");
      std::vector<std::string> args{
          "turn",       "welt.map", "--out",       "t" + std::to_string(turn),
          "--empires",  "A,B,C,D",  "--sightings", "sicht.txt",
          "--remember", "--share",  "A:B",         "--no-pictures"};
      if (turn == 2) args.insert(args.end(), {"--previous", "t1"});
      ASSERT_EQ(run.RunArguments(args), 0) << run.Stderr;
      for (char e : std::string("ABCD")) {
        const std::string base = "t" + std::to_string(turn) + "/" + std::string(1, e);
        const model::World map = Decode(run.ReadBytes(base + ".map"));
        std::set<std::string>& shown = shownBefore[e];
        for (const Pos& p : AllHexes(map)) {
          const std::string name = PlaceName(map, model::Cell(map, p.GX, p.GY, p.GH));
          if (!name.empty()) shown.insert(name);
        }
        for (int p = 1; p <= model::Places; ++p)
          if (map.Orte[p].OrtType != 0 && turn == 1) {
            EXPECT_TRUE(shown.count(map.Orte[p].Name)) << p;
          }
        for (const char* file : {".map", ".txt", ".changes.txt", ".json", ".seen", ".vis"}) {
          const std::string text = run.ReadFile(base + file);
          for (const std::string& name : names)
            if (!shown.count(name)) {
              EXPECT_EQ(text.find(name), std::string::npos) << base << file << " names " << name;
            }
        }
      }
    }
  }
}

}  // namespace
