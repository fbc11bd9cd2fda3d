/*
 * Sorts a command's words into options and positional names by the option table it passes in, and
 * holds what the commands share: parsing values, reading maps, writing output and reporting
 * errors. ParseArguments checks only the form of the words; what a value means is checked
 * afterwards, for instance by ParseZoom on the finished Arguments. Most failures are reported on
 * stderr where they are found, so the caller just passes the empty result on. ParseNumber and
 * ParseEmpire print nothing themselves and leave the message to their caller.
 */
#include "app/commands/arguments.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <iostream>

#include "geometry/hex_layout.h"
#include "model/map_image.h"
#include "platform/files.h"
#include "rules/command_words.h"

namespace app::commands {

namespace {

const OptionSpec* Find(std::span<const OptionSpec> options, std::string_view name) {
  for (const OptionSpec& o : options)
    if (o.Name == name) return &o;
  return nullptr;
}

}  // namespace

// Words are taken from left to right and the first fault ends the parse. "--help" returns at once,
// before the positional names are counted, so a caller must look at Help before it uses
// Positional.
std::optional<Arguments> ParseArguments(const CommandLine& line,
                                        std::span<const char* const> args) {
  const std::string_view command = line.Command;
  const std::span<const OptionSpec> options = line.Options;
  const std::size_t positionalCount = line.PositionalCount;
  Arguments out;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string_view arg = args[i];
    if (arg == "--help") {
      std::cout << line.Help;
      out.Help = true;
      return out;
    }
    // "-o" is the one short option, the output file, also as "-o=FILE"; a
    // lone "-" is a name.
    std::string expanded;
    // "-o=a.png" becomes "--output=a.png". The string is declared outside this block because arg
    // goes on viewing it.
    if (arg == "-o" || arg.starts_with("-o=")) {
      expanded = "--output" + std::string(arg.substr(2));
      arg = expanded;
    }
    if (arg.size() < 2 || arg[0] != '-') {
      out.Positional.emplace_back(arg);
      continue;
    }
    std::string_view name = arg, value;
    // Only the first "=" splits, so a value may itself contain one.
    const std::size_t equals = arg.find('=');
    const bool inlineValue = equals != std::string_view::npos;
    if (inlineValue) {
      name = arg.substr(0, equals);
      value = arg.substr(equals + 1);
    }
    // Messages name the option as it was typed ("-o", not "--output").
    const std::string_view typedArg = args[i];
    const std::string typed(typedArg.substr(0, typedArg.find('=')));
    const OptionSpec* spec = Find(options, name);
    if (!spec) {
      UsageError(command, "unknown option " + typed);
      return std::nullopt;
    }
    // Asked by the table's name, so "-o a --output b" also counts as twice.
    if (out.Has(spec->Name) && !spec->Repeatable) {
      UsageError(command, typed + " is given twice");
      return std::nullopt;
    }
    if (spec->TakesValue && !inlineValue) {
      if (i + 1 == args.size()) {
        UsageError(command, typed + " needs a value");
        return std::nullopt;
      }
      // The next word is the value whatever it looks like, even "--help"; moving i on keeps the
      // loop from reading it again.
      value = args[++i];
    } else if (!spec->TakesValue && inlineValue) {
      UsageError(command, typed + " takes no value");
      return std::nullopt;
    }
    // An empty value names no file, letter or number.
    if (spec->TakesValue && value.empty()) {
      UsageError(command, typed + " needs a value");
      return std::nullopt;
    }
    out.Options.emplace(spec->Name, value);
    if (spec->Repeatable) out.Values[std::string(spec->Name)].emplace_back(value);
  }
  // With a count of 1 and the names "a b", the message quotes Positional[1], "b".
  if (out.Positional.size() < positionalCount ||
      (out.Positional.size() > positionalCount && !line.OrMore)) {
    UsageError(command, out.Positional.size() < positionalCount
                            ? "a file name is missing"
                            : "unexpected argument \"" + out.Positional[positionalCount] + "\"");
    return std::nullopt;
  }
  return out;
}

int UsageError(std::string_view command, const std::string& reason) {
  std::cerr << "tarchart: " << command << ": " << reason << " (see tarchart " << command
            << " --help)\n";
  return BadUsage;
}

int FileError(const std::string& file, const std::string& reason) {
  std::cerr << "tarchart: " << file << ": " << reason << '\n';
  return BadUsage;
}

// The whole text must be digits: "3x" stops before the end, and a number too large for int sets
// ec. Signs are refused first, since from_chars would accept "-0".
std::optional<int> ParseNumber(std::string_view text, int lo, int hi) {
  int n = 0;
  const char* end = text.data() + text.size();
  if (text.empty() || text[0] == '-' || text[0] == '+') return std::nullopt;
  auto [ptr, ec] = std::from_chars(text.data(), end, n);
  if (ec != std::errc{} || ptr != end || n < lo || n > hi) return std::nullopt;
  return n;
}

std::optional<std::size_t> ParseZoom(const Arguments& a, std::string_view command) {
  const int steps = static_cast<int>(geometry::HexSize.size());
  const auto step = ParseNumber(a.Get("--zoom", std::to_string(DefaultZoomStep)), 1, steps);
  if (!step) {
    UsageError(command, "--zoom must be a zoom step 1.." + std::to_string(steps) +
                            ", as the zoom bar numbers them");
    return std::nullopt;
  }
  // Typed steps count from 1 but HexSize from 0, so "--zoom 3" gives index 2.
  return static_cast<std::size_t>(*step - 1);
}

std::optional<char> ParseEmpire(std::string_view text) {
  return rules::EmpireLetter(text);
}

std::optional<model::World> ReadMap(const std::string& file) {
  model::World w;
  std::string reason;
  if (model::ReadMapFile(file, w, reason)) return w;
  FileError(file, reason);
  return std::nullopt;
}

bool WriteOutput(const std::string& file, const std::vector<uint8_t>& bytes) {
  if (platform::WriteFileAtomically(file, bytes)) return true;
  // errno still belongs to the failed write here; a call put in between could change it.
  FileError(file, "cannot be written: " + platform::WriteErrorText(errno));
  return false;
}

bool IsPngName(std::string_view name) {
  constexpr std::string_view Suffix = ".png";
  if (name.size() < Suffix.size()) return false;
  const std::string_view end = name.substr(name.size() - Suffix.size());
  // tolower needs an unsigned char value, as a negative char is undefined there.
  for (std::size_t i = 0; i < Suffix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(end[i])) != Suffix[i]) return false;
  return true;
}

}  // namespace app::commands
