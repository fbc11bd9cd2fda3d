#pragma once
// The simplest rasteriser that draws the map window: plain Bresenham lines
// with a clip test per pixel, a 4-connected fill that visits pixel by pixel,
// midpoint circles, and the owner letters stroked with the same lines.  It
// draws the same small hexes at the same places as the program, step by
// step, with none of the program's shortcuts, so that the program's drawing
// can be timed against it.  Its pixels are close to the program's, not the
// same: it is a yardstick, not a reference picture.

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <utility>
#include <vector>

#include "geometry/hex_layout.h"
#include "graph/hershey_embedded.h"
#include "graph/hershey_font.h"
#include "model/world.h"

namespace naive {

class Raster {
 public:
  static constexpr int Width = 640, Height = 480;
  // The map window, where everything is clipped; coordinates count from
  // its top left.
  static constexpr int Left = 10, Top = 10, Right = 469, Bottom = 469;

  std::vector<uint8_t> Pixels = std::vector<uint8_t>(Width * Height);

  void Clear() {
    for (int y = Top; y <= Bottom; ++y) {
      for (int x = Left; x <= Right; ++x) Pixels[y * Width + x] = 0;
    }
  }

  void Plot(int x, int y, uint8_t c) {
    x += Left, y += Top;
    if (x < Left || x > Right || y < Top || y > Bottom) return;
    Pixels[y * Width + x] = c;
  }
  uint8_t At(int x, int y) const { return Pixels[(y + Top) * Width + x + Left]; }

  void Line(int x1, int y1, int x2, int y2, uint8_t c) {
    const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
      Plot(x1, y1, c);
      if (x1 == x2 && y1 == y2) return;
      const int e2 = 2 * err;
      if (e2 >= dy) err += dy, x1 += sx;
      if (e2 <= dx) err += dx, y1 += sy;
    }
  }

  // Thick lines are copies beside the line, across its major axis.
  void StyledLine(int x1, int y1, int x2, int y2, uint8_t c, int thickness) {
    const bool xMajor = std::abs(x2 - x1) >= std::abs(y2 - y1);
    for (int k = thickness >= 3 ? -1 : 0; k <= (thickness >= 2 ? 1 : 0); ++k) {
      if (xMajor) {
        Line(x1, y1 + k, x2, y2 + k, c);
      } else {
        Line(x1 + k, y1, x2 + k, y2, c);
      }
    }
  }

  void Circle(int cx, int cy, int r, uint8_t c) {
    int dx = 0, dy = r, d = 1 - r;
    while (dx <= dy) {
      Plot(cx + dx, cy + dy, c), Plot(cx - dx, cy + dy, c), Plot(cx + dx, cy - dy, c);
      Plot(cx - dx, cy - dy, c), Plot(cx + dy, cy + dx, c), Plot(cx - dy, cy + dx, c);
      Plot(cx + dy, cy - dx, c), Plot(cx - dy, cy - dx, c);
      ++dx;
      if (d < 0) {
        d += 2 * dx + 1;
      } else {
        --dy;
        d += 2 * (dx - dy) + 1;
      }
    }
  }

  void Bar(int x1, int y1, int x2, int y2, uint8_t c) {
    for (int y = y1; y <= y2; ++y) {
      for (int x = x1; x <= x2; ++x) Plot(x, y, c);
    }
  }

  // Every pixel reached through its four neighbours that is neither of the
  // border colour nor already of the fill colour: each is painted when it
  // is found and waits on a stack to look at its own neighbours.
  void Fill(int x, int y, uint8_t c, uint8_t border) {
    int top = 0;
    auto visit = [&](int px, int py) {
      if (px < 0 || py < 0 || px > Right - Left || py > Bottom - Top) return;
      uint8_t& pixel = Pixels[(py + Top) * Width + px + Left];
      if (pixel == border || pixel == c) return;
      pixel = c;
      stack_[top++] = {px, py};
    };
    visit(x, y);
    while (top > 0) {
      const Point p = stack_[--top];
      visit(p.X + 1, p.Y);
      visit(p.X - 1, p.Y);
      visit(p.X, p.Y + 1);
      visit(p.X, p.Y - 1);
    }
  }

