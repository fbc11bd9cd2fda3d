/*
 * Runs lines of text as changes to a world. ApplyEditLine splits a line into words and gives them
 * to Command, which finds the method for the first word; that method checks the words and the map
 * before it calls an edit from the other rules headers. Reasons travel back as strings, and an
 * empty one means success. ApplyEditCommands does this for a whole text, with a new Journal for
 * each line from which it lists what the line changed.
 */
#include "rules/edit_commands.h"

#include <optional>

#include "geometry/hex_grid.h"
#include "model/terrain_catalogue.h"
#include "platform/cp437.h"
#include "platform/text_lines.h"
#include "rules/command_words.h"
#include "rules/edit_names.h"
#include "rules/flood.h"
#include "rules/place_edits.h"
#include "rules/region_copy.h"
#include "rules/sightings.h"
#include "rules/terrain_edits.h"
#include "rules/undo.h"

namespace rules {

namespace {

// The work grows with the square of the radius: 50 steps on a hex grid reach up to 1 + 3 * 50 * 51
// = 7651 small hexes.
constexpr int MaxOwnerRadius = 50;
// The editor gives out 1..998; a number given may be any the table holds.
constexpr int LastGivenNumber = model::Places;

// Quoted tells a name from a sign: "-" in quotes is not taken as the minus that removes something,
// and a quoted first word is no command.
struct Token {
  std::string Text;
  bool Quoted = false;
};

// The words of a line up to a "#" outside quotes; a word in double quotes
// may hold blanks, \" and \\.  Gives a reason for an open quote.
std::string Tokens(std::string_view line, std::vector<Token>& out) {
  std::size_t i = 0;
  while (i < line.size()) {
    const char c = line[i];
    if (c == ' ' || c == '\t') {
      ++i;
    } else if (c == '#') {
      break;
    } else if (c == '"') {
      // The word counts even when nothing stands between the quotes, so "" gives an empty word
      // rather than none.
      Token t{{}, true};
      for (++i;; ++i) {
        if (i >= line.size()) return "the quote is not closed";
        if (line[i] == '"') break;
        // The character after a backslash is taken as it stands, so \" does not end the word. A
        // backslash that ends the line has nothing to escape, and the next round reports the open
        // quote.
        if (line[i] == '\\' && i + 1 < line.size()) ++i;
        t.Text += line[i];
      }
      ++i;
      out.push_back(std::move(t));
    } else {
      Token t;
      // A quote ends a bare word without a blank between them: ab"c d" gives the two words ab and
      // c d. Backslashes have no special meaning here.
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '"' &&
             line[i] != '#')
        t.Text += line[i++];
      out.push_back(std::move(t));
    }
  }
  return {};
}

// One command's words after its verb, with the world it works on.
class Command {
 public:
  // Keeps references to the world and the words, so both must outlive the command. The list needs
  // at least one word, because Run reads the first without a check; ApplyEditLine returns early
  // for an empty list.
  Command(model::World& w, const std::vector<Token>& t, Journal* journal)
      : w_(w), t_(t), journal_(journal) {}

  std::string Run() {
    const std::string& verb = t_[0].Text;
    struct Verb {
      std::string_view Name;
      std::string (Command::*Run)();
    };
    // Verbs must match exactly, in lower case. Wall, road and river share Side, which reads the
    // verb again to tell them apart. Kind has two overloads, and the type of the Run member picks
    // the one without parameters.
    static constexpr Verb verbs[] = {
        {"terrain", &Command::Terrain}, {"waste", &Command::Waste},   {"owner", &Command::Owner},
        {"flood", &Command::Flood},     {"wall", &Command::Side},     {"road", &Command::Side},
        {"river", &Command::Side},      {"mine", &Command::Mine},     {"place", &Command::Place},
        {"kind", &Command::Kind},       {"rename", &Command::Rename}, {"move", &Command::Move},
        {"copy", &Command::Copy}};
    for (const Verb& v : verbs)
      if (v.Name == verb) return (this->*v.Run)();
    return "unknown command " + verb +
           " (terrain, waste, owner, flood, wall, road, river, mine, place, kind, rename, move, "
           "copy)";
  }

