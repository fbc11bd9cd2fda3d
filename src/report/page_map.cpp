/*
 * Turns the map's vectors into the JSON members that the viewer script reads back. Palette, parts,
 * looks and marks are written as tables, and the small hexes then refer to them by index, so the
 * order within each table is part of the format.
 */
#include "report/page_map.h"

namespace report {

namespace {

void Shapes(Json& j, const std::vector<render::VectorShape>& shapes) {
  j.BeginArray();
  for (const render::VectorShape& s : shapes)
    j.BeginArray().String(s.Path).Number(s.Fill).Number(s.Stroke).Number(s.Width).EndArray();
  j.EndArray();
}

void Points(Json& j, const geometry::Point* p, std::size_t n) {
  j.BeginArray();
  for (std::size_t i = 0; i < n; ++i) j.Number(p[i].X).Number(p[i].Y);
  j.EndArray();
}

}  // namespace

void WriteRuns(Json& j, const std::vector<int>& values) {
  j.BeginArray();
  // Each round starts at a new value and jumps behind its run: 5, 5, 2 becomes [5, 2, 2, 1], and
  // an empty list stays [].
  for (std::size_t i = 0; i < values.size();) {
    std::size_t k = i;
    while (k < values.size() && values[k] == values[i]) ++k;
    j.Number(values[i]).Number(static_cast<int64_t>(k - i));
    i = k;
  }
  j.EndArray();
}

void WriteMapVectors(Json& j, const render::MapVectors& m,
                     const std::vector<std::string>& colours) {
  j.Key("hex_size").Number(m.HexSize).Key("width").Number(m.Width).Key("height").Number(m.Height);
  j.Key("colours").BeginArray();
  for (const std::string& c : colours) j.String(c);
  j.EndArray();
  j.Key("parts").BeginArray();
  // PartNames runs parallel to Parts and must be at least as long.
  for (std::size_t i = 0; i < m.Parts.size(); ++i) {
    j.BeginArray().String(m.PartNames[i]);
    Shapes(j, m.Parts[i]);
    j.EndArray();
  }
  j.EndArray();
  j.Key("looks").BeginArray();
  for (const std::vector<int>& look : m.Looks) {
    j.BeginArray();
    for (int part : look) j.Number(part);
    j.EndArray();
  }
  j.EndArray();
  j.Key("cells").BeginArray();
  // The viewer steps through this list in eights, so a number added here shifts its every index.
  for (const render::MapCell& c : m.Cells) {
    j.Number(c.GX).Number(c.GY).Number(c.Centre.X).Number(c.Centre.Y);
    j.Number(c.Outline.X).Number(c.Outline.Y).Number(c.World.X).Number(c.World.Y);
  }
  j.EndArray();
  j.Key("outline");
  Points(j, m.OutlineCorners.data(), m.OutlineCorners.size());
  j.Key("offsets");
  Points(j, m.Offsets.data(), m.Offsets.size());
  // The fewest digits that can number all looks: 64 looks need one digit, 65 need two, 4096 still
  // two.
  int digits = 1;
  for (std::size_t n = 64; n < m.Looks.size(); n *= 64) ++digits;
  std::string hexes;
  hexes.reserve(m.Hexes.size() * static_cast<std::size_t>(digits));
  // The highest digit goes first, as the viewer multiplies by 64 while reading: with two digits,
  // look 65 is 1 * 64 + 1 and becomes "BB".
  for (int look : m.Hexes)
    for (int d = digits - 1; d >= 0; --d) hexes += MapDigits[(look >> (6 * d)) & 63];
  j.Key("digits").Number(digits).Key("hexes").String(hexes);
  // WriteRuns takes ints, so the marks are converted first.
  std::vector<int> marks(m.Marks.size());
  for (std::size_t i = 0; i < m.Marks.size(); ++i) marks[i] = static_cast<int>(m.Marks[i]);
  j.Key("marks");
  WriteRuns(j, marks);
  j.Key("mark_looks").BeginArray();
  for (const auto& shapes : m.MarkLooks) Shapes(j, shapes);
  j.EndArray();
  j.Key("small_outline").String(m.SmallOutline).Key("letter_height").Number(m.LetterHeight);
  j.Key("lattice").BeginObject();
  j.Key("small").BeginArray().Number(m.SmallStep).Number(m.SmallRow).EndArray();
  j.Key("great").BeginArray().Number(m.GreatStep).Number(m.GreatHeight).EndArray();
  j.Key("period").BeginArray().Number(m.PeriodX).Number(m.PeriodY).EndArray();
  j.EndObject();
}

}  // namespace report
