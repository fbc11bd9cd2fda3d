// Menu item 4: the territory editor.  Assigns land small hexes, and the
// places on them, to empires; "Save" writes the world back to its file.

#include <string>

#include "graph/graph.h"
#include "model/world.h"
#include "modes/brush_drag.h"
#include "modes/event_loop.h"
#include "modes/fill_tool.h"
#include "modes/line_tool.h"
#include "modes/map_dialogs.h"
#include "modes/modes.h"
#include "modes/navigation.h"
#include "modes/notices.h"
#include "modes/reach.h"
#include "modes/redraw.h"
#include "modes/undo_step.h"
#include "platform/cp437.h"
#include "render/map_window.h"
#include "render/screen_areas.h"
#include "render/screens.h"
#include "render/small_hex.h"
#include "rules/brush.h"
#include "rules/terrain_edits.h"
#include "rules/undo.h"
#include "shell/console.h"
#include "shell/mouse.h"

namespace modes {

namespace {

// Asks for a new empire identifier: a blank or a letter, lower case taken as
// upper case.  Any other key leaves the identifier as it was.
void ChooseIdentifier(char& curSCut) {
  mouse::MouseOff();
  graph::SetColor(15);
  graph::SetTextStyle(graph::SmallFont, graph::HorizDir, 5);
  graph::SetTextJustify(graph::CenterText, graph::CenterText);
  graph::OutTextXY(render::PromptText.X, render::PromptText.Y, "Neue Reichskennung :"_cp);

  const char key = console::UpCase(console::ReadKey());
  if (key == ' ' || model::IsEmpire(key)) {
    graph::SetFillColor(8);
    render::FillArea(render::IdentifierBox);
    graph::SetColor(7);
    graph::SetLineStyle(graph::SolidLn, 0, graph::ThickWidth);
    graph::Rectangle(render::IdentifierBox.X1, render::IdentifierBox.Y1, render::IdentifierBox.X2,
                     render::IdentifierBox.Y2);
    graph::SetLineStyle(graph::SolidLn, 0, graph::NormWidth);
    curSCut = key;
    graph::SetTextStyle(graph::TriplexFont, graph::HorizDir, 1);
    graph::SetColor(15);
    graph::OutTextXY(render::IdentifierLetter.X, render::IdentifierLetter.Y, std::string(1, key));
  }

  graph::SetFillColor(0);
  render::FillArea(render::PromptLine);
  mouse::MouseOn();
}

// Makes curSCut the owner of the land small hex under (mx, my) and of the
// place on it, with a brush above 0 of every land small hex within it.  Sea
// keeps its owner.
void Paint(model::World& w, const MapView& v, int mx, int my, char curSCut, int brush,
           rules::Journal& journal) {
  EraseCoordinateLine();
  const HexHit hit = HitTest(w, v, mx, my);
  if (!hit) return;
  WriteCoordinates(hit, CoordinateStyle::Centred);

  if (brush > 0) {
    mouse::MouseOff();
    if (rules::BrushOwner(w, WrappedHex(w, hit), brush, curSCut, RedrawVisible(w, v), &journal) ==
        0)
      ShowNotice(notice::OnSea);
    render::DrawRaster(w, v.Size());
    mouse::MouseOn();
    return;
  }
  if (!rules::SetOwner(w, WrappedHex(w, hit), curSCut, &journal)) {
    ShowNotice(notice::OnSea);
    return;
  }

  mouse::MouseOff();
  render::DrawSingleHex(w, v.Size(), v.TX, v.TY, hit.GX, hit.GY, hit.GH, v.Look);
  render::DrawRaster(w, v.Size());
  mouse::MouseOn();
}

// "L": the line tool, giving curSCut to each land small hex under the line.
void OwnerLine(model::World& w, const MapView& v, char curSCut, rules::Journal& journal) {
  const rules::Redraw redraw = RedrawVisible(w, v);
  DrawLine(
      w, v,
      [&](const model::HexRef& h) {
        if (rules::SetOwner(w, h, curSCut, &journal)) redraw(h);
      },
      LineArmed());
}

}  // namespace

void EditLocals(model::World& w) {
  MapView v;
  v.Look.Reichskennungen = true;
  char curSCut = ' ';
  int brush = 0;  // the radius of the wider brush
  PlaceSearch search;
  rules::Journal journal;
  std::string fileName;
  if (!modes::LoadMap(w, fileName)) return;

  auto click = [&](int mx, int my) {
    if (render::InPanel(mx)) {
      CompassClick(w, v, mx, my);
      // A failed write leaves the loaded file as it was and every change
      // in memory; the user may try again.
      if (render::SaveButton.Contains(mx, my)) {
        const bool saved = modes::SaveMap(w, fileName);
        if (saved) journal.MarkSaved();
        ShowSaveResult(saved);
      }
      ZoomBarClick(w, v, mx, my);
      // The key chosen never reaches the exit test: "X" is an identifier.
      if (render::IdentifierBox.Contains(mx, my)) ChooseIdentifier(curSCut);
    }
    if (render::MapFrame.Contains(mx, my)) Paint(w, v, mx, my, curSCut, brush, journal);
    journal.Commit(w);
  };
  auto key = [&](char k) {
    NavigationKey(w, v, k);
    const char upper = console::UpCase(k);
    if (upper == 'L') OwnerLine(w, v, curSCut, journal);
    if (upper == 'F') FillOwner(w, v, curSCut, FillArmed(), &journal);
    journal.Commit(w);
  };
  RunGraphicalMode(
      render::ExitButton,
      {.DrawScreen = [&] { render::InitLocalsScreen(w, v.Size(), v.Look); },
       .Click = click,
       .Key = key,
       .Jump = [&] { JumpToGreatHex(w, v); },
       .Letter =
           [&](char k) {
             ReachKey(w, v, k, search);
             if (k == 'P') brush = NextBrushRadius(brush);
           },
       // With the wider brush a press paints along the drag: one step.
       .Press =
           [&](int mx, int my) {
             if (brush == 0 || !render::MapWindow.Contains(mx, my)) return false;
             BrushDrag(w, v, mx, my,
                       [&](int x, int y) { Paint(w, v, x, y, curSCut, brush, journal); });
             journal.Commit(w);
             return true;
           },
       .Undo = [&] { UndoStep(w, v, journal, false); },
       .Redo = [&] { UndoStep(w, v, journal, true); },
       .Unsaved = [&] { return journal.Unsaved(); },
       .LegendKeys =
           {ReachLegend(),
            "L : Linie    F : Füllen (Reichskennung)    dieselbe Taste oder Esc : Werkzeug aus"_cp
                .str(),
            "P : Pinsel 0-3"_cp.str(), "Strg+Z : rückgängig    Strg+Y : wiederholen"_cp.str()}});
}

}  // namespace modes
