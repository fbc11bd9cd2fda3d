#pragma once
// The largest world filled two ways, for the drawing benchmarks.

#include <array>
#include <cstdint>
#include <memory>

#include "model/world.h"

namespace bench_worlds {

inline std::unique_ptr<model::World> LargestWorld() {
  auto w = std::make_unique<model::World>();
  model::SetUpBlocks(*w, model::MaxMapXSize, model::MaxMapYSize);
  return w;
}

// Only terrains that are one outline and one flood fill.
inline std::unique_ptr<model::World> PlainWorld() {
  constexpr std::array<uint8_t, 11> plains{0x00, 0x01, 0x06, 0x22, 0x23, 0x24,
                                           0x25, 0x42, 0x62, 0x88, 0x8A};
  auto w = LargestWorld();
  for (auto& block : w->Map) {
    for (size_t i = 0; i < block.Map.size(); ++i) block.Map[i].Terrain = plains[i % plains.size()];
  }
  return w;
}

// Ringed terrains everywhere, and on every other small hex a place, a mine,
// rivers, walls, roads and an owner.
inline std::unique_ptr<model::World> RichWorld() {
  constexpr std::array<uint8_t, 14> ringed{0x26, 0x27, 0x43, 0x44, 0x45, 0x46, 0x63,
                                           0x64, 0x65, 0x66, 0x89, 0x36, 0x53, 0x79};
  auto w = LargestWorld();
  for (int i = 1; i <= model::Places; ++i) w->Orte[i].OrtType = static_cast<uint8_t>(i % 6 + 1);
  for (auto& block : w->Map) {
    for (size_t i = 0; i < block.Map.size(); ++i) {
      model::HexFeld& f = block.Map[i];
      f.Terrain = ringed[i % ringed.size()];
      if (i % 2) continue;
      f.Orte = model::OrteWord(i % 1000 + 1, i % 7);
      f.Fluesse = static_cast<uint8_t>(i % 64);
      f.Waelle = static_cast<uint8_t>((i / 3) % 64);
      f.Strassen = static_cast<uint8_t>((i / 5) % 64);
      f.Besitzer = static_cast<char>('A' + i % 26);
    }
  }
  return w;
}

inline const model::World& Plain() {
  static const auto w = PlainWorld();
  return *w;
}
inline const model::World& Rich() {
  static const auto w = RichWorld();
  return *w;
}

}  // namespace bench_worlds
