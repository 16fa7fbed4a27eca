/*
 * Draws links, joints and drivers as macro commands, each inside the part it has to move with. A
 * routine first selects or creates a part, then sets the colour and draws, and whatever follows
 * lands in that part until another is selected. Node fields are read through helpers that return 0
 * or the origin for nodes outside the level, so neighbours such as I + 1 can be asked for freely.
 * The caller carries one SCENA flag through the link and joint routines, so that the frame part is
 * created once and reopened afterwards. Sizes are multiples of UME10.
 */
#include "outputs/me10/scheme.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "graphics/primitives.h"
#include "laws/leginp.h"
#include "model/accessors.h"
#include "model/datab.h"
#include "model/geometry.h"
#include "outputs/me10/primitives.h"
#include "outputs/p2.h"

namespace {

constexpr float PIG = 3.1415927f;
constexpr float DUEPI = 6.2831855f;

using outp::dir;
using outp::lung;
using outp::nor;
using outp::P2;
P2 medio(P2 a, P2 b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }
float ang(P2 v) { return ATAN2G(v.y, v.x); }
// An angle in (0, 2 pi] and in [0, 2 pi).
float a02(float a) { return a <= 0 ? a + DUEPI : a; }
// Zero stays zero here, whereas a02 turns it into a full turn.
float a02h(float a) { return a < 0 ? a + DUEPI : a; }

int L() { return DATAB.LIVELLO; }
bool nodo_ok(int k) { return k >= 1 && k <= DATAB.NNODI(L()); }
// Fields of a node the level does not hold read as 0; its point is the origin.
int kod(int k) { return nodo_ok(k) ? DATAB.KOD(k, L()) : 0; }
int ipen(int k) { return nodo_ok(k) ? DATAB.IPEN(k, L()) : 0; }
int elem(int k) { return nodo_ok(k) ? DATAB.ELEM(k, L()) : 0; }
int pumec(int k) { return nodo_ok(k) ? DATAB.PUMEC(k, L()) : 0; }
P2 P(int k) {
  P2 p;
  if (nodo_ok(k)) COORD(p.x, p.y, k);
  return p;
}

void move(P2 p) { ME10_MOVEA(p.x, p.y); }
void line(P2 p) { ME10_DRAWA(p.x, p.y); }
void dash(P2 p) { ME10_DASHA(p.x, p.y); }
void arco(P2 c, float r, float a, float b) { ME10_CERCHI(c.x, c.y, r, a, b); }
void cerchio(P2 c, float r) { arco(c, r, 0, DUEPI); }

std::string seg(int m, int n) {
  std::string s;
  GENERA_PARTE(m, n, s);
  return s;
}
// A part line: the keyword and the part's name; empty when there is no part.
std::string riga_parte(const char* chiave, const std::string& nome) {
  return nome.empty() ? std::string() : chiave + nome;
}
void scrivi(const std::string& riga) {
  // An empty line selects nothing, so drawing goes on in the part that was active before.
  if (riga.empty()) return;
  STRINGA = riga + '\0';
  WRITE_STRINGA();
}
void edit(const std::string& n) { scrivi(riga_parte("EDIT_PART ", n)); }
void init(const std::string& n) { scrivi(riga_parte("INIT_PART ", n)); }
void init2(const std::string& n) { scrivi(riga_parte("INIT_PART  ", n)); }
void add(const std::string& n, int m, int f) {
  // A full table only raises the flag. The part is still drawn, but it is missing from the table.
  if (!ADD_PARTE(n, m, f)) PARTI_PIENE = true;
}
void scena(bool& flag) {
  // The first use creates the frame part and later uses reopen it, so the same flag must be passed
  // for all nodes of one drawing.
  if (!flag) {
    init(NOMESCENA);
    flag = true;
  } else {
    edit(NOMESCENA);
  }
}

Mondo mondo() {
  Mondo w;
  SEEDW(w.x1, w.x2, w.y1, w.y2);
  return w;
}
// Node i of kind 4 on the inside of the segment of its link's closing node n.
bool sul_segmento(int i, float& b) {
  // Seen from n, node i and the other end m must lie in the same direction within 0.01 radians,
  // and RISE must then report the point as not outside. The direction b is set even when the
  // answer is false.
  const int n = elem(i), m = n - 1;
  const float a = a02(ang(P(i) - P(n)));
  b = a02(ang(P(m) - P(n)));
  if (std::fabs(a - b) > 0.01f) return false;
  int fuori = 1;
  RISE(P(i).x, P(i).y, P(m).x, P(m).y, P(n).x, P(n).y, fuori, mondo());
  return fuori == 0;
}

// The member parts of a joint: A by its link or its own segments, B by its own
// segments, C by its link or its predecessor's; empty when it has none.
std::string parte_a(int i) {
  // The order of the tests decides: the link the node is attached to wins over the segment that
  // ends at the node, and that one over the segment that starts there.
  if (elem(i) != 0) return seg(elem(i) - 1, elem(i));
  if (ipen(i) == 1) return seg(i - 1, i);
  if (ipen(i + 1) == 1) return seg(i, i + 1);
  return {};
}
std::string parte_b(int i) {
  if (ipen(i) == 1) return seg(i - 1, i);
  if (ipen(i + 1) == 1) return seg(i, i + 1);
  return {};
}
std::string parte_c(int i) {
  int n = elem(i);
  if (n == 0 && ipen(i) == 1) n = elem(i - 1);
  return n >= 1 ? seg(n - 1, n) : std::string();
}

// Connector from node i (for kind 9 from the middle of i, i + 1) to the segment of n.
void connettore(int i) {
  const int n = elem(i);
  if (ipen(n) == 3) return;
  const float U = UME10;
  // The connector belongs to the part of the segment it reaches, so it moves with that link.
  edit(seg(n - 1, n));
  P2 q = P(i);
  move(q);
  if (kod(i) == KOD_DIREZIONE_ASTA) {
    q = medio(P(i), P(i + 1));
    move(q);
  }
  const P2 m = medio(P(n - 1), P(n));
  // When the start already coincides with the middle of the segment there is neither a line nor an
  // angle to draw.
  if (std::fabs(q.x - m.x) <= 0.001f && std::fabs(q.y - m.y) <= 0.001f) return;
  dash(m);
  const float a = a02(ang(q - m)), b = a02(ang(P(n - 1) - m));
  if (std::fabs(b - a) <= 0.001f) return;
  // The arc marks the angle between the connector and the segment. Beyond a quarter turn it is
  // measured to the opposite half of the segment: a = 30 and b = 150 degrees give an arc from -30
  // to 30.
  float s = 0, e = 0;
  if (b > a) {
    if (b - a <= PIG / 2) s = a, e = b;
    else s = b - PIG, e = a;
  } else {
    if (a - b <= PIG / 2) s = b, e = a;
    else s = a, e = b + PIG;
  }
  // The radius is half the shorter arm, at most 3U. With U = 1 and arms of 4 and 10 the arcs have
  // radii 2 and 1.5.
  const float r = std::min(0.5f * std::min(lung(q - m), lung(P(n - 1) - m)), 3 * U);
  arco(m, r, s, e);
  if (r - U / 2 >= 0) arco(m, r - U / 2, s, e);
}

}  // namespace

