#include "lawedit/lawservices.h"

#include <string>

#include "app/messages.h"
#include "app/state.h"
#include "lawedit/analysisstep.h"
#include "laws/leginp.h"
#include "model/datab.h"

namespace {
constexpr float VA_E_VIENI = -666.0f;
}

float AABS(float A) { return A < 0.0f ? -A : A; }

bool GETVA_E_VIENI(int I) {
  if (I < 1 || I > 40) return false;
  const int L = DATAB.LIVELLO;
  const int t = LEGINP.ISOTTP(I, L);
  return (t == 3 || t == 4) && LEGINP.DAL(5, 4, I, L) == VA_E_VIENI;
}

void SETVA_E_VIENI(int I, bool ON) {
  if (I < 1 || I > 40) return;
  const int L = DATAB.LIVELLO;
  const int t = LEGINP.ISOTTP(I, L);
  if (t == 3 || t == 4) LEGINP.DAL(5, 4, I, L) = ON ? VA_E_VIENI : 0.0f;
}

void SETPASSO_PATCH() {
  const int L = DATAB.LIVELLO;
  // With an end time below 2.0e-7 no step meets both limits and TMAX/200 is below
  // the smallest step too: the fallback is never below 1.0e-7, so the repair ends.
  float d = LEGINP.TMAX(L) / 200.0f;
  if (d < 1.0e-7f) d = 1.0e-7f;
  while (LEGINP.PASSO(L) < 1.0e-7f) {
    CINEMATICA_OK = false;
    ERRORE(std::string("Passo di analisi troppo piccolo") + '\0');
    int r = 0;
    INPUTPASSOANALISI(r);
    if (r == 1) LEGINP.PASSO(L) = d;
  }
}
