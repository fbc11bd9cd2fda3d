#pragma once
// The game master's page's script, kept whole in a source file of its own:
// the table of empires sorts by any column, and the political map switches
// between fitted to the window and its full size.

#include <string_view>

namespace report {

std::string_view MasterPageScript();

}  // namespace report