  // A one-letter text centred on (x, y), in the small face at a size of
  // 1..5 or the triplex face.
  void Letter(char letter, int x, int y, bool triplex, int size, uint8_t c) {
    static const graph::hershey::Font small =
        *graph::hershey::ParseJhf(graph::hershey::EmbeddedSimplex());
    static const graph::hershey::Font big =
        *graph::hershey::ParseJhf(graph::hershey::EmbeddedTriplex());
    static constexpr double scales[5] = {0.125, 0.25, 0.33, 0.40, 0.44};
    const graph::hershey::Font& face = triplex ? big : small;
    const double scale = triplex ? 0.4 : scales[size - 1];
    const auto code = static_cast<uint8_t>(letter);
    const graph::hershey::Glyph& g = face.Glyphs[code];
    const int left = x - static_cast<int>(std::floor(face.Advance(code) * scale + 0.5)) / 2;
    const int top = y - static_cast<int>(std::floor(graph::hershey::BodyHeight * scale + 0.5)) / 2;
    auto px = [&](graph::hershey::Point p) {
      return left + static_cast<int>(std::floor((p.X - g.Left) * scale + 0.5));
    };
    auto py = [&](graph::hershey::Point p) {
      return top + static_cast<int>(std::floor((p.Y - graph::hershey::BodyTop) * scale + 0.5));
    };
    for (const auto& stroke : g.Strokes) {
      Line(px(stroke[0]), py(stroke[0]), px(stroke[0]), py(stroke[0]), c);
      for (std::size_t i = 1; i < stroke.size(); ++i) {
        Line(px(stroke[i - 1]), py(stroke[i - 1]), px(stroke[i]), py(stroke[i]), c);
      }
    }
  }

 private:
  struct Point {
    int X, Y;
  };
  // Each pixel waits there at most once.
  std::vector<Point> stack_ = std::vector<Point>(Width * Height);
};

// The colours of the terrains the benchmark's worlds hold: a plain fill, or
// rings and a fill inside them; 0 for neither.
struct Look {
  uint8_t Ring, Fill;
  bool Drawn;
};

inline Look LookOf(uint8_t code) {
  switch (code & ~0x10) {
    case 0x00:
      return {0, 9, true};
    case 0x01:
      return {0, 1, true};
    case 0x06:
      return {0, 15, true};
    case 0x22:
      return {0, 10, true};
    case 0x23:
      return {0, 2, true};
    case 0x24:
      return {0, 14, true};
    case 0x25:
      return {0, 5, true};
    case 0x26:
      return {10, 15, true};
    case 0x27:
      return {2, 5, true};
    case 0x42:
      return {0, 12, true};
    case 0x43:
      return {12, 2, true};
    case 0x44:
      return {12, 14, true};
    case 0x45:
      return {12, 5, true};
    case 0x46:
      return {12, 15, true};
    case 0x62:
      return {0, 6, true};
    case 0x63:
      return {6, 2, true};
    case 0x64:
      return {6, 14, true};
    case 0x65:
      return {6, 5, true};
    case 0x66:
      return {6, 15, true};
    case 0x88:
      return {0, 8, true};
    case 0x89:
      return {8, 15, true};
    case 0x8A:
      return {0, 4, true};
    default:
      return {0, 0, false};
  }
}

// How much of each small hex is drawn: its outline and the fill of its
// terrain (the yardstick of every scene), or every step the program draws.
enum class Detail { OutlineAndFill, Everything };