void ME10_DISE2E(int I, int COL, bool& SCENA) {
  if (kod(I) <= 0 || (ipen(I) <= 0 && elem(I) <= 0)) return;
  const float U = UME10;
  bool sopra = false;
  const int k = kod(I);
  // The part is chosen before the colour and the pen move. For the two direction kinds the line
  // below is drawn into this part, so no new one is created for them.
  if (k == KOD_DIREZIONE_TERRA) {
    scena(SCENA);
  } else if (k == KOD_DIREZIONE_ASTA) {
    const int n = elem(I) >= 1 ? elem(I) : elem(I - 1);
    if (n >= 1) edit(seg(n - 1, n));
  } else if (k == KOD_CERNIERA && elem(I) != 0) {
    float b = 0;
    sopra = sul_segmento(I, b);
  }
  ME10_INK(COL);
  move(P(I));
  // The first node has no predecessor to draw a line to.
  if (I == 1) return;
  if (ipen(I) != 0 && ipen(I) != 3) {
    if (kod(I - 1) == KOD_PATTINO || k == KOD_PATTINO) {
      const std::string s = seg(I - 1, I);
      init2(s);
      add(s, I - 1, I);
      // S is the slider end of the segment and O the other end; if both are sliders, the previous
      // node is taken as S.
      const int S = kod(I - 1) == KOD_PATTINO ? I - 1 : I, O = S == I - 1 ? I : I - 1;
      const int p = pumec(S);
      if (p == 0) {
        line(P(I - 1));
        return;
      }
      const int a = std::abs(p);
      const float g = ang(P(p > 0 ? a + 1 : a - 1) - P(a));
      const float t = ang(P(O) - P(S));
      const float d = std::fabs(g - t);
      // Directions that differ by 0, half a turn or a full turn are parallel, so a straight line
      // would run along the guide.
      if (d <= 0.01f || std::fabs(DUEPI - d) <= 0.01f || std::fabs(PIG - d) <= 0.01f) {
        // The link steps aside instead. With U = 1, S at (0,0) and O at (10,0) it runs (10,0),
        // (7,0), (7,2), (0,2), (0,0).
        const P2 c = P(O) - 3 * U * dir(t);
        move(P(O));
        line(c);
        line(c + 2 * U * nor(t));
        line(P(S) + 2 * U * nor(t));
        line(P(S));
      } else {
        move(P(O));
        line(P(S));
      }
    } else {
      if (k != KOD_DIREZIONE_TERRA && k != KOD_DIREZIONE_ASTA) {
        const std::string s = seg(I - 1, I);
        add(s, I - 1, I);
        init(s);
      }
      line(P(I - 1));
    }
  }
  // A hinge lying on its link's segment already touches it and needs no connector.
  if (!sopra && elem(I) != 0) connettore(I);
}

