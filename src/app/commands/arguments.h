#pragma once
// The command line of a subcommand: its positional arguments and its
// options ("--name VALUE", "--name=VALUE" or a bare "--flag"), and the one
// form every message of the subcommands takes.

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/world.h"

namespace app::commands {

constexpr int Success = 0, Findings = 1, BadUsage = 2;

struct OptionSpec {
  std::string_view Name;  // with its dashes
  bool TakesValue;
  bool Repeatable = false;  // may be given more than once
};

// What a command takes: its name, its help text, its options and how many
// positional arguments (or at least how many, with OrMore).
struct CommandLine {
  std::string_view Command;
  std::string_view Help;
  std::span<const OptionSpec> Options;
  std::size_t PositionalCount;
  bool OrMore = false;
};

struct Arguments {
  std::vector<std::string> Positional;
  std::map<std::string, std::string, std::less<>> Options;  // a flag holds ""; the first value
  // Every value of a repeatable option, in the order given.
  std::map<std::string, std::vector<std::string>, std::less<>> Values;
  bool Help = false;

  bool Has(std::string_view name) const { return Options.find(name) != Options.end(); }
  // The option's value, or fallback when it is not given.
  std::string Get(std::string_view name, std::string fallback = {}) const {
    auto it = Options.find(name);
    return it == Options.end() ? fallback : it->second;
  }
  std::vector<std::string> All(std::string_view name) const {
    auto it = Values.find(name);
    return it == Values.end() ? std::vector<std::string>{} : it->second;
  }
};

// Parses args; on bad usage says why on stderr and gives nothing.
// "--help" anywhere prints the help on stdout, sets Help and parses no
// further.
std::optional<Arguments> ParseArguments(const CommandLine& line, std::span<const char* const> args);

// "tarchart: COMMAND: reason (see tarchart COMMAND --help)"; gives BadUsage.
int UsageError(std::string_view command, const std::string& reason);
// "tarchart: FILE: reason"; gives BadUsage.
int FileError(const std::string& file, const std::string& reason);

// A whole number lo..hi written as plain digits, or nothing.
std::optional<int> ParseNumber(std::string_view text, int lo, int hi);
// The zoom step a picture is drawn at when --zoom is not given, numbered as
// the zoom bar numbers it.
constexpr int DefaultZoomStep = 3;
// "--zoom N" with N numbered as on the zoom bar, 1..8 (DefaultZoomStep when
// not given), as an index into geometry::HexSize; on a wrong N says why and
// gives nothing.
std::optional<std::size_t> ParseZoom(const Arguments& a, std::string_view command);
// An empire letter, a-z taken as A-Z, or nothing.
std::optional<char> ParseEmpire(std::string_view text);

// A name that ends in ".png", in any case: the one picture format written.
bool IsPngName(std::string_view name);

// Loads and checks a map file as the modes do; on failure says why and gives
// nothing.
std::optional<model::World> ReadMap(const std::string& file);

// Writes bytes through the atomic writer; on failure says why (with the
// system's reason) and gives false.
bool WriteOutput(const std::string& file, const std::vector<uint8_t>& bytes);

}  // namespace app::commands
