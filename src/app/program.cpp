#include "app/program.h"

#include <csignal>
#include <iostream>
#include <new>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/commands/commands.h"
#include "app/main_menu.h"
#include "model/world.h"
#include "platform/files.h"
#include "platform/machine.h"
#include "platform/script/script.h"
#include "platform/script/script_runner.h"
#include "platform/sdl/sdl_window.h"
#include "shell/run_error.h"

namespace app {

namespace {

constexpr std::string_view Usage =
    "Usage: tarchart [--script FILE]\n"
    "       tarchart COMMAND ARGUMENTS (see tarchart COMMAND --help)\n"
    "The map editor of TARVOLAN.  Without arguments it opens its window.\n"
    "\n"
    "  --script FILE  run without a window, taking keys and mouse from FILE\n"
    "  --help         show this help and exit\n"
    "  --version      show the version and exit\n"
    "\n"
    "Commands, which never open a window:\n"
    "  render MAP -o FILE.png  the whole world as one picture\n"
    "  stats MAP               what each empire holds\n"
    "  check MAP               faults of a map that loads\n"
    "  turn MAP [--previous DIR] --out DIR\n"
    "                          every empire's player map of a turn\n"
    "  edit MAP --commands FILE -o OUT.map\n"
    "                          the editors' changes from a file of commands\n"
    "  diff OLD.map NEW.map    what differs between two maps\n"
    "  demo OUT.map            a generated world to try the program on\n"
    "\n"
    "The environment variable BGIPATH names a directory of replacement fonts.\n";

// Scripts must repeat exactly, random place numbers included.
constexpr uint64_t ScriptSeed = 1;

// The backend stays the caller's and must outlive the call. It is installed for the menu alone and
// taken out again after a normal return as well as after an ExitRequest, whose code becomes the
// result.
int RunMenu(platform::Backend& backend) {
  platform::SetBackend(&backend);
  int code = 0;
  try {
    // Declared inside the outer try, so that the world is destroyed while the backend is still
    // installed, even when an ExitRequest unwinds the menu.
    model::World world;
    try {
      RunMainMenu(world);
    } catch (const std::bad_alloc&) {
      shell::RunError(203, "the heap");  // reports, then ends the program with 203
    }
  } catch (const platform::ExitRequest& request) {
    code = request.Code;
  }
  platform::SetBackend(nullptr);
  return code;
}

int RunWindow() {
  std::string error;
  auto window = platform::sdl::OpenWindow(error);
  if (!window) {
    std::cerr << "tarchart: cannot open the window: " << error << '\n';
    return 1;
  }
  platform::SeedRandom(std::random_device{}());
  return RunMenu(*window);
}

int RunScript(const std::string& path) {
  // Far beyond any script a hand or a test writes.
  constexpr std::size_t Largest = std::size_t{1} << 30;
  std::vector<uint8_t> bytes;
  const platform::WholeFile file = platform::ReadWholeFile(path, Largest, "a script", bytes);
  if (!file.Read()) {
    std::cerr << "tarchart: " << path << ": " << file.Why << '\n';
    return 2;
  }
  const std::string text(bytes.begin(), bytes.end());
  auto parsed = platform::script::ParseScript(text);
  if (auto* error = std::get_if<platform::script::ParseError>(&parsed)) {
    std::cerr << "tarchart: " << path << ':' << error->Line << ": " << error->Message << '\n';
    return 2;
  }
  platform::SeedRandom(ScriptSeed);
  platform::script::ScriptRunner runner(std::get<std::vector<platform::script::Step>>(parsed), path,
                                        platform::TheMachine(), std::cerr);
  return runner.Finish(RunMenu(runner));
}

}  // namespace

int RunProgram(std::span<const char* const> args) {
  // A write beyond the file-size limit is a failed save (EFBIG), not the
  // end of the program and of every unsaved edit.
  std::signal(SIGXFSZ, SIG_IGN);
  if (args.empty()) return RunWindow();
  std::string_view first = args[0];
  if (commands::Command command = commands::FindCommand(first)) {
    // A picture of a large world at a large zoom step needs hundreds of
    // megabytes: without them the command fails with its line, as a failed
    // write does, instead of aborting.
    int code;
    try {
      code = command(args.subspan(1));
    } catch (const std::bad_alloc&) {
      std::cerr << "tarchart: " << first << ": not enough memory\n";
      return 2;
    }
    // Figures that never reached their file (a full disk) are no success.
    if (!std::cout.flush()) {
      std::cerr << "tarchart: " << first << ": the standard output cannot be written\n";
      return 2;
    }
    return code;
  }
  std::size_t expected = first == "--script" ? 2 : 1;
  if (args.size() == expected) {
    if (first == "--help") {
      std::cout << Usage;
      return 0;
    }
    if (first == "--version") {
      std::cout << "tarchart " << TARCHART_VERSION << '\n';
      return 0;
    }
    if (first == "--script") return RunScript(args[1]);
  }
  if (first == "--script" && args.size() == 1) {
    std::cerr << "tarchart: --script needs a file name\n";
    return 2;
  }
  bool known = first == "--help" || first == "--version" || first == "--script";
  std::string_view wrong = known ? args[expected] : first;
  std::cerr << "tarchart: unknown argument \"" << wrong << "\" (see tarchart --help)\n";
  return 2;
}

}  // namespace app
