/*
 * Writes the summary of a turn in two forms from the same inputs and empire list, TurnJson for
 * programs and TurnText for people, and reads one setting back from the JSON form. SummaryOf makes
 * an empire's entry without a message; both writers show a message only where one has been set.
 * SummaryRemembers goes through a summary with JsonWalk, which moves one reading point forward and
 * steps over values without storing them.
 */
#include "report/turn_summary.h"

#include <cstdio>

#include "report/json.h"
#include "report/mail.h"

namespace report {

namespace {

// An input that was not given becomes null, so that it can't be taken for a name.
void NameOrNull(Json& j, const std::string& name) {
  if (name.empty())
    j.Null();
  else
    j.String(PrintableOrReplaced(name));
}

int64_t N(std::size_t n) {
  return static_cast<int64_t>(n);
}

void HoldingsJson(Json& j, const rules::Holdings& h) {
  j.BeginObject().Key("small_hexes").Number(N(h.SmallHexes));
  j.Key("places").Number(N(h.Places)).Key("mines").Number(N(h.Mines)).EndObject();
}

// Reads JSON text far enough to walk over its values: each call takes one
// value (or string) at the reading point, blanks before it, and says
// whether it was well-formed.  Nesting deeper than a summary's is refused.
class JsonWalk {
 public:
  explicit JsonWalk(std::string_view text) : text_(text) {}

  // On a mismatch only blanks are passed, so the caller can try another character at the same
  // point.
  bool Take(char c) {
    Blanks();
    if (at_ < text_.size() && text_[at_] == c) {
      ++at_;
      return true;
    }
    return false;
  }
  bool AtEnd() {
    Blanks();
    return at_ == text_.size();
  }
  // A string, its raw contents (escapes as written) into raw.
  bool String(std::string_view& raw) {
    if (!Take('"')) return false;
    const std::size_t start = at_;
    for (; at_ < text_.size(); ++at_) {
      if (text_[at_] == '\\') {
        // Together with the loop's own step this passes the escaped character too, so that \" does
        // not end the string.
        ++at_;
      } else if (text_[at_] == '"') {
        raw = text_.substr(start, at_ - start);
        ++at_;
        return true;
      }
    }
    return false;
  }
  // Compares only as many characters as word has: "truex" matches "true", and SummaryRemembers
  // turns it down at the next step, where it needs a comma or a brace.
  bool Word(std::string_view word) {
    Blanks();
    if (text_.substr(at_, word.size()) != word) return false;
    at_ += word.size();
    return true;
  }
  bool Value(int depth = 0) {
    Blanks();
    // The limit bounds the recursion: with the outermost value at depth 0, a value at depth 9 is
    // refused.
    if (at_ >= text_.size() || depth > 8) return false;
    const char c = text_[at_];
    std::string_view raw;
    if (c == '"') return String(raw);
    if (c == '{' || c == '[') {
      const char close = c == '{' ? '}' : ']';
      ++at_;
      // An empty object or list has to end here, as the loop below demands an element. For the
      // same reason "[1,]" is refused: after the comma no value follows.
      if (Take(close)) return true;
      do {
        if (c == '{' && !(String(raw) && Take(':'))) return false;
        if (!Value(depth + 1)) return false;
      } while (Take(','));
      return Take(close);
    }
    const std::size_t start = at_;
    // Numbers, true, false and null are passed as one run of the characters they are spelled with.
    // An empty run, as at a stray bracket, means that there is no value.
    while (at_ < text_.size() &&
           std::string_view("+-.0123456789Eaeflnrstu").find(text_[at_]) != std::string_view::npos)
      ++at_;
    return at_ > start;
  }

