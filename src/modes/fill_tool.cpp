/*
 * Floods part of the map with a terrain code or an owner, starting from one press. Fill and
 * FillOwner differ only in the rule they hand to FillFromPress, which waits for the press, finds
 * the small hex and runs the flood.
 */
#include "modes/fill_tool.h"

#include "modes/notices.h"
#include "modes/redraw.h"
#include "render/map_window.h"
#include "shell/mouse.h"

namespace modes {

namespace {

// The press of the fill tool, and the flood from the small hex under it.
void FillFromPress(model::World& w, const MapView& v, const ArmedTool& armed,
                   const std::function<void(const model::HexRef&, const rules::Redraw&)>& flood) {
  int x, y;
  // Giving up here, or pressing off the map below, ends the tool with the world and the journal
  // untouched.
  if (!WaitForPress(x, y, armed)) return;
  const HexHit hit = HitTest(w, v, x, y);
  if (!hit) return;
  // The pointer stays hidden across both the flood, which is handed a redraw callback, and the
  // raster drawn after it.
  mouse::MouseOff();
  flood(WrappedHex(w, hit), RedrawVisible(w, v));
  render::DrawRaster(w, v.Size());
  mouse::MouseOn();
}

}  // namespace

ArmedTool FillArmed(std::optional<render::ToolButton> button) {
  return {.Key = 'F', .Waits = notice::FillWaits, .Button = button};
}

void Fill(model::World& w, const MapView& v, uint8_t code, const ArmedTool& armed,
          rules::Journal* journal) {
  // Capturing by reference is enough, as the flood runs before FillFromPress returns.
  FillFromPress(w, v, armed, [&](const model::HexRef& h, const rules::Redraw& redraw) {
    rules::FloodTerrain(w, h, code, redraw, journal);
  });
}

void FillOwner(model::World& w, const MapView& v, char owner, const ArmedTool& armed,
               rules::Journal* journal) {
  FillFromPress(w, v, armed, [&](const model::HexRef& h, const rules::Redraw& redraw) {
    rules::FloodOwner(w, h, owner, redraw, journal);
  });
}

}  // namespace modes
