// The reader of last turn's visibility file on any file contents, for a
// world of any valid size.  Input: two bytes that choose the world's size,
// then the file.  The file is loaded exactly when it names that size and
// holds the whole bitmap; otherwise the bitmap is left alone.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "rules/player_map_file.h"
#include "rules/visibility.h"
#include "support/scratch_dir.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using fuzz::Require;
  // The file lives in a folder of its own, removed when the fuzzer ends.
  static const testing_support::ScratchDir scratch;
  static const std::string name = scratch / "sicht";
  if (size < 2) return 0;
  const uint8_t mapXSize = static_cast<uint8_t>(2 + 2 * (data[0] % 21));
  const uint8_t mapYSize = static_cast<uint8_t>(1 + data[1] % 27);
  const uint8_t* file = data + 2;
  const std::size_t fileSize = size - 2;

  fuzz::WriteInput(name, file, fileSize);

  const rules::ASichtbarFeld before{1, 2, 3};
  rules::ASichtbarFeld v = before;
  const rules::VisibilityRead read = rules::ReadVisibilityFile(name, mapXSize, mapYSize, v);

  const std::size_t bitmap = rules::VisibSize(mapXSize, mapYSize);
  const bool fits = fileSize >= 2 + bitmap && file[0] == mapXSize && file[1] == mapYSize;
  Require(read != rules::VisibilityRead::Missing, "a plain file is never missing");
  Require((read == rules::VisibilityRead::Loaded) == fits,
          "a file loads exactly when its sizes match and its bitmap is whole");
  if (read == rules::VisibilityRead::Loaded) {
    const auto written = rules::EncodeVisibility(mapXSize, mapYSize, v);
    Require(written.size() == 2 + bitmap && std::equal(written.begin(), written.end(), file),
            "a loaded bitmap writes back as the bytes it came from");
  } else {
    Require(v == before, "a refused file leaves the bitmap alone");
  }
  return 0;
}
