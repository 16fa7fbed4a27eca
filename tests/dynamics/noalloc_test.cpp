// The step loop allocates nothing per step: whole runs of different lengths under a
// counting operator new make the same number of allocations.
#include <atomic>
#include <cstdlib>
#include <new>

#include "dyn_fixtures.h"

static std::atomic<long> g_news{0};

void* operator new(std::size_t n) {
  ++g_news;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace dyfx;

class NoAlloc : public DynTest {};

// Allocations of a run of the four-bar with masses over T seconds at h = 10 ms.
long allocations(float T) {
  fx::clear_all();
  RESET_DINAM();
  RESET_DATIFORZE();
  four_bar(1.0);
  EXPECT_TRUE(DynTest::build());
  for (int k = 1; k <= 3; ++k) link_mass(k, 1.0f, 1e-3f);
  MASSE.GRAVY(1) = -float(G);
  action(1, 14, 3, 0.0f);  // a force of time: the trace has a line for it
  LEGINP.PASSO(1) = 0.01f;
  LEGINP.TMAX(1) = T;
  EXPECT_TRUE(DIN_VERIFICA());
  EXPECT_TRUE(DIN_PREPARA());
  EXPECT_TRUE(DIN_APRI());
  const long before = g_news;
  EXPECT_EQ(DIN_INTEGRA(0.01f, T, 30, 1e-7f), DIN_FINE);
  const long n = g_news - before;
  DIN_CHIUDI();
  return n;
}

TEST_F(NoAlloc, TheStepLoopAllocatesNothingPerStep) {
  allocations(0.1f);  // first use of every buffer
  const long short_run = allocations(0.2f), long_run = allocations(1.0f);
  EXPECT_EQ(long_run, short_run);
}

}  // namespace
