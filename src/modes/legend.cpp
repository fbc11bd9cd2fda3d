#include "modes/legend.h"

#include <algorithm>
#include <numeric>

#include "graph/graph.h"
#include "graph/graph_state.h"
#include "model/terrain_catalogue.h"
#include "modes/navigation.h"
#include "platform/cp437.h"
#include "platform/machine.h"
#include "render/small_hex.h"
#include "shell/console.h"
#include "shell/graphics.h"
#include "shell/mouse.h"

namespace modes {

namespace {

// Three columns of thirteen items, each a sample hex and its name.
constexpr int Rows = 13;
constexpr int ColumnWidth = 213, RowHeight = 24, FirstRow = 40;
constexpr int SampleSize = 20;
constexpr int KeysTop = FirstRow + Rows * RowHeight + 8, KeyLine = 16;

void DrawItems() {
  // The samples need no place table: their kind stands in the record.
  static const model::World none;
  model::Selection s;
  const int items = std::accumulate(model::TPossib.begin(), model::TPossib.end(), 0);
  for (int i = 0; i < items; ++i) {
    const int x = (i / Rows) * ColumnWidth + 20;
    const int y = FirstRow + (i % Rows) * RowHeight;
    render::DrawSmallHex(none, SampleSize, x, y, model::SampleHex(s), {});
    graph::SetColor(15);
    graph::SetTextStyle(graph::SmallFont, graph::HorizDir, 4);
    graph::SetTextJustify(graph::LeftText, graph::CenterText);
    graph::OutTextXY(x + 18, y, model::GetTString(s.TSwitch, s.Terrain));
    s = model::StepForward(s);
  }
}

}  // namespace

SavedScreen::SavedScreen()
    : pixels_(platform::TheMachine().Graphics.Pixels.begin(),
              platform::TheMachine().Graphics.Pixels.end()),
      settings_(graph::detail::Current()) {}

SavedScreen::~SavedScreen() {
  platform::FrameBuffer& fb = platform::TheMachine().Graphics;
  mouse::MouseOff();
  std::copy(pixels_.begin(), pixels_.end(), fb.Pixels.begin());
  ++fb.Generation;  // shown again by the backend
  graph::detail::Current() = settings_;
  mouse::MouseOn();
}

std::string JumpLegend() {
  return "G : zum Großhex GX/GY springen"_cp.str();
}

void DrawLegend(const std::vector<std::string>& modeKeys) {
  graph::SetViewPort(0, 0, graph::GetMaxX(), graph::GetMaxY(), true);
  graph::ClearDevice();
  graph::SetColor(15);
  graph::SetTextStyle(graph::TriplexFont, graph::HorizDir, 1);
  graph::SetTextJustify(graph::CenterText, graph::CenterText);
  graph::OutTextXY(320, 16, "Legende");
  DrawItems();

  std::vector<std::string> keys = {
      "1 2 3 7 8 9 : verschieben    + - : Maßstab    F1 : Legende    X : Ende"_cp.str()};
  keys.insert(keys.end(), modeKeys.begin(), modeKeys.end());
  keys.push_back("Eine Taste oder ein Klick führt zurück."_cp.str());
  graph::SetColor(15);
  graph::SetTextStyle(graph::SmallFont, graph::HorizDir, 4);
  graph::SetTextJustify(graph::LeftText, graph::TopText);
  for (std::size_t i = 0; i < keys.size(); ++i)
    graph::OutTextXY(20, KeysTop + static_cast<int>(i) * KeyLine, keys[i]);
}

void ShowLegend(const std::vector<std::string>& modeKeys) {
  const SavedScreen saved;
  // The river's sample speckles with random numbers; the place numbers
  // given out later must not depend on a look at the legend.
  const platform::SplitMix64 random = platform::RandomState();
  mouse::MouseOff();
  DrawLegend(modeKeys);
  mouse::MouseOn();
  platform::SetRandomState(random);

  const platform::CloseRequest& close = platform::TheMachine().Close;
  int mx, my;
  while (!TakeClick(mx, my) && !close.Pending) {
    if (console::KeyPressed()) {
      if (console::ReadKey() == 0) console::ReadKey();  // both bytes of a key without a character
      break;
    }
  }
}

}  // namespace modes
