/*
 * Records the parts of a small hex once per size and line thickness and hands out the finished
 * set. StampsOf looks a set up without locking; on a miss Recorded takes the lock, puts the wanted
 * thickness in force and has Record draw the parts around (0, 0). Sets are neither changed nor
 * dropped while the program runs, so callers may keep the reference.
 */
#include "render/small_hex_stamps.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "geometry/hex_layout.h"
#include "graph/graph.h"
#include "model/terrain_catalogue.h"
#include "render/hex_outline.h"
#include "render/small_hex_strokes.h"
#include "render/terrain_looks.h"

namespace render {

namespace {

SmallHexStamps Record(int h) {
  // Every part stays within the small hex, thick lines one pixel beyond.
  const int reach = StampReach(h);
  auto record = [reach](auto draw) {
    return graph::Stamp::Record(reach, [&] {
      // The colour only marks pixels here; whoever puts the stamp names the real one.
      graph::SetColor(15);
      draw();
    });
  };
  SmallHexStamps s;
  s.Outline = record([h] { DrawHex(h, 0, 0, 15); });
  s.Rings = record([h] { StrokeRings(h, 0, 0); });
  s.WasteMark = record([h] { StrokeWasteMark(h, 0, 0); });
  s.Hatching = record([h] { StrokeHatching(h, 0, 0); });
  s.Spokes = record([h] { StrokeSpokes(h, 0, 0); });
  s.Inside = graph::Stamp::RecordFill(reach, [h] { DrawHex(h, 0, 0, 15); });
  // The fill is held by the innermost ring alone.
  const int innermost = h / 6 > 0 ? h - 2 * (h / 6) : h;
  // StrokeRings ends at this same size: at h = 32 it draws 30 down to 22, and 32 - 2 * 5 is 22.
  // Below 6 there are no rings and this equals Inside.
  s.InsideRings = graph::Stamp::RecordFill(reach, [innermost] { DrawHex(innermost, 0, 0, 15); });
  for (int kind = model::Burg; kind <= model::Ruine; ++kind) {
    s.Places[kind - 1] = record([h, kind] { StrokePlace(kind, h, 0, 0); });
    if (const std::optional<geometry::Point> seed = PlaceFillSeed(kind, h)) {
      // Drawn shifted back by the seed, so that the point the fill starts from lies at the stamp's
      // anchor.
      s.PlaceFills[kind - 1] = graph::Stamp::RecordFill(reach, [h, kind, seed] {
        graph::SetColor(15);
        StrokePlace(kind, h, -seed->X, -seed->Y);
      });
    }
  }
  for (int code = 0; code < 256; ++code) {
    const TerrainLook& look = Looks[code];
    // Codes skipped here keep an empty stamp, which sends PutTerrain's caller to the drawing step
    // by step.
    if (look.Drawing == TerrainLook::None || look.Fill == 0 || look.Band >= 0) continue;
    const bool ringed = look.Drawing == TerrainLook::Rings && h / 6 > 0;
    s.Terrains[code] = graph::Stamp::RecordColours(
        reach,
        [h, look] {
          DrawHex(h, 0, 0, 15);
          int border = 15;
          if (look.Drawing == TerrainLook::Rings && h / 6 > 0) {
            graph::SetColor(look.Ring);
            StrokeRings(h, 0, 0);
            border = look.Ring;
          }
          graph::SetFillPattern({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, look.Fill);
          graph::FloodFill(0, 0, border);
        },
        ringed ? s.InsideRings : s.Inside);
  }
  s.GreatOutline = graph::Stamp::Record(geometry::GreatMetrics(h).HS5 + 4, [h] {
    graph::SetColor(15);
    StrokeGreatHex(h, 0, 0);
  });
  for (int k = 0; k < 6; ++k) {
    s.Rivers[k] = record([h, k] { StrokeBand(RiverBand(h).From, RiverBand(h).To, 0, 0, k); });
    s.Walls[k] = record([h, k] { StrokeBand(WallBand(h).From, WallBand(h).To, 0, 0, k); });
    s.Roads[k] = record([h, k] { StrokeRoad(h, 0, 0, k); });
  }
  return s;
}

// Each set is recorded once, by the first thread that asks, under the lock,
// and published whole; after that it is read without the lock and never
// changed.
struct StampTable {
  std::mutex Lock;
  std::array<std::array<std::atomic<const SmallHexStamps*>, 256>, 3> Slots{};
  // Holds the sets through pointers, so growing the vector moves none of them and the addresses in
  // Slots stay valid.
  std::vector<std::unique_ptr<const SmallHexStamps>> Owned;
};

StampTable& Table() {
  static StampTable table;
  return table;
}

const SmallHexStamps& Recorded(std::atomic<const SmallHexStamps*>& slot, int size, int thickness) {
  StampTable& table = Table();
  const std::lock_guard lock(table.Lock);
  // Another thread may have recorded the set between the caller's look and the lock.
  if (const SmallHexStamps* done = slot.load(std::memory_order_relaxed)) return *done;
  // Recorded in the thickness asked for.
  const int before = graph::GetLineThickness();
  graph::SetLineStyle(graph::SolidLn, 0, thickness);
  table.Owned.push_back(std::make_unique<const SmallHexStamps>(Record(size)));
  graph::SetLineStyle(graph::SolidLn, 0, before);
  // Pairs with the acquire load in StampsOf: a thread that sees the pointer also sees the whole
  // set.
  slot.store(table.Owned.back().get(), std::memory_order_release);
  return *table.Owned.back();
}

}  // namespace

const SmallHexStamps& StampsOf(int h, int thickness) {
  const auto size = static_cast<uint8_t>(h);
  auto& slot = Table().Slots[thickness <= 1 ? 0 : (thickness >= 3 ? 2 : 1)][size];
  if (const SmallHexStamps* done = slot.load(std::memory_order_acquire)) return *done;
  return Recorded(slot, size, thickness);
}

}  // namespace render
