// Recording drawings on a scratch picture and copying them.

#include "graph/graph_stamp.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "graph/graph.h"
#include "graph/graph_state.h"
#include "platform/surface.h"

namespace graph {

namespace {

// Taken while a layout is added to any stamp: rare, once per stamp and
// width.
std::mutex layoutLock;

// Draws on a blank picture with the anchor at its middle; the library's
// state is given back afterwards.
platform::Surface Scratch(int reach, const std::function<void()>& draw) {
  const detail::State saved = detail::Current();
  platform::Surface scratch(2 * reach + 1, 2 * reach + 1);
  {
    TargetScope scope(scratch.View());
    detail::Current().ViewPort = {reach, reach, 2 * reach, 2 * reach};
    detail::Current().Clip = false;
    draw();
  }
  detail::Current() = saved;
  return scratch;
}

}  // namespace

void Stamp::TakeRuns(const platform::Surface& scratch, int reach, bool (*taken)(uint8_t)) {
  for (int y = 0; y < scratch.Height; ++y) {
    for (int x = 0; x < scratch.Width;) {
      if (!taken(scratch.At(x, y))) {
        ++x;
        continue;
      }
      int end = x;
      while (end < scratch.Width && taken(scratch.At(end, y))) ++end;
      runs_.push_back({y - reach, x - reach, end - x});
      x = end;
    }
  }
  if (runs_.empty()) return;
  // The box, for a fill grown by the outline around it.
  const int margin = fills_ ? 1 : 0;
  top_ = runs_.front().Dy - margin, bottom_ = runs_.back().Dy + margin;
  left_ = reach, right_ = -reach;
  for (const Run& r : runs_) {
    left_ = std::min(left_, r.Dx - margin);
    right_ = std::max(right_, r.Dx + r.Length - 1 + margin);
  }
}

Stamp Stamp::Record(int reach, const std::function<void()>& draw) {
  Stamp stamp;
  stamp.TakeRuns(Scratch(reach, draw), reach, [](uint8_t p) { return p != 0; });
  // A drawing that reached the picture's edge may have been cut there.
  stamp.usable_ =
      stamp.left_ > -reach && stamp.right_ < reach && stamp.top_ > -reach && stamp.bottom_ < reach;
  return stamp;
}

Stamp Stamp::RecordFill(int reach, const std::function<void()>& outline) {
  constexpr uint8_t Border = 15, Inside = 1;
  const platform::Surface scratch = Scratch(reach, [&] {
    outline();
    if (GetPixel(0, 0) == Border) return;
    SetFillPattern({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, Inside);
    FloodFill(0, 0, Border);
  });
  Stamp stamp;
  stamp.fills_ = true;
  if (scratch.At(reach, reach) != Inside) return stamp;
  stamp.TakeRuns(scratch, reach, [](uint8_t p) { return p == Inside; });
  // A fill that reached the picture's edge was not held by the outline.
  stamp.usable_ =
      stamp.left_ > -reach && stamp.right_ < reach && stamp.top_ > -reach && stamp.bottom_ < reach;
  stamp.convex_ = stamp.Convex();
  return stamp;
}

bool Stamp::Convex() const {
  // Each end moves out, then in: once it has moved in, it may not move out.
  bool leftIn = false, rightIn = false;
  for (std::size_t i = 1; i < runs_.size(); ++i) {
    const Run& a = runs_[i - 1];
    const Run& b = runs_[i];
    if (b.Dy != a.Dy + 1) return false;
    const int aRight = a.Dx + a.Length, bRight = b.Dx + b.Length;
    if (b.Dx > a.Dx) leftIn = true;
    if (b.Dx < a.Dx && leftIn) return false;
    if (bRight < aRight) rightIn = true;
    if (bRight > aRight && rightIn) return false;
  }
  return !runs_.empty();
}

Stamp Stamp::RecordColours(int reach, const std::function<void()>& draw, const Stamp& inside) {
  Stamp stamp;
  stamp.inside_ = inside.runs_;
  const platform::Surface scratch = Scratch(reach, draw);
  stamp.TakeRuns(scratch, reach, [](uint8_t p) { return p != 0; });
  for (const Run& r : stamp.runs_) {
    const uint8_t* const row = scratch.Pixels.data() +
                               static_cast<std::size_t>(r.Dy + reach) * scratch.Width + r.Dx +
                               reach;
    stamp.colours_.insert(stamp.colours_.end(), row, row + r.Length);
  }
  stamp.usable_ = !stamp.runs_.empty() && inside.usable_ && stamp.left_ > -reach &&
                  stamp.right_ < reach && stamp.top_ > -reach && stamp.bottom_ < reach;
  return stamp;
}

Stamp::Stamp(Stamp&& other) noexcept
    : runs_(std::move(other.runs_)),
      colours_(std::move(other.colours_)),
      inside_(std::move(other.inside_)),
      left_(other.left_),
      top_(other.top_),
      right_(other.right_),
      bottom_(other.bottom_),
      usable_(other.usable_),
      fills_(other.fills_),
      convex_(other.convex_),
      layouts_(other.layouts_.exchange(nullptr)) {}

Stamp& Stamp::operator=(Stamp&& other) noexcept {
  if (this == &other) return *this;
  delete layouts_.exchange(other.layouts_.exchange(nullptr));
  runs_ = std::move(other.runs_);
  colours_ = std::move(other.colours_);
  inside_ = std::move(other.inside_);
  left_ = other.left_, top_ = other.top_, right_ = other.right_, bottom_ = other.bottom_;
  usable_ = other.usable_, fills_ = other.fills_, convex_ = other.convex_;
  return *this;
}

Stamp::~Stamp() {
  delete layouts_.load();
}

LineByLine::LineByLine() {
  ++detail::Ctx().LineByLine;
}
LineByLine::~LineByLine() {
  --detail::Ctx().LineByLine;
}

// Runs of 4..16 pixels are covered by two words of 4 or 8 pixels that
// overlap in the middle.
template <typename Word>
void PutWords(uint8_t* p, int n, uint8_t c) {
  const Word word = static_cast<Word>(c * 0x0101010101010101ULL);
  std::memcpy(p, &word, sizeof word);
  std::memcpy(p + n - sizeof word, &word, sizeof word);
}

// Whether the word at p has a byte of c: a zero byte of it xor c everywhere.
template <typename Word>
bool WordHolds(const uint8_t* p, uint8_t c) {
  constexpr Word ones = static_cast<Word>(0x0101010101010101ULL);
  constexpr Word high = static_cast<Word>(0x8080808080808080ULL);
  Word v;
  std::memcpy(&v, p, sizeof v);
  v ^= static_cast<Word>(c * ones);
  return ((v - ones) & ~v & high) != 0;
}

template <typename Word>
bool WordsHold(const uint8_t* p, int n, uint8_t c) {
  return WordHolds<Word>(p, c) || WordHolds<Word>(p + n - sizeof(Word), c);
}

// The loops take everything they use into locals first: a byte store may
// change any byte, so the compiler would read the rest again after each.
void Stamp::SetPixels(uint8_t* anchor, const Layout& layout, uint8_t c) {
  const std::ptrdiff_t* const pixelsEnd = layout.Pixels.data() + layout.Pixels.size();
  for (const std::ptrdiff_t* o = layout.Pixels.data(); o != pixelsEnd; ++o) anchor[*o] = c;
  const Layout::Span* const spansEnd = layout.Long.data() + layout.Long.size();
  for (const Layout::Span* r = layout.Long.data(); r != spansEnd; ++r) {
    uint8_t* const p = anchor + r->Offset;
    if (r->Length < 8) {
      PutWords<uint32_t>(p, r->Length, c);
    } else if (r->Length <= 16) {
      PutWords<uint64_t>(p, r->Length, c);
    } else {
      std::memset(p, c, static_cast<std::size_t>(r->Length));
    }
  }
}

bool Stamp::Holds(const uint8_t* anchor, const Layout& layout, uint8_t c) {
  bool found = false;
  if (layout.Checked) {
    constexpr uint64_t ones = 0x0101010101010101ULL, high = 0x8080808080808080ULL;
    const uint64_t colour = c * ones;
    // A byte of the run that equals c is a zero byte of the word xor c; a
    // borrow marks bytes only above a zero byte, so the run's own bytes
    // tell the truth.
    for (const Layout::Masked& m : layout.Checks) {
      uint64_t v;
      std::memcpy(&v, anchor + m.Offset, 8);
      v ^= colour;
      found |= ((v - ones) & ~v & high & m.Bytes) != 0;
    }
    for (const Layout::Span& r : layout.LongChecks) {
      found |= std::memchr(anchor + r.Offset, c, static_cast<std::size_t>(r.Length)) != nullptr;
    }
    return found;
  }
  const std::ptrdiff_t* const pixelsEnd = layout.Pixels.data() + layout.Pixels.size();
  for (const std::ptrdiff_t* o = layout.Pixels.data(); o != pixelsEnd; ++o)
    found |= anchor[*o] == c;
  const Layout::Span* const spansEnd = layout.Long.data() + layout.Long.size();
  for (const Layout::Span* r = layout.Long.data(); r != spansEnd; ++r) {
    const uint8_t* const p = anchor + r->Offset;
    if (r->Length < 8) {
      found |= WordsHold<uint32_t>(p, r->Length, c);
    } else if (r->Length <= 16) {
      found |= WordsHold<uint64_t>(p, r->Length, c);
    } else {
      found |= std::memchr(p, c, static_cast<std::size_t>(r->Length)) != nullptr;
    }
  }
  return found;
}

inline bool Stamp::Fits(const Context& c, long long ax, long long ay) const {
  if (!usable_ || c.LineByLine > 0) return false;
  const detail::Area a = detail::DrawArea(c);
  return a.X1 <= ax + left_ && ax + right_ <= a.X2 && a.Y1 <= ay + top_ && ay + bottom_ <= a.Y2;
}

void Stamp::LayOutColours(Layout& layout, std::ptrdiff_t offset, int length,
                          std::size_t colours) const {
  const uint8_t* const from = colours_.data() + colours;
  auto word = [from](int at, auto value) {
    std::memcpy(&value, from + at, sizeof value);
    return value;
  };
  if (length > 16) {
    layout.Copies.push_back({offset, length, colours});
  } else if (length >= 8) {
    layout.Octets.push_back({offset, word(0, uint64_t{})});
    layout.Octets.push_back({offset + length - 8, word(length - 8, uint64_t{})});
  } else if (length >= 4) {
    layout.Quads.push_back({offset, word(0, uint32_t{})});
    layout.Quads.push_back({offset + length - 4, word(length - 4, uint32_t{})});
  } else {
    for (int i = 0; i < length; ++i) layout.Bytes.push_back({offset + i, from[i]});
  }
}

void Stamp::LayOutChecks(Layout& layout, const std::vector<Run>& runs) const {
  // Runs of a small hex are a few pixels long: the shortest are set pixel
  // by pixel, the others word by word.  The lines of an outline make short
  // runs of many lengths, where telling the lengths apart costs more than
  // the words save; the rows of a fill make few and longer ones.
  const bool fill = fills_ || !colours_.empty();
  const int shortRun = fill ? 4 : 8;
  const int width = layout.Width;
  for (const Run& r : runs) {
    const std::ptrdiff_t offset = static_cast<std::ptrdiff_t>(r.Dy) * width + r.Dx;
    if (r.Length >= shortRun) {
      layout.Long.push_back({offset, r.Length});
    } else {
      for (int i = 0; i < r.Length; ++i) layout.Pixels.push_back(offset + i);
    }
    if (!fill || width < 16) continue;
    layout.Checked = true;
    if (r.Length <= 8) {
      layout.Checks.push_back({offset, ~uint64_t{0} >> (64 - 8 * r.Length)});
    } else {
      layout.LongChecks.push_back({offset, r.Length});
    }
  }
}

void Stamp::LayOutWords(Layout& layout) const {
  // Each row's pixels and its fill's from the row's first pixel on.
  struct Row {
    int Dy, Dx;
    uint64_t Check = 0, Keep = ~uint64_t{0}, Value = 0;
  };
  std::vector<Row> rows;
  std::size_t colours = 0;
  for (const Run& r : runs_) {
    if (rows.empty() || rows.back().Dy != r.Dy) rows.push_back({r.Dy, r.Dx});
    Row& row = rows.back();
    for (int i = 0; i < r.Length; ++i) {
      const int at = r.Dx + i - row.Dx;
      if (at >= 8) return;
      row.Keep &= ~(uint64_t{0xFF} << (8 * at));
      row.Value |= uint64_t{colours_[colours + i]} << (8 * at);
    }
    colours += static_cast<std::size_t>(r.Length);
  }
  for (const Run& r : inside_) {
    const auto row =
        std::find_if(rows.begin(), rows.end(), [&r](const Row& w) { return w.Dy == r.Dy; });
    if (row == rows.end() || r.Dx < row->Dx || r.Dx + r.Length - row->Dx > 8) return;
    for (int i = 0; i < r.Length; ++i) row->Check |= uint64_t{0xFF} << (8 * (r.Dx + i - row->Dx));
  }
  if (layout.Width < 8) return;
  for (const Row& row : rows) {
    const std::ptrdiff_t offset = static_cast<std::ptrdiff_t>(row.Dy) * layout.Width + row.Dx;
    layout.Words.push_back({offset, row.Keep, row.Value});
    if (row.Check != 0) layout.WordChecks.push_back({offset, row.Check});
    layout.Right = std::max(layout.Right, row.Dx + 7);
  }
}

const Stamp::Layout& Stamp::LayOut(int width) const {
  auto find = [this, width] {
    const Layout* l = layouts_.load(std::memory_order_acquire);
    while (l && l->Width != width) l = l->Older.get();
    return l;
  };
  if (const Layout* found = find()) return *found;
  const std::lock_guard lock(layoutLock);
  if (const Layout* found = find()) return *found;
  auto layout = std::make_unique<Layout>();
  layout->Width = width;
  if (colours_.empty()) {
    LayOutChecks(*layout, runs_);
  } else {
    std::size_t colours = 0;
    for (const Run& r : runs_) {
      const std::ptrdiff_t offset = static_cast<std::ptrdiff_t>(r.Dy) * width + r.Dx;
      LayOutColours(*layout, offset, r.Length, colours);
      colours += static_cast<std::size_t>(r.Length);
    }
    // A stamp of colours looks at its fill's pixels as the fill does.
    LayOutChecks(*layout, inside_);
    LayOutWords(*layout);
  }
  layout->Older.reset(layouts_.load(std::memory_order_relaxed));
  const Layout* newest = layout.release();
  layouts_.store(newest, std::memory_order_release);
  return *newest;
}

Stamp::Anchor Stamp::Place(const Context& c, int x, int y) const {
  const detail::State& s = c.State;
  const long long ax = x + 0LL + s.ViewPort.X1, ay = y + 0LL + s.ViewPort.Y1;
  if (!Fits(c, ax, ay)) return {};
  // Only the two fields, not a copy of the view: a copy is stored whole and
  // read back in parts, which waits for the store.
  const int width = c.Target.Width;
  uint8_t* const row = c.Target.Pixels + ay * width;
  return {row + ax, ax, ay, &LaidOut(width)};
}

template <typename Paint>
bool Stamp::EachClipped(const Context& c, int x, int y, Paint paint) const {
  const detail::State& s = c.State;
  const long long ax = x + 0LL + s.ViewPort.X1, ay = y + 0LL + s.ViewPort.Y1;
  const detail::Area a = detail::DrawArea(c);
  if (ax + right_ < a.X1 || ax + left_ > a.X2 || ay + bottom_ < a.Y1 || ay + top_ > a.Y2)
    return false;
  for (const Run& r : runs_) {
    const long long y = ay + r.Dy;
    if (y < a.Y1 || y > a.Y2) continue;
    const long long x1 = std::max<long long>(ax + r.Dx, a.X1);
    const long long x2 = std::min<long long>(ax + r.Dx + r.Length - 1, a.X2);
    if (x1 <= x2)
      paint(c.Target.Row(static_cast<int>(y)), static_cast<int>(x1), static_cast<int>(x2),
            static_cast<int>(y));
  }
  return true;
}

bool Stamp::Put(int x, int y, int color) const {
  if (!colours_.empty()) return false;
  const Context& c = detail::Ctx();
  const Anchor anchor = Place(c, x, y);
  if (!anchor.Pixel) {
    // Cut by the drawing area: the part inside, or nothing at all.
    if (!usable_ || fills_ || c.LineByLine > 0) return false;
    const auto value = static_cast<uint8_t>(color & 15);
    if (EachClipped(c, x, y, [value](uint8_t* row, int x1, int x2, int) {
          std::memset(row + x1, value, static_cast<std::size_t>(x2 - x1 + 1));
        }))
      detail::Touch(c);
    return true;
  }
  SetPixels(anchor.Pixel, *anchor.Offsets, static_cast<uint8_t>(color & 15));
  detail::Touch(c);
  return true;
}

StampSpot::StampSpot(int x, int y, int reach) : x_(x), y_(y), reach_(reach) {
  const Context& c = detail::Ctx();
  const detail::State& s = c.State;
  const long long ax = x + 0LL + s.ViewPort.X1, ay = y + 0LL + s.ViewPort.Y1;
  const detail::Area a = detail::DrawArea(c);
  if (c.LineByLine > 0 || reach < 0 || ax - reach < a.X1 || ax + reach > a.X2 ||
      ay - reach < a.Y1 || ay + reach > a.Y2) {
    return;
  }
  width_ = c.Target.Width;
  pixel_ = c.Target.Pixels + ay * width_ + ax;
  generation_ = c.Target.Generation;
}

bool Stamp::Put(const StampSpot& at, int color) const {
  if (!colours_.empty()) return false;
  if (!Within(at)) return Put(at.x_, at.y_, color);
  SetPixels(at.pixel_, LaidOut(at.width_), static_cast<uint8_t>(color & 15));
  ++*at.generation_;
  return true;
}

bool Stamp::PutColours(const StampSpot& at, int border) const {
  if (!Within(at)) return false;
  const Layout& layout = LaidOut(at.width_);
  uint8_t* const p = at.pixel_;
  if (!layout.Words.empty() && layout.Right <= at.reach_) {
    // The words are read first, all of them, then written.
    constexpr uint64_t ones = 0x0101010101010101ULL, high = 0x8080808080808080ULL;
    const uint64_t colour = static_cast<uint8_t>(border & 15) * ones;
    // A byte of the border colour is a zero byte of the word xor it; its
    // high bit stays set in the sum over the words.
    uint64_t zeros = 0;
    for (const Layout::Masked& m : layout.WordChecks) {
      uint64_t v;
      std::memcpy(&v, p + m.Offset, 8);
      v ^= colour;
      zeros |= (v - ones) & ~v & m.Bytes;
    }
    if ((zeros & high) != 0) return false;
    for (const Layout::Word& w : layout.Words) {
      uint64_t v;
      std::memcpy(&v, p + w.Offset, 8);
      v = (v & w.Keep) | w.Value;
      std::memcpy(p + w.Offset, &v, 8);
    }
    ++*at.generation_;
    return true;
  }
  if (Holds(p, layout, static_cast<uint8_t>(border & 15))) return false;
  // Each kind of store in a loop of its own, from locals.
  for (const auto& b : layout.Bytes) p[b.Offset] = b.Value;
  for (const auto& q : layout.Quads) std::memcpy(p + q.Offset, &q.Value, sizeof q.Value);
  for (const auto& o : layout.Octets) std::memcpy(p + o.Offset, &o.Value, sizeof o.Value);
  for (const auto& r : layout.Copies) {
    std::memcpy(p + r.Offset, colours_.data() + r.Colours, static_cast<std::size_t>(r.Length));
  }
  ++*at.generation_;
  return true;
}

bool Stamp::Fill(int x, int y, int border) const {
  const Context& c = detail::Ctx();
  const Anchor anchor = Place(c, x, y);
  if (!anchor.Pixel || Holds(anchor.Pixel, *anchor.Offsets, static_cast<uint8_t>(border & 15)))
    return FillTrimmed(c, x, y, border);
  const detail::State& s = c.State;
  const auto color = static_cast<uint8_t>(s.FillColor);
  if (detail::IsSolid(s.FillPattern)) {
    SetPixels(anchor.Pixel, *anchor.Offsets, color);
  } else {
    // The pattern is anchored to the target, as the flood fill paints it.
    for (const Run& r : runs_) {
      uint8_t* p = anchor.Pixel + static_cast<std::ptrdiff_t>(r.Dy) * anchor.Offsets->Width + r.Dx;
      const long long px = anchor.X + r.Dx;
      const uint8_t bits = s.FillPattern[(anchor.Y + r.Dy) & 7];
      for (int i = 0; i < r.Length; ++i) p[i] = (bits >> (7 - ((px + i) & 7))) & 1 ? color : 0;
    }
  }
  detail::Touch(c);
  return true;
}

}  // namespace graph

namespace graph {

bool Stamp::FillTrimmed(const Context& c, int x, int y, int border) const {
  if (!usable_ || !convex_ || c.LineByLine > 0) return false;
  const detail::State& s = c.State;
  const long long ax = x + 0LL + s.ViewPort.X1, ay = y + 0LL + s.ViewPort.Y1;
  const detail::Area a = detail::DrawArea(c);
  const auto edge = static_cast<uint8_t>(border & 15);
  // A flood from outside the area, or from a pixel of the border, paints
  // nothing.
  if (!a.Contains(ax, ay) || c.Target.Row(static_cast<int>(ay))[ax] == edge) return true;
  // Each row's run in the area, less the border pixels at its ends.
  auto trim = [edge](const uint8_t* row, int& x1, int& x2) {
    while (x1 <= x2 && row[x1] == edge) ++x1;
    while (x2 >= x1 && row[x2] == edge) --x2;
  };
  // The fill paints the rows so trimmed when no border pixel is left
  // inside them, and they follow one another, each overlapping the last:
  // then they are one piece with the seed, held by the outline and the
  // border pixels cut off.
  bool whole = true, ended = false;
  int lastY = 0, lastX1 = 0, lastX2 = -1;
  bool any = false;
  EachClipped(c, x, y, [&](uint8_t* row, int x1, int x2, int y) {
    trim(row, x1, x2);
    if (x1 > x2) {
      ended = any;
      return;
    }
    if (ended || (any && (y != lastY + 1 || x1 > lastX2 || x2 < lastX1)) ||
        std::memchr(row + x1, edge, static_cast<std::size_t>(x2 - x1 + 1)) != nullptr) {
      whole = false;
    }
    any = true, lastY = y, lastX1 = x1, lastX2 = x2;
  });
  if (!whole) return false;
  const auto color = static_cast<uint8_t>(s.FillColor);
  const FillPatternType pattern = s.FillPattern;
  const bool solid = detail::IsSolid(pattern);
  EachClipped(c, x, y, [&](uint8_t* row, int x1, int x2, int y) {
    trim(row, x1, x2);
    if (x1 > x2) return;
    if (solid) {
      std::memset(row + x1, color, static_cast<std::size_t>(x2 - x1 + 1));
      return;
    }
    // The pattern is anchored to the target, as the flood fill paints it.
    const uint8_t bits = pattern[y & 7];
    for (int px = x1; px <= x2; ++px) row[px] = (bits >> (7 - (px & 7))) & 1 ? color : 0;
  });
  detail::Touch(c);
  return true;
}

}  // namespace graph
