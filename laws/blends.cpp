/*
 * Reshapes a motion segment so that it starts, ends, or both, at an imposed acceleration while its
 * duration, displacement and end velocities are kept. Phases 1 to 3 form the first acceleration
 * part, 4 adds no acceleration, 5 to 7 form the second part; F holds them as fractions of the time
 * T. RACC2LATI picks the case: both ends are solved there with COEFFICIENTI2 and EQ2, a single end
 * goes to RACCSNDX, which uses COEFFICIENTI and EQ2 and mirrors a right blend into a left one.
 * STATUS 0 means solved. EQ3GRADO is a separate cubic solver with its own root helpers.
 */
#include "laws/blends.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "app/messages.h"

namespace {

constexpr float PI = 3.1415927f;
constexpr float PI2 = 9.869605f;
constexpr float Q1 = 0.36338025f;  // 1 - 2/pi

// S1 and S2 are the lengths of the two acceleration parts and W is their sum without phase 4. The
// g and h values are fractions of their own part, so g12 + g3 = 1 and h5 + h6 + h7 = 1 unless that
// part is empty.
struct Parts {
  float S1, S2, W, Ttot, g12, g3, h5, h6, h7, h67;
};

Parts parts(const Phase7& D) {
  Parts p{};
  p.S1 = D(1) + D(2) + D(3);
  p.S2 = D(5) + D(6) + D(7);
  p.W = p.S1 + p.S2;
  p.Ttot = p.W + D(4);
  // An empty part keeps the zero fractions of the initialised p, which avoids a division by zero.
  if (p.S1 != 0.0f) {
    p.g12 = (D(1) + D(2)) / p.S1;
    p.g3 = D(3) / p.S1;
  }
  if (p.S2 != 0.0f) {
    p.h5 = D(5) / p.S2;
    p.h6 = D(6) / p.S2;
    p.h7 = D(7) / p.S2;
    p.h67 = (D(6) + D(7)) / p.S2;
  }
  return p;
}

// Left-blend quantities E1, E2, G2, K, M.
void left_terms(const Parts& p, float& E1, float& E2, float& G2, float& K, float& M) {
  const float W = p.W, W2 = W * W;
  // Velocity gained per unit of acceleration if one part took all of W: a flat phase counts in
  // full, a quarter-sine ramp by its mean 2/pi. Phase 1 counts as flat because the blend starts at
  // full acceleration. With g12 = g3 = 0.5 and W = 1, E1 = 0.5 + 0.3183 = 0.8183.
  E1 = (p.g12 + 2.0f * p.g3 / PI) * W;
  E2 = (2.0f * p.h5 / PI + p.h6 + 2.0f * p.h7 / PI) * W;
  // Displacement terms at the segment's end: with share x the first part gives A (K x^2 + M x),
  // the second its own peak times G2 (1 - x)^2.
  G2 = W2 * (p.h6 * p.h6 / 2.0f + p.h6 * p.h7 + 2.0f * Q1 * p.h5 * p.h5 / PI +
             2.0f * p.h5 * (p.h6 + p.h7) / PI + 4.0f * p.h7 * p.h7 / PI2);
  K = W2 * (p.g12 * p.g12 / 2.0f + p.g12 * p.g3 + 4.0f * p.g3 * p.g3 / PI2 - p.g12 -
            2.0f * p.g3 / PI);
  M = E1 * p.Ttot;
}

bool inside(float x) { return x > 0.001f && x < 0.999f; }

// Real cube root.
double RADICEREALE(double v) { return std::cbrt(v); }

// The three cube roots of the complex number (re, im), by modulus and argument.
void RADCOMPLEX(double re, double im, double rr[3], double ri[3]) {
  const double mod = std::cbrt(std::hypot(re, im));
  const double arg = std::atan2(im, re) / 3.0;
  for (int k = 0; k < 3; ++k) {
    rr[k] = mod * std::cos(arg + k * 2.0943952);
    ri[k] = mod * std::sin(arg + k * 2.0943952);
  }
}

// Pairs each root u of the first cube with the root w of the second whose product
// u w equals -p/3; returns the real parts of u + w.
void RIORDINA(const double ur[3], const double ui[3], const double wr[3], const double wi[3],
              double p, double out[3]) {
  // The two sets of cube roots are computed independently, so equal indices need not belong
  // together. The product nearest to -p/3 is taken, since rounding rules out an exact match.
  for (int k = 0; k < 3; ++k) {
    int best = 0;
    double err = 1e300;
    for (int m = 0; m < 3; ++m) {
      const double pr = ur[k] * wr[m] - ui[k] * wi[m] + p / 3.0;
      const double pi = ur[k] * wi[m] + ui[k] * wr[m];
      const double e = std::hypot(pr, pi);
      if (e < err) { err = e; best = m; }
    }
    out[k] = ur[k] + wr[best];
  }
}

}  // namespace