 private:
  // The usage of the verb when the count of words is not one of counts.
  std::string Count(std::initializer_list<std::size_t> counts, std::string_view usage) const {
    // The verb counts as a word: {3} means the verb and two words after it.
    for (std::size_t n : counts)
      if (t_.size() == n) return {};
    return "a line is " + std::string(usage);
  }

  std::string Pos(std::size_t i, model::HexRef& h) const {
    return ParsePosition(t_[i].Text, w_, h);
  }

  bool Land(const model::HexRef& h) const { return model::IsLand(Cell(h).Terrain); }
  const model::HexFeld& Cell(const model::HexRef& h) const {
    return model::Cell(w_, h.GX, h.GY, h.GH);
  }
  static std::string IsSea(const model::HexRef& h) { return PositionText(h) + " is sea"; }
  // False when there is no word i, so an optional last word can be tested without looking at the
  // count first.
  bool Minus(std::size_t i) const { return t_.size() > i && t_[i].Text == "-" && !t_[i].Quoted; }

  std::string Terrain() {
    model::HexRef h;
    if (auto r = Count({3}, "terrain GX/GY:N TERRAIN"); !r.empty()) return r;
    if (auto r = Pos(1, h); !r.empty()) return r;
    const std::optional<uint8_t> code = TerrainByWord(t_[2].Text);
    if (!code) return "unknown terrain " + t_[2].Text;
    PaintTerrain(w_, h, *code, {}, journal_);
    return {};
  }

  std::string Waste() {
    model::HexRef h;
    if (auto r = Count({2, 3}, "waste GX/GY:N [-]"); !r.empty()) return r;
    if (auto r = Pos(1, h); !r.empty()) return r;
    if (t_.size() == 3 && !Minus(2)) return "a line is waste GX/GY:N [-]";
    // Taking the mark away is allowed on sea too; only setting it needs land.
    if (Minus(2)) {
      ClearWasteLand(w_, h, journal_);
      return {};
    }
    if (!Land(h)) return IsSea(h) + ": no waste-land mark on sea";
    SetWasteLand(w_, h, journal_);
    return {};
  }

  std::string Owner() {
    if (auto r = Count({3, 4}, "owner GX/GY:N L [R] or owner GX/GY L"); !r.empty()) return r;
    const std::optional<char> owner = OwnerByWord(t_[2].Text);
    if (!owner) return "an owner is a letter A..Z or - for none, not " + t_[2].Text;
    model::HexRef h;
    // The colon decides the form: 3/4 is a whole great hex, 3/4:5 one small hex. Sea within a
    // great hex is no reason to refuse the line.
    if (t_[1].Text.find(':') == std::string::npos) {
      if (auto r = ParseGreatHex(t_[1].Text, w_, h); !r.empty()) return r;
      if (t_.size() == 4) return "a line is owner GX/GY L, without a radius";
      for (uint8_t gh = 1; gh <= model::SmallHexes; ++gh)
        SetOwner(w_, {h.GX, h.GY, gh}, *owner, journal_);
      return {};
    }
    if (auto r = Pos(1, h); !r.empty()) return r;
    // Only this form refuses sea. With a radius, even 0, the line goes on to HexesWithin and the
    // centre is not checked.
    if (t_.size() == 3) {
      if (!model::IsLandKind(Cell(h).Terrain)) return IsSea(h) + ": no owner on sea";
      SetOwner(w_, h, *owner, journal_);
      return {};
    }
    const std::optional<int> radius = WholeNumber(t_[3].Text, 0, MaxOwnerRadius);
    if (!radius) return "the radius must be 0.." + std::to_string(MaxOwnerRadius);
    for (const model::HexRef& n : HexesWithin(w_, h, *radius)) SetOwner(w_, n, *owner, journal_);
    return {};
  }

