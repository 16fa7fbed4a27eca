/*
 * Draws a cam with one of four follower shapes and dimensions it. DISEGNACED clears the page and
 * sets the window before drawing, because QUOTAL and QUOTAA size their arrows and text from the
 * current window. The shapes share points computed once: K, the contact on the cam nose, and BETA,
 * the direction in which the follower stands off it. Relative strokes start from the last pen
 * position, so the order of moves and lines matters.
 */
#include "cams/disegnaced.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "graphics/primitives.h"
#include "model/geometry.h"

namespace {

constexpr float PI = 3.1415927f, DUEPI = 6.2831855f;

struct P {
  float x, y;
};
P operator+(P a, P b) { return {a.x + b.x, a.y + b.y}; }
P operator-(P a, P b) { return {a.x - b.x, a.y - b.y}; }
P operator*(float k, P a) { return {k * a.x, k * a.y}; }
P e(float t) { return {std::cos(t), std::sin(t)}; }

void mossa(P p) { MOVEA(p.x, p.y); }
void linea(P p) { DRAWA(p.x, p.y); }
void rel(P p) { DRAWR(p.x, p.y); }
void tratteggio(P p) { DASHA(p.x, p.y); }
void arco(P c, float r, float a1, float a2) { CERCHI(c.x, c.y, r, a1, a2, 10); }
void cerchio(P c, float r) { arco(c, r, 0, DUEPI); }
float ang(P p) { return ATAN2G(p.y, p.x); }

// Characters before the first NUL.
int caratteri(std::string_view t) { return int(std::min(t.find('\0'), t.size())); }

// One hundredth of the window's width, so arrows and text keep their size on screen: an x range of
// -100 to 200 gives 3.
float unita() {
  float x0 = 0, x1 = 0, y0 = 0, y1 = 0;
  SEEDW(x0, x1, y0, y1);
  return std::fabs(x1 - x0) / 100;
}

void punta(P b, float d, float dir) {
  mossa(b);
  linea(b + 2 * d * e(dir + 0.2f));
  linea(b + 2 * d * e(dir - 0.2f));
  linea(b);
}

// Sketch constants (world units of the fixed window).
constexpr float RB = 50, RN = 25, RR = 15;
// Computed in the order written, later values from earlier ones, so the order must stay. BETA
// comes to about 111 degrees, inside the nose arc of about 72 to 198 degrees.
const float FI0 = std::atan(0.5f);
const P N = RB * e(3 * PI / 4);
const float BETA = PI / 4 + 2.5f * FI0;
const P K = N + RN * e(BETA);
const P C = K + RR * e(BETA);

void diametro() {
  const float g = BETA - PI / 6;
  const P a = C - RR * e(g), b = C + RR * e(g);
  QUOTAL(a.x, a.y, b.x, b.y, C.x - 2 * RR, C.y + 2 * RR, g, 3, std::string_view("D\0", 2));
}

// The appended NUL goes with the label, but caratteri stops before it, so centring ignores it.
void quota_a(P c, P p1, P p2, int col, const char* t) {
  QUOTAA(c.x, c.y, p1.x, p1.y, p2.x, p2.y, col, std::string(t) + '\0');
}
void quota_l(P p1, P p2, P d, float a, int col, const char* t) {
  QUOTAL(p1.x, p1.y, p2.x, p2.y, d.x, d.y, a, col, std::string(t) + '\0');
}

// The face plate of the flat followers; S0, the foot of the stem on the plate.
P piattello() {
  // The face runs from K + w to K - 2 * w, 45 units, so its middle is K - 0.5 * w. The returned
  // foot lies on the plate's back edge.
  const P w = RR * e(BETA + PI / 2);
  mossa(K + w);
  rel(-3 * w);
  rel((RR / 5) * e(BETA + 0.78f));
  linea(K + w + (RR / 5) * e(BETA - 0.78f));
  linea(K + w);
  const P s1 = K - 0.5f * w;
  return s1 + (RR / 5) * e(BETA - 0.78f);
}

// Pivot circle, its arc and the two lines of the arm, ending at A - L.
void bilanciere(P A, P L) {
  cerchio(A, RR / 5);
  arco(A, RR / 3, BETA, BETA - PI);
  for (float k : {1.0f, -1.0f}) {
    mossa(A + k * (RR / 3) * e(BETA));
    rel(-1 * L);
  }
}

}  // namespace

void FRECC(float X, float Y, float LUNG, float ANGOLO, int COLORE) {
  INK(int16_t(COLORE));
  const P t{X, Y};
  mossa(t);
  linea(t + LUNG * e(ANGOLO - 0.2f));
  linea(t + LUNG * e(ANGOLO + 0.2f));
  linea(t);
}

