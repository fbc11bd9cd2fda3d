#pragma once
// The cells of the pages' tables, written one way for the player's and the
// game master's page: each cell names its column, so that a narrow screen,
// which shows the rows as cards, can label every figure.

#include <string>
#include <string_view>

namespace report {

// A table cell of html (already escaped) in the column label; a number is
// set right.
std::string Cell(std::string_view label, const std::string& html, bool number = false);

}  // namespace report
