#pragma once
// The mouse pointer drawn over the presented image: a white arrow with a
// black rim, its hot spot at the tip (top left).

#include <array>
#include <string_view>

namespace platform::sdl {

// '#' rim, 'o' fill, '.' transparent.
inline constexpr std::array<std::string_view, 17> PointerArrow{
    "#..........",  //
    "##.........",  //
    "#o#........",  //
    "#oo#.......",  //
    "#ooo#......",  //
    "#oooo#.....",  //
    "#ooooo#....",  //
    "#oooooo#...",  //
    "#ooooooo#..",  //
    "#oooooooo#.",  //
    "#ooooo#####",  //
    "#oo#oo#....",  //
    "#o#.#oo#...",  //
    "##..#oo#...",  //
    "#....#oo#..",  //
    ".....#oo#..",  //
    "......##...",  //
};
inline constexpr int PointerWidth = 11;
inline constexpr int PointerHeight = 17;

}  // namespace platform::sdl
