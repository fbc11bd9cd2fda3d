// political.json of a hand-made world, and the legend of its political map.
#include "report/political_json.h"

#include <gtest/gtest.h>

#include <string>

#include "model/terrain_catalogue.h"
#include "platform/cp437.h"
#include "support/map_fixture.h"

namespace {

// Two great hexes: 1/1 land (small hexes 1..3 of A, 4 of B, 48 waste-marked
// sea owned by C), 2/1 sea; a town of A on 1/1:2, a ruin of nobody's.
model::World Fixture() {
  model::World w = fixture::BlankWorld(2, 1, 0x22);
  for (int n = 1; n <= model::SmallHexes; ++n) model::Cell(w, 2, 1, n).Terrain = 0x00;
  for (int n = 1; n <= 3; ++n) model::Cell(w, 1, 1, n).Besitzer = 'A';
  model::Cell(w, 1, 1, 4).Besitzer = 'B';
  model::Cell(w, 1, 1, 48) = {static_cast<uint8_t>(0x01 | model::WasteMark), 0, 0, 0, 0, 'C'};
  w.Orte[7] = {model::Stadt, 'A', "Grünau \"Alt\""_cp.str(), 1, 1, 2};
  model::Cell(w, 1, 1, 2).Orte = model::OrteWord(7, 0);
  w.Orte[9] = {model::Ruine, ' ', "Öd"_cp.str(), 2, 1, 5};
  return w;
}

TEST(PoliticalJson, KeepsEveryOwnerAndPlaceOfTheMap) {
  const std::string row = "AAAB" + std::string(43, '.') + "c" + std::string(model::SmallHexes, '~');
  EXPECT_EQ(report::PoliticalJson(4, Fixture()),
            "{\"turn\":4,\"world\":{\"width\":2,\"height\":1},\"owners\":[\"" + row +
                "\"],\"places\":[{\"number\":7,\"kind\":2,\"name\":\"Grünau \\\"Alt\\\"\","
                "\"owner\":\"A\",\"at\":\"1/1:2\"},{\"number\":9,\"kind\":6,\"name\":\"Öd\","
                "\"owner\":null,\"at\":\"2/1:5\"}]}\n");
}

TEST(PoliticalJson, TheLegendCountsAsTheStatistics) {
  model::World w = Fixture();
  const auto legend = report::PoliticalLegend(w);
  ASSERT_EQ(legend.size(), 3u);
  EXPECT_EQ(legend[0].Kennung, 'A');
  EXPECT_EQ(legend[0].SmallHexes, 3u);
  EXPECT_EQ(legend[0].Places, 1u);
  EXPECT_EQ(legend[1].Kennung, 'B');
  EXPECT_EQ(legend[1].SmallHexes, 1u);
  // Sea is not counted.
  EXPECT_EQ(legend[2].Kennung, 'C');
  EXPECT_EQ(legend[2].SmallHexes, 0u);
}

}  // namespace
