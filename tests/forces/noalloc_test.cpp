// The loads of a step allocate nothing: CALFOR with its trace, under a counting
// operator new, once the trace unit's own bookkeeping has reached its bound.
#include <atomic>
#include <cstdlib>
#include <new>

#include "afx.h"

static std::atomic<long> g_nuovi{0};

void* operator new(std::size_t n) {
  ++g_nuovi;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using afx::asta;
using afx::azione;
using afx::nodo;
using afx::tabella;
using Allocazioni = afx::Azioni;

TEST_F(Allocazioni, CalforAllocatesNothingPerStep) {
  asta(1, 0.0f, 0.0f, 0.1f, 0.0f, 3.0f, 1.0f);
  asta(2, 0.1f, 0.0f, 0.2f, 0.1f, -1.0f, 0.5f);
  nodo(5, 0.3f, 0.2f, 0.1f, 0.0f, 1.0f, 2.0f);
  tabella(1, {{-1, 1}, {0, 0}, {1, -1}}, 2, 1);
  tabella(2, {{0, 1}, {1, 2}, {2, 1}}, 1, 2);
  azione(1, 2, 5, 1, 0, 0, {100.0f, 0.1f});
  azione(2, 5, 1, 2, 0, 0, {2.0f, 0.0f});
  azione(3, 7, 1, 4, 0, 0, {10.0f, 1440.0f, 1.0f});
  azione(4, 17, 5, 2, 1, 2, {0.0f, 0.05f});
  azione(5, 27, 2, 1, 2, 0, {0.1f, 0.0f});
  azione(6, 16, 5, 0, 0, 0, {2.0f});
  for (int k = 0; k < 2000; ++k) calfor();
  const long prima = g_nuovi.load();
  for (int k = 0; k < 500; ++k) {
    TEMPO = 0.001f * float(k);
    calfor();
  }
  EXPECT_EQ(g_nuovi.load() - prima, 0);
}

}  // namespace
