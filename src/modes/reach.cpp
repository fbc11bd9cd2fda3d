/*
 * Serves the keys O, M and U, and carries out the place search behind O. The PlaceSearch passed in
 * keeps the text, the last place found and the input count between calls, so a repeated O goes on
 * without asking. A hit centres the view, redraws the map and only then outlines the hex, as a
 * redraw would wipe the outline.
 */
#include "modes/reach.h"

#include <optional>

#include "graph/graph.h"
#include "modes/coordinate_question.h"
#include "modes/event_loop.h"
#include "modes/notices.h"
#include "platform/cp437.h"
#include "render/hex_outline.h"
#include "rules/place_search.h"
#include "shell/mouse.h"

namespace modes {

namespace {

// Outlines a visible small hex in yellow, thick, until the map is drawn
// again.
void LightHex(const model::World& w, const MapView& v, const model::HexRef& h) {
  if (!geometry::CheckHexRange(w, v.Size(), v.TX, v.TY, h.GX, h.GY)) return;
  const geometry::Point c = geometry::SmallHexCenter(w, v.Size(), v.TX, v.TY, h.GX, h.GY, h.GH);
  mouse::MouseOff();
  graph::SetViewPort(0, 0, graph::GetMaxX(), graph::GetMaxY(), true);
  graph::SetLineStyle(graph::SolidLn, 0, graph::ThickWidth);
  render::DrawHex(v.Size(), c.X, c.Y, 14);
  // Back to normal width, or later lines would come out thick too.
  graph::SetLineStyle(graph::SolidLn, 0, graph::NormWidth);
  mouse::MouseOn();
}

}  // namespace

bool FindPlaceKey(const model::World& w, MapView& v, PlaceSearch& search) {
  // Right after a place was shown the key goes on to the next one.
  const bool again = search.Found != 0 && ModeInputs() == search.After + 1;
  // With After at 7, a call at count 8 goes on; at 9 the question is asked anew.
  if (!again) {
    const std::optional<std::string> typed =
        AskOnCoordinateLine(notice::AskPlace, model::MaxNameLength);
    if (!typed || typed->empty()) return false;
    // Found falls back to 0 here, so a new text does not start from the old hit.
    search = {.Text = *typed};
  }
  const uint16_t n = rules::FindPlace(w, search.Text, search.Found);
  if (n == 0) {
    // Forgets the text, so the next O asks again.
    search = {};
    ShowNotice(notice::NoPlace);
    return false;
  }
  search.Found = n;
  search.After = ModeInputs();
  const model::Ort& o = w.Orte[n];
  CentreView(w, v, o.GrossHexX, o.GrossHexY, o.KleinHex);
  RedrawMapWindow(w, v);
  LightHex(w, v, {o.GrossHexX, o.GrossHexY, o.KleinHex});
  ShowTwoRows(o.Name, CoordinateText(o.GrossHexX, o.GrossHexY, o.KleinHex));
  return true;
}

// Takes the key in upper case: 'o' would fall through to false.
bool ReachKey(const model::World& w, MapView& v, char upper, PlaceSearch& search) {
  switch (upper) {
    case 'O':
      return FindPlaceKey(w, v, search);
    case 'M':
      MeasureKey(w, v);
      return false;
    case 'U':
      return WholeWorldKey(w, v);
    default:
      return false;
  }
}

std::string ReachLegend() {
  return "G : zum Großhex    O : Ort suchen, weiter mit O    M : messen    U : ganze Welt"_cp.str();
}

}  // namespace modes
