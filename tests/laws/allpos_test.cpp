#include <algorithm>
#include <cstring>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <sys/stat.h>

#include "app/fileio.h"
#include "app/scratch.h"
#include "laws/allpos.h"
#include "laws/lawunits.h"
#include "laws/leginp.h"
#include "kinematics/kinstate.h"
#include "lawtest.h"

namespace {

class Allpos : public LawFiles {
 protected:
  void SetUp() override {
    LawFiles::SetUp();
    reset_unitinp();
    PID = "4321";
    PID(5) = '\0';
    NOMELEG = "leg.4321";
  }
  // A constant-velocity driver (law type 3) of level 1.
  void cv_driver(int i, int itipo, float stroke, float vel, float tciclo, bool back) {
    LEGINP.ITIPO(i, 1) = itipo;
    LEGINP.ISOTTP(i, 1) = 3;
    LEGINP.DAL(1, 4, i, 1) = stroke;
    LEGINP.DAL(3, 4, i, 1) = vel;
    LEGINP.DAL(5, 4, i, 1) = back ? -666.0f : 0.0f;
    LEGINP.TCICLO(i, 1) = tciclo;
    LEGINP.NCICLI(i, 1) = 1;
    LEGINP.TFINE(i, 1) = LEGINP.TINIZ(i, 1) + tciclo;
  }
};

struct Rec {
  float t, s, v, a;
};

void expect_records(const std::vector<LawRecord>& got, const std::vector<Rec>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t k = 0; k < want.size(); ++k) {
    EXPECT_NEAR(got[k].t, want[k].t, 1e-5f) << k;
    EXPECT_NEAR(got[k].s, want[k].s, 1e-4f) << k;
    EXPECT_NEAR(got[k].v, want[k].v, 1e-4f) << k;
    EXPECT_NEAR(got[k].a, want[k].a, 1e-4f) << k;
  }
}

}  // namespace

// Back-and-forth constant velocity, 10 mm in 2 s at 0.25 s: the base cycle and the
// driver's law file, record by record; 24 bytes per record on disk.
TEST_F(Allpos, BackAndForthLaw) {
  LEGINP.NINP(1) = 1;
  LEGINP.PASSO(1) = 0.25f;
  LEGINP.TMAX(1) = 2.0f;
  cv_driver(1, 2, 10.0f, 10.0f, 2.0f, true);
  const std::vector<Rec> cycle = {{0, 0, 10, 0},      {0.25f, 2.5f, 10, 0}, {0.5f, 5, 10, 0},
                                  {0.75f, 7.5f, 10, 0}, {1, 10, 10, 0},       {1.25f, 7.5f, -10, 0},
                                  {1.5f, 5, -10, 0},    {1.75f, 2.5f, -10, 0}, {2, 0, -10, 0}};
  fio::open(50, "base", "SEQUENTIAL", "UNFORMATTED", "UNKNOWN");
  float smax, vmax, amax;
  ASSERT_EQ(WCICLOBASEVCOST(1, 50, smax, vmax, amax), 0);
  expect_records(read_all(50), cycle);
  EXPECT_FLOAT_EQ(smax, 10.0f);
  EXPECT_FLOAT_EQ(vmax, 10.0f);

  EXPECT_EQ(ALLPOS(true, 0), 0);
  std::vector<Rec> law = cycle;
  law.back() = {2, 0, 0, 0};  // at the law's end the driver holds, at rest
  expect_records(read_all(11), law);
  EXPECT_EQ(std::filesystem::file_size("il01.4321"), 9u * 24u);
  EXPECT_FALSE(std::filesystem::exists("fcb.4321"));
  EXPECT_FLOAT_EQ(UNITINP.SPOMAX(1), 10.0f);
  EXPECT_FLOAT_EQ(UNITINP.VELMAX(1), 10.0f);
  EXPECT_EQ(UNITINP.NUNIT(1), 11);
  EXPECT_FALSE(CINEMATICA_OK);
}

