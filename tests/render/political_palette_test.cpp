// The political palette's colours told apart: the CIEDE2000 difference of
// every pair of empire colours, in normal vision and as protanopes,
// deuteranopes and tritanopes see them (the full-severity matrices of
// Machado, Oliveira and Fernandes 2009, applied to linear sRGB), against
// the minimums stated here.
#include "render/political_palette.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <string>

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;
struct Lab {
  double L, A, B;
};

double Linear(uint8_t v) {
  const double c = v / 255.0;
  // The straight piece near black joins the power curve at 0.04045. A value of 128 gives c = 0.502
  // and comes out as about 0.216.
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Each row here and in the three matrices below sums to 1 within rounding, so a grey keeps its
// value in every vision.
constexpr Matrix Normal{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
constexpr Matrix Protanopia{{{0.152286, 1.052583, -0.204868},
                             {0.114503, 0.786281, 0.099216},
                             {-0.003882, -0.048116, 1.051998}}};
constexpr Matrix Deuteranopia{{{0.367322, 0.860646, -0.227968},
                               {0.280085, 0.672501, 0.047413},
                               {-0.011820, 0.042940, 0.968881}}};
constexpr Matrix Tritanopia{{{1.255528, -0.076749, -0.178779},
                             {-0.078411, 0.930809, 0.147602},
                             {0.004733, 0.691367, 0.303900}}};

// CIELAB under D65 of the colour as seen through the matrix.
Lab Seen(platform::Rgb c, const Matrix& m) {
  const double in[3] = {Linear(c.R), Linear(c.G), Linear(c.B)};
  double rgb[3];
  // Negative and above-one coefficients can push a channel out of range: full green through
  // Protanopia gives red 1.052583, cut to 1, and blue -0.048116, raised to 0.
  for (int i = 0; i < 3; ++i)
    rgb[i] = std::clamp(m[i][0] * in[0] + m[i][1] * in[1] + m[i][2] * in[2], 0.0, 1.0);
  // The divisors here and for z are the sums of their rows, so white comes out as x = y = z = 1,
  // that is L 100 with A and B 0.
  const double x = (0.4124564 * rgb[0] + 0.3575761 * rgb[1] + 0.1804375 * rgb[2]) / 0.95047;
  const double y = 0.2126729 * rgb[0] + 0.7151522 * rgb[1] + 0.0721750 * rgb[2];
  const double z = (0.0193339 * rgb[0] + 0.1191920 * rgb[1] + 0.9503041 * rgb[2]) / 1.08883;
  auto f = [](double t) {
    // Both branches give 24/116 at the threshold, so there is no jump, and t = 0 gives 16/116,
    // which makes the L of black 0.
    return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116;
  };
  return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double Radians(double degrees) {
  return degrees * std::numbers::pi / 180;
}

// CIEDE2000 (Sharma, Wu and Dalal 2005).
double DeltaE2000(Lab p, Lab q) {
  const double c7 = std::pow((std::hypot(p.A, p.B) + std::hypot(q.A, q.B)) / 2, 7);
  // Near grey g approaches 0.5 and stretches the a axis by half; at high chroma it approaches 0
  // and leaves it alone.
  const double g = 0.5 * (1 - std::sqrt(c7 / (c7 + std::pow(25.0, 7))));
  const double a1 = (1 + g) * p.A, a2 = (1 + g) * q.A;
  const double c1 = std::hypot(a1, p.B), c2 = std::hypot(a2, q.B);
  auto hue = [](double b, double a) {
    // A grey has no hue angle; 0 stands in for it, and the sum at hMean relies on that.
    if (a == 0 && b == 0) return 0.0;
    const double h = std::atan2(b, a) * 180 / std::numbers::pi;
    return h < 0 ? h + 360 : h;
  };
  const double h1 = hue(p.B, a1), h2 = hue(q.B, a2);
  double dh = 0;
  if (c1 * c2 != 0) {
    // Takes the shorter way round the circle: hues 350 and 10 give -340, which becomes 20.
    dh = h2 - h1;
    if (dh > 180) dh -= 360;
    if (dh < -180) dh += 360;
  }
  const double dL = q.L - p.L, dC = c2 - c1;
  const double dH = 2 * std::sqrt(c1 * c2) * std::sin(Radians(dh / 2));
  const double lMean = (p.L + q.L) / 2, cMean = (c1 + c2) / 2;
  // With a grey in the pair the sum stays as it is, since the grey's hue is 0 and the sum is then
  // the other colour's hue. Otherwise the mean lies on the shorter arc: 350 and 30 differ by 320
  // and sum to 380, so it is 10, not 190.
  double hMean = h1 + h2;
  if (c1 * c2 != 0) {
    if (std::abs(h1 - h2) <= 180)
      hMean = (h1 + h2) / 2;
    else
      hMean = h1 + h2 < 360 ? (h1 + h2 + 360) / 2 : (h1 + h2 - 360) / 2;
  }
  const double t = 1 - 0.17 * std::cos(Radians(hMean - 30)) + 0.24 * std::cos(Radians(2 * hMean)) +
                   0.32 * std::cos(Radians(3 * hMean + 6)) -
                   0.20 * std::cos(Radians(4 * hMean - 63));
  // A bump of 30 degrees centred on hue 275, in the blues; away from it theta and with it the
  // rotation term rt fade towards 0.
  const double theta = 30 * std::exp(-std::pow((hMean - 275) / 25, 2));
  const double cm7 = std::pow(cMean, 7);
  const double rc = 2 * std::sqrt(cm7 / (cm7 + std::pow(25.0, 7)));
  const double sl = 1 + 0.015 * std::pow(lMean - 50, 2) / std::sqrt(20 + std::pow(lMean - 50, 2));
  const double sc = 1 + 0.045 * cMean, sh = 1 + 0.015 * cMean * t;
  const double rt = -std::sin(Radians(2 * theta)) * rc;
  return std::sqrt(std::pow(dL / sl, 2) + std::pow(dC / sc, 2) + std::pow(dH / sh, 2) +
                   rt * (dC / sc) * (dH / sh));
}

TEST(PoliticalPalette, DeltaE2000GivesThePublishedDifferences) {
  // Pairs 1, 7, 17 and 25 of Sharma, Wu and Dalal's test data.
  struct Case {
    Lab P, Q;
    double Expected;
  };
  const Case cases[] = {{{50, 2.6772, -79.7751}, {50, 0, -82.7485}, 2.0425},
                        {{50, 0, 0}, {50, -1, 2}, 2.3669},
                        {{50, 2.5, 0}, {73, 25, -18}, 27.1492},
                        {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644}};
  // The second pair can be followed by hand: the grey makes dH 0, a2 is about -1.5, so dC is 2.5
  // and sc 1.05625, giving 2.3669. The tolerance matches the four decimals of the expected values.
  for (const Case& c : cases) EXPECT_NEAR(DeltaE2000(c.P, c.Q), c.Expected, 1e-4);
}

struct Vision {
  const char* Name;
  const Matrix* Through;
  // Every pair of empire colours differs by at least this much, and fewer
  // than CloseLimit pairs differ by less than 5 (a difference the eye takes
  // at a glance), none of the colours in more than two of them: where
  // colours come that close the owner letter tells the empires apart.
  double PairMinimum;
  int CloseLimit;
};

// CloseLimit is exclusive: 1 allows no close pair, 7 allows six.
constexpr Vision Visions[] = {{"normal", &Normal, 6.0, 1},
                              {"protanopia", &Protanopia, 0.6, 7},
                              {"deuteranopia", &Deuteranopia, 2.0, 6},
                              {"tritanopia", &Tritanopia, 2.0, 2}};

TEST(PoliticalPalette, EmpireColoursStayApartInEveryVision) {
  for (const Vision& v : Visions) {
    SCOPED_TRACE(v.Name);
    int close = 0;
    std::array<int, 26> closeTo{};
    // Starting j at i + 1 takes each of the 325 pairs once; a close pair therefore counts once in
    // close but once for both its colours in closeTo.
    for (int i = 0; i < 26; ++i)
      for (int j = i + 1; j < 26; ++j) {
        const double d = DeltaE2000(Seen(render::EmpireRgb[i], *v.Through),
                                    Seen(render::EmpireRgb[j], *v.Through));
        EXPECT_GE(d, v.PairMinimum) << char('A' + i) << " and " << char('A' + j);
        if (d < 5) ++close, ++closeTo[i], ++closeTo[j];
      }
    EXPECT_LT(close, v.CloseLimit);
    for (int i = 0; i < 26; ++i) EXPECT_LE(closeTo[i], 2) << char('A' + i);
  }
}

TEST(PoliticalPalette, UnownedLandAndSeaStandApartFromEveryEmpire) {
  for (const Vision& v : Visions) {
    SCOPED_TRACE(v.Name);
    const Lab land = Seen(render::UnownedLandRgb, *v.Through);
    const Lab sea = Seen(render::SeaRgb, *v.Through);
    // Land and sea must differ far more from each other than from an empire, where 11 is enough.
    EXPECT_GE(DeltaE2000(land, sea), 30);
    for (int i = 0; i < 26; ++i) {
      const Lab empire = Seen(render::EmpireRgb[i], *v.Through);
      EXPECT_GE(DeltaE2000(land, empire), 11) << char('A' + i);
      EXPECT_GE(DeltaE2000(sea, empire), 11) << char('A' + i);
    }
  }
}

TEST(PoliticalPalette, EveryLetterHasItsOwnColourAndNothingElseHasOne) {
  for (char k = 'A'; k <= 'Z'; ++k)
    EXPECT_EQ(render::EmpireColour(k), render::EmpireColour0 + (k - 'A'));
  // '@' and '[' are the neighbours of 'A' and 'Z' in ASCII, so they catch a range check that is
  // off by one; 'a' shows that lower case is not folded.
  for (char k : std::string(" #@[a")) EXPECT_FALSE(render::EmpireColour(k).has_value()) << k;
}

// Yellow and Ebony are the clear cases; Iron and Blue lie close together in luminance and must
// still get different inks, which pins the switch between them.
TEST(PoliticalPalette, InkIsDarkOnLightColoursAndLightOnDarkOnes) {
  EXPECT_TRUE(render::TakesDarkInk({255, 255, 0}));    // Yellow
  EXPECT_TRUE(render::TakesDarkInk({128, 128, 128}));  // Iron: 0.216
  EXPECT_FALSE(render::TakesDarkInk({0, 117, 220}));   // Blue: 0.177
  EXPECT_FALSE(render::TakesDarkInk({25, 25, 25}));    // Ebony
}

}  // namespace
