/*
 * Draws the scheme of the current level with pen moves in world coordinates. RIDIPL is the entry:
 * it derives the symbol unit DIMSIMB from the window height, then draws node numbers, links,
 * drivers and node symbols in that order. DISEPL2, PLOINP, PLOMAN, PLOCAR, PATTI2 and DISEPL take
 * their sizes from DIMSIMB, so it has to be set before they are called. The pen position is shared
 * by all of them, and relative strokes start wherever the previous call left it.
 */
#include "outputs/scheme/symbols.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "graphics/dimsimb.h"
#include "graphics/primitives.h"
#include "kinematics/solid.h"
#include "laws/leginp.h"
#include "model/accessors.h"
#include "model/datab.h"
#include "model/geometry.h"
#include "outputs/plotter/plotdraw.h"
#include "outputs/plotter/plotfile.h"
#include "outputs/plotter/plottext.h"

namespace {

constexpr float PI = 3.14159265f;
constexpr float DUE_PI = 6.2831853f;

struct P2 {
  float x = 0, y = 0;
};
P2 operator+(P2 a, P2 b) { return {a.x + b.x, a.y + b.y}; }
P2 operator-(P2 a, P2 b) { return {a.x - b.x, a.y - b.y}; }
P2 operator*(float k, P2 a) { return {k * a.x, k * a.y}; }
float lung(P2 a) { return std::sqrt(a.x * a.x + a.y * a.y); }
float dir(P2 a, P2 b) { return ATAN2G(b.y - a.y, b.x - a.x); }
P2 polare(float a) { return {std::cos(a), std::sin(a)}; }

// Read afresh at each call, so a level change by the plotting loop takes effect at once.
int L() { return DATAB.LIVELLO; }
// The four lookups give 0 for a number outside 1..MAXNODI, so neighbours such as i + 1 can be
// asked for without a test. The coordinate lookup nodo has no such guard.
int kod(int i) { return i >= 1 && i <= MAXNODI ? DATAB.KOD(i, L()) : 0; }
int ipen(int i) { return i >= 1 && i <= MAXNODI ? DATAB.IPEN(i, L()) : 0; }
int pumec(int i) { return i >= 1 && i <= MAXNODI ? DATAB.PUMEC(i, L()) : 0; }
int elem(int i) { return i >= 1 && i <= MAXNODI ? DATAB.ELEM(i, L()) : 0; }
P2 nodo(int i) {
  P2 p;
  COORD(p.x, p.y, i);
  return p;
}
void move(P2 p) { PMOVE(p.x, p.y); }
void draw(P2 p) { PDRAW(p.x, p.y); }
void drawr(P2 d) { PDRWR(d.x, d.y); }
void mover(P2 d) { PMOVR(d.x, d.y); }
bool a_terra(int k) { return k == 1 || k == 2 || k == 3 || k == 8 || k == 11; }
// Lifts a direction of zero or below by one turn: -90 degrees becomes 270, and 0 becomes 360.
float su_giro(float a) { return a <= 0 ? a + DUE_PI : a; }

// A closed arrowhead of size H at T, pointing counter-clockwise along angle A.
void freccia(P2 t, float a, float h, float meno, float piu) {
  move(t);
  // At A = 0 the barbs go to (-h sin meno, -h cos meno) and (h sin piu, -h cos piu): both lie
  // below T, so the tip points up. Unequal angles tilt the head towards the curve.
  draw(t + h * P2{std::sin(a - meno), -std::cos(a - meno)});
  draw(t + h * P2{std::sin(a + piu), -std::cos(a + piu)});
  draw(t);
}

void esagono(P2 p, float d) { CERCH2(p.x, p.y, d / 1.5f, 0.0f, DUE_PI, 6); }

void triangolo(P2 p, float d) {
  // Apex at the node, base 3.4 d wide and 3.4 d lower. The three relative strokes add up to zero,
  // so the outline closes.
  move(p);
  drawr({-1.7f * d, -3.4f * d});
  drawr({3.4f * d, 0});
  drawr({-1.7f * d, 3.4f * d});
  move(p);
}

}  // namespace

