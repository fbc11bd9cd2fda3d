/*
 * Turns the full world and the empires' turns into the one JSON text from which the game master's
 * map is drawn and its clicks are answered. The political map's cells fix a single order of small
 * hexes, and the lists, runs and bit strings that follow count in it. A first pass over that order
 * collects terrain, sides and owners while it writes the places, a second writes the mines, and
 * then the collected lists go out. Last come the three kinds of knowledge, a digit string per
 * empire in each.
 */
#include "report/master_map.h"

#include <map>

#include "model/terrain_catalogue.h"
#include "model/visibility_bits.h"
#include "platform/cp437.h"
#include "render/political_vectors.h"
#include "report/json.h"
#include "report/page_map.h"
#include "report/player_report.h"
#include "report/political_json.h"

namespace report {

namespace {

// The bits as base-64 digits, six small hexes a digit.
std::string Digits(const std::vector<bool>& bits) {
  std::string out;
  for (std::size_t i = 0; i < bits.size(); i += 6) {
    int v = 0;
    // Small hex i + k goes to bit k, so hexes 0 and 2 of a group give 1 + 4, digit 5. A last group
    // of fewer than six leaves its upper bits 0.
    for (std::size_t k = 0; k < 6 && i + k < bits.size(); ++k) v |= bits[i + k] << k;
    out += MapDigits[v];
  }
  return out;
}

}  // namespace

std::string MasterMapJson(const model::World& full,
                          const std::vector<const rules::EmpireTurn*>& turns, int hexSize) {
  const render::MapVectors m = render::PoliticalMapVectors(full, hexSize);
  // Small hex n of cell c, counted from 0, gets index c * 48 + n - 1: hex 5 of cell 2 is 100.
  std::vector<model::HexRef> order;
  for (const render::MapCell& c : m.Cells)
    for (int n = 1; n <= model::SmallHexes; ++n)
      order.push_back(
          {static_cast<uint8_t>(c.GX), static_cast<uint8_t>(c.GY), static_cast<uint8_t>(n)});
  Json j;
  j.BeginObject().Key("map").BeginObject();
  WriteMapVectors(j, m, render::PoliticalColourTexts());
  j.EndObject();
  j.Key("picture").BeginObject().Key("map_left").Number(0).Key("map_top").Number(0).EndObject();
  std::string owners;
  std::vector<int> terrains, walls, roads, rivers;
  std::map<int, std::string> names;
  j.Key("places").BeginArray();
  for (std::size_t i = 0; i < order.size(); ++i) {
    const model::HexFeld& h = model::Cell(full, order[i].GX, order[i].GY, order[i].GH);
    // These lists need an entry for every small hex, so they are filled before the continue below;
    // skipping one would shift all later hexes.
    owners += PoliticalMark(h);
    terrains.push_back(h.Terrain);
    names.emplace(h.Terrain, TerrainName(h.Terrain));
    walls.push_back(h.Waelle & 0x3F);
    roads.push_back(h.Strassen & 0x3F);
    rivers.push_back(h.Fluesse & 0x3F);
    const uint16_t number = model::PlaceNumber(h.Orte);
    if (number == 0 || number > model::Places || full.Orte[number].OrtType == 0) continue;
    const model::Ort& o = full.Orte[number];
    j.BeginArray().Number(static_cast<int64_t>(i)).Cp437(o.Name);
    j.Cp437(model::GetTString(model::CatPlace, o.OrtType));
    j.String(model::IsEmpire(o.Besitzer) ? std::string(1, o.Besitzer) : "").EndArray();
  }
  j.EndArray().Key("mines").BeginArray();
  for (std::size_t i = 0; i < order.size(); ++i) {
    const uint8_t mine =
        model::MineCode(model::Cell(full, order[i].GX, order[i].GY, order[i].GH).Orte);
    if (mine == 0) continue;
    j.BeginArray().Number(static_cast<int64_t>(i));
    // A code past the catalogue's last mine is not looked up but shown by its number.
    mine <= model::TPossib[model::CatMine] ? j.Cp437(model::GetTString(model::CatMine, mine))
                                           : j.String("Code " + std::to_string(mine));
    j.EndArray();
  }
  j.EndArray().Key("owners").String(owners).Key("terrains");
  WriteRuns(j, terrains);
  j.Key("terrain_names").BeginObject();
  for (const auto& [code, name] : names) j.Key(std::to_string(code)).String(name);
  j.EndObject().Key("walls");
  WriteRuns(j, walls);
  j.Key("roads");
  WriteRuns(j, roads);
  j.Key("rivers");
  WriteRuns(j, rivers);
  // Per empire, which small hexes it has explored, in sight and remembered.
  for (const char* key : {"explored", "in_sight", "remembered"}) {
    j.Key(key).BeginObject();
    for (const rules::EmpireTurn* turn : turns) {
      const rules::EmpireTurn& t = *turn;
      std::vector<bool> bits(order.size());
      const std::string k = key;
      if (k == "remembered") {
        // Remembered hexes come as a list of positions, not as bits, so a map makes each one quick
        // to find.
        std::map<std::tuple<int, int, int>, bool> at;
        for (const model::HexRef& r : t.Remembered) at[{r.GX, r.GY, r.GH}] = true;
        for (std::size_t i = 0; i < order.size(); ++i)
          bits[i] = at.contains({order[i].GX, order[i].GY, order[i].GH});
      } else {
        const rules::ASichtbarFeld& v = k == "explored" ? t.Visibility : t.InSight;
        for (std::size_t i = 0; i < order.size(); ++i) {
          // The visibility fields number their bits in their own way, not in the viewer's order,
          // so each position is translated.
          const std::size_t b =
              model::VisibBit(full.MapXSize, order[i].GX, order[i].GY, order[i].GH);
          bits[i] = model::TestVisib(v, b);
        }
      }
      j.Key(std::string(1, t.Kennung)).String(Digits(bits));
    }
    j.EndObject();
  }
  j.EndObject();
  return j.Text();
}

}  // namespace report
