#include "rules/demo_world.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "model/terrain_catalogue.h"
#include "platform/cp437.h"
#include "platform/machine.h"
#include "rules/terrain_edits.h"

namespace rules {

namespace {

constexpr int NoCell = -1;

// Terrain codes of the catalogue.
constexpr uint8_t Water = 0x00, PackIce = 0x01, Lowland = 0x22, Mountains = 0x88;

// Land kinds by how often they are chosen for a region.
constexpr std::array<uint8_t, 16> RegionTerrains = {0x22, 0x22, 0x23, 0x23, 0x24, 0x25, 0x27, 0x42,
                                                    0x43, 0x44, 0x62, 0x63, 0x88, 0x88, 0x89, 0x8A};

constexpr std::array<std::string_view, 24> NameStarts = {
    "Alt",   "Neu",   "Hohen",   "Nieder", "Ober",   "Schwarz", "Weiß",   "Rot",
    "Grün",  "Eisen", "Gold",    "Silber", "Stein",  "Wald",    "Berg",   "Sturm",
    "Wolfs", "Adler", "Drachen", "Kron",   "Linden", "Eichen",  "Rabens", "Falken"};
constexpr std::array<std::string_view, 16> NameEnds = {
    "burg",  "stadt", "dorf", "heim", "furt", "hausen", "feld", "berg",
    "stein", "au",    "bach", "tal",  "hof",  "brück",  "wald", "fels"};

int Random(int n) {
  return static_cast<int>(platform::Random(static_cast<uint32_t>(n)));
}

// The small hexes of the world numbered great hex by great hex, row by row.
class Cells {
 public:
  explicit Cells(model::World& w)
      : w_(w),
        count_(w.MapXSize * w.MapYSize * model::SmallHexes),
        seen_(count_, 0),
        parent_(count_, NoCell),
        dirTo_(count_, 0) {}

  int Count() const { return count_; }
  model::HexRef Ref(int i) const {
    const int great = i / model::SmallHexes;
    return {static_cast<uint8_t>(great % w_.MapXSize + 1),
            static_cast<uint8_t>(great / w_.MapXSize + 1),
            static_cast<uint8_t>(i % model::SmallHexes + 1)};
  }
  int Index(const model::HexRef& h) const {
    return ((h.GY - 1) * w_.MapXSize + h.GX - 1) * model::SmallHexes + h.GH - 1;
  }
  int Next(int i, int dir) const { return Index(Neighbour(w_, Ref(i), dir)); }
  model::HexFeld& At(int i) { return model::Cell(w_, Ref(i).GX, Ref(i).GY, Ref(i).GH); }
  bool Land(int i) { return model::IsLand(At(i).Terrain); }

  // The cells up to maxSteps steps from start over cells that pass, nearest
  // first; parent and direction lead each one back towards start.
  template <class Pass>
  std::vector<int> Reach(int start, int maxSteps, Pass pass) {
    // A search marks the cells it has seen with its own number, so that
    // none has to be cleared for the next.
    ++search_;
    std::vector<int> order{start}, depth{0};
    seen_[start] = search_;
    parent_[start] = start;
    for (std::size_t q = 0; q < order.size(); ++q) {
      if (depth[q] == maxSteps) continue;
      for (int dir = 0; dir < 6; ++dir) {
        const int n = Next(order[q], dir);
        if (seen_[n] == search_ || !pass(n)) continue;
        seen_[n] = search_;
        parent_[n] = order[q];
        dirTo_[n] = dir;
        order.push_back(n);
        depth.push_back(depth[q] + 1);
      }
    }
    return order;
  }
  int Parent(int i) const { return parent_[i]; }
  int DirectionTo(int i) const { return dirTo_[i]; }

