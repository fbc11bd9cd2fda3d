// Menu item "3": the terrain editor.  The user chooses a category and an item
// with the arrow buttons and applies it to small hexes with the mouse, or
// paints terrain along a line or over an area with the tools.

#include <cstdint>
#include <string>
#include <vector>

#include "geometry/hit_test.h"
#include "graph/graph.h"
#include "model/terrain_catalogue.h"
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
#include "modes/region_tool.h"
#include "modes/undo_step.h"
#include "platform/cp437.h"
#include "platform/key_queue.h"
#include "render/map_window.h"
#include "render/screen_areas.h"
#include "render/screens.h"
#include "render/small_hex.h"
#include "rules/brush.h"
#include "rules/terrain_edits.h"
#include "rules/undo.h"
#include "shell/console.h"
#include "shell/graphics.h"
#include "shell/mouse.h"

namespace modes {

namespace {

// The editor keeps the triplex font at size 1, centred both ways, between
// its texts; the selection name and the name field set their own and put
// these back.
void StandingTextSettings() {
  graph::SetTextStyle(graph::TriplexFont, graph::HorizDir, 1);
  graph::SetTextJustify(graph::CenterText, graph::CenterText);
}

class TerrainEditor {
 public:
  explicit TerrainEditor(model::World& w) : w_(w) {}

  void Run() {
    if (!modes::LoadMap(w_, fileName_)) return;
    RunGraphicalMode(
        render::ExitButton,
        {.DrawScreen = [&] { render::InitEditScreen(w_, view_.Size(), view_.Look); },
         .Click =
             [&](int mx, int my) {
               mx_ = mx;
               my_ = my;
               HandleClick();
             },
         .Key = [&](char key) { HandleKey(console::UpCase(key)); },
         .ExtendedKey = [&](uint8_t scan) { HandleExtendedKey(scan); },
         .Jump = [&] { JumpToGreatHex(w_, view_); },
         .Letter = [&](char key) { HandleLetter(key); },
         .Press = [&](int mx, int my) { return HandlePress(mx, my); },
         .Undo = [&] { UndoStep(w_, view_, journal_, false); },
         .Redo = [&] { UndoStep(w_, view_, journal_, true); },
         .Unsaved = [&] { return journal_.Unsaved(); },
         .LegendKeys =
             {ReachLegend(),
              "Auf Ab : Auswahl    Bild auf, Bild ab : fünf weiter    P : Pinsel 0-3 (Gelände, Ödland)"_cp
                  .str(),
              "L : Linie    F : Füllen (Gelände)    dieselbe Taste oder Esc : Werkzeug aus"_cp
                  .str(),
              "K : Rechteck, T : Gelände, B : Besitz kopieren    E : einfügen, R : mit Besitzern"_cp
                  .str(),
              "Strg+Z : rückgängig    Strg+Y : wiederholen"_cp.str()}});
  }

 private:
  bool TerrainChosen() const { return selection_.TSwitch == model::CatTerrain; }
  // The categories the wider brush paints.
  bool BrushChosen() const { return TerrainChosen() || selection_.TSwitch == model::CatWaste; }
  uint8_t ChosenCode() const { return model::GetTType(selection_.Terrain); }

  void HandleClick() {
    if (render::InPanel(mx_)) {
      CompassClick(w_, view_, mx_, my_);
      ZoomBarClick(w_, view_, mx_, my_);
      if (render::SaveButton.Contains(mx_, my_)) Save();
      if (render::LineButton.Contains(mx_, my_)) LineTool();
      if (render::FillButton.Contains(mx_, my_)) FillTool();
    }
    if (render::UpArrow.Contains(mx_, my_)) Select(model::StepBack(selection_));
    if (render::DownArrow.Contains(mx_, my_)) Select(model::StepForward(selection_));
    if (render::MapFrame.Contains(mx_, my_)) Apply();
  }

  void HandleKey(char key) {
    NavigationKey(w_, view_, key);
    if (key == 'L') LineTool();
    if (key == 'F') FillTool();
  }

