/*
 * Turns segment data into piecewise acceleration diagrams in three families: quarter-sine ramps,
 * straight ramps and a three-phase blend. For each family one function solves the plateau
 * accelerations from the lift and the end velocities, and tabulates velocity and position at the
 * end of each phase. A matching evaluator then finds the phase that holds a local time and
 * integrates from the end values of the phase before. The tables belong to the caller, so an
 * evaluator must get the ones its own coefficient function filled, as LEMO does. The duration
 * formula at the end stands apart and reads its data from LEGINP at the current level.
 */
#include "laws/sevenpart.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "laws/leginp.h"
#include "model/datab.h"
#include "platform/runtime.h"

namespace {

constexpr float PI = 3.1415927f;

// Normalised fractions of the last CALCLEMO call.
Phase7 FN;

void trace_array(const char* title, const Phase7& x) {
  platform::console_write(std::string(" ") + title);
  for (int k = 1; k <= 7; ++k) {
    std::string line = " ";
    line += std::to_string(k);
    line += " ------>   ";
    // std::to_string prints six fixed decimals, so a value below about 5e-7 shows as zero in the
    // trace.
    line += std::to_string(x(k));
    platform::console_write(line);
  }
}

}  // namespace

// Two linear conditions fix the two plateaus: DV = c1 A1 - c2 A2 for velocity and R = G1 A1 - G2
// A2 for position. A2 is the size of the deceleration and is subtracted throughout, so a positive
// A2 slows the motion; the linear family uses the opposite sign convention.
void CALCLEMO(float T, float H, float S0, float DV, float VI, int16_t ONESIDED, const Phase7& F,
              float& SFIN, float& VFIN, int16_t& STATUS, Phase7& D, Phase7& C, Phase7& K,
              float& A1, float& A2, Phase7& V, Phase7& P) {
  // 1. Durations only make sense for a positive total.
  float sum = 0.0f;
  for (int k = 1; k <= 7; ++k) sum += F(k);
  // T is tested first, so a segment with neither duration nor fractions reports 2. Either early
  // return leaves all the other outputs as the caller passed them.
  if (T == 0.0f) { STATUS = 2; return; }
  if (sum == 0.0f) { STATUS = 1; return; }
  STATUS = 0;

  // 2. Normalised fractions, durations, cumulative ends, sine factors.
  float c = 0.0f;
  // Only the ratios of the fractions matter: 1,2,1,0,1,2,1 sums to 8 and becomes 0.125, 0.25,
  // 0.125, 0, 0.125, 0.25, 0.125. With T = 1, C ends at 1.
  for (int k = 1; k <= 7; ++k) {
    FN(k) = F(k) / sum;
    D(k) = T * FN(k);
    c += D(k);
    C(k) = c;
  }
  // A ramp is a quarter sine with argument t/K, which reaches PI/2 at t = D. Its area under a unit
  // plateau is K itself, so K serves both as time scale and as velocity gain.
  K(1) = 2.0f * D(1) / PI;
  K(3) = 2.0f * D(3) / PI;
  K(5) = 2.0f * D(5) / PI;
  K(7) = 2.0f * D(7) / PI;
  K(2) = D(2);
  K(6) = D(6);
  K(4) = 0.0f;
  const float d1 = D(1), d2 = D(2), d3 = D(3), d4 = D(4), d5 = D(5), d6 = D(6), d7 = D(7);
  const float k1 = K(1), k3 = K(3), k5 = K(5), k7 = K(7);

  // 3. Velocity and position per unit plateau of each half.
  const float c1 = k1 + d2 + k3;
  const float c2 = k5 + d6 + k7;
  // Displacement per unit A1: what is covered during phases 1 to 3, plus the velocity c1 gained
  // there, carried through phases 4 to 7.
  const float G1 = k1 * (d1 - k1) + k1 * d2 + d2 * d2 / 2.0f + (k1 + d2) * d3 + k3 * k3 +
                   c1 * (d4 + d5 + d6 + d7);
  // The same for A2, but counted as displacement lost. Nothing is carried on, because phase 7 ends
  // the segment.
  const float G2 = k5 * (d5 - k5) + k5 * d6 + d6 * d6 / 2.0f + (k5 + d6) * d7 + k7 * k7;
  // The lift left for the diagram after coasting the whole time at the start velocity.
  const float R = H - VI * T;

  // 4. Working mode.
  const float Sa = FN(1) + FN(2) + FN(3);
  const float Sd = FN(5) + FN(6) + FN(7);
  int mode = 2;
  // With both halves present there are two unknowns, so lift and velocity change are both met and
  // ONESIDED has no effect. With one half only one can be met, and ONESIDED selects which.
  if (std::min(Sa, Sd) >= 0.001f) mode = 3;
  else if (ONESIDED == 1) mode = 1;

  // 5. Plateau levels.
  if (H == 0.0f && DV == 0.0f && VI == 0.0f) {
    // A rest needs no plateaus. Handling it first also keeps a diagram made of phase 4 alone,
    // where c2 and G2 are zero, away from the divisions below.
    A1 = 0.0f;
    A2 = 0.0f;
  } else if (Sa < 0.001f) {
    A1 = 0.0f;
    A2 = (mode == 1) ? -DV / c2 : -R / G2;
  } else if (Sd < 0.001f) {
    A2 = 0.0f;
    A1 = (mode == 1) ? DV / c1 : R / G1;
  } else {
    // Example: the fractions above with T = 1, H = 1, VI = DV = 0 give c1 = c2 = 0.4092 and A1 =
    // A2 = 4.888, with a peak velocity of 2.
    const float det = c2 * G1 - c1 * G2;
    const float big = std::max({std::fabs(G1), std::fabs(G2), std::fabs(c1), std::fabs(c2)});
    if (std::fabs(det) < 1.0e-7f * big)
      platform::console_write(" error in lemo: determinante nullo");
    A1 = (c2 * R - G2 * DV) / det;
    A2 = (c1 * R - G1 * DV) / det;
  }

  // 6. Velocity and position at the end of each phase.
  V(1) = VI + A1 * k1;
  P(1) = S0 + VI * d1 + (V(1) - VI) * (d1 - k1);
  V(2) = V(1) + A1 * d2;
  P(2) = P(1) + (V(1) + (V(2) - V(1)) / 2.0f) * d2;
  V(3) = V(2) + A1 * k3;
  P(3) = P(2) + V(2) * d3 + k3 * (V(3) - V(2));
  V(4) = V(3);
  P(4) = P(3) + V(3) * d4;
  V(5) = V(4) - A2 * k5;
  P(5) = P(4) + V(5) * d5 + k5 * (V(4) - V(5));
  V(6) = V(5) - A2 * d6;
  P(6) = P(5) + (V(6) + (V(5) - V(6)) / 2.0f) * d6;
  V(7) = V(6) - A2 * k7;
  P(7) = P(6) + V(7) * d7 + (d7 - k7) * (V(6) - V(7));

  // 7. What the mode keeps: the velocity change (1), the lift (2) or both (3).
  if (mode == 1) {
    // Without the lift condition the end position is whatever the diagram reaches, so it comes
    // from the table.
    SFIN = P(7);
    VFIN = VI + DV;
  } else if (mode == 2) {
    SFIN = S0 + H;
    VFIN = V(7);
  } else {
    SFIN = S0 + H;
    VFIN = VI + DV;
  }
}