void ME10_DISE2V(int I, int /*COL*/, bool& SCENA) {
  const int k = kod(I);
  if (k <= 0) return;
  const float U = UME10;
  const P2 p = P(I);
  // The carriage's own part, from its reference node (none without one).
  auto pezzo = [&](int m) {
    // Without a reference node the part selected before stays active and receives the symbol.
    if (!nodo_ok(m)) return;
    const std::string s = seg(m, I);
    init2(s);
    add(s, m, I);
  };
  switch (k) {
    case KOD_CERNIERA_TERRA:
      scena(SCENA);
      ME10_INK(2);
      cerchio(p, U / 1.5f);
      ME10_INK(4);
      ME10_TRIANG(p.x, p.y);
      break;
    case KOD_CARRELLO_TERRA:
      scena(SCENA);
      ME10_INK(4);
      ME10_TRIANG(p.x, p.y);
      // The triangle is already in the frame part. Switching here puts the circle and the rails
      // into the carriage's own part, which can move while the triangle stays.
      pezzo(pumec(I));
      ME10_INK(2);
      cerchio(p, U / 1.5f);
      ME10_INK(1);
      ME10_PATTIN(p.x, p.y, I);
      break;
    case KOD_PATTINO_TERRA:
      scena(SCENA);
      ME10_INK(4);
      ME10_TRIANG(p.x, p.y);
      ME10_INK(1);
      ME10_PATTIN(p.x, p.y, I);
      break;
    case KOD_CERNIERA: {
      ME10_INK(2);
      edit(parte_a(I));
      float b = 0;
      // On a segment only half a circle is drawn, on one side of the line: it starts in the
      // segment's direction b and ends half a turn later.
      if (elem(I) != 0 && sul_segmento(I, b)) arco(p, U / 1.5f, b, b + PIG);
      else cerchio(p, U / 1.5f);
      break;
    }
    case KOD_CARRELLO:
      pezzo(pumec(I));
      ME10_INK(2);
      cerchio(p, U / 1.5f);
      ME10_INK(1);
      ME10_PATTIN(p.x, p.y, I);
      break;
    case KOD_PATTINO:
      edit(parte_b(I));
      ME10_INK(1);
      ME10_PATTIN(p.x, p.y, I);
      break;
    case KOD_NODO:
      edit(parte_a(I));
      ME10_INK(1);
      cerchio(p, U / 5);
      break;
    case KOD_DIREZIONE_TERRA:
      scena(SCENA);
      ME10_INK(4);
      ME10_SQUARE(p.x, p.y);
      break;
    case KOD_DIREZIONE_ASTA:
      edit(parte_c(I));
      ME10_INK(1);
      cerchio(p, U / 5);
      break;
    case 10:
      break;
    default:  // every kind above 10 is drawn as a frame hinge
      if (k > 10) {
        scena(SCENA);
        ME10_INK(2);
        cerchio(p, U / 1.5f);
        ME10_INK(4);
        ME10_TRIANG(p.x, p.y);
      }
      break;
  }
}