  // The keys of the aids, never a scan code.
  void HandleLetter(char key) {
    ReachKey(w_, view_, key, search_);
    if (key == 'P') brush_ = NextBrushRadius(brush_);
    if (key == 'K' || key == 'T' || key == 'B') CopyRegionKey(w_, view_, key, region_);
    if (key == 'E' || key == 'R') {
      PasteRegionKey(w_, view_, key, region_, journal_);
      journal_.Commit(w_);
    }
  }

  // With the wider brush a press paints along the drag: one step of the
  // history.
  bool HandlePress(int mx, int my) {
    if (brush_ == 0 || !BrushChosen() || !render::MapWindow.Contains(mx, my)) return false;
    BrushDrag(w_, view_, mx, my, [&](int x, int y) {
      mx_ = x;
      my_ = y;
      ApplyToHex();
    });
    journal_.Commit(w_);
    return true;
  }

  // The cursor keys step the selection as the arrows do, PgUp and PgDn
  // five items at a time.
  void HandleExtendedKey(uint8_t scan) {
    const bool back = scan == platform::scan::Up || scan == platform::scan::PgUp;
    const bool page = scan == platform::scan::PgUp || scan == platform::scan::PgDn;
    if (!back && scan != platform::scan::Down && !page) return;
    model::Selection s = selection_;
    for (int i = 0; i < (page ? 5 : 1); ++i) s = back ? model::StepBack(s) : model::StepForward(s);
    Select(s);
  }

  // The tools paint terrains only; with anything else chosen they say so
  // and do nothing.
  void LineTool() {
    if (!TerrainChosen()) {
      ShowNotice(notice::TerrainOnly);
      return;
    }
    const rules::Redraw redraw = RedrawVisible(w_, view_);
    DrawLine(
        w_, view_,
        [&](const model::HexRef& h) {
          rules::PaintTerrain(w_, h, ChosenCode(), redraw, &journal_);
        },
        LineArmed(render::ToolButton::Line));
    StandingTextSettings();
    journal_.Commit(w_);
  }

  void FillTool() {
    if (!TerrainChosen()) {
      ShowNotice(notice::TerrainOnly);
      return;
    }
    Fill(w_, view_, ChosenCode(), FillArmed(render::ToolButton::Fill), &journal_);
    StandingTextSettings();
    journal_.Commit(w_);
  }

  // "Save" writes over the loaded file without asking.  When the write
  // fails the file is left as it was and the changes stay in memory; the
  // coordinate line tells which.
  void Save() {
    const bool saved = modes::SaveMap(w_, fileName_);
    if (saved) journal_.MarkSaved();
    ShowSaveResult(saved);
  }

  void Select(model::Selection s) {
    selection_ = s;
    const model::HexFeld sample = model::SampleHex(s);
    mouse::MouseOff();
    graph::SetFillColor(0);
    render::FillArea(render::SampleHexArea);
    render::DrawSmallHex(w_, render::SampleHexSize, render::SampleHexCentre.X,
                         render::SampleHexCentre.Y, sample, {});
    graph::SetFillColor(0);  // the sample leaves its own fill colour
    render::FillArea(render::SelectionName);
    graph::SetColor(15);
    graph::SetTextStyle(graph::SmallFont, graph::HorizDir, 5);
    graph::SetTextJustify(graph::CenterText, graph::CenterText);
    graph::OutTextXY(render::SelectionNameText.X, render::SelectionNameText.Y,
                     model::GetTString(s.TSwitch, s.Terrain));
    StandingTextSettings();
    mouse::MouseOn();
  }

  // A click in the map window applies the selection to the small hex under
  // it: one step of the history.
  void Apply() {
    ApplyToHex();
    journal_.Commit(w_);
  }