// The first record framed on disk: byte count 16, four reals, byte count 16.
TEST_F(Allpos, RecordLayoutOnDisk) {
  LEGINP.NINP(1) = 1;
  LEGINP.PASSO(1) = 0.5f;
  LEGINP.TMAX(1) = 1.0f;
  cv_driver(1, 2, 3.0f, 3.0f, 1.0f, false);
  ALLPOS(true, 0);
  CLOSINP();
  std::FILE* f = std::fopen("il01.4321", "rb");
  ASSERT_NE(f, nullptr);
  unsigned char b[24];
  ASSERT_EQ(std::fread(b, 1, 24, f), 24u);
  std::fclose(f);
  const unsigned char head[4] = {16, 0, 0, 0};
  EXPECT_EQ(std::memcmp(b, head, 4), 0);
  EXPECT_EQ(std::memcmp(b + 20, head, 4), 0);
  float r[4];
  std::memcpy(r, b + 4, 16);
  EXPECT_EQ(r[0], 0.0f);
  EXPECT_EQ(r[1], 0.0f);
  EXPECT_EQ(r[2], 3.0f);
}

// A segmented law of lift 2 pi repeated three times rises steadily to 6 pi.
TEST_F(Allpos, RepeatedLawRisesToThreeTimesItsLift) {
  const float TWO_PI = 6.2831855f;
  LEGINP.NINP(1) = 1;
  LEGINP.PASSO(1) = 0.05f;
  LEGINP.TMAX(1) = 3.0f;
  LEGINP.ITIPO(1, 1) = 1;
  LEGINP.ISOTTP(1, 1) = 1;
  LEGINP.TCICLO(1, 1) = 1.0f;
  LEGINP.NCICLI(1, 1) = 3;
  LEGINP.TFINE(1, 1) = 3.0f;
  set_segment(1, 1, 7, 1.0f, TWO_PI, {3, 4, 5});
  ALLPOS(true, 0);
  auto r = read_all(11);
  ASSERT_EQ(r.size(), 61u);
  for (std::size_t k = 1; k < r.size(); ++k) {
    EXPECT_GE(r[k].s, r[k - 1].s - 1e-5f) << k;
    EXPECT_NEAR(r[k].t, 0.05f * k, 1e-4f);
  }
  EXPECT_NEAR(r[20].s, TWO_PI, 1e-4f);
  EXPECT_NEAR(r[40].s, 2 * TWO_PI, 1e-4f);
  EXPECT_NEAR(r.back().s, 3 * TWO_PI, 1e-4f);
  EXPECT_NEAR(r[10].s, TWO_PI / 2, 1e-4f);
  EXPECT_NEAR(r[30].s, 3 * TWO_PI / 2, 1e-4f);
}

// A constant-velocity law starts again at every cycle and, after TFINE, holds its
// stroke in radians; later starts are held at 0 from the common start time.
TEST_F(Allpos, TwoDriversShareTheTimeGrid) {
  LEGINP.NINP(1) = 2;
  LEGINP.PASSO(1) = 0.25f;
  LEGINP.TMAX(1) = 3.0f;
  LEGINP.TINIZ(1, 1) = 0.5f;
  cv_driver(1, 1, 90.0f, 1.0f, 1.0f, false);
  LEGINP.NCICLI(1, 1) = 2;
  LEGINP.TFINE(1, 1) = 2.5f;
  LEGINP.TINIZ(2, 1) = 1.5f;
  cv_driver(2, 2, 5.0f, 5.0f, 1.0f, false);
  ALLPOS(true, 0);
  auto a = read_all(11), b = read_all(12);
  ASSERT_EQ(a.size(), b.size());
  ASSERT_EQ(a.size(), 11u);  // 0.5 .. 3.0
  EXPECT_FLOAT_EQ(a[0].t, 0.5f);
  EXPECT_FLOAT_EQ(b[0].t, 0.5f);
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(b[k].s, 0.0f);
    EXPECT_EQ(b[k].v, 0.0f);
    EXPECT_EQ(b[k].a, 0.0f);
  }
  EXPECT_NEAR(b[6].s, 5.0f * 0.5f, 1e-5f);  // t = 2.0
  // Driver 1: 1 rad/s from 0 at t = 0.5 and again from 0 at t = 1.5.
  EXPECT_NEAR(a[2].s, 0.5f, 1e-5f);
  EXPECT_NEAR(a[6].s, 0.5f, 1e-5f);
  EXPECT_NEAR(a[9].s, 3.1415927f / 2, 1e-5f);  // t = 2.75: stroke of 90 degrees held
  EXPECT_EQ(a[9].v, 0.0f);
  EXPECT_EQ(UNITINP.NOMEFILE(2).trimmed(), "il02.4321");
}

