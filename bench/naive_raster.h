#pragma once
// The map window as a careful C programmer would draw it without the
// program's shortcuts: every small hex drawn step by step with plain
// primitives (Bresenham lines, a scanline flood fill, midpoint circles, the
// owner letters stroked with the same lines), the window cleared with
// memset, raw pointers kept in locals, one clip test per line, circle, bar
// or span instead of one per pixel.  It sets the same pixels as the
// program, so that the program's drawing can be timed against it (the
// benchmark checks that both pictures agree).

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "geometry/hex_layout.h"
#include "geometry/rounding.h"
#include "graph/hershey_embedded.h"
#include "graph/hershey_font.h"
#include "model/world.h"

namespace naive {

class Raster {
 public:
  static constexpr int Width = 640, Height = 480;
  // The map window, where everything is clipped; coordinates count from
  // its top left.
  static constexpr int Left = geometry::MapWindowLeft, Top = geometry::MapWindowTop;
  static constexpr int Size = geometry::MapWindowSize;

  std::vector<uint8_t> Pixels = std::vector<uint8_t>(Width * Height);

  void Clear() {
    uint8_t* row = At(0, 0);
    for (int y = 0; y < Size; ++y, row += Width) std::memset(row, 0, Size);
  }

  static bool Inside(int x, int y) { return x >= 0 && y >= 0 && x < Size && y < Size; }
  uint8_t* At(int x, int y) { return Pixels.data() + (y + Top) * Width + x + Left; }

  void Plot(int x, int y, uint8_t c) {
    if (Inside(x, y)) *At(x, y) = c;
  }