void QUOTAA(float XC, float YC, float X1, float Y1, float X2, float Y2, int COLORE, std::string_view LABEL) {
  const float d = unita();
  const P c{XC, YC};
  float a1 = ATAN2G(Y1 - YC, X1 - XC), a2 = ATAN2G(Y2 - YC, X2 - XC);
  // The arc spans from the smaller angle to the larger. The sketches put point 1 due right of the
  // centre, at angle 0, so it runs counterclockwise to point 2.
  if (a1 < 0) a1 += DUEPI;
  if (a2 < 0) a2 += DUEPI;
  float amin = std::min(a1, a2), amax = std::max(a1, a2);
  const float ra = float(std::hypot(double(X1 - XC), double(Y1 - YC)));
  INK(int16_t(COLORE));
  mossa(c + (ra + d) * e(amin));
  linea(c);
  linea(c + (ra + d) * e(amax));
  const P b = c + ra * e(amax);
  // The tilt from the tangent of a chord 2 * d long, so the arrow follows the arc: about 0.05 rad
  // for d = 3 and ra = 60. The test keeps asin in its domain and avoids a zero radius.
  const float dl = ra > d ? std::asin(d / ra) : PI / 2;
  if (ra * std::fabs(amax - amin) > 5 * d) {
    punta(b, d, amax - PI / 2 - dl);
  } else {
    punta(b, d, amax + PI / 2 + dl);
    amin -= 2 * dl;
    amax += 2 * dl;
  }
  arco(c, ra, amin, amax);
  const int n = caratteri(LABEL);
  if (n == 0) return;
  const float am = (amin + amax) / 2;
  P q = c + (ra + d) * e(am);
  if (am <= 0) q = q + 2 * d * e(am);
  const P s = q + 0.8f * float(n) * d * e(am + PI / 2);
  WRITE_TEST(s.x, s.y, am - PI / 2, LABEL, 2 * d, int16_t(COLORE));
}

void QUOTAL(float X1, float Y1, float X2, float Y2, float XD, float YD, float ANGOLO, int COLORE,
            std::string_view LABEL) {
  const float d = unita();
  // Folded into -pi/2..pi/2 so that the label does not read upside down: 2.5 becomes about -0.64.
  // A half turn leaves the dimension line itself unchanged.
  float t = std::fmod(ANGOLO, PI);
  if (t > PI / 2) t -= PI;
  if (t < -PI / 2) t += PI;
  const P p1{X1, Y1}, p2{X2, Y2}, o{XD, YD}, o2 = o + d * e(t);
  P f1{}, f2{};
  PERP(o.x, o.y, o2.x, o2.y, X1, Y1, f1.x, f1.y);
  PERP(o.x, o.y, o2.x, o2.y, X2, Y2, f2.x, f2.y);
  const float a1 = ang(p1 - f1), a2 = ang(p2 - f2), fi = ang(f2 - f1);
  INK(int16_t(COLORE));
  P l1 = f1, l2 = f2;
  if (std::hypot(f2.x - f1.x, f2.y - f1.y) > 6 * d) {
    punta(f1, d, fi);
    punta(f2, d, fi + PI);
  } else {
    // Too little room for two arrows of 2 * d: they move outside the feet, pointing inward, and
    // the line grows by 4 * d each way.
    punta(f1, d, fi + PI);
    punta(f2, d, fi);
    l1 = f1 - 4 * d * e(fi);
    l2 = f2 + 4 * d * e(fi);
  }
  mossa(l1);
  linea(l2);
  mossa(p1);
  linea(f1 + d * e(a1 + PI));
  mossa(p2);
  linea(f2 + (d / 2) * e(a2 + PI));
  const int n = caratteri(LABEL);
  if (n == 0) return;
  const P s = 0.5f * (f1 + f2) + d * e(t + PI / 2) - 0.7f * float(n) * d * e(t);
  WRITE_TEST(s.x, s.y, t, LABEL, 2 * d, int16_t(COLORE));
}

