/*
 * Describes small hexes as vector shapes with SVG paths instead of drawing them. SmallHexParts
 * turns a field into short part names, and PartShapes turns each name with a size back into shapes
 * around the centre (0, 0), so both must agree on the letters and numbers. The sizes come from the
 * metrics and outline helpers for small hexes. Text is taken as strokes from the graphics library,
 * so the letter functions set its text style and colour and leave them set.
 */
#include "render/hex_vectors.h"

#include <array>
#include <bit>
#include <cstdio>

#include "geometry/hex_layout.h"
#include "graph/graph.h"
#include "model/terrain_catalogue.h"
#include "platform/screen_image.h"
#include "platform/surface.h"
#include "render/hex_outline.h"
#include "render/small_hex_strokes.h"
#include "render/small_metrics.h"
#include "render/terrain_looks.h"

namespace render {

namespace {

constexpr int White = 15, PlaceColour = 4, RiverColour = 1, WallColour = 4, LetterColour = 1,
              HatchColour = 7;

// SVG path data, appended piece by piece.
class PathData {
 public:
  // Capital letters take absolute positions in SVG; the arc and the dot below are relative to the
  // current point.
  PathData& Move(double x, double y) { return Op('M', x, y); }
  PathData& Line(double x, double y) { return Op('L', x, y); }
  PathData& Across(double x) { return Op('H', x); }
  PathData& Down(double y) { return Op('V', y); }
  // Half a circle of radius r to the point dx across.
  PathData& HalfCircle(double r, double dx) {
    // The radius is given twice, for x and y: r = 2 and dx = 4 give "a2 2 0 1 0 4 0".
    Op('a', r, r);
    text_ += " 0 1 0 ";
    text_ += Num(dx);
    text_ += " 0";
    return *this;
  }
  // A line of no length, which SVG shows only with round or square line caps.
  PathData& Dot() {
    text_ += "h0";
    return *this;
  }
  PathData& Close() {
    text_ += 'Z';
    return *this;
  }
  std::string Text() const { return text_; }