// A law without a base cycle, or without a cycle time, ends and holds the driver.
TEST_F(Allpos, UntabulableLawIsHeldAndReported) {
  LEGINP.NINP(1) = 2;
  LEGINP.PASSO(1) = 0.1f;
  LEGINP.TMAX(1) = 1.0f;
  LEGINP.ISOTTP(1, 1) = 1;  // segmented, but no segments
  LEGINP.TCICLO(1, 1) = 1.0f;
  LEGINP.TFINE(1, 1) = 1.0f;
  cv_driver(2, 2, 5.0f, 5.0f, 0.0f, false);  // no cycle time
  LEGINP.TFINE(2, 1) = 1.0f;
  EXPECT_EQ(ALLPOS(true, 0), 2);
  for (int u : {11, 12}) {
    auto r = read_all(u);
    ASSERT_EQ(r.size(), 11u);
    for (const auto& x : r) EXPECT_EQ(x.s, 0.0f);
  }
  int errors = 0;
  for (const auto& m : platform::script_ui().shown)
    if (m.text.find("Impossibile tabulare la legge di moto") != std::string::npos) ++errors;
  EXPECT_EQ(errors, 2);
}

TEST_F(Allpos, FileNamesAndPerDriverUnits) {
  LEGINP.NINP(1) = 10;
  LEGINP.PASSO(1) = 0.5f;
  LEGINP.TMAX(1) = 1.0f;
  for (int i = 1; i <= 10; ++i) cv_driver(i, 2, 1.0f, 1.0f, 1.0f, false);
  ALLPOS(false, 9);
  EXPECT_TRUE(std::filesystem::exists("il09.4321"));
  EXPECT_FALSE(std::filesystem::exists("il10.4321"));
  ALLPOS(false, 10);
  EXPECT_TRUE(std::filesystem::exists("il10.4321"));
  EXPECT_TRUE(ISOPEN_U(19));
  EXPECT_TRUE(ISOPEN_U(20));
  CLOSINP();
  EXPECT_FALSE(ISOPEN_U(20));
  CLOSINP();  // nothing left to close
  OPENINP();
  EXPECT_TRUE(ISOPEN_U(20));
  EXPECT_FALSE(ISOPEN_U(11));  // never tabulated: nothing to reopen
  EXPECT_EQ(read_all(20).size(), 3u);
  CLOSINP();
}

