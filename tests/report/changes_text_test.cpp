// The change list as the player reads it (L.changes.txt) and as L.json
// holds it: every part in proportion, every entry typed.

#include <gtest/gtest.h>

#include <string>

#include "model/terrain_catalogue.h"
#include "platform/cp437.h"
#include "report/changes.h"

namespace report {
namespace {

using rules::PlaceEvent;
using rules::ShownContents;

// The JSON shows this as 37, its decimal value, with the name Tieflandsumpf.
constexpr uint8_t Land = 0x25;
constexpr const char* Heading = "Zug 4, Reich B: Änderungen seit der letzten Karte\n";

// Walls, roads, rivers and mine keep their defaults, which the JSON shows as 0. An owner of ' ' is
// nobody: the text then leaves out the letter and the JSON holds an empty string.
ShownContents Town(uint8_t kind, const char* name, char owner) {
  ShownContents c;
  c.Terrain = Land;
  c.Owner = owner;
  c.PlaceKind = kind;
  c.PlaceName = cp437::FromUtf8(name);
  return c;
}

// Lost out of sight: a castle and 3 small hexes of land in 2 great hexes;
// out of sight: 3 small hexes in 2 great hexes; forgotten: 1; no longer
// remembered: 1.
rules::MapChanges EveryPart() {
  rules::MapChanges c;
  // Has to be cleared by hand: the flag starts as true, and the text would call this the first
  // map.
  c.FirstMap = false;
  c.NewlyExplored = 5;
  c.NewGreatHexes = {{2, 1}, {3, 1}};
  // Both start alike, so the line for 2/1:7 names just the four fields that are set apart below.
  ShownContents before{Land, 0, 0, 0, 0, ' ', 0, {}}, after = before;
  after.Walls = 0b001001;  // sides 0 and 3
  // Bit 4 is the side Ost; bits 2 and 5 of the rivers are Nordwest and Südost. The text lists the
  // sides from the lowest bit up.
  after.Roads = 0b010000;
  before.Rivers = 0b100100;
  before.Mine = 3;
  after.Mine = 2;
  c.Hexes = {{{2, 1, 7}, before, after}};
  // An entry holds the event, the small hex it is listed under, the contents before and after and,
  // for a move, the small hex it came from. Empty contents become null in the JSON. The quote in
  // the moved castle's name stays as it is in the text but is escaped in the JSON.
  c.Places = {
      {PlaceEvent::Appeared, {1, 1, 1}, {}, Town(model::Burg, "Eck", 'A')},
      {PlaceEvent::Vanished, {1, 1, 2}, Town(model::Stadt, "Weg", ' '), {}},
      {PlaceEvent::KindChanged,
       {1, 1, 3},
       Town(model::Burg, "Au", 'B'),
       Town(model::Stadt, "Au", 'B')},
      {PlaceEvent::Renamed,
       {1, 1, 4},
       Town(model::Stadt, "Alt", 'B'),
       Town(model::Stadt, "Neu", 'B')},
      {PlaceEvent::ChangedHands,
       {1, 1, 5},
       Town(model::Stadt, "Tor", 'B'),
       Town(model::Stadt, "Tor", 'C')},
      {PlaceEvent::Moved,
       {1, 2, 6},
       Town(model::Burg, "Drachen\"tal", 'B'),
       Town(model::Burg, "Drachen\"tal", 'B'),
       {1, 1, 6}},
      {PlaceEvent::Lost, {1, 1, 7}, Town(model::Burg, "Fern", 'B'), {}},
  };
  // Two of the three small hexes lie in great hex 4/2, so the text says 3 in 2 and names 4/2 once.
  c.LostLand = {{6, 1, 1}, {4, 2, 5}, {4, 2, 6}};
  c.OutOfSight = {{1, 1, 9}, {1, 1, 10}, {4, 2, 1}};
  c.Forgotten = {{5, 1, 48}};
  c.Unremembered = {{6, 2, 3}};
  // The 12 is a plain count with no list of small hexes behind it; just the great hexes are named.
  c.FromAllies = {{'A', 12, {{1, 2}}}};
  return c;
}

TEST(ChangesText, EachPartInProportion) {
  rules::MapChanges first;
  // One small hex in one great hex brings out the singular forms of the German text.
  first.NewlyExplored = 1;
  first.NewGreatHexes = {{7, 3}};
  rules::MapChanges none;
  none.FirstMap = false;
  struct Case {
    const char* What;
    rules::MapChanges Changes;
    // Matched in full, so wording, blank lines and the order of the parts are fixed. The text puts
    // Unremembered (6/2) ahead of Forgotten (5/1); the JSON has them the other way round.
    std::string Text;
  } cases[] = {
      {"the first map", first,
       std::string(Heading) +
           "\nDies ist die erste Karte.\n"
           "Zum ersten Mal erkundet: 1 kleines Hexfeld in 1 großem Hexfeld: 7/3\n"},
      {"nothing", none, std::string(Heading) + "\nKeine Änderungen.\n"},
      {"every part", EveryPart(),
       std::string(Heading) +
           "\nZum ersten Mal erkundet: 5 kleine Hexfelder in 2 großen Hexfeldern: 2/1 3/1\n"
           "\nWieder in Sicht und verändert (1):\n"
           "  2/1:7 Mine: Silber → Gold; Wälle: keine → Südwest, Nordost; Straßen: keine → "
           "Ost; Flüsse: Nordwest, Südost → keine\n"
           "\nOrte (7):\n"
           "  1/1:1 neu: Burg „Eck“ (A)\n"
           "  1/1:2 verschwunden: Stadt „Weg“\n"
           "  1/1:3 Art geändert: Burg → Stadt „Au“\n"
           "  1/1:4 umbenannt: Stadt „Alt“ → Stadt „Neu“\n"
           "  1/1:5 Besitzer gewechselt: Stadt „Tor“ B → C\n"
           "  1/2:6 verlegt: „Drachen\"tal“ von 1/1:6 nach 1/2:6\n"
           "  1/1:7 verloren, nicht mehr in Sicht: Burg „Fern“\n"
           "\nEigenes Land verloren, nicht mehr in Sicht: 3 kleine Hexfelder in 2 großen "
           "Hexfeldern: 6/1 4/2\n"
           "\nAus der Sicht geraten, wie zuletzt gesehen gezeigt: 3 kleine Hexfelder in 2 großen "
           "Hexfeldern: 1/1 4/2\n"
           "\nNicht mehr erinnert, wie jetzt gezeigt: 1 kleines Hexfeld in 1 großem Hexfeld: 6/2\n"
           "\nAus der Karte genommen, nicht mehr bekannt: 1 kleines Hexfeld in 1 großem Hexfeld: "
           "5/1\n"
           "\nVon der Karte des Reiches A: 12 kleine Hexfelder in 1 großem Hexfeld: 1/2\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(ChangesText(c.Changes, 'B', 4), c.Text) << c.What;
}

TEST(ChangesJson, EveryEntryInFullAndTyped) {
  rules::MapChanges c = EveryPart();
  c.Hexes.clear();
  // Positions 3 and 4 are the renamed place and the one that changed hands. A new entry ahead of
  // them in EveryPart would shift the positions and drop others instead.
  c.Places.erase(c.Places.begin() + 3, c.Places.begin() + 5);
  c.Places.pop_back();  // appeared, vanished, kind changed and moved are left
  Json j;
  ChangesJson(j, c);
  // The start shared by the before and after objects with owner B; those with owner A or none are
  // spelled out.
  const std::string place = R"("terrain":37,"terrain_name":"Tieflandsumpf","owner":"B","place":)";
  EXPECT_EQ(
      j.Text(),
      R"({"count":7,"explored_first_time":{"small_hexes":5,"great_hexes":["2/1","3/1"]},)"
      R"("hexes":[],"places":[)"
      R"({"at":"1/1:1","event":"appeared","before":null,"after":{"terrain":37,)"
      R"("terrain_name":"Tieflandsumpf","owner":"A","place":{"kind":1,"kind_name":"Burg","name":"Eck"},)"
      R"("mine":0,"walls":0,"roads":0,"rivers":0}},)"
      R"({"at":"1/1:2","event":"vanished","before":{"terrain":37,"terrain_name":"Tieflandsumpf",)"
      R"("owner":"","place":{"kind":2,"kind_name":"Stadt","name":"Weg"},"mine":0,"walls":0,)"
      R"("roads":0,"rivers":0},"after":null},)"
      R"({"at":"1/1:3","event":"kind_changed","before":{)" +
          place +
          R"({"kind":1,"kind_name":"Burg","name":"Au"},"mine":0,"walls":0,"roads":0,)"
          R"("rivers":0},"after":{)" +
          place +
          R"({"kind":2,"kind_name":"Stadt","name":"Au"},"mine":0,"walls":0,"roads":0,)"
          R"("rivers":0}},)"
          R"({"at":"1/2:6","event":"moved","from":"1/1:6","before":{)" +
          place +
          R"({"kind":1,"kind_name":"Burg","name":"Drachen\"tal"},"mine":0,"walls":0,)"
          R"("roads":0,"rivers":0},"after":{)" +
          place +
          R"({"kind":1,"kind_name":"Burg","name":"Drachen\"tal"},"mine":0,"walls":0,)"
          R"("roads":0,"rivers":0}}],)"
          R"("lost_land":["6/1:1","4/2:5","4/2:6"],)"
          R"("out_of_sight":["1/1:9","1/1:10","4/2:1"],"forgotten":["5/1:48"],"unremembered":["6/2:3"],)"
          R"("from_allies":[{"ally":"A","small_hexes":12,"great_hexes":["1/2"]}]})");
}

}  // namespace
}  // namespace report
