#pragma once
// The political map's data: its legend, and political.json, what a turn
// folder keeps of the full map for the game's
// chronicle: who owns every small hex, which is land, and the places with
// their owners.  It stays with the game master; no player receives it.
//
// {"turn", "world" {"width", "height"}, "owners" ["…" per row of great
// hexes], "places" [{"number", "kind", "name", "owner", "at"}]}: each row
// holds, great hex by great hex from the left, one character per small hex
// 1..48: the owner's letter, upper case on land and lower case on sea, "."
// for unowned land and "~" for unowned sea.  A place's owner is null when
// it has none, its name UTF-8, "at" its small hex GX/GY:N.

#include <string>
#include <vector>

#include "model/world.h"
#include "render/political_picture.h"

namespace report {

std::string PoliticalJson(int turn, const model::World& w);

// The character of a small hex in the rows of "owners".
char PoliticalMark(const model::HexFeld& h);

// The legend of the political map: every letter that owns a small hex or a
// place, with the small hexes of land and the places it holds as the
// statistics count them; the empires counted on up to `threads` threads.
std::vector<render::EmpireHoldings> PoliticalLegend(const model::World& w, int threads = 1);

}  // namespace report
