#include "app/commands/diff_format.h"

#include "geometry/hex_neighbours.h"
#include "report/json.h"
#include "rules/command_words.h"

namespace app::commands {

namespace {

bool HasSide(rules::Part p) {
  return p == rules::Part::Wall || p == rules::Part::Road || p == rules::Part::River;
}

bool OfRecord(rules::Part p) {
  return p >= rules::Part::PlaceKind;
}

}  // namespace

std::string DifferenceLine(const rules::Difference& d) {
  std::string part = rules::PartName(d.What);
  if (HasSide(d.What))
    part += " " + std::to_string(d.Side) + " (" + geometry::DirectionName(d.Side) + ")";
  if (OfRecord(d.What)) part.insert(5, " " + std::to_string(d.PlaceNo));
  return rules::PositionText(d.At) + " " + part + ": " + d.Old + " -> " + d.New;
}

std::string DifferencesJson(const std::string& oldName, const std::string& newName,
                            const std::vector<rules::Difference>& d) {
  report::Json j;
  j.BeginObject().Key("old").String(oldName).Key("new").String(newName);
  j.Key("equal").Bool(d.empty()).Key("differences").BeginArray();
  for (const rules::Difference& e : d) {
    j.BeginObject().Key("position").String(rules::PositionText(e.At));
    j.Key("part").String(rules::PartName(e.What));
    if (HasSide(e.What)) j.Key("side").Number(e.Side);
    if (OfRecord(e.What)) j.Key("place").Number(e.PlaceNo);
    j.Key("old").String(e.Old).Key("new").String(e.New).EndObject();
  }
  j.EndArray().EndObject();
  return j.Text() + "\n";
}

}  // namespace app::commands
