#include "render/political_vectors.h"

#include <cstdio>
#include <map>

#include "render/political_palette.h"
#include "render/political_picture.h"
#include "render/svg_picture.h"
#include "render/terrain_looks.h"

namespace render {

namespace {

// The look's owner: the letter of its owner part ("o" and the character's
// code), a blank without one.
char OwnerOf(const MapVectors& m, const std::vector<int>& look) {
  for (int part : look) {
    const std::string& name = m.PartNames[part];
    if (name.size() > 1 && name[0] == 'o') return static_cast<char>(std::stoi(name.substr(1)));
  }
  return ' ';
}

}  // namespace

std::vector<std::string> PoliticalColourTexts() {
  // The picture's own 16 colours are the program's.
  std::array<platform::Rgb, 16> program{};
  std::array<uint8_t, 16> ega = platform::StandardPalette;
  ega[12] = 20, ega[6] = 48, ega[4] = 36;  // as graph::SetProgramPalette
  for (int i = 0; i < 16; ++i) program[i] = platform::EgaToRgb(ega[i]);
  std::vector<std::string> texts;
  for (const platform::Rgb& c : PoliticalPalette(program)) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", c.R, c.G, c.B);
    texts.push_back(text);
  }
  return texts;
}

MapVectors PoliticalMapVectors(const model::World& w, int hexSize) {
  MapVectors m = DescribeMap(PoliticalWorld(w), geometry::WholeWorldFrame(w), hexSize,
                             {.Reichskennungen = true});
  // The land's part, as SmallHexParts names it ("t" and the code); piece
  // by piece, where GCC 12 warns falsely of "t" + a number.
  std::string land = "t";
  land += std::to_string(PoliticalLandLook);
  constexpr int LandFill = Looks[PoliticalLandLook].Fill, Letter = 1, Place = 4;
  // Each owner's copy of a part, made once.
  std::map<std::pair<int, char>, int> copies;
  auto copy = [&](int part, char owner) {
    const auto found = copies.find({part, owner});
    if (found != copies.end()) return found->second;
    const std::optional<uint8_t> e = EmpireColour(owner);
    const int fill = e.value_or(UnownedLand);
    const int ink =
        TakesDarkInk(e ? EmpireRgb[*e - EmpireColour0] : UnownedLandRgb) ? DarkInk : LightInk;
    std::vector<VectorShape> shapes = m.Parts[part];
    for (VectorShape& s : shapes)
      for (int* c : {&s.Fill, &s.Stroke}) {
        if (m.PartNames[part] == land && *c == LandFill) *c = fill;
        if (m.PartNames[part] != land && (*c == Letter || *c == Place)) *c = ink;
      }
    m.Parts.push_back(std::move(shapes));
    // Named by the owner's code, as the letters are: a name holds no blank.
    m.PartNames.push_back(m.PartNames[part] + "-" + std::to_string(static_cast<uint8_t>(owner)));
    const int index = static_cast<int>(m.Parts.size()) - 1;
    copies[{part, owner}] = index;
    return index;
  };
  for (std::vector<int>& look : m.Looks) {
    const char owner = OwnerOf(m, look);
    for (int& part : look) {
      const std::string& name = m.PartNames[part];
      if (name == land || name[0] == 'o' || name[0] == 'p') part = copy(part, owner);
    }
  }
  return m;
}

std::string PoliticalSvg(const model::World& w, int hexSize) {
  return MapSvg(PoliticalMapVectors(w, hexSize), PoliticalColourTexts(), GreatHexLine,
                "Politische Karte");
}

}  // namespace render
