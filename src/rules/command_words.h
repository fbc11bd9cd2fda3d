#pragma once
// The words of the game master's text files (sightings, edit commands):
// blanks and tabs between words, positions written GX/GY:N for a small hex
// and GX/GY for a great hex, empire letters with lower case taken as upper.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/world.h"

namespace rules {

// The words of a line, blanks and tabs between them.
std::vector<std::string_view> Words(std::string_view line);

// A whole number lo..hi written as plain digits, or nothing.
std::optional<int> WholeNumber(std::string_view text, int lo, int hi);

// "GX/GY:N" inside world w into at, or a reason.
std::string ParsePosition(std::string_view text, const model::World& w, model::HexRef& at);
// "GX/GY" inside world w into at (GH 0), or a reason.
std::string ParseGreatHex(std::string_view text, const model::World& w, model::HexRef& at);

// "GX/GY:N", as the parsers read it.
using model::PositionText;

// An empire letter A..Z, a..z taken as A..Z, or nothing.
std::optional<char> EmpireLetter(std::string_view text);

}  // namespace rules
