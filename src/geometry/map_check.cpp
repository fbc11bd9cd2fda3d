#include "geometry/map_check.h"

#include <array>
#include <utility>

#include "geometry/hex_neighbours.h"
#include "model/terrain_catalogue.h"

namespace geometry {

namespace {

struct Hex {
  uint8_t GX, GY, GH;
};

std::string Name(const Hex& h) {
  return model::PositionText({h.GX, h.GY, h.GH});
}

std::string Side(int k) {
  return std::string("side ") + std::to_string(k) + " (" + DirectionName(k) + ")";
}

// The codes a world can hold: the 22 terrains, land laid waste, and the
// unexplored terrain of a player map.
std::array<bool, 256> KnownTerrains() {
  std::array<bool, 256> known{};
  for (uint8_t k = 1; k <= model::TPossib[model::CatTerrain]; ++k) {
    const uint8_t code = model::GetTType(k);
    known[code] = true;
    if (model::IsLand(code)) known[code | model::WasteMark] = true;
  }
  known[model::Unexplored] = true;
  return known;
}

bool ValidOwner(char c) {
  return c == ' ' || model::IsEmpire(c);
}

std::string OwnerByte(char c) {
  return "owner byte " + std::to_string(static_cast<uint8_t>(c)) + " is neither blank nor A-Z";
}

class Checker {
 public:
  explicit Checker(const model::World& w) : w_(w) {}

  std::vector<MapFinding> Run() {
    static const std::array<bool, 256> known = KnownTerrains();
    for (uint8_t gy = 1; gy <= w_.MapYSize; ++gy)
      for (uint8_t gx = 1; gx <= w_.MapXSize; ++gx)
        for (uint8_t gh = 1; gh <= model::SmallHexes; ++gh) {
          const Hex h{gx, gy, gh};
          const model::HexFeld& cell = At(h);
          if (!known[cell.Terrain])
            Add(h, "terrain", "code " + std::to_string(cell.Terrain) + " is no known terrain");
          if (!ValidOwner(cell.Besitzer)) Add(h, "owner", OwnerByte(cell.Besitzer));
          CheckPlaceAndMine(h, cell);
          for (int k = 0; k < 6; ++k) CheckSide(h, cell, k);
        }
    CheckPlaceRecords();
    return std::move(findings_);
  }

 private:
  const model::HexFeld& At(const Hex& h) const { return model::Cell(w_, h.GX, h.GY, h.GH); }

  void Add(const Hex& h, std::string what, std::string why) {
    findings_.push_back({h.GX, h.GY, h.GH, std::move(what), std::move(why)});
  }

  Hex Next(const Hex& h, int dir) const {
    Hex n{};
    GetNextHex(w_, h.GX, h.GY, h.GH, dir, n.GX, n.GY, n.GH);
    return n;
  }

  void CheckPlaceAndMine(const Hex& h, const model::HexFeld& cell) {
    const uint8_t mine = model::MineCode(cell.Orte);
    const uint16_t place = model::PlaceNumber(cell.Orte);
    const bool sea = !model::IsLand(cell.Terrain);
    if (mine > model::TPossib[model::CatMine])
      Add(h, "mine", "code " + std::to_string(mine) + " is no known mine");
    if (mine != 0 && sea) Add(h, "mine", "stands on sea");
    if (place == 0) return;
    const std::string what = "place " + std::to_string(place);
    if (sea) Add(h, what, "stands on sea");
    const model::Ort& o = w_.Orte[place];
    if (o.OrtType == 0) {
      Add(h, what, "the small hex names a free place record");
    } else if (o.GrossHexX != h.GX || o.GrossHexY != h.GY || o.KleinHex != h.GH) {
      Add(h, what,
          "the record stands at " + Name({o.GrossHexX, o.GrossHexY, o.KleinHex}) + ", not here");
    }
  }

  // A road or river is kept on both small hexes of a side: each shared side
  // is judged once, from the hex that comes first, so that one fault gives
  // one finding.  A wall belongs to its own hex alone: the editor puts one
  // on any side of a land hex, towards sea too, and painting a neighbour sea
  // keeps it, so only a wall on sea is a fault.
  void CheckSide(const Hex& h, const model::HexFeld& cell, int k) {
    const Hex n = Next(h, k);
    const model::HexFeld& across = At(n);
    const bool seaward = !model::IsLand(cell.Terrain) || !model::IsLand(across.Terrain);
    const uint8_t bit = static_cast<uint8_t>(1u << k);
    const uint8_t back = static_cast<uint8_t>(1u << Opposite(k));
    if ((cell.Waelle & bit) && !model::IsLand(cell.Terrain))
      Add(h, "wall", "on " + Side(k) + " on sea");
    struct Feature {
      const char* Name;
      uint8_t model::HexFeld::*Sides;
    };
    for (const Feature f :
         {Feature{"road", &model::HexFeld::Strassen}, Feature{"river", &model::HexFeld::Fluesse}}) {
      const bool here = cell.*f.Sides & bit, there = across.*f.Sides & back;
      if (!here && !there) continue;
      // Judged from the hex that has the feature; when both have it, from
      // the land hex, or from the first of the two.
      if (!here) continue;
      if (there && !FirstOf(h, cell, k, n, across)) continue;
      // What stands on a small hex a player map leaves unexplored is not
      // known, so a road or river into it is no fault of the map.
      if (seaward)
        Add(h, f.Name, "on " + Side(k) + " towards sea or on sea");
      else if (!there && across.Terrain != model::Unexplored) {
        Add(h, f.Name, "on " + Side(k) + " only: " + Name(n) + " lacks it");
        findings_.back().AcrossGX = n.GX;
        findings_.back().AcrossGY = n.GY;
        findings_.back().AcrossGH = n.GH;
      }
    }
  }

  // Whether (h, k) rather than (n, opposite side) speaks for a shared side.
  bool FirstOf(const Hex& h, const model::HexFeld& cell, int k, const Hex& n,
               const model::HexFeld& across) const {
    const bool landHere = model::IsLand(cell.Terrain), landThere = model::IsLand(across.Terrain);
    if (landHere != landThere) return landHere;
    auto key = [](const Hex& x, int side) { return ((x.GY * 64 + x.GX) * 64 + x.GH) * 8 + side; };
    return key(h, k) <= key(n, Opposite(k));
  }

  void CheckPlaceRecords() {
    std::array<bool, model::Places + 1> named{};
    for (const model::CourierKarte& block : w_.Map)
      for (const model::HexFeld& cell : block.Map) {
        const uint16_t place = model::PlaceNumber(cell.Orte);
        if (place <= model::Places) named[place] = true;
      }
    for (int i = 1; i <= model::Places; ++i) {
      const model::Ort& o = w_.Orte[i];
      const Hex at{o.GrossHexX, o.GrossHexY, o.KleinHex};
      const std::string what = "place " + std::to_string(i);
      if (!ValidOwner(o.Besitzer)) Add(at, what, OwnerByte(o.Besitzer));
      if (o.OrtType > model::TPossib[model::CatPlace])
        Add(at, what, "kind " + std::to_string(o.OrtType) + " is no known place kind");
      if (o.OrtType != 0 && !named[i]) Add(at, what, "no small hex names the record");
    }
  }

  const model::World& w_;
  std::vector<MapFinding> findings_;
};

}  // namespace

std::vector<MapFinding> CheckWorld(const model::World& w) {
  return Checker(w).Run();
}

}  // namespace geometry