// Entered at phase TSIN: the cycle starts at 0 and still ends at its lift.
TEST_F(Allpos, SynchronisationTimeShiftsTheCycle) {
  LEGINP.NINP(1) = 1;
  LEGINP.PASSO(1) = 0.05f;
  LEGINP.TMAX(1) = 1.0f;
  LEGINP.ITIPO(1, 1) = 2;
  LEGINP.ISOTTP(1, 1) = 1;
  LEGINP.TCICLO(1, 1) = 1.0f;
  LEGINP.NCICLI(1, 1) = 1;
  LEGINP.TFINE(1, 1) = 1.0f;
  LEGINP.TSIN(1, 1) = 0.5f;
  set_segment(1, 1, 7, 1.0f, 10.0f, {3, 4, 5});
  ALLPOS(true, 0);
  auto r = read_all(11);
  ASSERT_EQ(r.size(), 21u);
  EXPECT_NEAR(r[0].s, 0.0f, 1e-5f);
  EXPECT_NEAR(r[0].v, 18.75f, 1e-3f);   // entered at mid-lift
  EXPECT_NEAR(r[10].s, 5.0f, 1e-4f);    // the end of the lift ...
  // t = 0.95 is law time 0.45 of the next lift, 5 above its start:
  // 5 + 10 (10u^3 - 15u^4 + 6u^5) at u = 0.45.
  EXPECT_NEAR(r[19].s, 5.0f + 10.0f * (0.91125f - 0.6150937f + 0.1107168f), 1e-3f);
  EXPECT_NEAR(r.back().s, 10.0f, 1e-4f);  // ... and one lift at the cycle end
}

// A value-file law resampled on the grid; a record closer than 1e-6 s is skipped.
TEST_F(Allpos, ValueFileLawOnTheGrid) {
  fio::open(60, "valori.bin", "SEQUENTIAL", "UNFORMATTED", "UNKNOWN");
  write_law_record(60, 0.0f, 0.0f, 0.0f, 0.0f);
  write_law_record(60, 0.5f, 1.0f, 2.0f, 0.0f);
  write_law_record(60, 0.5000001f, 99.0f, 99.0f, 99.0f);
  write_law_record(60, 1.0f, 3.0f, 2.0f, 0.0f);
  fio::close(60);
  LEGINP.NINP(1) = 1;
  LEGINP.PASSO(1) = 0.25f;
  LEGINP.TMAX(1) = 1.0f;
  LEGINP.ITIPO(1, 1) = 2;
  LEGINP.ISOTTP(1, 1) = 2;
  LEGINP.FILEIN(1, 1) = "valori.bin";
  LEGINP.TCICLO(1, 1) = 1.0f;
  LEGINP.NCICLI(1, 1) = 1;
  LEGINP.TFINE(1, 1) = 1.0f;
  ALLPOS(true, 0);
  // At its end a value-file law holds the displacement of the record read last.
  expect_records(read_all(11), {{0, 0, 0, 0}, {0.25f, 0.5f, 1, 0}, {0.5f, 1, 2, 0},
                                {0.75f, 2, 2, 0}, {1, 2, 0, 0}});
}

TEST_F(Allpos, MissingValueFileIsReported) {
  LEGINP.NINP(1) = 1;
  LEGINP.PASSO(1) = 0.5f;
  LEGINP.TMAX(1) = 1.0f;
  LEGINP.ISOTTP(1, 1) = 2;
  LEGINP.FILEIN(1, 1) = "nessuno/valori.bin";
  LEGINP.TCICLO(1, 1) = 1.0f;
  LEGINP.TFINE(1, 1) = 1.0f;
  EXPECT_EQ(ALLPOS(true, 0), 1);
  bool open_error = false;
  for (const auto& m : platform::script_ui().shown)
    if (m.text.find("Impossibile aprire il file nessuno/valori.bin") != std::string::npos) open_error = true;
  EXPECT_TRUE(open_error);
}

// The value file of a law that cannot be read: the message names it and says why.
TEST_F(Allpos, AValueFileNotReadIsToldWithItsNameAndWhy) {
  struct Row {
    const char* name;
    std::string file;
    std::function<void(const std::string&)> make;
    const char* reason;
  };
  const Row rows[] = {
      {"a pipe", "valori.bin", [](const std::string& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0644), 0); },
       "non e' un file"},
      {"a folder", "valori.bin", [](const std::string& f) { std::filesystem::create_directory(f); }, "non e' un file"},
      {"in a folder that does not exist", "nessuno/valori.bin", [](const std::string&) {}, "file inesistente"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    r.make(r.file);
    LEGINP.NINP(1) = 1;
    LEGINP.PASSO(1) = 0.5f;
    LEGINP.TMAX(1) = 1.0f;
    LEGINP.ISOTTP(1, 1) = 2;
    LEGINP.FILEIN(1, 1) = r.file;
    LEGINP.TCICLO(1, 1) = 1.0f;
    LEGINP.TFINE(1, 1) = 1.0f;
    platform::script_ui().shown.clear();
    EXPECT_EQ(ALLPOS(true, 0), 1);
    bool said = false;
    for (const auto& m : platform::script_ui().shown)
      said = said || m.text.find("Il file " + r.file + " non e' stato letto (" + r.reason + ")") != std::string::npos;
    EXPECT_TRUE(said);
    std::error_code ec;
    std::filesystem::remove_all(r.file, ec);
  }
}

