#pragma once
// Stamps: the pixels that one drawing sets, recorded once relative to an
// anchor point, so that the same drawing anywhere else is a copy of them.
// Lines and flood fills set the same pixels wherever they are drawn, so a
// stamp gives exactly what drawing again would, as long as nothing of it
// would be clipped; where something would, the stamp draws nothing and says
// so, and the caller draws in full.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/surface.h"

namespace graph {

class Context;
class Stamp;

// A point of the viewport where several stamps are put, found and tested
// against the drawing area once for all stamps whose pixels lie within
// `reach` of it.  It holds while the target, the viewport and the clipping
// stay as they were.
class StampSpot {
 public:
  StampSpot(int x, int y, int reach);
  // The spot (dx, dy) from this one with a reach of its own: tested by
  // this one's test where it lies within this one's reach, else anew.
  StampSpot Near(int dx, int dy, int reach) const {
    if (!pixel_ || reach < 0 || dx > reach_ - reach || -dx > reach_ - reach ||
        dy > reach_ - reach || -dy > reach_ - reach)
      return StampSpot(x_ + dx, y_ + dy, reach);
    StampSpot near = *this;
    near.x_ += dx, near.y_ += dy, near.reach_ = reach;
    near.pixel_ += static_cast<std::ptrdiff_t>(dy) * width_ + dx;
    return near;
  }

 private:
  friend class Stamp;
  int x_ = 0, y_ = 0, reach_ = 0;
  // Null when something within reach of the point may be clipped, or
  // stamps copy nothing.
  uint8_t* pixel_ = nullptr;
  int width_ = 0;
  uint64_t* generation_ = nullptr;
};

// A recorded stamp never changes but for the offsets it lays out for each
// target width it is put on, which it adds under a lock and reads without
// one: threads may put one stamp at once, each in its own context.
class Stamp {
 public:
  Stamp() = default;
  // Moving is for building stamps up, before any thread puts them.
  Stamp(Stamp&& other) noexcept;
  Stamp& operator=(Stamp&& other) noexcept;
  ~Stamp();

  // What draw() sets when the anchor is (0, 0) of the viewport, on a blank
  // picture reaching `reach` pixels from the anchor each way, in the line
  // thickness in force.  The library's state is as it was afterwards.
  static Stamp Record(int reach, const std::function<void()>& draw);
  // What FloodFill(0, 0, 15) fills after outline() has drawn a closed
  // outline in colour 15 around the anchor.  When the anchor lies on the
  // outline the stamp fills nothing and always leaves the fill to the caller.
  static Stamp RecordFill(int reach, const std::function<void()>& outline);
  // What draw() sets, as Record, each pixel keeping the colour it was drawn
  // in; a pixel drawn in colour 0 cannot be told from one not drawn.  The
  // pixels of the fill stamp `inside` are the ones PutColours looks at for
  // the border colour.
  static Stamp RecordColours(int reach, const std::function<void()>& draw, const Stamp& inside);

  // Whether anything was recorded that can be copied.
  bool Usable() const { return usable_; }

  // Sets the pixels in the colour with the anchor at (x, y) of the viewport
  // that lie in the drawing area, as drawing would, and returns true;
  // returns false, setting none, when nothing can be copied (and for a
  // stamp of colours, which PutColours puts).  Clipping a
  // stroke (lines, circles, rectangles) keeps its pixels in the area, so
  // the drawings of Record must be strokes only.
  bool Put(int x, int y, int color) const;
  // The same at a spot, without a test of its own when the stamp lies
  // within the spot's reach.
  bool Put(const StampSpot& at, int color) const;
  // For a fill stamp, when its outline has just been drawn with the anchor
  // at (x, y) in the border colour: paints what FloodFill(x, y, border)
  // would and returns true, when nothing inside it in the drawing area is
  // of the border colour; or, for a fill of one run a row whose ends widen
  // and then narrow (a convex shape, which any cut leaves in one piece),
  // when the border pixels inside lie only at the ends of the rows and
  // leave them in one piece.  Otherwise paints nothing and returns false.
  bool Fill(int x, int y, int border) const;
  // For a stamp of colours: sets its pixels in their own colours with the
  // anchor at the spot and returns true, when every one of them lies in the
  // drawing area and no pixel of its fill stamp is of the border colour
  // there (so that Fill would paint it all); otherwise sets none and
  // returns false.  A small hex's outline and the fill inside it come at
  // once.
  bool PutColours(const StampSpot& at, int border) const;

