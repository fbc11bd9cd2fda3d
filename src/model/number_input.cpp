/*
 * Parses typed text in one pass, from blanks through sign and base mark to digits, and writes
 * value only once the whole text has been accepted.
 */
#include "model/number_input.h"

#include <limits>

namespace model {

namespace {

int DigitValue(char c, int base) {
  int d = -1;
  if (c >= '0' && c <= '9') d = c - '0';
  if (base == 16 && c >= 'a' && c <= 'f') d = c - 'a' + 10;
  if (base == 16 && c >= 'A' && c <= 'F') d = c - 'A' + 10;
  return d < base ? d : -1;
}

}  // namespace

bool ReadWholeNumber(std::string_view text, long& value) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  int base = 10;
  if (i < text.size() && text[i] == '$') {
    base = 16;
    ++i;
  }
  if (i == text.size()) return false;
  // Accumulated as a negative number so that the lowest long still fits.
  long result = 0;
  constexpr long lowest = std::numeric_limits<long>::min();
  for (; i < text.size(); ++i) {
    int d = DigitValue(text[i], base);
    if (d < 0) return false;
    // Division truncates toward zero, which lands exactly on the limit for these negative numbers:
    // with a 32-bit long, -214748364 may still take the digit 8 but not 9.
    if (result < (lowest + d) / base) return false;
    result = result * base - d;
  }
  // The lowest long has no positive counterpart, so negating it would overflow.
  if (!negative && result == lowest) return false;
  value = negative ? result : -result;
  return true;
}

}  // namespace model
