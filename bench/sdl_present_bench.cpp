// One frame of the window as it is presented: the screen's colour numbers
// turned into a texture's pixels, the texture copied scaled into the window
// with the software renderer, and the frame shown; with a texture that has
// alpha and with one that has none.  Runs on SDL's dummy video driver, whose
// window surface is XRGB8888 like an X server's at depth 24.

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <array>
#include <cstdint>
#include <vector>

namespace {

void PresentFrame(benchmark::State& state, uint32_t format) {
  const int scale = static_cast<int>(state.range(0));
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    state.SkipWithError(SDL_GetError());
    return;
  }
  SDL_Window* window = SDL_CreateWindow("bench", 0, 0, 640 * scale, 480 * scale, 0);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
  SDL_Texture* texture =
      renderer ? SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STREAMING, 640, 480)
               : nullptr;
  if (!texture) {
    state.SkipWithError(SDL_GetError());
    return;
  }
  std::vector<uint8_t> screen(640 * 480);
  for (std::size_t i = 0; i < screen.size(); ++i)
    screen[i] = static_cast<uint8_t>(i * 7 / 640 % 16);
  std::array<uint32_t, 16> colours;
  for (uint32_t i = 0; i < 16; ++i) colours[i] = 0xFF000000u | i * 0x0F0F0F;
  std::vector<uint32_t> pixels(screen.size());
  for (auto _ : state) {
    for (std::size_t i = 0; i < screen.size(); ++i) pixels[i] = colours[screen[i]];
    SDL_UpdateTexture(texture, nullptr, pixels.data(), 640 * 4);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_FRect target{0, 0, 640.0f * scale, 480.0f * scale};
    SDL_RenderCopyF(renderer, texture, nullptr, &target);
    SDL_RenderPresent(renderer);
  }
  SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void PresentArgb(benchmark::State& state) {
  PresentFrame(state, SDL_PIXELFORMAT_ARGB8888);
}
void PresentXrgb(benchmark::State& state) {
  PresentFrame(state, SDL_PIXELFORMAT_XRGB8888);
}

BENCHMARK(PresentArgb)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(PresentXrgb)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
