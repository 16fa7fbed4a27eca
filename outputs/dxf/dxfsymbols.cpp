/*
 * Turns the nodes, links, drivers and guides of the current level into DXF lines, arcs and
 * numbers. Each symbol is worked out with plane vectors and goes out through linea, percorso, arco
 * and testo, which hand it to the writers of dxf.cpp. Sizes are mostly multiples of DIMSIMB, so
 * RIDIPL_DXF has to set that, and HDXF for the numbers, before it calls in here. The colour is the
 * shared IPENDXF: a symbol sets it before its first entity, and PLOMAN_DXF, PLOCAR_DXF and
 * PATTI2_DXF draw in the colour their caller left.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "graphics/dimsimb.h"
#include "guides/guide.h"
#include "kinematics/solid.h"
#include "laws/leginp.h"
#include "model/accessors.h"
#include "model/datab.h"
#include "model/geometry.h"
#include "outputs/dxf/dxf.h"
#include "outputs/p2.h"

namespace {

constexpr float PIG = 3.1415927f;
constexpr float DUEPI = 2 * PIG;

using outp::dir;
using outp::lung;
using outp::nor;
using outp::P2;

int L() { return DATAB.LIVELLO; }
// A node the level does not hold (a reference that points nowhere) stands at the origin.
P2 nodo(int k) {
  P2 p;
  if (k >= 1 && k <= DATAB.NNODI(DATAB.LIVELLO)) COORD(p.x, p.y, k);
  return p;
}
float ang(P2 a, P2 b) { return ATAN2G(b.y - a.y, b.x - a.x); }
// An angle of 0 comes back as 2 pi, not 0, so arctangent results end up in (0, 2 pi].
float positivo(float a) { return a <= 0 ? a + DUEPI : a; }

void linea(P2 a, P2 b) { PDRAW_DXF(a.x, a.y, b.x, b.y); }
// PDRAW_DXF moves cur to the end of each line, so n points give n - 1 connected lines. A closed
// outline has to repeat its first point, and the list must not be empty.
void percorso(std::initializer_list<P2> pts) {
  const P2* p = pts.begin();
  P2 cur = *p;
  for (++p; p != pts.end(); ++p) {
    PDRAW_DXF(cur.x, cur.y, p->x, p->y);
  }
}
void arco(P2 c, float r, float a, float b) { CERCHIO_DXF(c.x, c.y, r, a, b); }
void cerchio(P2 c, float r) { arco(c, r, 0, 6.2831855f); }
void testo(P2 a, int n) { NODI_DXF(a.x, a.y, n); }
int kod(int k) { return k >= 1 && k <= 300 ? DATAB.KOD(k, L()) : 0; }
bool terra(int k) {
  const int c = kod(k);
  return c == 1 || c == 2 || c == 3 || c == 8 || c == 11;
}

// The reference direction of the slider node s: towards |p| + 1, or |p| - 1 when p < 0.
float riferimento(int p) {
  const int a = std::abs(p);
  return ang(nodo(a), nodo(p > 0 ? a + 1 : a - 1));
}

}  // namespace

void DISEPL2_DXF(int I) {
  IPENDXF = 0;
  const int l = L();
  if (DATAB.KOD(I, l) <= 0 || I == 1) return;
  const float S = DIMSIMB;
  if (DATAB.IPEN(I, l) != 0) {
    const int j = I - 1;
    if (kod(j) != 6 && kod(I) != 6) {
      linea(nodo(I), nodo(j));
    } else {
      const int s = kod(j) == 6 ? j : I, o = s == j ? I : j;
      const int p = DATAB.PUMEC(s, l);
      if (p == 0) {
        linea(nodo(I), nodo(j));
        return;
      }
      const P2 ps = nodo(s), po = nodo(o);
      const float phi = riferimento(p), th = ang(ps, po);
      const float d = std::fabs(phi - th);
      if (d <= 0.01f || std::fabs(DUEPI - d) <= 0.01f || std::fabs(PIG - d) <= 0.01f) {
        const P2 E = po - 3 * S * dir(th), G = E + 2 * S * nor(th), F = ps + 2 * S * nor(th);
        percorso({po, E, G, F, ps});
      } else {
        linea(po, ps);
      }
    }
  }
  const int m = DATAB.ELEM(I, l);
  if (m == 0 || DATAB.IPEN(m, l) == 3) return;
  P2 A = nodo(I);
  if (DATAB.KOD(I, l) == 9) A = 0.5f * (A + nodo(I + 1));
  const int k = IFIRST(m);
  const P2 pk = nodo(k), M = 0.5f * (nodo(m) + pk);
  linea(A, M);
  const float a1 = positivo(ang(M, A)), a2 = positivo(ang(M, pk));
  const float D = a2 - a1;
  if (std::fabs(D) <= 0.001f) return;
  float ini = 0, fin = 0;
  // The mark goes in the acute angle between the branch and the link. With the branch at 30
  // degrees and the first node at 150, D is 120, over 90, so the arc takes the opposite half of
  // the link: from 150 - 180 = -30 to 30, a span of 60.
  if (a2 > a1) {
    if (D > PIG / 2)
      ini = a2 - PIG, fin = a1;
    else
      ini = a1, fin = a2;
  } else {
    if (-D > PIG / 2)
      ini = a1, fin = a2 + PIG;
    else
      ini = a2, fin = a1;
  }
  // Half the shorter arm keeps the arc inside both lines, and 3 S caps it on long ones. The inner
  // arc is left out when its radius would be negative.
  const float r = std::min(std::min(lung(A - M), lung(pk - M)) / 2, 3 * S);
  arco(M, r, ini, fin);
  if (r - S / 2 >= 0) arco(M, r - S / 2, ini, fin);
}

void PATTI2_DXF(float X, float Y, int I) {
  const float S = DIMSIMB;
  const P2 P{X, Y};
  const int p = DATAB.PUMEC(I, L());
  P2 u;
  if (p > 0 && kod(p) == 11) {
    u = {S * float(DATAB.TANGUI(I, L(), 1)), S * float(DATAB.TANGUI(I, L(), 2))};
  } else if (p != 0) {
    // A negative reference uses nodes |p| and |p| - 1.
    const int a = std::abs(p), b = p > 0 ? a + 1 : a - 1;
    const P2 v = nodo(a) - nodo(b);
    const float n = lung(v);
    u = n > 0 ? (S / n) * v : P2{S, 0};
  } else {
    // No reference node: the block runs at 45 degrees.
    u = (S / std::sqrt(2.0f)) * P2{1, 1};
  }
  // With u of length S along the guide and w square to it, the block is two parallel lines, each 4
  // S long and S away from the node; the one on the w side is written in two halves.
  const P2 w{-u.y, u.x};
  linea(P + w, P + w + 2 * u);
  linea(P - w + 2 * u, P - w - 2 * u);
  linea(P + w - 2 * u, P + w);
}

void DISEPL_DXF(int I) {
  const int l = L();
  const int k = DATAB.KOD(I, l);
  if (k <= 0) return;
  const float S = DIMSIMB, r1 = S / 1.5f, r2 = S / 5;
  const P2 P = nodo(I);
  auto cerniera = [&] {
    IPENDXF = 100;
    cerchio(P, r1);
  };
  auto triangolo = [&] {
    IPENDXF = 180;
    percorso({P, {P.x - 1.7f * S, P.y - 3.4f * S}, {P.x + 1.7f * S, P.y - 3.4f * S}, P});
  };
  auto pattino = [&] {
    IPENDXF = 10;
    PATTI2_DXF(P.x, P.y, I);
  };
  switch (k) {
    case 2:
      cerniera(), triangolo(), pattino();
      break;
    case 3:
      triangolo(), pattino();
      break;
    case 4: {
      const int m = DATAB.ELEM(I, l);
      if (m != 0) {
        const float a1 = ang(nodo(m), P), a2 = ang(nodo(m), nodo(m - 1));
        // The node lies in line with the link from m to m - 1, so only a half circle on one side
        // of that link is drawn. The break below leaves the switch, which skips the full circle.
        if (std::fabs(a2 - a1) <= 0.01f) {
          IPENDXF = 100;
          arco(P, r1, a2, a2 + PIG);
          break;
        }
      }
      cerniera();
      break;
    }
    case 5:
      cerniera(), pattino();
      break;
    case 6:
      pattino();
      break;
    case 7:
    case 9:
      IPENDXF = 10;
      cerchio(P, r2);
      break;
    case 8:
      IPENDXF = 180;
      percorso({{P.x + S, P.y + S}, {P.x - S, P.y + S}, {P.x - S, P.y - S}, {P.x + S, P.y - S}, {P.x + S, P.y + S}});
      break;
    case 10:
      break;
    default:  // 1, 11 and above
      cerniera(), triangolo();
      break;
  }
}

void PLOMAN_DXF(float X1, float Y1, float X2, float Y2, int D) {
  const float S = DIMSIMB;
  const P2 P{X1, Y1}, Q{X2, Y2};
  linea(P, Q);
  const float th = ang(P, Q), R = 0.75f * lung(Q - P);
  // The arc reaches about 4 S to each side of the crank line, whatever the crank's length: at R =
  // 4 S the half angle is 45 degrees. The arrowhead sits on its counter-clockwise end.
  const float de = std::atan(4 * S / R);
  arco(P, R, th - de, th + de);
  testo(P + R * dir(th), D);
  const P2 E = P + R * dir(th + de);
  const float h = 1.5f * S;
  percorso({E, E + h * dir(th + de - 0.35f - PIG / 2), E + h * dir(th + de + 0.35f - PIG / 2), E});
}

void PLOCAR_DXF(int D) {
  const int l = L();
  const float S = DIMSIMB;
  const int n1 = LEGINP.NODINP1(D, l), n2 = LEGINP.NODINP2(D, l);
  const P2 p1 = nodo(n1);
  if (n2 <= 0 || lung(p1 - nodo(n2)) < 4 * S) {
    float th = 0;
    if (n2 > 0) {
      const int q = n2 == DATAB.PUMEC(n1, l) ? n2 + 1 : n2 - 1;
      // Without a node q the arrow keeps the direction 0.
      if (q >= 1 && q <= DATAB.NNODI(l))
        th = float(DATAN2G(double(DATAB.YM(q, l)) - DATAB.YM(n2, l), double(DATAB.XM(q, l)) - DATAB.XM(n2, l)));
    }
    const P2 A = p1 + 2 * S * nor(th), B = A + 5 * S * dir(th);
    percorso({p1, A, B});
    const float h = 1.5f * S, w = 0.36397025f * h;
    const P2 C = B - h * dir(th) - w * nor(th), Dd = B - h * dir(th) + w * nor(th);
    percorso({B, C, Dd, B});
    return;
  }
  const P2 p2 = nodo(n2);
  const float th = positivo(ang(p2, p1));
  // Finds the side on which the next link leaves, so that the symbol can go on the other one: with
  // th at 30 degrees and that link at 80, psi is -60. Without a next link a direction 0.1 radians
  // further on stands in for it.
  const float phi = DATAB.IPEN(n1 + 1, l) != 0 ? positivo(ang(p2, nodo(n1 + 1))) : positivo(ang(p2, p1) + 0.1f);
  const float psi = th <= phi ? th - PIG / 2 : th + PIG / 2;
  const P2 f = 2 * S * dir(psi);
  linea(p2, p2 + f);
  linea(p1, p1 + f);
  const P2 U = p2 + f, V = p1 + f;
  const float al = ang(U, V), Ln = lung(V - U), W = std::min(4 * S, Ln / 4);
  // Q is the closed end of the box and M the middle of U-V, where the rod begins inside it. For Ln
  // = 20 S, W is 4 S: the box runs from 8 S to 12 S and the rod from 10 S to V.
  const P2 Q = U + (Ln / 2 - W / 2) * dir(al), M = Q + (W / 2) * dir(al);
  linea(U, Q);
  linea(M, V);
  percorso({Q + W * dir(al) + S * nor(al), Q + S * nor(al), Q - S * nor(al), Q + W * dir(al) - S * nor(al)});
  testo({(U.x + V.x + HDXF) / 2, (U.y + V.y + HDXF) / 2}, D);
}

void PLOINP_DXF(int D) {
  IPENDXF = 200;
  const int l = L();
  const int tipo = LEGINP.ITIPO(D, l);
  const int n1 = LEGINP.NODINP1(D, l), n2 = LEGINP.NODINP2(D, l);
  const float S = DIMSIMB;
  if (tipo == 1) {
    const int c = kod(n1) == 1 ? n1 : n1 - 1, e = c == n1 ? n1 - 1 : n1;
    const P2 P = nodo(c), Q = nodo(e);
    PLOMAN_DXF(P.x, P.y, Q.x, Q.y, D);
    return;
  }
  if (tipo == 2) {
    PLOCAR_DXF(D);
    return;
  }
  if (tipo != 3) return;
  auto minore = [&](int k) { return k >= 1 && k <= DATAB.NNODI(l) ? MINORE(k) : k; };
  const int A = minore(n1), B = minore(n1 - 1), C = minore(n2), E = minore(n2 - 1);
  auto pumec = [&](int k) { return k >= 1 && k <= 300 ? DATAB.PUMEC(k, l) : 0; };
  int O = 0, f = 0, g = 0;
  bool comune = true;
  // The first match wins: a node shared by both links, then a slider of one link that refers to
  // the other, then a node that SOLID_NODO ties to the other link. O becomes the centre of the
  // arc, which runs from the direction of f to that of g.
  if (A == C) O = A, f = E, g = B;
  else if (A == E) O = A, f = C, g = B;
  else if (B == C) O = B, f = E, g = A;
  else if (B == E) O = B, f = C, g = A;
  else if (pumec(n1) == n2 - 1) O = n1, f = n2, g = n1 - 1;
  else if (pumec(n1 - 1) == n2 - 1) O = n1 - 1, f = n2, g = n1;
  else if (pumec(n2) == n1 - 1) O = n2, f = n1, g = n2 - 1;
  else if (pumec(n2 - 1) == n1 - 1) O = n2 - 1, f = n1, g = n2;
  else if (SOLID_NODO(n1, n2)) O = n2, f = n2 - 1, g = n1;
  else if (SOLID_NODO(n1, n2 - 1)) O = n2 - 1, f = n2, g = n1;
  else if (SOLID_NODO(n2, n1)) O = n1, f = n2, g = n1 - 1;
  else if (SOLID_NODO(n2, n1 - 1)) O = n1 - 1, f = n2, g = n1;
  else comune = false;
  if (comune) {
    const P2 po = nodo(O), pf = nodo(f), pg = nodo(g);
    const float Ln = std::min(lung(pf - po), lung(pg - po));
    const float R = 10 * S > Ln ? Ln / 2 : 5 * S;
    float a1 = ang(po, pf), a2 = ang(po, pg);
    if (a1 < 0) a1 += DUEPI;
    if (a2 < 0) a2 += DUEPI;
    // Keeps the arc counter-clockwise and the mean angle inside it: 350 and 20 degrees become -10
    // and 20, which puts the number at 5 instead of 185.
    if (a1 > a2) a1 -= DUEPI;
    arco(po, R, a1, a2);
    testo(po + R * dir((a1 + a2) / 2), D);
    const P2 G = po + R * dir(a2);
    const float h = 10 * S > Ln ? 0.15f * Ln : 1.5f * S;
    percorso({G, G + h * dir(a2 - 0.45f - PIG / 2), G + h * dir(a2 + 0.25f - PIG / 2), G});
    return;
  }
  const int s1 = terra(A) ? B : A, t1 = terra(A) ? A : B;
  const int s2 = terra(E) ? E : C, t2 = terra(E) ? C : E;
  const P2 ps1 = nodo(s1), pt1 = nodo(t1), ps2 = nodo(s2), pt2 = nodo(t2);
  const float L1 = lung(pt1 - ps1), L2 = lung(pt2 - ps2), Ln = std::min(L1, L2);
  // Each radius is tested against the link it is drawn on, but a short one falls back to 0.7 of
  // the shorter of the two: lengths 4 S and 6 S give 2.8 S for both.
  const float R1 = 0.7f * L2 < 5 * S ? 0.7f * Ln : 5 * S;
  const float R2 = 0.7f * L1 < 5 * S ? 0.7f * Ln : 5 * S;
  float t1a = ang(ps1, pt1), t2a = ang(ps2, pt2);
  if (t1a < 0) t1a += DUEPI;
  if (t2a < 0) t2a += DUEPI;
  if (t2a > t1a) t2a -= DUEPI;
  // H is half the turn from the second link to the first, and equal directions count as a full
  // turn. With t1a = 100 and t2a = 20 degrees H is 40: one arc goes from 20 to 30 about ps2, a
  // line crosses over, and the other goes from 80 to 100 about ps1.
  float H = std::fmod(t1a - t2a, DUEPI);
  if (H <= 0) H += DUEPI;
  H /= 2;
  arco(ps2, R1, t2a, t2a + H / 4);
  linea(ps2 + R1 * dir(t2a + H / 4), ps1 + R2 * dir(t1a - H / 2));
  arco(ps1, R2, t1a - H / 2, t1a);
  testo(ps1 + R2 * dir((t2a + t1a + H) / 2), D);
  const P2 G = ps1 + R2 * dir(t1a);
  const float h = 10 * S > R2 ? 0.2f * R2 : 1.5f * S;
  percorso({G, G + h * dir(t1a - 0.45f - PIG / 2), G + h * dir(t1a + 0.25f - PIG / 2), G});
}

void DISEGNA_GUIDE_DXF() {
  IPENDXF = 0;
  for (REC_GUIDA* g = VETTINI_GUIDA(L()); g != nullptr; g = g->SUCC) {
    // Every segment once, from the lower end up (a ring: once round).
    REC_TRATTO* primo = g->TRATTO_INF != nullptr ? g->TRATTO_INF : g->TRATTO_ORIG;
    for (REC_TRATTO* t = primo; t != nullptr;) {
      if (t->TIPO == TIPO_RETTA) {
        linea({t->X1, t->Y1}, {t->X2, t->Y2});
      } else if (t->TIPO == TIPO_ARCO) {
        // The two angles may come in either order, and AMPIEZZA tells which of the two possible
        // arcs is meant. For 0.5 and 6.0 with a width of 0.78, b - a is 5.5 and does not match, so
        // the arc runs through zero, from 6.0 to 6.78.
        const float a = std::min(t->FI1, t->FI2), b = std::max(t->FI1, t->FI2);
        if (std::fabs((b - a) - t->AMPIEZZA) <= 1e-3f)
          arco({t->XC, t->YC}, t->RAGGIO, a, b);
        else
          arco({t->XC, t->YC}, t->RAGGIO, b, a + DUEPI);
      }
      t = t->SUP;
      if (t == primo) break;
    }
  }
}
