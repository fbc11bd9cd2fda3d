// tarchart render through the executable: the picture of the whole world
// shows every small hex that the viewer, or the player-map generator, shows
// whole in its window, pixel for pixel at the same place in its great hex.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "geometry/hex_layout.h"
#include "model/map_image.h"
#include "model/world.h"
#include "render/map_window.h"
#include "render/political_palette.h"
#include "render/report_picture.h"
#include "rules/player_map_file.h"
#include "support/screenshot.h"
#include "support/script_run.h"
#include "turn/player_picture.h"

namespace {

using scriptrun::ScriptRun;

constexpr int Window = 10, WindowSize = 460;

// A click on cell z of the zoom bar.
std::string Zoom(int z) {
  return "click " + std::to_string(491 + 18 * z + 9) + " 355\n";
}

// Where the picture has the centre of small hex n of great hex (gx, gy), or
// nothing when it does not show it.
using PictureCentre = std::function<std::optional<geometry::Point>(int gx, int gy, int n)>;

// The whole world's picture: as the window at scroll origin (1, 1) places it.
std::optional<geometry::Point> AsTheWindow(const model::World& w, int hexSize, int gx, int gy,
                                           int n) {
  const geometry::Point c = geometry::GreatHexCentre(w, hexSize, 1, 1, gx, gy);
  const geometry::Point o = geometry::SmallHexOffset(hexSize, n);
  return geometry::Point{c.X + o.X, c.Y + o.Y};
}

// A player's picture: where its frame puts the small hex; the rulers in the
// margins leave every small hex as the window draws it.
PictureCentre InPlayerPicture(const model::World& w, const geometry::PictureFrame& f, int hexSize) {
  std::set<std::pair<int, int>> shown;
  for (int c = 0; c < f.Columns; ++c)
    for (int r = 0; r < f.Rows; ++r) {
      const geometry::GreatHexAt g = geometry::FrameCell(w, f, c, r);
      shown.insert({g.GX, g.GY});
    }
  return [=, &w](int gx, int gy, int n) -> std::optional<geometry::Point> {
    if (!shown.count({gx, gy})) return std::nullopt;
    return render::ReportHexCentre(w, f, hexSize, gx, gy, n);
  };
}

// Empty when every small hex that the window at scroll origin (1, 1) shows
// whole, inside its outline, has the picture's pixels; otherwise the first
// difference.  The outlines themselves are left out: the window leaves out
// the great hexes around those it shows, which share them.  With a player
// map, its unexplored small hexes must show only the hatching and the
// outline over black, where the generator's window shows the terrain too.
std::string WindowAgainstPicture(const model::World& w, int hexSize, const screens::Image& window,
                                 const screens::Image& picture,
                                 const model::World* playerMap = nullptr,
                                 PictureCentre where = {}) {
  const geometry::SmallHexMetrics m = geometry::SmallMetrics(hexSize);
  int compared = 0, unexploredCompared = 0;
  for (int gx = 1; gx <= w.MapXSize; ++gx)
    for (int gy = 1; gy <= w.MapYSize; ++gy) {
      if (!geometry::CheckHexRange(w, hexSize, 1, 1, gx, gy)) continue;
      const geometry::Point c = geometry::GreatHexCentre(w, hexSize, 1, 1, gx, gy);
      for (int n = 1; n <= model::SmallHexes; ++n) {
        const bool unexplored =
            playerMap && model::Cell(*playerMap, gx, gy, n).Terrain == model::Unexplored;
        const geometry::Point o = geometry::SmallHexOffset(hexSize, n);
        const int x0 = c.X + o.X, y0 = c.Y + o.Y;
        if (x0 - m.HS2 < 0 || x0 + m.HS2 >= WindowSize || y0 - m.HS5 < 0 ||
            y0 + m.HS5 >= WindowSize)
          continue;
        const std::optional<geometry::Point> at =
            where ? where(gx, gy, n) : AsTheWindow(w, hexSize, gx, gy, n);
        if (!at) continue;
        const int dx = at->X - x0, dy = at->Y - y0;
        for (int y = y0 - m.HS4 + 1; y < y0 + m.HS4; ++y)
          for (int x = x0 - m.HS2 + 1; x < x0 + m.HS2; ++x) {
            // Unexplored: the hatching and the outline where the window has
            // them (a grey or white terrain may hide them there), else black.
            const uint8_t p = picture.At(x + dx, y + dy), v = window.At(x + Window, y + Window);
            const bool differs = unexplored ? p != 0 && (p != v || (v != 7 && v != 15)) : p != v;
            if (differs)
              return "great hex " + std::to_string(gx) + "/" + std::to_string(gy) + ", small hex " +
                     std::to_string(n) + ", picture pixel (" + std::to_string(x) + ", " +
                     std::to_string(y) + "): window " +
                     std::to_string(window.At(x + Window, y + Window)) + ", picture " +
                     std::to_string(p);
            ++compared;
            unexploredCompared += unexplored;
          }
      }
    }
  if (compared == 0) return "nothing compared";
  return playerMap && unexploredCompared == 0 ? "no unexplored small hex compared" : "";
}

model::World Load(const ScriptRun& run, const std::string& name) {
  model::World w;
  std::string reason;
  EXPECT_TRUE(model::DecodeMap(run.ReadBytes(name), w, reason)) << reason;
  return w;
}

TEST(RenderCommand, TheViewerShowsThePictureAtEveryZoomStep) {
  ScriptRun run;
  ASSERT_EQ(run.RunArguments({"demo", "welt.map", "--size", "6x4", "--seed", "11"}), 0);
  const model::World w = Load(run, "welt.map");
  std::string script = "type 2\nline welt.map\n";
  for (int z = 0; z <= 7; ++z) script += Zoom(z) + "screenshot v" + std::to_string(z) + ".png\n";
  ASSERT_EQ(run.Run(script + "type x\nmove 1 1\ntype 9\n"), 0) << run.Stderr;
  for (int z = 0; z <= 7; ++z) {
    // The command line numbers the steps as the zoom bar does, from 1.
    SCOPED_TRACE("zoom bar cell " + std::to_string(z + 1));
    const std::string name = "r" + std::to_string(z) + ".png";
    ASSERT_EQ(run.RunArguments(
                  {"render", "welt.map", "-o", name, "--zoom", std::to_string(z + 1), "--owners"}),
              0)
        << run.Stderr;
    const screens::Image picture = screens::ReadPng(run.Path(name));
    const int size = geometry::HexSize[z];
    const render::PictureSize expected = render::WorldPictureSize(w, size);
    EXPECT_EQ(picture.Width, expected.Width);
    EXPECT_EQ(picture.Height, expected.Height);
    EXPECT_EQ(WindowAgainstPicture(
                  w, size, screens::ReadPng(run.Path("v" + std::to_string(z) + ".png")), picture),
              "");
  }
}

TEST(RenderCommand, ThePlayerMapIsThePictureOfTheGeneratorWithoutTheUnexplored) {
  ScriptRun run;
  ASSERT_EQ(run.RunArguments({"demo", "welt.map", "--size", "6x4", "--seed", "11"}), 0);
  std::filesystem::create_directory(run.Path("t0"));
  ASSERT_EQ(
      run.RunArguments({"turn", "welt.map", "--previous", "t0", "--out", "t1", "--zoom", "4"}), 0)
      << run.Stderr;
  // Without --zoom, the picture of the zoom bar's cell 3.
  ASSERT_EQ(run.RunArguments({"turn", "welt.map", "--previous", "t0", "--out", "t2"}), 0)
      << run.Stderr;
  // The turn's own picture, and one of the next turn from this turn's file.
  ASSERT_EQ(run.Run("type 5\nline welt.map\nline a\nline a.map\nline t1/A.vis\nline\n" + Zoom(3) +
                    "screenshot g3.png\n" + Zoom(2) + "screenshot g2.png\n" +
                    "type x\nmove 1 1\ntype 9\n"),
            0)
      << run.Stderr;
  ASSERT_EQ(run.RunArguments({"render", "welt.map", "--output=p.png", "--owners", "--empire", "A",
                              "--visibility", "t1/A.vis"}),
            0)
      << run.Stderr;
  const model::World w = Load(run, "welt.map"), player = Load(run, "t1/A.map");
  rules::ASichtbarFeld seen;
  ASSERT_EQ(rules::ReadVisibilityFile(run.Path("t1/A.vis"), w.MapXSize, w.MapYSize, seen),
            rules::VisibilityRead::Loaded);
  const geometry::PictureFrame frame = turn::PlayerFrame(w, seen, false);
  EXPECT_EQ(WindowAgainstPicture(w, geometry::HexSize[3], screens::ReadPng(run.Path("g3.png")),
                                 screens::ReadPng(run.Path("t1/A.png")), &player,
                                 InPlayerPicture(w, frame, geometry::HexSize[3])),
            "");
  EXPECT_EQ(WindowAgainstPicture(w, geometry::HexSize[2], screens::ReadPng(run.Path("g2.png")),
                                 screens::ReadPng(run.Path("p.png")), &player,
                                 InPlayerPicture(w, frame, geometry::HexSize[2])),
            "");
  // --whole: the same picture of the whole world from great hex 1/1.
  ASSERT_EQ(run.RunArguments({"render", "welt.map", "-o", "w.png", "--owners", "--empire", "A",
                              "--visibility", "t1/A.vis", "--whole"}),
            0)
      << run.Stderr;
  const render::ReportLayout whole =
      render::ReportPictureLayout(geometry::WholeWorldFrame(w), geometry::HexSize[2]);
  const screens::Image wholePicture = screens::ReadPng(run.Path("w.png"));
  EXPECT_EQ(wholePicture.Width, whole.Width);
  EXPECT_EQ(wholePicture.Height, whole.Height);
  EXPECT_EQ(WindowAgainstPicture(
                w, geometry::HexSize[2], screens::ReadPng(run.Path("g2.png")), wholePicture,
                &player, InPlayerPicture(w, geometry::WholeWorldFrame(w), geometry::HexSize[2])),
            "");
  EXPECT_EQ(run.RunArguments({"render", "welt.map", "-o", "x.png", "--whole"}), 2);
  // Without --zoom, the turn's picture is drawn at the same size.
  EXPECT_EQ(WindowAgainstPicture(w, geometry::HexSize[2], screens::ReadPng(run.Path("g2.png")),
                                 screens::ReadPng(run.Path("t2/A.png")), &player,
                                 InPlayerPicture(w, frame, geometry::HexSize[2])),
            "");
}

// "-o FILE", "-o=FILE", "--output FILE" and "--output=FILE" name the same
// picture, whose ".png" may be written in any case; without --zoom it is the
// zoom bar's cell 3.
TEST(RenderCommand, EveryFormOfTheOutputNameWritesTheSamePicture) {
  ScriptRun run;
  ASSERT_EQ(run.RunArguments({"demo", "welt.map", "--size", "4x2"}), 0);
  const std::vector<std::vector<std::string>> lines = {
      {"render", "welt.map", "-o", "a.png", "--zoom", "3"},
      {"render", "welt.map", "-o=b.PNG"},
      {"render", "welt.map", "--output", "c.Png"},
      {"render", "--output=d.png", "welt.map", "--zoom=3"},
  };
  for (const auto& line : lines) ASSERT_EQ(run.RunArguments(line), 0) << run.Stderr;
  const screens::Image a = screens::ReadPng(run.Path("a.png"));
  const render::PictureSize expected =
      render::WorldPictureSize(Load(run, "welt.map"), geometry::HexSize[2]);
  EXPECT_EQ(a.Width, expected.Width);
  EXPECT_EQ(a.Height, expected.Height);
  for (const char* name : {"b.PNG", "c.Png", "d.png"})
    EXPECT_EQ(run.ReadBytes(name), run.ReadBytes("a.png")) << name;
}

// The political map as a file: an 8-bit PNG in the political palette,
// the map where the world picture has it and the legend below.
TEST(RenderCommand, ThePoliticalMapIsAnEightBitPngInItsOwnPalette) {
  ScriptRun run;
  ASSERT_EQ(run.RunArguments({"demo", "welt.map", "--size", "4x2", "--empires", "2"}), 0);
  ASSERT_EQ(run.RunArguments({"render", "welt.map", "-o", "p.png", "--political", "--zoom", "6"}),
            0)
      << run.Stderr;
  const screens::PngFile png = screens::ReadPngFile(run.Path("p.png"));
  ASSERT_TRUE(png.Read);
  EXPECT_EQ(png.BitDepth, 8);
  ASSERT_EQ(png.Palette.size(), 256u);
  EXPECT_EQ(png.Palette[render::EmpireColour('R').value()], (platform::Rgb{255, 0, 16}));
  EXPECT_EQ(png.Palette[render::PoliticalSea], render::SeaRgb);
  const model::World w = Load(run, "welt.map");
  const int h = geometry::HexSize[5];
  EXPECT_EQ(png.Width, render::WorldPictureSize(w, h).Width);
  EXPECT_GT(png.Height, render::WorldPictureSize(w, h).Height);
  // The land of each empire's capital in its colour, above the letter.
  for (char k : {'A', 'B'}) {
    int found = 0;
    for (int gx = 1; gx <= w.MapXSize; ++gx)
      for (int gy = 1; gy <= w.MapYSize; ++gy)
        for (int n = 1; n <= model::SmallHexes; ++n) {
          const model::HexFeld& f = model::Cell(w, gx, gy, n);
          if (f.Besitzer != k || f.Orte != 0) continue;
          const std::optional<geometry::Point> c = AsTheWindow(w, h, gx, gy, n);
          EXPECT_EQ(png.Picture.Pixels[(c->Y - 9) * png.Width + c->X], render::EmpireColour(k))
              << gx << "/" << gy << ":" << n;
          ++found;
        }
    EXPECT_GT(found, 0) << k;
  }
  // As vectors: the same colours, every part placed by a name the drawing defines.
  ASSERT_EQ(run.RunArguments({"render", "welt.map", "-o", "p.svg", "--political"}), 0)
      << run.Stderr;
  const std::string svg = run.ReadFile("p.svg");
  EXPECT_EQ(svg.rfind("<?xml", 0), 0u);
  for (const char* colour : {"#f0a3ff", "#0075dc", "#a8a088", "#484854"})
    EXPECT_NE(svg.find(std::string("fill=\"") + colour + "\""), std::string::npos) << colour;
  for (std::size_t at = svg.find("href=\"#"); at != std::string::npos;
       at = svg.find("href=\"#", at + 1)) {
    const std::string id = svg.substr(at + 7, svg.find('"', at + 7) - at - 7);
    ASSERT_NE(svg.find("id=\"" + id + "\""), std::string::npos) << id;
  }
}

}  // namespace
