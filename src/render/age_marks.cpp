#include "render/age_marks.h"

#include "graph/graph.h"

namespace render {

namespace {

// A white square framed in black, so that it stands out on every terrain.
void Dot(int x, int y, int side) {
  for (int dy = -1; dy <= side; ++dy)
    for (int dx = -1; dx <= side; ++dx) {
      const bool inside = dx >= 0 && dx < side && dy >= 0 && dy < side;
      graph::PutPixel(x + dx, y + dy, inside ? 15 : 0);
    }
}

}  // namespace

void DrawAgeMark(int hexSize, int x, int y, model::AgeMark mark) {
  if (mark == model::AgeMark::None) return;
  const int side = hexSize >= 16 ? 3 : 2;
  // Below the centre, where the owner letter leaves room.
  const int top = y + hexSize / 4 - side / 2;
  if (mark == model::AgeMark::Ally) {
    Dot(x - side / 2, top, side);
    Dot(x - side / 2 - side - 1, top, side);
    Dot(x - side / 2 + side + 1, top, side);
    Dot(x - side / 2, top - side - 1, side);
    Dot(x - side / 2, top + side + 1, side);
  } else if (mark == model::AgeMark::Recent) {
    Dot(x - side / 2, top, side);
  } else {
    Dot(x - side - 1, top, side);
    Dot(x + 1, top, side);
  }
}

}  // namespace render
