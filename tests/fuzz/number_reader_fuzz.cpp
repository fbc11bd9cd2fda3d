// The reader of typed whole numbers against the rule it keeps: blanks, an
// optional sign, decimal digits or "$" and hex digits, nothing after, and a
// value that fits a long.  Every number it reads reads back from its decimal
// form.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "model/number_input.h"

namespace {

int Digit(char c, int base) {
  if (c >= '0' && c <= '9') return c - '0' < base ? c - '0' : -1;
  if (base == 16 && c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (base == 16 && c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The rule, worked out in a wider type.
std::optional<long> Expected(std::string_view text) {
  std::size_t i = text.find_first_not_of(' ');
  if (i == std::string_view::npos) return std::nullopt;
  bool negative = false;
  if (text[i] == '+' || text[i] == '-') negative = text[i++] == '-';
  int base = 10;
  if (i < text.size() && text[i] == '$') {
    base = 16;
    ++i;
  }
  if (i == text.size()) return std::nullopt;
  constexpr __int128 limit = static_cast<__int128>(std::numeric_limits<long>::max()) + 1;
  __int128 magnitude = 0;
  for (; i < text.size(); ++i) {
    const int d = Digit(text[i], base);
    if (d < 0) return std::nullopt;
    magnitude = magnitude * base + d;
    if (magnitude > limit) return std::nullopt;
  }
  const __int128 value = negative ? -magnitude : magnitude;
  if (value > std::numeric_limits<long>::max()) return std::nullopt;
  return static_cast<long>(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using fuzz::Require;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  long value = 12345;
  const bool read = model::ReadWholeNumber(text, value);
  const std::optional<long> expected = Expected(text);
  Require(read == expected.has_value(), "a number is read exactly when the rule allows it");
  if (!read) {
    Require(value == 12345, "a refused answer leaves the value alone");
    return 0;
  }
  Require(value == *expected, "the value read is the value typed");
  long again = 0;
  Require(model::ReadWholeNumber(std::to_string(value), again) && again == value,
          "a number read back from its decimal form is the same");
  return 0;
}
