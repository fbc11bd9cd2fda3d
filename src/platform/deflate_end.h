#pragma once
// Where a raw deflate stream's last block begins and where the stream
// ends, to the bit: what it takes to let another stream follow it, so that
// pieces deflated apart become one stream (the last block made not the
// last, an empty stored block after it to end on a byte).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace platform {

struct DeflateEnd {
  std::size_t FinalHeaderBit = 0;  // the last block's first bit, its "last" flag
  std::size_t EndBit = 0;          // the first bit after its end-of-block code
};

// Walks the blocks of data, decoding their codes without their output;
// nothing when data is not one whole stream.
std::optional<DeflateEnd> FindDeflateEnd(std::span<const uint8_t> data);

}  // namespace platform
