/*
 * Builds the legend as a list of placed items and draws it from that list. LegendItems takes the
 * catalogue's samples first, then the hatching and the marks, and sets them in a grid filled down
 * each column. LegendHeight counts rows by the same rule, so the strip fits its items as long as
 * both are given the same width.
 */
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

constexpr int ColumnWidth = 160, RowHeight = 22, Padding = 8;

int CatalogueItems() {
  return std::accumulate(model::TPossib.begin(), model::TPossib.end(), 0);
}

// The 4 is tied to the branches in LegendItems: a larger number would read past the end of Marks
// there.
int ItemCount() {
  // The catalogue's entries, the unexplored hatching and the three marks.
  return CatalogueItems() + 4;
}

// A width of 640 gives 624 / 160 = 3 columns. The minimum of 1 keeps narrow widths from causing a
// division by zero in the row count.
int ColumnsFor(int width) {
  return std::max(1, (width - 2 * Padding) / ColumnWidth);
}

}  // namespace

int LegendHeight(int width) {
  const int columns = ColumnsFor(width);
  // Rounds up, so a partly filled row counts: 10 items in 3 columns would need 12 / 3 = 4 rows.
  const int rows = (ItemCount() + columns - 1) / columns;
  return rows * RowHeight + 2 * Padding;
}

std::vector<LegendItem> LegendItems(int left, int top, int width) {
  const int columns = ColumnsFor(width);
  const int rows = (ItemCount() + columns - 1) / columns;
  std::vector<LegendItem> items;
  // Carried from item to item; each catalogue item must advance it exactly once, after its sample
  // and name are read.
  model::Selection s;
  for (int i = 0; i < ItemCount(); ++i) {
    LegendItem item;
    // With 4 rows, item 5 falls in column 1, row 1: its centre is at left + 178, top + 41.
    item.X = left + Padding + (i / rows) * ColumnWidth + LegendSampleSize / 2 + 2;
    item.Y = top + Padding + (i % rows) * RowHeight + RowHeight / 2;
    // 0 the hatching, then the marks: recent, old, from an ally.
    const int extra = i - CatalogueItems();
    if (extra < 0) {
      item.Sample = model::SampleHex(s);
      item.Name = model::GetTString(s.TSwitch, s.Terrain);
      s = model::StepForward(s);
    } else if (extra == 0) {
      item.Sample = {model::Unexplored, 0, 0, 0, 0, model::HiddenMark};
      item.Name = "unerforscht"_cp.str();
    } else {
      // A plain lowland small hex with the mark, as a remembered one shows.
      item.Sample = {model::GetTType(4), 0, 0, 0, 0, ' '};
      constexpr AgeMark Marks[] = {AgeMark::Recent, AgeMark::Old, AgeMark::Ally};
      item.Mark = Marks[extra - 1];
      item.Name = extra == 1   ? "vor 1-2 Zügen gesehen"_cp.str()
                  : extra == 2 ? "vor 3+ Zügen gesehen"_cp.str()
                               : "von Verbündeten"_cp.str();
    }
    items.push_back(std::move(item));
  }
  return items;
}

void DrawPictureLegend(int left, int top, int width) {
  // The samples need no place table: their kind stands in the record.
  static const model::World none;
  graph::SetColor(15);
  graph::Line(left, top, left + width - 1, top);
  for (const LegendItem& item : LegendItems(left, top, width)) {
    graph::SetLineStyle(graph::SolidLn, 0, graph::NormWidth);
    DrawSmallHex(none, LegendSampleSize, item.X, item.Y, item.Sample, {});
    // Comes after the sample so that the mark lies on top of it.
    DrawAgeMark(LegendSampleSize, item.X, item.Y, item.Mark);
    SetLegendText();
    graph::OutTextXY(item.X + LegendTextOffset, item.Y, item.Name);
  }
}

void SetLegendText() {
  graph::SetColor(15);
  graph::SetTextStyle(graph::SmallFont, graph::HorizDir, 4);
  // Centred vertically, so a name can share its sample's Y.
  graph::SetTextJustify(graph::LeftText, graph::CenterText);
}

}  // namespace render
