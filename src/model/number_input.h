#pragma once
// Whole numbers as a user types them.

#include <string_view>

namespace model {

// A whole number as typed: blanks before it, an optional sign, decimal
// digits or "$" and hex digits, nothing after.  False for anything else.
bool ReadWholeNumber(std::string_view text, long& value);

}  // namespace model
