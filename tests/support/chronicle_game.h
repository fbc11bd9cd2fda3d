#pragma once
// A game of several turns with conquests, for the chronicle's tests: the
// demo world of 20 x 12 great hexes with empires A..D, in which from the
// second turn on empire A takes every small hex and place of one more
// great hex from B, C or D in turn; in turn 3 empire E appears on a great
// hex of unowned land, in turn 6 A takes all that D holds.

#include <string>
#include <vector>

#include "model/world.h"
#include "rules/demo_world.h"

namespace chronicle_game {

// The great hex that A takes in a turn: the first, column by column, in
// which the victim owns a small hex; none (0/0) when it owns none.
inline model::HexRef Target(const model::World& w, char victim) {
  for (int gx = 1; gx <= w.MapXSize; ++gx)
    for (int gy = 1; gy <= w.MapYSize; ++gy)
      for (int n = 1; n <= model::SmallHexes; ++n)
        if (model::Cell(w, gx, gy, n).Besitzer == victim)
          return {static_cast<uint8_t>(gx), static_cast<uint8_t>(gy), 0};
  return {};
}

// The victim of turn t (2 and on): B, C and D in turn, B and C after D has
// gone.
inline char Victim(int t) {
  return t < 6 ? static_cast<char>('B' + (t - 2) % 3) : static_cast<char>('B' + t % 2);
}

inline void Conquer(model::World& w, char victim, bool everything = false) {
  const model::HexRef g = Target(w, victim);
  if (g.GX == 0) return;
  for (int gx = 1; gx <= w.MapXSize; ++gx)
    for (int gy = 1; gy <= w.MapYSize; ++gy) {
      if (!everything && (gx != g.GX || gy != g.GY)) continue;
      for (int n = 1; n <= model::SmallHexes; ++n) {
        model::HexFeld& h = model::Cell(w, gx, gy, n);
        if (h.Besitzer == victim) h.Besitzer = 'A';
      }
    }
  for (int i = 1; i <= model::Places; ++i) {
    model::Ort& o = w.Orte[i];
    if (o.OrtType != 0 && o.Besitzer == victim &&
        (everything || (o.GrossHexX == g.GX && o.GrossHexY == g.GY)))
      o.Besitzer = 'A';
  }
}

// The first great hex, column by column, whose land is all unowned and at
// least 24 small hexes: E's.
inline void Found(model::World& w, char empire) {
  for (int gx = 1; gx <= w.MapXSize; ++gx)
    for (int gy = 1; gy <= w.MapYSize; ++gy) {
      int land = 0, owned = 0;
      for (int n = 1; n <= model::SmallHexes; ++n) {
        const model::HexFeld& h = model::Cell(w, gx, gy, n);
        land += model::IsLandKind(h.Terrain);
        owned += h.Besitzer != ' ';
      }
      if (land < 24 || owned > 0) continue;
      for (int n = 1; n <= model::SmallHexes; ++n) {
        model::HexFeld& h = model::Cell(w, gx, gy, n);
        if (model::IsLandKind(h.Terrain)) h.Besitzer = empire;
      }
      return;
    }
}

// The world of every turn 1..turns.
inline std::vector<model::World> Worlds(int turns) {
  std::vector<model::World> worlds{rules::DemoWorld(3, 20, 12, 4)};
  for (int t = 2; t <= turns; ++t) {
    model::World w = worlds.back();
    if (t == 6)
      Conquer(w, 'D', true);
    else
      Conquer(w, Victim(t));
    if (t == 3) Found(w, 'E');
    worlds.push_back(std::move(w));
  }
  return worlds;
}

}  // namespace chronicle_game
