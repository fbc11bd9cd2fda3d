#pragma once
// The subcommands of tarchart: headless tools for the game master.  Each
// takes the arguments after its name and gives the exit code: 0 success,
// 1 findings, 2 bad usage or unreadable input.

#include <span>
#include <string_view>

namespace app::commands {

using Command = int (*)(std::span<const char* const> args);

// The subcommand called name, or null.
Command FindCommand(std::string_view name);

int Render(std::span<const char* const> args);
int Stats(std::span<const char* const> args);
int Check(std::span<const char* const> args);
int Turn(std::span<const char* const> args);
int Demo(std::span<const char* const> args);
int Edit(std::span<const char* const> args);
int Diff(std::span<const char* const> args);
int Chronicle(std::span<const char* const> args);

}  // namespace app::commands