namespace {

// A crank's law over a 1 s cycle: a dwell to 0.2 s, a cycloidal rise of 1 rad to
// 0.45 s, a dwell to 0.6 s and a harmonic return to 1 s. Displacement, velocity,
// acceleration and their first and second derivatives at phase x, in closed form.
struct Closed {
  double q[3];   // s, v, a
  double q1[3];  // s', v', a'
  double q2[3];  // s'', v'', a''
};

Closed crank_law(double x) {
  const double PI_D = 3.14159265358979;
  Closed c{};
  if (x > 0.2 && x < 0.45) {
    const double T = 0.25, u = x - 0.2, w = 2 * PI_D / T;
    c.q[0] = u / T - std::sin(w * u) / (2 * PI_D);
    c.q[1] = (1 - std::cos(w * u)) / T;
    c.q[2] = w / T * std::sin(w * u);
    c.q1[2] = w * w / T * std::cos(w * u);
    c.q2[2] = -w * w * c.q[2];
  } else if (x >= 0.45 && x <= 0.6) {
    c.q[0] = 1;
  } else if (x > 0.6 && x <= 1.0) {
    const double T = 0.4, u = x - 0.6, w = PI_D / T;
    c.q[0] = 1 - (1 - std::cos(w * u)) / 2;
    c.q[1] = -w / 2 * std::sin(w * u);
    c.q[2] = -w * w / 2 * std::cos(w * u);
    c.q1[2] = w * w * w / 2 * std::sin(w * u);
    c.q2[2] = -c.q[2] * w * w;
  }
  c.q1[0] = c.q[1];
  c.q1[1] = c.q2[0] = c.q[2];
  c.q2[1] = c.q1[2];
  return c;
}

// Driver 1 of level 1 runs the crank's law CICLI times at step PASSO.
void crank_driver(float passo, int cicli) {
  reset_law_tables();
  reset_unitinp();
  LEGINP.NINP(1) = 1;
  LEGINP.PASSO(1) = passo;
  LEGINP.TMAX(1) = float(cicli);
  LEGINP.ITIPO(1, 1) = 1;
  LEGINP.ISOTTP(1, 1) = 1;
  LEGINP.TCICLO(1, 1) = 1.0f;
  LEGINP.NCICLI(1, 1) = cicli;
  LEGINP.TFINE(1, 1) = float(cicli);
  set_segment(1, 1, 1, 0.2f, 0.0f, {1, 0, 1, 1, 1, 0, 1});
  set_segment(1, 2, 2, 0.45f, 1.0f, {.25f, 0, .25f, 0, .25f, 0, .25f});
  set_segment(1, 3, 1, 0.6f, 1.0f, {1, 0, 1, 1, 1, 0, 1});
  set_segment(1, 4, 3, 1.0f, 0.0f, {0, 0, .5f, 0, .5f, 0, 0});
}

}  // namespace