// Draws an arc as |N| equal chords from angle A1 to A2, clockwise when A2 is smaller; six chords
// over a full turn make a hexagon. With N = 0 nothing is drawn. The pen ends at the centre, not at
// the end of the arc.
void CERCH2(float XC, float YC, float R, float A1, float A2, int N) {
  const int n = std::abs(N);
  PMOVE(XC + R * std::cos(A1), YC + R * std::sin(A1));
  const float da = n > 0 ? (A2 - A1) / float(n) : 0.0f;
  for (int i = 1; i <= n; ++i) {
    const float a = A1 + float(i) * da;
    PDRAW(XC + R * std::cos(a), YC + R * std::sin(a));
  }
  PMOVE(XC, YC);
}

// Adds one point to a curve. The first call only places the pen and clears FIRST, so the caller
// sets FIRST before each new curve, and the first point gets no mark.
void PTRAC1(float X, float Y, bool& FIRST, bool MARK, std::string_view TEXT) {
  if (FIRST) {
    PMOVE(X, Y);
    FIRST = false;
    return;
  }
  PDRAW(X, Y);
  if (MARK) {
    LABEL(std::string(1, TEXT.empty() ? ' ' : TEXT[0]) + '\0');
    // Puts the pen back on the curve after the label, so that the next segment starts from the
    // point.
    PMOVE(X, Y);
  }
}

void RIDIPL(int, bool NONUM, int PEN) {
  // 1. Symbol unit and number window from the screen's world window.
  float x1, x2, y1, y2;
  SEEDW(x1, x2, y1, y2);
  const float xc = (x1 + x2) / 2, yc = (y1 + y2) / 2;
  // One symbol unit is 1/150 of the window height: a window 300 high gives 2. It is stored even
  // when the level has no nodes.
  DIMSIMB = (y2 - y1) / 150;
  const float d = DIMSIMB;
  // 2.
  const int nn = DATAB.NNODI(L());
  if (nn == 0) return;
  // 3. Node numbers, one per point.
  if (!NONUM) {
    MODTX(0, 0, 2.0f, 0.7f);
    SELEP(6);
    for (int i = 1; i <= nn; ++i) {
      if (DATAB.PUUG(i, L()) != 0) continue;
      const int k = MINORE(i);
      const P2 p = nodo(k);
      // Points outside the window get no number.
      if (p.x < x1 || p.x > x2 || p.y < y1 || p.y > y2) continue;
      move(p);
      // Characters to make room for when the number stands left of its point, 20 page units each:
      // node 12 in the left half with d = 2 is shifted by -44.
      const int n = k <= 9 ? 1 : 2;
      // D counts here as page units: the offset follows the window height.
      const int dx = p.x > xc ? int(2 * d) : int(-2 * d - 20.0f * float(n));
      const int dy = p.y > yc ? int(d) : int(-2 * d);
      PMREL(dx, dy);
      NUMB1(k, k < 10 ? "(i1)" : k < 100 ? "(i2)" : "(i3)");
    }
  }
  // 4. Links.
  SELEP(PEN);
  for (int i = 1; i <= nn; ++i) DISEPL2(i);
  // 5. Drivers.
  if (!NONUM) {
    SELEP(2);
    for (int j = 1; j <= LEGINP.NINP(L()); ++j) PLOINP(j);
  }
  // 6. Node symbols, one per point.
  SELEP(5);
  // Symbols come last, over the links, and once per shared point.
  for (int i = 1; i <= nn; ++i)
    if (MINORE(i) == i) DISEPL(i, NONUM);
}

