// The kinematic kernels allocate nothing per step: a whole step (drivers, Newton-
// Raphson, nodes, velocities and accelerations, prediction) under a counting
// operator new.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>

#include "../common/tempdir.h"
#include "../guides/guide_mechanisms.h"
#include "../kinematics/kin_fixtures.h"
#include "app/scratch.h"
#include "kinematics/speed.h"
#include "model/equaut.h"
#include "platform/units.h"

static std::atomic<long> g_news{0};

void* operator new(std::size_t n) {
  ++g_news;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

// Five-bar with a gear of radii 30 and 15 between its cranks, built by the model:
// frame A(0,0) and E(100,0), cranks 40, couplers 100.
void geared_five_bar() {
  kfx::nodes({{0, 0, 1}, {0, 40, 4, 1}, {50, 40 + 86.60254, 4, 1}, {100, 40, 4, 1}, {100, 0, 1, 1}});
  LEGINP.NINP(1) = 1;
  LEGINP.ITIPO(1, 1) = 1;
  LEGINP.NODINP1(1, 1) = 2;
  FArray<char, Dim<1, 30>> el;
  el.fill('R');
  IN_INGRANAGGI(2, 1, 30.0, 30.0, 1, el, 1);
  IN_INGRANAGGI(5, 4, 15.0, 15.0, 2, el, 1);
  // The model build writes its incidence dump in the working directory.
  const std::filesystem::path old = std::filesystem::current_path();
  const std::filesystem::path dir = test_common::enter_temp_dir("varlo_noalloc_gear_");
  bool ok = false;
  EQUAUT(ok);
  test_common::leave_temp_dir(old, dir);
  ASSERT_TRUE(ok);
}

TEST(KinematicKernels, AllocateNothingPerStep) {
  for (int mech = 0; mech < 4; ++mech) {
    kfx::clear_all();
    if (mech == 0) kfx::four_bar();
    if (mech == 1) kfx::slider_crank();
    if (mech == 2) kfx::six_bar();
    if (mech == 3) geared_five_bar();
    kfx::Stepper s;
    s.start();
    ASSERT_EQ(s.step(0.0, 6.0, 0.0), NR_CONVERGE);
    const long before = g_news.load();
    for (int k = 1; k <= 360; ++k) ASSERT_EQ(s.step(k * kfx::PI / 180.0, 6.0, 1.0), NR_CONVERGE);
    EXPECT_EQ(g_news.load() - before, 0) << "mechanism " << mech;
  }
}

// A carriage on an arc guide: the guide's search and geometry allocate nothing either.
TEST(KinematicKernels, ASliderOnAGuideAllocatesNothingPerStep) {
  const std::filesystem::path old = std::filesystem::current_path();
  const std::filesystem::path dir = test_common::enter_temp_dir("varlo_noalloc_guide_");
  kfx::clear_all();
  DATAB.LIVELLO = 1;
  gmx::carrello_su_arco();
  ASSERT_TRUE(MODELLO_OK);
  kfx::Stepper s;
  s.start();
  ASSERT_EQ(s.step(0.0, 1.0, 0.0), NR_CONVERGE);
  const long before = g_news.load();
  for (int k = 1; k <= 360; ++k) ASSERT_EQ(s.step(k * kfx::PI / 180.0, 1.0, 0.0), NR_CONVERGE) << k;
  EXPECT_EQ(g_news.load() - before, 0);
  kfx::clear_all();
  test_common::leave_temp_dir(old, dir);
}

// A whole analysis with its result files and law file: what it allocates does not grow
// with the number of steps.
TEST(KinematicAnalysis, AllocatesNothingPerStepWithItsFiles) {
  namespace fs = std::filesystem;
  const fs::path old = fs::current_path();
  const fs::path dir = fs::temp_directory_path() /
                       ("varlo_noalloc_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  fs::current_path(dir);
  INIT_SCRATCH_NAMES();
  auto analysis = [](float tmax) {
    kfx::clear_all();
    fio::close_all();
    kfx::four_bar();
    LEGINP.TMAX(1) = tmax;
    LEGINP.PASSO(1) = 0.001f;
    LEGINP.ISOTTP(1, 1) = 3;  // one turn per second, repeated
    LEGINP.TCICLO(1, 1) = 1.0f;
    LEGINP.NCICLI(1, 1) = -1;
    LEGINP.TFINE(1, 1) = tmax + 0.001f;
    LEGINP.DAL(1, 4, 1, 1) = 360.0f;
    LEGINP.DAL(3, 4, 1, 1) = float(2 * kfx::PI);
    int result = -1, maxit = 30;
    float toll = 1e-4f;
    bool interrupted = false, esc = false;
    const long before = g_news.load();
    SPEED(result, toll, maxit, interrupted, esc);
    EXPECT_EQ(result, SPEED_OK);
    EXPECT_FALSE(IMPUNTATO);
    return g_news.load() - before;
  };
  analysis(0.1f);  // the run's lasting buffers
  const long short_run = analysis(0.2f);
  const long long_run = analysis(2.0f);
  EXPECT_EQ(long_run, short_run);
  fio::close_all();
  fs::current_path(old);
  fs::remove_all(dir);
}

}  // namespace
