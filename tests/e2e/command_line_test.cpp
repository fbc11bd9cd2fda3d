// The subcommands' command lines through the executable: help, every
// refused argument and unreadable input with its exit code and its one
// line, and the generated world.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "model/map_image.h"
#include "support/child_process.h"
#include "support/map_fixture.h"
#include "support/script_run.h"

namespace {

using scriptrun::ScriptRun;

// Each run leaves its exit code as the return value and its two streams in the fixture, so one
// ScriptRun serves the whole loop and every check must come before the next run overwrites them.
TEST(CommandLine, EveryCommandHasHelp) {
  ScriptRun run;
  for (const char* command : {"render", "stats", "check", "turn", "demo", "edit", "diff"}) {
    EXPECT_EQ(run.RunArguments({command, "--help"}), 0) << command;
    // Searching backwards from position 0 can only match at position 0, so this asks whether the
    // help starts with the usage line; a match further down would not count.
    EXPECT_EQ(run.Stdout.rfind(std::string("Usage: tarchart ") + command, 0), 0u) << run.Stdout;
    EXPECT_EQ(run.Stderr, "");
  }
  EXPECT_EQ(run.RunArguments({"--help"}), 0);
  // --previous is optional there as in turn --help.
  EXPECT_NE(run.Stdout.find("turn MAP [--previous DIR] --out DIR"), std::string::npos);
}

// One command line that must be refused. Exit code 2 and an empty stdout are the same for all
// rows, so the loop checks them and a row carries only what differs.
struct Refusal {
  // The subcommand comes first; the program's own name is not part of it.
  std::vector<std::string> Arguments;
  std::string Message;  // the whole of stderr
};

// The input files are set up first, then the table, then one loop over it. All rows run in the
// same folder, so a row that wrote or replaced something could change what a later row meets; the
// comparisons at the end check that none did.
TEST(CommandLine, RefusedArgumentsAndUnreadableInputs) {
  ScriptRun run;
  // The size matters: several messages below quote it as "a 4 x 2 map", and the visibility files
  // are built to match it or to miss it.
  run.WriteFile("welt.map", model::EncodeMap(fixture::BlankWorld(4, 2)));
  // Too short for a map and all zero, so the size reads as 0 x 0. The expected message complains
  // about that size and not about the length.
  run.WriteFile("kurz.map", std::string(30, '\0'));
  // The length is right for a 4 x 2 map: two size bytes, then 6 bytes for each of the 8 great
  // hexes, 50 in all. Only the size at the front is wrong, so a check of the length alone would
  // let it through.
  run.WriteFile("fremd.vis", std::string(2 + 6 * 8, '\0'));  // a 0 x 0 map's
  std::filesystem::create_directory(run.Path("vorher"));
  run.WriteFile("vorher/A.vis", std::string("\x02\x01", 2));  // a 2 x 1 map's, and short
  std::filesystem::create_directory(run.Path("leer"));
  // Makes the parent folder as well; create_directory would fail here, because "ordner" does not
  // exist yet.
  std::filesystem::create_directories(
      run.Path("ordner/A.vis"));  // a folder where the file would be
  // This folder has no A.vis, so the turn that names it gets past the visibility file and is
  // stopped by the ledger.
  std::filesystem::create_directories(run.Path("ordner2/A.seen"));  // the same for the ledger
  const std::string see = " (see tarchart ";
  // Both render and turn take --zoom and word the refusal alike. The subcommand stands in the line
  // twice, once at the front and once in the help it points to.
  const auto zoomSteps = [&](const std::string& command) {
    return "tarchart: " + command +
           ": --zoom must be a zoom step 1..8, as the zoom bar numbers them" + see + command +
           " --help)\n";
  };
  const std::string political =
      "tarchart: render: --political goes with neither --owners nor --empire" + see +
      "render --help)\n";
  const std::string notPng =
      "tarchart: render: -o must name a .png or .svg file" + see + "render --help)\n";
  // Messages have two shapes. A wrong argument names the subcommand and ends by pointing to its
  // help; a file or folder that cannot be used is named by its path as typed, with no pointer.
  // Several rows hold limits just outside the range, such as zoom 0 and 9 for 1..8 or turn 0 and
  // 65536 for 1..65535. Others give an option both as "-o x" and "-o=x", since a repeat or a
  // missing value must be noticed in either form.
  const Refusal refusals[] = {
      {{"stats"}, "tarchart: stats: a file name is missing" + see + "stats --help)\n"},
      {{"stats", "a", "b"}, "tarchart: stats: unexpected argument \"b\"" + see + "stats --help)\n"},
      {{"stats", "welt.map", "--colour"},
       "tarchart: stats: unknown option --colour" + see + "stats --help)\n"},
      {{"stats", "welt.map", "-x"}, "tarchart: stats: unknown option -x" + see + "stats --help)\n"},
      {{"stats", "welt.map", "-o", "x"},
       "tarchart: stats: unknown option -o" + see + "stats --help)\n"},
      {{"stats", "welt.map", "--empire"},
       "tarchart: stats: --empire needs a value" + see + "stats --help)\n"},
      {{"stats", "welt.map", "--empire", "AB"},
       "tarchart: stats: --empire must be a letter A..Z" + see + "stats --help)\n"},
      {{"stats", "welt.map", "--empire", "#"},
       "tarchart: stats: --empire must be a letter A..Z" + see + "stats --help)\n"},
      {{"stats", "welt.map", "--format", "xml"},
       "tarchart: stats: --format must be text, csv or json, not \"xml\"" + see +
           "stats --help)\n"},
      {{"stats", "welt.map", "--format", "csv", "--format=json"},
       "tarchart: stats: --format is given twice" + see + "stats --help)\n"},
      {{"stats", "fehlt.map"},
       "tarchart: fehlt.map: cannot be opened: No such file or directory\n"},
      {{"stats", "leer"}, "tarchart: leer: is not a plain file\n"},
      {{"check", "kurz.map"},
       "tarchart: kurz.map: not a map: map size 0 x 0 is not an even width 2..42 by a height "
       "1..27\n"},
      {{"check", "welt.map", "--owners"},
       "tarchart: check: unknown option --owners" + see + "check --help)\n"},
      {{"render", "welt.map"},
       "tarchart: render: -o FILE.png is missing" + see + "render --help)\n"},
      {{"render", "welt.map", "-o", "w.png", "--zoom", "0"}, zoomSteps("render")},
      {{"render", "welt.map", "-o", "w.png", "--zoom", "9"}, zoomSteps("render")},
      {{"render", "welt.map", "-o", "w.png", "--zoom", "+1"}, zoomSteps("render")},
      {{"render", "welt.map", "-o", "w.jpg"}, notPng},
      {{"render", "welt.map", "-o=w.png.jpg"}, notPng},
      {{"render", "welt.map", "--output", "png"}, notPng},
      {{"render", "welt.map", "-o", ".pn"}, notPng},
      {{"render", "welt.map", "-o="},
       "tarchart: render: -o needs a value" + see + "render --help)\n"},
      {{"render", "welt.map", "-o=w.png", "-o", "v.png"},
       "tarchart: render: -o is given twice" + see + "render --help)\n"},
      {{"render", "welt.map", "-o=w.png", "--zoom=0"}, zoomSteps("render")},
      {{"render", "welt.map", "-o", "w.png", "--owners=yes"},
       "tarchart: render: --owners takes no value" + see + "render --help)\n"},
      {{"render", "welt.map", "-o", "w.png", "--empire", "A"},
       "tarchart: render: --empire and --visibility go together" + see + "render --help)\n"},
      {{"render", "welt.map", "-o", "w.png", "--political", "--owners"}, political},
      {{"render", "welt.map", "-o", "w.png", "--political", "--empire", "A", "--visibility",
        "v.vis"},
       political},
      {{"render", "welt.map", "-o", "w.png", "--empire", "A", "--visibility", "fehlt.vis"},
       "tarchart: fehlt.vis: cannot be opened: No such file or directory\n"},
      {{"render", "welt.map", "-o", "w.png", "--empire", "A", "--visibility", "fremd.vis"},
       "tarchart: fremd.vis: is not a visibility file of a 4 x 2 map\n"},
      {{"render", "karte.PNG", "-o", "./karte.PNG"},
       "tarchart: ./karte.PNG: is the map itself, which the picture would replace\n"},
      {{"render", "welt.map", "-o", "w.png", "--empire", "A", "--visibility", "v.vis", "-o"},
       "tarchart: render: -o is given twice" + see + "render --help)\n"},
      {{"render", "welt.map", "--empire", "A", "--visibility", "v.vis", "-o"},
       "tarchart: render: -o needs a value" + see + "render --help)\n"},
      {{"render", "welt.map", "--output="},
       "tarchart: render: --output needs a value" + see + "render --help)\n"},
      {{"render", "welt.map", "-o", "./v.png", "--empire", "A", "--visibility", "v.png"},
       "tarchart: ./v.png: is the visibility file, which the picture would replace\n"},
      {{"render", "welt.map", "-o", "fehlt/w.png"},
       "tarchart: fehlt/w.png: cannot be written: No such file or directory\n"},
      {{"turn", "welt.map", "--out", "neu", "--turn", "0"},
       "tarchart: turn: --turn must be a turn number 1..65535" + see + "turn --help)\n"},
      {{"turn", "welt.map", "--out", "neu", "--turn", "65536"},
       "tarchart: turn: --turn must be a turn number 1..65535" + see + "turn --help)\n"},
      {{"turn", "welt.map", "--previous", "leer"},
       "tarchart: turn: --out DIR is missing" + see + "turn --help)\n"},
      {{"turn", "welt.map", "--out", "neu", "--share", "A:B", "--share", "C:C"},
       "tarchart: turn: --share must be two different empires A:B" + see + "turn --help)\n"},
      {{"turn", "welt.map", "--out", "neu", "--share", "AB"},
       "tarchart: turn: --share must be two different empires A:B" + see + "turn --help)\n"},
      {{"turn", "welt.map", "--previous", "leer", "--out", "neu", "--empires", "A,,B"},
       "tarchart: turn: --empires must be letters A..Z separated by commas" + see +
           "turn --help)\n"},
      {{"turn", "welt.map", "--previous", "leer", "--out", "neu", "--zoom", "x"},
       zoomSteps("turn")},
      {{"turn", "welt.map", "--previous", "leer", "--out", "neu", "--zoom", "0"},
       zoomSteps("turn")},
      {{"turn", "welt.map", "--previous", "leer", "--out", "neu", "--jobs", "0"},
       "tarchart: turn: --jobs must be a number of threads, 1 or more" + see + "turn --help)\n"},
      {{"turn", "welt.map", "--previous", "leer", "--out", "neu", "--jobs", "-2"},
       "tarchart: turn: --jobs must be a number of threads, 1 or more" + see + "turn --help)\n"},
      {{"turn", "welt.map", "--previous", "leer", "--out", "neu", "--jobs", "99999999999"},
       "tarchart: turn: --jobs must be a number of threads, 1 or more" + see + "turn --help)\n"},
      {{"turn", "welt.map", "--previous", "leer", "--out", "neu", "--jobs", "2x"},
       "tarchart: turn: --jobs must be a number of threads, 1 or more" + see + "turn --help)\n"},
      {{"turn", "welt.map", "--previous", "leer", "--out", "neu", "--jobs="},
       "tarchart: turn: --jobs needs a value" + see + "turn --help)\n"},
      {{"turn", "welt.map", "--previous", "fehlt", "--out", "neu"},
       "tarchart: fehlt: does not exist\n"},
      {{"turn", "welt.map", "--previous", "welt.map", "--out", "neu"},
       "tarchart: welt.map: is not a folder\n"},
      {{"turn", "welt.map", "--previous", "vorher", "--out", "neu", "--empires", "A"},
       "tarchart: vorher/A.vis: is not a visibility file of a 4 x 2 map\n"},
      {{"turn", "welt.map", "--previous", "ordner", "--out", "neu", "--empires", "A"},
       "tarchart: ordner/A.vis: is not a plain file\n"},
      {{"turn", "welt.map", "--previous", "ordner2", "--out", "neu", "--empires", "A"},
       "tarchart: ordner2/A.seen: is not a plain file\n"},
      {{"turn", "welt.map", "--previous", "leer", "--out", "welt.map", "--empires", "A"},
       "tarchart: welt.map: is not a folder\n"},
      {{"turn", "welt.map", "--previous", "leer", "--out", "fehlt/neu", "--empires", "A"},
       "tarchart: fehlt/neu: cannot be made: No such file or directory\n"},
      {{"demo"}, "tarchart: demo: a file name is missing" + see + "demo --help)\n"},
      {{"demo", "d.map", "--seed", "-1"},
       "tarchart: demo: --seed must be a whole number 0..18446744073709551615" + see +
           "demo --help)\n"},
      {{"demo", "d.map", "--size", "7x4"},
       "tarchart: demo: --size must be an even width 2..42, \"x\" and a height 1..27" + see +
           "demo --help)\n"},
      {{"demo", "d.map", "--size", "44x4"},
       "tarchart: demo: --size must be an even width 2..42, \"x\" and a height 1..27" + see +
           "demo --help)\n"},
      {{"demo", "d.map", "--size", "42x"},
       "tarchart: demo: --size must be an even width 2..42, \"x\" and a height 1..27" + see +
           "demo --help)\n"},
      {{"demo", "welt.map"}, "tarchart: welt.map: exists already (--force replaces it)\n"},
      {{"demo", "leer"}, "tarchart: leer: cannot be written: Is a directory\n"},
      {{"demo", "leer", "--force"}, "tarchart: leer: cannot be written: Is a directory\n"},
  };
  // Taken before the first run, so that the comparison after the loop is with the bytes no command
  // has touched.
  const std::vector<uint8_t> map = run.ReadBytes("welt.map");
  // A well-formed visibility file under a picture's name. It has to end in .png, or "-o ./v.png"
  // would be refused for its name and never reach the check that the picture would replace an
  // input. The table holds only names, so writing the file after it is early enough.
  run.WriteFile("v.png", "\x04\x02" + std::string(6 * 8, '\0'));  // the 4 x 2 map's
  // The map itself under a picture's name, for the same reason. The row spells the output
  // "./karte.PNG" and the input "karte.PNG", so comparing the two strings would not find that they
  // are one file; the upper-case ending must also pass as a picture's.
  run.WriteFile("karte.PNG", run.ReadFile("welt.map"));
  const std::vector<uint8_t> visibility = run.ReadBytes("v.png");
  for (const Refusal& r : refusals) {
    // The arguments joined by blanks, so that a failed check inside the loop tells which row it
    // belongs to.
    std::string line;
    for (const std::string& a : r.Arguments) line += a + " ";
    SCOPED_TRACE(line);
    // These are EXPECT and not ASSERT, so one wrong row does not hide the rows after it.
    EXPECT_EQ(run.RunArguments(r.Arguments), 2);
    EXPECT_EQ(run.Stderr, r.Message);
    EXPECT_EQ(run.Stdout, "");
  }
  // Nothing was written by any of them.
  EXPECT_EQ(run.ReadBytes("welt.map"), map);
  // Two rows name files that exist as the picture's target. That such a file is still there would
  // prove nothing, so its bytes are compared.
  EXPECT_EQ(run.ReadBytes("v.png"), visibility);
  EXPECT_EQ(run.ReadBytes("karte.PNG"), map);
  // The remaining names are targets given by -o, --output, --out or demo. None was there at the
  // start, so the mere presence of one means a refused command wrote it. A new row with a new
  // target should add its name here.
  for (const char* name : {"w.png", "w.jpg", "w.png.jpg", "png", ".pn", "neu", "d.map"})
    EXPECT_FALSE(run.Exists(name)) << name;
}

// The largest picture, drawn and deflated in bands, needs some tens of
// megabytes; without them render fails with its line and leaves nothing
// behind.
TEST(CommandLine, APictureThatFindsNoMemoryFailsWithItsLine) {
  // 42 by 27 great hexes is the upper limit of both sides, as the messages above state it, and
  // zoom 8 is the last step.
  ScriptRun run;
  run.WriteFile("welt.map", model::EncodeMap(fixture::BlankWorld(42, 27)));
  // A process passes its limits on to the programs it starts, and an ordinary process cannot raise
  // a hard limit again once it is lowered. The limit is therefore set in a child, which takes it
  // along when it ends, and the tests that follow keep their memory.
  testing_support::RunInChild([&] {
    // Soft and hard limit are both 40 MiB, 40 * 1048576 = 41943040 bytes. RLIMIT_AS counts address
    // space, mapped libraries included, and not only memory in use.
    const rlimit limit{40 << 20, 40 << 20};
    ASSERT_EQ(::setrlimit(RLIMIT_AS, &limit), 0);
    // A trial run on the same map. If even check fails under the limit, the failure of render
    // would say nothing about the picture, so the test is skipped there.
    if (run.RunArguments({"check", "welt.map"}) != 0)
      testing_support::SkipChild("the program does not start under a memory limit here");
    EXPECT_EQ(run.RunArguments({"render", "welt.map", "-o", "w.png", "--zoom", "8"}), 2);
    EXPECT_EQ(run.Stderr, "tarchart: render: not enough memory\n");
  });
  // Counts the entries of the folder, the empty braces being the end iterator. This also catches a
  // half-written file under some other name, which a look for w.png alone would miss.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(run.Dir()), {}), 1)
      << "only the map is there";
}

// So does a turn, on one thread or several: the pictures are drawn on
// other threads, and what they run out of is told as on one.
TEST(CommandLine, ATurnWhosePicturesFindNoMemoryFailsWithItsLine) {
  ScriptRun run;
  model::World w = fixture::BlankWorld(42, 27, 0x22);
  // The turn below names no empires, so they come from the owners on the map. With two of them,
  // the run with two jobs has more than one empire's picture to draw.
  model::Cell(w, 1, 1, 1).Besitzer = 'A';
  model::Cell(w, 9, 9, 1).Besitzer = 'B';
  run.WriteFile("welt.map", model::EncodeMap(w));
  std::filesystem::create_directory(run.Path("leer"));
  testing_support::RunInChild([&] {
    const rlimit limit{40 << 20, 40 << 20};
    ASSERT_EQ(::setrlimit(RLIMIT_AS, &limit), 0);
    if (run.RunArguments({"check", "welt.map"}) != 0)
      testing_support::SkipChild("the program does not start under a memory limit here");
    // Both runs use the same output folder, and the message must be the same whatever the number
    // of threads.
    for (const char* jobs : {"1", "2"}) {
      EXPECT_EQ(run.RunArguments({"turn", "welt.map", "--previous", "leer", "--out", "neu",
                                  "--zoom", "8", "--jobs", jobs}),
                2)
          << jobs;
      EXPECT_EQ(run.Stderr, "tarchart: turn: not enough memory\n") << jobs;
    }
  });
  // Only the picture is asked for; whether the folder itself was made is left open.
  EXPECT_FALSE(run.Exists("neu/A.png"));
}

// Figures written to a full disk are a failure, not a success.
TEST(CommandLine, AnOutputThatCannotBeWrittenFails) {
  // /dev/full is a Linux device: it opens like any file, but each write to it fails as if the disk
  // were full.
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  ScriptRun run;
  model::World w = fixture::BlankWorld(4, 2);
  model::Cell(w, 1, 1, 1) = {0x22, 0, 0, 0, 0, 'A'};  // figures for stats
  model::Cell(w, 1, 1, 2).Besitzer = '?';             // a finding for check
  run.WriteFile("welt.map", model::EncodeMap(w));
  // The third command prints help only, so the failure must also be noticed where no figures are
  // worked out.
  for (const char* command : {"stats welt.map", "check welt.map", "check --help"}) {
    SCOPED_TRACE(command);
    // A shell is used because stdout has to go to the device. The cd lets the map be named without
    // its folder and puts err.txt there too; the single quotes keep blanks in the paths together.
    const std::string line = "cd '" + run.Dir().string() + "' && '" + TARCHART_BINARY + "' " +
                             command + " >/dev/full 2>err.txt";
    // std::system gives a wait status and not the exit code. It must first be known that the shell
    // ended by itself before WEXITSTATUS means anything.
    const int status = std::system(line.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
    // Only the start of the message is fixed, not its wording.
    EXPECT_EQ(run.ReadFile("err.txt").rfind("tarchart: ", 0), 0u) << run.ReadFile("err.txt");
  }
}

// A turn writes a map named after each empire's letter. With "." as the output folder, empire A's
// map would be ./A.map, the very file being read.
TEST(CommandLine, AnOutFolderThatHoldsTheMapUnderAPlayerMapsNameIsRefused) {
  ScriptRun run;
  model::World w = fixture::BlankWorld(4, 2);
  model::Cell(w, 1, 1, 1).Besitzer = 'A';
  std::filesystem::create_directory(run.Path("leer"));
  run.WriteFile("A.map", model::EncodeMap(w));
  EXPECT_EQ(run.RunArguments({"turn", "A.map", "--previous", "leer", "--out", "."}), 2);
  EXPECT_EQ(run.Stderr, "tarchart: .: holds the map itself, which ./A.map would replace\n");
  EXPECT_EQ(run.ReadBytes("A.map"), model::EncodeMap(w));
  // The refusal has to come before the first output, not when A.map's turn comes; a visibility
  // file left here would show that it came too late.
  EXPECT_FALSE(run.Exists("A.vis"));
  // Another empire's names are free.
  EXPECT_EQ(run.RunArguments({"turn", "A.map", "--previous", "leer", "--out", ".", "--empires", "B",
                              "--no-pictures"}),
            0)
      << run.Stderr;
  EXPECT_TRUE(run.Exists("B.map"));
}

TEST(CommandLine, TheSameSeedGivesTheSameWorld) {
  ScriptRun run;
  // The seed is given once as two arguments and once with "=", so equal files also show that both
  // forms are read alike.
  ASSERT_EQ(run.RunArguments({"demo", "a.map", "--seed", "42"}), 0) << run.Stderr;
  ASSERT_EQ(run.RunArguments({"demo", "b.map", "--seed=42"}), 0) << run.Stderr;
  ASSERT_EQ(run.RunArguments({"demo", "c.map", "--seed", "43"}), 0) << run.Stderr;
  ASSERT_EQ(run.RunArguments({"demo", "d.map", "--size", "42x27"}), 0) << run.Stderr;
  EXPECT_EQ(run.ReadBytes("a.map"), run.ReadBytes("b.map"));
  EXPECT_NE(run.ReadBytes("a.map"), run.ReadBytes("c.map"));
  // With no --size the world is 20 by 12 great hexes; a new default has to be followed here.
  EXPECT_EQ(run.ReadBytes("a.map").size(), model::MapFileSize(20, 12));
  EXPECT_EQ(run.ReadBytes("d.map").size(), model::MapFileSize(42, 27));
  // Three empires, each with a capital, towns and castles with names, and
  // roads, rivers and mines.
  model::World w;
  // Filled with the cause when decoding fails, and shown by the assertion below.
  std::string reason;
  ASSERT_TRUE(model::DecodeMap(run.ReadBytes("a.map"), w, reason)) << reason;
  std::set<char> owners;
  std::set<int> kinds;
  int named = 0, roads = 0, rivers = 0, mines = 0, waste = 0;
  std::set<uint8_t> terrains;
  for (const auto& block : w.Map)
    for (const auto& h : block.Map) {
      // A blank stands for no owner and must stay out of the set, which is compared as a whole
      // further down.
      if (h.Besitzer != ' ') owners.insert(h.Besitzer);
      roads += h.Strassen != 0;
      rivers += h.Fluesse != 0;
      mines += model::MineCode(h.Orte) != 0;
      // Tests one bit and leaves the rest of the terrain byte aside: 0x32 & 0x10 is not zero and
      // counts, 0x22 & 0x10 is zero and does not.
      waste += (h.Terrain & 0x10) != 0;
      terrains.insert(h.Terrain);
    }
  // Places are numbered from 1, so entry 0 is passed over; a type of 0 marks a free entry.
  for (int i = 1; i <= model::Places; ++i)
    if (w.Orte[i].OrtType != 0) {
      kinds.insert(w.Orte[i].OrtType);
      named += !w.Orte[i].Name.empty();
    }
  EXPECT_EQ(owners, (std::set<char>{'A', 'B', 'C'}));
  // Types 1 and 2 must both occur, and at least one of 4 and 5: the set {1, 2, 5} passes, {1, 4,
  // 5} does not.
  EXPECT_TRUE(kinds.count(1) && kinds.count(2) && (kinds.count(4) || kinds.count(5)));
  // From here on the counts are lower bounds, not exact figures, so the generator may place things
  // differently as long as none of these kinds disappears.
  EXPECT_GT(named, 20);
  EXPECT_GT(roads, 0);
  EXPECT_GT(rivers, 0);
  EXPECT_GT(mines, 0);
  EXPECT_GT(waste, 0);
  EXPECT_GT(terrains.size(), 8u);
}

}  // namespace