// Solves A x^2 + B x + C = 0 for a share strictly between 0.001 and 0.999, leaving X = 0 and
// STATUS 1 when there is none. Of two admissible roots the smaller is returned: 1, -1, 0.21 gives
// x1 = 0.7 and x2 = 0.3, so X = 0.3.
void EQ2(float A, float B, float C, float& X, float EPS, int& STATUS) {
  const float disc = B * B - 4.0f * A * C;
  X = 0.0f;
  STATUS = 1;
  if (disc < 0.0f) return;
  if (std::fabs(A) <= EPS) {
    if (B == 0.0f) return;
    const float x = -C / B;
    if (inside(x)) { X = x; STATUS = 0; }
    return;
  }
  const float r = std::sqrt(disc);
  const float x1 = (r - B) / (2.0f * A);
  const float x2 = -(B + r) / (2.0f * A);
  if (inside(x1)) { X = x1; STATUS = 0; }
  if (inside(x2) && (x1 <= 0.0f || x1 > x2)) { X = x2; STATUS = 0; }
}

// Reverses time in place: the end positions swap, the velocities swap and change sign, and phases
// 1-7, 2-6 and 3-5 trade places. Accelerations keep their sign, so the caller's A needs no change.
void RACCDX(float& SI, float& SF, float& VI, float& VF, Phase7& D) {
  std::swap(SI, SF);
  const float vi = VI;
  VI = -VF;
  VF = -vi;
  for (int k = 1; k <= 3; ++k) std::swap(D(k), D(8 - k));
}

// Quadratic in x, the share of W given to the first part. The velocity balance fixes the second
// part's peak, and putting that into the displacement balance, multiplied by E2, removes it as an
// unknown.
void COEFFICIENTI(float A, float VI, float VF, float SI, float SF, const Phase7& D, float& AA,
                  float& BB, float& CC) {
  const Parts p = parts(D);
  float E1, E2, G2, K, M;
  left_terms(p, E1, E2, G2, K, M);
  const float Rp = (SF - SI) - p.Ttot * VI;
  const float Rv = VF - VI;
  AA = -A * (E1 * G2 + E2 * K);
  BB = A * (E1 * G2 - E2 * M) + G2 * Rv;
  CC = E2 * Rp - G2 * Rv;
}

// Displacement balance with x just below 1, where the second part shrinks to nothing; its
// contribution vanishes, so VF plays no role.
void ACCMAX_MIN(const Phase7& D, float VI, float VF, float SI, float SF, float& ASTAR) {
  (void)VF;
  const Parts p = parts(D);
  float E1, E2, G2, K, M;
  left_terms(p, E1, E2, G2, K, M);
  const float Rp = (SF - SI) - p.Ttot * VI;
  ASTAR = Rp / (0.999998f * K + 0.999999f * M);
}

// Redistributes W between the two parts and leaves phase 4 as it is. SI, SF, VI and VF are copies,
// so mirroring them does not reach the caller. When no share is found, the limit is reported and F
// stays unchanged.
void RACCSNDX(Phase7& F, int SIDE, float VI, float VF, float SI, float SF, float A, float T,
              int& STATUS) {
  // 1. Durations and tolerance.
  const float eps = std::fabs(A) * 1.0e-6f * T * T * T;
  Phase7 D;
  for (int k = 1; k <= 7; ++k) D(k) = F(k) * T;
  STATUS = 0;
  // 2. A right blend is the left blend of the time-reversed segment.
  if (SIDE == 1) RACCDX(SI, SF, VI, VF, D);
  // 3. Limit acceleration for the message.
  float astar = 0.0f;
  ACCMAX_MIN(D, VI, VF, SI, SF, astar);
  char msg[256];
  {
    // Exponent form of 12 characters: sign or blank, "0.", five digits, E, sign, two digits.
    char mant[32];
    int e10 = 0;
    double m = std::fabs(double(astar));
    if (m != 0.0) {
      e10 = int(std::floor(std::log10(m))) + 1;
      m /= std::pow(10.0, e10);
      // Such a mantissa would print as 1.00000, so it is rescaled: 0.999997 becomes 0.10000E+01.
      if (m >= 0.999995) { m /= 10.0; ++e10; }
    }
    std::snprintf(mant, sizeof mant, "%.5f", m);
    std::snprintf(msg, sizeof msg, "ACCELERAZIONE AMMESSA >:%c%sE%c%02d", astar < 0 ? '-' : ' ',
                  mant, e10 < 0 ? '-' : '+', std::abs(e10));
  }
  // 4. Share of the accelerating part.
  float a = 0.0f, b = 0.0f, c = 0.0f, x = 0.0f;
  COEFFICIENTI(A, VI, VF, SI, SF, D, a, b, c);
  EQ2(a, b, c, x, eps, STATUS);
  // 5. No admissible share.
  if (STATUS == 1) {
    ERRORE(msg);
    return;
  }
  // 6. New durations, written back in the segment's own order.
  const Parts p = parts(D);
  const float W = p.W;
  if (SIDE == 0) {
    D(1) = 0.0f;
    D(2) = p.g12 * x * W;
    D(3) = p.g3 * x * W;
    D(5) = p.h5 * (1.0f - x) * W;
    D(6) = p.h6 * (1.0f - x) * W;
    D(7) = p.h7 * (1.0f - x) * W;
  } else {
    // D is still mirrored here, so the fractions go back in reverse order. Phase 7 becomes zero
    // because the segment now ends at full acceleration.
    D(1) = p.h7 * (1.0f - x) * W;
    D(2) = p.h6 * (1.0f - x) * W;
    D(3) = p.h5 * (1.0f - x) * W;
    D(5) = p.g3 * x * W;
    D(6) = p.g12 * x * W;
    D(7) = 0.0f;
  }
  for (int k = 1; k <= 7; ++k) F(k) = D(k) / T;
}

