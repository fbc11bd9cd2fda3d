#pragma once
// Small worlds built by code for the tests, their map files, and a comparison
// of two map images that names the first difference by its part of the
// layout (header, block k, small hex n and field, place i and field).

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "model/map_image.h"
#include "model/terrain_catalogue.h"
#include "model/visibility_bits.h"
#include "model/world.h"
#include "support/file_bytes.h"

namespace fixture {

// An empty world of the given size: every small hex of one terrain (water
// unless another is given), no owners, free places.
inline model::World BlankWorld(int mapXSize, int mapYSize, uint8_t terrain = 0) {
  model::World w;
  model::SetUpBlocks(w, static_cast<uint8_t>(mapXSize), static_cast<uint8_t>(mapYSize));
  for (auto& block : w.Map)
    for (auto& cell : block.Map) cell.Terrain = terrain;
  for (int i = 1; i <= model::Places; ++i) model::FreePlace(w.Orte[i]);
  return w;
}

// Only the size of a world, without its blocks: all that geometry reads.
inline model::World WorldOfSize(int mapXSize, int mapYSize) {
  model::World w;
  w.MapXSize = static_cast<uint8_t>(mapXSize);
  w.MapYSize = static_cast<uint8_t>(mapYSize);
  return w;
}

// A world in which every field of every small hex varies with its position,
// with a handful of places, so that a byte out of order shows.
inline model::World PatternedWorld(uint8_t mapXSize, uint8_t mapYSize) {
  model::World w = BlankWorld(mapXSize, mapYSize);
  int n = 0;
  for (auto& block : w.Map)
    for (auto& h : block.Map) {
      h.Terrain = static_cast<uint8_t>(n * 7 + 3);
      h.Orte = model::OrteWord(n % 1001, n % 7);
      h.Waelle = static_cast<uint8_t>(n % 64);
      h.Strassen = static_cast<uint8_t>((n / 3) % 64);
      h.Fluesse = static_cast<uint8_t>((n / 5) % 64);
      h.Besitzer = static_cast<char>(n % 27 == 26 ? ' ' : 'A' + n % 27);
      ++n;
    }
  for (int i : {1, 2, 500, 999, 1000}) {
    model::Ort& o = w.Orte[i];
    o.OrtType = static_cast<uint8_t>(i % 6 + 1);
    o.Besitzer = static_cast<char>('A' + i % 26);
    o.Name = "Ort " + std::to_string(i);
    o.GrossHexX = static_cast<uint8_t>(i % mapXSize + 1);
    o.GrossHexY = static_cast<uint8_t>(i % mapYSize + 1);
    o.KleinHex = static_cast<uint8_t>(i % 48 + 1);
  }
  w.Orte[2].Name = std::string(model::MaxNameLength, 'x');
  return w;
}

// Puts place number on small hex (gx, gy, gh): of the given kind (a town
// unless told), owned by owner, with its record pointing back at it.
inline void PutPlace(model::World& w, int number, int gx, int gy, int gh, const std::string& name,
                     uint8_t kind = model::Stadt, char owner = ' ') {
  w.Orte[number] = {kind, owner, name, uint8_t(gx), uint8_t(gy), uint8_t(gh)};
  model::HexFeld& h = model::Cell(w, gx, gy, gh);
  h.Orte = model::OrteWord(number, model::MineCode(h.Orte));
}

// The set of a world's small hexes in the visibility bitmap's layout.
inline model::ASichtbarFeld HexSet(const model::World& w, const std::vector<model::HexRef>& hexes) {
  model::ASichtbarFeld v(model::VisibSize(w.MapXSize, w.MapYSize), 0);
  for (model::HexRef at : hexes)
    model::SetVisib(v, model::VisibBit(w.MapXSize, at.GX, at.GY, at.GH));
  return v;
}

inline void WriteMapFile(const std::filesystem::path& path, const model::World& w) {
  WriteBytes(path, model::EncodeMap(w));
}

namespace detail {

constexpr const char* HexFields[7] = {"Terrain",  "Orte (low byte)", "Orte (high byte)", "Waelle",
                                      "Strassen", "Fluesse",         "Besitzer"};

// The part of the layout that byte offset of image lies in, read from the
// image's own block sizes.
inline std::string PartAt(const std::vector<uint8_t>& image, std::size_t offset) {
  if (offset == 0) return "header MapXSize";
  if (offset == 1) return "header MapYSize";
  std::size_t pos = 2;
  for (int k = 0; k <= model::MaxMaps; ++k) {
    std::string block = "block " + std::to_string(k);
    if (offset == pos) return block + " XSize";
    if (offset == pos + 1) return block + " YSize";
    if (pos + 1 >= image.size()) return block + " (past the end)";
    std::size_t xSize = image[pos], ySize = image[pos + 1];
    pos += 2;
    std::size_t records = xSize * ySize * model::SmallHexes;
    if (offset < pos + records * 7) {
      std::size_t n = (offset - pos) / 7;
      std::string where = block + " small hex " + std::to_string(n);
      if (xSize > 0) {
        std::size_t greatHex = n / model::SmallHexes;
        where += " (great hex " + std::to_string(greatHex % xSize + k % 3 * 14 + 1) + "," +
                 std::to_string(greatHex / xSize + k / 3 * 9 + 1) + " small hex " +
                 std::to_string(n % model::SmallHexes + 1) + ")";
      }
      return where + " field " + HexFields[(offset - pos) % 7];
    }
    pos += records * 7;
  }
  std::size_t relative = offset - pos;
  if (relative >= 46u * model::Places) return "after the place table";
  std::size_t field = relative % 46;
  std::string place = "place " + std::to_string(relative / 46 + 1) + " field ";
  if (field == 0) return place + "OrtType";
  if (field == 1) return place + "Besitzer";
  if (field == 2) return place + "Name length";
  if (field < 43) return place + "Name[" + std::to_string(field - 3) + "]";
  const char* tail[3] = {"GrossHexX", "GrossHexY", "KleinHex"};
  return place + tail[field - 43];
}

}  // namespace detail

// Empty when the images are equal; otherwise the first difference by name,
// with both values.
inline std::string FirstDifference(const std::vector<uint8_t>& expected,
                                   const std::vector<uint8_t>& actual) {
  std::size_t common = std::min(expected.size(), actual.size());
  for (std::size_t i = 0; i < common; ++i)
    if (expected[i] != actual[i])
      return detail::PartAt(expected, i) + ": expected " + std::to_string(expected[i]) + ", got " +
             std::to_string(actual[i]);
  if (expected.size() != actual.size())
    return "length: expected " + std::to_string(expected.size()) + " bytes, got " +
           std::to_string(actual.size()) + " (first extra byte in " +
           detail::PartAt(expected.size() > actual.size() ? expected : actual, common) + ")";
  return "";
}

}  // namespace fixture
