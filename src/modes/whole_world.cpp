// "U": the whole world at a glance over the map window, each small hex a
// dot or two in its terrain's colour, the places white, the owners' letters
// on their great hexes where the mode shows owners, and the view's frame.

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "geometry/hex_grid.h"
#include "graph/graph.h"
#include "modes/legend.h"
#include "modes/notices.h"
#include "modes/reach.h"
#include "platform/machine.h"
#include "render/screen_areas.h"
#include "render/terrain_looks.h"
#include "shell/console.h"
#include "shell/mouse.h"

namespace modes {

namespace {

// The grid column at the picture's left edge: great hex column 1 reaches
// four half widths left of its small hex 1.
constexpr int FirstX = -5;

// How the grid is laid over the map window: pixels per half width and per
// row, true to a small hex's shape (a half width is sin 60° / 2 of its
// height, a row three quarters of it), and the picture's size.
struct Scale {
  double PerX = 0, PerY = 0;
  int Width = 0, Height = 0;
};

Scale ScaleOf(const model::World& w) {
  const geometry::GridPoint period = geometry::GridPeriod(w);
  const double halfWidth = std::sqrt(3.0) / 4, row = 0.75;
  const double size = geometry::MapWindowSize;
  const double s = std::min(size / (period.X * halfWidth), size / (period.Y * row));
  return {s * halfWidth, s * row, static_cast<int>(period.X * s * halfWidth),
          static_cast<int>(period.Y * s * row)};
}

// The small hex under pixel (px, py) of the picture.
model::HexRef HexAt(const model::World& w, const Scale& s, int px, int py) {
  const int row = static_cast<int>(std::floor(py / s.PerY));
  int x = FirstX + static_cast<int>(std::floor(px / s.PerX));
  if ((x + row) % 2 != 0) ++x;  // the nearer of the two centres beside
  return geometry::SmallHexAtGrid(w, {x, row});
}

uint8_t Colour(const model::World& w, const model::HexFeld& c) {
  const uint16_t place = model::PlaceNumber(c.Orte);
  if (place != 0 && place <= model::Places && w.Orte[place].OrtType != 0) return 15;
  const render::TerrainLook& look =
      render::Looks[static_cast<uint8_t>(c.Terrain & ~model::WasteMark)];
  return look.Drawing == render::TerrainLook::Rings ? look.Ring : look.Fill;
}

// The owner of most of a great hex's land, or a blank.
char GreatHexOwner(const model::World& w, int gx, int gy) {
  std::array<int, 26> count{};
  for (int n = 1; n <= 48; ++n) {
    const model::HexFeld& c = model::Cell(w, gx, gy, n);
    if (model::IsLandKind(c.Terrain) && model::IsEmpire(c.Besitzer)) ++count[c.Besitzer - 'A'];
  }
  const auto most = std::max_element(count.begin(), count.end());
  return *most == 0 ? ' ' : static_cast<char>('A' + (most - count.begin()));
}

// A grid point's pixel in the picture, wrapped into it.
geometry::Point PixelOf(const model::World& w, const Scale& s, double x, double y) {
  const geometry::GridPoint period = geometry::GridPeriod(w);
  const double wx = std::fmod(x - FirstX, period.X), wy = std::fmod(y, period.Y);
  return {static_cast<int>((wx < 0 ? wx + period.X : wx) * s.PerX),
          static_cast<int>((wy < 0 ? wy + period.Y : wy) * s.PerY)};
}

void DrawPicture(const model::World& w, const MapView& v, const Scale& s) {
  graph::SetViewPort(0, 0, graph::GetMaxX(), graph::GetMaxY(), true);
  graph::SetFillColor(0);
  graph::Bar(render::MapWindow.X1, render::MapWindow.Y1, render::MapWindow.X2,
             render::MapWindow.Y2);
  for (int py = 0; py < s.Height; ++py)
    for (int px = 0; px < s.Width; ++px) {
      const model::HexRef h = HexAt(w, s, px, py);
      graph::PutPixel(render::MapWindow.X1 + px, render::MapWindow.Y1 + py,
                      Colour(w, model::Cell(w, h.GX, h.GY, h.GH)));
    }
  graph::SetViewPort(render::MapWindow.X1, render::MapWindow.Y1, render::MapWindow.X1 + s.Width - 1,
                     render::MapWindow.Y1 + s.Height - 1, true);
  if (v.Look.Reichskennungen) {
    graph::SetColor(15);
    graph::SetTextStyle(graph::SmallFont, graph::HorizDir, 3);
    graph::SetTextJustify(graph::CenterText, graph::CenterText);
    for (int gx = 1; gx <= w.MapXSize; ++gx)
      for (int gy = 1; gy <= w.MapYSize; ++gy) {
        const char owner = GreatHexOwner(w, gx, gy);
        if (owner == ' ') continue;
        // The middle of a great hex: three half widths right of its small
        // hex 1, three and a half rows down.
        const geometry::GridPoint one = geometry::GridPosition(gx, gy, 1);
        const geometry::Point p = PixelOf(w, s, one.X + 3, one.Y + 3.5);
        graph::OutTextXY(p.X, p.Y, std::string(1, owner));
      }
  }
  // The view's frame: the map window's corners on the grid, from small hex
  // 1 of the great hex at its top left.
  const geometry::Point c = geometry::SmallHexCenter(w, v.Size(), v.TX, v.TY, v.TX, v.TY, 1);
  const geometry::GridPoint g = geometry::GridPosition(v.TX, v.TY, 1);
  const double halfWidth = geometry::SmallWidth(v.Size()) / 2.0;
  const double row = (3 * v.Size()) / 4 + 1;
  const geometry::Point at = PixelOf(w, s, g.X + (render::MapWindow.X1 - c.X) / halfWidth,
                                     g.Y + (render::MapWindow.Y1 - c.Y) / row);
  const int width = static_cast<int>(geometry::MapWindowSize / halfWidth * s.PerX);
  const int height = static_cast<int>(geometry::MapWindowSize / row * s.PerY);
  // Once more a picture's width and height back, so that a frame over a
  // seam shows on both sides of it.
  graph::SetColor(14);
  for (int dx : {0, -s.Width})
    for (int dy : {0, -s.Height})
      graph::Rectangle(at.X + dx, at.Y + dy, at.X + width - 1 + dx, at.Y + height - 1 + dy);
  graph::SetViewPort(0, 0, graph::GetMaxX(), graph::GetMaxY(), true);
}

}  // namespace

bool WholeWorldKey(const model::World& w, MapView& v) {
  if (w.MapXSize == 0 || w.MapYSize == 0) return false;
  const Scale s = ScaleOf(w);
  std::optional<model::HexRef> target;
  {
    const SavedScreen saved;
    mouse::MouseOff();
    DrawPicture(w, v, s);
    mouse::MouseOn();
    ShowNotice(notice::WholeWorldWaits);
    const platform::CloseRequest& close = platform::TheMachine().Close;
    int mx = 0, my = 0;
    for (;;) {
      if (close.Pending) break;
      if (console::KeyPressed()) {
        if (console::ReadKey() == 0) console::ReadKey();  // both bytes of a key without a character
        break;
      }
      if (TakeClick(mx, my)) {
        const int px = mx - render::MapWindow.X1, py = my - render::MapWindow.Y1;
        if (px >= 0 && py >= 0 && px < s.Width && py < s.Height) target = HexAt(w, s, px, py);
        break;
      }
    }
  }
  if (!target) return false;
  EraseCoordinateLine();
  CentreView(w, v, target->GX, target->GY, target->GH);
  RedrawMapWindow(w, v);
  return true;
}

}  // namespace modes
