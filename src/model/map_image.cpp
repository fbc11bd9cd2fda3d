// The map file's bytes, field by field, little-endian.

#include "model/map_image.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/files.h"

namespace model {

namespace {

// One type byte, one owner byte, a length byte, 40 name bytes and three position bytes make the 46
// of a place; a small hex takes 7 because its place word fills two.
constexpr std::size_t HexBytes = 7;
constexpr std::size_t OrtBytes = 46;
constexpr std::size_t PlaceTableBytes = OrtBytes * Places;

void Put(std::vector<uint8_t>& out, uint8_t b) {
  out.push_back(b);
}

// Writes the fields in the order TakeHex reads them back, so the two must change together, and
// HexBytes with them. The place word goes low byte first: 0x1234 becomes 34 12.
void PutHex(std::vector<uint8_t>& out, const HexFeld& h) {
  Put(out, h.Terrain);
  Put(out, static_cast<uint8_t>(h.Orte & 0xFF));
  Put(out, static_cast<uint8_t>(h.Orte >> 8));
  Put(out, h.Waelle);
  Put(out, h.Strassen);
  Put(out, h.Fluesse);
  Put(out, static_cast<uint8_t>(h.Besitzer));
}

void PutOrt(std::vector<uint8_t>& out, const Ort& o) {
  Put(out, o.OrtType);
  Put(out, static_cast<uint8_t>(o.Besitzer));
  // A longer name is cut to its first 40 bytes, and the length byte holds the cut length, so every
  // record keeps the same size.
  std::size_t length = std::min<std::size_t>(o.Name.size(), MaxNameLength);
  Put(out, static_cast<uint8_t>(length));
  // The bytes after the name's last character are written as zeros.
  for (std::size_t i = 0; i < MaxNameLength; ++i)
    Put(out, i < length ? static_cast<uint8_t>(o.Name[i]) : 0);
  Put(out, o.GrossHexX);
  Put(out, o.GrossHexY);
  Put(out, o.KleinHex);
}

// Reads the image front to back; every read is checked against its end.
class Reader {
 public:
  explicit Reader(const std::vector<uint8_t>& bytes) : bytes_(bytes) {}
  // The subtraction is unsigned and holds only while pos_ stays within the image. Byte and Word
  // check nothing themselves, so DecodeMap asks here before each group of fields.
  bool Has(std::size_t n) const { return bytes_.size() - pos_ >= n; }
  std::size_t Position() const { return pos_; }
  uint8_t Byte() { return bytes_[pos_++]; }
  uint16_t Word() {
    // The low byte is taken in a statement of its own, since within one expression the order of
    // the two reads would not be fixed.
    uint16_t low = Byte();
    return static_cast<uint16_t>(low | Byte() << 8);
  }

