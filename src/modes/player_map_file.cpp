/*
 * Turns explored bits into two files and reads the visibility file back. The bitmap is stored raw
 * behind two size bytes, which let the reader turn down a file made for another map.
 * PlayerMapWorld builds a separate, reduced world that SavePlayerMap encodes as a map, so the
 * working map is only read. SameFile compares what two names stand for, first on disk and then as
 * resolved paths.
 */
#include "modes/player_map_file.h"

#include <bitset>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "model/map_image.h"
#include "platform/files.h"

namespace modes {

namespace {

namespace fs = std::filesystem;

// The absolute name with links and "." and ".." resolved as far as the file
// exists; empty when it cannot be made.
fs::path Canonical(const std::string& name) {
  std::error_code ec;
  fs::path absolute = fs::absolute(name, ec);
  if (ec) return {};
  fs::path canonical = fs::weakly_canonical(absolute, ec);
  return ec ? fs::path{} : canonical;
}

}  // namespace

std::vector<uint8_t> EncodeVisibility(uint8_t mapXSize, uint8_t mapYSize, const ASichtbarFeld& v) {
  std::vector<uint8_t> out;
  out.reserve(2 + v.size());
  out.push_back(mapXSize);
  out.push_back(mapYSize);
  out.insert(out.end(), v.begin(), v.end());
  return out;
}

VisibilityRead ReadVisibilityFile(const std::string& name, uint8_t mapXSize, uint8_t mapYSize,
                                  ASichtbarFeld& v) {
  // Only a plain file counts: a pipe or a folder typed as the name must
  // neither stop the program nor pass for a file.
  if (!platform::FileExists(name)) return VisibilityRead::Missing;
  std::FILE* f = std::fopen(name.c_str(), "rb");
  if (!f) return VisibilityRead::Missing;
  uint8_t sizes[2];
  // Filled apart from v, so that a short file cannot leave v half overwritten.
  ASichtbarFeld bits(VisibSize(mapXSize, mapYSize));
  // The sizes are compared before the bitmap is read: a 10 x 20 map needs 2 + 6 * 10 * 20 = 1202
  // bytes.
  const bool fits = std::fread(sizes, 1, 2, f) == 2 && sizes[0] == mapXSize &&
                    sizes[1] == mapYSize &&
                    std::fread(bits.data(), 1, bits.size(), f) == bits.size();
  std::fclose(f);
  if (!fits) return VisibilityRead::Refused;
  v = std::move(bits);
  return VisibilityRead::Loaded;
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
    model::CourierKarte& to = out.Map[k];
    // Starts with no cells; the loop pushes exactly one for each n, so a cell keeps its index.
    to = model::CourierKarte{block.XSize, block.YSize, {}};
    to.Map.reserve(block.Map.size());
    for (std::size_t n = 0; n < block.Map.size(); ++n) {
      if (!HexVisible(s, k, static_cast<int>(n))) {
        to.Map.push_back({model::Unexplored, 0, 0, 0, 0, ' '});
        continue;
      }
      to.Map.push_back(block.Map[n]);
      // Number 0 may be marked too, but the copy below starts at 1. A number above Places is
      // skipped, as set would throw for it.
      const uint16_t place = model::PlaceNumber(block.Map[n].Orte);
      if (place <= model::Places) shown.set(place);
    }
  }
  for (int i = 1; i <= model::Places; ++i)
    if (shown.test(i)) out.Orte[i] = s.Map.Orte[i];
  return out;
}

bool SavePlayerMap(const PlayerMapState& s, const std::string& fileName) {
  return platform::WriteFileAtomically(fileName, model::EncodeMap(PlayerMapWorld(s)));
}

bool SameFile(const std::string& a, const std::string& b) {
  if (a.empty() || b.empty()) return false;
  std::error_code ec;
  // Two names of one existing file (hard links included).
  if (fs::exists(a, ec) && fs::exists(b, ec)) {
    const bool same = fs::equivalent(a, b, ec);
    if (!ec) return same;
  }
  // Reached when a name is not on disk yet: "new" and "./new" resolve to one path. An empty path
  // means failure, and two failures must not count as equal.
  const fs::path pa = Canonical(a), pb = Canonical(b);
  return !pa.empty() && pa == pb;
}

}  // namespace modes
