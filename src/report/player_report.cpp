/*
 * Gathers one empire's turn into the lists that the page and the JSON are written from.
 * BuildPlayerReport copies the figures, takes the holdings from the statistics, then walks the
 * player map once and turns each small hex set in the visibility bits into a ShownHex, with a
 * ShownPlace or ShownMine where it carries one. These lists refer to each other by index, so none
 * may be sorted or thinned out afterwards. The empire's own places are listed before the walk and
 * get their hex index and last-seen turn after it.
 */
#include "report/player_report.h"

#include "model/terrain_catalogue.h"
#include "model/visibility_bits.h"
#include "platform/cp437.h"
#include "render/report_picture.h"
#include "rules/empire_stats.h"

namespace report {

namespace {

// "Mine : Gold" is listed as "Gold".
std::string MineKind(uint8_t code) {
  const std::string name = model::GetTString(model::CatMine, code);
  const std::size_t colon = name.find(": ");
  // The 2 skips the colon and the blank: in "Mine : Gold" the pair is found at 5, so the kind
  // starts at 7. A name without the pair is kept whole.
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

// Keeps the order of first appearance: Gold, Silver, Gold gives Gold 2, Silver 1.
void Count(std::vector<Holding>& list, const std::string& name) {
  for (Holding& h : list)
    if (h.Name == name) {
      ++h.Count;
      return;
    }
  list.push_back({name, 1});
}

// Whether the change list tells of a place of his own lost at at.
bool LostThere(const rules::MapChanges& c, const HexPosition& at) {
  for (const rules::PlaceChange& p : c.Places)
    if (p.Event == rules::PlaceEvent::Lost && p.At.GX == at.GX && p.At.GY == at.GY &&
        p.At.GH == at.N)
      return true;
  return false;
}

}  // namespace

std::string TerrainName(uint8_t code) {
  std::string name = model::TerrainName(code);
  return name.empty() ? "?" : name;
}

std::string PositionText(const HexPosition& p) {
  // The casts keep only the low eight bits, so each part must lie in 0..255.
  return model::PositionText(
      {static_cast<uint8_t>(p.GX), static_cast<uint8_t>(p.GY), static_cast<uint8_t>(p.N)});
}

PlayerReport BuildPlayerReport(const std::string& game, const rules::EmpireTurn& t,
                               const PictureGeometry& picture) {
  const char kennung = t.Kennung;
  const model::World& playerMap = t.PlayerMap;
  const rules::ASichtbarFeld& v = t.Visibility;
  const std::vector<uint16_t>& lastSeen = t.Seen.LastSeen;
  PlayerReport r;
  r.Game = game;
  r.Kennung = kennung;
  r.Turn = t.Turn;
  r.MapXSize = playerMap.MapXSize;
  r.MapYSize = playerMap.MapYSize;
  r.Picture = picture;
  r.Explored = t.Figures.Explored;
  r.InSight = t.Figures.InSight;
  r.History = t.Past;
  r.History.push_back({t.Turn, t.Figures.Own.SmallHexes, t.Figures.Explored});

  // The holdings as the statistics count them, on the player's own map.
  const rules::EmpireStats& stats = t.Figures.Stats;
  for (int k = rules::FirstCountedTerrain; k <= rules::LastCountedTerrain; ++k)
    if (stats.Terrains[k] > 0)
      r.Terrains.push_back(
          {model::GetTString(model::CatTerrain, static_cast<uint8_t>(k)), stats.Terrains[k]});
  for (int number : stats.Places) {
    const model::Ort& o = playerMap.Orte[number];
    // The 0 and -1 at the end stand until the last loop finds the place among those the map shows.
    if (o.OrtType >= model::Burg && o.OrtType <= model::Ruine)
      r.OwnPlaces.push_back({number, model::GetTString(model::CatPlace, o.OrtType), o.Name, kennung,
                             HexPosition{o.GrossHexX, o.GrossHexY, o.KleinHex}, 0, -1});
  }
  for (uint8_t mine : stats.Mines) Count(r.OwnMines, MineKind(mine));

  // Which small hexes the picture shows, and where.
  std::vector<bool> inPicture(static_cast<std::size_t>(r.MapXSize) * r.MapYSize, false);
  // With HexSize 0 no great hex is marked, and every small hex keeps X and Y at -1.
  if (picture.HexSize > 0)
    for (int c = 0; c < picture.Frame.Columns; ++c)
      for (int row = 0; row < picture.Frame.Rows; ++row) {
        const geometry::GreatHexAt g = geometry::FrameCell(playerMap, picture.Frame, c, row);
        // Great hexes count from 1, the index from 0, row by row: on a map 5 wide, GX 2, GY 3 is 2
        // * 5 + 1 = 11.
        inPicture[static_cast<std::size_t>(g.GY - 1) * r.MapXSize + g.GX - 1] = true;
      }

  model::ForEachWorldHex(r.MapXSize, r.MapYSize, [&](int gx, int gy, int n, std::size_t bit) {
    if (!model::TestVisib(v, bit)) return;
    ShownHex h;
    h.At = {gx, gy, n};
    // A small hex beyond the end of the ledger keeps 0.
    if (bit < lastSeen.size()) h.LastSeen = lastSeen[bit];
    h.Feld = model::Cell(playerMap, gx, gy, n);
    // Must come before the mine below, which takes its owner from this field.
    h.Feld.Besitzer = rules::PlayerOwner(h.Feld.Besitzer);
    if (inPicture[static_cast<std::size_t>(gy - 1) * r.MapXSize + gx - 1]) {
      const geometry::Point p =
          render::ReportHexCentre(playerMap, picture.Frame, picture.HexSize, gx, gy, n);
      h.X = p.X;
      h.Y = p.Y;
    }
    const uint16_t number = model::PlaceNumber(h.Feld.Orte);
    // The range check guards the table lookup; entry 0 is not used as a place.
    if (number >= 1 && number <= model::Places) {
      const model::Ort& o = playerMap.Orte[number];
      if (o.OrtType >= model::Burg && o.OrtType <= model::Ruine) {
        // Both sizes are taken before the push, so they are the indices the new entries will get.
        h.Place = static_cast<int>(r.Places.size());
        r.Places.push_back({number, model::GetTString(model::CatPlace, o.OrtType), o.Name,
                            rules::PlayerOwner(o.Besitzer), h.At, h.LastSeen,
                            static_cast<int>(r.Hexes.size())});
        r.Places.back().Lost = LostThere(t.Changes, h.At);
      }
    }
    if (model::HasMine(h.Feld.Orte)) {
      const uint8_t code = model::MineCode(h.Feld.Orte);
      r.Mines.push_back({code, MineKind(code), h.Feld.Besitzer, h.At, h.LastSeen,
                         static_cast<int>(r.Hexes.size())});
    }
    // One push per visible small hex, after its place and mine: their Hex index counts on it.
    r.Hexes.push_back(h);
  });
  // The empire's own places stand among those the map shows.
  for (ShownPlace& own : r.OwnPlaces)
    for (const ShownPlace& shown : r.Places)
      if (shown.Number == own.Number) {
        own.Hex = shown.Hex;
        own.LastSeen = shown.LastSeen;
      }
  return r;
}

}  // namespace report
