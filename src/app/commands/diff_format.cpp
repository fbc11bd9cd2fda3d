/*
 * Turns differences between maps into text, either one line each or one JSON object for the whole
 * list. Both forms share two tests on the kind of part, which decide whether a side or a place
 * number belongs to it.
 */
#include "app/commands/diff_format.h"

#include <utility>

#include "geometry/hex_neighbours.h"
#include "report/json.h"
#include "rules/command_words.h"

namespace app::commands {

namespace {

bool HasSide(rules::Part p) {
  return p == rules::Part::Wall || p == rules::Part::Road || p == rules::Part::River;
}

// Relies on the order of the enum: PlaceKind and everything after it count as parts of a place
// record. A new part of another kind must stand before PlaceKind.
bool OfRecord(rules::Part p) {
  return p >= rules::Part::PlaceKind;
}

}  // namespace

std::string DifferenceLine(const rules::Difference& d) {
  // Appended piece by piece: GCC 12 warns falsely of a literal added to a
  // string here.
  std::string part = rules::PartName(d.What);
  if (HasSide(d.What))
    part.append(" ")
        .append(std::to_string(d.Side))
        .append(" (")
        .append(geometry::DirectionName(d.Side))
        .append(")");
  if (OfRecord(d.What)) {
    // "place kind" of record 12 is "place 12 kind".
    std::string named = "place ";
    // Cuts the five letters of "place" and keeps the blank: "place kind" leaves " kind", which
    // gives "place 12 kind". The name of every record part must therefore begin with "place".
    named.append(std::to_string(d.PlaceNo)).append(part.substr(5));
    part = std::move(named);
  }
  return rules::PositionText(d.At)
      .append(" ")
      .append(part)
      .append(": ")
      .append(d.Old)
      .append(" -> ")
      .append(d.New);
}

std::string DifferencesJson(const std::string& oldName, const std::string& newName,
                            const std::vector<rules::Difference>& d) {
  report::Json j;
  j.BeginObject().Key("old").String(oldName).Key("new").String(newName);
  j.Key("equal").Bool(d.empty()).Key("differences").BeginArray();
  for (const rules::Difference& e : d) {
    j.BeginObject().Key("position").String(rules::PositionText(e.At));
    j.Key("part").String(rules::PartName(e.What));
    // The side and place keys are left out where they do not apply, rather than written as null.
    if (HasSide(e.What)) j.Key("side").Number(e.Side);
    if (OfRecord(e.What)) j.Key("place").Number(e.PlaceNo);
    j.Key("old").String(e.Old).Key("new").String(e.New).EndObject();
  }
  j.EndArray().EndObject();
  return j.Text() + "\n";
}

}  // namespace app::commands
