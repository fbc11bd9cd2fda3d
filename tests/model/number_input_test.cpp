/*
 * Pins down which texts ReadWholeNumber takes as a number: leading blanks, then an optional sign,
 * then decimal digits or hexadecimal ones after a dollar sign.
 */
#include "model/number_input.h"

#include <gtest/gtest.h>

namespace model {
namespace {

TEST(ReadWholeNumber, AcceptedForms) {
  // A leading zero does not mean octal, so "042" is 42. The last two entries are the limits of a
  // 64-bit long.
  const std::pair<const char*, long> cases[] = {
      {"12", 12},
      {"   12", 12},
      {"042", 42},
      {"+8", 8},
      {"-3", -3},
      {"$2A", 42},
      {"$2a", 42},
      {"  $1b", 27},
      {"-$10", -16},
      {"0", 0},
      {"298", 298},
      {"9223372036854775807", 9223372036854775807L},
      {"-9223372036854775808", std::numeric_limits<long>::min()},
  };
  for (auto [text, expected] : cases) {
    long value = -12345;
    EXPECT_TRUE(ReadWholeNumber(text, value)) << '"' << text << '"';
    EXPECT_EQ(value, expected) << '"' << text << '"';
  }
}

TEST(ReadWholeNumber, RefusedForms) {
  for (const char* text :
       {"", " ", "12 ", "1 2", "12x", "x12", "$", "-", "+", "$-1", "$G", "1e3", "0x10", "\t12",
        "12\t", "--1", "9223372036854775808", "-9223372036854775809", "99999999999999999999999"}) {
    // A refused text must leave the caller's value untouched.
    long value = 77;
    EXPECT_FALSE(ReadWholeNumber(text, value)) << '"' << text << '"';
    EXPECT_EQ(value, 77) << '"' << text << '"';
  }
}

}  // namespace
}  // namespace model
