// The follower motion rebuilt from result files written here from closed forms: a
// link turning over several revolutions, a fixed vector, a relative rotation, an
// empty analysis.
#include "../diagrams/dfx.h"
#include "cams/output1b.h"
#include "diagrams/stepreader.h"

using namespace dfx;

namespace {

// Two cranks about node 1: node 2 at W1 t, node 3 at W2 t (radius 40 each).
std::vector<Step> due_manovelle(double w1, double w2, double tmax, double h) {
  std::vector<Step> v;
  // The half step of margin keeps rounding in k * h from losing the last step. With tmax = 2 PI
  // and h = 0.05, k runs from 0 to 126, which gives 127 steps.
  for (int k = 0; k * h <= tmax + h / 2; ++k) {
    const double t = k * h, a = w1 * t, b = w2 * t;
    Step s;
    s.t = float(t);
    s.x = {0, float(R * std::cos(a)), float(R * std::cos(b))};
    s.y = {0, float(R * std::sin(a)), float(R * std::sin(b))};
    s.vx = s.vy = s.ax = s.ay = {0, 0, 0};
    // Three values for each driver: angle, speed and acceleration. The angles are not reduced to
    // one turn.
    s.drv = {float(a), float(w1), 0, float(b), float(w2), 0};
    v.push_back(s);
  }
  return v;
}

// First record of the header file, holding the maxima, or an empty vector if there is no record.
std::vector<float> testata() {
  const auto h = records(NOMETMP.str());
  return h.empty() ? std::vector<float>{} : h[0];
}

}  // namespace

class Output1b : public Dir {};

TEST_F(Output1b, ALinkOverThreeTurnsIsUnwrapped) {
  const double w = 2, tmax = 3 * PI;  // three turns, 0.1 rad a step
  crank(w, tmax, 0.05);
  struct Caso {
    int kode;  // 6: the driver's own values; 2: the link's unwrapped angle
  };
  for (const Caso c : {Caso{6}, Caso{2}}) {
    SCOPED_TRACE(c.kode);
    DATAC.KODE(1) = c.kode;
    // The selection is global, so it is cleared between the two cases before the vector and its
    // end nodes are set again.
    RESET_DATISCELTA();
    DATISCELTA.IVET(1) = 1;
    DATISCELTA.NODOI(1) = 1;
    DATISCELTA.NODOF(1) = 2;
    ASSERT_TRUE(OUTPUT1B());
    const auto va = records(NOMEVA.str());
    ASSERT_EQ(va.size(), 189u);
    // An angle taken from node positions alone would jump by a full turn. The tolerance grows with
    // the angle, as the spacing of four-byte reals does.
    for (const auto& r : va) EXPECT_NEAR(r[1], w * r[0], 2e-5 * (1 + w * r[0])) << r[0];
    // The last step is 188, so the largest angle is 2 * 0.05 * 188 = 18.8, and the header holds it
    // with 0.0001 added.
    EXPECT_NEAR(testata()[0], float(w * 0.05 * 188) + 0.0001f, 1e-4);
  }
}

TEST_F(Output1b, AFixedVectorGivesZeros) {
  crank(2, 1, 0.1);
  // Code 1 makes the vector fixed, so the output must be zero even though the crank in the results
  // turns. The header still carries the added 0.0001.
  DATAC.KODE(1) = 1;
  DATISCELTA.IVET(1) = 1;
  DATISCELTA.NODOI(1) = 1;
  DATISCELTA.NODOF(1) = 2;
  ASSERT_TRUE(OUTPUT1B());
  const auto va = records(NOMEVA.str());
  ASSERT_EQ(va.size(), 11u);
  for (const auto& r : va) {
    EXPECT_EQ(r[1], 0.0f);
    EXPECT_EQ(r[2], 0.0f);
    EXPECT_EQ(r[3], 0.0f);
  }
  const auto h = testata();
  ASSERT_EQ(h.size(), 3u);
  for (float m : h) EXPECT_FLOAT_EQ(m, 0.0001f);
}

TEST_F(Output1b, RelativeRotationOfTwoCranks) {
  const double w1 = 3, w2 = 1;
  node(1, 0, 0, 1);
  node(2, R, 0, 4, 1);
  node(3, R, 0, 4, 1);
  vec(1, 1, 2, 6, 1);
  vec(2, 1, 3, 6, 2);
  rotary(1, 2, 1, 1);
  rotary(2, 3, 1, 2);
  LEGINP.PASSO(1) = 0.05f;
  write_results(due_manovelle(w1, w2, 2 * PI, 0.05), 2);
  DATISCELTA.FLAGREL = LOGICO(true);
  DATISCELTA.IVET(1) = 1;
  DATISCELTA.IVET(2) = 2;
  DATISCELTA.NODOI(1) = DATISCELTA.NODOI(2) = 1;
  DATISCELTA.NODOF(1) = 2;
  DATISCELTA.NODOF(2) = 3;
  // Copied so that the comparison at the end can show that OUTPUT2B hands the selection back byte
  // for byte.
  const Datiscelta prima = DATISCELTA;
  ASSERT_TRUE(OUTPUT2B());
  const auto va = records(NOMEVA.str());
  ASSERT_EQ(va.size(), 127u);
  for (const auto& r : va) {
    // The first vector minus the second: (3 - 1) t, with a constant speed of 2.
    EXPECT_NEAR(r[1], (w1 - w2) * r[0], 5e-5 * (1 + r[0])) << r[0];
    EXPECT_FLOAT_EQ(r[2], float(w1 - w2));
    EXPECT_FLOAT_EQ(r[3], 0.0f);
  }
  EXPECT_EQ(std::memcmp(&prima, &DATISCELTA, sizeof prima), 0);
}

TEST_F(Output1b, AnEmptyAnalysisWritesTheStartMaxima) {
  crank(2, 1, 0.1);
  // Leaves the positions file present but with no steps. That counts as success: no motion
  // records, and a header whose maxima no step has raised.
  std::ofstream(NOMEXY.str(), std::ios::binary | std::ios::trunc).close();
  DATISCELTA.IVET(1) = 1;
  DATISCELTA.NODOI(1) = 1;
  DATISCELTA.NODOF(1) = 2;
  ASSERT_TRUE(OUTPUT1B());
  EXPECT_TRUE(records(NOMEVA.str()).empty());
  const auto h = testata();
  ASSERT_EQ(h.size(), 3u);
  for (float m : h) EXPECT_FLOAT_EQ(m, -9999.9999f);
  // No positions file at all: reported, no header.
  std::filesystem::remove(NOMEXY.str());
  // The header of the successful run is removed too, so that its absence below shows the failed
  // call wrote none.
  std::filesystem::remove(NOMETMP.str());
  EXPECT_FALSE(std::filesystem::exists(NOMEXY.str()));
  EXPECT_FALSE(ISOPEN_U(U_XY));
  EXPECT_FALSE(OUTPUT1B());
  EXPECT_FALSE(std::filesystem::exists(NOMETMP.str()));
  ASSERT_FALSE(platform::script_ui().shown.empty());
  EXPECT_EQ(platform::script_ui().shown.back().text, "ERRORE NELL\"APERTURA DI \"" + NOMEXY.str() + "\"");
}
