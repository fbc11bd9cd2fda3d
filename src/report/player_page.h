#pragma once
// L.html: a player's whole report in one page that opens anywhere, offline.
// Without script it shows the picture and every table and prints well; its
// script draws the map as vectors from the page's data (the same look as
// the picture), opens on the player's own land, pans and zooms where he
// looks, shows a small hex's details beside the map (over its bottom edge
// on a phone), outlines what changed, finds places and measures distances
// round the world.

#include <cstdint>
#include <span>
#include <string>

#include "render/map_vectors.h"
#include "report/player_report.h"

namespace report {

// "TARVOLAN – Zug 3 – Reich A" (UTF-8), without the turn when it is 0.
std::string ReportTitle(const std::string& game, int turn, char kennung);

// The page for report r, its picture png (none when empty) and the map of
// that picture as vectors.
std::string PlayerPage(const PlayerReport& r, std::span<const uint8_t> png,
                       const render::MapVectors& map);

// The page's data for its script: the map and what the details of a small
// hex need, in a JSON object.
std::string PlayerPageData(const PlayerReport& r, const render::MapVectors& map);

// The change list as HTML: each line of text, every position in it
// ("GX/GY:N" or "GX/GY") a link to the map that the script follows.
std::string LinkedChanges(const std::string& text);

}  // namespace report