 private:
  // %g drops trailing zeros: 3.0 becomes "3" and 2.5 stays "2.5".
  static std::string Num(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
  }
  PathData& Op(char op, double x) {
    text_ += op;
    text_ += Num(x);
    return *this;
  }
  PathData& Op(char op, double x, double y) {
    Op(op, x);
    text_ += ' ';
    text_ += Num(y);
    return *this;
  }
  std::string text_;
};

// The outline of a small hex of size d, through its six vertices.
std::string HexPath(int d) {
  const SmallCorners c = CornersOf(d, 0, 0);
  return PathData()
      .Move(0, c.Top)
      .Line(c.Right, c.Upper)
      .Line(c.Right, c.Lower)
      .Line(0, c.Bottom)
      .Line(c.Left, c.Lower)
      .Line(c.Left, c.Upper)
      .Close()
      .Text();
}

// The pixels x1..x2, y1..y2 as one filled square.
std::string PixelBox(int x1, int y1, int x2, int y2) {
  // Whole coordinates are pixel centres, so the box reaches half a pixel further on each side:
  // pixels 1 to 3 span 0.5 to 3.5.
  return PathData()
      .Move(x1 - 0.5, y1 - 0.5)
      .Across(x2 + 0.5)
      .Down(y2 + 0.5)
      .Across(x1 - 0.5)
      .Close()
      .Text();
}

// A square of the given half side around (x, y), as a stroke runs.
std::string Square(double x, double y, double half) {
  return PathData()
      .Move(x - half, y - half)
      .Across(x + half)
      .Down(y + half)
      .Across(x - half)
      .Close()
      .Text();
}

std::string CirclePath(double cx, double cy, double r) {
  // Two half circles from the leftmost point and back, since an SVG arc that ends where it starts
  // draws nothing.
  return PathData().Move(cx - r, cy).HalfCircle(r, 2 * r).HalfCircle(r, -2 * r).Close().Text();
}

void AddLine(PathData& path, geometry::Point a, geometry::Point b) {
  path.Move(a.X, a.Y).Line(b.X, b.Y);
}

std::string LinePath(geometry::Point a, geometry::Point b) {
  PathData path;
  AddLine(path, a, b);
  return path.Text();
}

std::vector<VectorShape> Terrain(int code, int h) {
  const TerrainLook& look = Looks[static_cast<uint8_t>(code)];
  const geometry::SmallHexMetrics& m = MetricsOf(h);
  std::vector<VectorShape> shapes;
  switch (look.Drawing) {
    case TerrainLook::None:
      return {{HexPath(h), NoColour, White}};
    case TerrainLook::Plain:
      shapes.push_back({HexPath(h), look.Fill, White});
      break;
    case TerrainLook::Rings:
      // Below size 6 there is no room for a ring, so the hex is drawn as a plain one.
      if (h / 6 == 0) {
        shapes.push_back({HexPath(h), look.Fill, White});
        break;
      }
      // The rings lie side by side from just inside the outline to the
      // innermost one, which borders the fill.
      shapes.push_back({HexPath(h), look.Ring, White});
      // At size 24 the inner hex has size 16, and its outline in the ring colour forms the
      // innermost ring.
      shapes.push_back({HexPath(h - 2 * (h / 6)), look.Fill, look.Ring});
      break;
  }
  if (look.Band >= 0) {
    // The band covers 2s + 1 rows about the centre: 5 at size 16.
    const int s = h >> 3;
    shapes.push_back(
        {PixelBox(-m.HS2, -s, -m.HS2 + m.HS1, s), static_cast<int>(look.Band), NoColour});
  }
  return shapes;
}

std::vector<VectorShape> Hatching(int h) {
  std::string path;
  // Each piece starts with its own move, so the joined paths stay separate lines.
  for (const HatchLine& l : HatchingLines(h)) path += LinePath({l.X, l.Top}, {l.X, l.Bottom});
  return {{path, NoColour, HatchColour}};
}

std::vector<VectorShape> Place(int kind, int h) {
  const int a = h / 6, b = h / 5, t = h / 7;
  // The circles with radii a to b become one stroke: at size 30, a = 5 and b = 6 give radius 5.5
  // and width 2, covering 4.5 to 6.5.
  const double ring = (a + b) / 2.0;
  const int ringWidth = b - a + 1;
  switch (kind) {
    case model::Burg:
      return {{CirclePath(a, b, ring), NoColour, PlaceColour, ringWidth}};
    case model::Stadt:
      return {{CirclePath(a, b, h >> 3), PlaceColour, PlaceColour}};
    case model::Festungstadt:
      return {{CirclePath(a, b, ring), NoColour, PlaceColour, ringWidth},
              {CirclePath(a, b, h / 12), PlaceColour, PlaceColour}};
    case model::Hauptstadt:
      return {{PixelBox(a - t, a - t, a + t, a + t), PlaceColour, NoColour}};
    case model::Festungshauptstadt: {
      // The same for nested squares: at size 30, half sides 3 and 4 become one stroke of width 2
      // at 3.5.
      const int from = h / 10, to = h / 7;
      const double half = (from + to) / 2.0;
      return {{Square(a, a, half), NoColour, PlaceColour, to - from + 1}};
    }
    case model::Ruine:
      return {{PathData().Move(a - t, a - t).Line(a + t, a - t).Line(a, a + t).Close().Text(),
               PlaceColour, PlaceColour}};
    default:
      return {};
  }
}

// Centred up and left of the middle at (-a, -a). The box in the mine's colour follows the spokes
// in the list, to lie over the point where they meet; it is 3 x 3 pixels above size 30, otherwise
// a single one.
std::vector<VectorShape> Mine(int code, int h) {
  const int a = h / 6;
  const bool thick = h > 30;
  std::string spokes;
  for (const geometry::Point& end : SpokeEnds(h))
    spokes += LinePath({-a, -a}, {-a + end.X, -a + end.Y});
  const int middle = thick ? 1 : 0;
  return {
      {spokes, NoColour, 0, thick ? 3 : 1},
      {PixelBox(-a - middle, -a - middle, -a + middle, -a + middle), MineColor(code), NoColour}};
}

std::vector<VectorShape> Band(int k, int h, bool river) {
  const BandSizes band = river ? RiverBand(h) : WallBand(h);
  // The band fills the strip between the same side of two concentric hexes. The inner ends are
  // taken in reverse order, or the outline would cross itself.
  const std::array<geometry::Point, 2> outer = SideEnds(band.To, 0, 0, k);
  const std::array<geometry::Point, 2> inner = SideEnds(band.From, 0, 0, k);
  const int colour = river ? RiverColour : WallColour;
  return {{PathData()
               .Move(outer[0].X, outer[0].Y)
               .Line(outer[1].X, outer[1].Y)
               .Line(inner[1].X, inner[1].Y)
               .Line(inner[0].X, inner[0].Y)
               .Close()
               .Text(),
           colour, colour}};
}

std::vector<VectorShape> Road(int k, int h) {
  // Above 3 the library keeps the thin style in force.
  const int thickness = h / 10 + 1;
  // Size 29 gives thickness 3; from size 30 on it would be 4 or more, so the road is 1 wide.
  return {{LinePath({0, 0}, RoadEnd(h, k)), NoColour, 0, thickness > 3 ? 1 : thickness}};
}

// The owner letter's style, as DrawSmallHex writes it.
void LetterStyle(int h) {
  if (h < 30) {
    graph::SetTextStyle(graph::SmallFont, graph::HorizDir, h / 6);
  } else {
    graph::SetTextStyle(graph::TriplexFont, graph::HorizDir, 1);
  }
  graph::SetTextJustify(graph::CenterText, graph::CenterText);
  graph::SetColor(LetterColour);
}

std::vector<VectorShape> Letter(char owner, int h) {
  // Must come first, as TextShape uses the style and colour in force.
  LetterStyle(h);
  return {TextShape(0, 0, std::string(1, owner))};
}

// A part's name: its letter and number ("t34"), appended, which GCC 12's
// -Wrestrict takes for no overlap.
std::string Named(char letter, int number) {
  std::string name(1, letter);
  name += std::to_string(number);
  return name;
}

void AddSides(std::vector<std::string>& parts, char name, uint8_t sides) {
  // rest & (rest - 1) clears the lowest set bit, so sides come in rising order: 0x05 gives 0 and
  // 2.
  for (unsigned rest = sides & 0x3Fu; rest != 0; rest &= rest - 1)
    parts.push_back(Named(name, std::countr_zero(rest)));
}

// The number after the part's letter, or -1 when it is absent, has another character or exceeds
// 255: "t34" gives 34, "t" and "t256" give -1. Testing n before each further digit also keeps it
// from overflowing.
int Number(const std::string& part) {
  int n = 0;
  for (std::size_t i = 1; i < part.size(); ++i) {
    if (part[i] < '0' || part[i] > '9' || n > 255) return -1;
    n = n * 10 + (part[i] - '0');
  }
  return part.size() > 1 && n <= 255 ? n : -1;
}

}  // namespace

std::vector<std::string> SmallHexParts(const model::World& w, const model::HexFeld& f,
                                       HexLook look) {
  // The waste mark is taken out of the terrain number and becomes a part of its own.
  std::vector<std::string> parts{Named('t', f.Terrain & ~model::WasteMark)};
  if (f.Terrain & model::WasteMark) parts.push_back("x");
  // A hidden hex names only its terrain and the hatching, so the list tells nothing of its
  // contents.
  if (f.Besitzer == model::HiddenMark) {
    parts.push_back("h");
    return parts;
  }
  if (f.Orte != 0) {
    const int kind = PlaceKind(w, f);
    if (kind >= model::Burg && kind <= model::Ruine) parts.push_back(Named('p', kind));
  }
  if (model::HasMine(f.Orte)) parts.push_back(Named('m', model::MineCode(f.Orte)));
  AddSides(parts, 'r', f.Fluesse);
  AddSides(parts, 'w', f.Waelle);
  AddSides(parts, 's', f.Strassen);
  // Written as a byte value, since Number would refuse a minus sign; PartShapes casts it back to
  // the character.
  if (look.Reichskennungen) parts.push_back(Named('o', static_cast<uint8_t>(f.Besitzer)));
  return parts;
}

// An unknown letter or a number outside its letter's range gives no shapes rather than an error; x
// and h use no number.
std::vector<VectorShape> PartShapes(const std::string& part, int hexSize) {
  if (part.empty()) return {};
  const int n = Number(part);
  switch (part[0]) {
    case 't':
      return n >= 0 ? Terrain(n, hexSize) : std::vector<VectorShape>{};
    case 'x':
      return {{HexPath(2 * (hexSize / 6)), 0, 0}};
    case 'h':
      return Hatching(hexSize);
    case 'p':
      return Place(n, hexSize);
    case 'm':
      return n >= 1 && n <= 7 ? Mine(n, hexSize) : std::vector<VectorShape>{};
    case 'r':
    case 'w':
      return n >= 0 && n < 6 ? Band(n, hexSize, part[0] == 'r') : std::vector<VectorShape>{};
    case 's':
      return n >= 0 && n < 6 ? Road(n, hexSize) : std::vector<VectorShape>{};
    case 'o':
      return n >= 0 ? Letter(static_cast<char>(n), hexSize) : std::vector<VectorShape>{};
    default:
      return {};
  }
}

std::string SmallHexOutline(int hexSize) {
  return HexPath(hexSize);
}

// Changes the library's text style and colour, as LetterStyle leaves them set.
int LetterHeight(int hexSize) {
  LetterStyle(hexSize);
  return graph::TextHeight("A");
}

std::vector<VectorShape> MarkShapes(AgeMark mark, int hexSize) {
  if (mark == AgeMark::Ally) return {{SmallHexOutline(hexSize), NoColour, AllyFrameColour}};
  std::vector<VectorShape> shapes;
  // Side counts pixels and PixelBox includes both ends, hence the - 1.
  for (const MarkDot& d : AgeMarkDots(hexSize, mark))
    shapes.push_back(
        {PixelBox(d.X, d.Y, d.X + d.Side - 1, d.Y + d.Side - 1), AgeDotColour, NoColour});
  return shapes;
}

VectorShape TextShape(int x, int y, const std::string& text) {
  PathData path;
  for (const std::vector<graph::TextPoint>& stroke : graph::TextStrokes(x, y, text)) {
    if (stroke.empty()) continue;
    path.Move(static_cast<double>(stroke[0].X), static_cast<double>(stroke[0].Y));
    // A stroke of one point is a dot.
    if (stroke.size() == 1) path.Dot();
    for (std::size_t i = 1; i < stroke.size(); ++i)
      path.Line(static_cast<double>(stroke[i].X), static_cast<double>(stroke[i].Y));
  }
  return {path.Text(), NoColour, graph::GetColor()};
}

std::vector<std::string> PaletteColours() {
  // The palette is set on a one-pixel surface of its own, so the surface in use before keeps its
  // colours. The scope ends before the palette is read.
  platform::Surface one(1, 1);
  {
    graph::ContextScope scope(one.View());
    graph::SetProgramPalette();
  }
  std::vector<std::string> colours;
  for (const platform::Rgb& c : platform::PaletteRgb(one.Palette)) {
    // Seven characters such as "#00aaff" and the closing zero fill it exactly.
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", c.R, c.G, c.B);
    colours.push_back(text);
  }
  return colours;
}

}  // namespace render
