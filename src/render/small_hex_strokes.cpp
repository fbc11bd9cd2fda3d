/*
 * Draws the line parts of a small hex around a centre the caller gives, in the colour and
 * thickness in force. Nothing here sets that state, so the same strokes serve direct drawing and
 * the recording of stamps. Positions come from integer fractions of the size or from the metrics
 * table, and the points a caller needs for itself, such as road ends and fill seeds, are returned
 * relative to the centre.
 */
#include "render/small_hex_strokes.h"

#include <array>
#include <cmath>
#include <vector>

#include "geometry/rounding.h"
#include "graph/graph.h"
#include "model/terrain_catalogue.h"
#include "render/hex_outline.h"
#include "render/small_metrics.h"

namespace render {

namespace {

// The six spoke ends of the mine symbol relative to its centre, for every
// byte size: a sine and a cosine each, too dear to take for every small hex.
struct Spokes {
  std::array<std::array<geometry::Point, 6>, 256> Ends;
  Spokes() {
    for (int h = 0; h < 256; ++h) {
      for (int i = 0; i < 6; ++i) {
        const long double angle = i * geometry::Pi / 3;
        // At h = 42 the radius is 6: spoke 0 ends at (0, 6), straight down, and spoke 1 at (5, 3).
        Ends[h][i] = {static_cast<int>(geometry::RoundHalfEven(std::sin(angle) * h / 7)),
                      static_cast<int>(geometry::RoundHalfEven(std::cos(angle) * h / 7))};
      }
    }
  }
};

}  // namespace

// DrawHex wants its colour as an argument, so the one in force is read back first. Below size 6
// nothing is drawn.
void StrokeRings(int h, int x, int y) {
  const int color = graph::GetColor();
  for (int i = 1; i <= h / 6; ++i) DrawHex(h - 2 * i, x, y, color);
}

void StrokeWasteMark(int h, int x, int y) {
  const int color = graph::GetColor();
  for (int i = 0; i <= h / 6; ++i) DrawHex(2 * i, x, y, color);
}

std::vector<HatchLine> HatchingLines(int h) {
  const geometry::SmallHexMetrics& m = MetricsOf(h);
  std::vector<HatchLine> lines;
  for (int i = 0; i <= m.HS1; i += 3) {
    // Longest at the centre column, shortest at the sides.
    long d = 0;
    // Guards the division for the smallest sizes. With HS2 = 15 and HS4 = 8, column 0 gets d = 0
    // and runs from -8 to 8, while column 15 gets d = 8 and runs from -16 to 16.
    if (m.HS2 != 0) {
      const long double share = std::fabs(static_cast<long double>(i - m.HS2)) / m.HS2;
      d = geometry::RoundHalfEven(m.HS4 * (1.0L - share));
    }
    lines.push_back({-m.HS2 + i, -m.HS4 - static_cast<int>(d), m.HS4 + static_cast<int>(d)});
  }
  return lines;
}

void StrokeHatching(int h, int x, int y) {
  for (const HatchLine& l : HatchingLines(h))
    graph::Line(x + l.X, y + l.Top, x + l.X, y + l.Bottom);
}

const std::array<geometry::Point, 6>& SpokeEnds(int h) {
  static const Spokes spokes;
  // The cast keeps the index inside the table, as MetricsOf does.
  return spokes.Ends[static_cast<uint8_t>(h)];
}

void StrokeSpokes(int h, int mx, int my) {
  for (const geometry::Point& end : SpokeEnds(h)) {
    graph::Line(mx, my, mx + end.X, my + end.Y);
  }
}

// Neighbouring sizes lie side by side and close into a band: at h = 30 a river takes sizes 24 to
// 30, a wall 22 to 24.
void StrokeBand(int from, int to, int x, int y, int k) {
  const int color = graph::GetColor();
  for (int d = from; d <= to; ++d) DrawHexSide(d, x, y, k, color);
}

geometry::Point RoadEnd(int h, int k) {
  const geometry::SmallHexMetrics& m = MetricsOf(h);
  const int nearX = -m.HS2 / 2;
  const int farX = -m.HS2 / 2 - m.HS2 + m.HS1;
  const int upperY = -m.HS3 / 2;
  // Takes what the halving above left over, so upper and lower ends are exactly HS3 apart: 13
  // gives -6 and 7.
  const int lowerY = m.HS3 - m.HS3 / 2;
  // Sides run clockwise on the screen from the lower left.
  const std::array<geometry::Point, 6> ends{{{nearX, lowerY},
                                             {-m.HS2, 0},
                                             {nearX, upperY},
                                             {farX, upperY},
                                             {-m.HS2 + m.HS1, 0},
                                             {farX, lowerY}}};
  return ends[static_cast<std::size_t>(k) % 6];
}

void StrokeRoad(int h, int x, int y, int k) {
  const geometry::Point end = RoadEnd(h, k);
  graph::Line(x, y, x + end.X, y + end.Y);
}

void StrokePlace(int kind, int h, int x, int y) {
  // At h = 30 these are 5, 6 and 4, so P is (5, 6) and Q (5, 5) from the centre.
  const int a = h / 6, b = h / 5, t = h / 7;
  const int px = x + a, py = y + b;  // P
  const int qx = x + a, qy = y + a;  // Q
  auto ring = [&] {
    for (int r = a; r <= b; ++r) graph::Circle(px, py, r);
  };
  switch (kind) {
    case model::Burg:
      ring();
      break;
    case model::Stadt:
      graph::Circle(px, py, h >> 3);
      break;
    case model::Festungstadt:
      ring();
      graph::Circle(px, py, h / 12);
      break;
    case model::Hauptstadt:
      graph::Rectangle(qx - t, qy - t, qx + t, qy + t);
      break;
    case model::Festungshauptstadt:
      for (int j = h / 10; j <= h / 7; ++j) graph::Rectangle(qx - j, qy - j, qx + j, qy + j);
      break;
    case model::Ruine:
      graph::Line(qx - t, qy - t, qx + t, qy - t);
      graph::Line(qx - t, qy - t, qx, qy + t);
      graph::Line(qx + t, qy - t, qx, qy + t);
      break;
    default:
      break;
  }
}

std::optional<geometry::Point> PlaceFillSeed(int kind, int h) {
  switch (kind) {
    case model::Stadt:
    case model::Festungstadt:
    case model::Hauptstadt:
      // The square of a Hauptstadt stands around Q, yet P serves as its seed too: at h = 30 it
      // spans 1 to 9 both ways and holds (5, 6).
      return geometry::Point{h / 6, h / 5};  // P
    case model::Ruine:
      return geometry::Point{h / 6, h / 6};  // Q
    default:
      return std::nullopt;
  }
}

}  // namespace render