 private:
  model::World& w_;
  int count_;
  int search_ = 0;
  std::vector<int> seen_, parent_, dirTo_;
};

// Grows continents from random starts until about four tenths of the world
// is land; every region of land then takes the terrain of its nearest
// region start; the sea of the first and last rows freezes to pack ice.
void MakeLand(model::World& w, Cells& cells) {
  std::vector<bool> land(cells.Count());
  const int continents = std::max(2, w.MapXSize * w.MapYSize / 20);
  const int target = cells.Count() * 4 / 10;
  int made = 0;
  for (int c = 0; c < continents && made < target; ++c) {
    const int size = target / continents * (50 + Random(100)) / 100;
    // The first continent lies where the map window starts.
    const int start = c == 0 ? cells.Index({1, 1, 27}) : Random(cells.Count());
    std::vector<int> frontier{start};
    for (int grown = 0; grown < size && !frontier.empty();) {
      const int pick = Random(static_cast<int>(frontier.size()));
      const int i = frontier[pick];
      frontier[pick] = frontier.back();
      frontier.pop_back();
      if (land[i]) continue;
      land[i] = true;
      ++grown;
      ++made;
      for (int dir = 0; dir < 6; ++dir) frontier.push_back(cells.Next(i, dir));
    }
  }

  std::vector<int> regionOf(cells.Count(), NoCell);
  std::vector<int> queue;
  for (int i = 0; i < cells.Count(); ++i)
    if (land[i] && Random(60) == 0) {
      regionOf[i] = RegionTerrains[Random(RegionTerrains.size())];
      queue.push_back(i);
    }
  for (std::size_t q = 0; q < queue.size(); ++q)
    for (int dir = 0; dir < 6; ++dir) {
      const int n = cells.Next(queue[q], dir);
      if (!land[n] || regionOf[n] != NoCell) continue;
      regionOf[n] = regionOf[queue[q]];
      queue.push_back(n);
    }
  for (int i = 0; i < cells.Count(); ++i) {
    const model::HexRef h = cells.Ref(i);
    const bool polar = h.GY == 1 || h.GY == w.MapYSize;
    uint8_t code = polar ? PackIce : Water;
    if (land[i]) code = regionOf[i] != NoCell ? static_cast<uint8_t>(regionOf[i]) : Lowland;
    PaintHex(w, h, code);
  }
}

void LayWaste(model::World& w, Cells& cells) {
  const int spots = cells.Count() / 400 + 1;
  for (int s = 0; s < spots; ++s) {
    const int start = Random(cells.Count());
    if (!cells.Land(start)) continue;
    for (int i : cells.Reach(start, 1 + Random(2), [&](int n) { return cells.Land(n); }))
      SetWasteLand(w, cells.Ref(i));
  }
}

std::string PlaceName(const model::World& w) {
  std::string name;
  for (int attempt = 0; attempt < 20; ++attempt) {
    name = cp437::FromUtf8(std::string(NameStarts[Random(NameStarts.size())]) +
                           std::string(NameEnds[Random(NameEnds.size())]));
    bool taken = false;
    for (int i = 1; i <= model::Places && !taken; ++i) taken = w.Orte[i].Name == name;
    if (!taken) break;
  }
  return name;
}

// Land with no place within two steps.
bool Free(Cells& cells, int at) {
  if (!cells.Land(at)) return false;
  for (int i : cells.Reach(at, 2, [](int) { return true; }))
    if (model::PlaceNumber(cells.At(i).Orte) != 0) return false;
  return true;
}

// A place of the kind on a free spot, with a name; 0 when the spot does not
// suit.
uint16_t TryPlace(model::World& w, Cells& cells, int at, uint8_t kind) {
  if (!Free(cells, at)) return 0;
  uint16_t number = 0;
  if (SetPlace(w, cells.Ref(at), kind, number) != PlaceClick::Created) return 0;
  w.Orte[number].Name = PlaceName(w);
  // Fortified places have walls on their land sides.
  if (kind == 3 || kind == 5)
    for (int dir = 0; dir < 6; ++dir)
      if (cells.Land(cells.Next(at, dir))) AddWall(w, cells.Ref(at), dir);
  return number;
}

// Lays a road or river along the path that Reach found from its start to i.
void AlongPath(model::World& w, Cells& cells, int i, SideFeature f) {
  model::HexRef other;
  for (; cells.Parent(i) != i; i = cells.Parent(i))
    AddSideFeature(w, cells.Ref(cells.Parent(i)), cells.DirectionTo(i), f, other);
}

// The nearest other place over land within maxSteps, reached by Reach; -1
// when there is none.
int NearestPlace(Cells& cells, int from, int maxSteps) {
  for (int i : cells.Reach(from, maxSteps, [&](int n) { return cells.Land(n); }))
    if (i != from && model::PlaceNumber(cells.At(i).Orte) != 0) return i;
  return NoCell;
}

// Great hexes between a and b, across the world's edges.
int Distance(const model::World& w, const model::HexRef& a, const model::HexRef& b) {
  const int dx = std::abs(a.GX - b.GX), dy = std::abs(a.GY - b.GY);
  return std::min(dx, w.MapXSize - dx) + std::min(dy, w.MapYSize - dy);
}

std::vector<int> MakePlaces(model::World& w, Cells& cells, int empires,
                            std::vector<int>& capitals) {
  std::vector<int> places;
  // The capitals as far apart as a few tries find, the first near the
  // window's start.
  for (int e = 0; e < empires; ++e) {
    int best = NoCell, bestDistance = std::numeric_limits<int>::min();
    for (int attempt = 0; attempt < 200; ++attempt) {
      const int at = Random(cells.Count());
      if (!Free(cells, at)) continue;
      int distance = capitals.empty() ? -Distance(w, cells.Ref(at), {1, 1, 27}) : 1 << 20;
      for (int c : capitals)
        distance = std::min(distance, Distance(w, cells.Ref(at), cells.Ref(c)));
      if (distance > bestDistance) {
        best = at;
        bestDistance = distance;
      }
    }
    if (best != NoCell && TryPlace(w, cells, best, e == 0 ? 5 : 4) != 0) {
      capitals.push_back(best);
      places.push_back(best);
    }
  }
  constexpr std::array<uint8_t, 8> Kinds = {1, 1, 2, 2, 2, 3, 6, 2};
  const int wanted = w.MapXSize * w.MapYSize / 3 + 2;
  for (int attempt = 0; attempt < wanted * 20 && static_cast<int>(places.size()) < wanted;
       ++attempt) {
    const int at = Random(cells.Count());
    if (TryPlace(w, cells, at, Kinds[Random(Kinds.size())]) != 0) places.push_back(at);
  }
  return places;
}

void MakeMines(model::World& w, Cells& cells) {
  const int mines = cells.Count() / 150 + 1;
  for (int m = 0; m < mines; ++m) {
    const int at = Random(cells.Count());
    SetMine(w, cells.Ref(at), static_cast<uint8_t>(1 + Random(6)));
  }
}

// Every place gets a road to the nearest place on its land; rivers run from
// mountains down to the nearest place.
void MakeRoadsAndRivers(model::World& w, Cells& cells, const std::vector<int>& places) {
  for (int p : places) {
    const int to = NearestPlace(cells, p, 30);
    if (to != NoCell) AlongPath(w, cells, to, SideFeature::Road);
  }
  for (int i = 0, rivers = 0; i < cells.Count() && rivers < static_cast<int>(places.size()) / 3;
       ++i) {
    if ((cells.At(i).Terrain & ~model::WasteMark) != Mountains || Random(20) != 0) continue;
    const int to = NearestPlace(cells, i, 20);
    if (to == NoCell) continue;
    AlongPath(w, cells, to, SideFeature::River);
    ++rivers;
  }
}

// Each empire owns the land around its capital.
// The more empires, the less land each, so that they do not run into each
// other at once.
void MakeEmpires(model::World& w, Cells& cells, int empires, const std::vector<int>& capitals) {
  const int area = w.MapXSize * w.MapYSize * 3 / (16 * std::max(empires, 3));
  const int reach = std::max(empires <= 3 ? 3 : 2, std::min(12, area));
  for (std::size_t e = 0; e < capitals.size(); ++e) {
    const char owner = static_cast<char>('A' + e);
    for (int i : cells.Reach(capitals[e], reach, [&](int n) {
           return cells.Land(n) && (cells.At(n).Besitzer == ' ' || cells.At(n).Besitzer == owner);
         }))
      SetOwner(w, cells.Ref(i), owner);
  }
}

}  // namespace

model::World DemoWorld(uint64_t seed, uint8_t mapXSize, uint8_t mapYSize, int empires) {
  platform::SeedRandom(seed);
  model::World w;
  model::SetUpBlocks(w, mapXSize, mapYSize);
  for (int i = 1; i <= model::Places; ++i) model::FreePlace(w.Orte[i]);
  Cells cells(w);
  MakeLand(w, cells);
  LayWaste(w, cells);
  std::vector<int> capitals;
  const std::vector<int> places = MakePlaces(w, cells, empires, capitals);
  MakeMines(w, cells);
  MakeRoadsAndRivers(w, cells, places);
  MakeEmpires(w, cells, empires, capitals);
  return w;
}

}  // namespace rules
