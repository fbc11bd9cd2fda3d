#pragma once
// The machine the program runs on: its text screen, graphics screen,
// keyboard and mouse, and the backend that connects them to the world.

#include <cstdint>

#include "platform/backend.h"
#include "platform/framebuffer.h"
#include "platform/key_queue.h"
#include "platform/mouse_driver.h"
#include "platform/random.h"
#include "platform/text_screen.h"

namespace platform {

enum class Screen { Text, Graphics };

// Closing the window.  While the program takes the request (a mode that
// may hold unsaved work), it is only noted, for the program to ask first.
struct CloseRequest {
  bool Taken = false;
  bool Pending = false;
};

struct Machine {
  TextScreen Text;
  FrameBuffer Graphics;
  Screen Active = Screen::Text;
  KeyQueue Keys;
  MouseDriver Mouse;
  CloseRequest Close;
};

Machine& TheMachine();

// The backend in use.  Without one (unit tests) polls do nothing and a wait
// for input that cannot come ends the program with exit code 3.
void SetBackend(Backend* backend);
Backend& TheBackend();

inline void Poll(Query q) {
  TheBackend().Poll(q);
}

// Thrown to end the program with an exit code; the entry point catches it,
// so that every owner cleans up on the way out.
struct ExitRequest {
  int Code;
};
[[noreturn]] void Exit(int code);

// The window's close request: noted when the program takes it, else the
// program ends at once with exit code 0, as the menu's "9" ends it.
void RequestClose(Machine& m);

// Uniform pseudo-random integer 0..n-1 (0 for n = 0), from the program's
// own generator (platform/random.h); SeedRandom starts its sequence anew.
// Unseeded, it starts from StartingSeed.
constexpr uint64_t StartingSeed = 1;
uint32_t Random(uint32_t n);
void SeedRandom(uint64_t seed);
// The generator as it stands, and putting it back: what draws random
// numbers for its looks alone (the legend's samples) leaves the numbers that
// come after it as they were.
SplitMix64 RandomState();
void SetRandomState(const SplitMix64& state);

}  // namespace platform
