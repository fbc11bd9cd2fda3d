/*
 * Reads words, numbers, positions and empire letters from text lines. The position parsers return
 * an empty string on success and otherwise the reason, and leave at untouched on failure; both
 * rely on ParseGreat, which takes its numbers from WholeNumber. WholeNumber and EmpireLetter
 * return nothing for bad input.
 */
#include "rules/command_words.h"

#include <charconv>

namespace rules {

namespace {

// The refusal of a position not written as form, naming what was written.
std::string NotTheForm(std::string_view form, std::string_view whole) {
  return "the position must be " + std::string(form) + ", not " + std::string(whole);
}

// "GX/GY" within the world into gx, gy, or a reason; whole is the position
// the great hex was written in.
std::string ParseGreat(std::string_view text, const model::World& w, int& gx, int& gy,
                       std::string_view form, std::string_view whole) {
  const std::size_t slash = text.find('/');
  // The limits are wider than the world so that a well-formed 0 or 300 gets the reason about the
  // world below, not the one about the form.
  const std::optional<int> x =
      slash == std::string_view::npos ? std::nullopt : WholeNumber(text.substr(0, slash), 0, 99999);
  const std::optional<int> y = slash == std::string_view::npos
                                   ? std::nullopt
                                   : WholeNumber(text.substr(slash + 1), 0, 99999);
  if (!x || !y) return NotTheForm(form, whole);
  gx = *x;
  gy = *y;
  // Callers narrow gx and gy to uint8_t only after this test.
  if (gx < 1 || gx > w.MapXSize || gy < 1 || gy > w.MapYSize)
    return "great hex " + std::to_string(gx) + "/" + std::to_string(gy) + " is outside the " +
           std::to_string(w.MapXSize) + " x " + std::to_string(w.MapYSize) + " world";
  return {};
}

}  // namespace

std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    const std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    // The words are views into line, whose text must outlive them. Blanks at the end add no empty
    // word.
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

std::optional<int> WholeNumber(std::string_view text, int lo, int hi) {
  // Five digits reach 99999 at most, which fits an int, so the conversion below cannot overflow.
  // 00007 reads as 7, but 000007 is refused for its length.
  if (text.empty() || text.size() > 5) return std::nullopt;
  for (char c : text)
    if (c < '0' || c > '9') return std::nullopt;
  int n = 0;
  std::from_chars(text.data(), text.data() + text.size(), n);
  if (n < lo || n > hi) return std::nullopt;
  return n;
}

std::string ParsePosition(std::string_view text, const model::World& w, model::HexRef& at) {
  constexpr std::string_view form = "GX/GY:N";
  const std::size_t colon = text.find(':');
  if (colon == std::string_view::npos) return NotTheForm(form, text);
  const std::optional<int> gh = WholeNumber(text.substr(colon + 1), 0, 99999);
  int gx = 0, gy = 0;
  std::string reason = ParseGreat(text.substr(0, colon), w, gx, gy, form, text);
  // The great hex is judged first: in a 10 x 10 world 99/1:x is reported as outside, not as badly
  // written. Past the next return gh holds a value.
  if (reason.empty() && !gh) reason = NotTheForm(form, text);
  if (!reason.empty()) return reason;
  if (*gh < 1 || *gh > model::SmallHexes)
    return "a small hex is numbered 1..48, not " + std::to_string(*gh);
  at = {static_cast<uint8_t>(gx), static_cast<uint8_t>(gy), static_cast<uint8_t>(*gh)};
  return {};
}

std::string ParseGreatHex(std::string_view text, const model::World& w, model::HexRef& at) {
  int gx = 0, gy = 0;
  std::string reason = ParseGreat(text, w, gx, gy, "GX/GY", text);
  // Small hexes count from 1, so GH 0 marks a great hex alone. A text such as 3/4:5 is refused, as
  // 4:5 is no plain number.
  if (reason.empty()) at = {static_cast<uint8_t>(gx), static_cast<uint8_t>(gy), 0};
  return reason;
}

std::optional<char> EmpireLetter(std::string_view text) {
  if (text.size() != 1) return std::nullopt;
  char c = text[0];
  // Folding comes before IsEmpire, so b gives B.
  if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  if (!model::IsEmpire(c)) return std::nullopt;
  return c;
}

}  // namespace rules