// Here x and y are the shares of the whole time, phase 4 included, taken by the second and first
// part. The velocity balance gives y = y0 - r x, which turns the displacement balance into a
// quadratic in x. Both AI and E1T must be nonzero, as they are divisors.
void COEFFICIENTI2(float AI, float AF, float VI, float VF, float SI, float SF, const Phase7& D,
                   float& AA, float& BB, float& CC, float& E2T, float& E1T) {
  const Parts p = parts(D);
  const float Tt = p.Ttot, Tt2 = Tt * Tt;
  const float Rv = VF - VI;
  E1T = (p.g12 + 2.0f * p.g3 / PI) * Tt;
  E2T = (2.0f * p.h5 / PI + p.h67) * Tt;
  const float K1 = Tt2 * (p.g12 * p.g12 / 2.0f + p.g12 * p.g3 - p.g12 + 4.0f * p.g3 * p.g3 / PI2 -
                          2.0f * p.g3 / PI);
  const float Q = Tt2 * (p.h67 * p.h67 / 2.0f + 2.0f * Q1 * p.h5 * p.h5 / PI +
                         2.0f * p.h5 * p.h67 / PI);
  const float y0 = Rv / (AI * E1T);
  const float r = AF * E2T / (AI * E1T);
  AA = AI * K1 * r * r + AF * Q;
  BB = -AI * r * (E1T * Tt + 2.0f * K1 * y0);
  CC = AI * (K1 * y0 * y0 + E1T * Tt * y0) - (SF - SI) + VI * Tt;
}

// F is both input and result; an acceleration of exactly 0 means that end is not imposed.
void RACC2LATI(float SI, float SF, float VI, float VF, float AI, float AF, Phase7& F, float T,
               int& STATUS) {
  // 1. Durations and tolerance.
  Phase7 D;
  for (int k = 1; k <= 7; ++k) D(k) = F(k) * T;
  const float eps2 = (std::fabs(SF - SI) + std::max(std::fabs(VI), std::fabs(VF)) * T) * 1.0e-6f;
  const Parts p = parts(D);
  // 2. An imposed acceleration needs a part to carry it.
  STATUS = 1;
  if ((p.S1 == 0.0f && AI != 0.0f) || (p.S2 == 0.0f && AF != 0.0f)) return;
  if (AI != 0.0f && AF != 0.0f) {
    // 3. Both ends.
    float a, b, c, e2t, e1t, x = 0.0f;
    COEFFICIENTI2(AI, AF, VI, VF, SI, SF, D, a, b, c, e2t, e1t);
    int st = 1;
    EQ2(a, b, c, x, eps2, st);
    if (st != 0) return;
    const float y = ((VF - VI) - e2t * AF * x) / (e1t * AI);
    // Phase 4 takes what x and y leave, so their sum must stay below 1. The negated test also
    // rejects a NaN.
    if (!(y >= 0.0f && x + y <= 1.0f - eps2)) return;
    const float Tt = p.Ttot;
    D(1) = 0.0f;
    D(2) = p.g12 * y * Tt;
    D(3) = p.g3 * y * Tt;
    D(4) = (1.0f - x - y) * Tt;
    D(5) = p.h5 * x * Tt;
    D(6) = p.h67 * x * Tt;
    D(7) = 0.0f;
    for (int k = 1; k <= 7; ++k) F(k) = D(k) / T;
    STATUS = 0;
  } else if (AI != 0.0f) {
    // 4. Start only: the segment must still end at zero acceleration.
    if (D(7) == 0.0f) {
      // A tenth of phases 5 and 6 becomes the closing ramp, and the part keeps its length: 0.2 and
      // 0.3 become 0.18, 0.27 and 0.05. Phase 7 must be computed before the other two shrink.
      D(7) = (D(5) + D(6)) / 10.0f;
      D(5) = 0.9f * D(5);
      D(6) = 0.9f * D(6);
    }
    // F takes the new split before the solver runs, so it keeps that split even if STATUS comes
    // back 1.
    for (int k = 1; k <= 7; ++k) F(k) = D(k) / T;
    RACCSNDX(F, 0, VI, VF, 0.0f, SF - SI, AI, T, STATUS);
  } else if (AF != 0.0f) {
    // 5. End only.
    if (D(1) == 0.0f) {
      D(1) = (D(2) + D(3)) / 10.0f;
      D(2) = 0.9f * D(2);
      D(3) = 0.9f * D(3);
    }
    for (int k = 1; k <= 7; ++k) F(k) = D(k) / T;
    RACCSNDX(F, 1, VI, VF, 0.0f, SF - SI, AF, T, STATUS);
  }
  // 6. Both zero is not a blend: STATUS stays 1.
}