// Draws what belongs to node I: the piece of link back to node I - 1 when IPEN is nonzero, then,
// if the node is fixed to another link, a tie to the middle of that link with a double arc. Node 1
// is skipped, having no node before it.
void DISEPL2(int I) {
  const float d = DIMSIMB;
  // 1.
  if (kod(I) < 1) return;
  const P2 pi = nodo(I);
  if (I == 1) return;
  move(pi);
  // 2. The piece from node I - 1.
  if (ipen(I) != 0) {
    const int j = I - 1;
    const P2 pj = nodo(j);
    if (kod(I) != KOD_PATTINO && kod(j) != KOD_PATTINO) {
      draw(pj);
    } else {
      // s is the slider end and o the other end; if both are sliders, node I - 1 is taken as the
      // slider.
      const int s = kod(j) == KOD_PATTINO ? j : I;
      const int o = s == j ? I : j;
      const int p = pumec(s);
      if (p == 0) {
        draw(pj);
        return;
      }
      // A positive reference names the guide nodes p and p + 1, a negative one |p| and |p| - 1: -8
      // means nodes 8 and 7.
      const int r1 = p > 0 ? p : -p, r2 = p > 0 ? p + 1 : -p - 1;
      const P2 ps = nodo(s), po = nodo(o);
      const float a1 = dir(nodo(r1), nodo(r2));
      const float a2 = dir(ps, po);
      const float dd = std::fabs(a1 - a2);
      // The piece counts as parallel to the guide when the directions differ by 0, half a turn or
      // a full turn, within 0.01 radians.
      if (dd <= 0.01f || std::fabs(DUE_PI - dd) <= 0.01f || std::fabs(PI - dd) <= 0.01f) {
        // Along the slide: cranked aside, so that it does not cover the rails.
        const P2 u = polare(a2), n = {-std::sin(a2), std::cos(a2)};
        move(po);
        // From the far end 3 d towards the slider, 2 d aside, parallel to the guide until level
        // with the slider, then back onto it.
        draw(po - 3 * d * u);
        draw(po - 3 * d * u + 2 * d * n);
        draw(ps + 2 * d * n);
        draw(ps);
      } else {
        move(po);
        draw(ps);
      }
    }
  }
  // 3. A point fixed to the link that ends at node m.
  const int m = elem(I);
  if (m == 0 || ipen(m) == 3) return;
  P2 a = pi;
  // For this code the tie starts halfway between the node and the next one.
  if (kod(I) == KOD_DIREZIONE_ASTA) a = 0.5f * (pi + nodo(I + 1));
  move(a);
  const P2 pm1 = nodo(m - 1);
  const P2 mid = 0.5f * (nodo(m) + pm1);
  PDSHA(mid.x, mid.y, 10);
  const float b1 = su_giro(dir(mid, a)), b2 = su_giro(dir(mid, pm1));
  // When the tie and the link have the same direction there is no angle to mark.
  if (std::fabs(b2 - b1) <= 0.001f) return;
  float s, e;
  if (b2 > b1) {
    // Past a right angle the arc is taken against the opposite half of the link: b1 = 30 and b2 =
    // 150 degrees give an arc from -30 to 30 degrees instead of one of 120.
    if (b2 - b1 > PI / 2) {
      s = b2 - PI;
      e = b1;
    } else {
      s = b1;
      e = b2;
    }
  } else if (b1 - b2 > PI / 2) {
    s = b1;
    e = b2 + PI;
  } else {
    s = b2;
    e = b1;
  }
  // Half the shorter arm, at most 3 d, so the arc stays within both lines; the second arc runs 0.5
  // d inside it.
  const float r = std::min(0.5f * std::min(lung(mid - a), lung(mid - pm1)), 3 * d);
  CERCH2(mid.x, mid.y, r, s, e, 6);
  CERCH2(mid.x, mid.y, r - 0.5f * d, s, e, 6);
}