  // Bresenham from the end with the smaller major coordinate.  A step that
  // lands exactly half-way rounds towards the nearer end; at the very middle
  // a mostly horizontal line takes the upper pixel, a mostly vertical one
  // the pixel towards its upper end, so that the pixels do not depend on the
  // direction.  A line with both ends inside is not clipped.
  void Line(int x1, int y1, int x2, int y2, uint8_t c) {
    int dx = x2 - x1, dy = y2 - y1;
    const bool xMajor = std::abs(dx) >= std::abs(dy);
    if (xMajor ? dx < 0 : dy < 0) {
      std::swap(x1, x2), std::swap(y1, y2);
      dx = -dx, dy = -dy;
    }
    if (Inside(x1, y1) && Inside(x2, y2)) {
      Walk<false>(x1, y1, dx, dy, xMajor, c);
    } else {
      Walk<true>(x1, y1, dx, dy, xMajor, c);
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
    if (Inside(cx - r, cy - r) && Inside(cx + r, cy + r)) {
      CircleOctants<false>(cx, cy, r, c);
    } else {
      CircleOctants<true>(cx, cy, r, c);
    }
  }

  void Bar(int x1, int y1, int x2, int y2, uint8_t c) {
    x1 = std::max(x1, 0), y1 = std::max(y1, 0);
    x2 = std::min(x2, Size - 1), y2 = std::min(y2, Size - 1);
    if (x1 > x2) return;
    for (int y = y1; y <= y2; ++y) std::memset(At(x1, y), c, static_cast<std::size_t>(x2 - x1 + 1));
  }

  // Every pixel reached through its four neighbours that is neither of the
  // border colour nor already of the fill colour.  A seed's run is found to
  // both sides and painted at once; it pushes the first pixel of each open
  // run above and below it.
  void Fill(int x, int y, uint8_t c, uint8_t border) {
    auto open = [border, c](uint8_t p) { return p != border && p != c; };
    if (!Inside(x, y) || !open(*At(x, y))) return;
    Point* const stack = stack_.data();
    int top = 0;
    stack[top++] = {x, y};
    // Pushes the first pixel of each open run of row ny within l..r.
    auto seeds = [&](int ny, int l, int r) {
      const uint8_t* const next = At(0, ny);
      bool inRun = false;
      for (int i = l; i <= r; ++i) {
        const bool o = open(next[i]);
        if (o && !inRun) stack[top++] = {i, ny};
        inRun = o;
      }
    };
    while (top > 0) {
      const Point s = stack[--top];
      uint8_t* const row = At(0, s.Y);
      if (!open(row[s.X])) continue;
      int l = s.X, r = s.X;
      while (l > 0 && open(row[l - 1])) --l;
      while (r < Size - 1 && open(row[r + 1])) ++r;
      for (int i = l; i <= r; ++i) row[i] = c;
      if (s.Y > 0) seeds(s.Y - 1, l, r);
      if (s.Y < Size - 1) seeds(s.Y + 1, l, r);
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

  // The doubled error 2 * (i * |minor| - q * major) - major moves the minor
  // axis when it passes zero, or reaches it on a step that rounds up.
  template <bool Clip>
  void Walk(int x, int y, int dx, int dy, bool xMajor, uint8_t c) {
    const int major = xMajor ? dx : dy, minor = xMajor ? dy : dx;
    const int sign = minor < 0 ? -1 : 1;
    const int rise = 2 * std::abs(minor), run = 2 * major;
    const bool middleUp = xMajor && minor < 0;
    int error = -major;
    if constexpr (Clip) {
      // Only the coordinates move: the pointer of a pixel off the window
      // may lie outside the picture.
      Plot(x, y, c);
      for (int i = 1; i <= major; ++i) {
        error += rise;
        const int bias = 2 * i > major || (2 * i == major && middleUp);
        if (error + bias > 0) {
          error -= run;
          (xMajor ? y : x) += sign;
        }
        ++(xMajor ? x : y);
        Plot(x, y, c);
      }
    } else {
      uint8_t* p = At(x, y);
      const std::ptrdiff_t majorStep = xMajor ? 1 : Width;
      const std::ptrdiff_t minorStep = sign * (xMajor ? Width : 1);
      *p = c;
      for (int i = 1; i <= major; ++i) {
        error += rise;
        const int bias = 2 * i > major || (2 * i == major && middleUp);
        if (error + bias > 0) {
          p += minorStep;
          error -= run;
        }
        p += majorStep;
        *p = c;
      }
    }
  }

  template <bool Clip>
  void CircleOctants(int cx, int cy, int r, uint8_t c) {
    auto plot = [this, c](int x, int y) {
      if (!Clip || Inside(x, y)) *At(x, y) = c;
    };
    int dx = 0, dy = r, d = 1 - r;
    while (dx <= dy) {
      plot(cx + dx, cy + dy), plot(cx - dx, cy + dy), plot(cx + dx, cy - dy);
      plot(cx - dx, cy - dy), plot(cx + dy, cy + dx), plot(cx - dy, cy + dx);
      plot(cx + dy, cy - dx), plot(cx - dy, cy - dx);
      ++dx;
      if (d < 0) {
        d += 2 * dx + 1;
      } else {
        --dy;
        d += 2 * (dx - dy) + 1;
      }
    }
  }

  // Each painted run pushes at most one pixel per pixel of it into each
  // neighbouring row.
  std::vector<Point> stack_ = std::vector<Point>(2 * Size * Size + 2);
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

// What one drawing of the window works out once for its size: the metrics
// of every smaller size (rings and bands), the mine's spoke ends and where
// the 48 small hexes lie in their great hex.
struct SizeTables {
  explicit SizeTables(int h) {
    for (int s = 0; s <= h; ++s) Metrics[s] = geometry::SmallMetrics(s);
    for (int i = 0; i < 6; ++i) {
      const long double angle = i * geometry::Pi / 3;
      Spokes[i] = {static_cast<int>(geometry::RoundHalfEven(std::sin(angle) * h / 7)),
                   static_cast<int>(geometry::RoundHalfEven(std::cos(angle) * h / 7))};
    }
    for (int n = 1; n <= model::SmallHexes; ++n) Offsets[n - 1] = geometry::SmallHexOffset(h, n);
  }
  std::array<geometry::SmallHexMetrics, 256> Metrics{};
  std::array<geometry::Point, 6> Spokes{};
  std::array<geometry::Point, model::SmallHexes> Offsets{};
};

// One small hex, in the program's order of steps.
inline void SmallHex(Raster& r, const model::World& w, const SizeTables& tables, int h, int x,
                     int y, const model::HexFeld& f, Detail detail, bool letters) {
  struct Corners {
    int Left, Right, Top, Upper, Lower, Bottom;
  };
  auto corners = [&](int size) {
    const geometry::SmallHexMetrics& m = tables.Metrics[size];
    const int top = y - m.HS5;
    return Corners{x - m.HS2, x - m.HS2 + m.HS1, top, y - m.HS4, top + m.HS3, top + m.HS0};
  };
  auto outline = [&](int size, uint8_t c) {
    const Corners k = corners(size);
    r.Line(x, k.Top, k.Left, k.Upper, c), r.Line(x, k.Top, k.Right, k.Upper, c);
    r.Line(k.Left, k.Upper, k.Left, k.Lower, c), r.Line(k.Right, k.Upper, k.Right, k.Lower, c);
    r.Line(k.Left, k.Lower, x, k.Bottom, c), r.Line(k.Right, k.Lower, x, k.Bottom, c);
  };
  auto side = [&](int size, int s, uint8_t c) {
    const Corners k = corners(size);
    const std::array<std::array<int, 4>, 6> sides{{{k.Left, k.Lower, x, k.Bottom},
                                                   {k.Left, k.Upper, k.Left, k.Lower},
                                                   {x, k.Top, k.Left, k.Upper},
                                                   {x, k.Top, k.Right, k.Upper},
                                                   {k.Right, k.Upper, k.Right, k.Lower},
                                                   {k.Right, k.Lower, x, k.Bottom}}};
    r.Line(sides[s][0], sides[s][1], sides[s][2], sides[s][3], c);
  };
  const geometry::SmallHexMetrics& m = tables.Metrics[h];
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
      const long d =
          m.HS2 ? geometry::RoundHalfEven(
                      m.HS4 * (1.0L - std::fabs(static_cast<long double>(i - m.HS2)) / m.HS2))
                : 0;
      r.Line(x - m.HS2 + i, y - m.HS4 - static_cast<int>(d), x - m.HS2 + i,
             y + m.HS4 + static_cast<int>(d), 7);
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
    for (const geometry::Point& end : tables.Spokes) {
      r.StyledLine(mx, my, mx + end.X, my + end.Y, 0, h > 30 ? 3 : 1);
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

// The great hexes the window shows from the origin, as it places them:
// each one's column, row and centre in window coordinates.
template <typename Each>
void ForEachGreatHex(const model::World& w, int h, int topX, int topY, Each each) {
  const geometry::GreatHexMetrics g = geometry::GreatMetrics(h);
  const int xm = std::min(geometry::MapWindowSize / g.HS3, w.MapXSize - 1);
  const int ym = std::min(geometry::MapWindowSize / g.HS1, w.MapYSize - 1);
  for (int c = 0; c <= xm; ++c) {
    const int f = (topX % 2 == 0 && c % 2 == 1) ? 1 : 0;
    for (int row = 0; row <= ym; ++row) {
      if (!geometry::CellInWindow(h, c, row)) continue;
      const int gx = (c + topX - 1) % w.MapXSize + 1;
      const int gy = (row + topY - 1 + f + w.MapYSize) % w.MapYSize + 1;
      each(gx, gy, geometry::GreatHexCentre(w, h, topX, topY, gx, gy));
    }
  }
}

// The map window at a zoom size and scroll origin: the small hexes of every
// great hex that fits, then the great-hex raster.
inline void MapWindow(Raster& r, const model::World& w, int h, int topX, int topY, Detail detail,
                      bool letters) {
  r.Clear();
  const SizeTables tables(h);
  const geometry::GreatHexMetrics g = geometry::GreatMetrics(h);
  ForEachGreatHex(w, h, topX, topY, [&](int gx, int gy, geometry::Point centre) {
    for (int n = 1; n <= model::SmallHexes; ++n) {
      const geometry::Point o = tables.Offsets[n - 1];
      SmallHex(r, w, tables, h, centre.X + o.X, centre.Y + o.Y, model::Cell(w, gx, gy, n), detail,
               letters);
    }
  });
  const int columns = std::min(geometry::MapWindowSize / g.HS3 + 1, static_cast<int>(w.MapXSize));
  const int rows = std::min(geometry::MapWindowSize / g.HS1 + 1, static_cast<int>(w.MapYSize));
  for (int c = 0; c < columns; ++c) {
    for (int row = 0; row < rows; ++row) {
      if (!geometry::CellInWindow(h, c, row)) continue;
      const int x = c * g.HS3 + g.HS5;
      const int y = row * g.HS1 + g.HS2 + (h >> 2) + ((c & 1) ? g.HS2 : 0);
      r.Line(x - g.HS5, y, x - g.HS4, y + g.HS2, 15);
      r.Line(x - g.HS5, y, x - g.HS4, y - g.HS2, 15);
      r.Line(x - g.HS4, y + g.HS2, x + g.HS4, y + g.HS2, 15);
      r.Line(x - g.HS4, y - g.HS2, x + g.HS4, y - g.HS2, 15);
      r.Line(x + g.HS4, y + g.HS2, x + g.HS5, y, 15);
      r.Line(x + g.HS4, y - g.HS2, x + g.HS5, y, 15);
    }
  }
}

}  // namespace naive
