// The player-map mode run in this process: after it the world holds the
// full map as it was loaded, not the player's working map.

#include <gtest/gtest.h>

#include "model/map_image.h"
#include "modes/modes.h"
#include "support/map_fixture.h"
#include "support/scratch_dir.h"
#include "support/text_input.h"

namespace modes {
namespace {

TEST(PlayerMapMode, GivesTheWorldBackAsItFoundIt) {
  testing_support::ScratchDir dir;
  model::World full = fixture::PatternedWorld(8, 6);
  fixture::WriteMapFile(dir / "welt.map", full);

  testing_support::ResetConsole();
  // The empire, the player map's name, no last turn, no file for this turn;
  // then a toggle would need the mouse: "X" leaves at once.
  testing_support::TypeLines({dir / "welt.map", "A", dir / "spieler.map", "", ""});
  platform::TheMachine().Keys.Push('X');
  model::World w;
  PlayerMap(w);
  EXPECT_TRUE(platform::TheMachine().Keys.Empty());
  EXPECT_EQ(fixture::FirstDifference(model::EncodeMap(full), model::EncodeMap(w)), "");
}

}  // namespace
}  // namespace modes
