/*
 * Works out what part of the world a player's picture covers and what its caption says;
 * PlayerFrame feeds the counts per great hex to the frame computation unless the whole world is
 * wanted.
 */
#include "rules/player_picture.h"

#include <bit>

namespace rules {

std::vector<uint32_t> ExploredPerGreatHex(int mapXSize, int mapYSize, const ASichtbarFeld& v) {
  const std::size_t greatHexes = static_cast<std::size_t>(mapXSize) * mapYSize;
  std::vector<uint32_t> counts(greatHexes, 0);
  // The second condition keeps reads inside v: great hexes that a short bitmap does not fully
  // cover keep the count 0.
  for (std::size_t i = 0; i < greatHexes && (i + 1) * VisibBytesPerGreatHex <= v.size(); ++i)
    for (std::size_t b = 0; b < VisibBytesPerGreatHex; ++b)
      counts[i] += static_cast<uint32_t>(std::popcount(v[i * VisibBytesPerGreatHex + b]));
  return counts;
}

geometry::PictureFrame PlayerFrame(const model::World& w, const ASichtbarFeld& v, bool whole) {
  if (whole) return geometry::WholeWorldFrame(w);
  return geometry::ExploredFrame(w, ExploredPerGreatHex(w.MapXSize, w.MapYSize, v));
}

std::string PictureCaption(char kennung, int turn, const model::World& w) {
  std::string text = "Reich " + std::string(1, kennung);
  if (turn > 0) text += "   Zug " + std::to_string(turn);
  text += "   Welt " + std::to_string(w.MapXSize) + " x " + std::to_string(w.MapYSize);
  return text;
}

}  // namespace rules
