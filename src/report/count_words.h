#pragma once
// A count with its noun, singular for one: "1 Kleinfeld", "2 Kleinfelder".
// Every text a turn writes counts through it, so that none says "1 Orte".

#include <cstdint>
#include <string>
#include <string_view>

namespace report {

std::string Counted(int64_t n, std::string_view one, std::string_view many);

}  // namespace report