// Needs the tables of a CALCLEMO call that returned STATUS 0. Neighbouring ranges share their end
// points and the first match wins, so a time on a boundary belongs to the earlier phase. The K > 0
// tests skip ramps of no duration, which would otherwise divide by zero.
void EVALLEMO(float T, float S0, float VI, float TOL, const Phase7& D, const Phase7& C,
              const Phase7& K, float A1, float A2, const Phase7& V, const Phase7& P, int TRACE,
              float& S, float& VEL, float& A, int16_t& STATUS) {
  const bool trace = (TRACE & 1) != 0;
  if (trace) {
    trace_array("Intervalli interni DAL", D);
    trace_array("intervalli inizio tratto AL", C);
    platform::console_write(" Tempo di calcolo " + std::to_string(T));
    trace_array("Posizioni cumulate", P);
    trace_array("Velocita cumulate", V);
  }
  STATUS = 0;
  int phase = 0;
  float tau, th;
  if (T >= 0.0f && T <= C(1) && K(1) > 0.0f) {
    phase = 1;
    th = T / K(1);
    A = A1 * std::sin(th);
    VEL = VI + K(1) * A1 * (1.0f - std::cos(th));
    S = S0 + VI * T + K(1) * A1 * (T - K(1) * std::sin(th));
  } else if (T >= C(1) && T <= C(2)) {
    phase = 2;
    tau = T - C(1);
    A = A1;
    VEL = V(1) + A1 * tau;
    S = P(1) + (V(1) + A1 * tau / 2.0f) * tau;
  } else if (T >= C(2) && T <= C(3) && K(3) > 0.0f) {
    phase = 3;
    tau = T - C(2);
    th = tau / K(3);
    A = A1 * std::cos(th);
    VEL = V(2) + K(3) * A1 * std::sin(th);
    S = P(2) + V(2) * tau + A1 * K(3) * K(3) * (1.0f - std::cos(th));
  } else if (T >= C(3) && T <= C(4)) {
    phase = 4;
    tau = T - C(3);
    A = 0.0f;
    VEL = V(3);
    S = P(3) + V(3) * tau;
  } else if (T >= C(4) && T <= C(5) && K(5) > 0.0f) {
    phase = 5;
    tau = T - C(4);
    th = tau / K(5);
    A = -A2 * std::sin(th);
    VEL = V(4) - K(5) * A2 * (1.0f - std::cos(th));
    S = P(4) + V(4) * tau - K(5) * A2 * (tau - K(5) * std::sin(th));
  } else if (T >= C(5) && T <= C(6)) {
    phase = 6;
    tau = T - C(5);
    A = -A2;
    VEL = V(5) - A2 * tau;
    S = P(5) + (V(5) - A2 * tau / 2.0f) * tau;
  } else if (T >= C(6) && T <= C(7) && K(7) > 0.0f) {
    phase = 7;
    tau = T - C(6);
    th = tau / K(7);
    A = -A2 * std::cos(th);
    VEL = V(6) - K(7) * A2 * std::sin(th);
    S = P(6) + V(6) * tau - A2 * K(7) * K(7) * (1.0f - std::cos(th));
  } else if (T > C(7) - TOL && T < C(7) + TOL) {
    // Reached just past the end, where rounding can put the last sample; LEMO passes half a step
    // as TOL. The acceleration is zero after a closing ramp, but stays at the plateau when the
    // diagram ends without one.
    S = P(7);
    VEL = V(7);
    A = K(7) > 0.0f ? 0.0f : -A2;
  } else {
    STATUS = 1;
  }
  // A time caught by the end tolerance leaves phase at 0, so no phase line is written for it.
  if (trace && phase > 0) platform::console_write(" Campo " + std::to_string(phase));
}

