// The kinetostatic step loop allocates nothing per step: whole runs of command C
// (records read, actions, assembly, solution, solution files, progress panel) under a
// counting operator new, counted from the step at which the files' own bookkeeping of
// line starts has reached its bound to the last step.
#include <atomic>
#include <cstdlib>
#include <new>

#include "../kinetostatics/cfx.h"

static std::atomic<long> g_nuovi{0};

void* operator new(std::size_t n) {
  ++g_nuovi;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
// The form that does not throw (the library's temporary buffers take it) is counted
// too, and comes from the same heap as the deletes that free it.
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  ++g_nuovi;
  return std::malloc(n ? n : 1);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace {

using namespace cfx;
using Allocazioni = Cin;

long g_al_passo1000 = -1, g_al_ultimo = -1;
int g_ultimo = 0;

TEST_F(Allocazioni, StepLoopAllocatesNothingPerStep) {
  quadrilatero();
  DATAB.XM(5, 1) = 60;
  DATAB.YM(5, 1) = 90;
  DATAB.KOD(5, 1) = 7;
  DATAB.ELEM(5, 1) = 3;
  DATAB.NNODI(1) = 5;
  modello();
  for (int k = 1; k <= 3; ++k) {
    MASSE.M(k, 1) = 1.0f + float(k);
    MASSE.MJ(k, 1) = 0.01f;
  }
  MASSE.GRAVY(1) = -9.81f;
  azione(1, 1, 5, 0, 30.0f, -20.0f);
  azione(2, 4, 3, 0, 2.0f);
  cinematica(10.0, 0.6f, 0.0004f);
  CIN_DOPO_PASSO = [](int n) {
    if (n == 1000) g_al_passo1000 = g_nuovi.load();
    g_al_ultimo = g_nuovi.load();
    g_ultimo = n;
  };
  CINETO();
  ASSERT_TRUE(CINETOSTATICA_OK);
  EXPECT_EQ(g_ultimo, 1501);
  EXPECT_EQ(g_al_ultimo - g_al_passo1000, 0);
}

}  // namespace
