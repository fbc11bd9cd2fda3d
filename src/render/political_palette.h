#pragma once
// The colours of the political map, its own palette beyond the program's 16:
// one colour per empire letter, a muted land for the unowned and a muted
// sea, and the colours its letters, places and outlines are drawn in.
//
// The empire colours are Paul Green-Armytage's colour alphabet ("A Colour
// Alphabet and the Limits of Colour Coding", Colour: Design & Creativity
// 5, 2010): 26 colours chosen to be told apart, one for each letter, named
// so that A is Amethyst, B Blue, ..., R Red, ..., Z Zinnia.  Under the
// colour-vision deficiencies some pairs come close (the test states how
// close), so every small hex also carries its owner's letter.  The unowned
// land and the sea are greys chosen to stay apart from every empire colour
// also under simulated protanopia, deuteranopia and tritanopia.

#include <array>
#include <cstdint>
#include <optional>

#include "platform/framebuffer.h"

namespace render {

// Pixel values of the political picture: the program's colours (the
// legend's text in light grey 7), but for two that the drawing leaves where
// they stand and the palette makes the sea and the small hexes' outlines,
// then colours of its own.
enum PoliticalColour : uint8_t {
  PoliticalSea = 2,
  LegendText = 7,
  SmallHexLine = 15,
  EmpireColour0 = 16,  // + the letter's place in A..Z
  UnownedLand = EmpireColour0 + 26,
  DarkInk,   // letters and places on a light empire colour
  LightInk,  // on a dark one
  GreatHexLine,
  PoliticalColours
};

inline constexpr std::array<platform::Rgb, 26> EmpireRgb{{
    {240, 163, 255}, {0, 117, 220},  {153, 63, 0},    {76, 0, 92},     {25, 25, 25},
    {0, 92, 49},     {43, 206, 72},  {255, 204, 153}, {128, 128, 128}, {148, 255, 181},
    {143, 124, 0},   {157, 204, 0},  {194, 0, 136},   {0, 51, 128},    {255, 164, 5},
    {255, 168, 187}, {66, 102, 0},   {255, 0, 16},    {94, 241, 242},  {0, 153, 143},
    {224, 255, 102}, {116, 10, 255}, {153, 0, 0},     {255, 255, 128}, {255, 255, 0},
    {255, 80, 5},
}};
inline constexpr platform::Rgb UnownedLandRgb{168, 160, 136};
inline constexpr platform::Rgb SeaRgb{72, 72, 84};

// The pixel value of an owner letter's colour; none for a blank or anything
// but A..Z.
std::optional<uint8_t> EmpireColour(char kennung);

// The whole palette: the 16 colours of the picture it was drawn in first.
std::array<platform::Rgb, PoliticalColours> PoliticalPalette(
    const std::array<platform::Rgb, 16>& program);

// Whether text and marks on a colour are drawn dark: where black gives the
// greater contrast, its relative luminance being above 0.179.
bool TakesDarkInk(platform::Rgb colour);

}  // namespace render
