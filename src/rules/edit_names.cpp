/*
 * Translates between the words of edit commands and the codes stored in a world. Words are UTF-8
 * while the catalogue's names are in code page 437, so names are converted on the way in and out.
 * The readers give nullopt for an unknown word, and the writers give some text even for a code
 * without a name.
 */
#include "rules/edit_names.h"

#include "geometry/hex_neighbours.h"
#include "model/terrain_catalogue.h"
#include "platform/cp437.h"
#include "rules/command_words.h"

namespace rules {

namespace {

// Equal but for the case of ASCII letters; the word is UTF-8, the name code
// page 437.
bool SameName(std::string_view word, std::string_view name) {
  const std::string cp = cp437::FromUtf8(word);
  // The sizes can be compared only after the conversion, since an umlaut takes two bytes in UTF-8
  // and one in code page 437.
  if (cp.size() != name.size()) return false;
  for (std::size_t i = 0; i < cp.size(); ++i) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(cp[i]) != lower(name[i])) return false;
  }
  return true;
}

// Entry 1..count of a category by its name (after the given prefix) or
// number.
std::optional<uint8_t> EntryByWord(std::string_view word, int category, std::string_view prefix) {
  const int count = model::TPossib[category];
  // A number outside 1..count is not refused here but goes on to be compared with the names.
  if (const std::optional<int> n = WholeNumber(word, 1, count)) return static_cast<uint8_t>(*n);
  for (int k = 1; k <= count; ++k) {
    const std::string name = model::GetTString(category, static_cast<uint8_t>(k));
    // The prefix is cut off by its length and not compared: "Mine : Gold" leaves "Gold". A name
    // shorter than the prefix would make substr throw.
    if (SameName(word, std::string_view(name).substr(prefix.size())))
      return static_cast<uint8_t>(k);
  }
  return std::nullopt;
}

std::string EntryName(uint8_t k, int category, std::string_view prefix) {
  if (k == 0) return "none";
  // The blank makes this two words, so a mine, kind or place line built with it has one word too
  // many and is refused.
  if (k > model::TPossib[category]) return "kind " + std::to_string(k);
  return cp437::ToUtf8(model::GetTString(category, k).substr(prefix.size()));
}

constexpr std::string_view MinePrefix = "Mine : ";

}  // namespace

std::optional<uint8_t> TerrainByWord(std::string_view word) {
  const std::optional<int> code = WholeNumber(word, 0, 255);
  for (uint8_t k = 1; k <= model::TPossib[model::CatTerrain]; ++k) {
    const uint8_t c = model::GetTType(k);
    // A number means the terrain code itself, not its place in the catalogue, and must still be a
    // code the catalogue lists.
    if (code ? *code == c : SameName(word, model::GetTString(model::CatTerrain, k))) return c;
  }
  return std::nullopt;
}

std::string TerrainName(uint8_t code) {
  const std::string name = model::TerrainName(code);
  return name.empty() ? "code " + std::to_string(code) : cp437::ToUtf8(name);
}

std::optional<uint8_t> PlaceKindByWord(std::string_view word) {
  return EntryByWord(word, model::CatPlace, {});
}

std::string PlaceKindName(uint8_t kind) {
  return EntryName(kind, model::CatPlace, {});
}

std::optional<uint8_t> MineByWord(std::string_view word) {
  return EntryByWord(word, model::CatMine, MinePrefix);
}

std::string MineName(uint8_t mine) {
  return EntryName(mine, model::CatMine, MinePrefix);
}

std::optional<int> SideByWord(std::string_view word) {
  if (const std::optional<int> n = WholeNumber(word, 0, 5)) return n;
  for (int k = 0; k < 6; ++k)
    if (SameName(word, geometry::DirectionName(k))) return k;
  return std::nullopt;
}

std::optional<char> OwnerByWord(std::string_view word) {
  // A blank is the stored sign for no owner; OwnerName turns it back into "-".
  if (word == "-") return ' ';
  return EmpireLetter(word);
}

std::string OwnerName(char owner) {
  if (owner == ' ') return "-";
  if (model::IsEmpire(owner)) return std::string(1, owner);
  // Without the cast a signed char would print byte 200 as -56.
  return "byte " + std::to_string(static_cast<uint8_t>(owner));
}

std::string QuotedName(std::string_view name) {
  std::string out = "\"";
  // Undone by Tokens, which drops the added backslashes. Going byte by byte is sound because the
  // bytes of longer UTF-8 characters never equal a quote or backslash.
  for (char c : cp437::ToUtf8(name)) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

}  // namespace rules
