/*
 * Runs SaveMap and LoadMap on real files in a scratch directory, with typed answers queued
 * beforehand and the console rows read back afterwards. An empty name makes either function ask on
 * row 20, while a given name goes straight to the file. SaveMap has three outcomes: true when
 * saved, false with the failed flag clear when the user gives up, and false with the flag set when
 * the file can't be written. Loops reset the console between rounds, so that rows of an earlier
 * round can't pass for new output.
 */
#include "modes/map_dialogs.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "model/map_image.h"
#include "modes/refusals.h"
#include "platform/cp437.h"
#include "platform/files.h"
#include "platform/machine.h"
#include "support/map_fixture.h"
#include "support/scratch_dir.h"
#include "support/text_input.h"
#include "support/unprivileged.h"

namespace modes {
namespace {

using namespace model;

namespace fs = std::filesystem;
using testing_support::Row;
using testing_support::ScratchDir;
using testing_support::TypeLines;

// GoogleTest builds a new fixture object for each test, so no test sees the files of another.
class MapFile : public testing_support::ConsoleTest {
 protected:
  // Only the files the test made itself: no temporary file is left behind.
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir.Path()))
      names.push_back(e.path().filename().string());
    // directory_iterator promises no order, so the names are sorted before a test compares them.
    std::sort(names.begin(), names.end());
    return names;
  }
  ScratchDir dir;
};

TEST_F(MapFile, SaveWithANameWritesAtOnceAndOverwritesWithoutAsking) {
  World w = fixture::PatternedWorld(6, 4);
  fixture::WriteBytes(dir / "map", {9, 9, 9});
  // The flag starts at the wrong value on purpose: SaveMap has to clear it on success, not just
  // leave it alone.
  bool failed = true;
  EXPECT_TRUE(SaveMap(w, dir / "map", &failed));
  EXPECT_FALSE(failed);
  EXPECT_EQ(fixture::FirstDifference(EncodeMap(w), fixture::ReadBytes(dir / "map")), "");
  EXPECT_EQ(Files(), std::vector<std::string>{"map"});
  EXPECT_EQ(Row(20), "");
}

TEST_F(MapFile, SaveAsksForANameOnRow20) {
  World w = fixture::BlankWorld(2, 1);
  TypeLines({dir / "new"});
  EXPECT_TRUE(SaveMap(w, ""));
  EXPECT_EQ(Row(20), "  Name der Karte : " + (dir / "new"));
  EXPECT_EQ(Row(21), "");
  EXPECT_EQ(fixture::ReadBytes(dir / "new").size(), 46692u);
}

TEST_F(MapFile, SaveWithAnEmptyAnswerWritesNothing) {
  TypeLines({""});
  bool failed = true;
  // The result is false because nothing was saved, but the flag is cleared because giving up is
  // not a failure. A caller can tell the two apart this way.
  EXPECT_FALSE(SaveMap(fixture::BlankWorld(2, 1), "", &failed));
  EXPECT_FALSE(failed);
  EXPECT_TRUE(Files().empty());
}

TEST_F(MapFile, OverwriteQuestionOnlyForAnExistingFile) {
  World w = fixture::BlankWorld(2, 1);
  fixture::WriteBytes(dir / "old", {1, 2, 3});
  // Declined ("n", then an empty line), the name is asked again on row 20
  // over the leftovers; an empty name then gives up.
  TypeLines({dir / "old", "n", dir / "old", "", ""});
  EXPECT_FALSE(SaveMap(w, ""));
  // The five lines serve as name, no, name, no, name. The second no is the empty line, so row 21
  // still shows the n of the first question.
  EXPECT_EQ(Row(20), "  Name der Karte : " + (dir / "old"));
  EXPECT_EQ(Row(21), "  Wirklich überschreiben (j/n) : n"_cp.str());
  EXPECT_EQ(Row(22), "");
  EXPECT_EQ(fixture::ReadBytes(dir / "old"), (std::vector<uint8_t>{1, 2, 3}));

  for (const char* yes : {"j", "Ja"}) {
    testing_support::ResetConsole();
    TypeLines({dir / "old", yes});
    EXPECT_TRUE(SaveMap(w, ""));
    EXPECT_EQ(fixture::ReadBytes(dir / "old").size(), 46692u);
    // Back to three bytes, or the next round would find 46692 bytes even if its save wrote
    // nothing.
    fixture::WriteBytes(dir / "old", {1, 2, 3});
  }
}

