/*
 * Reduces each empire's turn to a few counts and writes them, with the turn's inputs, once as JSON
 * and once as an aligned text table. SummaryOf is called per empire, and both writers then take
 * the same list and keep its order, so the two outputs agree row by row.
 */
#include "report/turn_summary.h"

#include <cstdio>

#include "report/json.h"

namespace report {

namespace {

// Gives a missing input as null, where the text version says "none".
void NameOrNull(Json& j, const std::string& name) {
  if (name.empty())
    j.Null();
  else
    j.String(name);
}

int64_t N(std::size_t n) {
  return static_cast<int64_t>(n);
}

}  // namespace

// ownsNothing is the caller's judgement and is stored as given, not derived from the counts.
EmpireSummary SummaryOf(const rules::EmpireTurn& t, bool ownsNothing) {
  EmpireSummary e;
  e.Kennung = t.Kennung;
  e.Explored = t.Explored;
  e.InSight = t.InSightCount;
  e.Remembered = t.Remembered.size();
  e.Changes = t.Changes.Count();
  e.Holdings = t.Holdings;
  e.Places = t.Places;
  e.Mines = t.Mines;
  e.FirstMap = t.Changes.FirstMap;
  e.OwnsNothing = ownsNothing;
  return e;
}

std::string TurnJson(int turn, const TurnInputs& in, const std::vector<EmpireSummary>& empires) {
  Json j;
  j.BeginObject().Key("turn").Number(turn).Key("inputs").BeginObject();
  j.Key("map").String(in.Map).Key("previous");
  NameOrNull(j, in.Previous);
  j.Key("sightings");
  NameOrNull(j, in.Sightings);
  // This closes "inputs", so the two switches stand beside it at the top level.
  j.EndObject().Key("old_game").Bool(in.OldGame).Key("remember").Bool(in.Remember);
  j.Key("empires").BeginArray();
  for (const EmpireSummary& e : empires) {
    j.BeginObject().Key("empire").String(std::string(1, e.Kennung));
    j.Key("explored").Number(N(e.Explored)).Key("in_sight").Number(N(e.InSight));
    j.Key("remembered").Number(N(e.Remembered)).Key("changes").Number(N(e.Changes));
    j.Key("first_map").Bool(e.FirstMap).Key("owns_nothing").Bool(e.OwnsNothing);
    j.Key("holds").BeginObject().Key("small_hexes").Number(N(e.Holdings));
    j.Key("places").Number(N(e.Places)).Key("mines").Number(N(e.Mines)).EndObject();
    j.EndObject();
  }
  j.EndArray().EndObject();
  return j.Text() + "\n";
}

std::string TurnText(int turn, const TurnInputs& in, const std::vector<EmpireSummary>& empires) {
  std::string text = "Turn " + std::to_string(turn) + "\n";
  text += "Map: " + in.Map + "\n";
  text += "Previous: " + (in.Previous.empty() ? std::string("none") : in.Previous) + "\n";
  text += "Sightings: " + (in.Sightings.empty() ? std::string("none") : in.Sightings) + "\n";
  // The turn named is the one before: in turn 4 the text says turn 3.
  if (in.OldGame)
    text +=
        "The previous folder holds no ledgers (a game begun without them): every explored\n"
        "small hex counts as last seen in turn " +
        std::to_string(turn - 1) + ".\n";
  if (in.Remember) text += "Explored small hexes out of sight show the last player map.\n";
  text += "\nEmpire  explored  in sight  remembered  changes  land  places  mines\n";
  for (const EmpireSummary& e : empires) {
    char row[160];
    // Each width is that of its title in the heading, with two blanks between columns, so the two
    // must change together. A usual row has 68 characters; a number wider than its column pushes
    // the rest to the right.
    std::snprintf(row, sizeof row, "%-6c  %8zu  %8zu  %10zu  %7zu  %4zu  %6zu  %5zu", e.Kennung,
                  e.Explored, e.InSight, e.Remembered, e.Changes, e.Holdings, e.Places, e.Mines);
    text += row;
    // The longer note is for an empire that has no last player map although remembering is on and
    // a previous input was given. Otherwise there was nothing to remember from, and the short note
    // is enough.
    if (e.FirstMap)
      text += in.Remember && !in.Previous.empty()
                  ? "  first map (no last player map: present contents shown)"
                  : "  first map";
    // This may follow the first-map note on the same row.
    if (e.OwnsNothing) text += "  owns nothing";
    text += "\n";
  }
  return text;
}

}  // namespace report
