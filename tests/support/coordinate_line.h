#pragma once
// The coordinate line (480, 70)-(639, 95) as the program draws it with only
// the given rows of text, each centred on x 560 at its y, in the given font
// and size: the picture a screenshot's strip is compared with.

#include <initializer_list>
#include <string_view>
#include <utility>

#include "graph/graph.h"
#include "shell/graphics.h"
#include "support/screenshot.h"

namespace e2e {

inline screens::Image CoordinateLine(int font, int size,
                                     std::initializer_list<std::pair<int, std::string_view>> rows) {
  shell::InitGraphics();
  graph::SetColor(15);
  graph::SetTextStyle(font, graph::HorizDir, size);
  graph::SetTextJustify(graph::CenterText, graph::CenterText);
  for (auto [y, text] : rows) graph::OutTextXY(560, y, text);
  return screens::CurrentScreen();
}

// One line of a mode's own, as ShowNotice writes it.
inline screens::Image Notice(std::string_view text) {
  return CoordinateLine(graph::TriplexFont, 1, {{80, text}});
}

// Whether a screenshot's coordinate line is the picture expected; empty
// when it is, else the first pixel that differs.
inline std::string LineDiffers(const screens::Image& expected, const screens::Image& shot) {
  return screens::FirstDifference(expected, shot, 480, 70, 639, 95);
}

}  // namespace e2e
