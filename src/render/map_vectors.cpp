/*
 * Reduces a picture's world data to index tables over vector shapes. DescribeMap walks the frame
 * column by column and turns each small hex into a look number; a look lists part numbers, so a
 * part's shapes are worked out once however many small hexes show it. Cells, Hexes and Marks grow
 * in the same walk and must stay in step. DescribeLegend shares nothing between samples and puts
 * each one's parts and mark into a single list.
 */
#include "render/map_vectors.h"

#include <map>

#include "graph/graph.h"
#include "platform/surface.h"
#include "render/map_window.h"
#include "render/picture_legend.h"
#include "render/report_picture.h"
#include "render/small_metrics.h"

namespace render {

std::vector<LegendEntry> DescribeLegend() {
  // The samples need no place table: their kind stands in the record.
  static const model::World none;
  std::vector<LegendEntry> entries;
  // Only name, sample and mark are used here, so the positions worked out from these zeros don't
  // matter.
  for (const LegendItem& item : LegendItems(0, 0, 0)) {
    LegendEntry& e = entries.emplace_back();
    e.Name = item.Name;
    for (const std::string& part : SmallHexParts(none, item.Sample, {}))
      for (const VectorShape& s : PartShapes(part, LegendSampleSize)) e.Shapes.push_back(s);
    for (const VectorShape& s : MarkShapes(item.Mark, LegendSampleSize)) e.Shapes.push_back(s);
  }
  return entries;
}

MapVectors DescribeMap(const model::World& w, const geometry::PictureFrame& f, int hexSize,
                       HexLook look, const std::vector<AgeMark>& marks) {
  // Nothing is drawn on this surface. The scope must last until LetterHeight has run, as that and
  // PartShapes read fonts from the current context.
  platform::Surface scratch(1, 1);
  graph::ContextScope scope(scratch.View());
  MapVectors m;
  const ReportLayout l = ReportPictureLayout(f, hexSize);
  m.HexSize = hexSize;
  m.Width = l.MapWidth;
  m.Height = l.MapHeight;
  // An empty map keeps its sizes but has no parts, looks or cells.
  if (l.MapWidth <= 0 || w.MapXSize <= 0) return m;
  for (int n = 1; n <= model::SmallHexes; ++n)
    m.Offsets[n - 1] = geometry::SmallHexOffset(hexSize, n);
  const std::array<geometry::Point, 6> first = GreatHexCorners(hexSize, 1, 1, 1, 1);
  // The left corner of cell 1/1 lies at 0 and the right one at 2 * HS5, so the origin is HS5
  // across. Each cell's Outline below uses the same midpoint, which lets one set of corners serve
  // them all.
  const geometry::Point origin{(first[0].X + first[3].X) / 2, first[0].Y};
  for (std::size_t i = 0; i < first.size(); ++i)
    m.OutlineCorners[i] = {first[i].X - origin.X, first[i].Y - origin.Y};

  std::map<std::string, int> partIndex;
  std::map<std::vector<int>, int> lookIndex;
  // Numbers are given on first sight: a small hex with parts A and B gets look 0 as {0, 1}, a
  // later one with A and C look 1 as {0, 2}. Part order is kept, since it is the drawing order.
  auto lookOf = [&](const model::HexFeld& feld) {
    std::vector<int> parts;
    for (const std::string& name : SmallHexParts(w, feld, look)) {
      auto [at, fresh] = partIndex.try_emplace(name, static_cast<int>(m.Parts.size()));
      if (fresh) {
        m.PartNames.push_back(name);
        m.Parts.push_back(PartShapes(name, hexSize));
      }
      parts.push_back(at->second);
    }
    // The map copies the list as its key, so moving it into Looks afterwards is harmless.
    auto [at, fresh] = lookIndex.try_emplace(parts, static_cast<int>(m.Looks.size()));
    if (fresh) m.Looks.push_back(std::move(parts));
    return at->second;
  };
  const std::size_t all = static_cast<std::size_t>(w.MapXSize) * w.MapYSize * model::SmallHexes;
  // Marks count only when they cover the whole world; a list of another length is ignored.
  const bool marked = marks.size() == all;
  for (int c = 0; c < f.Columns; ++c)
    for (int r = 0; r < f.Rows; ++r) {
      const geometry::GreatHexAt g = geometry::FrameCell(w, f, c, r);
      const std::array<geometry::Point, 6> outline = GreatHexCorners(hexSize, 1, 1, c + 1, r + 1);
      m.Cells.push_back({g.GX,
                         g.GY,
                         geometry::GreatHexCentre(w, hexSize, f.TX, f.TY, g.GX, g.GY),
                         {(outline[0].X + outline[3].X) / 2, outline[0].Y},
                         geometry::GreatHexCentre(w, hexSize, 1, 1, g.GX, g.GY)});
      // Marks lie by world position, not frame position: row by row, 48 to a great hex. In a world
      // 10 wide, great hex 3/2 starts at (1 * 10 + 2) * 48 = 576.
      const std::size_t base =
          (static_cast<std::size_t>(g.GY - 1) * w.MapXSize + g.GX - 1) * model::SmallHexes;
      for (int n = 1; n <= model::SmallHexes; ++n) {
        m.Hexes.push_back(lookOf(model::Cell(w, g.GX, g.GY, n)));
        m.Marks.push_back(marked ? marks[base + n - 1] : AgeMark::None);
      }
    }
  // The enumerator's value is the slot, so it must stay within 0 to 3.
  for (AgeMark mark : {AgeMark::None, AgeMark::Recent, AgeMark::Old, AgeMark::Ally})
    m.MarkLooks[static_cast<std::size_t>(mark)] = MarkShapes(mark, hexSize);
  m.SmallOutline = SmallHexOutline(hexSize);
  m.LetterHeight = LetterHeight(hexSize);
  const geometry::SmallHexMetrics& s = MetricsOf(hexSize);
  const geometry::GreatHexMetrics& g = geometry::GreatMetrics(hexSize);
  m.SmallStep = s.HS1;
  m.SmallRow = s.HS3;
  m.GreatStep = g.HS3;
  m.GreatHeight = g.HS1;
  m.PeriodX = w.MapXSize * g.HS3;
  m.PeriodY = w.MapYSize * g.HS1;
  return m;
}

}  // namespace render