void ME10_DISE3(int J) {
  const int l = L();
  const int tipo = LEGINP.ITIPO(J, l);
  const float U = UME10;
  // A driver applied to no link of the level has no part and no symbol.
  const int n1 = LEGINP.NODINP1(J, l);
  // Types other than 2 use the segment from n1 - 1 to n1, so their first node must be at least 2.
  if (n1 < (tipo == 2 ? 1 : 2) || n1 > DATAB.NNODI(l)) return;
  if (tipo == 1) {
    const int n = n1;
    edit(seg(n - 1, n));
    int a = n - 1, b = n;
    // The symbol turns about its first point, so a frame hinge at n is put first.
    if (kod(n) == KOD_CERNIERA_TERRA) std::swap(a, b);
    ME10_DISMAN(P(a).x, P(a).y, P(b).x, P(b).y);
  } else if (tipo == 2) {
    ME10_DISCAR(J);
  } else if (tipo == 3) {
    const int d1 = LEGINP.NODINP1(J, l), d2 = LEGINP.NODINP2(J, l);
    edit(seg(d1 - 1, d1));
    // MINORE brings joined nodes to a common number, which lets the tests below find the shared
    // node c. The free end of the second link becomes e1 and that of the first becomes e2.
    const int a1 = MINORE(d1), b1 = MINORE(d1 - 1), a2 = MINORE(d2), b2 = MINORE(d2 - 1);
    int c = 0, e1 = 0, e2 = 0;
    if (a1 == a2) c = a1, e1 = b2, e2 = b1;
    else if (a1 == b2) c = a1, e1 = a2, e2 = b1;
    else if (b1 == a2) c = b1, e1 = b2, e2 = a1;
    else c = b1, e1 = a2, e2 = a1;
    const P2 pc = P(c);
    const float lm = std::min(lung(P(e1) - pc), lung(P(e2) - pc));
    float r = 5 * U, h = 1.5f * U;
    // Short links shrink the arc and its arrowhead. At lm = 10U both rules give the same sizes, 5U
    // and 1.5U.
    if (lm < 10 * U) r = lm / 2, h = 0.15f * lm;
    const float al1 = a02h(ang(P(e1) - pc)), al2 = a02h(ang(P(e2) - pc));
    // The arc must run with increasing angle, so a start beyond the end goes back one turn: 300 to
    // 60 degrees becomes -60 to 60.
    const float s = al1 <= al2 ? al1 : al1 - DUEPI;
    ME10_INK(6);
    arco(pc, r, s, al2);
    const P2 t = pc + r * dir(al2);
    move(t);
    line(t + h * P2{std::sin(al2 - 0.45f), -std::cos(al2 - 0.45f)});
    line(t + h * P2{std::sin(al2 + 0.25f), -std::cos(al2 + 0.25f)});
    line(t);
  } else {
    return;
  }
  ME10_INK(7);
}

void ME10_DISMAN(float XA, float YA, float XB, float YB) {
  const float U = UME10;
  const P2 a{XA, YA}, b{XB, YB};
  ME10_INK(6);
  move(a);
  line(b);
  const float t = ang(b - a), R = 0.75f * lung(b - a);
  // The arc reaches about 4U to each side of the link when the link is long. A link of zero length
  // gets a quarter turn, which avoids dividing by zero.
  const float d = R > 0 ? std::atan(4 * U / R) : PIG / 2;
  arco(a, R, t - d, t + d);
  const float e = t + d;
  const P2 tip = a + R * dir(e);
  move(tip);
  line(tip + 1.5f * U * P2{std::sin(e - 0.35f), -std::cos(e - 0.35f)});
  line(tip + 1.5f * U * P2{std::sin(e + 0.35f), -std::cos(e + 0.35f)});
  line(tip);
}

