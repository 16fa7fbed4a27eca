#include "laws/lemo.h"

#include <algorithm>
#include <cmath>

#include "lawedit/lawservices.h"
#include "laws/lawrecord.h"
#include "laws/leginp.h"
#include "kinematics/kinstate.h"
#include "model/datab.h"
#include "platform/ui.h"

namespace {

// Phase tables of the segment being tabulated.
Phase7 D, C, K, V, P;
Phase3 D3, P3, V3;

}  // namespace

int LEMO(float T, float T0, float H, float S0, float PASSO, const Phase7& F, int UNIT,
         float& SMAX, float& VMAX, float& AMAX, float VI, float DV, int I, int J, float& ALAST) {
  const int L = DATAB.LIVELLO;
  // 1. Fresh working tables.
  D.fill(0.0f);
  V.fill(0.0f);
  P.fill(0.0f);
  float A1 = 0.0f, A2 = 0.0f, A = 0.0f;
  const float tol = PASSO / 2.0f;
  const int shape = LEGINP.ISOTTPT(I, J, L);
  float a0 = 0.0f, aF = 0.0f;
  int16_t st = 0;
  bool usable = true;  // the sine-family tables describe this segment

  // 2. Coefficients of the family.
  if (shape == 13) {
    const float vF = VI + DV;
    a0 = LEGINP.AI_AF(1, I, J, L);
    aF = LEGINP.AI_AF(2, I, J, L);
    SETTELIN(S0, H, VI, vF, a0, aF, T, F, D, A1, A2, P, V);
  } else if (shape == 14) {
    VI = LEGINP.VI_VF(1, I, J, L);
    const float vF = LEGINP.VI_VF(2, I, J, L);
    TRAPEZIO(S0, H, VI, vF, T, F, D3, A, P3, V3, st);
    if (st == 1) return 0;
  } else {
    float sfin = 0.0f, vfin = 0.0f;
    CALCLEMO(T, H, S0, DV, VI, 0, F, sfin, vfin, st, D, C, K, A1, A2, V, P);
    // A segment of no duration or with no fractions has no diagram: it is
    // tabulated as a jump from its start to its end values.
    usable = (st == 0);
  }

  // 3. Boundary accelerations implied by the diagram.
  if (shape == 13) {
    if (F(1) < 0.0001f) LEGINP.AI_AF(1, I, J, L) = A1;
    if (F(7) < 0.0001f) LEGINP.AI_AF(2, I, J, L) = A2;
  } else if (shape != 14) {
    LEGINP.AI_AF(1, I, J, L) = (F(1) <= 0.0001f) ? A1 : 0.0f;
    LEGINP.AI_AF(2, I, J, L) = (F(7) <= 0.0001f) ? -A2 : 0.0f;
  }

  // 4. Sample grid: N intervals of equal length, at least one.
  SETPASSO_PATCH();
  if (PASSO < 1.0e-7f) PASSO = LEGINP.PASSO(L);
  int N = int((T + PASSO / 100.0f) / PASSO);
  if (N < 1) N = 1;
  float s = S0, v = VI, a = 0.0f;
  for (int k = 1; k <= N + 1; ++k) {
    float tk = float(k - 1) * T / float(N);
    if (tk > T) tk = (T + T0) - T0;
    TEMPO = tk;
    // 5. Evaluation.
    if (shape == 13) {
      EVSETTELIN(S0, VI, a0, aF, D, tk, A1, A2, P, V, s, v, a);
    } else if (shape == 14) {
      EVTRAPEZIO(S0, VI, D3, tk, A, P3, V3, s, v, a);
    } else if (usable) {
      int16_t out = 0;
      EVALLEMO(tk, S0, VI, tol, D, C, K, A1, A2, V, P, 0, s, v, a, out);
    } else {
      s = (k == 1) ? S0 : S0 + H;
      v = (k == 1) ? VI : VI + DV;
      a = 0.0f;
    }
    // 6. Peaks.
    SMAX = std::max(SMAX, std::fabs(s));
    VMAX = std::max(VMAX, std::fabs(v));
    AMAX = std::max(AMAX, std::fabs(a));
    LEGINP.ACCMAX1(1, I, J, L) = std::max(LEGINP.ACCMAX1(1, I, J, L), a);
    LEGINP.ACCMAX1(2, I, J, L) = std::min(LEGINP.ACCMAX1(2, I, J, L), a);
    LEGINP.VELMAX1(I, J, L) = std::max(LEGINP.VELMAX1(I, J, L), v);
    // 7. Record.
    if (int ios = write_law_record(UNIT, T0 + tk, s, v, a); ios != 0) {
      auto& ui = platform::ui();
      for (int n = 0; n < 3; ++n) ui.console_line("");
      ui.console_line(" ERRORE NELLA SCRITTURA DEL FILE ");
      ui.console_line(" SUBROUTINE LEMO");
      for (int n = 0; n < 2; ++n) ui.console_line("");
      return ios;
    }
  }
  // 8. Results.
  ALAST = a;
  if (shape == 14) LEGINP.HF(I, J, L) = s;
  return 0;
}
