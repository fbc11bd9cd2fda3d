/*
 * Finds the function behind a subcommand's name by exact, case-sensitive comparison with a fixed
 * table. An unlisted name gives null, which the caller must test before calling.
 */
#include "app/commands/commands.h"

namespace app::commands {

Command FindCommand(std::string_view name) {
  struct Entry {
    std::string_view Name;
    Command Run;
  };
  static constexpr Entry Table[] = {{"render", Render}, {"stats", Stats},        {"check", Check},
                                    {"turn", Turn},     {"demo", Demo},          {"edit", Edit},
                                    {"diff", Diff},     {"chronicle", Chronicle}};
  for (const Entry& e : Table)
    if (e.Name == name) return e.Run;
  return nullptr;
}

}  // namespace app::commands
