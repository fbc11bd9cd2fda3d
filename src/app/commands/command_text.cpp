/*
 * Reads a whole command text into memory, from standard input for "-" and otherwise from a file,
 * under one size limit. Either way a failure is told here, so the caller only has to stop.
 */
#include "app/commands/command_text.h"

#include <iostream>
#include <vector>

#include "app/commands/arguments.h"
#include "platform/files.h"

namespace app::commands {

namespace {

// Far beyond a turn's commands for the largest world.
constexpr std::size_t Limit = std::size_t{64} << 20;

}  // namespace

std::optional<std::string> ReadCommandText(const std::string& name) {
  if (name == "-") {
    std::string text;
    char buffer[65536];
    // A short last read fails but still leaves gcount above 0, so its bytes are kept: of 70000
    // bytes the second pass appends 4464.
    while (std::cin.read(buffer, sizeof buffer) || std::cin.gcount() > 0) {
      text.append(buffer, static_cast<std::size_t>(std::cin.gcount()));
      if (text.size() > Limit) break;
    }
    if (text.size() > Limit) {
      FileError("-", "is larger than " + std::to_string(Limit >> 20) +
                         " MiB, too large for a command file");
      return std::nullopt;
    }
    return text;
  }
  std::vector<uint8_t> bytes;
  const platform::WholeFile file = platform::ReadWholeFile(name, Limit, "a command file", bytes);
  if (!file.Read()) {
    FileError(name, file.Why);
    return std::nullopt;
  }
  return std::string(bytes.begin(), bytes.end());
}

}  // namespace app::commands
