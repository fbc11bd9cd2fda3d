/*
 * Gathers an empire's figures by counting a finished turn's bitmaps, measuring its lists and
 * computing the statistics twice, on the player's map and on the full one.
 */
#include "rules/empire_figures.h"

#include "model/visibility_bits.h"
#include "rules/game_turn.h"

namespace rules {

Holdings HoldingsOf(const EmpireStats& s) {
  Holdings h;
  // ComputeEmpireStats never counts into slots 0 to 2, so the sum over the whole array is land
  // only.
  for (uint32_t n : s.Terrains) h.SmallHexes += n;
  h.Places = s.Places.size();
  h.Mines = s.Mines.size();
  return h;
}

EmpireFigures CountFigures(const EmpireTurn& t, const model::World& full) {
  EmpireFigures f;
  f.WorldHexes = std::size_t{full.MapXSize} * full.MapYSize * model::SmallHexes;
  f.Explored = model::CountVisib(t.Visibility);
  f.InSight = model::CountVisib(t.InSight);
  f.Remembered = t.Remembered.size();
  f.FromAllies = t.Changes.FromAllyHexes();
  f.Stats = ComputeEmpireStats(t.PlayerMap, t.Kennung);
  f.Own = HoldingsOf(f.Stats);
  f.OnFullMap = HoldingsOf(ComputeEmpireStats(full, t.Kennung));
  f.Changes = t.Changes.ActedOn();
  f.FirstExplored = t.Changes.NewlyExplored;
  f.OutOfSight = t.Changes.OutOfSight.size();
  f.Forgotten = t.Changes.Forgotten.size();
  return f;
}

}  // namespace rules
