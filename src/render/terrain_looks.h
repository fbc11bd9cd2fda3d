#pragma once
// How each terrain code is coloured in a small hex: shared by its drawing
// and by the stamps recorded from it.

#include <array>
#include <cstdint>

#include "model/terrain_catalogue.h"

namespace render {

// How a terrain code is coloured: a plain fill, or rings with a fill inside
// the innermost one; the sample codes of the side features add a band.
struct TerrainLook {
  enum Kind : uint8_t { None, Plain, Rings } Drawing = None;
  uint8_t Ring = 0;
  uint8_t Fill = 0;
  int8_t Band = -1;  // colour of the band, -1 for none
  bool Speckles = false;
};

constexpr std::array<TerrainLook, 256> MakeLooks() {
  std::array<TerrainLook, 256> looks{};
  auto plain = [&](int code, int fill) { looks[code] = {TerrainLook::Plain, 0, uint8_t(fill)}; };
  auto rings = [&](int code, int ring, int fill) {
    looks[code] = {TerrainLook::Rings, uint8_t(ring), uint8_t(fill)};
  };
  plain(0x00, 9);
  plain(0x01, 1);
  plain(0x06, 15);
  plain(0x22, 10);
  plain(0x23, 2);
  plain(0x24, 14);
  plain(0x25, 5);
  rings(0x26, 10, 15);
  rings(0x27, 2, 5);
  plain(0x42, 12);
  rings(0x43, 12, 2);
  rings(0x44, 12, 14);
  rings(0x45, 12, 5);
  rings(0x46, 12, 15);
  plain(0x62, 6);
  rings(0x63, 6, 2);
  rings(0x64, 6, 14);
  rings(0x65, 6, 5);
  rings(0x66, 6, 15);
  plain(0x88, 8);
  rings(0x89, 8, 15);
  plain(0x8A, 4);
  // The terrain editor's samples of the other categories.
  plain(model::SampleCode(model::CatWaste), 0);
  plain(model::SampleCode(model::CatPlace), 10);
  plain(model::SampleCode(model::CatMine), 10);
  looks[model::SampleCode(model::CatWall)] = {TerrainLook::Plain, 0, 10, 4};
  looks[model::SampleCode(model::CatRoad)] = {TerrainLook::Plain, 0, 10, 0};
  looks[model::SampleCode(model::CatRiver)] = {TerrainLook::Plain, 0, 10, 1, true};
  return looks;
}

inline constexpr std::array<TerrainLook, 256> Looks = MakeLooks();

}  // namespace render