// STATUS is 0 when X is set, 1 when no root lies in range, 2 for a quadratic without real roots, 3
// when A, B and C all vanish within EPS. The linear case returns its root without a range check.
void EQ3GRADO(float A, float B, float C, float D, float& X, float EPS, int& STATUS) {
  STATUS = 1;
  if (std::fabs(A) <= EPS) {
    // Quadratic b x^2 + c x + d.
    if (std::fabs(B) <= EPS) {
      if (std::fabs(C) <= EPS) { STATUS = 3; return; }
      X = -D / C;
      STATUS = 0;
      return;
    }
    const float disc = C * C - 4.0f * B * D;
    if (disc < 0.0f) { STATUS = 2; return; }
    const float r = std::sqrt(disc);
    const float x1 = (-C - r) / (2.0f * B), x2 = (-C + r) / (2.0f * B);
    const bool ok1 = x1 >= 0.0f && x1 <= 1.0f, ok2 = x2 >= 0.0f && x2 <= 1.0f;
    if (ok1 && ok2) X = std::min(x1, x2);
    else if (ok1) X = x1;
    else if (ok2) X = x2;
    else return;
    STATUS = 0;
    return;
  }
  const double a = A, b = B, c = C, d = D;
  // Substituting x = t - b/(3a) removes the square term and leaves t^3 + p t + q = 0.
  const double p = (3 * a * c - b * b) / (3 * a * a);
  const double q = (27 * a * a * d - 9 * a * b * c + 2 * b * b * b) / (27 * a * a * a);
  const double disc = q * q / 4 + p * p * p / 27;
  double roots[3];
  int nroots = 3;
  // A negative value means three distinct real roots, reachable only through complex cube roots.
  if (disc < 0) {
    double ur[3], ui[3], wr[3], wi[3];
    RADCOMPLEX(-q / 2, std::sqrt(-disc), ur, ui);
    RADCOMPLEX(-q / 2, -std::sqrt(-disc), wr, wi);
    RIORDINA(ur, ui, wr, wi, p, roots);
  } else {
    const double u = RADICEREALE(-q / 2 + std::sqrt(disc));
    const double w = RADICEREALE(-q / 2 - std::sqrt(disc));
    roots[0] = u + w;
    // The rotated pair: real part -(u + w)/2, imaginary part ±0.8660254 (u - w).
    const double im = 0.8660254 * (u - w);
    // With u and w practically equal the rotated pair is real and forms a double root; otherwise
    // it is complex and only the first root counts.
    if (std::fabs(im) < 10 * EPS) {
      roots[1] = roots[2] = -0.5 * (u + w);
    } else {
      nroots = 1;
    }
  }
  // Later admissible roots overwrite earlier ones. For 1, -1.5, 0.66, -0.08 and a small EPS the
  // roots come as 0.8, 0.2, 0.5, so X ends as 0.5.
  for (int k = 0; k < nroots; ++k) {
    double x = roots[k] - b / (3 * a);
    if (std::fabs(x) < 10 * EPS) x = 0;
    if (x > 0 && x < 1 - EPS) {
      X = float(x);
      STATUS = 0;
    }
  }
}