 private:
  const std::vector<uint8_t>& bytes_;
  std::size_t pos_ = 0;
};

HexFeld TakeHex(Reader& r) {
  HexFeld h;
  h.Terrain = r.Byte();
  h.Orte = r.Word();
  h.Waelle = r.Byte();
  h.Strassen = r.Byte();
  h.Fluesse = r.Byte();
  h.Besitzer = static_cast<char>(r.Byte());
  return h;
}

Ort TakeOrt(Reader& r) {
  Ort o;
  o.OrtType = r.Byte();
  o.Besitzer = static_cast<char>(r.Byte());
  // A length above the 40 name bytes would read into the position fields.
  std::size_t length = std::min<std::size_t>(r.Byte(), MaxNameLength);
  // All 40 bytes are consumed even for a short name; otherwise the position fields would be read
  // from the padding.
  for (std::size_t i = 0; i < MaxNameLength; ++i) {
    char c = static_cast<char>(r.Byte());
    if (i < length) o.Name += c;
  }
  o.GrossHexX = r.Byte();
  o.GrossHexY = r.Byte();
  o.KleinHex = r.Byte();
  return o;
}

// Position is where the missing part would start: a file of one byte gives "file ends at byte 1
// before the map size (byte 0 on)".
std::string TooShort(const Reader& r, std::size_t length, const char* what) {
  return "file ends at byte " + std::to_string(length) + " before " + what + " (byte " +
         std::to_string(r.Position()) + " on)";
}

}  // namespace

// Block sizes are written as they stand, without a check against the block rule that DecodeMap
// applies. The reserved size is exact for a world that keeps it: 2 x 1 takes 46,020 + 672 = 46,692
// bytes.
std::vector<uint8_t> EncodeMap(const World& w) {
  std::vector<uint8_t> out;
  out.reserve(MapFileSize(w.MapXSize, w.MapYSize));
  Put(out, w.MapXSize);
  Put(out, w.MapYSize);
  for (const CourierKarte& block : w.Map) {
    Put(out, block.XSize);
    Put(out, block.YSize);
    for (const HexFeld& h : block.Map) PutHex(out, h);
  }
  // Places count from 1; entry 0 is not stored.
  for (int i = 1; i <= Places; ++i) PutOrt(out, w.Orte[i]);
  return out;
}

bool DecodeMap(const std::vector<uint8_t>& bytes, World& w, std::string& reason) {
  Reader r(bytes);
  if (!r.Has(2)) {
    reason = TooShort(r, bytes.size(), "the map size");
    return false;
  }
  // Everything is decoded into a world of its own, so that a refusal at any later point leaves w
  // as it was.
  World loaded;
  loaded.MapXSize = r.Byte();
  loaded.MapYSize = r.Byte();
  if (!ValidWorldSize(loaded.MapXSize, loaded.MapYSize)) {
    reason = "map size " + std::to_string(loaded.MapXSize) + " x " +
             std::to_string(loaded.MapYSize) + " is not an even width 2..42 by a height 1..27";
    return false;
  }
  for (int k = 0; k <= MaxMaps; ++k) {
    CourierKarte& block = loaded.Map[k];
    if (!r.Has(2)) {
      reason = TooShort(r, bytes.size(), ("block " + std::to_string(k)).c_str());
      return false;
    }
    block.XSize = r.Byte();
    block.YSize = r.Byte();
    // The sizes stored with a block must equal those that follow from the map size, which also
    // bounds the record count computed from them below.
    BlockSize rule = BlockRule(loaded.MapXSize, loaded.MapYSize, k);
    if (block.XSize != rule.XSize || block.YSize != rule.YSize) {
      reason = "block " + std::to_string(k) + " is " + std::to_string(block.XSize) + " x " +
               std::to_string(block.YSize) + ", a " + std::to_string(loaded.MapXSize) + " x " +
               std::to_string(loaded.MapYSize) + " map needs " + std::to_string(rule.XSize) +
               " x " + std::to_string(rule.YSize);
      return false;
    }
    std::size_t records = std::size_t{block.XSize} * block.YSize * SmallHexes;
    // Asked once for the whole block, before the resize, so the loop can read its records
    // unchecked and a cut-off file costs no allocation.
    if (!r.Has(records * HexBytes)) {
      reason = TooShort(r, bytes.size(), ("the small hexes of block " + std::to_string(k)).c_str());
      return false;
    }
    block.Map.resize(records);
    for (std::size_t n = 0; n < records; ++n) {
      HexFeld h = TakeHex(r);
      std::string fault;
      if ((h.Orte & OrteSpareBits) != 0)
        fault = "sets bits 10-12 of its place word " + std::to_string(h.Orte);
      else if (PlaceNumber(h.Orte) > Places)
        fault = "names place " + std::to_string(PlaceNumber(h.Orte));
      if (!fault.empty()) {
        reason = "small hex " + std::to_string(n) + " of block " + std::to_string(k) + " " + fault;
        return false;
      }
      block.Map[n] = h;
    }
  }
  if (!r.Has(PlaceTableBytes)) {
    reason = TooShort(r, bytes.size(), "the end of the place table");
    return false;
  }
  for (int i = 1; i <= Places; ++i) loaded.Orte[i] = TakeOrt(r);
  // Bytes left over after the place table are ignored, not refused.
  w = std::move(loaded);
  return true;
}

bool ReadMapFile(const std::string& name, World& w, std::string& reason) {
  std::vector<uint8_t> bytes;
  // Cleared first, so that a failure that sets no errno is not explained by one left from an
  // earlier call.
  errno = 0;
  const platform::ReadResult read =
      platform::ReadPlainFile(name, MapFileSize(MaxMapXSize, MaxMapYSize), bytes);
  if (read != platform::ReadResult::Read) {
    reason = platform::ReadFailureText(read, errno);
    return false;
  }
  if (DecodeMap(bytes, w, reason)) return true;
  reason = "not a map: " + reason;
  return false;
}

}  // namespace model
