/*
 * Turns the full map into the political map's data. PoliticalJson writes the marks that
 * PoliticalMark gives, one string per row of great hexes, and then the places; PoliticalLegend
 * counts the holdings of each owner apart from that.
 */
#include "report/political_json.h"

#include "platform/thread_pool.h"
#include "report/changes.h"
#include "report/json.h"
#include "rules/empire_figures.h"
#include "rules/empire_stats.h"

namespace report {

char PoliticalMark(const model::HexFeld& h) {
  const bool land = model::IsLandKind(h.Terrain);
  if (!model::IsEmpire(h.Besitzer)) return land ? '.' : '~';
  // Shifts the letter to lower case: an owner 'C' at sea is marked 'c'.
  return land ? h.Besitzer : static_cast<char>(h.Besitzer - 'A' + 'a');
}

std::vector<render::EmpireHoldings> PoliticalLegend(const model::World& w, int threads) {
  const auto owners = rules::Owners(w);
  // Sized before the jobs start, so that each writes only its own slot: no lock is needed, and the
  // order stays that of owners whichever job ends first.
  std::vector<render::EmpireHoldings> legend(owners.size());
  // Each empire is one pass over the world: on threads they cost one.
  platform::RunJobs(owners.size(), threads, [&](std::size_t i) {
    const rules::Holdings h = rules::HoldingsOf(rules::ComputeEmpireStats(w, owners[i]));
    legend[i] = {owners[i], static_cast<uint32_t>(h.SmallHexes), static_cast<uint32_t>(h.Places)};
  });
  return legend;
}

std::string PoliticalJson(int turn, const model::World& w) {
  Json j;
  j.BeginObject().Key("turn").Number(turn);
  j.Key("world").BeginObject().Key("width").Number(w.MapXSize).Key("height").Number(w.MapYSize);
  j.EndObject().Key("owners").BeginArray();
  for (int gy = 1; gy <= w.MapYSize; ++gy) {
    std::string row;
    // One character per small hex: a world 10 wide gives rows of 480.
    row.reserve(std::size_t{w.MapXSize} * model::SmallHexes);
    for (int gx = 1; gx <= w.MapXSize; ++gx)
      for (int n = 1; n <= model::SmallHexes; ++n) row += PoliticalMark(model::Cell(w, gx, gy, n));
    j.String(row);
  }
  j.EndArray().Key("places").BeginArray();
  for (int i = 1; i <= model::Places; ++i) {
    const model::Ort& o = w.Orte[i];
    // Entries of type 0 are left out, so a place's index in the array can differ from its
    // "number".
    if (o.OrtType == 0) continue;
    j.BeginObject().Key("number").Number(i).Key("kind").Number(o.OrtType);
    j.Key("name").Cp437(o.Name).Key("owner");
    if (model::IsEmpire(o.Besitzer))
      j.String(std::string(1, o.Besitzer));
    else
      j.Null();
    j.Key("at").String(model::PositionText({o.GrossHexX, o.GrossHexY, o.KleinHex}));
    j.EndObject();
  }
  j.EndArray().EndObject();
  return j.Text() + "\n";
}

}  // namespace report
