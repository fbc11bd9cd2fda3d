/*
 * Finds a place record by its number or by the start of its name. A text of digits alone is looked
 * up directly; other text is folded and compared with the folded names, going once round the
 * table. Both ways pass over records that are free or stand outside the world.
 */
#include "rules/place_search.h"

#include <algorithm>
#include <string>

namespace rules {

namespace {

// A place that stands somewhere in the world.
bool Findable(const model::World& w, const model::Ort& o) {
  return o.OrtType != 0 && o.GrossHexX >= 1 && o.GrossHexX <= w.MapXSize && o.GrossHexY >= 1 &&
         o.GrossHexY <= w.MapYSize && o.KleinHex >= 1 && o.KleinHex <= 48;
}

}  // namespace

std::string FoldName(std::string_view cp437) {
  std::string folded;
  for (const char c : cp437) {
    switch (static_cast<uint8_t>(c)) {
      case 0x84:  // ä
      case 0x8E:  // Ä
        folded += "ae";
        break;
      case 0x94:  // ö
      case 0x99:  // Ö
        folded += "oe";
        break;
      case 0x81:  // ü
      case 0x9A:  // Ü
        folded += "ue";
        break;
      case 0xE1:  // ß
        folded += "ss";
        break;
      default:
        folded += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
  }
  return folded;
}

uint16_t FindPlace(const model::World& w, std::string_view text, uint16_t after) {
  if (text.empty()) return 0;
  if (std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    // Leading zeros do not count towards the four digits, so 00012 finds 12; a text of zeros gives
    // 0. The limit keeps stoi from overflowing.
    const std::size_t digits = text.find_first_not_of('0');
    if (digits == std::string_view::npos || text.size() - digits > 4) return 0;
    const int n = std::stoi(std::string(text.substr(digits)));
    return n <= model::Places && Findable(w, w.Orte[n]) ? static_cast<uint16_t>(n) : 0;
  }
  const std::string wanted = FoldName(text);
  for (int i = 1; i <= model::Places; ++i) {
    // With after = 5 the first number tried is 6 and the last is 5 itself; the remainder leads
    // from the highest number back to 1.
    const int n = (after + i - 1) % model::Places + 1;
    const model::Ort& o = w.Orte[n];
    if (Findable(w, o) && FoldName(o.Name).starts_with(wanted)) return static_cast<uint16_t>(n);
  }
  return 0;
}

}  // namespace rules
