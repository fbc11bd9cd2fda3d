/*
 * Feeds NewMap typed sizes, a yes or no and a file name, then checks the world, the console rows
 * and the saved file. A refused size or a no ends the dialog before the world is touched. After a
 * yes the new world replaces the old one and stays, even if it is not saved.
 */
#include <gtest/gtest.h>

#include "model/map_image.h"
#include "modes/modes.h"
#include "platform/cp437.h"
#include "platform/machine.h"
#include "support/map_fixture.h"
#include "support/scratch_dir.h"
#include "support/text_input.h"

namespace modes {
namespace {

using namespace model;

using testing_support::Row;
using testing_support::ScratchDir;
using testing_support::TypeLines;

class NewMapTest : public testing_support::ConsoleTest {
 protected:
  ScratchDir dir;
};

TEST_F(NewMapTest, RefusedSizesReturnAtOnceAndLeaveTheWorld) {
  const World before = fixture::PatternedWorld(4, 2);
  // Each list ends with the answer that stops the dialog. 298 is 256 + 42 and would pass as 42 if
  // cut to a byte; $2B is hexadecimal 43, one too wide and odd.
  const std::vector<std::vector<std::string>> answers = {
      {""},
      {"0"},
      {"44"},
      {"15"},
      {"1"},
      {"-2"},
      {"298"},
      {"12 "},
      {"zwölf"},
      {"$2B"},
      {"12", ""},
      {"12", "0"},
      {"12", "28"},
      {"12", "x"},
      {"12", "9", "n"},
      {"12", "9", ""},
      {"12", "9", "nein"},
  };
  for (const auto& lines : answers) {
    SCOPED_TRACE(testing::Message() << '"' << lines.back() << "\" after " << lines.size() - 1);
    testing_support::ResetConsole();
    World w = before;
    TypeLines(lines);
    NewMap(w);
    EXPECT_TRUE(w == before);
    // An empty key queue shows that the dialog read up to the last answer and did not stop
    // earlier.
    EXPECT_TRUE(platform::TheMachine().Keys.Empty());
    EXPECT_EQ(Row(20), "");
  }
}

TEST_F(NewMapTest, QuestionsStandOnTheirRows) {
  World w;
  TypeLines({"  16", "$A", "J", dir / "sixteen"});
  NewMap(w);
  EXPECT_EQ(Row(14), "  X-Größe der Karte (gerade) :   16"_cp.str());
  EXPECT_EQ(Row(15), "  Y-Größe der Karte          : $A"_cp.str());
  EXPECT_EQ(Row(16), "");
  EXPECT_EQ(Row(17), "  Karte erzeugen (16 x 10) (j/n) : J");
  EXPECT_EQ(Row(20), "  Name der Karte : " + (dir / "sixteen"));

  World expected = fixture::BlankWorld(16, 10);
  EXPECT_TRUE(w == expected);
  // The blocks form three rows of three, each block at most 14 x 9. Width 16 splits into 14 + 2
  // and height 10 into 9 + 1, so blocks 0, 1, 3 and 4 are used.
  const BlockSize blocks[9] = {{14, 9}, {2, 9}, {0, 0}, {14, 1}, {2, 1},
                               {0, 0},  {0, 0}, {0, 0}, {0, 0}};
  for (int k = 0; k < 9; ++k) {
    EXPECT_EQ(w.Map[k].XSize, blocks[k].XSize) << "block " << k;
    EXPECT_EQ(w.Map[k].YSize, blocks[k].YSize) << "block " << k;
  }
  EXPECT_EQ(fixture::FirstDifference(EncodeMap(expected), fixture::ReadBytes(dir / "sixteen")), "");
}

TEST_F(NewMapTest, LargestAndSmallestWorlds) {
  for (auto [x, y] : {std::pair{"42", "27"}, {"2", "1"}}) {
    // Starting from a filled world shows that nothing of it survives in the new one.
    World w = fixture::PatternedWorld(4, 2);
    TypeLines({x, y, "j", dir / x});
    NewMap(w);
    World expected = fixture::BlankWorld(std::stoi(x), std::stoi(y));
    EXPECT_TRUE(w == expected) << x << "x" << y;
    EXPECT_EQ(fixture::ReadBytes(dir / x).size(), MapFileSize(std::stoi(x), std::stoi(y)));
  }
}

TEST_F(NewMapTest, AnEmptyNameKeepsTheNewWorldUnsaved) {
  World w;
  TypeLines({"4", "2", "j", ""});
  NewMap(w);
  EXPECT_TRUE(w == fixture::BlankWorld(4, 2));
  EXPECT_EQ(Row(21), "");
}

TEST_F(NewMapTest, AFailedSaveIsToldAndWaitsForAKey) {
  World w;
  TypeLines({"4", "2", "j", dir / "missing/map"});
  // Queued behind the typed lines, this key ends the wait after the message.
  platform::TheMachine().Keys.Push('x');
  testing::internal::CaptureStderr();
  NewMap(w);
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(Row(21), "  Karte nicht gespeichert!");
  EXPECT_TRUE(w == fixture::BlankWorld(4, 2));
}

}  // namespace
}  // namespace modes
