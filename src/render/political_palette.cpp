/*
 * Gives owner letters their pixel values, fills the colour table those values index, and picks
 * dark or light ink by luminance; letter values and table must agree on EmpireColour0 plus the
 * letter's place.
 */
#include "render/political_palette.h"

#include <cmath>

namespace render {

std::optional<uint8_t> EmpireColour(char kennung) {
  if (kennung < 'A' || kennung > 'Z') return std::nullopt;
  // 'A' gives 16 and 'Z' 41, just below UnownedLand at 42.
  return static_cast<uint8_t>(EmpireColour0 + (kennung - 'A'));
}

std::array<platform::Rgb, PoliticalColours> PoliticalPalette(
    const std::array<platform::Rgb, 16>& program) {
  std::array<platform::Rgb, PoliticalColours> p{};
  for (int i = 0; i < 16; ++i) p[i] = program[i];
  for (int i = 0; i < 26; ++i) p[EmpireColour0 + i] = EmpireRgb[i];
  // Replaces program colour 2, as the next line does 15, so both must follow the copying loop.
  p[PoliticalSea] = SeaRgb;
  p[SmallHexLine] = {112, 112, 112};
  p[UnownedLand] = UnownedLandRgb;
  p[DarkInk] = {0, 0, 0};
  p[LightInk] = {255, 255, 255};
  p[GreatHexLine] = {255, 255, 255};
  return p;
}

bool TakesDarkInk(platform::Rgb colour) {
  auto linear = [](uint8_t v) {
    const double c = v / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  const double y =
      0.2126 * linear(colour.R) + 0.7152 * linear(colour.G) + 0.0722 * linear(colour.B);
  return y > 0.179;
}

}  // namespace render