 private:
  struct Run {
    int Dy, Dx, Length;
  };
  std::vector<Run> runs_;
  // For a stamp of colours, the colours of the runs' pixels one after the
  // other, and the runs of its fill stamp.
  std::vector<uint8_t> colours_;
  std::vector<Run> inside_;
  // The box of the pixels relative to the anchor; for a fill, of the
  // outline around them.
  int left_ = 0, top_ = 0, right_ = 0, bottom_ = 0;
  // A stamp that was never recorded, or whose drawing did not stay inside
  // its picture, copies nothing.
  bool usable_ = false;
  bool fills_ = false;
  // A fill of one run a row, whose ends widen and then narrow.
  bool convex_ = false;

  // The runs as offsets from the anchor on a target of one width: short
  // ones pixel by pixel, which costs no loop per run.  The layouts of the
  // widths met so far form a list, the newest first; a layout, once
  // published, stays as it is until the stamp goes.
  struct Layout {
    int Width = -1;
    std::vector<std::ptrdiff_t> Pixels;
    struct Span {
      std::ptrdiff_t Offset;
      int Length;
    };
    std::vector<Span> Long;
    // For a stamp of colours, its runs as stores of their colours: runs of
    // up to three pixels byte by byte, those of 4..16 as two overlapping
    // words of 4 or 8 pixels, longer ones copied from the colours.
    template <typename Word>
    struct Store {
      std::ptrdiff_t Offset;
      Word Value;
    };
    std::vector<Store<uint8_t>> Bytes;
    std::vector<Store<uint32_t>> Quads;
    std::vector<Store<uint64_t>> Octets;
    struct Copy {
      std::ptrdiff_t Offset;
      int Length;
      std::size_t Colours;
    };
    std::vector<Copy> Copies;
    // For a fill stamp on a target at least 16 wide, its runs as they are
    // looked at for the border colour: those of up to 8 pixels as one word
    // each with a mask of their bytes (a word may reach past the run: the
    // fill lies a row above the bottom of its box and a pixel inside its
    // sides), the longer ones as spans.
    struct Masked {
      std::ptrdiff_t Offset;
      uint64_t Bytes;
    };
    std::vector<Masked> Checks;
    std::vector<Span> LongChecks;
    bool Checked = false;
    // For a stamp of colours whose every row lies within eight pixels, with
    // its fill's: each row as one word, its own bytes to look at for the
    // border colour and to set, the rest kept; Right is how far the words
    // reach right of the anchor.
    struct Word {
      std::ptrdiff_t Offset;
      uint64_t Keep, Value;
    };
    std::vector<Word> Words;
    std::vector<Masked> WordChecks;
    int Right = 0;
    std::unique_ptr<const Layout> Older;
  };
  mutable std::atomic<const Layout*> layouts_{nullptr};

  // The runs of the scratch picture's pixels that are taken, and their box.
  void TakeRuns(const platform::Surface& scratch, int reach, bool (*taken)(uint8_t));
  bool Fits(const Context& c, long long ax, long long ay) const;
  bool Within(const StampSpot& at) const {
    return at.pixel_ && usable_ && left_ >= -at.reach_ && right_ <= at.reach_ &&
           top_ >= -at.reach_ && bottom_ <= at.reach_;
  }
  // The target's pixel under the anchor at (x, y) of the viewport, null
  // when the stamp does not fit there.
  struct Anchor {
    uint8_t* Pixel = nullptr;
    long long X = 0, Y = 0;
    const Layout* Offsets = nullptr;
  };
  Anchor Place(const Context& c, int x, int y) const;
  // The runs cut to the drawing area, handed to paint(row, x1, x2, y) in
  // target coordinates; false when none of the stamp lies in it.
  template <typename Paint>
  bool EachClipped(const Context& c, int x, int y, Paint paint) const;
  bool Convex() const;
  bool FillTrimmed(const Context& c, int x, int y, int border) const;
  static void SetPixels(uint8_t* anchor, const Layout& layout, uint8_t c);
  static bool Holds(const uint8_t* anchor, const Layout& layout, uint8_t c);
  const Layout& LaidOut(int width) const {
    const Layout* newest = layouts_.load(std::memory_order_acquire);
    return newest && newest->Width == width ? *newest : LayOut(width);
  }
  const Layout& LayOut(int width) const;
  void LayOutColours(Layout& layout, std::ptrdiff_t offset, int length, std::size_t colours) const;
  void LayOutChecks(Layout& layout, const std::vector<Run>& runs) const;
  void LayOutWords(Layout& layout) const;
};

// While one lives, no stamp copies anything in the calling thread's
// context, so that every drawing is made line by line: what the stamps are
// compared with.
class LineByLine {
 public:
  LineByLine();
  ~LineByLine();
  LineByLine(const LineByLine&) = delete;
  LineByLine& operator=(const LineByLine&) = delete;
};

}  // namespace graph