// One small hex, in the program's order of steps.
inline void SmallHex(Raster& r, const model::World& w, int h, int x, int y, const model::HexFeld& f,
                     Detail detail, bool letters) {
  auto outline = [&](int size, uint8_t c) {
    const geometry::SmallHexMetrics m = geometry::SmallMetrics(size);
    const int left = x - m.HS2, right = x - m.HS2 + m.HS1, top = y - m.HS5;
    const int upper = y - m.HS4, lower = top + m.HS3, bottom = top + m.HS0;
    r.Line(x, top, left, upper, c), r.Line(x, top, right, upper, c);
    r.Line(left, upper, left, lower, c), r.Line(right, upper, right, lower, c);
    r.Line(left, lower, x, bottom, c), r.Line(right, lower, x, bottom, c);
  };
  auto side = [&](int size, int k, uint8_t c) {
    const geometry::SmallHexMetrics m = geometry::SmallMetrics(size);
    const int left = x - m.HS2, right = x - m.HS2 + m.HS1, top = y - m.HS5;
    const int upper = y - m.HS4, lower = top + m.HS3, bottom = top + m.HS0;
    const std::array<std::array<int, 4>, 6> sides{{{left, lower, x, bottom},
                                                   {left, upper, left, lower},
                                                   {x, top, left, upper},
                                                   {x, top, right, upper},
                                                   {right, upper, right, lower},
                                                   {right, lower, x, bottom}}};
    r.Line(sides[k][0], sides[k][1], sides[k][2], sides[k][3], c);
  };
  const geometry::SmallHexMetrics m = geometry::SmallMetrics(h);
  outline(h, 15);
  const Look look = LookOf(f.Terrain);
  if (detail == Detail::OutlineAndFill) {
    if (look.Drawn) r.Fill(x, y, look.Fill, 15);
    return;
  }
  if (look.Drawn) {
    uint8_t border = 15;
    if (look.Ring != 0) {
      for (int i = 1; i <= h / 6; ++i) outline(h - 2 * i, look.Ring);
      if (h / 6 > 0) border = look.Ring;
    }
    r.Fill(x, y, look.Fill, border);
  }
  if (f.Terrain & 0x10) {
    for (int i = 0; i <= h / 6; ++i) outline(2 * i, 0);
  }
  if (f.Besitzer == '#') {
    for (int i = 0; i <= m.HS1; i += 3) {
      const int d =
          m.HS2 ? static_cast<int>(std::lround(m.HS4 * (1.0 - std::abs(i - m.HS2) / double(m.HS2))))
                : 0;
      r.Line(x - m.HS2 + i, y - m.HS4 - d, x - m.HS2 + i, y + m.HS4 + d, 7);
    }
    return;
  }
  const int a = h / 6, b = h / 5, t = h / 7;
  if (f.Orte != 0) {
    const int number = model::PlaceNumber(f.Orte);
    const int kind = number >= 1 && number <= model::Places ? w.Orte[number].OrtType : 0;
    const int px = x + a, py = y + b, qx = x + a, qy = y + a;
    auto ring = [&] {
      for (int rad = a; rad <= b; ++rad) r.Circle(px, py, rad, 4);
    };
    auto rectangle = [&](int j) {
      r.Line(qx - j, qy - j, qx + j, qy - j, 4), r.Line(qx + j, qy - j, qx + j, qy + j, 4);
      r.Line(qx + j, qy + j, qx - j, qy + j, 4), r.Line(qx - j, qy + j, qx - j, qy - j, 4);
    };
    switch (kind) {
      case 1:
        ring();
        break;
      case 2:
        r.Circle(px, py, h >> 3, 4), r.Fill(px, py, 4, 4);
        break;
      case 3:
        ring(), r.Circle(px, py, h / 12, 4), r.Fill(px, py, 4, 4);
        break;
      case 4:
        rectangle(t), r.Fill(px, py, 4, 4);
        break;
      case 5:
        for (int j = h / 10; j <= h / 7; ++j) rectangle(j);
        break;
      case 6:
        r.Line(qx - t, qy - t, qx + t, qy - t, 4), r.Line(qx - t, qy - t, qx, qy + t, 4);
        r.Line(qx + t, qy - t, qx, qy + t, 4), r.Fill(qx, qy, 4, 4);
        break;
      default:
        break;
    }
  }
  if (f.Orte >= 1024) {
    const int mx = x - a, my = y - a;
    for (int i = 0; i < 6; ++i) {
      const double angle = i * 3.14159265358979323846 / 3;
      r.StyledLine(mx, my, mx + static_cast<int>(std::lround(std::sin(angle) * h / 7)),
                   my + static_cast<int>(std::lround(std::cos(angle) * h / 7)), 0, h > 30 ? 3 : 1);
    }
    constexpr std::array<uint8_t, 8> colors{0, 10, 14, 7, 8, 6, 0, 0};
    const uint8_t c = colors[f.Orte >> 13];
    if (h > 30) {
      r.Bar(mx - 1, my - 1, mx + 1, my + 1, c);
    } else {
      r.Plot(mx, my, c);
    }
  }
  for (int k = 0; k < 6; ++k) {
    if (f.Fluesse >> k & 1) {
      for (int d = 4 * h / 5; d <= h; ++d) side(d, k, 1);
    }
  }
  for (int k = 0; k < 6; ++k) {
    if (f.Waelle >> k & 1) {
      for (int d = (3 * h) >> 2; d <= 4 * h / 5; ++d) side(d, k, 4);
    }
  }
  const int nearX = x - m.HS2 / 2, farX = x - m.HS2 / 2 - m.HS2 + m.HS1;
  const int upperY = y - m.HS3 / 2, lowerY = y + m.HS3 - m.HS3 / 2;
  const std::array<std::pair<int, int>, 6> ends{{{nearX, lowerY},
                                                 {x - m.HS2, y},
                                                 {nearX, upperY},
                                                 {farX, upperY},
                                                 {x - m.HS2 + m.HS1, y},
                                                 {farX, lowerY}}};
  const int thickness = h / 10 + 1 > 3 ? 1 : h / 10 + 1;
  for (int k = 0; k < 6; ++k) {
    if (f.Strassen >> k & 1) r.StyledLine(x, y, ends[k].first, ends[k].second, 0, thickness);
  }
  if (letters) {
    if (h < 30) {
      r.Letter(f.Besitzer, x, y, false, h / 6, 1);
    } else {
      r.Letter(f.Besitzer, x, y, true, 1, 1);
    }
  }
}

