// Writes the world the browser and mail tests make a turn of: the demo
// world, one of empire A's places renamed to a text that would run a script
// if the page did not escape it, and a place named "Geheimort" on a small
// hex that no empire explores, which no player's file may mention.  With a
// second name, also the world of the next turn: a small hex of A's land
// with another terrain and another place of A's renamed, so that A's next
// page has changes to show.

#include <cstdio>
#include <string>
#include <vector>

#include "model/map_image.h"
#include "model/terrain_catalogue.h"
#include "platform/files.h"
#include "rules/demo_world.h"
#include "rules/visibility.h"

namespace {

constexpr const char* Hostile = "</script><img src=x onerror=alert(1)>";

// What each of the empires A, B and C explores on its first turn.
std::vector<rules::ASichtbarFeld> FirstExploration(const model::World& w) {
  std::vector<rules::ASichtbarFeld> all;
  for (char kennung : {'A', 'B', 'C'}) {
    model::World working = w;
    all.push_back(
        rules::StartPlayerMap(
            working, rules::ASichtbarFeld(rules::VisibSize(w.MapXSize, w.MapYSize), 0), kennung)
            .VisibMap);
  }
  return all;
}

bool UnexploredByAll(const std::vector<rules::ASichtbarFeld>& all, int mapXSize, int gx, int gy,
                     int n) {
  const std::size_t bit = rules::VisibBit(mapXSize, gx, gy, n);
  for (const rules::ASichtbarFeld& v : all)
    if (v[bit / 8] >> (bit % 8) & 1) return false;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: report_world OUT.map [NEXT.map]\n");
    return 2;
  }
  model::World w = rules::DemoWorld(7, 20, 12);
  int renamed = 0, free = 0;
  for (int i = 1; i <= model::Places; ++i) {
    if (!renamed && w.Orte[i].Besitzer == 'A' && w.Orte[i].OrtType != 0) renamed = i;
    if (!free && w.Orte[i].OrtType == 0) free = i;
  }
  if (!renamed || !free) return 1;
  w.Orte[renamed].Name = Hostile;
  const std::vector<rules::ASichtbarFeld> explored = FirstExploration(w);
  for (int gx = w.MapXSize; gx >= 1 && w.Orte[free].OrtType == 0; --gx)
    for (int gy = w.MapYSize; gy >= 1 && w.Orte[free].OrtType == 0; --gy) {
      model::HexFeld& f = model::Cell(w, gx, gy, 20);
      if (f.Orte != 0 || !model::IsLand(f.Terrain) ||
          !UnexploredByAll(explored, w.MapXSize, gx, gy, 20))
        continue;
      f.Orte = model::OrteWord(free, 3);
      w.Orte[free] = {
          model::Stadt, 'B', "Geheimort", static_cast<uint8_t>(gx), static_cast<uint8_t>(gy), 20};
    }
  if (w.Orte[free].OrtType == 0) return 1;
  if (!platform::WriteFileAtomically(argv[1], model::EncodeMap(w))) return 1;
  if (argc == 2) return 0;
  for (int i = 1; i <= model::Places; ++i)
    if (i != renamed && w.Orte[i].Besitzer == 'A' && w.Orte[i].OrtType != 0) {
      w.Orte[i].Name = "Neu\x84ter Ort";  // "Neuäter Ort"
      break;
    }
  const model::Ort& home = w.Orte[renamed];
  for (int n = 1; n <= model::SmallHexes; ++n) {
    model::HexFeld& f = model::Cell(w, home.GrossHexX, home.GrossHexY, n);
    if (f.Orte == 0 && f.Besitzer == 'A' && model::IsLand(f.Terrain)) {
      f.Terrain = f.Terrain == 0x22 ? 0x23 : 0x22;
      break;
    }
  }
  return platform::WriteFileAtomically(argv[2], model::EncodeMap(w)) ? 0 : 1;
}
