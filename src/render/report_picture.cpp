/*
 * Draws a frame of the world onto a new surface, with the caption above, rulers around the map and
 * the legend below. ReportPictureLayout fixes the positions from the frame and the hex size, and
 * the drawing, the rulers and ReportHexCentre all ask it, so they agree as long as they get the
 * same frame and size. The map and its age marks are drawn in a viewport of their own, in map
 * coordinates; caption, rulers and legend use the picture's.
 */
#include "render/report_picture.h"

#include <algorithm>

#include "graph/graph.h"
#include "platform/png_writer.h"
#include "render/map_window.h"
#include "render/picture_legend.h"

namespace render {

namespace {

// Narrower than this, the legend would need too many rows.
constexpr int LeastWidth = 540;

}  // namespace

std::vector<RulerMark> ReportRulers(const model::World& w, const geometry::PictureFrame& f,
                                    int hexSize) {
  const ReportLayout l = ReportPictureLayout(f, hexSize);
  std::vector<RulerMark> marks;
  // Without a map there is nothing to number, and with zero columns the row loop would ask for
  // column -1.
  if (l.MapWidth <= 0) return marks;
  auto centre = [&](int c, int r) {
    const geometry::GreatHexAt g = geometry::FrameCell(w, f, c, r);
    const geometry::Point p = geometry::GreatHexCentre(w, hexSize, f.TX, f.TY, g.GX, g.GY);
    return std::pair{g, geometry::Point{p.X - geometry::MapWindowLeft + l.MapLeft,
                                        p.Y - geometry::MapWindowTop + l.MapTop}};
  };
  // The middle of each margin strip: MapTop is 24 + 22 = 46, so the upper numbers are centred at y
  // = 35.
  const int above = l.MapTop - RulerSize / 2, below = l.MapTop + l.MapHeight + RulerSize / 2;
  for (int c = 0; c < f.Columns; ++c) {
    const auto [g, p] = centre(c, 0);
    marks.push_back({p.X, above, std::to_string(g.GX)});
    marks.push_back({p.X, below, std::to_string(g.GX)});
  }
  // Odd and even columns stand half a row apart: each side names the rows
  // of the column beside it.
  for (int r = 0; r < f.Rows; ++r) {
    const auto [first, p] = centre(0, r);
    marks.push_back({l.MapLeft - RulerSize / 2, p.Y, std::to_string(first.GY)});
    const auto [last, q] = centre(f.Columns - 1, r);
    marks.push_back({l.MapLeft + l.MapWidth + RulerSize / 2, q.Y, std::to_string(last.GY)});
  }
  return marks;
}

ReportLayout ReportPictureLayout(const geometry::PictureFrame& f, int hexSize) {
  const PictureSize map = CellsPictureSize(f.Columns, f.Rows, hexSize);
  ReportLayout l;
  // A map 300 wide needs 344 with its rulers, so the picture becomes 540 and MapLeft 120; one 600
  // wide gives 644 and MapLeft 22. The left margin thus never falls below RulerSize.
  l.Width = std::max(map.Width + 2 * RulerSize, LeastWidth);
  l.MapLeft = (l.Width - map.Width) / 2;
  l.MapTop = CaptionHeight + RulerSize;
  l.MapWidth = map.Width;
  l.MapHeight = map.Height;
  l.LegendTop = l.MapTop + map.Height + RulerSize + 4;
  // The legend's height depends on the final width, so Width must be settled first.
  l.Height = l.LegendTop + LegendHeight(l.Width);
  return l;
}

std::vector<PlacedMark> FrameMarks(const model::World& w, const geometry::PictureFrame& f,
                                   int hexSize, const std::vector<AgeMark>& marks) {
  std::vector<PlacedMark> placed;
  const std::size_t all = static_cast<std::size_t>(w.MapXSize) * w.MapYSize * model::SmallHexes;
  // An empty list, or one made for another world size, yields no marks; the check also keeps the
  // index below within the list.
  if (marks.size() != all) return placed;
  for (int c = 0; c < f.Columns; ++c)
    for (int r = 0; r < f.Rows; ++r) {
      const geometry::GreatHexAt g = geometry::FrameCell(w, f, c, r);
      const geometry::Point centre = geometry::GreatHexCentre(w, hexSize, f.TX, f.TY, g.GX, g.GY);
      // Great hexes count row by row, GX fastest, with 48 marks each: in a world 10 wide, GX 3 and
      // GY 2 start at (1 * 10 + 2) * 48 = 576.
      const std::size_t first =
          (static_cast<std::size_t>(g.GY - 1) * w.MapXSize + g.GX - 1) * model::SmallHexes;
      for (int n = 1; n <= model::SmallHexes; ++n) {
        const AgeMark mark = marks[first + n - 1];
        if (mark == AgeMark::None) continue;
        const geometry::Point o = geometry::SmallHexOffset(hexSize, n);
        placed.push_back({{centre.X + o.X, centre.Y + o.Y}, mark});
      }
    }
  return placed;
}

geometry::Point ReportHexCentre(const model::World& w, const geometry::PictureFrame& f, int hexSize,
                                int gx, int gy, int n) {
  const ReportLayout l = ReportPictureLayout(f, hexSize);
  const geometry::Point p = geometry::SmallHexCenter(w, hexSize, f.TX, f.TY, gx, gy, n);
  // The result counts from the picture's corner, so it suits drawing in the full viewport, not in
  // the map's.
  return {p.X - geometry::MapWindowLeft + l.MapLeft, p.Y - geometry::MapWindowTop + l.MapTop};
}

platform::Surface ReportPicture(const model::World& w, const geometry::PictureFrame& f, int hexSize,
                                HexLook look, const std::string& caption,
                                const std::vector<model::AgeMark>& marks) {
  const ReportLayout l = ReportPictureLayout(f, hexSize);
  platform::Surface picture(l.Width, l.Height);
  // A context of its own, so that any thread may draw a picture while
  // others draw theirs.
  graph::ContextScope scope(picture.View());
  graph::SetProgramPalette();
  graph::SetColor(15);
  graph::SetTextStyle(graph::SmallFont, graph::HorizDir, 5);
  graph::SetTextJustify(graph::LeftText, graph::CenterText);
  graph::OutTextXY(8, CaptionHeight / 2, caption);
  // An empty frame still gets its caption and legend, and no viewport is set whose right edge lies
  // left of its left one.
  if (l.MapWidth > 0) {
    // The corners are inclusive, hence the - 1: a map 300 wide at 120 ends at 419. Clipping keeps
    // hexes cut by the map's edge out of the margins.
    graph::SetViewPort(l.MapLeft, l.MapTop, l.MapLeft + l.MapWidth - 1, l.MapTop + l.MapHeight - 1,
                       true);
    // As the map window draws: solid thin lines, owner letters centred, the
    // small hexes column by column, then the outlines, then the labels.
    graph::SetLineStyle(graph::SolidLn, 0, graph::NormWidth);
    graph::SetTextJustify(graph::CenterText, graph::CenterText);
    for (int c = 0; c < f.Columns; ++c)
      for (int r = 0; r < f.Rows; ++r) {
        const geometry::GreatHexAt g = geometry::FrameCell(w, f, c, r);
        InitGreatHex(w, hexSize, f.TX, f.TY, g.GX, g.GY, look);
      }
    // The outlines go by the cell's place in the frame, counted from 1/1, not by its GX and GY in
    // the world.
    for (int c = 0; c < f.Columns; ++c)
      for (int r = 0; r < f.Rows; ++r) DrawGreatHex(hexSize, 1, 1, c + 1, r + 1);
    // Marks come after the outlines so that these cannot cover them, and before the viewport
    // changes, since their centres count from the map's corner.
    for (const PlacedMark& m : FrameMarks(w, f, hexSize, marks))
      DrawAgeMark(hexSize, m.At.X, m.At.Y, m.Mark);
    // Ruler positions count from the picture's corner and lie outside the map; in the map's
    // viewport they would be shifted and clipped away.
    graph::SetViewPort(0, 0, graph::GetMaxX(), graph::GetMaxY(), true);
    // The rulers stand in the margins, where they cover no small hex.
    graph::SetTextStyle(graph::SmallFont, graph::HorizDir, RulerFontSize);
    graph::SetTextJustify(graph::CenterText, graph::CenterText);
    graph::SetColor(RulerColour);
    for (const RulerMark& mark : ReportRulers(w, f, hexSize))
      graph::OutTextXY(mark.X, mark.Y, mark.Text);
  }
  DrawPictureLegend(0, l.LegendTop, l.Width);
  return picture;
}

std::vector<uint8_t> ReportPng(const model::World& w, const geometry::PictureFrame& f, int hexSize,
                               HexLook look, const std::string& caption,
                               const std::vector<model::AgeMark>& marks) {
  return platform::EncodePng(ReportPicture(w, f, hexSize, look, caption, marks));
}

}  // namespace render
