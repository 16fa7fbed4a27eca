#include "dynamics/keypoll.h"

#include <chrono>

#include "app/textutil.h"

namespace {
std::chrono::steady_clock::time_point ultimo{};
}

char DIN_TASTO() {
  using clock = std::chrono::steady_clock;
  const auto ora = clock::now();
  if (ultimo != clock::time_point{} && ora - ultimo < std::chrono::milliseconds(100)) return 0;
  ultimo = ora;
  return IICHAR1();
}

void DIN_TASTO_AZZERA() { ultimo = {}; }
