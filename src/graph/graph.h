#pragma once
// The graphics library: the classic 16-colour VGA operation set, as our own
// software rasteriser.  It draws on a target surface, by default the
// platform's 640 x 480 screen.  Its state (colours, viewport, line style,
// fonts, justification) is its own and does not change with the target.
//
// Target and state belong to a context (graph_state.h), one current per
// thread: the screen's, unless a ContextScope made a picture's current.
// Threads that draw each in their own context may draw at the same time;
// only the window's thread draws on the screen.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/surface.h"

namespace graph {

// Driver and mode numbers of the VGA 640 x 480 x 16 mode.
constexpr int VGA = 9;
constexpr int VGAHi = 2;

// Fonts and text settings.
constexpr int TriplexFont = 1;
constexpr int SmallFont = 2;
constexpr int HorizDir = 0;
constexpr int LeftText = 0, CenterText = 1, RightText = 2;
constexpr int BottomText = 0, TopText = 2;  // vertical; CenterText is 1

// Line styles and thicknesses.
constexpr int SolidLn = 0;
constexpr int NormWidth = 1;
constexpr int ThickWidth = 3;

using FillPatternType = std::array<uint8_t, 8>;

// Enters graphics mode (the platform shows the graphics screen) in the
// starting state: drawing on the screen, drawing colour 15, solid fill in
// colour 15, solid lines of thickness 1, justification (0, 2), viewport the
// whole screen with clipping, background 0, the standard palette, screen
// cleared.  bgiPath names where replacement font files may be found.
void InitGraph(int driver, int mode, std::string_view bgiPath);
// Leaves graphics mode; the text screen is shown again.
void CloseGraph();
// Sets an entry of the target's palette.
void SetPalette(int entry, int egaValue);
// The program's own colours on the target: brown in place of light red,
// dark olive in place of brown, bright red in place of dark red.
void SetProgramPalette();

// Where replacement font files are looked for: the environment variable
// BGIPATH, the current directory when it is unset or empty.
std::string FontFolder();
// Takes the faces from dir (empty: the current directory) where a
// well-formed replacement file lies there, the faces the program carries
// otherwise: for the calling thread's context, and for every context made
// from now on.  InitGraph does this.
void LoadFonts(std::string_view dir);

class Context;

// Draws on a surface of its own on this thread for as long as the scope
// lives, in a fresh context: the starting state of InitGraph (without
// clearing), the faces last loaded, random numbers of its own that start
// where the machine's start.  Then the thread's previous context is current
// again.  Any thread may hold one while other threads draw in theirs.
class ContextScope {
 public:
  explicit ContextScope(const platform::SurfaceView& target);
  ~ContextScope();
  ContextScope(const ContextScope&) = delete;
  ContextScope& operator=(const ContextScope&) = delete;

 private:
  std::unique_ptr<Context> context_;
  Context* previous_;
};

// Draws on target from now on, with the viewport its whole area and
// clipping on; coordinates may reach as far as the target does.  The
// pixels must outlive their use as the target.
void SetTarget(const platform::SurfaceView& target);
platform::SurfaceView GetTarget();
// The machine's graphics screen as a target.
platform::SurfaceView ScreenTarget();

// Draws on a surface for as long as the scope lives, then gives back the
// target, viewport and clipping that were in force before it.
class TargetScope {
 public:
  explicit TargetScope(const platform::SurfaceView& target);
  ~TargetScope();
  TargetScope(const TargetScope&) = delete;
  TargetScope& operator=(const TargetScope&) = delete;

 private:
  platform::SurfaceView previous_;
  int viewPort_[4];
  bool clip_;
};

int GetMaxX();  // the target's right column: 639 on the screen
int GetMaxY();  // its bottom row: 479 on the screen

void ClearDevice();  // the whole target
void SetViewPort(int x1, int y1, int x2, int y2, bool clip);
void ClearViewPort();

void SetColor(int color);
int GetColor();
// Solid lines only; thickness 1 or 3 (2 drawn as our own two-pixel line);
// a thickness above 3 leaves the line style unchanged.
void SetLineStyle(int style, unsigned pattern, int thickness);
int GetLineThickness();

void Line(int x1, int y1, int x2, int y2);
void Rectangle(int x1, int y1, int x2, int y2);
void Circle(int x, int y, int radius);
void Bar(int x1, int y1, int x2, int y2);
void FloodFill(int x, int y, int border);
void GetFillPattern(FillPatternType& pattern);
// Whether the pattern in force sets every pixel.
bool SolidFill();
void SetFillPattern(const FillPatternType& pattern, int color);
// Bar and FloodFill fill in color from now on, in the current pattern.
void SetFillColor(int color);
void PutPixel(int x, int y, int color);
int GetPixel(int x, int y);

void SetTextStyle(int font, int direction, int size);
void SetTextJustify(int horizontal, int vertical);
void OutTextXY(int x, int y, std::string_view text);  // code page 437
// The same as OutTextXY of the one character, for a letter written many
// times in one style: its glyph's place is worked out once.
void OutCharXY(int x, int y, char c);
int TextWidth(std::string_view text);
int TextHeight(std::string_view text);
// The strokes OutTextXY(x, y, text) draws in the style and justification
// in force, each a run of pixel points joined by lines (one point: a dot),
// in the viewport's coordinates: the same text as vectors.
struct TextPoint {
  long long X, Y;
};
std::vector<std::vector<TextPoint>> TextStrokes(int x, int y, std::string_view text);

// Uniform 0..n-1 (0 for n = 0), for looks drawn at random: from the
// machine's generator on the screen, from the context's own on a picture
// of its own, so that a picture does not depend on what was drawn before it.
uint32_t DrawingRandom(uint32_t n);

}  // namespace graph
