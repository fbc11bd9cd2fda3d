// Circles: the midpoint circle on square pixels, one pixel wide.

#include "graph/graph.h"
#include "graph/graph_state.h"

namespace graph {

void Circle(int x, int y, int radius) {
  // Radii are 16-bit numbers to the program; anything larger is not drawn.
  if (radius < 0 || radius > 32767) return;
  const Context& c = detail::Ctx();
  const detail::State& s = c.State;
  const detail::Area area = detail::DrawArea(c);
  const long long cx = x + 0LL + s.ViewPort.X1, cy = y + 0LL + s.ViewPort.Y1;
  const auto color = static_cast<uint8_t>(s.Color);
  const platform::SurfaceView& target = c.Target;
  auto plot = [&](long long px, long long py) {
    if (px < area.X1 || px > area.X2 || py < area.Y1 || py > area.Y2) return;
    target.Row(static_cast<int>(py))[px] = color;
  };
  // One octant, mirrored eight ways; each column takes the row nearest to
  // the true circle.
  long long dx = 0, dy = radius, d = 1 - static_cast<long long>(radius);
  while (dx <= dy) {
    plot(cx + dx, cy + dy), plot(cx - dx, cy + dy), plot(cx + dx, cy - dy), plot(cx - dx, cy - dy);
    plot(cx + dy, cy + dx), plot(cx - dy, cy + dx), plot(cx + dy, cy - dx), plot(cx - dy, cy - dx);
    ++dx;
    if (d < 0) {
      d += 2 * dx + 1;
    } else {
      --dy;
      d += 2 * (dx - dy) + 1;
    }
  }
  detail::Touch(c);
}

}  // namespace graph
