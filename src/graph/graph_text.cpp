// Stroked text from the Hershey faces: styles, justification, measuring and
// drawing.

#include "graph/graph_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "graph/graph.h"
#include "graph/graph_stamp.h"
#include "graph/graph_state.h"
#include "graph/hershey_embedded.h"
#include "graph/hershey_font.h"
#include "platform/files.h"

namespace graph {

namespace detail {

namespace {

// The faces loaded last; they are swapped whole, never changed.
std::mutex facesLock;

// Null until LoadFonts or the first text; guarded by facesLock.
std::shared_ptr<const Faces> latest;

hershey::Font FaceFrom(std::string_view dir, std::string_view name, std::string_view embedded) {
  std::string path = dir.empty() ? std::string(name) : std::string(dir) + "/" + std::string(name);
  // A face is a few kilobytes; anything far larger is not one of ours.
  constexpr std::size_t largest = 1 << 20;
  std::vector<uint8_t> bytes;
  if (platform::ReadWholeFile(path, largest, "a face", bytes).Read()) {
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (auto font = hershey::ParseJhf(text)) return *font;
  }
  return hershey::ParseJhf(embedded).value_or(hershey::Font{});
}

const hershey::Font& Face(const Faces& faces, int font) {
  return font == TriplexFont ? faces.Triplex : faces.Simplex;
}

// Pixels per font unit.  The small font's steps are chosen so that an owner
// letter fits the small hex it is written into (size = hex size div 6) and a
// place name of 18 letters fits the editor's panel at size 5.  The default
// font stands in for an 8 x 8 face: 8 pixels of body per size.
double Scale(int font, int size) {
  static constexpr double small[10] = {0.125, 0.25, 0.33, 0.40, 0.44, 0.53, 0.62, 0.71, 0.80, 0.88};
  switch (font) {
    case TriplexFont:
      return 0.4 * size;
    case SmallFont:
      return small[size - 1];
    default:
      return 0.25 * size;
  }
}

long long Round(double v) {
  return static_cast<long long>(std::floor(v + 0.5));
}

long long UnitsWide(const hershey::Font& face, std::string_view text) {
  long long units = 0;
  for (char c : text) units += face.Advance(static_cast<uint8_t>(c));
  return units;
}

// The pixel of point p of glyph g, pen font units into a text whose box has
// its top left at (left, top).
TextPoint GlyphPixel(const hershey::Glyph& g, hershey::Point p, long long pen, double scale,
                     long long left, long long top) {
  return {left + Round((pen + p.X - g.Left) * scale),
          top + Round((p.Y - hershey::BodyTop) * scale)};
}

// The strokes of character c, pen font units into a text whose box has its
// top left at (left, top).
void StrokeGlyph(const platform::SurfaceView& t, const hershey::Font& face, uint8_t c,
                 long long pen, double scale, long long left, long long top, uint8_t color,
                 const Area& area) {
  const hershey::Glyph& g = face.Glyphs[c];
  for (const auto& stroke : g.Strokes) {
    // A stroke of one point is a dot.
    TextPoint a = GlyphPixel(g, stroke[0], pen, scale, left, top);
    ThinLine(t, a.X, a.Y, a.X, a.Y, color, area);
    for (std::size_t i = 1; i < stroke.size(); ++i) {
      const TextPoint b = GlyphPixel(g, stroke[i], pen, scale, left, top);
      ThinLine(t, a.X, a.Y, b.X, b.Y, color, area);
      a = b;
    }
  }
}

// Where a glyph's stamp is anchored: the whole pixels its pen has moved.
long long PenPixels(long long pen, double scale) {
  return static_cast<long long>(std::floor(pen * scale));
}

// How far from the anchor the glyph's strokes go, and a margin: the
// scratch picture of its recording is no larger than the glyph needs
// (nothing for a character the face lacks).
int GlyphReach(const hershey::Glyph& g, long long pen, double scale) {
  const long long shift = PenPixels(pen, scale);
  long long reach = 0;
  for (const auto& stroke : g.Strokes)
    for (const hershey::Point p : stroke) {
      const long long x = Round((pen + p.X - g.Left) * scale) - shift;
      const long long y = Round((p.Y - hershey::BodyTop) * scale);
      reach = std::max({reach, x < 0 ? -x : x, y < 0 ? -y : y});
    }
  return static_cast<int>(reach) + 2;
}

Stamp RecordGlyph(const hershey::Font& face, int font, int size, uint8_t c, long long pen) {
  const double scale = Scale(font, size);
  return Stamp::Record(GlyphReach(face.Glyphs[c], pen, scale), [&] {
    const Context& ctx = Ctx();
    const State& s = ctx.State;
    StrokeGlyph(ctx.Target, face, c, pen, scale, s.ViewPort.X1 - PenPixels(pen, scale),
                s.ViewPort.Y1, 15, DrawArea(ctx));
  });
}

LetterCache& Letters(Context& c) {
  if (!c.Letters) c.Letters = std::make_unique<LetterCache>();
  return *c.Letters;
}

}  // namespace

std::shared_ptr<const Faces> LoadedFaces() {
  const std::lock_guard lock(facesLock);
  return latest;
}

std::shared_ptr<const Faces> LatestFaces() {
  const std::lock_guard lock(facesLock);
  if (!latest)
    latest = std::make_shared<const Faces>(
        hershey::ParseJhf(hershey::EmbeddedTriplex()).value_or(hershey::Font{}),
        hershey::ParseJhf(hershey::EmbeddedSimplex()).value_or(hershey::Font{}));
  return latest;
}

const Faces& FacesOf(Context& c) {
  if (!c.Fonts) c.Fonts = LatestFaces();
  return *c.Fonts;
}

const Stamp* GlyphStamps::Glyph(const Faces& faces, int font, int size, uint8_t c,
                                long long pen) const {
  const std::size_t index = (static_cast<std::size_t>(font) * 10 + size - 1) * 256 + c;
  if (pen == 0) {
    if (const Stamp* first = letters_[index].load(std::memory_order_acquire)) return first;
  }
  const std::lock_guard lock(lock_);
  if (pen == 0) {
    if (const Stamp* first = letters_[index].load(std::memory_order_relaxed)) return first;
    const Stamp* first = &kept_.emplace_back(RecordGlyph(Face(faces, font), font, size, c, 0));
    letters_[index].store(first, std::memory_order_release);
    return first;
  }
  const uint64_t key = static_cast<uint64_t>(pen) << 16 | index;
  if (auto found = others_.find(key); found != others_.end()) return found->second;
  // Texts on the screens and pictures are few and fixed; should something
  // write ever new ones, they are stroked rather than the store grow.
  if (others_.size() >= 4096) return nullptr;
  const Stamp* glyph = &kept_.emplace_back(RecordGlyph(Face(faces, font), font, size, c, pen));
  others_.emplace(key, glyph);
  return glyph;
}

}  // namespace detail

void LoadFonts(std::string_view dir) {
  auto faces = std::make_shared<const detail::Faces>(
      detail::FaceFrom(dir, detail::TriplexFile, hershey::EmbeddedTriplex()),
      detail::FaceFrom(dir, detail::SmallFile, hershey::EmbeddedSimplex()));
  {
    const std::lock_guard lock(detail::facesLock);
    detail::latest = faces;
  }
  // The letters of the faces before go with them.
  Context& c = detail::Ctx();
  c.Fonts = std::move(faces);
  c.Letters.reset();
}

using detail::Current;

void SetTextStyle(int font, int, int size) {
  // Only horizontal text exists; an unknown font is the default one, and
  // sizes outside 1..10 are taken as the nearest.
  Current().Font = (font == TriplexFont || font == SmallFont) ? font : 0;
  Current().TextSize = size < 1 ? 1 : (size > 10 ? 10 : size);
}

void SetTextJustify(int horizontal, int vertical) {
  if (horizontal < LeftText || horizontal > RightText) return;
  if (vertical < BottomText || vertical > TopText) return;
  Current().JustifyH = horizontal;
  Current().JustifyV = vertical;
}

namespace {

int WidthOf(Context& c, std::string_view text) {
  const detail::State& s = c.State;
  return static_cast<int>(
      detail::Round(detail::UnitsWide(detail::Face(detail::FacesOf(c), s.Font), text) *
                    detail::Scale(s.Font, s.TextSize)));
}

int HeightOf(const Context& c) {
  const detail::State& s = c.State;
  return static_cast<int>(detail::Round(hershey::BodyHeight * detail::Scale(s.Font, s.TextSize)));
}

}  // namespace

int TextWidth(std::string_view text) {
  return WidthOf(detail::Ctx(), text);
}

int TextHeight(std::string_view) {
  return HeightOf(detail::Ctx());
}

namespace {

// The top left of the text's box on the target: its advance wide and the
// font's body high, placed as the justification says.
std::pair<long long, long long> BoxCorner(Context& c, int x, int y, std::string_view text) {
  const detail::State& s = c.State;
  const int width = WidthOf(c, text), height = HeightOf(c);
  long long left = x + 0LL + s.ViewPort.X1, top = y + 0LL + s.ViewPort.Y1;
  if (s.JustifyH == CenterText) left -= width / 2;
  if (s.JustifyH == RightText) left -= width;
  if (s.JustifyV == CenterText) top -= height / 2;
  if (s.JustifyV == BottomText) top -= height;
  return {left, top};
}

}  // namespace

std::vector<std::vector<TextPoint>> TextStrokes(int x, int y, std::string_view text) {
  Context& c = detail::Ctx();
  const detail::State& s = c.State;
  const hershey::Font& face = detail::Face(detail::FacesOf(c), s.Font);
  const double scale = detail::Scale(s.Font, s.TextSize);
  auto [left, top] = BoxCorner(c, x, y, text);
  left -= s.ViewPort.X1;
  top -= s.ViewPort.Y1;
  std::vector<std::vector<TextPoint>> strokes;
  long long pen = 0;
  for (char ch : text) {
    const auto code = static_cast<uint8_t>(ch);
    const hershey::Glyph& g = face.Glyphs[code];
    for (const auto& stroke : g.Strokes) {
      std::vector<TextPoint>& out = strokes.emplace_back();
      for (const hershey::Point p : stroke)
        out.push_back(detail::GlyphPixel(g, p, pen, scale, left, top));
    }
    pen += face.Advance(code);
  }
  return strokes;
}

void OutTextXY(int x, int y, std::string_view text) {
  Context& c = detail::Ctx();
  const detail::State& s = c.State;
  const detail::Faces& faces = detail::FacesOf(c);
  const hershey::Font& face = detail::Face(faces, s.Font);
  const double scale = detail::Scale(s.Font, s.TextSize);
  const auto [left, top] = BoxCorner(c, x, y, text);

  const detail::Area area = detail::DrawArea(c);
  const auto color = static_cast<uint8_t>(s.Color);
  long long pen = 0;
  for (char ch : text) {
    const auto code = static_cast<uint8_t>(ch);
    const Stamp* glyph = faces.Glyphs.Glyph(faces, s.Font, s.TextSize, code, pen);
    const long long anchorX = left + detail::PenPixels(pen, scale) - s.ViewPort.X1;
    const long long anchorY = top - s.ViewPort.Y1;
    // Text far off the target is stroked, and clipped there.
    const bool near = anchorX >= INT32_MIN / 2 && anchorX <= INT32_MAX / 2 &&
                      anchorY >= INT32_MIN / 2 && anchorY <= INT32_MAX / 2;
    if (!glyph || !near ||
        !glyph->Put(static_cast<int>(anchorX), static_cast<int>(anchorY), color)) {
      detail::StrokeGlyph(c.Target, face, code, pen, scale, left, top, color, area);
    }
    pen += face.Advance(code);
  }
  detail::Touch(c);
}

void OutCharXY(int x, int y, char ch) {
  Context& c = detail::Ctx();
  const detail::State& s = c.State;
  // Far off the target the text is stroked and clipped.
  constexpr int far = INT32_MAX / 2;
  const auto code = static_cast<uint8_t>(ch);
  detail::LetterCache::Letter& letter =
      detail::Letters(c).Letters({s.Font, s.TextSize, s.JustifyH, s.JustifyV})[code];
  if (!letter.Glyph) {
    // As OutTextXY places the box of a text of one character.
    const int width = WidthOf(c, std::string_view(&ch, 1)), height = HeightOf(c);
    letter.Dx = s.JustifyH == CenterText ? -(width / 2) : (s.JustifyH == RightText ? -width : 0);
    letter.Dy = s.JustifyV == CenterText ? -(height / 2) : (s.JustifyV == BottomText ? -height : 0);
    const detail::Faces& faces = detail::FacesOf(c);
    letter.Glyph = faces.Glyphs.Glyph(faces, s.Font, s.TextSize, code, 0);
  }
  if (x > -far && x < far && y > -far && y < far &&
      letter.Glyph->Put(x + letter.Dx, y + letter.Dy, s.Color)) {
    return;
  }
  OutTextXY(x, y, std::string_view(&ch, 1));
}

}  // namespace graph