// Draws driver J according to its type: 1 as a crank, 2 as a linear actuator, 3 as the relative
// rotation of two links. Other types draw nothing.
void PLOINP(int J) {
  const float d = DIMSIMB;
  const int l = L();
  switch (LEGINP.ITIPO(J, l)) {
    case 1: {
      const int n = LEGINP.NODINP1(J, l);
      // The crank turns about node n when that is the grounded hinge, otherwise about n - 1.
      if (kod(n) == KOD_CERNIERA_TERRA)
        PLOMAN(n, n - 1);
      else
        PLOMAN(n - 1, n);
      break;
    }
    case 2:
      PLOCAR(J);
      break;
    case 3: {
      const int n1 = LEGINP.NODINP1(J, l), n2 = LEGINP.NODINP2(J, l);
      const int a1 = MINORE(n1), b1 = MINORE(n1 - 1), a2 = MINORE(n2), b2 = MINORE(n2 - 1);
      // The joint C and the far points A and B of the two links, by the first rule
      // that applies.
      const int regole[12][4] = {
          {a1 == a2, a1, b2, b1},
          {a1 == b2, a1, a2, b1},
          {b1 == a2, b1, b2, a1},
          {b1 == b2, b1, a2, a1},
          {pumec(n1) == n2 - 1, n1, n2, n1 - 1},
          {pumec(n1 - 1) == n2 - 1, n1 - 1, n2, n1},
          {pumec(n2) == n1 - 1, n2, n1, n2 - 1},
          {pumec(n2 - 1) == n1 - 1, n2 - 1, n1, n2},
          {SOLID_NODO(n1, n2), n2, n2 - 1, n1},
          {SOLID_NODO(n1, n2 - 1), n2 - 1, n2, n1},
          {SOLID_NODO(n2, n1), n1, n2, n1 - 1},
          {SOLID_NODO(n2, n1 - 1), n1 - 1, n2, n1},
      };
      // All twelve conditions are evaluated when the table is built; the order only decides which
      // one wins. Shared joints come first, then a slider of one link riding on the other, then
      // the SOLID_NODO tests.
      for (const auto& g : regole) {
        if (!g[0]) continue;
        const P2 c = nodo(g[1]), a = nodo(g[2]), b = nodo(g[3]);
        const float ll = std::min(lung(a - c), lung(b - c));
        // Below an arm of 10 d the arc and its head shrink with the arm. At 10 d both formulas
        // agree, 5 d and 1.5 d, so there is no jump in size.
        const float r = ll < 10 * d ? 0.5f * ll : 5 * d;
        const float h = ll < 10 * d ? 0.15f * ll : 1.5f * d;
        float aa = dir(c, a), ab = dir(c, b);
        if (aa < 0) aa += DUE_PI;
        if (ab < 0) ab += DUE_PI;
        // Makes the arc run counter-clockwise from A to B: 300 and 40 degrees become -60 and 40,
        // an arc of 100 degrees.
        if (aa > ab) aa -= DUE_PI;
        CERCH2(c.x, c.y, r, aa, ab, 10);
        freccia(c + r * polare(ab), ab, h, 0.45f, 0.25f);
        return;
      }
      // Two separate links: each drawn from its frame side.
      const int s1 = a_terra(kod(b1)) ? b1 : a1, e1 = s1 == b1 ? a1 : b1;
      const int s2 = a_terra(kod(b2)) ? b2 : a2, e2 = s2 == b2 ? a2 : b2;
      const P2 ps1 = nodo(s1), ps2 = nodo(s2);
      const float l1 = lung(nodo(e1) - ps1), l2 = lung(nodo(e2) - ps2), lmin = std::min(l1, l2);
      float g1 = dir(ps1, nodo(e1)), g2 = dir(ps2, nodo(e2));
      if (g1 < 0) g1 += DUE_PI;
      if (g2 < 0) g2 += DUE_PI;
      // Link 2's direction is brought below or level with link 1's, and the angle between them is
      // split, half shown at each link: g1 = 100 and g2 = 40 degrees give 40 to 70 at link 2 and
      // 70 to 100 at link 1.
      const float sigma = g2 > g1 ? g2 - DUE_PI : g2;
      float m = std::fmod(g1 - sigma, DUE_PI);
      if (m <= 0) m += DUE_PI;
      const float half = m / 2;
      // The usual radius is 5 d; if that passes 0.7 of the link's own length, 0.7 of the shorter
      // link is used.
      const float r2 = 5 * d > 0.7f * l2 ? 0.7f * lmin : 5 * d;
      const float r1 = 5 * d > 0.7f * l1 ? 0.7f * lmin : 5 * d;
      CERCH2(ps2.x, ps2.y, r2, sigma, sigma + half, 10);
      draw(ps1 + r1 * polare(sigma + half));
      CERCH2(ps1.x, ps1.y, r1, sigma + half, g1, 10);
      freccia(ps1 + r1 * polare(g1), g1, r1 < 10 * d ? 0.2f * r1 : 1.5f * d, 0.45f, 0.25f);
      break;
    }
    default:
      break;
  }
}

