/*
 * Writes the edit commands that turn one world into another by trying each on a working copy of
 * the first. Writer walks over the small hexes in five passes, compares the copy with the goal and
 * hands each proposed line to ApplyEditLine; a line joins the result only when the copy has taken
 * it. Later passes therefore see what earlier lines changed. At the end DiffWorlds compares the
 * copy with the goal to tell what is left.
 */
#include "rules/diff_commands.h"

#include <functional>

#include "geometry/hex_neighbours.h"
#include "rules/command_words.h"
#include "rules/edit_commands.h"
#include "rules/edit_names.h"
#include "rules/terrain_edits.h"

namespace rules {

namespace {

class Writer {
 public:
  Writer(const model::World& a, const model::World& b) : work_(a), b_(b) {}

  DiffCommands Run() {
    // Each pass covers the whole map before the next begins. If place 7 goes from one small hex to
    // another, OldPlace must take it away first, since a new place whose number is still in use is
    // refused.
    EachHex([&](const model::HexRef& h) { Terrain(h); });
    EachHex([&](const model::HexRef& h) { OldPlace(h); });
    EachHex([&](const model::HexRef& h) { Marks(h); });
    EachHex([&](const model::HexRef& h) { NewPlace(h); });
    EachHex([&](const model::HexRef& h) { Sides(h); });
    out_.Left = DiffWorlds(work_, b_);
    return std::move(out_);
  }

 private:
  void EachHex(const std::function<void(const model::HexRef&)>& f) {
    // The bounds come from b_, but Now uses them on work_ too, so both worlds must have the same
    // size.
    for (uint8_t gy = 1; gy <= b_.MapYSize; ++gy)
      for (uint8_t gx = 1; gx <= b_.MapXSize; ++gx)
        for (uint8_t gh = 1; gh <= model::SmallHexes; ++gh) f({gx, gy, gh});
  }

  const model::HexFeld& Now(const model::HexRef& h) const {
    return model::Cell(work_, h.GX, h.GY, h.GH);
  }
  const model::HexFeld& Goal(const model::HexRef& h) const {
    return model::Cell(b_, h.GX, h.GY, h.GH);
  }

  // A line that edit refuses is left out; what it would have made stays
  // among the differences left.
  void Emit(const model::HexRef& h, std::string_view verb, const std::string& rest = {}) {
    const std::string line =
        std::string(verb) + " " + PositionText(h) + (rest.empty() ? "" : " " + rest);
    if (ApplyEditLine(work_, line).empty()) out_.Lines.push_back(line);
  }

  // Leaves out the waste-land mark, so that a difference in the mark alone causes no repainting;
  // Marks sees to it.
  static uint8_t Base(uint8_t t) { return static_cast<uint8_t>(t & ~model::WasteMark); }

  // Painting clears the small hex: a new terrain, or an owner on sea that
  // nothing else takes away.
  void Terrain(const model::HexRef& h) {
    const model::HexFeld &now = Now(h), &goal = Goal(h);
    const bool seaOwner = !model::IsLandKind(goal.Terrain) && now.Besitzer != goal.Besitzer;
    if (Base(now.Terrain) != Base(goal.Terrain) || seaOwner)
      Emit(h, "terrain", TerrainName(Base(goal.Terrain)));
  }

  void OldPlace(const model::HexRef& h) {
    const uint16_t p = model::PlaceNumber(Now(h).Orte);
    if (p == 0) return;
    if (p != model::PlaceNumber(Goal(h).Orte)) {
      Emit(h, "place", "-");
      return;
    }
    const model::Ort &now = work_.Orte[p], &goal = b_.Orte[p];
    if (now.OrtType != goal.OrtType) Emit(h, "kind", PlaceKindName(goal.OrtType));
    if (now.Name != goal.Name) Emit(h, "rename", QuotedName(goal.Name));
  }

  void Marks(const model::HexRef& h) {
    const model::HexFeld &now = Now(h), &goal = Goal(h);
    const bool waste = goal.Terrain & model::WasteMark;
    if (bool(now.Terrain & model::WasteMark) != waste) Emit(h, "waste", waste ? "" : "-");
    if (now.Besitzer != goal.Besitzer) Emit(h, "owner", OwnerName(goal.Besitzer));
    if (const uint8_t mine = model::MineCode(goal.Orte); model::MineCode(now.Orte) != mine)
      Emit(h, "mine", mine == 0 ? "-" : MineName(mine));
    // Bit k stands for side k: Waelle 5 means walls on sides 0 and 2.
    for (int k = 0; k < 6; ++k)
      if (const bool wall = goal.Waelle >> k & 1; bool(now.Waelle >> k & 1) != wall)
        Emit(h, "wall", Side(k, wall));
  }

  void NewPlace(const model::HexRef& h) {
    const uint16_t q = model::PlaceNumber(Goal(h).Orte);
    // The place command takes numbers 1..Places only, and a small hex that still has a place here
    // was dealt with by OldPlace.
    if (q == 0 || q > model::Places || model::PlaceNumber(Now(h).Orte) != 0) return;
    const model::Ort& goal = b_.Orte[q];
    Emit(h, "place",
         PlaceKindName(goal.OrtType) + " " + QuotedName(goal.Name) + " " + std::to_string(q));
  }

  // "SW", or "SW -" to take away.
  static std::string Side(int k, bool set) {
    return std::string(geometry::DirectionName(k)) + (set ? "" : " -");
  }

  // Now is read again for every side because a road or river joins two small hexes: the line
  // written for one may already have set the bit of its neighbour, which then needs no line.
  void Sides(const model::HexRef& h) {
    struct Feature {
      const char* Verb;
      uint8_t model::HexFeld::*Bits;
    };
    for (const Feature f :
         {Feature{"road", &model::HexFeld::Strassen}, Feature{"river", &model::HexFeld::Fluesse}})
      for (int k = 0; k < 6; ++k)
        if (const bool want = Goal(h).*f.Bits >> k & 1; bool(Now(h).*f.Bits >> k & 1) != want)
          Emit(h, f.Verb, Side(k, want));
  }

  model::World work_;
  const model::World& b_;
  DiffCommands out_;
};

}  // namespace

DiffCommands CommandsBetween(const model::World& a, const model::World& b) {
  return Writer(a, b).Run();
}

}  // namespace rules
