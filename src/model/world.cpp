/*
 * Spreads the world's great hexes over a 3 x 3 grid of map blocks and converts between world
 * coordinates and indexes into the blocks' arrays. SetUpBlocks sizes the blocks by BlockRule;
 * Address, Cell and Position then work from the stored XSize, so the blocks must be set up before
 * them.
 */
#include "model/world.h"

#include <algorithm>

namespace model {

BlockSize BlockRule(int mapXSize, int mapYSize, int block) {
  int column = block % MaxMapsX;
  int row = block / MaxMapsX;
  // A world 20 wide has blocks 14 and 6 wide, and its third column starts at 28, past the edge, so
  // it is absent.
  if (BlockWidth * column >= mapXSize || BlockHeight * row >= mapYSize) return {0, 0};
  return {static_cast<uint8_t>(std::min(BlockWidth, mapXSize - BlockWidth * column)),
          static_cast<uint8_t>(std::min(BlockHeight, mapYSize - BlockHeight * row))};
}

bool ValidWorldSize(int mapXSize, int mapYSize) {
  return mapXSize >= 2 && mapXSize <= MaxMapXSize && mapXSize % 2 == 0 && mapYSize >= 1 &&
         mapYSize <= MaxMapYSize;
}

void ReleaseBlocks(World& w) {
  for (auto& block : w.Map) block = CourierKarte{};
}

void SetUpBlocks(World& w, uint8_t mapXSize, uint8_t mapYSize) {
  ReleaseBlocks(w);
  w.MapXSize = mapXSize;
  w.MapYSize = mapYSize;
  for (int i = 0; i <= MaxMaps; ++i) {
    BlockSize size = BlockRule(mapXSize, mapYSize, i);
    w.Map[i].XSize = size.XSize;
    w.Map[i].YSize = size.YSize;
    w.Map[i].Map.assign(size.XSize * size.YSize * SmallHexes, HexFeld{});
  }
}

CellAddress Address(const World& w, int gx, int gy, int smHex) {
  int karte = (gx - 1) / BlockWidth + MaxMapsX * ((gy - 1) / BlockHeight);
  // A row is as long as the block's own XSize, which is below BlockWidth at the world's edge. In a
  // 20 x 12 world, great hex (16, 11), small hex 5, is in block 4 at (1 * 6 + 1) * 48 + 4 = 340.
  int start = (((gy - 1) % BlockHeight) * w.Map[karte].XSize + (gx - 1) % BlockWidth) * SmallHexes +
              smHex - 1;
  return {static_cast<uint8_t>(karte), static_cast<uint16_t>(start)};
}

HexFeld& Cell(World& w, int gx, int gy, int smHex) {
  CellAddress a = Address(w, gx, gy, smHex);
  return w.Map[a.Karte].Map[a.Start];
}

const HexFeld& Cell(const World& w, int gx, int gy, int smHex) {
  CellAddress a = Address(w, gx, gy, smHex);
  return w.Map[a.Karte].Map[a.Start];
}

CellPosition Position(const World& w, int karte, int feld) {
  // The block must be present: an absent one has XSize 0, which is divided by below.
  int xSize = w.Map[karte].XSize;
  int greatHex = feld / SmallHexes;
  return {static_cast<uint8_t>(greatHex % xSize + (karte % MaxMapsX) * BlockWidth + 1),
          static_cast<uint8_t>(greatHex / xSize + (karte / MaxMapsX) * BlockHeight + 1),
          static_cast<uint8_t>(feld % SmallHexes + 1)};
}

std::string PositionText(const HexRef& h) {
  return std::to_string(h.GX) + "/" + std::to_string(h.GY) + ":" + std::to_string(h.GH);
}

}  // namespace model