void DISEGNACED(int KIND, bool ALT) {
  NEWPAG();
  SWINDO(0, 1, 0, 1);
  float x0 = -100, w = 300, y0 = -80, h = 300;
  RWINDO(x0, w, y0, h);
  const P O{0, 0};
  INK(1);
  arco(O, RB, 5 * PI / 4 - FI0, 9 * PI / 4 + FI0);
  arco(N, RN, PI / 4 + FI0, 5 * PI / 4 - FI0);
  mossa(RB * e(9 * PI / 4 + FI0));
  linea(N + RN * e(PI / 4 + FI0));
  mossa(RB * e(5 * PI / 4 - FI0));
  linea(N + RN * e(5 * PI / 4 - FI0));
  INK(7);
  MOVEA(-RB / 4, 0);
  DRAWA(RB / 4, 0);
  MOVEA(0, -RB / 4);
  DRAWA(0, RB / 4);
  int k = KIND;
  if (k == 0) k = ALT ? 3 : 1;
  else if (k < 0 || k > 4) k = 4;
  const P L = 12 * RR * e(BETA - PI / 2);
  if (k == 1) {
    INK(2);
    cerchio(C, RR);
    cerchio(C, RR / 5);
    arco(C, RR / 3, BETA + PI / 2, BETA + 3 * PI / 2);
    const P s = 4 * RR * e(BETA), wv = (2 * RR / 3) * e(BETA + PI / 2);
    mossa(C - 0.5f * wv);
    rel(s);
    rel(wv);
    rel(-1 * s);
    INK(6);
    mossa(C - 0.1f * s);
    tratteggio(C + s);
    P H{};
    const P u = RR * e(BETA);
    // H is the foot of C on the line through O parallel to the stem, which splits C's position
    // into T along the stem and E across it.
    PERP(0, 0, u.x, u.y, C.x, C.y, H.x, H.y);
    mossa(O);
    tratteggio(H);
    tratteggio(C);
    quota_l(O, H, {2 * RB, RB}, BETA, 15, "T");
    quota_l(H, C, {H.x - 2.5f * RR, H.y + 5 * RR}, BETA - PI / 2, 15, "E");
    quota_a(O, {1.2f * RB, 0}, H, 15, "AT");
    diametro();
  } else if (k == 3) {
    INK(2);
    cerchio(C, RR);
    cerchio(C, RR / 5);
    arco(C, RR / 3, BETA, BETA + PI);
    const P A = C + L;
    bilanciere(A, L);
    INK(6);
    mossa(C - 0.1f * L);
    tratteggio(A + 0.1f * L);
    mossa(O);
    tratteggio(A);
    quota_l(O, A, {RB, -RB}, ang(A), 15, "T");
    quota_l(C, A, {C.x - 3 * RR, C.y + 3 * RR}, ang(C - A), 15, "B");
    quota_a(O, {1.2f * RB, 0}, A, 15, "AT");
    quota_a(A, {A.x + 2 * RR, A.y}, C, 15, "AB");
    diametro();
  } else if (k == 2) {
    INK(2);
    const P s0 = piattello();
    const P w = RR * e(BETA + PI / 2), s1 = K - 0.5f * w;
    const float al = BETA - FI0;
    const P s = 4 * RR * e(al), e1 = (RR / 3) * e(BETA + PI / 2), p = (RR / 3) * e(al + PI / 2);
    mossa(s0 + e1);
    rel(s);
    rel(-2 * p);
    // The stem's foot is cut along the plate and its top square to the stem, so going back by -s
    // would miss s0 - e1.
    linea(s0 - e1);
    INK(6);
    mossa(s0 - 0.1f * s);
    tratteggio(s0 + s);
    P I{};
    const P ua = e(al);
    INTER(0, 0, ua.x, ua.y, s1.x, s1.y, K.x, K.y, I.x, I.y);
    mossa(O);
    tratteggio(I);
    tratteggio(s1);
    quota_a(O, {1.2f * RB, 0}, I, 15, "AT");
    quota_a(I, {I.x + 1.6f * RR, I.y}, K, 15, "AP");
    quota_l(O, I, {2 * RB, RB}, al, 15, "T");
  } else {
    INK(2);
    const P s0 = piattello();
    // J is the centre of a quarter bend from arm to plate. Its arcs of radii 5 and 15 start 5
    // either side of Q, where the arm's two lines end, and finish about 5 either side of s0.
    const P J = s0 + 0.666f * RR * e(BETA - PI / 2);
    arco(J, RR / 3, BETA, BETA + PI / 2);
    arco(J, RR, BETA, BETA + PI / 2);
    const P Q = J + 0.666f * RR * e(BETA);
    const P A = Q + L;
    bilanciere(A, L);
    INK(6);
    mossa(Q - 0.1f * L);
    tratteggio(A + 0.1f * L);
    mossa(O);
    tratteggio(A);
    quota_l(O, A, {RB, -RB}, ang(A), 15, "T");
    quota_a(O, {1.2f * RB, 0}, A, 15, "AT");
    quota_a(A, {A.x + 2 * RR, A.y}, Q, 15, "AB");
    quota_l(Q, K, {Q.x - 4 * RR, Q.y - 4 * RR}, BETA, 3, "D");
  }
}
