/*
 * Draws on the coordinate line with the pointer hidden. AskOnCoordinateLine puts back what it
 * covered, while ShowTwoRows leaves its text standing, so a caller that wants the old content
 * again holds a SavedScreen around it, as the event loop's question does.
 */
#include "modes/coordinate_question.h"

#include "graph/graph.h"
#include "modes/legend.h"
#include "modes/navigation.h"
#include "platform/machine.h"
#include "render/screen_areas.h"
#include "shell/graphics.h"
#include "shell/mouse.h"

namespace modes {

std::optional<std::string> AskOnCoordinateLine(std::string_view prompt, int len) {
  // Must come before the erasing to hold the old content, and lives until the return.
  const SavedScreen saved;
  EraseCoordinateLine();
  mouse::MouseOff();
  graph::SetColor(15);
  graph::SetFillColor(0);
  graph::SetTextStyle(graph::SmallFont, graph::HorizDir, 5);
  graph::SetTextJustify(graph::LeftText, graph::TopText);
  const geometry::Point at = render::CoordinateTextLeft;
  graph::OutTextXY(at.X, at.Y, prompt);
  // The field ends at the screen's edge.
  const platform::CloseRequest& close = platform::TheMachine().Close;
  // The field starts 4 pixels after the prompt, whose width is measured in the font set above, so
  // the style must be set first. The callback only reads the close request, which thus outlasts
  // the question.
  std::optional<std::string> typed =
      shell::GetStringUnless(at.X + graph::TextWidth(prompt) + 4, at.Y, len, graph::GetMaxX(),
                             [&close] { return close.Pending; });
  mouse::MouseOn();
  return typed;
}

void ShowTwoRows(std::string_view first, std::string_view second) {
  EraseCoordinateLine();
  // Two rows: wider than the strip in any font that reads.
  mouse::MouseOff();
  graph::SetColor(15);
  graph::SetTextStyle(graph::SmallFont, graph::HorizDir, 4);
  graph::SetTextJustify(graph::CenterText, graph::CenterText);
  const geometry::Point centre = render::CoordinateTextCentre;
  graph::OutTextXY(centre.X, centre.Y - 5, first);
  graph::OutTextXY(centre.X, centre.Y + 8, second);
  graph::SetTextJustify(graph::CenterText, graph::CenterText);
  mouse::MouseOn();
}

}  // namespace modes
