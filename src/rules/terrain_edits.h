#pragma once
// The changes the editors make to the world, one small hex at a time:
// painting a terrain, the waste-land mark, places, mines, walls, roads,
// rivers and owners.  They change the world only; which small hexes have to
// be redrawn is told to the caller through a Redraw hook, in the order in
// which the editor redraws them.  Given a journal, each notes every record
// in it just before writing it, for undo.

#include <cstdint>
#include <functional>

#include "model/world.h"

namespace rules {

class Journal;

// Called for a small hex whose look has changed; may be empty.
using Redraw = std::function<void(const model::HexRef&)>;

// The neighbour of h in direction dir (0..5).
model::HexRef Neighbour(const model::World& w, const model::HexRef& h, int dir);

// Paints terrain code on h alone: the place on it is freed, its mine, walls,
// roads, rivers and owner go.
void PaintHex(model::World& w, const model::HexRef& h, uint8_t code, Journal* journal = nullptr);

// Removes the road and the river that the neighbour of h in direction dir
// has on their shared side, and gives that neighbour.  Its wall stays: a
// wall belongs to the hex it was put on.
model::HexRef CutSharedSide(model::World& w, const model::HexRef& h, int dir,
                            Journal* journal = nullptr);

// A terrain click: PaintHex, then the roads and rivers of all six neighbours
// cut on the shared sides.  Redraws the neighbours in direction order, then h.
void PaintTerrain(model::World& w, const model::HexRef& h, uint8_t code, const Redraw& redraw = {},
                  Journal* journal = nullptr);

// Sets the waste-land mark on land; false on sea (nothing changed).
bool SetWasteLand(model::World& w, const model::HexRef& h, Journal* journal = nullptr);

// Takes the waste-land mark away; false when h has none.
bool ClearWasteLand(model::World& w, const model::HexRef& h, Journal* journal = nullptr);

// A free number for a new place: drawn at random from 1..998 until it names
// a free entry; 0 when every one of them is taken.
uint16_t DrawFreePlaceNumber(const model::World& w);

// Makes a new place of the given kind with the free number n on land small
// hex h, which has none: it keeps the small hex's mine and takes its owner,
// and its name is empty.
void CreatePlace(model::World& w, const model::HexRef& h, uint8_t kind, uint16_t n,
                 Journal* journal = nullptr);

enum class PlaceClick { Refused, Retyped, Created };
// Places of the given kind (1..6) on land.  A small hex with a place gets
// the new kind, nothing else changes.  A small hex without one gets a new
// place that keeps its mine and takes its owner; its number goes to number
// and its name is left empty for the caller to ask.  Refused on sea and
// when no number is free.
PlaceClick SetPlace(model::World& w, const model::HexRef& h, uint8_t kind, uint16_t& number,
                    Journal* journal = nullptr);

// Sets the mine code (1..6) on land, keeping the place; false on sea.
bool SetMine(model::World& w, const model::HexRef& h, uint8_t mine, Journal* journal = nullptr);

// Adds a wall on side (0..5) of a land hex; its neighbour is not touched.
// False on sea.
bool AddWall(model::World& w, const model::HexRef& h, int side, Journal* journal = nullptr);

// Makes owner (a blank or A..Z) the owner of a land small hex (by its land
// kind) and of the place on it; false on sea (nothing changed).
bool SetOwner(model::World& w, const model::HexRef& h, char owner, Journal* journal = nullptr);

// Takes the wall on side (0..5) of h away; its neighbour is not touched.
void RemoveWall(model::World& w, const model::HexRef& h, int side, Journal* journal = nullptr);

enum class SideFeature { Road, River };
// Adds a road or river through side (0..5) of h, kept on both small hexes
// of the side; only between two land hexes.  The neighbour goes to other.
bool AddSideFeature(model::World& w, const model::HexRef& h, int side, SideFeature f,
                    model::HexRef& other, Journal* journal = nullptr);

// Takes a road or river through side (0..5) of h away from both small hexes
// of the side.  The neighbour goes to other.
void RemoveSideFeature(model::World& w, const model::HexRef& h, int side, SideFeature f,
                       model::HexRef& other, Journal* journal = nullptr);

}  // namespace rules
