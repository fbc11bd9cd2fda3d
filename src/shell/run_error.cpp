#include "shell/run_error.h"

#include <cstdio>
#include <string>

#include "platform/machine.h"
#include "shell/console.h"

namespace shell {

void RunError(int number, std::string_view where) {
  std::string report =
      "Runtime error " + std::to_string(number) + " at " + std::string(where) + ".";
  // The report belongs on the text screen even when a graphical mode failed.
  platform::TheMachine().Active = platform::Screen::Text;
  if (console::WhereX() != 1) console::WriteLn();
  console::Write(report);
  console::WriteLn();
  std::fprintf(stderr, "%s\n", report.c_str());
  platform::Exit(number);
}

}  // namespace shell
