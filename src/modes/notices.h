#pragma once
// What the modes say on the coordinate line of their own: why a click did
// nothing, what an armed tool waits for, the question of "G"; code page 437,
// each one line that fits the strip.

#include "platform/cp437.h"

namespace modes::notice {

inline constexpr char Esc = 27;

// A click that does nothing, and why.
inline constexpr auto OnSea = "Nicht auf Meer!"_cp;
inline constexpr auto TowardsSea = "Nachbar ist Meer!"_cp;
inline constexpr auto TerrainOnly = "Nur mit Gelände!"_cp;
inline constexpr auto LineEndOutside = "Ende außerhalb!"_cp;
inline constexpr auto NoGreatHex = "Kein Großhex!"_cp;

// What an armed tool waits for.
inline constexpr auto LineWaits = "Linie ziehen"_cp;
inline constexpr auto FillWaits = "Füllen: Feld?"_cp;

// The question of "G", the answer typed after it.
inline constexpr auto AskGreatHex = "Großhex:"_cp;

}  // namespace modes::notice
