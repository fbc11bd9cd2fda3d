/*
 * Turns clicks on the map window into a copied region and back into the world. Clicks are resolved
 * to unwrapped hexes first; the rectangle works on their grid positions, while the area copies and
 * the paste wrap them into the world before touching a cell. The region belongs to the caller and
 * links the two keys: a copy replaces it only on success, and a paste only reads it.
 */
#include "modes/region_tool.h"

#include <string>
#include <string_view>

#include "geometry/hex_grid.h"
#include "modes/coordinate_question.h"
#include "modes/notices.h"
#include "modes/redraw.h"
#include "render/map_window.h"
#include "rules/flood.h"
#include "shell/mouse.h"

namespace modes {

namespace {

// The small hex of a click while the tool waits, unwrapped as the view
// shows it; none when the tool was given up or the click hit none.
HexHit ClickedHex(const model::World& w, const MapView& v, char key, std::string_view waits) {
  int mx, my;
  if (!WaitForPress(mx, my, {.Key = key, .Waits = waits})) return {};
  TakeClick(mx, my);
  return HitTestUnwrapped(w, v, mx, my);
}

// Takes the hit unwrapped, so a rectangle dragged over the world's seam keeps its corners as seen:
// in a world 10 great hexes wide, column 11 stays 11 here and does not become 1.
geometry::GridPoint GridOf(const HexHit& h) {
  return geometry::GridPosition(h.GX, h.GY, h.GH);
}

}  // namespace

void CopyRegionKey(const model::World& w, const MapView& v, char key, rules::Region& region) {
  rules::Region copied;
  if (key == 'K') {
    const HexHit a = ClickedHex(w, v, key, notice::CornerWaits);
    if (!a) return;
    const HexHit b = ClickedHex(w, v, key, notice::OtherCornerWaits);
    if (!b) return;
    copied = rules::CopyRectangle(w, GridOf(a), GridOf(b));
  } else {
    const HexHit hit = ClickedHex(
        w, v, key,
        key == 'T' ? std::string_view(notice::TerrainAreaWaits) : notice::OwnerAreaWaits);
    if (!hit) return;
    // The cell lookup and the area copy need a hex inside the world, so column 11 of 10 becomes 1
    // here.
    const model::HexRef start = WrappedHex(w, hit);
    const model::HexFeld& c = model::Cell(w, start.GX, start.GY, start.GH);
    copied = rules::CopyArea(
        w, start, key == 'T' ? rules::SameTerrain(c.Terrain) : rules::SameOwnerLand(c.Besitzer));
    if (copied.Empty()) {
      ShowNotice(notice::OnSea);  // the owner of sea is never painted, nor copied
      return;
    }
  }
  // Every way of giving up returns above this line, which is what keeps the earlier copy.
  region = std::move(copied);
  const std::size_t n = region.Hexes.size();
  ShowTwoRows("Kopiert:", std::to_string(n) + (n == 1 ? " Feld" : " Felder"));
}

void PasteRegionKey(model::World& w, const MapView& v, char key, const rules::Region& region,
                    rules::Journal& journal) {
  if (region.Empty()) {
    ShowNotice(notice::NothingCopied);
    return;
  }
  const HexHit hit = ClickedHex(w, v, key, notice::PasteWaits);
  if (!hit) return;
  // The redraw hook draws while the paste runs, so the pointer stays hidden until the raster is
  // back on top.
  mouse::MouseOff();
  const rules::PasteResult result =
      rules::PasteRegion(w, region, WrappedHex(w, hit), key == 'R', RedrawVisible(w, v), &journal);
  render::DrawRaster(w, v.Size());
  mouse::MouseOn();
  switch (result) {
    case rules::PasteResult::Pasted:
      ShowNotice(notice::Pasted);
      break;
    case rules::PasteResult::PlaceOnSea:
      ShowNotice(notice::PlaceOnSea);
      break;
    case rules::PasteResult::NoPlaceNumbers:
      ShowNotice(notice::NoPlaceNumber);
      break;
    case rules::PasteResult::Empty:
      ShowNotice(notice::NothingCopied);
      break;
  }
}

}  // namespace modes
