// Reading .jhf font texts, and the German letters the faces lack.

#include "graph/hershey_font.h"

#include <algorithm>
#include <string>

namespace graph::hershey {

namespace {

// Reads the characters of one record, which may run over several lines.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  // Between records: line breaks; trailing blank lines end the text.  Blanks
  // at the start of a line belong to the record number.
  bool AtEnd() {
    while (pos_ < text_.size() && (text_[pos_] == '\n' || text_[pos_] == '\r')) ++pos_;
    std::string_view rest = text_.substr(pos_);
    return rest.find_first_not_of(" \t\r\n") == std::string_view::npos;
  }

  // The next n characters of the record, line breaks left out.
  bool Take(std::size_t n, std::string& out) {
    out.clear();
    while (out.size() < n && pos_ < text_.size()) {
      char c = text_[pos_++];
      if (c == '\n' || c == '\r') continue;
      if (c < ' ' || c > '~') return false;
      out += c;
    }
    return out.size() == n;
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

// A number field of the record header: blanks, then digits.
std::optional<int> Number(std::string_view field) {
  std::size_t i = field.find_first_not_of(' ');
  if (i == std::string_view::npos) return std::nullopt;
  int value = 0;
  for (; i < field.size(); ++i) {
    if (field[i] < '0' || field[i] > '9') return std::nullopt;
    value = value * 10 + (field[i] - '0');
  }
  return value;
}

int Coordinate(char c) {
  return c - 'R';
}

std::optional<Glyph> ReadGlyph(Reader& in) {
  std::string header, data;
  // The record number is not needed: records stand in character order.
  if (!in.Take(8, header) || !Number(std::string_view(header).substr(0, 5))) return std::nullopt;
  std::optional<int> count = Number(std::string_view(header).substr(5, 3));
  if (!count || *count < 1) return std::nullopt;
  if (!in.Take(2 * static_cast<std::size_t>(*count), data)) return std::nullopt;

  Glyph g;
  g.Present = true;
  g.Left = Coordinate(data[0]);
  g.Right = Coordinate(data[1]);
  std::vector<Point> stroke;
  for (std::size_t i = 2; i < data.size(); i += 2) {
    if (data[i] == ' ' && data[i + 1] == 'R') {
      if (!stroke.empty()) g.Strokes.push_back(std::move(stroke));
      stroke.clear();
      continue;
    }
    stroke.push_back({Coordinate(data[i]), Coordinate(data[i + 1])});
  }
  if (!stroke.empty()) g.Strokes.push_back(std::move(stroke));
  return g;
}

// The base letter with two dots above it, at the height of a lower-case or a
// capital letter.
Glyph WithDieresis(const Glyph& base, bool capital) {
  Glyph g = base;
  if (!g.Present) return g;
  int lo = 0, hi = 0;
  bool any = false;
  for (const auto& stroke : base.Strokes) {
    for (Point p : stroke) {
      lo = any ? std::min(lo, p.X) : p.X;
      hi = any ? std::max(hi, p.X) : p.X;
      any = true;
    }
  }
  const int centre = (lo + hi) / 2;
  // Far enough apart that at the smallest size a name is written in (a
  // third of a pixel a unit) a blank pixel stays between the two dots.
  const int spread = std::max(4, (hi - lo) / 4);
  // Each dot two units wide, so that it grows with the size, and a blank
  // row above the letter at every size: over a small letter at the height of
  // a capital, over a capital one unit high at the top of the body.
  const int top = capital ? BodyTop : -12;
  const int bottom = capital ? top + 1 : top + 2;
  for (int x : {centre - spread, centre + spread}) {
    g.Strokes.push_back(
        {{x - 1, top}, {x + 1, top}, {x + 1, bottom}, {x - 1, bottom}, {x - 1, top}});
  }
  return g;
}

// Sharp s, our own strokes: a tall stem closing into two bowls.
Glyph SharpS() {
  Glyph g;
  g.Present = true;
  g.Left = -10;
  g.Right = 9;
  g.Strokes = {
      {{-6, 9},
       {-6, -6},
       {-5, -10},
       {-3, -12},
       {0, -12},
       {2, -11},
       {3, -9},
       {3, -7},
       {1, -5},
       {-1, -4}},
      {{-1, -4}, {2, -4}, {4, -3}, {5, -1}, {5, 4}, {4, 7}, {2, 9}, {-1, 9}},
  };
  return g;
}

void AddGermanLetters(Font& font) {
  struct Composed {
    uint8_t Code;
    char Base;
    bool Capital;
  };
  constexpr Composed letters[] = {{0x84, 'a', false}, {0x94, 'o', false}, {0x81, 'u', false},
                                  {0x8E, 'A', true},  {0x99, 'O', true},  {0x9A, 'U', true}};
  for (const Composed& c : letters) {
    font.Glyphs[c.Code] = WithDieresis(font.Glyphs[static_cast<uint8_t>(c.Base)], c.Capital);
  }
  font.Glyphs[0xE1] = SharpS();
}

}  // namespace

std::optional<Font> ParseJhf(std::string_view text) {
  Font font;
  Reader in(text);
  int code = ' ';
  while (!in.AtEnd()) {
    std::optional<Glyph> g = ReadGlyph(in);
    if (!g) return std::nullopt;
    // Records past the tilde have no code page 437 meaning here.
    if (code <= '~') font.Glyphs[code] = std::move(*g);
    ++code;
  }
  if (code == ' ') return std::nullopt;
  font.BlankAdvance = font.Advance(' ');
  AddGermanLetters(font);
  return font;
}

}  // namespace graph::hershey
