#include "laws/shapes.h"

#include <algorithm>
#include <cmath>

#include "lawedit/lawservices.h"
#include "laws/lawrecord.h"
#include "laws/leginp.h"
#include "laws/lemo.h"
#include "kinematics/kinstate.h"
#include "model/datab.h"
#include "platform/ui.h"

namespace {

void write_failure(const char* text) {
  auto& ui = platform::ui();
  for (int n = 0; n < 3; ++n) ui.console_line("");
  std::string line = " ";
  line += text;
  ui.console_line(line);
  for (int n = 0; n < 2; ++n) ui.console_line("");
}

// Segment tables of one LEG_GEN call.
FArray<float, Dim<1, 30>> DT, DH;
FArray<int, Dim<1, 30>> RST;

void build_tables(int J, int from) {
  const int L = DATAB.LIVELLO;
  for (int i = from; i <= LEGINP.NTRAT(J, L); ++i) {
    const float te0 = (i == 1) ? 0.0f : LEGINP.TEFG(i - 1, J, L);
    const float hf0 = (i == 1) ? 0.0f : LEGINP.HF(i - 1, J, L);
    DT(i) = LEGINP.TEFG(i, J, L) - te0;
    DH(i) = LEGINP.HF(i, J, L) - hf0;
    RST(i) = (std::fabs(DH(i)) <= 0.001f && LEGINP.ISOTTPT(i, J, L) != 14 &&
              LEGINP.DAL(4, i, J, L) == 1.0f)
                 ? 1
                 : 0;
  }
}

}  // namespace

void POLINOMIAL(float H, float T, const Power10& VECTIN, int N, Power10& VECTOUT) {
  for (int m = 1; m <= N; ++m) {
    float num = 1.0f, den = 1.0f;
    for (int l = 1; l <= N; ++l) {
      if (l == m) continue;
      num *= VECTIN(l);
      den *= VECTIN(l) - VECTIN(m);
    }
    VECTOUT(m) = (H / std::pow(T, VECTIN(m))) * num / den;
  }
}

void POLY_0_5(float S0, float SEND, float TL, float T, int I, int J, float& S, float& V, float& A) {
  const int L = DATAB.LIVELLO;
  const float H = SEND - S0;
  const float vi = LEGINP.VI_VF(1, I, J, L), vf = LEGINP.VI_VF(2, I, J, L);
  const float ai = LEGINP.AI_AF(1, I, J, L), af = LEGINP.AI_AF(2, I, J, L);
  const float T2 = T * T, T3 = T2 * T, T4 = T3 * T, T5 = T4 * T;
  const float a3 = (20.0f * H - (12.0f * vi + 8.0f * vf) * T - (3.0f * ai - af) * T2) / (2.0f * T3);
  const float a4 = (-30.0f * H + (16.0f * vi + 14.0f * vf) * T + (3.0f * ai - 2.0f * af) * T2) /
                   (2.0f * T4);
  const float a5 = (12.0f * H - 6.0f * (vi + vf) * T - (ai - af) * T2) / (2.0f * T5);
  const float t = TL, t2 = t * t, t3 = t2 * t, t4 = t3 * t, t5 = t4 * t;
  S = S0 + vi * t + (ai / 2.0f) * t2 + a3 * t3 + a4 * t4 + a5 * t5;
  V = vi + ai * t + 3.0f * a3 * t2 + 4.0f * a4 * t3 + 5.0f * a5 * t4;
  A = ai + 6.0f * a3 * t + 12.0f * a4 * t2 + 20.0f * a5 * t3;
  LEGINP.DAL(1, I, J, L) = S0;
  LEGINP.DAL(2, I, J, L) = vi;
  LEGINP.DAL(3, I, J, L) = ai / 2.0f;
  LEGINP.DAL(4, I, J, L) = a3;
  LEGINP.DAL(5, I, J, L) = a4;
  LEGINP.DAL(6, I, J, L) = a5;
  LEGINP.DAL(7, I, J, L) = 0.0f;
}

void VCOST(float S0, float TL, float T, float PASSO, int I, int J, float& S, float& V, float& A) {
  V = LEGINP.VI_VF(1, I, J, DATAB.LIVELLO);
  A = 0.0f;
  S = (TL < T - PASSO / 2.0f) ? S0 + V * TL : S0 + V * T;
}

