// The kinematic kernels allocate nothing per step: a whole step (drivers, Newton-
// Raphson, nodes, velocities and accelerations, prediction) under a counting
// operator new.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "../kinematics/kin_fixtures.h"

static std::atomic<long> g_news{0};

void* operator new(std::size_t n) {
  ++g_news;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

TEST(KinematicKernels, AllocateNothingPerStep) {
  for (int mech = 0; mech < 3; ++mech) {
    kfx::clear_all();
    if (mech == 0) kfx::four_bar();
    if (mech == 1) kfx::slider_crank();
    if (mech == 2) kfx::six_bar();
    kfx::Stepper s;
    s.start();
    ASSERT_EQ(s.step(0.0, 6.0, 0.0), NR_CONVERGE);
    const long before = g_news.load();
    for (int k = 1; k <= 360; ++k) ASSERT_EQ(s.step(k * kfx::PI / 180.0, 6.0, 1.0), NR_CONVERGE);
    EXPECT_EQ(g_news.load() - before, 0) << "mechanism " << mech;
  }
}

}  // namespace
