#include "render/report_picture.h"

#include <algorithm>

#include "graph/graph.h"
#include "platform/png_writer.h"
#include "render/map_window.h"
#include "render/picture_legend.h"

namespace render {

namespace {

constexpr int CaptionHeight = 24;
// Narrower than this, the legend would need too many rows.
constexpr int LeastWidth = 540;

// The label of a great hex: "GX/GY" just below the middle of its top side,
// on black, so that it reads over any terrain and never leaves the picture.
void DrawLabel(int x, int top, int gx, int gy) {
  const std::string text = std::to_string(gx) + "/" + std::to_string(gy);
  graph::SetTextStyle(graph::SmallFont, graph::HorizDir, 4);
  graph::SetTextJustify(graph::CenterText, graph::CenterText);
  const int half = graph::TextWidth(text) / 2 + 2, up = graph::TextHeight(text) / 2 + 1;
  const int y = top + up + 1;
  graph::SetColor(0);
  graph::SetFillColor(0);
  graph::Bar(x - half, y - up, x + half, y + up);
  graph::SetColor(14);
  graph::OutTextXY(x, y, text);
}

}  // namespace

ReportLayout ReportPictureLayout(const geometry::PictureFrame& f, int hexSize) {
  const PictureSize map = CellsPictureSize(f.Columns, f.Rows, hexSize);
  ReportLayout l;
  l.Width = std::max(map.Width, LeastWidth);
  l.MapLeft = (l.Width - map.Width) / 2;
  l.MapTop = CaptionHeight;
  l.MapWidth = map.Width;
  l.MapHeight = map.Height;
  l.LegendTop = l.MapTop + map.Height + 4;
  l.Height = l.LegendTop + LegendHeight(l.Width);
  return l;
}

geometry::Point ReportHexCentre(const model::World& w, const geometry::PictureFrame& f, int hexSize,
                                int gx, int gy, int n) {
  const ReportLayout l = ReportPictureLayout(f, hexSize);
  const geometry::Point p = geometry::SmallHexCenter(w, hexSize, f.TX, f.TY, gx, gy, n);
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
  if (l.MapWidth > 0) {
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
    const geometry::GreatHexMetrics m = geometry::GreatMetrics(hexSize);
    for (int c = 0; c < f.Columns; ++c)
      for (int r = 0; r < f.Rows; ++r) DrawGreatHex(hexSize, 1, 1, c + 1, r + 1);
    const std::size_t all = static_cast<std::size_t>(w.MapXSize) * w.MapYSize * model::SmallHexes;
    if (marks.size() == all)
      for (int c = 0; c < f.Columns; ++c)
        for (int r = 0; r < f.Rows; ++r) {
          const geometry::GreatHexAt g = geometry::FrameCell(w, f, c, r);
          const geometry::Point centre =
              geometry::GreatHexCentre(w, hexSize, f.TX, f.TY, g.GX, g.GY);
          const std::size_t first =
              (static_cast<std::size_t>(g.GY - 1) * w.MapXSize + g.GX - 1) * model::SmallHexes;
          for (int n = 1; n <= model::SmallHexes; ++n) {
            const geometry::Point o = geometry::SmallHexOffset(hexSize, n);
            DrawAgeMark(hexSize, centre.X + o.X, centre.Y + o.Y, marks[first + n - 1]);
          }
        }
    for (int c = 0; c < f.Columns; ++c)
      for (int r = 0; r < f.Rows; ++r) {
        const geometry::GreatHexAt g = geometry::FrameCell(w, f, c, r);
        const geometry::Point centre = geometry::GreatHexCentre(w, hexSize, f.TX, f.TY, g.GX, g.GY);
        DrawLabel(centre.X, centre.Y - m.HS2, g.GX, g.GY);
      }
    graph::SetViewPort(0, 0, graph::GetMaxX(), graph::GetMaxY(), true);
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
