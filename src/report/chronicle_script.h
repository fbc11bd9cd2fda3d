#pragma once
// The chronicle page's script, kept whole in a source file of its own: a
// slider and keys over the turns' sections, one shown at a time.

#include <string_view>

namespace report {

std::string_view ChronicleScript();

}  // namespace report