  std::string Flood() {
    model::HexRef h;
    if (auto r = Count({3}, "flood GX/GY:N L"); !r.empty()) return r;
    if (auto r = Pos(1, h); !r.empty()) return r;
    const std::optional<char> owner = OwnerByWord(t_[2].Text);
    if (!owner) return "an owner is a letter A..Z or - for none, not " + t_[2].Text;
    if (!model::IsLandKind(Cell(h).Terrain)) return IsSea(h) + ": the flood starts on land";
    FloodOwner(w_, h, *owner, {}, journal_);
    return {};
  }

  std::string Side() {
    const std::string& verb = t_[0].Text;
    const std::string usage = verb + " GX/GY:N SIDE [-]";
    model::HexRef h;
    if (auto r = Count({3, 4}, usage); !r.empty()) return r;
    if (auto r = Pos(1, h); !r.empty()) return r;
    const std::optional<int> side = SideByWord(t_[2].Text);
    if (!side) return "a side is 0..5 or SW, W, NW, NE, E, SE, not " + t_[2].Text;
    if (t_.size() == 4 && !Minus(3)) return "a line is " + usage;
    const bool wall = verb == "wall";
    // For a wall this gives River, which is not used because both wall branches come first.
    const SideFeature f = verb == "road" ? SideFeature::Road : SideFeature::River;
    model::HexRef other;
    // Removal comes before the land checks, so a wall, road or river can be taken away whatever
    // the terrain.
    if (Minus(3)) {
      if (wall)
        RemoveWall(w_, h, *side, journal_);
      else
        RemoveSideFeature(w_, h, *side, f, other, journal_);
      return {};
    }
    if (!Land(h)) return IsSea(h) + ": no " + verb + " on sea";
    if (wall) {
      AddWall(w_, h, *side, journal_);
      return {};
    }
    // A road or river needs land at both ends, a wall only on its own small hex.
    other = Neighbour(w_, h, *side);
    if (!Land(other)) return "no " + verb + " towards sea: " + IsSea(other);
    AddSideFeature(w_, h, *side, f, other, journal_);
    return {};
  }

  std::string Mine() {
    model::HexRef h;
    if (auto r = Count({3}, "mine GX/GY:N KIND|-"); !r.empty()) return r;
    if (auto r = Pos(1, h); !r.empty()) return r;
    // A mine of 0 means none, so "-" takes the same path as a new mine. The land check below thus
    // holds for taking one away as well, unlike with waste.
    std::optional<uint8_t> mine = Minus(2) ? std::optional<uint8_t>(0) : MineByWord(t_[2].Text);
    if (!mine)
      return "a mine is 1..6, Edelsteine, Gold, Silber, Zinn, Kupfer, Eisen or -, not " +
             t_[2].Text;
    if (!Land(h)) return IsSea(h) + ": no mine on sea";
    SetMine(w_, h, *mine, journal_);
    return {};
  }

  // Reads word i as a place kind for both the place and the kind command; kind is set only on
  // success.
  std::string Kind(std::size_t i, uint8_t& kind) const {
    const std::optional<uint8_t> k = PlaceKindByWord(t_[i].Text);
    if (!k)
      return "a place kind is 1..6, Burg, Stadt, Festungstadt, Hauptstadt, "
             "Festungshauptstadt or Ruine, not " +
             t_[i].Text;
    kind = *k;
    return {};
  }

  // The name of word i in code page 437, or a reason.
  std::string Name(std::size_t i, std::string& name) const {
    // Converting there and back shows whether a character was lost: a euro sign has no code in
    // page 437, so the text returns changed. The length is counted after the conversion, one byte
    // a character, so Köln counts 4 although it takes 5 bytes in UTF-8.
    name = cp437::FromUtf8(t_[i].Text);
    if (cp437::ToUtf8(name) != t_[i].Text) return "the name holds a character code page 437 lacks";
    if (name.size() > model::MaxNameLength)
      return "a name has at most " + std::to_string(model::MaxNameLength) + " characters, not " +
             std::to_string(name.size());
    return {};
  }

  // The small hex of word 1, which must hold a place.
  std::string WithPlace(model::HexRef& h) const {
    // Also fills h for the caller, which goes on to use it when the reason is empty.
    if (auto r = Pos(1, h); !r.empty()) return r;
    if (PlaceOn(w_, h) == 0) return "no place on " + PositionText(h);
    return {};
  }