void ME10_DISCAR(int J) {
  const int l = L();
  const float U = UME10;
  const int d1 = LEGINP.NODINP1(J, l), d2 = LEGINP.NODINP2(J, l);
  ME10_INK(6);
  // The part of d1's side; a first node of another kind selects none.
  std::string lb;
  const int k1 = kod(d1);
  if ((k1 == KOD_CARRELLO_TERRA || k1 == KOD_CARRELLO) && nodo_ok(pumec(d1)))
    lb = riga_parte("EDIT_PART  ", seg(pumec(d1), d1));
  else if (k1 == KOD_PATTINO) lb = riga_parte("EDIT_PART ", parte_b(d1));
  else if (k1 == KOD_PATTINO_TERRA) lb = riga_parte("EDIT_PART ", NOMESCENA);
  // The cylinder needs a second node at least 4U away; otherwise an arrow is drawn beside the
  // first node.
  if (d2 >= 1 && lung(P(d1) - P(d2)) >= 4 * U) {
    const float t = a02(ang(P(d1) - P(d2)));
    const float f = ipen(d1 + 1) == 0 ? t + 0.1f : a02(ang(P(d1 + 1) - P(d2)));
    // The symbol is set 2U off the line between the nodes, on the side chosen by comparing the two
    // angles: t = 0.5 and f = 0.6 give t - PIG / 2.
    const float psi = t > f ? t + PIG / 2 : t - PIG / 2;
    const P2 o = 2 * U * dir(psi);
    // The second node's side is normally the segment ending at d2. If d2 is the reference node of
    // d1, it is the segment starting there.
    int a = d2 - 1, b = d2;
    if (pumec(d1) == d2) a = d2, b = d2 + 1;
    if (kod(a) == KOD_DIREZIONE_ASTA) b = elem(a), a = b - 1;
    const std::string la = kod(a) == KOD_DIREZIONE_TERRA ? riga_parte("EDIT_PART ", NOMESCENA)
                                                         : riga_parte("EDIT_PART ", seg(a, b));
    // Each short stand-off goes into the part of its own node, so both ends of the cylinder follow
    // their links.
    scrivi(la);
    move(P(d2));
    line(P(d2) + o);
    scrivi(lb);
    move(P(d1));
    line(P(d1) + o);
    const P2 pa = P(d2) + o, pb = P(d1) + o;
    ME10_DISCIL(pa.x, pa.y, pb.x, pb.y, la, lb);
  } else {
    // Without a second node the arrow points along the x axis.
    float al = 0;
    if (d2 >= 1) {
      const int k = d2 == pumec(d1) ? d2 + 1 : d2 - 1;
      al = float(DATAN2G(double(P(k).y) - P(d2).y, double(P(k).x) - P(d2).x));
    }
    scrivi(lb);
    move(P(d1));
    const P2 s = P(d1) + 2 * U * nor(al);
    line(s);
    const P2 t = s + 5 * U * dir(al);
    line(t);
    const float kk = -1.5f * U, w = kk * 0.36397025f;
    line(t + kk * dir(al) + w * nor(al));
    line(t + kk * dir(al) - w * nor(al));
    line(t);
  }
}

void ME10_DISCIL(float XA, float YA, float XB, float YB, const std::string& LINEA, const std::string& LINEB) {
  const float U = UME10;
  const P2 a{XA, YA}, b{XB, YB};
  const float t = ang(b - a), l = lung(b - a);
  // With U = 1 and a length of 20, w is 4: the barrel covers 8 to 12 and the rod of side B starts
  // at 10, inside it.
  const float w = std::min(4 * U, l / 4);
  const P2 m1 = a + (l / 2 - w / 2) * dir(t);
  scrivi(LINEA);
  move(a);
  ME10_INK(6);
  line(m1);
  scrivi(LINEB);
  move(medio(a, b));
  line(b);
  // The barrel goes into side A's part and is left open towards B, so the rod can slide in it when
  // the parts move apart.
  scrivi(LINEA);
  move(m1 + w * dir(t) + U * nor(t));
  line(m1 + U * nor(t));
  line(m1 - U * nor(t));
  line(m1 - U * nor(t) + w * dir(t));
}
