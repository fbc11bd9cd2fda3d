#pragma once
// The keyboard as the PC delivered it: a queue of bytes, a character or 0
// followed by the scan code of a key without a character.

#include <cstdint>
#include <deque>

namespace platform {

namespace scan {
constexpr uint8_t Home = 71, Up = 72, PgUp = 73, Left = 75, Right = 77, End = 79, Down = 80,
                  PgDn = 81, Ins = 82, Del = 83, F1 = 59, F10 = 68;
}

class KeyQueue {
 public:
  void Push(uint8_t b) { bytes_.push_back(b); }
  // A key without a character: 0, then its scan code.
  void PushExtended(uint8_t scan) {
    bytes_.push_back(0);
    bytes_.push_back(scan);
  }
  bool Empty() const { return bytes_.empty(); }
  // The byte Pop would give, left in the queue; the queue must not be empty.
  uint8_t Front() const { return bytes_.front(); }
  uint8_t Pop() {
    uint8_t b = bytes_.front();
    bytes_.pop_front();
    return b;
  }
  void Clear() { bytes_.clear(); }

 private:
  std::deque<uint8_t> bytes_;
};

}  // namespace platform