// Draws the bar from pivot P to Q, and across it at three quarters of its length an arc centred on
// P with a counter-clockwise arrowhead.
void PLOMAN(int P, int Q) {
  const float d = DIMSIMB;
  const P2 p = nodo(P), q = nodo(Q);
  move(p);
  draw(q);
  const float th = dir(p, q);
  const float r = 0.75f * lung(q - p);
  // Half the arc's angle, chosen so that the arc reaches about 4 d to either side of the bar: a
  // bar 16 d long gives r = 12 d and about 0.32 radians.
  const float de = std::atan(4 * d / r);
  CERCH2(p.x, p.y, r, th - de, th + de, 6);
  freccia(p + r * polare(th + de), th + de, 1.5f * d, 0.35f, 0.35f);
}

void PLOCAR(int J) {
  const float d = DIMSIMB;
  const int l = L();
  SELEP(5);
  const int na = LEGINP.NODINP1(J, l), nb = LEGINP.NODINP2(J, l);
  const P2 a = nodo(na), b = nodo(nb);
  // Without a second node, or with the two closer than 4 d, there is no room for the actuator, so
  // an arrow is drawn instead.
  if (nb <= 0 || lung(a - b) < 4 * d) {
    // Short form: an arrow along the reference link.
    double phi = 0;
    if (nb > 0) {
      // c is the other node of the reference link: the one after nb if nb is the node named by
      // PUMEC, otherwise the one before. If c is out of range, phi stays 0 and the arrow points
      // along x.
      const int c = nb == pumec(na) ? nb + 1 : nb - 1;
      if (c >= 1 && c <= MAXNODI)
        phi = DATAN2G(double(DATAB.YM(c, l)) - DATAB.YM(nb, l), double(DATAB.XM(c, l)) - DATAB.XM(nb, l));
    }
    const P2 u = polare(float(phi)), n = {-u.y, u.x};
    move(a);
    const P2 t0 = a + 2 * d * n;
    draw(t0);
    const P2 t1 = t0 + 5 * d * u;
    draw(t1);
    // The barbs end 1.5 d behind the tip and about 0.55 d to either side.
    const float k = -1.5f * d, m = 0.36397025f * k;
    draw(t1 + k * u + m * n);
    draw(t1 + k * u - m * n);
    draw(t1);
    return;
  }
  // Long form: the actuator set aside, a rod from A ending in a sleeve from B.
  const float al = dir(b, a);
  // Direction from B to the node after A, used to choose the side. When that node has no link back
  // to A, 0.1 radians is added instead, which normally sets the actuator on the right going from B
  // to A.
  const float ps = ipen(na + 1) == 0 ? al + 0.1f : dir(b, nodo(na + 1));
  const float al1 = su_giro(al), ps1 = su_giro(ps);
  // Offsets the actuator away from that direction: al = 90 and ps = 60 degrees give 180, on the
  // side opposite the neighbour.
  const float nu = al1 > ps1 ? al1 + PI / 2 : al1 - PI / 2;
  const P2 o = 2 * d * polare(nu);
  move(b);
  drawr(o);
  move(a);
  drawr(o);
  const P2 b1 = b + o, a1 = a + o;
  const float ll = lung(a1 - b1);
  // Sleeve length, at most a quarter of the actuator. With ll = 20 d it is 4 d, so the sleeve runs
  // from 8 d to 12 d along the axis and the rod from A ends inside it at 10 d.
  const float w = std::min(4 * d, 0.25f * ll);
  const P2 u = ll > 0 ? (1 / ll) * (a1 - b1) : P2{1, 0};
  const P2 n = {-u.y, u.x};
  move(b1);
  const P2 m1 = b1 + (0.5f * ll - 0.5f * w) * u;
  draw(m1);
  mover(0.5f * w * u);
  draw(a1);
  // Three strokes leave the sleeve open towards A, where the rod enters, and closed on the side of
  // B.
  move(m1 + w * u + d * n);
  drawr(-w * u);
  drawr(-2 * d * n);
  drawr(w * u);
}