// A2 is signed here and added, so a decelerating second half has a negative A2. P comes before V
// in the argument list, the reverse of CALCLEMO; both have the same type, so the compiler does not
// notice a swap.
void SETTELIN(float S0, float H, float VI, float VF, float A0, float AF, float T, const Phase7& F,
              Phase7& D, float& A1, float& A2, Phase7& P, Phase7& V) {
  for (int k = 1; k <= 7; ++k) D(k) = T * F(k);
  const float d1 = D(1), d2 = D(2), d3 = D(3), d4 = D(4), d5 = D(5), d6 = D(6), d7 = D(7);
  // Velocity condition Cv1 A1 + Cv2 A2 = Rv, position condition L1 A1 + L2 A2 = Rp.
  const float Cv1 = (d1 + d3) / 2.0f + d2;
  const float Cv2 = (d5 + d7) / 2.0f + d6;
  // The known end accelerations A0 and AF contribute their share of the outer ramps; it is moved
  // to the right side so that only the plateaus remain unknown.
  const float Rv = VF - VI - (A0 * d1 + AF * d7) / 2.0f;
  // T - d1 stands for the time of phases 2 to 7, which holds only when the fractions sum to 1.
  const float L1 = (d1 * (T - d1) + d2 * d2 + (d4 + d5 + d6 + d7) * d3) / 2.0f + d1 * d1 / 6.0f +
                   (d3 + d4 + d5 + d6 + d7) * d2 + d3 * d3 / 3.0f;
  const float L2 = ((d6 + d7) * d5 + d6 * d6) / 2.0f + d5 * d5 / 6.0f + d6 * d7 + d7 * d7 / 3.0f;
  const float Rp = H - VI * T - A0 * (d1 * d1 / 3.0f + d1 * (T - d1) / 2.0f) - AF * d7 * d7 / 6.0f;
  const float det = L2 * Cv1 - L1 * Cv2;
  if (Cv1 != 0.0f && det != 0.0f) {
    // Example: fractions 0.125, 0.25, 0.125, 0, 0.125, 0.25, 0.125 with T = 1, H = 1 and zero end
    // velocities and accelerations give Cv1 = 0.375, A1 = 5.333 and A2 = -5.333.
    A2 = (Rp * Cv1 - L1 * Rv) / det;
    A1 = Rv / Cv1 - Cv2 * A2 / Cv1;
  } else if (Cv1 != 0.0f) {
    // Only the velocity condition can be met: the accelerating half alone.
    A2 = 0.0f;
    A1 = Rv / Cv1;
  } else {
    // No accelerating half: the decelerating half meets what it can.
    A1 = 0.0f;
    A2 = (L2 != 0.0f) ? Rp / L2 : (Cv2 != 0.0f ? Rv / Cv2 : 0.0f);
  }
  V(1) = VI + (A0 + A1) * d1 / 2.0f;
  // On a straight ramp the starting acceleration weighs a third and the final one a sixth, since
  // what acts earlier has longer to move the position.
  P(1) = S0 + VI * d1 + A0 * d1 * d1 / 3.0f + A1 * d1 * d1 / 6.0f;
  V(2) = V(1) + A1 * d2;
  P(2) = P(1) + (V(1) + A1 * d2 / 2.0f) * d2;
  V(3) = V(2) + A1 * d3 / 2.0f;
  P(3) = P(2) + V(2) * d3 + A1 * d3 * d3 / 3.0f;
  V(4) = V(3);
  P(4) = P(3) + V(3) * d4;
  V(5) = V(4) + A2 * d5 / 2.0f;
  P(5) = P(4) + V(4) * d5 + A2 * d5 * d5 / 6.0f;
  V(6) = V(5) + A2 * d6;
  P(6) = P(5) + (V(5) + A2 * d6 / 2.0f) * d6;
  V(7) = V(6) + (A2 + AF) * d7 / 2.0f;
  P(7) = P(6) + V(6) * d7 + A2 * d7 * d7 / 3.0f + AF * d7 * d7 / 6.0f;
}