  std::string Place() {
    model::HexRef h;
    // Tested before the word count, since this form has three words and the other four or five.
    if (t_.size() == 3 && Minus(2)) {
      if (auto r = WithPlace(h); !r.empty()) return r;
      RemovePlace(w_, h, journal_);
      return {};
    }
    if (auto r = Count({4, 5}, "place GX/GY:N KIND NAME [NUMBER] or place GX/GY:N -"); !r.empty())
      return r;
    if (auto r = Pos(1, h); !r.empty()) return r;
    uint8_t kind = 0;
    if (auto r = Kind(2, kind); !r.empty()) return r;
    std::string name;
    if (auto r = Name(3, name); !r.empty()) return r;
    if (!Land(h)) return IsSea(h) + ": no place on sea";
    if (const uint16_t n = PlaceOn(w_, h); n != 0)
      return PositionText(h) + " has place " + std::to_string(n) + " already";
    uint16_t number = 0;
    if (t_.size() == 5) {
      const std::optional<int> n = WholeNumber(t_[4].Text, 1, LastGivenNumber);
      if (!n) return "a place number is 1.." + std::to_string(LastGivenNumber);
      // A record with OrtType 0 is free.
      if (w_.Orte[*n].OrtType != 0) return "place number " + std::to_string(*n) + " is taken";
      number = static_cast<uint16_t>(*n);
    } else {
      // Drawn after the other checks, so a line refused by them draws no number. Here 0 means that
      // none is free.
      number = DrawFreePlaceNumber(w_);
      if (number == 0) return "every place number 1..998 is taken";
    }
    CreatePlace(w_, h, kind, number, journal_);
    // CreatePlace takes no name, so it is written afterwards. ApplyEditCommands reads the record
    // when the line is done, and so finds the name in it.
    w_.Orte[number].Name = name;
    return {};
  }

  std::string Kind() {
    model::HexRef h;
    if (auto r = Count({3}, "kind GX/GY:N KIND"); !r.empty()) return r;
    uint8_t kind = 0;
    if (auto r = Kind(2, kind); !r.empty()) return r;
    if (auto r = WithPlace(h); !r.empty()) return r;
    uint16_t number = 0;
    // WithPlace has made sure that a place stands on h. The number is passed because SetPlace
    // takes one, and is not read afterwards.
    SetPlace(w_, h, kind, number, journal_);
    return {};
  }

  std::string Rename() {
    model::HexRef h;
    if (auto r = Count({3}, "rename GX/GY:N NAME"); !r.empty()) return r;
    std::string name;
    if (auto r = Name(2, name); !r.empty()) return r;
    if (auto r = WithPlace(h); !r.empty()) return r;
    RenamePlace(w_, h, name, journal_);
    return {};
  }

  std::string Move() {
    model::HexRef from, to;
    if (auto r = Count({3}, "move GX/GY:N GX/GY:N"); !r.empty()) return r;
    if (auto r = WithPlace(from); !r.empty()) return r;
    if (auto r = Pos(2, to); !r.empty()) return r;
    if (!Land(to)) return IsSea(to) + ": no place on sea";
    // This also refuses a move onto the same small hex, because the place itself stands there.
    if (const uint16_t n = PlaceOn(w_, to); n != 0)
      return PositionText(to) + " has place " + std::to_string(n) + " already";
    MovePlace(w_, from, to, journal_);
    return {};
  }

