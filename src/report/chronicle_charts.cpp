/*
 * Draws the chronicle's figures as SVG inside HTML: LineChart one line per empire, ShareChart the
 * empires' shares of the land as stacked bands. Both set up Axes, let Frame write the heading,
 * grid and turn labels, then append a group per series and close the tags that Frame left open.
 * Values are matched to turns by index, so each series, and the land, needs an entry for every
 * turn. The raw numbers also go into data-values, beside the rounded coordinates.
 */
#include "report/chronicle_charts.h"

#include <algorithm>
#include <cstdio>

#include "platform/markup_text.h"
#include "render/political_palette.h"

namespace report {

namespace {

// In units of the viewBox. The margins leave a plot 636 wide and 216 high, with room for the value
// labels at the left, the turn labels below and the empire letters at the right.
constexpr int Width = 720, Height = 260, Left = 56, Right = 28, Top = 14, Bottom = 30;

struct Axes {
  int First, Last;
  double Highest;  // the value at the top of the plot

  double X(int turn) const {
    // With a single turn the span would be 0 and the division fail; as 1 it puts that turn at the
    // left edge. Places follow the turn's number, not its index, so skipped turns leave a gap:
    // from turn 10 to 20, turn 15 lies at 56 + 5 * 636 / 10 = 374.
    const int span = std::max(Last - First, 1);
    return Left + static_cast<double>(turn - First) * (Width - Left - Right) / span;
  }
  double PlotY(double v) const {
    // SVG counts y downwards, so 0 lies at 230, the foot of the plot, and Highest at 14. With
    // Highest 100, the value 50 lies at 122.
    return Height - Bottom - v / (Highest > 0 ? Highest : 1) * (Height - Top - Bottom);
  }
};

std::string Number(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", v);
  return text;
}

// The first of 1, 2, 5, 10, 20, 50, ... that reaches the highest value in
// at most four steps.
int64_t Step(int64_t highest) {
  // For 37 the step is 10, since 5 * 4 = 20 is too little and 10 * 4 = 40 reaches it; for 90 it is
  // 50, since 20 * 4 = 80 falls short.
  for (int64_t decade = 1;; decade *= 10)
    for (const int64_t f : {1, 2, 5})
      if (f * decade * 4 >= highest) return f * decade;
}

// Returns with the svg and figure still open, for the caller to close. The title is escaped here,
// the id is written as it stands. The step must be above 0, or the grid loop would not end.
std::string Frame(const std::string& id, const std::string& title, const std::vector<int>& turns,
                  const Axes& a, int64_t step, bool percent) {
  std::string s = "<figure class=\"diagramm\"><figcaption>" + platform::Html(title) +
                  "</figcaption>\n<svg id=\"" + id + "\" viewBox=\"0 0 " + std::to_string(Width) +
                  " " + std::to_string(Height) + "\" width=\"" + std::to_string(Width) +
                  "\" height=\"" + std::to_string(Height) + "\" role=\"img\" aria-label=\"" +
                  platform::Html(title) + "\">\n";
  s += "<rect x=\"" + std::to_string(Left) + "\" y=\"" + std::to_string(Top) + "\" width=\"" +
       std::to_string(Width - Left - Right) + "\" height=\"" +
       std::to_string(Height - Top - Bottom) + "\" fill=\"#fafafa\" stroke=\"#999\"/>\n";
  // Highest is a multiple of the step in both charts, so the last grid line falls on the upper
  // edge of the plot.
  for (int64_t v = 0; v <= static_cast<int64_t>(a.Highest); v += step) {
    const std::string y = Number(a.PlotY(static_cast<double>(v)));
    s += "<line x1=\"" + std::to_string(Left) + "\" x2=\"" + std::to_string(Width - Right) +
         "\" y1=\"" + y + "\" y2=\"" + y + "\" stroke=\"#ddd\"/><text x=\"" +
         std::to_string(Left - 4) + "\" y=\"" + y +
         "\" text-anchor=\"end\" dominant-baseline=\"middle\" font-size=\"11\">" +
         std::to_string(v) + (percent ? " %" : "") + "</text>\n";
  }
  // At most about twelve turn labels, the first and the last always.
  const std::size_t every = std::max<std::size_t>(1, (turns.size() + 11) / 12);
  for (std::size_t i = 0; i < turns.size(); ++i) {
    // For 30 turns every is 3: the indexes 0, 3, ... 27 are labelled, and 29 as the last one.
    if (i % every != 0 && i + 1 != turns.size()) continue;
    s += "<text x=\"" + Number(a.X(turns[i])) + "\" y=\"" + std::to_string(Height - Bottom + 16) +
         "\" text-anchor=\"middle\" font-size=\"11\">" + std::to_string(turns[i]) + "</text>\n";
  }
  return s;
}

// A turn without a value leaves its field empty, as in "5,,7", so the fields still line up with
// the turns and a gap is not taken for 0.
std::string ValuesText(const ChartSeries& s) {
  std::string text;
  for (std::size_t i = 0; i < s.Values.size(); ++i) {
    if (i > 0) text += ',';
    if (s.Values[i]) text += std::to_string(*s.Values[i]);
  }
  return text;
}

}  // namespace

// EmpireColour gives a palette number, while EmpireRgb starts at the first empire colour, hence
// the subtraction. A letter without a colour gets black.
std::string EmpireColourText(char kennung) {
  const std::optional<uint8_t> c = render::EmpireColour(kennung);
  const platform::Rgb rgb =
      c ? render::EmpireRgb[*c - render::EmpireColour0] : platform::Rgb{0, 0, 0};
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", rgb.R, rgb.G, rgb.B);
  return text;
}

std::string LineChart(const std::string& id, const std::string& title,
                      const std::vector<int>& turns, const std::vector<ChartSeries>& series) {
  int64_t highest = 0;
  for (const ChartSeries& s : series)
    for (const auto& v : s.Values)
      if (v) highest = std::max(highest, *v);
  // At least 1, so that a chart with only zeros or no values still has a scale, from 0 to 1.
  const int64_t step = Step(std::max<int64_t>(highest, 1));
  // Rounded up to a whole step: 37 with step 10 gives 40, 90 with step 50 gives 100.
  const int64_t top = (std::max<int64_t>(highest, 1) + step - 1) / step * step;
  const Axes a{turns.empty() ? 0 : turns.front(), turns.empty() ? 0 : turns.back(),
               static_cast<double>(top)};
  std::string s = Frame(id, title, turns, a, step, false);
  for (const ChartSeries& r : series) {
    const std::string colour = EmpireColourText(r.Kennung);
    s += "<g class=\"reihe\" data-empire=\"" + std::string(1, r.Kennung) + "\" data-values=\"" +
         ValuesText(r) + "\"><title>" + std::string(1, r.Kennung) + "</title>";
    // A line through the turns that list the empire, broken where one does not.
    std::string points;
    std::optional<std::size_t> last;
    // Ends the current run as a polyline of its own and empties points, so that the next value
    // starts a new one. Without a run it writes nothing, so several gaps in a row do no harm.
    auto flush = [&] {
      if (points.empty()) return;
      s += "<polyline fill=\"none\" stroke=\"" + colour +
           "\" stroke-width=\"2\" stroke-linejoin=\"round\" points=\"" + points + "\"/>";
      points.clear();
    };
    for (std::size_t i = 0; i < turns.size(); ++i) {
      if (!r.Values[i]) {
        flush();
        continue;
      }
      if (!points.empty()) points += ' ';
      points += Number(a.X(turns[i])) + "," + Number(a.PlotY(static_cast<double>(*r.Values[i])));
      last = i;
    }
    // The run that reaches the last turn has no gap after it to end it.
    flush();
    // The letter stands just right of the last value, which may lie well before the last turn if
    // the empire drops out.
    if (last)
      s += "<text x=\"" + Number(a.X(turns[*last]) + 4) + "\" y=\"" +
           Number(a.PlotY(static_cast<double>(*r.Values[*last]))) +
           "\" dominant-baseline=\"middle\" font-size=\"10\">" + std::string(1, r.Kennung) +
           "</text>";
    s += "</g>\n";
  }
  return s + "</svg></figure>\n";
}

// Stacks the series in their given order, the first at the bottom. With land 200 and values of 50
// and 30, the first band runs from 0 to 25 % and the second from 25 to 40 %. The scale is fixed at
// 100 %, so the bands stay inside the plot only while the values of a turn add up to no more than
// its land.
std::string ShareChart(const std::string& id, const std::string& title,
                       const std::vector<int>& turns, const std::vector<ChartSeries>& series,
                       const std::vector<int64_t>& land) {
  const Axes a{turns.empty() ? 0 : turns.front(), turns.empty() ? 0 : turns.back(), 100.0};
  std::string s = Frame(id, title, turns, a, 25, true);
  std::vector<double> below(turns.size(), 0.0);
  for (const ChartSeries& r : series) {
    // Starts as a copy, so a turn without a value or without land gives a band of no height there,
    // and the bands above close up.
    std::vector<double> above = below;
    for (std::size_t i = 0; i < turns.size(); ++i)
      if (r.Values[i] && land[i] > 0)
        above[i] += 100.0 * static_cast<double>(*r.Values[i]) / static_cast<double>(land[i]);
    std::string points;
    for (std::size_t i = 0; i < turns.size(); ++i)
      points += Number(a.X(turns[i])) + "," + Number(a.PlotY(above[i])) + " ";
    // Back along the lower edge from right to left, so that the outline closes without crossing
    // itself. The index is unsigned, so it is tested before it is lowered.
    for (std::size_t i = turns.size(); i-- > 0;)
      points += Number(a.X(turns[i])) + "," + Number(a.PlotY(below[i])) + (i ? " " : "");
    s += "<g class=\"reihe\" data-empire=\"" + std::string(1, r.Kennung) + "\" data-values=\"" +
         ValuesText(r) + "\"><title>" + std::string(1, r.Kennung) + "</title><polygon fill=\"" +
         EmpireColourText(r.Kennung) + "\" stroke=\"#fff\" stroke-width=\"0.5\" points=\"" +
         points + "\"/></g>\n";
    below = above;
  }
  return s + "</svg></figure>\n";
}

}  // namespace report