void EVSETTELIN(float S0, float VI, float A0, float AF, const Phase7& D, float T, float A1,
                float A2, const Phase7& P, const Phase7& V, float& S, float& VEL, float& A) {
  // The outputs keep the caller's values for a negative time. A time past the end is not clamped:
  // phase 7 is simply continued.
  if (T < 0.0f) return;
  float c[8];
  c[0] = 0.0f;
  for (int k = 1; k <= 7; ++k) c[k] = c[k - 1] + D(k);
  int ph = 7;
  // Takes the first phase whose end is not before T. For T > 0 that phase has a positive duration,
  // so cases 2 to 6 can divide by it.
  for (int k = 1; k <= 6; ++k)
    if (c[k] >= T) { ph = k; break; }
  const float tau = T - c[ph - 1];
  const float d1 = D(1), d3 = D(3), d5 = D(5), d7 = D(7);
  switch (ph) {
    case 1:
      if (d1 == 0.0f) {  // only reached at T = 0
        A = A1;
        VEL = VI;
        S = S0;
      } else {
        A = (1.0f - T / d1) * A0 + A1 * T / d1;
        VEL = VI + A0 * (T - T * T / (2.0f * d1)) + A1 * T * T / (2.0f * d1);
        S = S0 + VI * T + A0 * (T * T / 2.0f - T * T * T / (6.0f * d1)) + A1 * T * T * T / (6.0f * d1);
      }
      break;
    case 2:
      A = A1;
      VEL = V(1) + A1 * tau;
      S = P(1) + (V(1) + A1 * tau / 2.0f) * tau;
      break;
    case 3:
      A = A1 * (1.0f - tau / d3);
      VEL = V(2) + A1 * (tau - tau * tau / (2.0f * d3));
      S = P(2) + V(2) * tau + A1 * (tau * tau / 2.0f - tau * tau * tau / (6.0f * d3));
      break;
    case 4:
      A = 0.0f;
      VEL = V(3);
      S = P(3) + V(3) * tau;
      break;
    case 5:
      A = A2 * tau / d5;
      VEL = V(4) + A2 * tau * tau / (2.0f * d5);
      S = P(4) + V(4) * tau + A2 * tau * tau * tau / (6.0f * d5);
      break;
    case 6:
      A = A2;
      VEL = V(5) + A2 * tau;
      S = P(5) + (V(5) + A2 * tau / 2.0f) * tau;
      break;
    default:
      if (d7 == 0.0f) {  // no last ramp: the plateau goes on
        const float t6 = T - c[5];
        A = A2;
        VEL = V(5) + A2 * t6;
        S = P(5) + (V(5) + A2 * t6 / 2.0f) * t6;
      } else {
        A = (1.0f - tau / d7) * A2 + AF * tau / d7;
        VEL = V(6) + A2 * (tau - tau * tau / (2.0f * d7)) + AF * tau * tau / (2.0f * d7);
        S = P(6) + V(6) * tau + A2 * (tau * tau / 2.0f - tau * tau * tau / (6.0f * d7)) +
            AF * tau * tau * tau / (6.0f * d7);
      }
      break;
  }
}

