#pragma once
// Why a command gave up or a name was refused, in one German line of the
// text screen (code page 437): "  w.map: Datei nicht gefunden".  A command
// that returns to the menu leaves its line for the menu to show under
// itself until the next key.

#include <string>
#include <string_view>

#include "platform/files.h"

namespace modes {

// The line the menu shows when it comes back; the last one told counts.
void TellAtMenu(std::string line);
// The line, once; empty when nothing was told.
std::string TakeMenuNotice();

// "  what: why", cut at the front of what to fit one row.
std::string Refusal(std::string_view what, std::string_view why);

// Why a file could not be read (not Read).
std::string_view ReadRefusal(platform::ReadResult result);
// Why nothing may be written under a name, from the errno of a refused
// write.
std::string_view WriteRefusal(int error);

}  // namespace modes
