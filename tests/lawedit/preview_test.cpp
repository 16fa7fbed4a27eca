// The previews of the segment editor and the law diagram: the polynomial segment
// with its samples and full scales, the seven-part acceleration diagram with its
// coefficients, and the tabulated law under its segment band.
#include <cmath>
#include <fstream>
#include <sstream>
#include <vector>

#include "app/fileio.h"
#include "lawedit/accdiagram.h"
#include "lawedit/disdal.h"
#include "lawedit/disple0.h"
#include "lawedit/dispol.h"
#include "lawedit/lawscratch.h"
#include "laws/lawrecord.h"
#include "lawedit_fixture.h"

namespace {

using platform::script_ui;

// Checks three preview drawings by what reaches a recording graphics device and by the numbers
// behind them. The polynomial preview is also read back from the sample file it writes and
// compared with the closed 3-4-5 form, while the seven-part peaks are confirmed by integrating the
// acceleration independently. The tabulated law passes through an unformatted unit that the test
// fills first, and its band test draws on a device of its own. Captions are compared as whole
// strings, so padding and number format count too.
struct Preview : lefx::LawEdit {
  bool written(std::string_view t) const {
    for (const auto& s : reg.scritte)
      if (s.testo == t) return true;
    return false;
  }
  std::vector<std::vector<float>> poli_lines() const {
    std::vector<std::vector<float>> out;
    // A missing file gives an empty result, and a line that does not begin with four numbers is
    // skipped silently.
    std::ifstream in(NOME_POLI());
    std::string line;
    while (std::getline(in, line)) {
      std::istringstream l(line);
      std::vector<float> r(4);
      if (l >> r[0] >> r[1] >> r[2] >> r[3]) out.push_back(r);
    }
    return out;
  }
};

// Normalised 3-4-5 rise, 0 at u = 0 and 1 at u = 1. Its slope peaks at 1.875 and its second
// derivative at 10/sqrt(3) = 5.77.
double s345(double u) { return u * u * u * (10 - 15 * u + 6 * u * u); }

TEST_F(Preview, PolynomialSamplesAndFullScales) {
  const float pw[10] = {3, 4, 5, 0, 0, 0, 0, 0, 0, 0};
  DISPOL(0.0f, 1.0f, 12.0f, pw, 3, 1, 2, false);
  const auto r = poli_lines();
  // 200 steps of 0.005 plus the starting sample. Asserted, not just expected, because the rows are
  // indexed right after.
  ASSERT_EQ(r.size(), 201u);
  // The first sample sits just after the start, so the loop below begins at row 1, where times are
  // plain multiples of the step.
  EXPECT_NEAR(r[0][0], 2.5e-5, 1e-9);
  for (std::size_t k = 1; k < r.size(); ++k) {
    EXPECT_NEAR(r[k][0], 0.005 * double(k), 1e-6);
    EXPECT_NEAR(r[k][1], 12 * s345(r[k][0]), 1e-4) << k;
  }
  EXPECT_NEAR(r.back()[1], 12.0, 1e-4);
  EXPECT_TRUE(written("  LEGGE DI MOTO N^  1 - TRATTO N^   2"));
  // Each scale is the peak taken up to a rounder figure: 12 gives 15, 12 * 1.875 = 22.5 gives 25,
  // and 12 * 5.77 = 69.3 gives 70.
  EXPECT_TRUE(written(" Fondo scala Spost.=  15.0    "));  // 12
  EXPECT_TRUE(written("Fondo scala Vel.=  25.0    "));     // 22.5
  EXPECT_TRUE(written("Fondo scala Acc.=  70.0    "));     // 69.3
  EXPECT_TRUE(written("[ mm ] "));
  EXPECT_TRUE(written("0.00"));
  EXPECT_TRUE(written("1.00"));
}

TEST_F(Preview, PolynomialAtRestAndRotary) {
  const float pw[10] = {3, 4, 5, 0, 0, 0, 0, 0, 0, 0};
  DISPOL(0.0f, 1.0f, 0.0f, pw, 3, 1, 1, false);
  // With no lift the peaks are zero and could not scale an axis, so floors of 1e-4 for the
  // displacement and 1e-5 for the other two show instead.
  EXPECT_TRUE(written(" Fondo scala Spost.= 0.100E-03"));
  EXPECT_TRUE(written("Fondo scala Vel.= 0.100E-04"));
  EXPECT_TRUE(written("Fondo scala Acc.= 0.100E-04"));
  reg.pulisci();
  // A rotary lift of 1 rad shows 57.3 degrees and velocities in radians per second.
  DISPOL(2.0f, 3.0f, 1.0f, pw, 3, 1, 1, true);
  EXPECT_TRUE(written(" Fondo scala Spost.=  60.0    "));
  EXPECT_TRUE(written("Fondo scala Vel.=  2.00    "));  // 1.875
  EXPECT_TRUE(written("Fondo scala Acc.=  6.00    "));  // 5.77
  EXPECT_TRUE(written("[ gradi ] "));
  EXPECT_TRUE(written("[ rad/sec**2 ]"));
  // Sample times are absolute, not counted from the segment's start: 2 plus the same 0.000025
  // offset.
  EXPECT_NEAR(poli_lines().front()[0], 2.000025, 1e-6);
}

TEST_F(Preview, PolynomialWithoutDurationDrawsNothing) {
  const float pw[10] = {3, 4, 5, 0, 0, 0, 0, 0, 0, 0};
  DISPOL(1.0f, 1.0f, 5.0f, pw, 3, 1, 1, false);
  // An end before the start, here a duration of -0.5, is treated like a zero duration.
  DISPOL(1.0f, 0.5f, 5.0f, pw, 3, 1, 1, false);
  EXPECT_TRUE(reg.segmenti.empty());
  EXPECT_TRUE(reg.scritte.empty());
  EXPECT_FALSE(std::filesystem::exists(NOME_POLI()));
}

// The scratch names end in the process id, as every scratch file of the run does.
TEST_F(Preview, ScratchNamesCarryTheProcessId) {
  const std::string pid = std::to_string(getpid());
  EXPECT_EQ(NOME_POLI(), "poli." + pid);
  EXPECT_EQ(NOME_LEGGE_DAT(), "legge." + pid);
}

// Acceleration of the quarter-sine seven-part shape at time t, from its peaks.
double acc7(const float* F, double T, double ap, double am, double t) {
  const double PI = 3.14159265358979;
  double c = 0;
  for (int k = 0; k < 7; ++k) {
    const double d = F[k] * T;
    // A zero-length part is passed over, since t has already reached its end. The last part takes
    // whatever is left, including a t that rounding puts past the end.
    if (t < c + d || k == 6) {
      // The last part is entered even when its length is zero, so the division needs this guard.
      const double x = d > 0 ? (t - c) / d : 0;
      switch (k) {
        case 0: return ap * std::sin(PI / 2 * x);
        case 1: return ap;
        case 2: return ap * std::cos(PI / 2 * x);
        case 3: return 0;
        case 4: return -am * std::sin(PI / 2 * x);
        case 5: return -am;
        default: return -am * std::cos(PI / 2 * x);
      }
    }
    c += d;
  }
  return 0;
}

TEST_F(Preview, SevenPartCoefficients) {
  struct Case {
    // Parts as fractions of the duration; each row adds up to 1.
    float f[7];
    // Expected peak acceleration times T*T/H and peak velocity times T/H. A zero ca marks a row
    // that only the integration checks.
    double ca, cv;
  } cases[] = {
      {{0.125f, 0.25f, 0.125f, 0, 0.125f, 0.25f, 0.125f}, 4.888, 2.0},
      {{0.25f, 0, 0.25f, 0, 0.25f, 0, 0.25f}, 2 * 3.14159265, 2.0},
      {{0, 0.5f, 0, 0, 0, 0.5f, 0}, 4.0, 2.0},
      {{0.1f, 0.1f, 0.1f, 0.4f, 0.1f, 0.1f, 0.1f}, 0, 0},  // unequal halves: integrated below
  };
  for (const Case& c : cases) {
    const double T = 2.0, H = 3.0;
    float ap, am, cap, cam, cv;
    // For the third row the peak is 4 * 3 / (2 * 2) = 3; it acts for 1 s and gives a velocity of
    // 3, hence a coefficient of 3 * 2 / 3 = 2.
    PICCHI_SETTE(float(T), float(H), c.f, ap, am, cap, cam, cv);
    if (c.ca > 0) {
      EXPECT_NEAR(cap, c.ca, 1e-3);
      EXPECT_NEAR(cam, c.ca, 1e-3);
      EXPECT_NEAR(cv, c.cv, 1e-4);
    }
    // Integrated on its own: the segment stops at its end, having risen by H.
    double v = 0, s = 0, vmax = 0;
    const int n = 200000;
    for (int k = 0; k < n; ++k) {
      // Sampling mid-step keeps t off the instants where the acceleration jumps, such as half time
      // in the third row.
      const double t = (k + 0.5) * T / n, a = acc7(c.f, T, ap, am, t);
      // Needs the velocity at the start of the step, so it must come before v is updated.
      s += v * T / n + a * (T / n) * (T / n) / 2;
      v += a * T / n;
      vmax = std::max(vmax, v);
    }
    EXPECT_NEAR(v, 0, 1e-4 * H / T);
    EXPECT_NEAR(s, H, 1e-4 * H);
    EXPECT_NEAR(vmax * T / H, cv, 1e-3);
  }
  float ap, am, cap, cam, cv;
  const float f[7] = {0.125f, 0.25f, 0.125f, 0, 0.125f, 0.25f, 0.125f};
  PICCHI_SETTE(1, 0, f, ap, am, cap, cam, cv);
  // Without lift there is nothing to normalise by; the coefficients come back as zero.
  EXPECT_EQ(cap, 0);
  EXPECT_EQ(cv, 0);
}

TEST_F(Preview, AccelerationPreviewTitleLabelsAndQuestion) {
  float d[10] = {0.125f, 0.25f, 0.125f, 0, 0.125f, 0.25f, 0.125f, 0, 0, 0};
  script_ui().box_answers = {platform::IDNO};
  char a = ' ';
  DISDAL(d, 0.0f, 0.5f, 7, 10.0f, a);
  EXPECT_EQ(a, 'N');
  EXPECT_TRUE(written("DIAGRAMMA ACCELERAZIONI  7 ^ TRATTO"));
  EXPECT_TRUE(written("   0.00"));
  EXPECT_TRUE(written("   0.50"));
  EXPECT_TRUE(written("[sec]"));
  const platform::Shown* b = last_box();
  ASSERT_NE(b, nullptr);
  // Same fractions as the first coefficient case, so the same 2.000 and 4.888 although duration
  // and lift differ.
  EXPECT_EQ(b->text,
            "Coefficiente  di   Velocita'   CV  =    2.000\nCoefficiente Acc. Positiva    CA+ =    4.888\n"
            "Coefficiente Acc. Negativa   CA- =    4.888\n\n TUTTO OK ?");
  // The curve is drawn in colour 3, from the origin of its axes, over 0.7 of the width.
  double xmin = 1e9, xmax = -1e9;
  // If nothing were drawn in this colour, the extreme starting limits would survive and fail the
  // checks below.
  for (const auto& s : reg.segmenti)
    if (s.colore == 3) xmin = std::min({xmin, s.x1, s.x2}), xmax = std::max({xmax, s.x1, s.x2});
  const double w = reg.wx2 - reg.wx1, x0 = reg.wx1;
  EXPECT_NEAR((xmin - x0) / w, 0.146, 0.01);
  EXPECT_NEAR((xmax - x0) / w, 0.846, 0.01);
  reg.pulisci();
  DISDAL(d, 1.0f, 2.5f, 12, 10.0f, a);
  EXPECT_TRUE(written("DIAGRAMMA ACCELERAZIONI 12 ^ TRATTO"));
  EXPECT_TRUE(written("   2.50"));
}

// The diagram's device also records each filled rectangle's colour.
struct Bande : Registratore {
  std::vector<std::pair<int, double>> fill;  // colour, left edge
  // Filled rectangles are kept here in drawing order and not passed on to the base recorder.
  void rectangle_w(bool f, double x1, double, double, double) override {
    if (f) fill.emplace_back(col, x1);
  }
};

TEST_F(Preview, LawDiagramBandsScalesAndEnd) {
  Bande b;
  gfx::set_device(&b);
  lefx::segmented(1, 1, {{2, 1, 0.1f}, {7, 2, 0.2f}, {12, 3, 0.3f}, {13, 4, 0.4f}, {14, 5, 0.5f}, {15, 6, 0.6f}, {6, 7, 0.7f}});
  // Ends the law at 5 s while its segments run to 7, so the bands and the curves have to stop at
  // different places.
  LEGINP.TFINE(1, 1) = 5.0f;
  const int u = 20;
  ASSERT_EQ(fio::open(u, "tab.dat", "SEQUENTIAL", "UNFORMATTED", "UNKNOWN"), 0);
  for (int k = 0; k <= 70; ++k) write_law_record(u, 0.1f * k, 0.01f * k, 1, 0);
  float tc = 7, s = 3.1415927f, v = 0, a = 0;
  DISPLE0(0, tc, s, v, a, 1, u);
  // The local device must be replaced before it goes out of scope.
  gfx::set_device(&reg);
  // Colours in segment order, for shapes 2, 7, 12, 13, 14, 15 and 6; the last two share one.
  const int atteso[] = {9, 8, 10, 6, 5, 14, 14};
  ASSERT_EQ(b.fill.size(), 7u);
  for (int k = 0; k < 7; ++k) {
    EXPECT_EQ(b.fill[std::size_t(k)].first, atteso[k]) << k + 1;
    EXPECT_NEAR(b.fill[std::size_t(k)].second, k, 1e-6);
  }
  auto scritto = [&](std::string_view t) {
    for (const auto& x : b.scritte)
      if (x.testo == t) return true;
    return false;
  };
  EXPECT_TRUE(scritto(" Fondo scala Spost.=  180.0000"));
  EXPECT_TRUE(scritto("Fondo scala Vel.=     0.00010"));
  EXPECT_TRUE(scritto("Fondo scala Acc.=     0.00010"));
  EXPECT_TRUE(scritto("   LEGGE DI MOTO N^   1"));
  EXPECT_TRUE(scritto("[ gradi ] "));
  EXPECT_TRUE(scritto(" 7"));
  // The floor that replaces a zero scale is also written back into the caller's variable.
  EXPECT_FLOAT_EQ(v, 1.0e-4f);
  // The curves stop at the law's end: records up to 5 s, that one included.
  double tmax = 0;
  for (const auto& x : b.segmenti)
    if (x.colore >= 1 && x.colore <= 3) tmax = std::max({tmax, x.x1, x.x2});
  EXPECT_NEAR(tmax, 5.0, 1e-5);
  // Drawing leaves the unit open; closing it stays with the caller.
  EXPECT_TRUE(ISOPEN_U(u));
}

TEST_F(Preview, LawDiagramLinearAtRestAndDamagedFile) {
  lefx::segmented(1, 2, {{1, 0, 0}});
  LEGINP.TFINE(1, 1) = 1;
  const int u = 20;
  ASSERT_EQ(fio::open(u, "tab.dat", "SEQUENTIAL", "UNFORMATTED", "UNKNOWN"), 0);
  write_law_record(u, 0, 0, 0, 0);
  const float short_rec[2] = {1, 2};
  // Two floats where a law record carries four values, so reading fails after one good record.
  fio::write_record(u, short_rec, sizeof short_rec);
  float tc = 0, s = 0, v = 0, a = 0;
  DISPLE0(0, tc, s, v, a, 1, u);
  EXPECT_FLOAT_EQ(tc, 1.0e-4f);
  EXPECT_TRUE(written(" Fondo scala Spost.=    0.0001"));
  EXPECT_TRUE(written("[ mm ] "));
  // The damaged record is reported, and the program goes on.
  EXPECT_EQ(count_shown("box", "ERRORE NELLA LETTURA"), 1);
}

}  // namespace
