/*
 * Writes a player's report as one JSON object. ReportJson begins the object, lets
 * WritePlayerMembers and then WriteReportMembers add their members, and ends it. Small hexes are
 * rows of bare values whose columns "hex_fields" names; the names of their terrain and mine codes
 * are collected while the lists are written and follow as two tables, so those tables must stay
 * behind the loops that fill them.
 */
#include "report/report_json.h"

#include <map>

#include "report/json.h"
#include "report/player_history.h"
#include "report/player_json.h"

namespace report {

namespace {

void Owner(Json& j, char owner) {
  if (model::IsEmpire(owner))
    j.String(std::string(1, owner));
  else
    j.Null();
}

// Adds its members to the object already begun, which the caller must end.
void Position(Json& j, const HexPosition& p) {
  j.Key("position").String(PositionText(p));
  j.Key("gx").Number(p.GX).Key("gy").Number(p.GY).Key("n").Number(p.N);
}

void Holdings(Json& j, const char* key, const std::vector<Holding>& list) {
  j.Key(key).BeginArray();
  for (const Holding& h : list)
    j.BeginObject().Key("name").Cp437(h.Name).Key("count").Number(h.Count).EndObject();
  j.EndArray();
}

void Place(Json& j, const ShownPlace& p) {
  j.BeginObject().Key("number").Number(p.Number).Key("kind").Cp437(p.Kind);
  j.Key("name").Cp437(p.Name).Key("owner");
  Owner(j, p.Owner);
  Position(j, p.At);
  // Without a listed small hex, LastSeen is just its default, so the member is left out instead of
  // giving a turn of 0.
  if (p.Hex >= 0) j.Key("last_seen").Number(p.LastSeen);
  j.EndObject();
}

}  // namespace

void WriteReportMembers(const PlayerReport& r, Json& j) {
  // The names of the codes the rows below use, written once after them.
  std::map<int, std::string> terrains, mines;
  j.Key("game").String(r.Game);
  j.Key("explored").Number(static_cast<int64_t>(r.Explored));
  j.Key("in_sight").Number(static_cast<int64_t>(r.InSight));
  j.Key("holdings").BeginObject();
  Holdings(j, "terrains", r.Terrains);
  j.Key("places").BeginArray();
  for (const ShownPlace& p : r.OwnPlaces) Place(j, p);
  j.EndArray();
  Holdings(j, "mines", r.OwnMines);
  j.EndObject();

  j.Key("places").BeginArray();
  for (const ShownPlace& p : r.Places) Place(j, p);
  j.EndArray();
  j.Key("mines").BeginArray();
  for (const ShownMine& m : r.Mines) {
    // A code already present keeps its first name, so each code stands once in "mine_kinds".
    mines.emplace(m.Code, m.Kind);
    j.BeginObject().Key("kind").Cp437(m.Kind).Key("owner");
    Owner(j, m.Owner);
    Position(j, m.At);
    j.Key("last_seen").Number(m.LastSeen);
    j.EndObject();
  }
  j.EndArray();

  const geometry::PictureFrame& f = r.Picture.Frame;
  j.Key("picture").BeginObject();
  j.Key("width").Number(r.Picture.Width).Key("height").Number(r.Picture.Height);
  j.Key("hex_size").Number(r.Picture.HexSize);
  j.Key("origin").BeginObject().Key("gx").Number(f.TX).Key("gy").Number(f.TY).EndObject();
  j.Key("columns").Number(f.Columns).Key("rows").Number(f.Rows);
  j.EndObject();

  // The small hexes as rows of numbers, named once: a quarter of the largest
  // world is some 13,000 of them.
  j.Key("hex_fields").BeginArray();
  // These thirteen names must keep the order in which the loop below writes its values; a column
  // added here needs its value at the same position there.
  for (const char* name : {"gx", "gy", "n", "x", "y", "terrain", "owner", "place", "mine", "walls",
                           "roads", "rivers", "seen"})
    j.String(name);
  j.EndArray();
  j.Key("hexes").BeginArray();
  for (const ShownHex& h : r.Hexes) {
    terrains.emplace(h.Feld.Terrain, TerrainName(h.Feld.Terrain));
    j.BeginArray().Number(h.At.GX).Number(h.At.GY).Number(h.At.N).Number(h.X).Number(h.Y);
    j.Number(h.Feld.Terrain);
    j.String(model::IsEmpire(h.Feld.Besitzer) ? std::string(1, h.Feld.Besitzer) : "");
    // An index from 0 into the outer "places" array, not the place's number and not an index into
    // the places under "holdings"; -1 for none. It holds because that array is written in the
    // order of r.Places.
    j.Number(h.Place);
    j.Number(model::HasMine(h.Feld.Orte) ? model::MineCode(h.Feld.Orte) : -1);
    // Only the low six bits of each are written: 0xC5 becomes 5.
    j.Number(h.Feld.Waelle & 0x3F).Number(h.Feld.Strassen & 0x3F).Number(h.Feld.Fluesse & 0x3F);
    j.Number(h.LastSeen);
    j.EndArray();
  }
  j.EndArray();
  j.Key("terrains").BeginObject();
  // JSON keys must be strings, so the codes are written as text; the map gives them in rising
  // order.
  for (const auto& [code, name] : terrains) j.Key(std::to_string(code)).Cp437(name);
  j.EndObject();
  j.Key("mine_kinds").BeginObject();
  for (const auto& [code, name] : mines) j.Key(std::to_string(code)).Cp437(name);
  j.EndObject();
  HistoryJson(j, r.History);
}

std::string ReportJson(const rules::EmpireTurn& t, const PlayerReport& r) {
  Json j;
  j.BeginObject();
  WritePlayerMembers(j, t);
  WriteReportMembers(r, j);
  j.EndObject();
  return j.Text() + "\n";
}

}  // namespace report
