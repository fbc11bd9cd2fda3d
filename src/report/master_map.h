#pragma once
// The data of the game master's map: the political map's vectors for the
// pages' map viewer, and for each small hex what a click on it tells: its
// terrain, owner, place, mine and sides on the full map, and which empires
// have it explored, in sight and remembered this turn.  Small hexes in the
// viewer's order (its cells column by column, small hexes 1..48).
//
// {"map" (page_map.h), "picture" {"map_left", "map_top"}, "owners" (a
// character per small hex, political.json's), "terrains" (runs of codes),
// "terrain_names" {code: name}, "places" [[small hex, name, kind name,
// owner or ""]], "mines" [[small hex, kind name]], "walls", "roads",
// "rivers" (runs of side bits), "explored", "in_sight", "remembered"
// {letter: a base-64 digit per six small hexes, the first the lowest bit}}

#include <string>
#include <vector>

#include "model/world.h"
#include "rules/game_turn.h"

namespace report {

std::string MasterMapJson(const model::World& full,
                          const std::vector<const rules::EmpireTurn*>& turns, int hexSize);

}  // namespace report
