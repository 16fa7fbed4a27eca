// The whole road through the real analysis: a four-bar in the tables, its crank
// driven by a constant-velocity law, the analysis run (ALLPOS and SPEED), then
// command V with the coupler-rocker joint picked with the cursor. The diagram file
// holds the joint's displacement, velocity and acceleration of the closed form.
#include "../kinematics/kin_fixtures.h"
#include "diagrams/output1.h"
#include "dfx.h"
#include "kinematics/speed.h"

using namespace dfx;

namespace {

// Crank speed, rad/s, and the analysis times.
constexpr double W = 2.0;
constexpr float TMAX = 1.5f, PASSO = 0.05f;

// The crank's law: constant velocity W from the digitised angle, in one cycle twice
// as long as the analysis, so that the last step (at TMAX) is still inside it.
void constant_velocity_law() {
  const float ciclo = 2 * TMAX;
  LEGINP.TMAX(1) = TMAX;
  LEGINP.PASSO(1) = PASSO;
  LEGINP.ISOTTP(1, 1) = 3;
  LEGINP.TINIZ(1, 1) = 0.0f;
  LEGINP.TSIN(1, 1) = 0.0f;
  LEGINP.TCICLO(1, 1) = ciclo;
  LEGINP.TFINE(1, 1) = ciclo;
  LEGINP.NCICLI(1, 1) = -1;
  LEGINP.DAL(1, 4, 1, 1) = float(W * ciclo * 180.0 / PI);
  LEGINP.DAL(3, 4, 1, 1) = float(W);
  LEGINP.DAL(5, 4, 1, 1) = 0.0f;
}

// The four-bar in the tables, its law, the analysis run.
void analyse() {
  kfx::four_bar();
  constant_velocity_law();
  int result = -1;
  float toll = 1e-6f;
  int maxit = 30;
  bool interrupted = true, esc = true;
  SPEED(result, toll, maxit, interrupted, esc);
  ASSERT_EQ(result, SPEED_OK);
  ASSERT_FALSE(interrupted);
  ASSERT_FALSE(IMPUNTATO);
  CINEMATICA_OK = true;
}

// The diagram records of joint C in relative mode against the closed form, one per
// analysis step of PASSO from 0 to TMAX; MX gets the largest magnitude of each
// component.
void check_joint(const std::vector<std::vector<float>>& va, float passo, double mx[6]) {
  double c0[2], d[2], dd[2];
  kfx::four_bar_c_rates(0.0, c0, d, dd);
  ASSERT_EQ(va.size(), std::size_t(std::lround(TMAX / passo)) + 1);
  for (int i = 0; i < 6; ++i) mx[i] = 0;
  for (std::size_t k = 0; k < va.size(); ++k) {
    const auto& r = va[k];
    ASSERT_EQ(r.size(), 7u);
    EXPECT_NEAR(r[0], k * passo, 1e-5);
    const double th = W * r[0];
    double c[2], d1[2], d2[2];
    kfx::four_bar_c_rates(th, c, d1, d2);
    // Relative mode: the displacement from the start.
    EXPECT_NEAR(r[1], c[0] - c0[0], 1e-3) << r[0];
    EXPECT_NEAR(r[2], c[1] - c0[1], 1e-3) << r[0];
    EXPECT_NEAR(r[3], d1[0] * W, 1e-2) << r[0];
    EXPECT_NEAR(r[4], d1[1] * W, 1e-2) << r[0];
    EXPECT_NEAR(r[5], d2[0] * W * W, 5e-2) << r[0];
    EXPECT_NEAR(r[6], d2[1] * W * W, 5e-2) << r[0];
    const double e[6] = {c[0] - c0[0], c[1] - c0[1], d1[0] * W, d1[1] * W, d2[0] * W * W, d2[1] * W * W};
    for (int i = 0; i < 6; ++i) mx[i] = std::max(mx[i], std::fabs(e[i]));
  }
}

const char* CAPTION = "V > Visualizza i Diagrammi di Spostamento/Velocita'/Accelerazione";

}  // namespace

TEST_F(Dir, FourBarJointThroughTheAnalysisAndCommandV) {
  analyse();
  // The scheme window around the mechanism; the user points at joint C (node 4).
  double c0[2], d[2], dd[2];
  kfx::four_bar_c_rates(0.0, c0, d, dd);
  window_at(50, 40);
  pick_at(float(c0[0]), float(c0[1]), 'K');
  keys("M");  // kind: moduli
  keys("G");  // out of the viewer and of the command
  OUTPUT1(CAPTION);

  double mx[6];
  check_joint(records(NOMEVA.str()), PASSO, mx);
  // The header: the largest magnitude of each component over the records (the
  // closed form at the analysed steps), and the node picked.
  const auto h = records(NOMETMP.str());
  ASSERT_EQ(h.size(), 1u);
  ASSERT_EQ(h[0].size(), 10u);
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(h[0][std::size_t(i)], mx[i], 1e-3 * (1 + mx[i])) << i;
  int32_t n = 0;
  std::memcpy(&n, &h[0][6], 4);
  EXPECT_EQ(n, 4);
}

// X and Y at the menu point of command V: the step or the number of steps typed in
// the value dialog (a refused value asked again, a cancelled dialog changing
// nothing), confirmed, and the analysis run again before the next pick.
TEST_F(Dir, NewStepOrNumberOfStepsRunsTheAnalysisAgain) {
  struct Case {
    char key;
    const char* refused;  // asked again after its message
    const char* value;
    float passo;          // the step that results
    const char* message;
  } cases[] = {
      {'X', "1", "0.1", 0.1f, "Il passo deve essere minore della meta' \ndel tempo massimo -> ["},
      {'Y', "1", "10", 0.15f, "Il numero di passi deve essere >= 2"},
  };
  for (const Case& c : cases) {
    analyse();
    double c0[2], d[2], dd[2];
    kfx::four_bar_c_rates(0.0, c0, d, dd);
    window_at(50, 40);
    keys(std::string(1, c.key));
    cancel();  // nothing changes
    keys(std::string(1, c.key));
    answer(c.refused);
    answer(c.value);
    platform::script_ui().box_answers.push_back(platform::IDYES);  // the step confirmed
    pick_at(float(c0[0]), float(c0[1]), 'K');
    keys("MG");
    OUTPUT1(CAPTION);
    EXPECT_NEAR(LEGINP.PASSO(1), c.passo, 1e-6) << c.key;
    EXPECT_TRUE(CINEMATICA_OK) << c.key;
    EXPECT_TRUE(shown_has(c.message)) << c.key;
    double mx[6];
    check_joint(records(NOMEVA.str()), c.passo, mx);
  }
}
