#pragma once
// L.html: a player's whole report in one page that opens anywhere, offline.
// Without script it shows the picture and every table and prints well; its
// script adds the details of a small hex clicked on the picture, zooming,
// and the jump from a table row to its small hex.

#include <cstdint>
#include <span>
#include <string>

#include "report/player_report.h"

namespace report {

// "TARVOLAN – Zug 3 – Reich A" (UTF-8), without the turn when it is 0.
std::string ReportTitle(const std::string& game, int turn, char kennung);

// The page for report r, its picture png (none when empty) and its JSON
// twin json (ReportJson), which the page carries inside itself.
std::string PlayerPage(const PlayerReport& r, std::span<const uint8_t> png,
                       const std::string& json);

}  // namespace report
