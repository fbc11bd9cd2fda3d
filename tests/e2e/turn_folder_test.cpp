// tarchart turn's folder through the executable: every refusal of a bad
// ledger, a bad sightings line or an output that leads to an input comes
// with its line and writes nothing; a turn killed at any step leaves the
// old turn or the whole new one, or a folder that a re-run completes with
// the same bytes; the same inputs give the same bytes.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "model/map_image.h"
#include "model/world.h"
#include "support/map_fixture.h"
#include "support/script_run.h"

namespace {

namespace fs = std::filesystem;
using scriptrun::ScriptRun;

// Every file of a folder by name (temporaries included) with its bytes.
std::map<std::string, std::string> Contents(const ScriptRun& run, const std::string& folder) {
  // A missing folder counts as an empty one, so a case whose output folder was never made can
  // still be compared before and after the run.
  std::map<std::string, std::string> files;
  if (!fs::is_directory(run.Path(folder))) return files;
  for (const auto& entry : fs::directory_iterator(run.Path(folder)))
    files[entry.path().filename().string()] =
        run.ReadFile(folder + "/" + entry.path().filename().string());
  return files;
}

// A and B are the only owners, each of one whole great hex, so a turn without --empires writes
// files for exactly these two. The place and its small hex point at each other: Orte[7] holds
// 2/2:23, and that hex's word holds 7.
model::World SmallWorld() {
  model::World w = fixture::BlankWorld(8, 4, 0x25);
  for (int gh = 1; gh <= 48; ++gh) {
    model::Cell(w, 2, 2, gh).Besitzer = 'A';
    model::Cell(w, 6, 3, gh).Besitzer = 'B';
  }
  w.Orte[7] = {4, 'A', "Hauptort", 2, 2, 23};
  model::Cell(w, 2, 2, 23).Orte = model::OrteWord(7, 0);
  return w;
}

// A game in its first turn: welt.map and prev/ of turn 1.
void FirstTurn(ScriptRun& run) {
  run.WriteFile("welt.map", model::EncodeMap(SmallWorld()));
  ASSERT_EQ(run.RunArguments({"turn", "welt.map", "--out", "prev"}), 0) << run.Stderr;
}

// The tests write sicht.txt themselves before they use these arguments. No --turn is given, so the
// turn number comes from the ledgers in prev.
const std::vector<std::string> SecondTurn = {"turn",      "welt.map", "--previous", "prev",
                                             "--out",     "o",        "--remember", "--sightings",
                                             "sicht.txt", "--share",  "A:B"};

// Works on its own copy, so SecondTurn stays as it is. The bound i + 1 keeps a trailing "--out"
// without a value from writing past the end.
std::vector<std::string> Into(std::vector<std::string> args, const std::string& out) {
  for (std::size_t i = 0; i + 1 < args.size(); ++i)
    if (args[i] == "--out") args[i + 1] = out;
  return args;
}

TEST(TurnFolder, EveryRefusalHasItsLineAndWritesNothing) {
  ScriptRun run;
  FirstTurn(run);
  run.WriteFile("sicht.txt", "A 1/1:1 2\n");
  const std::map<std::string, std::string> prev = Contents(run, "prev");
  const std::vector<uint8_t> ledger = run.ReadBytes("prev/A.seen");
  auto withLedger = [&](std::vector<uint8_t> bytes) {
    return [bytes](ScriptRun& r) { r.WriteFile("prev/A.seen", bytes); };
  };
  std::vector<uint8_t> otherSize = ledger, truncated = ledger, longer = ledger, late = ledger,
                       notOne = ledger;
  otherSize[5] = 4;
  truncated.pop_back();
  longer.push_back(0);
  late[10] = 9;  // a small hex seen in turn 9 of a ledger of turn 1
  notOne[0] = 'X';
  struct Case {
    std::string Name;
    std::function<void(ScriptRun&)> Prepare;
    std::vector<std::string> Extra;
    std::string Message;
  };
  const Case cases[] = {
      {"ledger of another size",
       withLedger(otherSize),
       {},
       "tarchart: prev/A.seen: is not a ledger of a 8 x 4 map\n"},
      {"truncated ledger",
       withLedger(truncated),
       {},
       "tarchart: prev/A.seen: is a truncated ledger\n"},
      {"ledger with bytes after it",
       withLedger(longer),
       {},
       "tarchart: prev/A.seen: is a damaged ledger\n"},
      {"ledger seen after its turn",
       withLedger(late),
       {},
       "tarchart: prev/A.seen: is a damaged ledger\n"},
      {"no ledger", withLedger(notOne), {}, "tarchart: prev/A.seen: is not a ledger\n"},
      {"ledger of this turn",
       [](ScriptRun&) {},
       {"--turn", "1"},
       "tarchart: prev/A.seen: is the ledger of turn 1, not of a turn before 1\n"},
      {"bad sightings",
       [](ScriptRun& r) {
         r.WriteFile("sicht.txt",
                     "# Späher\nA 1/1:1\nQ 1/1:1\nA 9/1:1\nA 1/5:1\nA 1/1:49\nA 1/1:1 11\n"
                     "A 1-1:1\nA 1/1:1 x\nA 1/1:1 2 3\n  \nB 8/4:48 - # gut\n");
       },
       {},
       "tarchart: sicht.txt:3: unknown empire Q\n"
       "tarchart: sicht.txt:4: great hex 9/1 is outside the 8 x 4 world\n"
       "tarchart: sicht.txt:5: great hex 1/5 is outside the 8 x 4 world\n"
       "tarchart: sicht.txt:6: a small hex is numbered 1..48\n"
       "tarchart: sicht.txt:7: the radius must be 0..10 or -\n"
       "tarchart: sicht.txt:8: the position must be GX/GY:N\n"
       "tarchart: sicht.txt:9: the radius must be 0..10 or -\n"
       "tarchart: sicht.txt:10: a line is L GX/GY:N [R] or L GX/GY:N -\n"},
      {"an output linked to last turn's file",
       [](ScriptRun& r) {
         fs::create_directory(r.Path("o"));
         fs::create_symlink("../prev/B.vis", r.Path("o/A.txt"));
       },
       {},
       "tarchart: o/A.txt: leads to prev/B.vis, an input of the turn\n"},
      {"an output linked to a missing file of last turn",
       [](ScriptRun& r) {
         fs::remove(r.Path("prev/B.map"));
         fs::create_directory(r.Path("o"));
         fs::create_symlink("../prev/B.map", r.Path("o/turn.txt"));
       },
       {},
       "tarchart: o/turn.txt: leads to prev/B.map, an input of the turn\n"},
      {"an output hard-linked to the sightings",
       [](ScriptRun& r) {
         fs::create_directory(r.Path("o"));
         fs::create_hard_link(r.Path("sicht.txt"), r.Path("o/B.json"));
       },
       {},
       "tarchart: o/B.json: leads to sicht.txt, an input of the turn\n"},
      {"an output linked to the map",
       [](ScriptRun& r) {
         fs::create_directory(r.Path("o"));
         fs::create_symlink("../welt.map", r.Path("o/MANIFEST.sha256"));
       },
       {},
       "tarchart: o: holds the map itself, which o/MANIFEST.sha256 would replace\n"},
      {"two outputs to one file",
       [](ScriptRun& r) {
         fs::create_directory(r.Path("o"));
         fs::create_symlink("A.map", r.Path("o/A.txt"));
       },
       {},
       "tarchart: o/A.txt: leads to the same file as o/A.map\n"},
      {"an output linked to a file of last turn that is no input",
       [](ScriptRun& r) {
         r.WriteFile("prev/C.vis", "of an empire not in this turn");
         fs::create_directory(r.Path("o"));
         fs::create_symlink("../prev/C.vis", r.Path("o/A.txt"));
       },
       {},
       "tarchart: o/A.txt: leads to prev/C.vis, a file of --previous\n"},
      {"an output linked to last turn's page",
       [](ScriptRun& r) {
         fs::create_directory(r.Path("o"));
         fs::create_symlink("../prev/A.html", r.Path("o/B.html"));
       },
       {},
       "tarchart: o/B.html: leads to prev/A.html, a file of --previous\n"},
      {"an output hard-linked to last turn's manifest",
       [](ScriptRun& r) {
         fs::create_directory(r.Path("o"));
         fs::create_hard_link(r.Path("prev/MANIFEST.sha256"), r.Path("o/index.html"));
       },
       {},
       "tarchart: o/index.html: leads to prev/MANIFEST.sha256, a file of --previous\n"},
      {"the previous folder as the output",
       [](ScriptRun&) {},
       {"--out", "prev"},
       "tarchart: prev/A.map: leads to prev/A.map, an input of the turn\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    for (const auto& [name, bytes] : prev) run.WriteFile("prev/" + name, bytes);
    run.WriteFile("sicht.txt", "A 1/1:1 2\n");
    fs::remove_all(run.Path("o"));
    c.Prepare(run);
    const std::map<std::string, std::string> before = Contents(run, "o"),
                                             prevBefore = Contents(run, "prev");
    std::vector<std::string> args = SecondTurn;
    if (!c.Extra.empty() && c.Extra[0] == "--out")
      args = Into(args, c.Extra[1]);
    else
      args.insert(args.end(), c.Extra.begin(), c.Extra.end());
    EXPECT_EQ(run.RunArguments(args), 2);
    EXPECT_EQ(run.Stderr, c.Message);
    EXPECT_EQ(Contents(run, "o"), before);
    EXPECT_EQ(Contents(run, "prev"), prevBefore);
  }
}

TEST(TurnFolder, TheSameInputsGiveTheSameBytes) {
  ScriptRun run;
  FirstTurn(run);
  run.WriteFile("sicht.txt", "A 5/1:1 3\nB 2/2:23 -\n");
  ASSERT_EQ(run.RunArguments(Into(SecondTurn, "eins")), 0) << run.Stderr;
  ASSERT_EQ(run.RunArguments(Into(SecondTurn, "zwei")), 0) << run.Stderr;
  const auto first = Contents(run, "eins");
  EXPECT_EQ(first.size(), 5u + 8 * 2)
      << "turn.json, turn.txt, political.json, index.html, the manifest and 8 per empire";
  EXPECT_EQ(Contents(run, "zwei"), first);
  // Again into the same folder: the same bytes, nothing left over.
  ASSERT_EQ(run.RunArguments(Into(SecondTurn, "eins")), 0) << run.Stderr;
  EXPECT_EQ(Contents(run, "eins"), first);
  // The manifest names every input and output as sha256sum -c checks it.
  const std::string manifest = first.at("MANIFEST.sha256");
  for (const char* name : {"  ../welt.map\n", "  ../sicht.txt\n", "  ../prev/A.vis\n",
                           "  ../prev/A.seen\n", "  ../prev/B.map\n", "  A.png\n", "  B.seen\n",
                           "  turn.json\n", "  turn.txt\n", "  A.html\n", "  index.html\n"})
    EXPECT_NE(manifest.find(name), std::string::npos) << name << manifest;
  EXPECT_EQ(
      std::system(("cd '" + run.Path("eins").string() + "' && sha256sum --quiet -c MANIFEST.sha256")
                      .c_str()),
      0);
}

// Files of a user's that look like a writer's temporaries, beside the
// outputs: no turn, killed or not, removes them.
const std::map<std::string, std::string> LookAlikes = {{".A.txt.backup", "notes"},
                                                       {".A.map.abc123", "my copy"},
                                                       {".A.map~", "editor's copy"},
                                                       {".A.map.tarchart-1", "not six characters"},
                                                       {".A.map.tarchart-my.bak", "not mkstemp's"}};

// The folder's contents, once each look-alike is seen there as it was
// written, without them.
std::map<std::string, std::string> WithoutLookAlikes(std::map<std::string, std::string> files) {
  for (const auto& [name, bytes] : LookAlikes) {
    const auto at = files.find(name);
    EXPECT_TRUE(at != files.end() && at->second == bytes) << name << " is gone or changed";
    if (at != files.end()) files.erase(at);
  }
  return files;
}

// The turn stopped hard after each of its steps in turn (a test-only
// switch of the executable), over a folder that holds another turn, a
// temporary a killed writer left, and a user's files that look like one.
TEST(TurnFolder, AKilledTurnLeavesTheOldTurnTheNewOneOrWhatARerunCompletes) {
  ScriptRun run;
  FirstTurn(run);
  run.WriteFile("sicht.txt", "A 5/1:1 3\n");
  ASSERT_EQ(run.RunArguments(Into(SecondTurn, "ref")), 0) << run.Stderr;
  const auto wanted = Contents(run, "ref");
  const auto old = Contents(run, "prev");
  int kills = 0;
  for (int step = 1; step < 100; ++step) {
    SCOPED_TRACE("killed after step " + std::to_string(step));
    fs::remove_all(run.Path("o"));
    fs::create_directory(run.Path("o"));
    for (const auto& [name, bytes] : old) run.WriteFile("o/" + name, bytes);
    run.WriteFile("o/.A.map.tarchart-Xq3k9Z", "half a map");
    for (const auto& [name, bytes] : LookAlikes) run.WriteFile("o/" + name, bytes);
    ::setenv("TARCHART_TEST_KILL_AFTER_STEP", std::to_string(step).c_str(), 1);
    const int code = run.RunArguments(SecondTurn);
    ::unsetenv("TARCHART_TEST_KILL_AFTER_STEP");
    const auto now = WithoutLookAlikes(Contents(run, "o"));
    if (code == 0) {
      EXPECT_EQ(now, wanted);
      break;
    }
    ASSERT_EQ(code, 128 + 9) << run.Stderr;
    ++kills;
    if (now.count("MANIFEST.sha256")) {
      const bool oldTurn = now.at("MANIFEST.sha256") == old.at("MANIFEST.sha256");
      EXPECT_EQ(now, oldTurn ? Contents(run, "prev") : wanted);
      if (oldTurn) continue;  // untouched but for the temporaries
    }
    ASSERT_EQ(run.RunArguments(SecondTurn), 0) << run.Stderr;
    EXPECT_EQ(WithoutLookAlikes(Contents(run, "o")), wanted) << "the re-run completes the turn";
  }
  EXPECT_GE(kills, 3 + 7 * 2);
}

// A turn into a folder that another process holds is refused at once,
// writing nothing; once the holder is gone (the kernel drops its lock
// however it ends) the turn runs.
TEST(TurnFolder, AFolderAnotherTurnHoldsIsRefusedAtOnce) {
  ScriptRun run;
  FirstTurn(run);
  run.WriteFile("sicht.txt", "A 5/1:1 3\n");
  fs::create_directory(run.Path("o"));
  run.WriteFile("o/notes.txt", "mine");
  const int held = ::open(run.Path("o").c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
  EXPECT_EQ(run.RunArguments(SecondTurn), 2);
  EXPECT_EQ(run.Stderr, "tarchart: o: another turn is writing into it\n");
  EXPECT_EQ(Contents(run, "o"), (std::map<std::string, std::string>{{"notes.txt", "mine"}}));
  ::close(held);
  EXPECT_EQ(run.RunArguments(SecondTurn), 0) << run.Stderr;
}

// Two turns into one folder at once, again and again: each either makes
// the turn or is refused with the one line, and the folder holds the turn.
TEST(TurnFolder, TwoTurnsAtOnceNeverFailEachOther) {
  ScriptRun run;
  FirstTurn(run);
  run.WriteFile("sicht.txt", "A 5/1:1 3\n");
  ASSERT_EQ(run.RunArguments(Into(SecondTurn, "ref")), 0) << run.Stderr;
  const auto wanted = Contents(run, "ref");
  int refused = 0;
  for (int round = 0; round < 12; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    if (round % 2 == 0) fs::remove_all(run.Path("o"));  // made by one of them, or there
    const ScriptRun::Started first = run.Start(SecondTurn, "1");
    const ScriptRun::Started second = run.Start(SecondTurn, "2");
    for (const ScriptRun::Started& s : {first, second}) {
      const int code = run.Wait(s);
      if (code == 0) {
        EXPECT_EQ(run.Stderr.find("another turn"), std::string::npos) << run.Stderr;
      } else {
        EXPECT_EQ(code, 2);
        EXPECT_EQ(run.Stderr, "tarchart: o: another turn is writing into it\n");
        ++refused;
      }
    }
    EXPECT_EQ(Contents(run, "o"), wanted);
  }
  RecordProperty("refused", refused);
}

// Why text is not valid UTF-8 free of control characters (line breaks
// aside), or nothing.
std::string TextFault(const std::string& text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      if ((c < 0x20 && c != '\n') || c == 0x7F) return "control byte " + std::to_string(c);
      ++i;
      continue;
    }
    const int length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 ? 2 : 0;
    if (length == 0 || i + length > text.size()) return "bad UTF-8 at " + std::to_string(i);
    char32_t code = c & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
      const auto more = static_cast<unsigned char>(text[i + k]);
      if ((more & 0xC0) != 0x80) return "bad UTF-8 at " + std::to_string(i);
      code = code << 6 | (more & 0x3F);
    }
    if (code < 0xA0) return "control character " + std::to_string(code);
    i += length;
  }
  return {};
}