// The crank's law at steps that divide its segments (0.005 s) and at steps that do
// not, once and repeated: every step's values lie on the law at the step's own
// stored time, within what linear interpolation between the bracketing samples
// (dt^2/8 |q''|) and single precision (of the time too) allow. Only the acceleration
// where it jumps (within a sample spacing before the harmonic's ends, where the
// samples of a rest give way to the harmonic's), and the velocity and acceleration
// within a rest's overrun of the next segment's start (the rest's grid reaches up to
// 0.1 ms past it) are left out.
TEST_F(Allpos, EveryStepLiesOnTheLawBetweenItsSamples) {
  const char* what[3] = {"s", "v", "a"};
  const double seg[4] = {0.2, 0.25, 0.15, 0.4};
  const struct {
    float passo;
    int cicli;
  } casi[] = {{0.005f, 1}, {0.003f, 1}, {0.007f, 1}, {0.0015749f, 1}, {0.0015749f, 3}};
  for (const auto& c : casi) {
    const float passo = c.passo;
    const double fine = c.cicli;
    SCOPED_TRACE(testing::Message() << passo << " x " << c.cicli);
    crank_driver(passo, c.cicli);
    ASSERT_EQ(ALLPOS(true, 0), 0);
    // The widest sample spacing: a segment of duration T is sampled N = trunc(T/step)
    // times, a rest on the step itself.
    double dt = passo;
    for (double T : seg) dt = std::max(dt, T / std::trunc(T / passo + 0.01));
    const auto r = read_all(11);
    ASSERT_EQ(r.size(), std::size_t(std::lround(fine / passo)) + 1);
    for (std::size_t k = 0; k < r.size(); ++k) {
      const double t = r[k].t, x = std::fmod(t, 1.0);
      // The step within half a step of the law's end is taken at the end itself.
      EXPECT_NEAR(t, k + 1 == r.size() ? fine : k * double(passo), 1e-4) << k;
      // The largest |q|, |q'| and |q''| over the samples that can bracket t.
      double m0[3] = {0, 0, 0}, m1[3] = {0, 0, 0}, m2[3] = {0, 0, 0};
      for (int j = -20; j <= 20; ++j) {
        const Closed e = crank_law(std::clamp(x + j * dt / 20, 0.0, 1.0));
        for (int q = 0; q < 3; ++q) {
          m0[q] = std::max(m0[q], std::fabs(e.q[q]));
          m1[q] = std::max(m1[q], std::fabs(e.q1[q]));
          m2[q] = std::max(m2[q], std::fabs(e.q2[q]));
        }
      }
      const Closed want = crank_law(x);
      const float got[3] = {r[k].s, r[k].v, r[k].a};
      const bool jump = (x > 0.6 - dt && x < 0.6 + 2e-4) || x > 1.0 - dt || x < 2e-4;
      const bool overrun = (x > 0.2 && x < 0.2 + 2e-4) || (x > 0.6 && x < 0.6 + 2e-4);
      for (int q = 0; q < 3; ++q) {
        if (q == 2 && jump) continue;
        if (q > 0 && overrun) continue;
        const double tol = dt * dt / 8 * m2[q] + 1.2e-7 * t * m1[q] + 4e-6 * (m0[q] + 1);
        EXPECT_NEAR(got[q], want.q[q], tol) << what[q] << " at step " << k << ", t = " << t;
      }
    }
  }
}