  std::string Copy() {
    constexpr std::string_view usage = "copy GX/GY:N-GX/GY:N to GX/GY:N [owners]";
    if (auto r = Count({4, 5}, usage); !r.empty()) return r;
    if (t_[2].Text != "to" || (t_.size() == 5 && t_[4].Text != "owners"))
      return "a line is " + std::string(usage);
    // The corners between "-" or an en dash.
    const std::string& range = t_[1].Text;
    // An en dash takes three bytes in UTF-8, "-" one, and width tells how many to skip. In
    // 1/1:1-3/2:4 the dash is at 5 with width 1, so the corners are 1/1:1 and 3/2:4. Blanks around
    // the dash would split the range into several words and fail the count.
    std::size_t dash = range.find("\xE2\x80\x93"), width = 3;
    if (dash == std::string::npos) dash = range.find('-'), width = 1;
    if (dash == std::string::npos) return "the region is GX/GY:N-GX/GY:N, its two corners";
    model::HexRef a, b, to;
    if (auto r = ParsePosition(range.substr(0, dash), w_, a); !r.empty()) return r;
    if (auto r = ParsePosition(range.substr(dash + width), w_, b); !r.empty()) return r;
    if (auto r = Pos(3, to); !r.empty()) return r;
    const Region region = CopyRectangle(w_, geometry::GridPosition(a.GX, a.GY, a.GH),
                                        geometry::GridPosition(b.GX, b.GY, b.GH));
    // The outcome is known only after the call, so the rule that a refused line changes nothing
    // rests here on PasteRegion checking before it writes.
    switch (PasteRegion(w_, region, to, t_.size() == 5, {}, journal_)) {
      case PasteResult::Pasted:
        return {};
      case PasteResult::Empty:
        return "the region holds no small hex";
      case PasteResult::PlaceOnSea:
        return "a place of the region would stand on sea";
      case PasteResult::NoPlaceNumbers:
        return "the region holds more places than place numbers are free";
    }
    return {};
  }

  model::World& w_;
  const std::vector<Token>& t_;
  // Null when the caller wants no record of the changes; it is handed on to the edits as it is.
  Journal* journal_;
};

// The line without its comment (a "#" outside quotes) and outer blanks.
std::string_view Trimmed(std::string_view line) {
  // Must follow the same quoting rules as Tokens, or the command shown would differ from the one
  // run. The line rename 3/4:5 "A # B" # note becomes rename 3/4:5 "A # B".
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '\\' && quoted) {
      ++i;
    } else if (line[i] == '"') {
      quoted = !quoted;
    } else if (line[i] == '#' && !quoted) {
      line = line.substr(0, i);
      break;
    }
  }
  const std::size_t start = line.find_first_not_of(" \t");
  if (start == std::string_view::npos) return {};
  return line.substr(start, line.find_last_not_of(" \t") + 1 - start);
}

}  // namespace

std::string ApplyEditLine(model::World& w, std::string_view line, Journal* journal) {
  std::vector<Token> tokens;
  if (std::string reason = Tokens(line, tokens); !reason.empty()) return reason;
  // A blank line gives the same empty reason as an applied one; ApplyEditCommands tells them apart
  // with Trimmed.
  if (tokens.empty()) return {};
  if (tokens[0].Quoted) return "a line begins with a command";
  return Command(w, tokens, journal).Run();
}

EditRun ApplyEditCommands(model::World& w, std::string_view text) {
  EditRun run;
  platform::ForEachLine(text, [&](int number, std::string_view line) {
    // One journal a line keeps the changes of different lines apart.
    Journal journal;
    std::string reason = ApplyEditLine(w, line, &journal);
    if (!reason.empty()) {
      run.Errors.push_back({number, std::move(reason)});
      // True goes on to the next line, so one refusal does not stop the run.
      return true;
    }
    const std::string_view command = Trimmed(line);
    if (command.empty()) return true;  // a blank or comment line
    AppliedEdit applied{number, std::string(command), {}};
    // The journal holds each small hex as it was before the line; the world now holds the result,
    // so this must run before the next line is applied.
    for (const Journal::NotedCell& c : journal.OpenCells(w))
      CellDifferences(c.At, c.Before, model::Cell(w, c.At.GX, c.At.GY, c.At.GH), applied.Changes);
    for (const auto& [n, before] : journal.OpenPlaces())
      PlaceDifferences(n, before, w.Orte[n], applied.Changes);
    SortDifferences(applied.Changes);
    run.Applied.push_back(std::move(applied));
    return true;
  });
  return run;
}

}  // namespace rules
