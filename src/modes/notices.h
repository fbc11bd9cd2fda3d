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
inline constexpr auto NoPlace = "Kein Ort!"_cp;
inline constexpr auto NothingCopied = "Nichts kopiert!"_cp;
inline constexpr auto PlaceOnSea = "Ort auf Meer!"_cp;
inline constexpr auto NoPlaceNumber = "Keine Nummer frei!"_cp;

// What a tool did.
inline constexpr auto Pasted = "Eingefügt."_cp;

// What an armed tool waits for.
inline constexpr auto LineWaits = "Linie ziehen"_cp;
inline constexpr auto FillWaits = "Füllen: Feld?"_cp;
inline constexpr auto MeasureWaits = "Messen: Feld?"_cp;
inline constexpr auto MeasureToWaits = "Messen: bis?"_cp;
inline constexpr auto WholeWorldWaits = "Welt: wohin?"_cp;
inline constexpr auto CornerWaits = "Kopieren: Ecke?"_cp;
inline constexpr auto OtherCornerWaits = "2. Ecke?"_cp;
inline constexpr auto TerrainAreaWaits = "Gelände: Feld?"_cp;
inline constexpr auto OwnerAreaWaits = "Besitz: Feld?"_cp;
inline constexpr auto PasteWaits = "Einfügen: Feld?"_cp;

// The questions of "G" and "O", the answer typed after them.
inline constexpr auto AskGreatHex = "Großhex:"_cp;
inline constexpr auto AskPlace = "Ort:"_cp;

}  // namespace modes::notice
