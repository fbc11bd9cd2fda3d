/*
 * Writes the whole world, a prepared map or a report as the text of an SVG picture. SvgDrawing
 * gathers two strings, definitions and body: a part is defined once by name, a distinct list of
 * parts once as a look, and a small hex in the body is then just a reference to its look at a
 * position. Text joins both strings at the end. Body elements paint in the order they are added,
 * so the functions add hexes first and outlines, marks and lettering after them.
 */
#include "render/svg_picture.h"

#include <array>
#include <map>
#include <utility>

#include "geometry/hex_layout.h"
#include "graph/graph.h"
#include "platform/markup_text.h"
#include "platform/surface.h"
#include "render/hex_vectors.h"
#include "render/map_vectors.h"
#include "render/map_window.h"
#include "render/picture_legend.h"
#include "render/report_picture.h"

namespace render {

namespace {

// A drawing being written: the parts and small hexes defined so far, and
// what stands where.  Drawn with crisp edges, so that a line one pixel wide
// sets the pixels the raster's line sets, or a pixel beside them.
class SvgDrawing {
 public:
  explicit SvgDrawing(int hexSize, std::vector<std::string> colours = PaletteColours())
      : hexSize_(hexSize), colours_(std::move(colours)) {}

  // A part of the drawing's own shapes, in place of the part of that name.
  void DefinePart(const std::string& name, const std::vector<VectorShape>& shapes) {
    // The first definition of a name wins. Call this before the first Hex that uses the name, or
    // Part will already have defined it from PartShapes.
    if (!parts_.try_emplace(name, true).second) return;
    defs_ += "<g id=\"p" + name + "\">";
    for (const VectorShape& s : shapes) defs_ += Element(s, 0, 0);
    defs_ += "</g>\n";
  }

  // The small hex drawn with the parts at (x, y).
  void Hex(int x, int y, const std::vector<std::string>& parts) {
    // The key is the ordered list of names, because later parts cover earlier ones; the same parts
    // in another order make another look. The number is the count of looks before this one, so the
    // first is k0.
    auto [look, fresh] = looks_.try_emplace(parts, static_cast<int>(looks_.size()));
    if (fresh) {
      defs_ += "<g id=\"k" + std::to_string(look->second) + "\">";
      for (const std::string& part : parts) defs_ += "<use href=\"#" + Part(part) + "\"/>";
      defs_ += "</g>\n";
    }
    body_ += "<use href=\"#k" + std::to_string(look->second) + "\" x=\"" + std::to_string(x) +
             "\" y=\"" + std::to_string(y) + "\"/>\n";
  }

  void Shape(const VectorShape& s, int x = 0, int y = 0) {
    // Text with nothing to draw may yield an empty path, which is left out.
    if (s.Path.empty()) return;
    body_ += Element(s, x, y);
  }

  // The text goes in as it stands, unescaped. A group opened this way holds what is added until
  // the caller closes it.
  void Raw(const std::string& text) { body_ += text; }

  std::string Text(int width, int height, const std::string& title) const {
    const std::string w = std::to_string(width), h = std::to_string(height);
    // The shift by half a pixel puts whole coordinates on pixel centres, so a line one wide covers
    // exactly one row or column. Square caps add the half pixel at either end: a line from 0 to 5
    // covers six pixels. The background lies outside the shifted group and needs entry 0 of the
    // colours. The fill of none is inherited by shapes that name no fill.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
           w + "\" height=\"" + h + "\" viewBox=\"0 0 " + w + " " + h +
           "\" fill=\"none\" stroke-linecap=\"square\" stroke-miterlimit=\"10\" "
           "shape-rendering=\"crispEdges\">\n<title>" +
           platform::HtmlCp437(title) + "</title>\n<defs>\n" + defs_ + "</defs>\n<rect width=\"" +
           w + "\" height=\"" + h + "\" fill=\"" + colours_[0] +
           "\"/>\n<g transform=\"translate(0.5 0.5)\">\n" + body_ + "</g>\n</svg>\n";
  }

 private:
  // Gives the id to refer to, writing the definition at the drawing's own size only when the name
  // is new.
  std::string Part(const std::string& name) {
    const std::string id = "p" + name;
    if (parts_.try_emplace(name, true).second) {
      defs_ += "<g id=\"" + id + "\">";
      for (const VectorShape& s : PartShapes(name, hexSize_)) defs_ += Element(s, 0, 0);
      defs_ += "</g>\n";
    }
    return id;
  }

