#include "modes/redraw.h"

#include <utility>
#include <vector>

#include "geometry/hex_layout.h"
#include "geometry/wrap.h"
#include "render/map_window.h"

namespace modes {

rules::Redraw RedrawVisible(const model::World& w, const MapView& v) {
  // A flood asks for every small hex up to seven times; the window test is
  // made once per great hex instead.
  std::vector<bool> visible(w.MapXSize * w.MapYSize);
  for (int gx = 1; gx <= w.MapXSize; ++gx) {
    for (int gy = 1; gy <= w.MapYSize; ++gy) {
      visible[(gy - 1) * w.MapXSize + gx - 1] =
          geometry::CheckHexRange(w, v.Size(), v.TX, v.TY, gx, gy);
    }
  }
  return [&w, v, visible = std::move(visible)](const model::HexRef& h) {
    if (visible[(h.GY - 1) * w.MapXSize + h.GX - 1]) {
      render::DrawSingleHex(w, v.Size(), v.TX, v.TY, h.GX, h.GY, h.GH, v.Look);
    }
  };
}

model::HexRef WrappedHex(const model::World& w, const HexHit& hit) {
  return {static_cast<uint8_t>(geometry::Wrap(hit.GX, w.MapXSize)),
          static_cast<uint8_t>(geometry::Wrap(hit.GY, w.MapYSize)), hit.GH};
}

}  // namespace modes
