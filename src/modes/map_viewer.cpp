// Menu item 2: the map viewer.  Shows a loaded world, scrolls and zooms it,
// and tells what lies on a clicked small hex.  It changes nothing and writes
// no file.

#include <string>
#include <string_view>
#include <vector>

#include "graph/graph.h"
#include "model/terrain_catalogue.h"
#include "model/world.h"
#include "modes/event_loop.h"
#include "modes/map_dialogs.h"
#include "modes/modes.h"
#include "modes/navigation.h"
#include "modes/panel_text.h"
#include "modes/reach.h"
#include "render/labels.h"
#include "render/screen_areas.h"
#include "render/screens.h"
#include "render/small_hex.h"
#include "shell/mouse.h"

namespace modes {

namespace {

// How far apart the rows of a place line that runs on stand.
constexpr int PlaceRowStep = 14;

// The place line and the mine line of a small hex's Orte word.  A place
// line wider than the panel runs on in further rows, and the mine line
// moves down by as many.
void WritePlaceAndMine(const model::World& w, uint16_t orte) {
  graph::SetColor(15);
  graph::SetTextStyle(graph::SmallFont, graph::HorizDir, 5);
  graph::SetTextJustify(graph::LeftText, graph::TopText);
  int mineY = render::MineLine.Y;
  // A place number beyond the table is not a place: nothing to show.
  const uint16_t place = model::PlaceNumber(orte);
  if (place != 0 && place <= model::Places) {
    const model::Ort& o = w.Orte[place];
    if (const std::string_view tag = model::PlaceKindTag(o.OrtType); !tag.empty()) {
      const std::vector<std::string> rows =
          PanelRows(render::Strng(place, 3, 0).append(tag) + o.Name,
                    render::HexInfoStrip.X2 - render::PlaceLine.X);
      for (std::size_t i = 0; i < rows.size(); ++i)
        graph::OutTextXY(render::PlaceLine.X,
                         render::PlaceLine.Y + static_cast<int>(i) * PlaceRowStep, rows[i]);
      mineY += static_cast<int>(rows.size() - 1) * PlaceRowStep;
    }
  }
  // The three mine bits can hold 7, which names no mine.
  const uint8_t mine = model::MineCode(orte);
  if (mine != 0 && mine <= model::TPossib[model::CatMine]) {
    graph::OutTextXY(render::MineLine.X, mineY, model::GetTString(model::CatMine, mine));
  }
  graph::SetTextJustify(graph::CenterText, graph::CenterText);
}

// After a scroll or a zoom the clicked small hex may no longer be under
// the pointer: its place and mine go with its coordinates.
void EraseHexInfo() {
  mouse::MouseOff();
  graph::SetFillColor(0);
  render::FillArea(render::HexInfoStrip);
  mouse::MouseOn();
}

void ShowClickedHex(const model::World& w, const MapView& v, int mx, int my) {
  mouse::MouseOff();
  graph::SetFillColor(0);
  render::FillArea(render::CoordinateLine);
  render::FillArea(render::HexInfoStrip);
  if (const HexHit hit = HitTest(w, v, mx, my)) {
    WriteCoordinates(hit, CoordinateStyle::Viewer);
    const uint16_t orte = model::Cell(w, hit.GX, hit.GY, hit.GH).Orte;
    if (orte != 0) WritePlaceAndMine(w, orte);
  }
  mouse::MouseOn();
}

}  // namespace

void DrawChart(model::World& w) {
  MapView v;
  v.Look.Reichskennungen = true;
  std::string fileName;
  PlaceSearch search;
  if (!modes::LoadMap(w, fileName)) return;

  RunGraphicalMode(
      render::ViewerExitButton,
      {.DrawScreen = [&] { render::InitViewScreen(w, v.Size(), v.Look); },
       .Click =
           [&](int mx, int my) {
             if (render::InPanel(mx) && (CompassClick(w, v, mx, my) || ZoomBarClick(w, v, mx, my)))
               EraseHexInfo();
             if (render::MapFrame.Contains(mx, my)) ShowClickedHex(w, v, mx, my);
           },
       .Key =
           [&](char key) {
             if (NavigationKey(w, v, key)) EraseHexInfo();
           },
       .Jump =
           [&] {
             if (JumpToGreatHex(w, v)) EraseHexInfo();
           },
       .Letter =
           [&](char key) {
             if (ReachKey(w, v, key, search)) EraseHexInfo();
           },
       .LegendKeys = {ReachLegend()}});
}

}  // namespace modes