void PATTI2(float X, float Y, int I) {
  const float d = DIMSIMB;
  const int p = pumec(I);
  // Slope used when the node has no guide or the guide's two nodes coincide: 45 degrees.
  P2 u = {1 / 1.414f, 1 / 1.414f};
  if (p != 0) {
    // Along the slide: from p+1 to p, or for a negative reference from |p|-1 to |p|.
    const P2 v = p > 0 ? nodo(p) - nodo(p + 1) : nodo(-p) - nodo(-p - 1);
    if (lung(v) > 0) u = (1 / lung(v)) * v;
  }
  const P2 e = d * u, n = {-u.y, u.x};
  const P2 c = {X, Y};
  // Two parallel rails, each 4 d long, lie d to either side of the point. The strokes run half a
  // rail, the whole other rail, then the remaining half, and end where they began.
  move(c + d * n);
  drawr(2 * e);
  mover(-2 * d * n);
  drawr(-4 * e);
  mover(2 * d * n);
  drawr(2 * e);
  move(c);
}

// Draws the symbol for the node's code. NONUM drops the symbols of grounded nodes as well as the
// numbers and drivers left out by RIDIPL; hinges, sliders and plain points are still drawn.
void DISEPL(int I, bool NONUM) {
  const float d = DIMSIMB;
  const int k = kod(I);
  const P2 p = nodo(I);
  switch (k) {
    case KOD_CERNIERA_TERRA:
      if (NONUM) return;
      esagono(p, d);
      triangolo(p, d);
      break;
    case KOD_CARRELLO_TERRA:
      if (NONUM) return;
      esagono(p, d);
      triangolo(p, d);
      PATTI2(p.x, p.y, I);
      break;
    case KOD_PATTINO_TERRA:
      if (NONUM) return;
      triangolo(p, d);
      PATTI2(p.x, p.y, I);
      break;
    case KOD_CERNIERA: {
      const int m = elem(I);
      if (m != 0) {
        const float th = dir(nodo(m), nodo(m - 1));
        // Compares the directions from m to the hinge and from m to m - 1; within 0.01 radians the
        // hinge lies on the link itself.
        if (std::fabs(dir(nodo(m), p) - th) <= 0.01f) {
          // A hinge on its link's axis: half a hexagon.
          CERCH2(p.x, p.y, d / 1.5f, th, th + PI, 6);
          break;
        }
      }
      esagono(p, d);
      break;
    }
    case KOD_CARRELLO:
      esagono(p, d);
      PATTI2(p.x, p.y, I);
      break;
    case KOD_PATTINO:
      PATTI2(p.x, p.y, I);
      break;
    case KOD_NODO:
    case KOD_DIREZIONE_ASTA:
      CERCH2(p.x, p.y, d / 5, 0.0f, DUE_PI, 10);
      break;
    case KOD_DIREZIONE_TERRA:
      if (NONUM) return;
      // A square of side 2 d centred on the node, drawn from its upper right corner.
      move(p + P2{d, d});
      drawr({-2 * d, 0});
      drawr({0, -2 * d});
      drawr({2 * d, 0});
      drawr({0, 2 * d});
      move(p);
      break;
    default:
      // Codes from 11 up without a case of their own get the grounded hinge symbol.
      if (k >= 11 && !NONUM) {
        esagono(p, d);
        triangolo(p, d);
      }
      break;
  }
}
