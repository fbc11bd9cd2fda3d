#pragma once
// The text of a command file for a subcommand: a file, or "-" for the
// standard input.

#include <optional>
#include <string>

namespace app::commands {

// The whole text; on failure says why ("tarchart: FILE: reason") and gives
// nothing.
std::optional<std::string> ReadCommandText(const std::string& name);

}  // namespace app::commands
