// A replacement stroked font on any text: the graphics library either passes
// over it or takes it, and writes every character with it at every size,
// anchored anywhere on the screen, without drawing outside the screen.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "fuzz_check.h"
#include "graph/graph.h"
#include "graph/graph_text.h"
#include "support/scratch_dir.h"

namespace {

std::string EveryCharacter() {
  std::string text;
  for (int c = 1; c < 256; ++c) text += static_cast<char>(c);
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  // The font lies in a folder of its own, removed when the fuzzer ends.
  static const testing_support::ScratchDir scratch;
  static const std::string text = EveryCharacter();
  const std::string file = (scratch.Path() / graph::detail::TriplexFile).string();
  std::FILE* f = std::fopen(file.c_str(), "wb");
  fuzz::Require(f && std::fwrite(data, 1, size, f) == size && std::fclose(f) == 0,
                "the fuzzer can write its file");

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