// A name that a save may write over is asked about; anything else that
// stands at the name fails the save at once, without a question, and stays.
TEST_F(MapFile, OnlyANameThatMayBeReplacedIsAskedAbout) {
  World w = fixture::BlankWorld(2, 1);
  fixture::WriteBytes(dir / "plain", {1});
  fs::create_symlink("plain", dir / "link");
  fs::create_directory(dir / "folder");
  ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
  // Both links can be followed, but this one ends at a device instead of a regular file, so it is
  // refused where "link" is accepted.
  fs::create_symlink("/dev/null", dir / "device");
  struct Case {
    const char* Name;
    bool Asked;
    bool Saved;
  };
  for (const Case& c :
       {Case{"plain", true, true}, Case{"link", true, true}, Case{"new", false, true},
        Case{"folder", false, false}, Case{"pipe", false, false}, Case{"device", false, false}}) {
    SCOPED_TRACE(c.Name);
    testing_support::ResetConsole();
    // symlink_status does not follow links, so "device" counts as a symlink here, and a save that
    // put a regular file in place of the link would show.
    const fs::file_type before = fs::symlink_status(dir / c.Name).type();
    TypeLines(c.Asked ? std::vector<std::string>{dir / c.Name, "j"}
                      : std::vector<std::string>{dir / c.Name});
    bool failed = false;
    testing::internal::CaptureStderr();
    EXPECT_EQ(SaveMap(w, "", &failed), c.Saved);
    const std::string err = testing::internal::GetCapturedStderr();
    // No case gives up at a question, so the flag must be the exact opposite of the result.
    EXPECT_EQ(failed, !c.Saved);
    EXPECT_EQ(Row(21), c.Asked ? "  Wirklich überschreiben (j/n) : j"_cp.str() : "");
    if (c.Saved) {
      EXPECT_EQ(fixture::ReadBytes(dir / c.Name).size(), 46692u);
    } else {
      EXPECT_EQ(fs::symlink_status(dir / c.Name).type(), before);
      EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    }
  }
  EXPECT_TRUE(fs::is_empty(dir / "folder"));
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

TEST_F(MapFile, FailedSaveLeavesEverythingAsItWas) {
  World w = fixture::BlankWorld(2, 1);
  bool failed = false;
  // A save does not create missing parent directories, so the scratch directory stays empty.
  EXPECT_FALSE(SaveMap(w, dir / "no/such/dir/map", &failed));
  EXPECT_TRUE(failed);
  EXPECT_TRUE(Files().empty());

  // Typed names fail the same way.
  failed = false;
  TypeLines({dir / "missing/map"});
  EXPECT_FALSE(SaveMap(w, "", &failed));
  EXPECT_TRUE(failed);

  // A name that is a directory.
  fs::create_directory(dir / "sub");
  failed = false;
  EXPECT_FALSE(SaveMap(w, dir / "sub", &failed));
  EXPECT_TRUE(failed);
  EXPECT_TRUE(fs::is_directory(dir / "sub"));
  EXPECT_TRUE(fs::is_empty(dir / "sub"));
}

TEST_F(MapFile, ProtectedFilesAndDirectoriesAreNotWritten) {
  // Root is not held back by permission bits, so these refusals can be seen only while the body
  // runs without root's rights.
  testing_support::RunUnprivileged(dir.Path(), [&] {
    World w = fixture::BlankWorld(2, 1);
    fixture::WriteBytes(dir / "locked", {1, 2, 3});
    // The directory stays writable, so renaming a new file over this one would succeed despite its
    // mode. The save has to respect the file's own permission.
    fs::permissions(dir / "locked", fs::perms::owner_read);
    EXPECT_FALSE(SaveMap(w, dir / "locked"));
    // Typed, it is not asked about: the save fails at once.
    TypeLines({dir / "locked"});
    bool typedFailed = false;
    EXPECT_FALSE(SaveMap(w, "", &typedFailed));
    EXPECT_TRUE(typedFailed);
    EXPECT_EQ(Row(21), "");
    EXPECT_EQ(fixture::ReadBytes(dir / "locked"), (std::vector<uint8_t>{1, 2, 3}));

    fs::create_directory(dir / "closed");
    fixture::WriteBytes(dir / "closed/map", {4, 5});
    // Read and execute still let the directory be listed and entered, but no entry can be created,
    // renamed or removed in it.
    fs::permissions(dir / "closed", fs::perms::owner_read | fs::perms::owner_exec);
    bool failed = false;
    EXPECT_FALSE(SaveMap(w, dir / "closed/map", &failed));
    EXPECT_TRUE(failed);
    EXPECT_EQ(fixture::ReadBytes(dir / "closed/map"), (std::vector<uint8_t>{4, 5}));
    // Without write permission on the directory its file could not be deleted, so the rights come
    // back before cleanup.
    fs::permissions(dir / "closed", fs::perms::owner_all);
  });
}

TEST_F(MapFile, SaveThroughASymlinkReplacesTheFileItPointsTo) {
  World w = fixture::PatternedWorld(2, 1);
  fs::create_directory(dir / "maps");
  fixture::WriteBytes(dir / "maps/real", {1});
  fs::create_symlink("maps/real", dir / "link");
  fs::create_symlink("link", dir / "link2");
  // The save follows link2 to link to maps/real. The relative targets count from the directory
  // that holds each link, and both links must survive.
  EXPECT_TRUE(SaveMap(w, dir / "link2"));
  EXPECT_TRUE(fs::is_symlink(dir / "link"));
  EXPECT_TRUE(fs::is_symlink(dir / "link2"));
  EXPECT_EQ(fs::read_symlink(dir / "link"), "maps/real");
  EXPECT_EQ(fixture::FirstDifference(EncodeMap(w), fixture::ReadBytes(dir / "maps/real")), "");
  EXPECT_EQ(fs::directory_iterator(dir / "maps")->path().filename(), "real");

  // A dangling link gets its file.
  fs::create_symlink("maps/later", dir / "dangling");
  EXPECT_TRUE(SaveMap(w, dir / "dangling"));
  EXPECT_TRUE(fs::is_symlink(dir / "dangling"));
  EXPECT_EQ(fixture::ReadBytes(dir / "maps/later").size(), 46692u);

  // A loop of links is a failed save, not a hang.
  fs::create_symlink("loop2", dir / "loop1");
  fs::create_symlink("loop1", dir / "loop2");
  bool failed = false;
  EXPECT_FALSE(SaveMap(w, dir / "loop1", &failed));
  EXPECT_TRUE(failed);
}

TEST_F(MapFile, SaveKeepsThePermissionsOfTheFileItReplaces) {
  fixture::WriteBytes(dir / "map", {1});
  // The mode is set explicitly, so the expected value does not depend on the umask of the test
  // run.
  fs::permissions(dir / "map", fs::perms::owner_read | fs::perms::owner_write |
                                   fs::perms::group_read | fs::perms::others_read);
  EXPECT_TRUE(SaveMap(fixture::BlankWorld(2, 1), dir / "map"));
  EXPECT_EQ(fs::status(dir / "map").permissions(), fs::perms::owner_read | fs::perms::owner_write |
                                                       fs::perms::group_read |
                                                       fs::perms::others_read);
}

TEST_F(MapFile, LoadAsksOnRow20AndHandsTheNameBack) {
  World saved = fixture::PatternedWorld(16, 10);
  fixture::WriteMapFile(dir / "m", saved);
  World w;
  std::string name;
  TypeLines({dir / "m"});
  ASSERT_TRUE(LoadMap(w, name));
  // The name is both input and output: empty on entry it asks for one, and after a successful load
  // it holds the typed path, ready for the second call below.
  EXPECT_EQ(name, dir / "m");
  EXPECT_TRUE(w == saved);
  EXPECT_EQ(Row(20), "  Name der Karte : " + (dir / "m"));
  EXPECT_EQ(platform::TheMachine().Text.CursorY, 21);

  // With a name given nothing is asked.
  testing_support::ResetConsole();
  World again;
  ASSERT_TRUE(LoadMap(again, name));
  EXPECT_TRUE(again == saved);
  EXPECT_EQ(Row(20), "");
}

TEST_F(MapFile, LoadThatFailsLeavesTheWorldAsItWas) {
  fixture::WriteBytes(dir / "short", {2, 1, 2, 1});
  std::vector<uint8_t> odd = EncodeMap(fixture::BlankWorld(2, 1));
  // The width becomes odd while the length still fits 2 x 1. The expected refusal names the size 3
  // x 1, not a wrong length.
  odd[0] = 3;
  fixture::WriteBytes(dir / "odd", odd);
  fs::create_directory(dir / "folder");
  ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);  // no writer: a read would wait
  std::vector<uint8_t> wrongPlace = EncodeMap(fixture::BlankWorld(2, 1));
  // The place number is stored low byte first: E9 03 is 0x03E9, which is 1001.
  wrongPlace[2 + 2 + 1] = 0xE9;  // the first small hex names place 1001
  wrongPlace[2 + 2 + 2] = 0x03;
  fixture::WriteBytes(dir / "place", wrongPlace);
  // One byte holds a width but no height, so the needed length can't be worked out. "short" does
  // have both, hence its "4 von 46692".
  fixture::WriteBytes(dir / "tiny", {2});
  const World before = fixture::PatternedWorld(4, 2);
  // Why each is refused, in the line the menu shows afterwards.
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {"missing", "Datei nicht gefunden"},
      {"short", "zu kurz (4 von 46692 Bytes)"},
      {"tiny", "zu kurz"},
      {"odd", "keine gültige Karte (Größe 3 x 1)"},
      {"place", "keine gültige Karte"},
      {"folder", "keine Datei"},
      {"pipe", "keine Datei"},
  };
  for (const auto& [file, why] : cases) {
    SCOPED_TRACE(file);
    testing_support::ResetConsole();
    World w = before;
    std::string name;
    // The empty case has to stay an empty answer; joined with the directory it would name the
    // folder instead of giving up.
    const std::string answer = file.empty() ? "" : dir / file;
    TypeLines({answer});
    testing::internal::CaptureStderr();
    EXPECT_FALSE(LoadMap(w, name));
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(w == before);
    // A refused name is not handed back, so the caller can't take it for the name of the loaded
    // map.
    EXPECT_EQ(name, "");
    EXPECT_EQ(TakeMenuNotice(), why.empty() ? "" : Refusal(answer, cp437::FromUtf8(why)));
    // Only a file that was there and was refused is explained on stderr, in
    // one line.
    bool explained = !file.empty() && file != "missing";
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), explained ? 1 : 0) << err;
  }
}

TEST_F(MapFile, ReadOnlyMapLoads) {
  World saved = fixture::PatternedWorld(2, 3);
  fixture::WriteMapFile(dir / "ro", saved);
  fs::permissions(dir / "ro", fs::perms::owner_read);
  World w;
  std::string name = dir / "ro";
  ASSERT_TRUE(LoadMap(w, name));
  EXPECT_TRUE(w == saved);
}

TEST_F(MapFile, SavedFileLoadsAndSavesAgainToTheSameBytes) {
  World original = fixture::PatternedWorld(42, 27);
  ASSERT_TRUE(SaveMap(original, dir / "a"));
  World loaded;
  std::string name = dir / "a";
  ASSERT_TRUE(LoadMap(loaded, name));
  ASSERT_TRUE(SaveMap(loaded, dir / "b"));
  EXPECT_EQ(fixture::FirstDifference(fixture::ReadBytes(dir / "a"), fixture::ReadBytes(dir / "b")),
            "");
  // 42 x 27 is 1134 great hexes, 1132 more than the 2 x 1 map of 46692 bytes. The difference of
  // 380352 bytes is 336 for each of them.
  EXPECT_EQ(fixture::ReadBytes(dir / "a").size(), 427044u);
}

}  // namespace
}  // namespace modes
