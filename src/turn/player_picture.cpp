/*
 * Makes an empire's map picture from what that player has seen. MakePicture builds the visible
 * world, frames it around the explored part, and renders it with a caption. Only a finished
 * picture gets a map description; an empty PNG sets the failure text instead.
 */
#include "turn/player_picture.h"

#include <bit>

#include "render/map_vectors.h"
#include "render/report_picture.h"
#include "rules/player_map_file.h"

namespace turn {

// Each great hex owns a run of Bytes bytes in v, and its count is the number of bits set there.
std::vector<uint32_t> ExploredPerGreatHex(int mapXSize, int mapYSize,
                                          const rules::ASichtbarFeld& v) {
  const std::size_t greatHexes = static_cast<std::size_t>(mapXSize) * mapYSize;
  std::vector<uint32_t> counts(greatHexes, 0);
  constexpr std::size_t Bytes = rules::VisibBytesPerGreatHex;
  // If v is too short, great hexes without a complete run keep the count 0.
  for (std::size_t i = 0; i < greatHexes && (i + 1) * Bytes <= v.size(); ++i)
    for (std::size_t b = 0; b < Bytes; ++b)
      counts[i] += static_cast<uint32_t>(std::popcount(v[i * Bytes + b]));
  return counts;
}

geometry::PictureFrame PlayerFrame(const model::World& w, const rules::ASichtbarFeld& v,
                                   bool whole) {
  if (whole) return geometry::WholeWorldFrame(w);
  return geometry::ExploredFrame(w, ExploredPerGreatHex(w.MapXSize, w.MapYSize, v));
}

std::string PictureCaption(char kennung, int turn, const model::World& w) {
  std::string text = "Reich " + std::string(1, kennung);
  // Turn 0 leaves this part out: "Reich C   Welt 10 x 8".
  if (turn > 0) text += "   Zug " + std::to_string(turn);
  text += "   Welt " + std::to_string(w.MapXSize) + " x " + std::to_string(w.MapYSize);
  return text;
}

EmpirePicture MakePicture(const rules::EmpireTurn& t, int pictureSize) {
  EmpirePicture made;
  const model::World shown = rules::PictureWorld(t.PlayerMap, t.Visibility);
  report::PlayerPicture& p = made.Picture;
  p.Frame = PlayerFrame(shown, t.Visibility, false);
  p.HexSize = pictureSize;
  const render::HexLook look{.Reichskennungen = true};
  p.Png = render::ReportPng(shown, p.Frame, pictureSize, look,
                            PictureCaption(t.Kennung, t.Turn, shown), t.Marks);
  // The description must get the same world, frame, size, look and marks as the PNG, or it would
  // not match the picture.
  if (!p.Png.empty()) p.Map = render::DescribeMap(shown, p.Frame, pictureSize, look, t.Marks);
  if (p.Png.empty()) made.Failure = "the picture found no memory";
  return made;
}

}  // namespace turn
