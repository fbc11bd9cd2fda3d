#pragma once
// The map window as a mode draws it at a view: the picture a screenshot's
// map window is compared with.

#include <string>

#include "graph/graph.h"
#include "model/world.h"
#include "modes/navigation.h"
#include "render/map_window.h"
#include "shell/graphics.h"
#include "support/screenshot.h"

namespace e2e {

inline screens::Image MapWindowAt(const model::World& w, const modes::MapView& v) {
  shell::InitGraphics();
  graph::SetTextJustify(graph::CenterText, graph::CenterText);
  render::DrawMapWindow(w, v.Size(), v.TX, v.TY, v.Look);
  return screens::CurrentScreen();
}

// Empty when the screenshot's map window is the picture expected, else the
// first pixel that differs.
inline std::string MapWindowDiffers(const screens::Image& expected, const screens::Image& shot) {
  return screens::FirstDifference(expected, shot, 10, 10, 469, 469);
}

}  // namespace e2e