// One plateau A can meet only one condition: mode 0 ignores VF and mode 1 ignores H. In mode 1 the
// final position follows from the diagram, which is why LEMO stores the last position in HF. The
// fractions are used as given.
void TRAPEZIO(float S0, float H, float VI, float VF, float T, const Phase7& F, Phase3& D, float& A,
              Phase3& P, Phase3& V, int16_t& STATUS) {
  STATUS = 0;
  for (int k = 1; k <= 3; ++k) D(k) = T * F(k);
  const float d1 = D(1), d2 = D(2), d3 = D(3);
  const int mode = int(F(4));
  if (mode == 1) {
    const float c = 2.0f * d1 / PI + d2 + 2.0f * d3 / PI;
    // Example: fractions 0.25, 0.5, 0.25 with T = 1 give c = 0.8183, so a velocity change of 10
    // needs A = 12.22. When c is too small, A keeps the value passed in, which is zero from LEMO.
    if (std::fabs(c) > 1.0e-6f) A = (VF - VI) / c;
  } else if (mode == 0) {
    const float G = (2.0f * d1 / PI) * (d2 + d3) + (2.0f * d1 * d1 / PI) * 0.36338025f + d2 * d3 +
                    d2 * d2 / 2.0f + 4.0f * d3 * d3 / 9.869605f;
    // D is already filled at this return, but A, P and V are not; LEMO then writes no record for
    // the segment.
    if (std::fabs(G) <= 1.0e-6f) { STATUS = 1; return; }
    A = (H - (d1 + d2 + d3) * VI) / G;
  }
  V(1) = VI + 2.0f * A * d1 / PI;
  P(1) = S0 + VI * d1 + (2.0f * A * d1 * d1 / PI) * 0.36338025f;
  V(2) = V(1) + A * d2;
  P(2) = P(1) + V(1) * d2 + A * d2 * d2 / 2.0f;
  V(3) = V(2) + 2.0f * A * d3 / PI;
  P(3) = P(2) + V(2) * d3 + 4.0f * A * d3 * d3 / 9.869605f;
}

void EVTRAPEZIO(float S0, float VI, const Phase3& D, float& T, float A, const Phase3& P,
                const Phase3& V, float& S, float& VEL, float& A_OUT) {
  const float d1 = D(1), d2 = D(2), d3 = D(3);
  // T is a reference, so the clamped time is also the one LEMO writes in the record.
  if (T > d1 + d2 + d3) T = d1 + d2 + d3;
  if (T < 0.0f) return;
  if (T <= d1) {
    if (d1 == 0.0f) {
      A_OUT = A;
      VEL = VI;
      S = S0;
    } else {
      const float th = (PI / 2.0f) * T / d1;
      A_OUT = A * std::sin(th);
      VEL = VI + (2.0f * A * d1 / PI) * (1.0f - std::cos(th));
      S = S0 + VI * T + (2.0f * A * d1 / PI) * (T - (2.0f * d1 / PI) * std::sin(th));
    }
  } else if (T <= d1 + d2) {
    const float tau = T - d1;
    A_OUT = A;
    VEL = V(1) + A * tau;
    S = P(1) + (V(1) + A * tau / 2.0f) * tau;
  } else {
    const float tau = T - d1 - d2;
    // d3 is not zero here: with no closing ramp the clamp holds T at d1 + d2, which the branch
    // above takes.
    const float th = (PI / 2.0f) * tau / d3;
    A_OUT = A * std::cos(th);
    VEL = V(2) + (2.0f * A * d3 / PI) * std::sin(th);
    S = P(2) + V(2) * tau + A * (2.0f * d3 / PI) * (2.0f * d3 / PI) * (1.0f - std::cos(th));
  }
}

void CALCDURATA(int I, int J, float H, float& DUR) {
  const int L = DATAB.LIVELLO;
  const float vi = LEGINP.VI_VF(1, I, J, L), vf = LEGINP.VI_VF(2, I, J, L);
  // Equal velocities would make the denominator below zero.
  if (vf == vi) return;
  const float e1 = LEGINP.DAL(1, I, J, L), e2 = LEGINP.DAL(2, I, J, L), e3 = LEGINP.DAL(3, I, J, L);
  DUR = H * ((e1 + e3) / 2.0f + e2) /
        ((vf - vi) * (e2 * (e2 / 2.0f + e3) + e1 * (e2 + e3) + e1 * e1 / 6.0f + e3 * e3 / 6.0f));
}
