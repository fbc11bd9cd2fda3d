// The game master's commands on the largest world: the picture of the whole
// world (drawing and PNG encoding apart) and the turn of 26 empires, with
// and without pictures, with the outbox, files written included.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "app/commands/commands.h"
#include "geometry/hex_layout.h"
#include "model/map_image.h"
#include "model/world.h"
#include "platform/files.h"
#include "platform/png_writer.h"
#include "platform/screen_image.h"
#include "render/world_picture.h"
#include "rules/demo_world.h"
#include "rules/visibility.h"
#include "shell/graphics.h"

namespace {

// The generated world of 42 x 27 great hexes, its land shared out among the
// 26 empires great hex by great hex.
const model::World& TurnWorld() {
  static const model::World w = [] {
    model::World world = rules::DemoWorld(1, model::MaxMapXSize, model::MaxMapYSize);
    for (int gx = 1; gx <= world.MapXSize; ++gx)
      for (int gy = 1; gy <= world.MapYSize; ++gy)
        for (int gh = 1; gh <= model::SmallHexes; ++gh) {
          model::HexFeld& h = model::Cell(world, gx, gy, gh);
          if (model::IsLand(h.Terrain)) h.Besitzer = static_cast<char>('A' + (gx * 7 + gy) % 26);
        }
    return world;
  }();
  return w;
}

void SetUp() {
  static const bool once = (shell::InitGraphics(), true);
  benchmark::DoNotOptimize(once);
}

void BM_RenderDraw(benchmark::State& state) {
  SetUp();
  const int size = geometry::HexSize[state.range(0)];
  for (auto _ : state) benchmark::DoNotOptimize(render::WorldPicture(TurnWorld(), size, true));
}
BENCHMARK(BM_RenderDraw)->Arg(0)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);

void BM_RenderEncode(benchmark::State& state) {
  SetUp();
  const platform::IndexedImage image = platform::SurfaceImage(
      render::WorldPicture(TurnWorld(), geometry::HexSize[state.range(0)], true));
  for (auto _ : state) benchmark::DoNotOptimize(platform::EncodePng(image));
  state.counters["pixels"] = static_cast<double>(image.Pixels.size());
}
BENCHMARK(BM_RenderEncode)->Arg(0)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);

// One player's map of the turn: mostly hidden small hexes, hatched.
void BM_PlayerPicture(benchmark::State& state) {
  SetUp();
  model::World working = TurnWorld();
  const rules::PlayerMapState s = rules::StartPlayerMap(
      working, rules::ASichtbarFeld(rules::VisibSize(working.MapXSize, working.MapYSize), 0), 'A');
  const int size = geometry::HexSize[2];
  const bool encode = state.range(0) != 0;
  for (auto _ : state) {
    if (encode)
      benchmark::DoNotOptimize(render::WorldPng(s.Map, size, true));
    else
      benchmark::DoNotOptimize(render::WorldPicture(s.Map, size, true));
  }
}
BENCHMARK(BM_PlayerPicture)->ArgName("encoded")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The whole turn command, map read, files and manifest written, into a fresh
// folder on tmpfs where there is one (so that the disk's speed does not
// count): argument 0 without pictures, else the zoom step + 1 of the
// pictures.
std::string TurnFolder() {
  const std::filesystem::path shm = "/dev/shm";
  std::error_code ec;
  const std::filesystem::path base =
      std::filesystem::is_directory(shm, ec) ? shm : std::filesystem::temp_directory_path();
  std::string folder = (base / "tarchart-bench-XXXXXX").string();
  return mkdtemp(folder.data()) ? folder : std::string();
}

void RunTurn(benchmark::State& state, std::vector<std::string> extra) {
  SetUp();
  const std::string folder = TurnFolder();
  if (folder.empty()) {
    state.SkipWithError("no folder for the files");
    return;
  }
  const std::string map = folder + "/welt.map";
  platform::WriteFileAtomically(map, model::EncodeMap(TurnWorld()));
  std::vector<std::string> words{map, "--out", folder + "/turn"};
  words.insert(words.end(), extra.begin(), extra.end());
  std::vector<const char*> args;
  for (const std::string& w : words) args.push_back(w.c_str());
  // The per-empire lines would bury the figures.
  std::streambuf* const err = std::cerr.rdbuf(nullptr);
  for (auto _ : state) {
    if (app::commands::Turn(args) != 0) state.SkipWithError("the turn failed");
    std::filesystem::remove_all(folder + "/turn");
  }
  std::cerr.rdbuf(err);
  std::filesystem::remove_all(folder);
}

void BM_Turn26(benchmark::State& state) {
  if (state.range(0) == 0)
    RunTurn(state, {"--no-pictures"});
  else
    RunTurn(state, {"--zoom", std::to_string(state.range(0) - 1)});
}
BENCHMARK(BM_Turn26)->Arg(0)->Arg(3)->Unit(benchmark::kMillisecond);

// The same turn at the default zoom with the outbox: a message for each of
// the 26 empires, its page, picture and map attached.
void BM_Turn26Outbox(benchmark::State& state) {
  const std::string folder = TurnFolder();
  std::string list;
  for (char k = 'A'; k <= 'Z'; ++k)
    list += std::string(1, k) + " Spieler " + k + " <" + static_cast<char>(k - 'A' + 'a') +
            "@example.org>\n";
  const std::string players = folder + "/spieler.txt";
  platform::WriteFileAtomically(players, {list.begin(), list.end()});
  RunTurn(state, {"--zoom", "2", "--players", players, "--from", "sl@example.org"});
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_Turn26Outbox)->Unit(benchmark::kMillisecond);

}  // namespace
