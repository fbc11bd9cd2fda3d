/*
 * Puts the changes gathered in a rules::MapChanges into words, as German UTF-8 text and as one
 * JSON object. ChangesText and ChangesJson walk the same lists and share the small naming helpers,
 * so a terrain or a kind of place is called the same in both. The text spells out only what
 * differs and sums up the long lists by great hex; the JSON gives the contents before and after,
 * with raw numbers beside the names. Nothing is kept between calls: the text is returned whole,
 * the JSON goes to the caller's writer.
 */
#include "report/changes.h"

#include "model/terrain_catalogue.h"
#include "platform/cp437.h"
#include "report/count_words.h"

namespace report {

namespace {

using rules::PlaceEvent;
using rules::ShownContents;

// One arrow from before to after in every line.
constexpr const char* Arrow = " → ";

// Side k of a small hex by its direction, as the page names it.
constexpr std::string_view SideWords[6] = {"Südwest", "West", "Nordwest",
                                           "Nordost", "Ost",  "Südost"};

// A place's name in German quotes, which no code page 437 name holds, so
// that a quote inside the name reads as part of it.
std::string Quoted(const std::string& cp437Name) {
  return "„" + cp437::ToUtf8(cp437Name) + "“";
}

// A code for which the catalogue has no name is shown by its number, such as "Code 200", so
// neither output has a blank where the terrain belongs.
std::string TerrainName(uint8_t code) {
  const std::string name = model::TerrainName(code);
  return name.empty() ? "Code " + std::to_string(code) : cp437::ToUtf8(name);
}

// The catalogue's places count from 1 to TPossib inclusive. Kind 0 or one beyond the end gets the
// plain word "Ort" and is never looked up.
std::string KindName(uint8_t kind) {
  return kind >= 1 && kind <= model::TPossib[model::CatPlace]
             ? cp437::ToUtf8(model::GetTString(model::CatPlace, kind))
             : "Ort";
}

// The mine's kind alone ("Gold"): the line already says "Mine".
std::string MineName(uint8_t mine) {
  // 0 stands for no mine, and a number beyond the catalogue is caught in the next step, before
  // GetTString is asked for it.
  if (mine == 0) return "keine";
  if (mine > model::TPossib[model::CatMine]) return "Code " + std::to_string(mine);
  const std::string name = cp437::ToUtf8(model::GetTString(model::CatMine, mine));
  constexpr std::string_view lead = "Mine : ";
  // "Mine : Gold" becomes "Gold"; a name that lacks the lead is kept whole.
  return name.starts_with(lead) ? name.substr(lead.size()) : name;
}

// A blank is how an unowned small hex is stored; printed as it is, it would leave a gap in the
// line.
std::string OwnerText(char owner) {
  return owner == ' ' ? "keiner" : std::string(1, owner);
}

// The sides of a side set by direction, "Südwest, Nordost", or "keine".
std::string Sides(uint8_t set) {
  // Bit k stands for SideWords[k]: a set of 9 has bits 0 and 3 and gives "Südwest, Nordost". Bits
  // 6 and 7 are ignored.
  std::string text;
  for (int k = 0; k < 6; ++k)
    if (set >> k & 1) {
      if (!text.empty()) text += ", ";
      text += SideWords[k];
    }
  return text.empty() ? "keine" : text;
}

// PlaceKind alone decides whether there is a place; the name is not looked at when it is 0.
std::string PlaceText(const ShownContents& c) {
  if (c.PlaceKind == 0) return "keiner";
  return KindName(c.PlaceKind) + " " + Quoted(c.PlaceName);
}

// Takes the contents before as b and after as a, and joins the fields that differ with "; ", as in
// "Besitzer: keiner → A; Mine: keine → Gold". The finished words are compared, not the stored
// values, so a field appears only if its two sides read differently. If they all read alike the
// result is empty.
std::string Differences(const ShownContents& b, const ShownContents& a) {
  std::string text;
  auto add = [&](const char* what, const std::string& before, const std::string& after) {
    if (before == after) return;
    text +=
        (text.empty() ? "" : "; ") + std::string(what) + ": " + before + std::string(Arrow) + after;
  };
  add("Gelände", TerrainName(b.Terrain), TerrainName(a.Terrain));
  add("Besitzer", OwnerText(b.Owner), OwnerText(a.Owner));
  add("Ort", PlaceText(b), PlaceText(a));
  add("Mine", MineName(b.Mine), MineName(a.Mine));
  add("Wälle", Sides(b.Walls), Sides(a.Walls));
  add("Straßen", Sides(b.Roads), Sides(a.Roads));
  add("Flüsse", Sides(b.Rivers), Sides(a.Rivers));
  return text;
}

// Each event reads the side that still has the place: Vanished and Lost take it from Before,
// Appeared from After. Where both sides have one, the line names the place as it is now, and only
// Renamed shows both names. The position in front of the line is p.At, added by ChangesText, so
// Moved has to give the old one itself.
std::string EventText(const rules::PlaceChange& p) {
  switch (p.Event) {
    case PlaceEvent::Appeared:
      return "neu: " + PlaceText(p.After) + " (" + OwnerText(p.After.Owner) + ")";
    case PlaceEvent::Vanished:
      return "verschwunden: " + PlaceText(p.Before);
    case PlaceEvent::KindChanged:
      return "Art geändert: " + KindName(p.Before.PlaceKind) + Arrow + KindName(p.After.PlaceKind) +
             " " + Quoted(p.After.PlaceName);
    case PlaceEvent::Renamed:
      return "umbenannt: " + PlaceText(p.Before) + Arrow + PlaceText(p.After);
    case PlaceEvent::ChangedHands:
      return "Besitzer gewechselt: " + PlaceText(p.After) + " " + OwnerText(p.Before.Owner) +
             Arrow + OwnerText(p.After.Owner);
    case PlaceEvent::Moved:
      return "verlegt: " + Quoted(p.After.PlaceName) + " von " + model::PositionText(p.From) +
             " nach " + model::PositionText(p.At);
    case PlaceEvent::Lost:
      return "verloren, nicht mehr in Sicht: " + PlaceText(p.Before);
  }
  // Reached only by a value that none of the cases names; the line then ends after the position.
  return {};
}

// These words are part of the JSON format that changes.h describes, so they are fixed for its
// readers and independent of the German wording in EventText.
const char* EventName(PlaceEvent e) {
  switch (e) {
    case PlaceEvent::Appeared:
      return "appeared";
    case PlaceEvent::Vanished:
      return "vanished";
    case PlaceEvent::KindChanged:
      return "kind_changed";
    case PlaceEvent::Renamed:
      return "renamed";
    case PlaceEvent::ChangedHands:
      return "changed_hands";
    case PlaceEvent::Moved:
      return "moved";
    case PlaceEvent::Lost:
      return "lost";
  }
  return "";
}

// Writes one complete object, so it must be called where the writer expects a value, such as right
// after Key. An unowned hex has "" as its owner, not a blank, and a missing place is null. Walls,
// roads and rivers stay bit sets, one bit a side as in Sides. The place's name goes through Cp437
// because it is still in code page 437, while KindName and TerrainName already give UTF-8.
void ContentsJson(Json& j, const ShownContents& c) {
  j.BeginObject();
  j.Key("terrain").Number(c.Terrain).Key("terrain_name").String(TerrainName(c.Terrain));
  j.Key("owner").String(c.Owner == ' ' ? "" : std::string(1, c.Owner));
  j.Key("place");
  if (c.PlaceKind == 0) {
    j.Null();
  } else {
    j.BeginObject().Key("kind").Number(c.PlaceKind).Key("kind_name").String(KindName(c.PlaceKind));
    j.Key("name").Cp437(c.PlaceName).EndObject();
  }
  j.Key("mine").Number(c.Mine).Key("walls").Number(c.Walls).Key("roads").Number(c.Roads);
  j.Key("rivers").Number(c.Rivers).EndObject();
}

// "N kleine Hexfelder in M großen Hexfeldern: GX/GY ...", a line (one: "1
// kleines Hexfeld in 1 großem Hexfeld").
std::string InGreatHexes(std::size_t smallHexes,
                         const std::vector<std::pair<uint8_t, uint8_t>>& greatHexes) {
  // For 3 small hexes in the great hexes 4/5 and 4/6 the result is "3 kleine Hexfelder in 2 großen
  // Hexfeldern: 4/5 4/6" and a line end. Callers rely on that line end and add none.
  std::string text =
      Counted(static_cast<int64_t>(smallHexes), "kleines Hexfeld", "kleine Hexfelder") + " in " +
      Counted(static_cast<int64_t>(greatHexes.size()), "großem Hexfeld", "großen Hexfeldern") + ":";
  // Appended piece by piece: a string put in front of another draws GCC
  // 12's false -Wrestrict (GCC bug 105329).
  for (const auto& [gx, gy] : greatHexes) {
    text += ' ';
    text += std::to_string(gx);
    text += '/';
    text += std::to_string(gy);
  }
  return text + "\n";
}

}  // namespace

// Every part is left out when its list is empty. A part that is written brings its own line feed
// in front, which makes the empty line, and ends its last line itself, so parts can be added or
// moved without touching their neighbours.
std::string ChangesText(const rules::MapChanges& c, char kennung, int turn) {
  std::string text = "Zug " + std::to_string(turn) + ", Reich " + std::string(1, kennung) +
                     ": Änderungen seit der letzten Karte\n";
  // Each part after an empty line.
  if (c.FirstMap || c.NewlyExplored > 0) text += "\n";
  // The first-map line and the explored line share one paragraph, so the empty line before them is
  // written once, if either is there.
  if (c.FirstMap) text += "Dies ist die erste Karte.\n";
  if (c.NewlyExplored > 0)
    text += "Zum ersten Mal erkundet: " + InGreatHexes(c.NewlyExplored, c.NewGreatHexes);
  if (!c.Hexes.empty()) {
    text += "\nWieder in Sicht und verändert (" + std::to_string(c.Hexes.size()) + "):\n";
    for (const rules::HexChange& h : c.Hexes)
      text += "  " + model::PositionText(h.At) + " " + Differences(h.Before, h.After) + "\n";
  }
  if (!c.Places.empty()) {
    text += "\nOrte (" + std::to_string(c.Places.size()) + "):\n";
    for (const rules::PlaceChange& p : c.Places)
      text += "  " + model::PositionText(p.At) + " " + EventText(p) + "\n";
  }
  // From here on only lists of positions are left, so GreatHexesOf works out the great hexes for
  // the summary. The newly explored hexes above come as a bare count and bring their own list.
  if (!c.LostLand.empty())
    text += "\nEigenes Land verloren, nicht mehr in Sicht: " +
            InGreatHexes(c.LostLand.size(), rules::GreatHexesOf(c.LostLand));
  if (!c.OutOfSight.empty())
    text += "\nAus der Sicht geraten, wie zuletzt gesehen gezeigt: " +
            InGreatHexes(c.OutOfSight.size(), rules::GreatHexesOf(c.OutOfSight));
  if (!c.Unremembered.empty())
    text += "\nNicht mehr erinnert, wie jetzt gezeigt: " +
            InGreatHexes(c.Unremembered.size(), rules::GreatHexesOf(c.Unremembered));
  if (!c.Forgotten.empty())
    text += "\nAus der Karte genommen, nicht mehr bekannt: " +
            InGreatHexes(c.Forgotten.size(), rules::GreatHexesOf(c.Forgotten));
  // One paragraph for each ally, in the order of the list.
  for (const rules::AllyShare& a : c.FromAllies)
    text += "\nVon der Karte des Reiches " + std::string(1, a.Ally) + ": " +
            InGreatHexes(a.SmallHexes, a.GreatHexes);
  // Empty() decides this, not whether a part was written above, so a new kind of change has to be
  // known to it as well.
  if (c.Empty()) text += "\nKeine Änderungen.\n";
  return text;
}

// Writes one object as a value into the caller's writer. The outer object stays open across all
// the lists: each EndArray is followed by the Key of the next one, so a new list goes between two
// such pairs.
void ChangesJson(Json& j, const rules::MapChanges& c) {
  j.BeginObject().Key("count").Number(static_cast<int64_t>(c.ActedOn()));
  j.Key("explored_first_time").BeginObject();
  j.Key("small_hexes").Number(static_cast<int64_t>(c.NewlyExplored));
  j.Key("great_hexes").BeginArray();
  for (const auto& [gx, gy] : c.NewGreatHexes)
    j.String(std::to_string(gx) + "/" + std::to_string(gy));
  j.EndArray().EndObject();
  j.Key("hexes").BeginArray();
  for (const rules::HexChange& h : c.Hexes) {
    j.BeginObject().Key("at").String(model::PositionText(h.At)).Key("before");
    ContentsJson(j, h.Before);
    j.Key("after");
    ContentsJson(j, h.After);
    j.EndObject();
  }
  j.EndArray().Key("places").BeginArray();
  for (const rules::PlaceChange& p : c.Places) {
    j.BeginObject()
        .Key("at")
        .String(model::PositionText(p.At))
        .Key("event")
        .String(EventName(p.Event));
    // "from" is left out for the other events, so readers must not expect the key.
    if (p.Event == PlaceEvent::Moved) j.Key("from").String(model::PositionText(p.From));
    // A side without a place is null, even though the small hex has terrain and an owner there. A
    // side with one gives the contents of the whole small hex, unlike "hexes" above, which always
    // writes both sides in full.
    j.Key("before");
    if (p.Before.PlaceKind == 0)
      j.Null();
    else
      ContentsJson(j, p.Before);
    j.Key("after");
    if (p.After.PlaceKind == 0)
      j.Null();
    else
      ContentsJson(j, p.After);
    j.EndObject();
  }
  // These lists give each small hex by its position, where the text only counts them by great hex.
  j.EndArray().Key("lost_land").BeginArray();
  for (model::HexRef at : c.LostLand) j.String(model::PositionText(at));
  j.EndArray().Key("out_of_sight").BeginArray();
  for (model::HexRef at : c.OutOfSight) j.String(model::PositionText(at));
  j.EndArray().Key("forgotten").BeginArray();
  for (model::HexRef at : c.Forgotten) j.String(model::PositionText(at));
  j.EndArray().Key("unremembered").BeginArray();
  for (model::HexRef at : c.Unremembered) j.String(model::PositionText(at));
  j.EndArray().Key("from_allies").BeginArray();
  for (const rules::AllyShare& a : c.FromAllies) {
    j.BeginObject().Key("ally").String(std::string(1, a.Ally));
    j.Key("small_hexes").Number(static_cast<int64_t>(a.SmallHexes)).Key("great_hexes").BeginArray();
    for (const auto& [gx, gy] : a.GreatHexes)
      j.String(std::to_string(gx) + "/" + std::to_string(gy));
    j.EndArray().EndObject();
  }
  j.EndArray().EndObject();
}

}  // namespace report