// Where the harmonic return follows the dwell the acceleration jumps from 0 to
// -w^2/2 = -30.84 rad/s^2. At steps that do not divide the dwell, the step's running
// time (summed in single precision) falls just before the dwell's last sample while
// that sample has been read already; the step still takes its values between the two
// samples that bracket it. Every step's s, v and a lie within the range the law takes
// over the widest sample spacing around the step's time (every value between two
// samples there does), and the step before the jump is on one side of it or between.
TEST_F(Allpos, AStepBeforeAJumpTakesItsValuesBetweenItsSamples) {
  const char* what[3] = {"s", "v", "a"};
  const double seg[4] = {0.2, 0.25, 0.15, 0.4};
  const struct {
    float passo;
    int cicli;
    int k;  // the step just before the jump of the first cycle
  } casi[] = {{0.0027f, 1, 222}, {0.0027f, 3, 222}, {0.0045f, 1, 133}, {0.0045f, 3, 133}, {0.0015749f, 3, 380}};
  const double a_jump = -std::pow(3.14159265358979 / 0.4, 2) / 2;
  for (const auto& c : casi) {
    SCOPED_TRACE(testing::Message() << c.passo << " x " << c.cicli);
    crank_driver(c.passo, c.cicli);
    ASSERT_EQ(ALLPOS(true, 0), 0);
    double dt = c.passo;
    for (double T : seg) dt = std::max(dt, T / std::trunc(T / c.passo + 0.01));
    const auto r = read_all(11);
    ASSERT_GT(r.size(), std::size_t(c.k));
    // The law at time t of the run: repeated every second, holding its end values
    // after the last cycle.
    auto law = [&](double t) { return crank_law(t >= c.cicli ? 1.0 : t - std::floor(t)); };
    for (std::size_t k = 0; k < r.size(); ++k) {
      const double t = r[k].t;
      double lo[3] = {1e30, 1e30, 1e30}, hi[3] = {-1e30, -1e30, -1e30}, m1[3] = {0, 0, 0};
      constexpr int N = 200;
      for (int j = -N; j <= N; ++j) {
        const Closed e = law(std::max(0.0, t + j * dt / N));
        for (int q = 0; q < 3; ++q) {
          lo[q] = std::min(lo[q], e.q[q]);
          hi[q] = std::max(hi[q], e.q[q]);
          m1[q] = std::max(m1[q], std::fabs(e.q1[q]));
        }
      }
      const float got[3] = {r[k].s, r[k].v, r[k].a};
      for (int q = 0; q < 3; ++q) {
        // The range sampled at N points per spacing, and single precision.
        const double tol = dt / N * m1[q] + 1e-5 * (std::max(std::fabs(lo[q]), std::fabs(hi[q])) + 1);
        EXPECT_GE(got[q], lo[q] - tol) << what[q] << " at step " << k << ", t = " << t;
        EXPECT_LE(got[q], hi[q] + tol) << what[q] << " at step " << k << ", t = " << t;
      }
    }
    // The step just before the jump: its time lies before 0.6 s and within a step of
    // it, and its acceleration is that of the dwell, of the return, or between.
    EXPECT_LT(r[c.k].t, 0.6f);
    EXPECT_GT(r[c.k].t, 0.6f - c.passo);
    EXPECT_LE(r[c.k].a, 0.0f);
    EXPECT_GE(r[c.k].a, a_jump - 1e-3);
  }
}

// At steps that divide every segment of the law, the law file keeps the bytes it had:
// a digest of every byte of the file (FNV-1a) and its length.
TEST_F(Allpos, ALawSampledOnTheStepGridKeepsItsBytes) {
  const struct {
    float passo;
    int cicli;
    uint64_t digest;
    std::uintmax_t size;
  } casi[] = {{0.005f, 1, 0xc5588c2cbcafc4f5ull, 4824},
              {0.005f, 3, 0x259b050d85c9c5c4ull, 14424},
              {0.0025f, 3, 0x2aa2120d5a7e4a01ull, 28824},
              {0.001f, 1, 0xcbba7ba9ca8d6cc5ull, 24024},
              {0.001f, 3, 0x17a85ae2e5267200ull, 72024}};
  for (const auto& c : casi) {
    SCOPED_TRACE(testing::Message() << c.passo << " x " << c.cicli);
    crank_driver(c.passo, c.cicli);
    ASSERT_EQ(ALLPOS(true, 0), 0);
    fio::close_all();
    std::ifstream f("il01.4321", std::ios::binary);
    uint64_t h = 1469598103934665603ull;
    std::uintmax_t n = 0;
    for (char ch; f.get(ch); ++n) h = (h ^ static_cast<unsigned char>(ch)) * 1099511628211ull;
    EXPECT_EQ(n, c.size);
    EXPECT_EQ(h, c.digest);
  }
}
