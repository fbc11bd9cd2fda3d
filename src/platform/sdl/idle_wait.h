#pragma once
// How long an empty poll may wait for the next event.  The modes poll in
// loops that never wait themselves; while the user is at work a poll waits
// a millisecond, and once nothing has come for a while, 100 milliseconds:
// about ten wake-ups a second, a small share of a core.  The wait ends
// as soon as an event arrives, so no key or click comes late; a frame due
// or the cursor's blink shortens it.

#include <cstdint>

namespace platform::sdl {

inline constexpr uint32_t BusyWaitMs = 1;
inline constexpr uint32_t IdleWaitMs = 100;
inline constexpr uint32_t IdleAfterMs = 100;

constexpr uint32_t PollWaitMs(uint32_t sinceInputMs) {
  return sinceInputMs < IdleAfterMs ? BusyWaitMs : IdleWaitMs;
}

}  // namespace platform::sdl
