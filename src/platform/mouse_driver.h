#pragma once
// The mouse driver's state: pointer position in screen pixels, the buttons
// held, and the show/hide counter (the pointer shows only when every hide has
// been answered by a show).

#include <algorithm>
#include <cstdint>

namespace platform {

struct MouseDriver {
  static constexpr uint16_t Left = 1, Right = 2, Middle = 4;
  int X = 320;
  int Y = 240;
  uint16_t Buttons = 0;
  int ShowCount = -1;  // pointer visible when 0
  // Counts resets, so that a backend with a real pointer can put the
  // driver's pointer where the real one is.
  unsigned Resets = 0;

  void Reset() {
    X = 320;
    Y = 240;
    ShowCount = -1;
    ++Resets;
  }
  void Show() { ShowCount = std::min(ShowCount + 1, 0); }
  void Hide() { --ShowCount; }
  bool Visible() const { return ShowCount == 0; }
  void MoveTo(int x, int y) {
    X = std::clamp(x, 0, 639);
    Y = std::clamp(y, 0, 479);
  }
};

}  // namespace platform
