// A replacement stroked font on any text: the graphics library either passes
// over it or takes it.  A face it takes writes every character at small,
// middle and the largest size, anchored anywhere on the screen, without
// drawing outside the screen; one it passes over leaves the program's own
// face in use, which every other test writes with.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "graph/graph.h"
#include "graph/graph_text.h"
#include "graph/hershey_font.h"
#include "support/scratch_dir.h"

namespace {

std::string EveryCharacter() {
  std::string text;
  for (int c = 1; c < 256; ++c) text += static_cast<char>(c);
  return text;
}

// The width of every character at the largest size with the faces found in
// dir (the program's own where dir holds none).
int WidthOfEveryCharacter(const std::string& dir, const std::string& text) {
  graph::InitGraph(graph::VGA, graph::VGAHi, dir);
  graph::SetTextStyle(graph::TriplexFont, graph::HorizDir, 10);
  const int width = graph::TextWidth(text);
  graph::CloseGraph();
  return width;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  // The font lies in a folder of its own, removed when the fuzzer ends.
  static const testing_support::ScratchDir scratch, empty;
  static const std::string text = EveryCharacter();
  static const std::string file = scratch / graph::detail::TriplexFile;
  static const int ownWidth = WidthOfEveryCharacter(empty.Path().string(), text);
  fuzz::WriteInput(file, data, size);

  const std::string_view input(reinterpret_cast<const char*>(data), size);
  if (!graph::hershey::ParseJhf(input)) {
    fuzz::Require(WidthOfEveryCharacter(scratch.Path().string(), text) == ownWidth,
                  "a face the reader refuses leaves the program's own in use");
    return 0;
  }
  graph::InitGraph(graph::VGA, graph::VGAHi, scratch.Path().string());
  struct Writing {
    int Size, Justify, X, Y;
  };
  for (const Writing& w : {Writing{1, graph::LeftText, 320, 240},
                           {10, graph::CenterText, 0, 0},
                           {4, graph::RightText, 639, 479},
                           {10, graph::LeftText, -300, 600}}) {
    graph::SetTextStyle(graph::TriplexFont, graph::HorizDir, w.Size);
    graph::SetTextJustify(w.Justify, w.Justify);
    graph::OutTextXY(w.X, w.Y, text);
    graph::TextWidth(text);
    graph::TextHeight(text);
  }
  graph::CloseGraph();
  return 0;
}