// The map window at a zoom size and scroll origin: the small hexes of every
// great hex that fits, then the great-hex raster.
inline void MapWindow(Raster& r, const model::World& w, int h, int topX, int topY, Detail detail,
                      bool letters) {
  r.Clear();
  const geometry::GreatHexMetrics g = geometry::GreatMetrics(h);
  const int xm = std::min(460 / g.HS3, w.MapXSize - 1), ym = std::min(460 / g.HS1, w.MapYSize - 1);
  for (int c = 0; c <= xm; ++c) {
    const int f = (topX % 2 == 0 && c % 2 == 1) ? 1 : 0;
    for (int row = 0; row <= ym; ++row) {
      if (!geometry::CellInWindow(h, c, row)) continue;
      const int gx = (c + topX - 1) % w.MapXSize + 1;
      const int gy = (row + topY - 1 + f + w.MapYSize) % w.MapYSize + 1;
      const geometry::Point centre = geometry::GreatHexCentre(w, h, topX, topY, gx, gy);
      for (int n = 1; n <= model::SmallHexes; ++n) {
        const geometry::Point o = geometry::SmallHexOffset(h, n);
        SmallHex(r, w, h, centre.X + o.X, centre.Y + o.Y, model::Cell(w, gx, gy, n), detail,
                 letters);
      }
    }
  }
  for (int c = 0; c <= std::min(460 / g.HS3 + 1, static_cast<int>(w.MapXSize)) - 1; ++c) {
    for (int row = 0; row <= std::min(460 / g.HS1 + 1, static_cast<int>(w.MapYSize)) - 1; ++row) {
      if (!geometry::CellInWindow(h, c, row)) continue;
      const int x = c * g.HS3 + g.HS5;
      const int y = row * g.HS1 + g.HS2 + (h >> 2) + ((c & 1) ? g.HS2 : 0);
      r.Line(x - g.HS5, y, x - g.HS4, y + g.HS2, 15),
          r.Line(x - g.HS5, y, x - g.HS4, y - g.HS2, 15);
      r.Line(x - g.HS4, y + g.HS2, x + g.HS4, y + g.HS2, 15);
      r.Line(x - g.HS4, y - g.HS2, x + g.HS4, y - g.HS2, 15);
      r.Line(x + g.HS4, y + g.HS2, x + g.HS5, y, 15),
          r.Line(x + g.HS4, y - g.HS2, x + g.HS5, y, 15);
    }
  }
}

}  // namespace naive
