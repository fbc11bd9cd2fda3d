// The map reader on any bytes: it either refuses them with a reason and
// leaves the world alone, or gives a world that keeps the block rule and
// writes back as the same bytes.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_check.h"
#include "model/map_image.h"
#include "model/world.h"

namespace {

constexpr std::size_t OrtBytes = 46;
constexpr std::size_t NameLengthAt = 2, NameAt = 3;

// What the writer gives back for the image's first `size` bytes: a name
// length above 40 is cut to 40 and the bytes after the name are zeros.
std::vector<uint8_t> AsWritten(const uint8_t* data, std::size_t size) {
  std::vector<uint8_t> image(data, data + size);
  const std::size_t places = size - OrtBytes * model::Places;
  for (std::size_t at = places; at < size; at += OrtBytes) {
    uint8_t& length = image[at + NameLengthAt];
    if (length > model::MaxNameLength) length = model::MaxNameLength;
    for (std::size_t i = length; i < model::MaxNameLength; ++i) image[at + NameAt + i] = 0;
  }
  return image;
}

// The world that must survive a refused image untouched.
model::World Sentinel() {
  model::World w;
  model::SetUpBlocks(w, 2, 1);
  w.Map[0].Map[5].Terrain = 7;
  w.Orte[3].Name = "Wacht";
  return w;
}

void CheckLoaded(const model::World& w, const uint8_t* data, std::size_t size) {
  using fuzz::Require;
  Require(model::ValidWorldSize(w.MapXSize, w.MapYSize), "a loaded world has a valid size");
  for (int k = 0; k <= model::MaxMaps; ++k) {
    const model::CourierKarte& block = w.Map[k];
    const model::BlockSize rule = model::BlockRule(w.MapXSize, w.MapYSize, k);
    Require(block.XSize == rule.XSize && block.YSize == rule.YSize, "blocks follow the block rule");
    Require(block.Map.size() == std::size_t{block.XSize} * block.YSize * model::SmallHexes,
            "a block holds exactly its records");
    for (const model::HexFeld& h : block.Map)
      Require((h.Orte & 0x1C00) == 0 && (h.Orte & 0x3FF) <= model::Places,
              "every small hex names a place 0..1000");
  }
  for (int i = 1; i <= model::Places; ++i)
    Require(w.Orte[i].Name.size() <= model::MaxNameLength, "place names hold at most 40 bytes");

  const std::size_t needed = model::MapFileSize(w.MapXSize, w.MapYSize);
  Require(size >= needed, "a loaded image is long enough for its sizes");
  const std::vector<uint8_t> written = model::EncodeMap(w);
  Require(written == AsWritten(data, needed),
          "a loaded world writes back as the bytes it came from");

  model::World again;
  std::string reason;
  Require(model::DecodeMap(written, again, reason) && again == w,
          "what was written reads back as the same world");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  static const model::World sentinel = Sentinel();
  model::World w = sentinel;
  std::string reason;
  if (model::DecodeMap(std::vector<uint8_t>(data, data + size), w, reason)) {
    CheckLoaded(w, data, size);
  } else {
    fuzz::Require(!reason.empty(), "a refusal says why");
    fuzz::Require(w == sentinel, "a refused image leaves the world as it was");
  }
  return 0;
}