  void ApplyToHex() {
    EraseCoordinateLine();
    const HexHit hit = HitTest(w_, view_, mx_, my_);
    if (!hit) return;
    WriteCoordinates(hit, CoordinateStyle::Centred);
    const model::HexRef h = WrappedHex(w_, hit);
    const uint8_t item = selection_.Terrain;
    switch (selection_.TSwitch) {
      case model::CatTerrain:
        mouse::MouseOff();
        rules::BrushTerrain(w_, h, brush_, ChosenCode(), RedrawVisible(w_, view_), &journal_);
        FinishRedraw();
        break;
      case model::CatWaste:
        if (brush_ == 0) {
          if (rules::SetWasteLand(w_, h, &journal_)) RedrawHexes({h});
          break;
        }
        mouse::MouseOff();
        rules::BrushWasteLand(w_, h, brush_, RedrawVisible(w_, view_), &journal_);
        FinishRedraw();
        break;
      case model::CatPlace:
        PlacePlace(h, item);
        break;
      case model::CatMine:
        if (rules::SetMine(w_, h, item, &journal_))
          RedrawHexes({h});
        else
          ShowNotice(notice::OnSea);
        break;
      case model::CatWall:
        if (int side = Side(h); side >= 0) {
          if (rules::AddWall(w_, h, side, &journal_))
            RedrawHexes({h});
          else
            ShowNotice(notice::OnSea);
        }
        break;
      case model::CatRoad:
      case model::CatRiver: {
        const auto feature = selection_.TSwitch == model::CatRoad ? rules::SideFeature::Road
                                                                  : rules::SideFeature::River;
        model::HexRef other;
        if (int side = Side(h); side >= 0) {
          if (rules::AddSideFeature(w_, h, side, feature, other, &journal_))
            RedrawHexes({other, h});
          else
            ShowNotice(IsLand(h) ? std::string_view(notice::TowardsSea) : notice::OnSea);
        }
        break;
      }
      default:
        break;
    }
  }

  bool IsLand(const model::HexRef& h) const {
    return model::IsLand(model::Cell(w_, h.GX, h.GY, h.GH).Terrain);
  }

  // The side of h towards the click, 0..5, or -1 on the line through its
  // centre.
  int Side(const model::HexRef& h) const {
    return geometry::CheckHexSide(w_, view_.Size(), view_.TX, view_.TY, h.GX, h.GY, h.GH, mx_,
                                  my_) -
           1;
  }

  void PlacePlace(const model::HexRef& h, uint8_t kind) {
    uint16_t number = 0;
    switch (rules::SetPlace(w_, h, kind, number, &journal_)) {
      case rules::PlaceClick::Refused:
        // Refused on land only when every place number is taken.
        if (!IsLand(h)) ShowNotice(notice::OnSea);
        return;
      case rules::PlaceClick::Retyped:
        RedrawHexes({h});
        return;
      case rules::PlaceClick::Created:
        break;
    }
    mouse::MouseOff();
    graph::SetColor(15);
    graph::SetFillColor(0);
    graph::SetTextStyle(graph::SmallFont, graph::HorizDir, 5);
    graph::SetTextJustify(graph::LeftText, graph::TopText);
    // The name is kept inside the panel: the end of a long one stays in view.
    w_.Orte[number].Name = shell::GetString(render::NameField.X1, render::NameField.Y1,
                                            model::MaxNameLength, graph::GetMaxX());
    graph::SetFillColor(0);
    render::FillArea(render::NameField);
    StandingTextSettings();
    RedrawVisible(w_, view_)(h);
    FinishRedraw();
  }

  // Redraws the given small hexes that are visible, then the raster.
  void RedrawHexes(std::initializer_list<model::HexRef> hexes) {
    mouse::MouseOff();
    const rules::Redraw redraw = RedrawVisible(w_, view_);
    for (const model::HexRef& h : hexes) redraw(h);
    FinishRedraw();
  }

  // The raster after the single hexes, with the pointer hidden by the caller.
  void FinishRedraw() {
    render::DrawRaster(w_, view_.Size());
    mouse::MouseOn();
  }

  model::World& w_;
  MapView view_;
  int mx_ = 0, my_ = 0;  // the last click
  model::Selection selection_;
  std::string fileName_;
  rules::Journal journal_;
  int brush_ = 0;  // the radius of the wider brush
  PlaceSearch search_;
  rules::Region region_;
};

}  // namespace

void EditChart(model::World& w) {
  TerrainEditor(w).Run();
}

}  // namespace modes