// A NUL in a place's name is one replacement character in every file of
// the turn that names the place, and so is each control byte and each byte
// that is no UTF-8 in a file name the summary gives; no text file holds a
// control character.
TEST(TurnFolder, EveryTextOfATurnIsUtf8WithoutControlCharacters) {
  ScriptRun run;
  model::World w = SmallWorld();
  w.Orte[7].Name = std::string("Haupt\0ort\x01", 10);
  run.WriteFile("welt.map", model::EncodeMap(w));
  // A file name with a control byte and a byte that is no UTF-8.
  const std::string sightings = "sicht\x01\xFF.txt";
  run.WriteFile(sightings, "A 1/1:1 1\n");
  ASSERT_EQ(run.RunArguments({"turn", "welt.map", "--out", "o", "--sightings", sightings}), 0)
      << run.Stderr;
  const std::string shown = "Haupt\uFFFDort☺";
  for (const auto& [name, bytes] : Contents(run, "o")) {
    // The manifest names each file as it is, for sha256sum to find it.
    if (name.ends_with(".png") || name.ends_with(".map") || name.ends_with(".vis") ||
        name.ends_with(".seen") || name == "MANIFEST.sha256")
      continue;
    EXPECT_EQ(TextFault(bytes), "") << name;
    if (name == "A.txt" || name == "A.html" || name == "A.json") {
      EXPECT_NE(bytes.find(shown), std::string::npos) << name;
    }
    if (name == "turn.txt" || name == "turn.json") {
      EXPECT_NE(bytes.find("sicht\uFFFD\uFFFD.txt"), std::string::npos) << name;
    }
  }
}

}  // namespace
