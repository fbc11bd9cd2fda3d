/*
 * Turns a player's exploration and his view of the world into files, and reads the exploration
 * back. The visibility bitmap is stored behind two size bytes and accepted again only for a map of
 * the same size. The player map is a fresh world filled from the working map through the
 * visibility bitmap, which is then either encoded as a map file or marked for the picture.
 */
#include "rules/player_map_file.h"

#include <bitset>
#include <cerrno>
#include <cstddef>

#include "model/map_image.h"
#include "platform/files.h"

namespace rules {

std::vector<uint8_t> EncodeVisibility(uint8_t mapXSize, uint8_t mapYSize, const ASichtbarFeld& v) {
  std::vector<uint8_t> out;
  out.reserve(2 + v.size());
  out.push_back(mapXSize);
  out.push_back(mapYSize);
  out.insert(out.end(), v.begin(), v.end());
  return out;
}

VisibilityFit DecodeVisibility(const std::vector<uint8_t>& bytes, uint8_t mapXSize,
                               uint8_t mapYSize, ASichtbarFeld& v) {
  // Compared before the length, so that a file of another size is reported as such even when it is
  // also too short.
  if (bytes.size() >= 2 && (bytes[0] != mapXSize || bytes[1] != mapYSize))
    return VisibilityFit::OtherSize;
  const std::size_t size = VisibSize(mapXSize, mapYSize);
  if (bytes.size() < 2 + size) return VisibilityFit::TooShort;
  // For a 10 x 8 map the bitmap has 480 bytes, so bytes 2 to 481 are taken and later ones dropped.
  v.assign(bytes.begin() + 2, bytes.begin() + 2 + static_cast<std::ptrdiff_t>(size));
  return VisibilityFit::Fits;
}

VisibilityRead ReadVisibilityFile(const std::string& name, uint8_t mapXSize, uint8_t mapYSize,
                                  ASichtbarFeld& v, std::string* why) {
  std::vector<uint8_t> bytes;
  // Cleared first, so that the failure text does not tell of an error left over from an earlier
  // call.
  errno = 0;
  const platform::ReadResult read =
      platform::ReadPlainFile(name, 2 + VisibSize(mapXSize, mapYSize), bytes);
  if (read != platform::ReadResult::Read) {
    if (why) *why = platform::ReadFailureText(read, errno);
    return read == platform::ReadResult::Missing ? VisibilityRead::Missing
                                                 : VisibilityRead::Unreadable;
  }
  return DecodeVisibility(bytes, mapXSize, mapYSize, v) == VisibilityFit::Fits
             ? VisibilityRead::Loaded
             : VisibilityRead::Refused;
}

bool WriteVisibilityFile(const std::string& name, uint8_t mapXSize, uint8_t mapYSize,
                         const ASichtbarFeld& v) {
  return platform::WriteFileAtomically(name, EncodeVisibility(mapXSize, mapYSize, v));
}

model::World PlayerMapWorld(const PlayerMapState& s) {
  model::World out;
  out.MapXSize = s.Map.MapXSize;
  out.MapYSize = s.Map.MapYSize;
  std::bitset<model::Places + 1> shown;
  for (int k = 0; k <= model::MaxMaps; ++k) {
    const model::CourierKarte& block = s.Map.Map[k];
    // Takes over the block's sizes but not its contents; the walk below then decides small hex by
    // small hex what the player gets.
    out.Map[k] = model::CourierKarte{block.XSize, block.YSize, {}};
    out.Map[k].Map.resize(block.Map.size());
  }
  ForEachSmallHex(s.Map.Map, s.Map.MapXSize, [&](int k, int n, std::size_t bit) {
    const model::HexFeld& h = s.Map.Map[k].Map[n];
    if (!TestVisib(s.VisibMap, bit)) {
      out.Map[k].Map[n] = {model::Unexplored, 0, 0, 0, 0, ' '};
      return;
    }
    out.Map[k].Map[n] = ShownHex(h);
    const uint16_t place = model::PlaceNumber(h.Orte);
    // A small hex without a place sets bit 0, which the loop over the table, starting at 1, does
    // not read. A number past the table would not fit the bitset.
    if (place <= model::Places) shown.set(place);
  });
  for (int i = 1; i <= model::Places; ++i)
    if (shown.test(i)) {
      out.Orte[i] = s.Map.Orte[i];
      out.Orte[i].Besitzer = PlayerOwner(s.Map.Orte[i].Besitzer);
    }
  return out;
}

model::World PlayerPictureWorld(const PlayerMapState& s) {
  return PictureWorld(PlayerMapWorld(s), s.VisibMap);
}

// Taken by value, so that a world the caller keeps is not marked.
model::World PictureWorld(model::World playerMap, const ASichtbarFeld& explored) {
  ForEachSmallHex(playerMap.Map, playerMap.MapXSize, [&](int k, int feld, std::size_t n) {
    if (!TestVisib(explored, n)) playerMap.Map[k].Map[feld].Besitzer = model::HiddenMark;
  });
  return playerMap;
}

bool SavePlayerMap(const PlayerMapState& s, const std::string& fileName) {
  return platform::WriteFileAtomically(fileName, model::EncodeMap(PlayerMapWorld(s)));
}

std::string VisibilityRefusal(const model::World& w) {
  return "is not a visibility file of a " + std::to_string(w.MapXSize) + " x " +
         std::to_string(w.MapYSize) + " map";
}

}  // namespace rules