 private:
  void Blanks() {
    while (at_ < text_.size() &&
           std::string_view(" \t\r\n").find(text_[at_]) != std::string_view::npos)
      ++at_;
  }
  std::string_view text_;
  std::size_t at_ = 0;
};

void MessageJson(Json& j, const MessageRecord& m) {
  j.BeginObject().Key("player");
  // Both branches write the same keys, so a reader finds each of them in either case;
  // "none_because" is null exactly when the player is listed.
  if (m.Listed) {
    j.String(m.Player).Key("address").String(m.Address).Key("file").String(m.File);
    j.Key("bytes").Number(N(m.Bytes)).Key("attachments").BeginArray();
    for (const MessageRecord::Attached& a : m.Attachments)
      j.BeginObject().Key("file").String(a.File).Key("bytes").Number(N(a.Bytes)).EndObject();
    j.EndArray().Key("none_because").Null();
  } else {
    j.Null().Key("address").Null().Key("file").Null().Key("bytes").Null();
    j.Key("attachments").BeginArray().EndArray().Key("none_because").String(NotListed);
  }
  j.EndObject();
}

// "name (sha256 HEX)", or "none".
std::string NamedInput(const std::string& name, const std::string& digest) {
  if (name.empty()) return "none";
  std::string shown = PrintableOrReplaced(name);
  if (!digest.empty()) shown.append(" (sha256 ").append(digest).append(")");
  return shown;
}

}  // namespace

const char* const NotListed = "nicht in der Spielerliste";

std::string MessageLine(const MessageRecord& m) {
  if (!m.Listed) return NotListed;
  // For example "A.eml (2048 bytes): A.html 900, A.json 300".
  std::string line = m.File + " (" + std::to_string(m.Bytes) + " bytes):";
  for (std::size_t i = 0; i < m.Attachments.size(); ++i)
    line += (i ? ", " : " ") + m.Attachments[i].File + " " + std::to_string(m.Attachments[i].Bytes);
  return line;
}

std::string ShareText(const rules::Share& s) {
  // The letters are made strings first, since a char plus a literal would move the pointer instead
  // of joining text.
  return std::string(1, s.From) + ":" + std::string(1, s.To);
}

EmpireSummary SummaryOf(const rules::EmpireTurn& t, bool ownsNothing) {
  // The values are matched to the fields of EmpireSummary by position, so the order here must
  // follow its declaration.
  return {t.Kennung, t.Changes.FirstMap, ownsNothing, t.Figures, std::nullopt};
}

std::string TurnJson(int turn, const TurnInputs& in, const std::vector<EmpireSummary>& empires) {
  Json j;
  j.BeginObject().Key("turn").Number(turn).Key("inputs").BeginObject();
  j.Key("map").String(PrintableOrReplaced(in.Map)).Key("previous");
  NameOrNull(j, in.Previous);
  j.Key("sightings");
  NameOrNull(j, in.Sightings);
  j.Key("players");
  NameOrNull(j, in.Players);
  j.Key("shares").BeginArray();
  for (const rules::Share& s : in.Shares) j.String(ShareText(s));
  j.EndArray().Key("sightings_sha256");
  NameOrNull(j, in.SightingsDigest);
  j.Key("players_sha256");
  NameOrNull(j, in.PlayersDigest);
  j.EndObject().Key("old_game").Bool(in.OldGame).Key("remember").Bool(in.Remember);
  j.Key("forget").Bool(in.Forget);
  j.Key("empires").BeginArray();
  for (const EmpireSummary& e : empires) {
    const rules::EmpireFigures& f = e.Figures;
    j.BeginObject().Key("empire").String(std::string(1, e.Kennung));
    j.Key("explored").Number(N(f.Explored)).Key("in_sight").Number(N(f.InSight));
    j.Key("remembered").Number(N(f.Remembered)).Key("from_allies").Number(N(f.FromAllies));
    j.Key("changes").Number(N(f.Changes)).Key("first_explored").Number(N(f.FirstExplored));
    j.Key("out_of_sight").Number(N(f.OutOfSight)).Key("forgotten").Number(N(f.Forgotten));
    j.Key("first_map").Bool(e.FirstMap).Key("owns_nothing").Bool(e.OwnsNothing);
    j.Key("holds");
    HoldingsJson(j, f.Own);
    // Written only when the full map gives other holdings than the player's own, so a missing
    // member means that both agree.
    if (f.OnFullMap != f.Own) {
      j.Key("holds_on_full_map");
      HoldingsJson(j, f.OnFullMap);
    }
    // No member at all when no message was recorded; a player who is not listed does have a
    // record, written with nulls.
    if (e.Message) {
      j.Key("message");
      MessageJson(j, *e.Message);
    }
    j.EndObject();
  }
  j.EndArray().EndObject();
  return j.Text() + "\n";
}

std::string TurnText(int turn, const TurnInputs& in, const std::vector<EmpireSummary>& empires) {
  std::string text = "Turn " + std::to_string(turn) + "\n";
  text += "Map: " + PrintableOrReplaced(in.Map) + "\n";
  text += "Previous: " + (in.Previous.empty() ? "none" : PrintableOrReplaced(in.Previous)) + "\n";
  text += "Sightings: " + NamedInput(in.Sightings, in.SightingsDigest) + "\n";
  if (!in.Players.empty()) text += "Players: " + NamedInput(in.Players, in.PlayersDigest) + "\n";
  if (!in.Shares.empty()) {
    text += "Shares:";
    for (const rules::Share& s : in.Shares) {
      // Appended: " " + ShareText(s) draws GCC 12's false -Wrestrict (GCC bug 105329).
      text += ' ';
      text += ShareText(s);
    }
    text += "\n";
  }
  if (in.OldGame)
    text +=
        "The previous folder holds no ledgers (a game begun without them): every explored\n"
        "small hex counts as last seen in turn " +
        std::to_string(turn - 1) + ".\n";
  if (in.Remember) text += "Explored small hexes out of sight show the last player map.\n";
  if (in.Forget)
    text +=
        "Remembering stopped on purpose (--forget): explored small hexes out of sight show\n"
        "the present map.\n";
  text += "\nEmpire  explored  in sight  remembered  changes  land  places  mines\n";
  for (const EmpireSummary& e : empires) {
    const rules::EmpireFigures& f = e.Figures;
    char row[160];
    // The widths follow the words of the heading above, so the two must be changed together. A row
    // too long for the buffer is cut off, not written past its end.
    std::snprintf(row, sizeof row, "%-6c  %8zu  %8zu  %10zu  %7zu  %4zu  %6zu  %5zu", e.Kennung,
                  f.Explored, f.InSight, f.Remembered, f.Changes, f.Own.SmallHexes, f.Own.Places,
                  f.Own.Mines);
    text += row;
    // The longer note appears only when remembering was on and a previous folder was given, yet
    // this empire had no earlier map in it.
    if (e.FirstMap)
      text += in.Remember && !in.Previous.empty()
                  ? "  first map (no last player map: present contents shown)"
                  : "  first map";
    if (e.OwnsNothing) text += "  owns nothing";
    if (f.OnFullMap != f.Own)
      text += "  on the full map: land " + std::to_string(f.OnFullMap.SmallHexes) + ", places " +
              std::to_string(f.OnFullMap.Places) + ", mines " + std::to_string(f.OnFullMap.Mines);
    text += "\n";
  }
  bool messages = false;
  // Looks through all empires first, so that the heading is left out when none has a message.
  for (const EmpireSummary& e : empires) messages = messages || e.Message.has_value();
  if (messages) {
    text += "\nMessages\n";
    for (const EmpireSummary& e : empires) {
      if (!e.Message) continue;
      text += std::string(1, e.Kennung) + "  ";
      // A listed player without a name is shown by the address alone; for one not listed,
      // MessageLine gives just the reason.
      if (e.Message->Listed)
        text += (e.Message->Player.empty() ? "" : e.Message->Player + " ") + "<" +
                e.Message->Address + ">  ";
      text += MessageLine(*e.Message) + "\n";
    }
  }
  return text;
}

std::optional<bool> SummaryRemembers(std::string_view turnJson) {
  JsonWalk walk(turnJson);
  // Stays empty until the member is met, so the caller gets the same empty result for a summary
  // without "remember" as for text that can't be read.
  std::optional<bool> remembers;
  if (!walk.Take('{')) return std::nullopt;
  if (walk.Take('}')) return walk.AtEnd() ? remembers : std::nullopt;
  do {
    std::string_view key;
    if (!walk.String(key) || !walk.Take(':')) return std::nullopt;
    // Only keys of the outermost object get here, as Value passes nested ones whole. The key is
    // compared as written, escapes included, and if it is repeated the last one counts.
    if (key == "remember") {
      if (walk.Word("true"))
        remembers = true;
      else if (walk.Word("false"))
        remembers = false;
      else
        return std::nullopt;
    } else if (!walk.Value()) {
      return std::nullopt;
    }
  } while (walk.Take(','));
  // The answer is given only once the whole text has been walked: a summary cut off after
  // "remember" gives nothing.
  if (!walk.Take('}') || !walk.AtEnd()) return std::nullopt;
  return remembers;
}

}  // namespace report
