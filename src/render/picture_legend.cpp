#include "render/picture_legend.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "graph/graph.h"
#include "model/terrain_catalogue.h"
#include "model/world.h"
#include "platform/cp437.h"
#include "render/age_marks.h"
#include "render/small_hex.h"

namespace render {

namespace {

constexpr int ColumnWidth = 160, RowHeight = 22, SampleSize = 16, Padding = 8;

int CatalogueItems() {
  return std::accumulate(model::TPossib.begin(), model::TPossib.end(), 0);
}

int ItemCount() {
  // The catalogue's entries, the unexplored hatching and the three marks.
  return CatalogueItems() + 4;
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
    // 0 the hatching, then the marks: recent, old, from an ally.
    const int extra = i - CatalogueItems();
    std::string name;
    graph::SetLineStyle(graph::SolidLn, 0, graph::NormWidth);
    if (extra < 0) {
      DrawSmallHex(none, SampleSize, x, y, model::SampleHex(s), {});
      name = model::GetTString(s.TSwitch, s.Terrain);
      s = model::StepForward(s);
    } else if (extra == 0) {
      DrawSmallHex(none, SampleSize, x, y, {model::Unexplored, 0, 0, 0, 0, model::HiddenMark}, {});
      name = "unerforscht"_cp.str();
    } else {
      // A plain lowland small hex with the mark, as a remembered one shows.
      DrawSmallHex(none, SampleSize, x, y, {model::GetTType(4), 0, 0, 0, 0, ' '}, {});
      constexpr model::AgeMark Marks[] = {model::AgeMark::Recent, model::AgeMark::Old,
                                          model::AgeMark::Ally};
      DrawAgeMark(SampleSize, x, y, Marks[extra - 1]);
      name = extra == 1   ? "vor 1-2 Zügen gesehen"_cp.str()
             : extra == 2 ? "vor 3+ Zügen gesehen"_cp.str()
                          : "von Verbündeten"_cp.str();
    }
    graph::SetColor(15);
    graph::SetTextStyle(graph::SmallFont, graph::HorizDir, 4);
    graph::SetTextJustify(graph::LeftText, graph::CenterText);
    graph::OutTextXY(x + SampleSize / 2 + 6, y, name);
  }
}

}  // namespace render
