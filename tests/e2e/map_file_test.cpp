/*
 * Feeds menu item 6 two map files of the wrong length, made by encoding a world and then cutting
 * or extending the bytes: the short one must be refused under the menu, the long one must load.
 */
#include <gtest/gtest.h>

#include "e2e/menu_screen.h"
#include "model/map_image.h"
#include "support/map_fixture.h"
#include "support/script_run.h"

namespace {

TEST(MapFileRun, ABrokenFileIsRefusedAndTheProgramEndsNormally) {
  std::vector<uint8_t> broken = model::EncodeMap(fixture::BlankWorld(16, 10));
  // A 16 x 10 world encodes to 99780 bytes, so 49890 stay, the two numbers the notice below must
  // show.
  broken.resize(broken.size() / 2);
  scriptrun::ScriptRun run;
  run.WriteFile("kaputt.map", broken);
  ASSERT_EQ(run.Run("type 6\n"
                    "line kaputt.map\n"
                    "textdump menu.txt\n"
                    "type 9\n"),
            0)
      << run.Stderr;
  std::vector<std::string> menu = e2e::MenuRows();
  menu[14] = "  kaputt.map: zu kurz (49890 von 99780 Bytes)";
  EXPECT_EQ(e2e::DumpRows(run.ReadFile("menu.txt")), menu);
  EXPECT_NE(run.Stderr.find("kaputt.map"), std::string::npos) << run.Stderr;
  // One newline means one message about the file and nothing else on Stderr.
  EXPECT_EQ(std::count(run.Stderr.begin(), run.Stderr.end(), '\n'), 1) << run.Stderr;
  EXPECT_EQ(run.ReadBytes("kaputt.map"), broken);
}

TEST(MapFileRun, AFileWithBytesAfterThePlacesLoads) {
  model::World w = fixture::BlankWorld(2, 1);
  model::Cell(w, 1, 1, 1) = {0x22, 0, 0, 0, 0, 'Q'};
  std::vector<uint8_t> bytes = model::EncodeMap(w);
  // Q's one hex must still be counted as 1 in spite of this tail.
  bytes.insert(bytes.end(), 100, 0xFF);
  scriptrun::ScriptRun run;
  run.WriteFile("lang.map", bytes);
  ASSERT_EQ(run.Run("type 6\n"
                    "line lang.map\n"
                    "line q\n"
                    "expect 4                  Tiefland : 1\n"
                    "type x\n"
                    "type 9\n"),
            0)
      << run.Stderr;
}

}  // namespace
