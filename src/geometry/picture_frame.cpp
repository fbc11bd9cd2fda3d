#include "geometry/picture_frame.h"

#include <algorithm>
#include <cstddef>

#include "geometry/hex_layout.h"
#include "geometry/wrap.h"

namespace geometry {

PictureFrame WholeWorldFrame(const model::World& w) {
  return {1, 1, w.MapXSize, w.MapYSize};
}

RingRun CoveringRun(const std::vector<uint32_t>& ring, int margin) {
  const int n = static_cast<int>(ring.size());
  if (n == 0) return {};
  const auto at = [&](int i) { return ring[static_cast<std::size_t>(((i % n) + n) % n)]; };
  // The longest run of zeros; the covering run begins after it.
  int bestGap = 0, bestEnd = 0;
  for (int start = 0; start < n; ++start) {
    if (at(start) == 0 && at(start - 1) != 0) {
      int len = 0;
      while (len < n && at(start + len) == 0) ++len;
      if (len > bestGap) bestGap = len, bestEnd = start + len;
    }
  }
  if (bestGap == 0) {
    if (std::find(ring.begin(), ring.end(), 0u) != ring.end()) return {0, n};  // all zero
    const auto least = std::min_element(ring.begin(), ring.end());
    return {static_cast<int>(least - ring.begin()), n};
  }
  const int length = n - bestGap + 2 * margin;
  if (length >= n) {
    // The margins meet in the gap: cut in its middle, so both sides keep theirs.
    const int start = bestEnd - bestGap + bestGap / 2;
    return {((start % n) + n) % n, n};
  }
  return {(((bestEnd - margin) % n) + n) % n, length};
}

PictureFrame ExploredFrame(const model::World& w, const std::vector<uint32_t>& explored) {
  const int xs = w.MapXSize, ys = w.MapYSize;
  if (xs == 0 || ys == 0 || explored.size() != static_cast<std::size_t>(xs) * ys)
    return WholeWorldFrame(w);
  std::vector<uint32_t> columns(static_cast<std::size_t>(xs), 0);
  for (int gy = 1; gy <= ys; ++gy)
    for (int gx = 1; gx <= xs; ++gx)
      columns[gx - 1] += explored[static_cast<std::size_t>(gy - 1) * xs + gx - 1];
  const RingRun across = CoveringRun(columns, 1);
  PictureFrame f{across.Start + 1, 1, across.Length, ys};
  // Under origin (TX, 1) great hex (gx, gy) stands in screen row
  // PlaceGreatHex(...).Row; a frame from TY moves every row up by TY - 1.
  // Only the columns in the frame count for its rows.
  std::vector<uint32_t> rows(static_cast<std::size_t>(ys), 0);
  for (int c = 0; c < across.Length; ++c) {
    const int gx = Wrap(f.TX + c, xs);
    for (int gy = 1; gy <= ys; ++gy)
      rows[static_cast<std::size_t>(PlaceGreatHex(w, f.TX, 1, gx, gy).Row)] +=
          explored[static_cast<std::size_t>(gy - 1) * xs + gx - 1];
  }
  const RingRun down = CoveringRun(rows, 1);
  f.TY = down.Start + 1;
  f.Rows = down.Length;
  return f;
}

GreatHexAt FrameCell(const model::World& w, const PictureFrame& f, int column, int row) {
  // As the map window's loop.
  const int shift = ColumnShift(f.TX, column);
  return {Wrap(f.TX + column, w.MapXSize), Wrap(f.TY + row + shift, w.MapYSize)};
}

}  // namespace geometry
