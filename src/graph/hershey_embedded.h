#pragma once
// The .jhf texts of the two faces the program carries, generated into the
// build from the Hershey font files at configure time.

#include <string_view>

namespace graph::hershey {

std::string_view EmbeddedTriplex();  // the triplex roman face
std::string_view EmbeddedSimplex();  // the simplex roman face

}  // namespace graph::hershey