  std::string Element(const VectorShape& s, int x, int y) const {
    std::string e = "<path d=\"" + s.Path + "\"";
    if (x != 0 || y != 0)
      e += " transform=\"translate(" + std::to_string(x) + " " + std::to_string(y) + ")\"";
    // Colours are indices into the drawing's list and are not checked, so a list passed in must
    // reach as far as the highest one used. Attributes equal to what SVG assumes or the root
    // element sets are left out to keep the text short.
    if (s.Fill != NoColour) e += " fill=\"" + colours_[static_cast<std::size_t>(s.Fill)] + "\"";
    if (s.Stroke != NoColour) {
      e += " stroke=\"" + colours_[static_cast<std::size_t>(s.Stroke)] + "\"";
      if (s.Width != 1) e += " stroke-width=\"" + std::to_string(s.Width) + "\"";
    }
    return e + "/>";
  }

  int hexSize_;
  std::vector<std::string> colours_;
  std::map<std::vector<std::string>, int> looks_;
  std::map<std::string, bool> parts_;
  std::string defs_, body_;
};

std::string Polygon(const std::array<geometry::Point, 6>& c) {
  std::string path;
  for (const geometry::Point& p : c) {
    path += path.empty() ? 'M' : 'L';
    path += std::to_string(p.X);
    path += ' ';
    path += std::to_string(p.Y);
  }
  path += 'Z';
  return path;
}

// Small hex n of great hex (gx, gy) under origin (topX, topY), moved by
// (dx, dy), with its parts.
void GreatHex(SvgDrawing& d, const model::World& w, int h, int topX, int topY, int gx, int gy,
              HexLook look, int dx, int dy) {
  // Only the centre depends on the great hex; the offsets of the small hexes are the same for
  // each. (dx, dy) moves the result to where the map stands in the picture.
  const geometry::Point centre = geometry::GreatHexCentre(w, h, topX, topY, gx, gy);
  for (int n = 1; n <= model::SmallHexes; ++n) {
    const geometry::Point o = geometry::SmallHexOffset(h, n);
    d.Hex(centre.X + o.X + dx, centre.Y + o.Y + dy,
          SmallHexParts(w, model::Cell(w, gx, gy, n), look));
  }
}

}  // namespace

std::string WorldSvg(const model::World& w, int hexSize, bool ownerLetters) {
  const PictureSize size = WorldPictureSize(w, hexSize);
  platform::Surface scratch(1, 1);
  // Declared after the surface, so the scope ends before the surface it refers to is gone. A
  // single pixel is enough, since the picture is built as text.
  graph::ContextScope scope(scratch.View());
  SvgDrawing d(hexSize);
  const HexLook look{.Reichskennungen = ownerLetters};
  if (size.Width > 0) {
    for (int gx = 1; gx <= w.MapXSize; ++gx)
      for (int gy = 1; gy <= w.MapYSize; ++gy) GreatHex(d, w, hexSize, 1, 1, gx, gy, look, 0, 0);
    // A second pass, so that no small hex of a neighbour paints over an outline.
    for (int gx = 1; gx <= w.MapXSize; ++gx)
      for (int gy = 1; gy <= w.MapYSize; ++gy)
        d.Shape({Polygon(GreatHexCorners(hexSize, 1, 1, gx, gy)), NoColour, 15});
  }
  return d.Text(size.Width, size.Height, "Welt");
}

std::string MapSvg(const MapVectors& m, const std::vector<std::string>& colours, int outlineColour,
                   const std::string& title) {
  SvgDrawing d(m.HexSize, colours);
  // Defining the map's own parts first keeps Part from falling back on PartShapes for these names.
  for (std::size_t i = 0; i < m.Parts.size(); ++i) d.DefinePart(m.PartNames[i], m.Parts[i]);
  for (std::size_t c = 0; c < m.Cells.size(); ++c)
    for (int n = 0; n < model::SmallHexes; ++n) {
      // Hexes is one flat list, 48 entries to a cell: cell 2, small hex 5, both from 0, is entry
      // 101. It holds an index into Looks, whose entries are in turn indices into PartNames.
      std::vector<std::string> names;
      for (int part : m.Looks[m.Hexes[c * model::SmallHexes + n]])
        names.push_back(m.PartNames[part]);
      d.Hex(m.Cells[c].Centre.X + m.Offsets[n].X, m.Cells[c].Centre.Y + m.Offsets[n].Y, names);
    }
  for (const MapCell& c : m.Cells) {
    std::string path;
    for (const geometry::Point& p : m.OutlineCorners) {
      path += path.empty() ? 'M' : 'L';
      path += std::to_string(c.Outline.X + p.X) + ' ' + std::to_string(c.Outline.Y + p.Y);
    }
    d.Shape({path + 'Z', NoColour, outlineColour});
  }
  return d.Text(m.Width, m.Height, title);
}

std::string ReportSvg(const model::World& w, const geometry::PictureFrame& f, int hexSize,
                      HexLook look, const std::string& caption, const std::vector<AgeMark>& marks) {
  const ReportLayout l = ReportPictureLayout(f, hexSize);
  platform::Surface scratch(1, 1);
  graph::ContextScope scope(scratch.View());
  SvgDrawing d(hexSize);
  graph::SetColor(15);
  // TextShape is given no font or alignment, so they are set in the graph state before it is
  // called: here for the caption, further down for rulers and legend.
  graph::SetTextStyle(graph::SmallFont, graph::HorizDir, 5);
  graph::SetTextJustify(graph::LeftText, graph::CenterText);
  d.Shape(TextShape(8, CaptionHeight / 2, caption));
  if (l.MapWidth > 0) {
    // The map clipped to its place, as the picture's viewport clips it.
    d.Raw("<clipPath id=\"karte\"><rect x=\"" + std::to_string(l.MapLeft) + "\" y=\"" +
          std::to_string(l.MapTop) + "\" width=\"" + std::to_string(l.MapWidth) + "\" height=\"" +
          std::to_string(l.MapHeight) + "\" transform=\"translate(-0.5 -0.5)\"/></clipPath>\n" +
          "<g clip-path=\"url(#karte)\">\n");
    for (int c = 0; c < f.Columns; ++c)
      for (int r = 0; r < f.Rows; ++r) {
        const geometry::GreatHexAt g = geometry::FrameCell(w, f, c, r);
        GreatHex(d, w, hexSize, f.TX, f.TY, g.GX, g.GY, look, l.MapLeft, l.MapTop);
      }
    // Outlines go by column and row within the frame, under origin (1, 1), not by the world
    // coordinates FrameCell returned.
    for (int c = 0; c < f.Columns; ++c)
      for (int r = 0; r < f.Rows; ++r)
        d.Shape({Polygon(GreatHexCorners(hexSize, 1, 1, c + 1, r + 1)), NoColour, 15}, l.MapLeft,
                l.MapTop);
    for (const PlacedMark& m : FrameMarks(w, f, hexSize, marks))
      for (const VectorShape& s : MarkShapes(m.Mark, hexSize))
        d.Shape(s, l.MapLeft + m.At.X, l.MapTop + m.At.Y);
    // Ends the clipped group; the rulers that follow are not cut to the map's area.
    d.Raw("</g>\n");
    graph::SetTextStyle(graph::SmallFont, graph::HorizDir, RulerFontSize);
    graph::SetTextJustify(graph::CenterText, graph::CenterText);
    graph::SetColor(RulerColour);
    for (const RulerMark& mark : ReportRulers(w, f, hexSize))
      d.Shape(TextShape(mark.X, mark.Y, mark.Text));
  }
  // Ends at Width - 1 because the square cap covers the last pixel.
  d.Shape({"M0 " + std::to_string(l.LegendTop) + "H" + std::to_string(l.Width - 1), NoColour, 15});
  const std::vector<LegendEntry> entries = DescribeLegend();
  const std::vector<LegendItem> items = LegendItems(0, l.LegendTop, l.Width);
  // Entries and items are matched by position, stopping at the shorter list. The symbol's shapes
  // are relative to the item and need the moved group, while the name is placed in picture
  // coordinates after the group is closed.
  for (std::size_t i = 0; i < items.size() && i < entries.size(); ++i) {
    const LegendItem& item = items[i];
    d.Raw("<g transform=\"translate(" + std::to_string(item.X) + " " + std::to_string(item.Y) +
          ")\">");
    for (const VectorShape& s : entries[i].Shapes) d.Shape(s);
    d.Raw("</g>\n");
    SetLegendText();
    d.Shape(TextShape(item.X + LegendTextOffset, item.Y, item.Name));
  }
  return d.Text(l.Width, l.Height, caption);
}

}  // namespace render
