#pragma once
// The names the edit commands and the map differences use for what a small
// hex holds: terrains, place kinds and mines by their German names, sides
// by direction, owners by letter, place names in quotes.  Texts here are
// UTF-8; the world's names are code page 437.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rules {

// A terrain of the catalogue by its name (e.g. "Tiefland", any case) or
// its code (decimal); nothing for anything else.
std::optional<uint8_t> TerrainByWord(std::string_view word);
// The catalogue's name of a terrain code without the waste-land mark, or
// "code N" for a code it does not know.
std::string TerrainName(uint8_t code);

// A place kind 1..6 by its name ("Burg" .. "Ruine") or number.
std::optional<uint8_t> PlaceKindByWord(std::string_view word);
std::string PlaceKindName(uint8_t kind);  // "none" for 0, "kind N" beyond 6

// A mine 1..6 by its name ("Edelsteine" .. "Eisen") or number.
std::optional<uint8_t> MineByWord(std::string_view word);
std::string MineName(uint8_t mine);  // "none" for 0, "kind N" beyond 6

// A side 0..5 by its number or direction ("SW", "W", "NW", "NE", "E", "SE").
std::optional<int> SideByWord(std::string_view word);

// An owner: a letter, or "-" for none (a blank); lower case is taken as
// upper.  OwnerName gives "-" for a blank and "byte N" for what is neither.
std::optional<char> OwnerByWord(std::string_view word);
std::string OwnerName(char owner);

// A place name (code page 437) in double quotes, UTF-8, with " and \ escaped.
std::string QuotedName(std::string_view name);

}  // namespace rules
