// Writes the game the chronicle's browser test makes a chronicle of: the
// maps w1.map .. w8.map of the conquests in support/chronicle_game.h, and
// probe.json with what the page must show, counted here on the maps: for
// two small hexes that change hands, where they lie on a turn's map and
// the colour they have in each turn and their owner in the last, and each
// empire's small hexes in the last turn.

#include "support/chronicle_game.h"

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "geometry/hex_layout.h"
#include "model/map_image.h"
#include "model/terrain_catalogue.h"
#include "platform/files.h"
#include "render/political_palette.h"
#include "report/json.h"
#include "turn/chronicle.h"

namespace {

constexpr int Turns = 8;

// A small hex without a place that the owner of in turn 1 loses to another
// empire before the last turn.
model::HexRef Changing(const std::vector<model::World>& worlds, char from) {
  const model::World& first = worlds.front();
  for (int gx = 1; gx <= first.MapXSize; ++gx)
    for (int gy = 1; gy <= first.MapYSize; ++gy)
      for (int n = 1; n <= model::SmallHexes; ++n) {
        const model::HexFeld& h = model::Cell(first, gx, gy, n);
        if (h.Besitzer != from || h.Orte != 0) continue;
        if (model::Cell(worlds.back(), gx, gy, n).Besitzer != from)
          return {static_cast<uint8_t>(gx), static_cast<uint8_t>(gy), static_cast<uint8_t>(n)};
      }
  return {};
}

void Colour(report::Json& j, platform::Rgb c) {
  j.BeginArray().Number(c.R).Number(c.G).Number(c.B).EndArray();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: chronicle_game DIR\n");
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  const std::vector<model::World> worlds = chronicle_game::Worlds(Turns);
  for (int t = 1; t <= Turns; ++t)
    if (!platform::WriteFileAtomically((dir / ("w" + std::to_string(t) + ".map")).string(),
                                       model::EncodeMap(worlds[t - 1])))
      return 1;
  std::set<uint8_t> counted;
  for (uint8_t n = 3; n <= 22; ++n) counted.insert(model::GetTType(n));
  report::Json j;
  j.BeginObject().Key("turns").Number(Turns).Key("probes").BeginArray();
  const int h = turn::ChronicleHexSize();
  for (char from : {'B', 'D'}) {
    const model::HexRef at = Changing(worlds, from);
    if (at.GX == 0) return 1;
    const geometry::Point g = geometry::GreatHexCentre(worlds[0], h, 1, 1, at.GX, at.GY);
    const geometry::Point o = geometry::SmallHexOffset(h, at.GH);
    j.BeginObject().Key("x").Number(g.X + o.X).Key("y").Number(g.Y + o.Y);
    j.Key("gx").Number(at.GX).Key("gy").Number(at.GY).Key("n").Number(at.GH);
    j.Key("owner").String(std::string(1, model::Cell(worlds.back(), at.GX, at.GY, at.GH).Besitzer));
    j.Key("colours");
    j.BeginArray();
    for (const model::World& w : worlds) {
      const char owner = model::Cell(w, at.GX, at.GY, at.GH).Besitzer;
      const auto c = render::EmpireColour(owner);
      Colour(j, c ? render::EmpireRgb[*c - render::EmpireColour0] : render::UnownedLandRgb);
    }
    j.EndArray().EndObject();
  }
  j.EndArray().Key("last").BeginObject();
  std::set<char> owners;
  for (const auto& block : worlds.back().Map)
    for (const auto& f : block.Map)
      if (model::IsEmpire(f.Besitzer)) owners.insert(f.Besitzer);
  for (char k : owners) {
    int64_t n = 0;
    for (const auto& block : worlds.back().Map)
      for (const auto& f : block.Map) n += f.Besitzer == k && counted.contains(f.Terrain);
    j.Key(std::string(1, k)).Number(n);
  }
  std::set<char> ever;
  for (const model::World& w : worlds)
    for (const auto& block : w.Map)
      for (const auto& f : block.Map)
        if (model::IsEmpire(f.Besitzer)) ever.insert(f.Besitzer);
  j.EndObject().Key("empires").String(std::string(ever.begin(), ever.end())).EndObject();
  const std::string text = j.Text() + "\n";
  return platform::WriteFileAtomically((dir / "probe.json").string(), {text.begin(), text.end()})
             ? 0
             : 1;
}
