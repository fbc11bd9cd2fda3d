#pragma once
// The map file: the world's size, its nine block sections and its place
// table as one flat little-endian image; and the making of a new world.

#include <cstdint>
#include <string>
#include <string_view>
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

// True when name is a plain file that can be opened (for reading).
bool FileExists(const std::string& name);

// Empty fileName: asks "  Name der Karte : " on row 20.  Loads the file into
// w; false (w unchanged) on an empty name, a file that cannot be read, or a
// file that is refused (reason on stderr).  A name typed is stored into
// fileName.
bool LoadMap(World& w, std::string& fileName);

// Empty fileName: asks for a name (and whether to overwrite).  Writes w
// through a temporary file renamed over the target.  False when nothing was
// written, because the name was left empty or the write failed; failed is
// set only in the second case.
bool SaveMap(const World& w, std::string fileName, bool* failed = nullptr);

// Writes bytes to name through a temporary file beside it, renamed over it
// once every byte is on disk.  False (target untouched) on any failure, with
// errno telling why.
bool WriteFileAtomically(const std::string& name, const std::vector<uint8_t>& bytes);

// Menu item 1: asks for a size, makes an empty world and saves it.
void NewMap(World& w);

// A whole number as typed: blanks before it, an optional sign, decimal
// digits or "$" and hex digits, nothing after.  False for anything else.
bool ReadWholeNumber(std::string_view text, long& value);

}  // namespace model