int CREATEMOTION(int UNIT, float T, float T0, float H, float S0, float PASSO, const Power10& POWER,
                 int NPAR, float& SMAX, float& VMAX, float& AMAX, int I, int J, int SHAPE,
                 float& VLAST, float& ALAST) {
  const int L = DATAB.LIVELLO;
  // 1. Peaks and coefficients of this segment.
  MOTCOEF.VELMAXT = MOTCOEF.ACCMAXT = MOTCOEF.ACCMINT = 0.0f;
  const bool poly = SHAPE >= 6 && SHAPE <= 11;
  if (poly) POLINOMIAL(H, T, POWER, NPAR, MOTCOEF.COEFF);
  if (PASSO < 1.0e-7f) {
    SETPASSO_PATCH();
    PASSO = LEGINP.PASSO(L);
  }
  float smx = 0.0f, vmx = 0.0f, amx = 0.0f;
  float s = S0, v = 0.0f, a = 0.0f;
  // 2. Whole steps from the segment start, the last at most half a step beyond T.
  for (int k = 0;; ++k) {
    float tk = float(k) * PASSO;
    if (tk > T + PASSO / 2.0f) break;
    // A polynomial is not defined beyond its segment: a last sample that would lie
    // past the end is taken at the end itself (a segment shorter than the step gets
    // its start and its end).
    if (tk > T) tk = T;
    // 3. Evaluation.
    if (poly) {
      s = S0;
      v = 0.0f;
      a = 0.0f;
      for (int m = 1; m <= NPAR; ++m) {
        const float e = POWER(m), c = MOTCOEF.COEFF(m);
        s += c * std::pow(tk, e);
        if (e != 0.0f) v += c * e * std::pow(tk, e - 1.0f);
        if (e != 0.0f && e != 1.0f) a += c * e * (e - 1.0f) * std::pow(tk, e - 2.0f);
      }
    } else if (SHAPE == 12) {
      POLY_0_5(S0, S0 + H, tk, T, I, J, s, v, a);
    } else {
      VCOST(S0, tk, T, PASSO, I, J, s, v, a);
    }
    // 4. Peaks and record.
    MOTCOEF.VELMAXT = std::max(MOTCOEF.VELMAXT, v);
    MOTCOEF.ACCMAXT = std::max(MOTCOEF.ACCMAXT, a);
    MOTCOEF.ACCMINT = std::min(MOTCOEF.ACCMINT, a);
    smx = std::max(smx, std::fabs(s));
    vmx = std::max(vmx, std::fabs(v));
    amx = std::max(amx, std::fabs(a));
    if (int ios = write_law_record(UNIT, T0 + tk, s, v, a); ios != 0) {
      write_failure("(create mot )ERRORE NELLA SCRITTURA DEL FILE ");
      return ios;
    }
  }
  // 5. Running maxima of the caller and the last sample.
  SMAX = std::max(SMAX, smx);
  VMAX = std::max(VMAX, vmx);
  AMAX = std::max(AMAX, amx);
  VLAST = v;
  ALAST = a;
  return 0;
}

int ZEROX(float T, float T0, float S0, float PASSO, int UNIT) {
  // 1. A usable step.
  if (PASSO < 1.0e-7f) {
    SETPASSO_PATCH();
    PASSO = LEGINP.PASSO(DATAB.LIVELLO);
  }
  // 2. Grid points of the rest: the start itself belongs to the segment before it,
  // so a rest that does not start the law begins at the first grid point after T0.
  int k1 = int((T0 + 0.0001f + PASSO) / PASSO);
  const int k2 = int((T0 + T + 0.0001f + PASSO) / PASSO);
  if (T0 > 0.0f) k1 = k1 + 1;
  // 3. Records.
  for (int k = k1; k <= k2; ++k) {
    if (int ios = write_law_record(UNIT, float(k - 1) * PASSO, S0, 0.0f, 0.0f); ios != 0) {
      write_failure("(ZEROX )ERRORE NELLA SCRITTURA DEL FILE ");
      return ios;
    }
  }
  return 0;
}

int LEG_GEN(int J, int UNIT, float& SMAX, float& VMAX, float& AMAX) {
  const int L = DATAB.LIVELLO;
  // 1. Start.
  SMAX = VMAX = AMAX = 0.0f;
  TEMPO = 0.0f;
  const int n = LEGINP.NTRAT(J, L);
  if (n < 1) return 0;
  // 2. Durations, lifts and rests.
  build_tables(J, 1);
  const float passo = LEGINP.PASSO(L);
  float vend = 0.0f, alast = 0.0f;
  // 3. Segments in order.
  for (int i = 1; i <= n; ++i) {
    const int shape = LEGINP.ISOTTPT(i, J, L);
    const float T = DT(i);
    const float t0 = LEGINP.TEFG(i, J, L) - DT(i);
    const float H = DH(i);
    const float s0 = LEGINP.HF(i, J, L) - DH(i);
    int st = 0;
    if (shape <= 5 || shape == 13 || shape == 14) {
      if (RST(i) == 1 || shape < 1) {
        st = ZEROX(T, t0, s0, passo, UNIT);
        alast = 0.0f;
      } else {
        Phase7 f;
        for (int k = 1; k <= 7; ++k) f(k) = LEGINP.DAL(k, i, J, L);
        const float vi = LEGINP.VI_VF(1, i, J, L);
        const float dv = LEGINP.VI_VF(2, i, J, L) - vi;
        st = LEMO(T, t0, H, s0, passo, f, UNIT, SMAX, VMAX, AMAX, vi, dv, i, J, alast);
        vend = LEGINP.VI_VF(2, i, J, L);
        if (shape == 14) {
          // The blend moved its own end: later segments keep their own lifts.
          for (int k = i + 1; k <= n; ++k)
            LEGINP.HF(k, J, L) = DH(k) + LEGINP.HF(k - 1, J, L);
          build_tables(J, i);
        }
      }
    } else if (shape <= 12 || shape == 15) {
      Power10 power;
      for (int k = 1; k <= 10; ++k) power(k) = LEGINP.DAL(k, i, J, L);
      st = CREATEMOTION(UNIT, T, t0, H, s0, passo, power, NPAR_LEGGE[shape - 1], SMAX, VMAX, AMAX,
                        i, J, shape, vend, alast);
      LEGINP.ACCMAX1(1, i, J, L) = MOTCOEF.ACCMAXT;
      LEGINP.ACCMAX1(2, i, J, L) = MOTCOEF.ACCMINT;
      LEGINP.VELMAX1(i, J, L) = MOTCOEF.VELMAXT;
    } else {
      // A shape the system does not know holds its start position.
      st = ZEROX(T, t0, s0, passo, UNIT);
      alast = 0.0f;
    }
    if (st != 0) return st;
  }
  // 4. Closing record.
  return write_law_record(UNIT, LEGINP.TEFG(n, J, L), LEGINP.HF(n, J, L), vend, alast);
}
