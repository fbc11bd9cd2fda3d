#include "render/picture_legend.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "graph/graph.h"
#include "model/terrain_catalogue.h"
#include "model/world.h"
#include "platform/cp437.h"
#include "render/small_hex.h"

namespace render {

namespace {

constexpr int ColumnWidth = 160, RowHeight = 22, SampleSize = 16, Padding = 8;

int ItemCount() {
  // The catalogue's entries and the unexplored hatching.
  return std::accumulate(model::TPossib.begin(), model::TPossib.end(), 0) + 1;
}

int ColumnsFor(int width) {
  return std::max(1, (width - 2 * Padding) / ColumnWidth);
}

}  // namespace

int LegendHeight(int width) {
  const int columns = ColumnsFor(width);
  const int rows = (ItemCount() + columns - 1) / columns;
  return rows * RowHeight + 2 * Padding;
}

void DrawPictureLegend(int left, int top, int width) {
  // The samples need no place table: their kind stands in the record.
  static const model::World none;
  const int columns = ColumnsFor(width);
  const int rows = (ItemCount() + columns - 1) / columns;
  graph::SetColor(15);
  graph::Line(left, top, left + width - 1, top);
  model::Selection s;
  for (int i = 0; i < ItemCount(); ++i) {
    const int x = left + Padding + (i / rows) * ColumnWidth + SampleSize / 2 + 2;
    const int y = top + Padding + (i % rows) * RowHeight + RowHeight / 2;
    const bool hatching = i == ItemCount() - 1;
    const model::HexFeld sample =
        hatching ? model::HexFeld{model::Unexplored, 0, 0, 0, 0, model::HiddenMark}
                 : model::SampleHex(s);
    graph::SetLineStyle(graph::SolidLn, 0, graph::NormWidth);
    DrawSmallHex(none, SampleSize, x, y, sample, {});
    graph::SetColor(15);
    graph::SetTextStyle(graph::SmallFont, graph::HorizDir, 4);
    graph::SetTextJustify(graph::LeftText, graph::CenterText);
    graph::OutTextXY(x + SampleSize / 2 + 6, y,
                     hatching ? "unerforscht"_cp.str() : model::GetTString(s.TSwitch, s.Terrain));
    if (!hatching) s = model::StepForward(s);
  }
}

}  // namespace render
