#pragma once
// The map file: the world's size, its nine block sections and its place
// table as one flat little-endian image.

#include <cstdint>
#include <string>
#include <vector>

#include "model/world.h"

namespace model {

// 46,020 + 336 * x * y bytes for a world that follows the block rule.
constexpr std::size_t MapFileSize(int mapXSize, int mapYSize) {
  return 46020 + 336 * static_cast<std::size_t>(mapXSize) * mapYSize;
}

// The file image of a world.
std::vector<uint8_t> EncodeMap(const World& w);
// Reads and checks a whole file image; on success replaces w, otherwise
// leaves it untouched and says why in reason.
bool DecodeMap(const std::vector<uint8_t>& bytes, World& w, std::string& reason);

// Reads and checks the map file name as the modes do; on success replaces
// w, otherwise leaves it untouched and says why in reason ("is not a plain
// file", "cannot be opened: ...", "not a map: ...").
bool ReadMapFile(const std::string& name, World& w, std::string& reason);

}  // namespace model
