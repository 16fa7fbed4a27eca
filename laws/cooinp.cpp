/*
 * Places the marker of a driver from node coordinates, by one of three constructions chosen by the
 * driver type. Type 1 works from a crank, type 2 from the line between two nodes or from a guide's
 * tangent, and type 3 from the joint between two links. Coordinates are read through COORD for the
 * current level. INCANG stands apart as a plain lookup that gives 0 for any K but 1 and 2.
 */
#include "laws/cooinp.h"

#include <algorithm>
#include <cmath>

#include "kinematics/solid.h"
#include "laws/leginp.h"
#include "model/accessors.h"
#include "model/datab.h"
#include "model/datac.h"
#include "model/geometry.h"

namespace {

constexpr float PI = 3.1415927f;

struct Pt {
  float x = 0, y = 0;
};

Pt P(int n) {
  Pt p;
  COORD(p.x, p.y, n);
  return p;
}
float dist(Pt a, Pt b) { return std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y)); }
float dir(Pt a, Pt b) { return ATAN2G(b.y - a.y, b.x - a.x); }

bool frame_or_guide(int n) {
  const int k = DATAB.KOD(n, DATAB.LIVELLO);
  return k == 1 || k == 2 || k == 3 || k == 8 || k == 11;
}

}  // namespace

int INCANG(int K) { return (K == 1 || K == 2) ? DATAC.KVETT(K, 2) : 0; }

void COOINP(int I, float& X, float& Y, float U) {
  const int L = DATAB.LIVELLO;
  const int type = LEGINP.ITIPO(I, L);
  const int n1 = LEGINP.NODINP1(I, L), n2in = LEGINP.NODINP2(I, L);
  if (type == 1) {
    // Three quarters along the crank from its pivot, turned off it by about 4u.
    int a = n1 - 1, b = n1;
    // Radius and angle are measured from A, so the node with code 1 has to come first when it is
    // n1.
    if (DATAB.KOD(n1, L) == 1) std::swap(a, b);
    const Pt A = P(a), B = P(b);
    const float phi = dir(A, B), r = 0.75f * dist(A, B);
    // With U = 1 and a crank of 16, r is 12 and delta is atan(4/12), about 0.32 rad.
    const float delta = std::atan(4.0f * U / r);
    X = A.x + r * std::cos(phi + delta);
    Y = A.y + r * std::sin(phi + delta);
  } else if (type == 2) {
    const int nv = LEGINP.NVET(I, L);
    // The range test comes first because nv indexes KODE.
    const bool vec_on_guide = nv >= 1 && nv <= 204 && DATAC.KODE(nv) == 11;
    const int N2 = vec_on_guide ? DATAB.PUMEC(n1, L) : n2in;
    const Pt p1 = P(n1);
    if (N2 >= 1 && N2 <= 300 && DATAB.KOD(N2, L) == 11) {
      // Along a guide: five units ahead in the sense of travel, two to its right.
      const float tx = U * float(n2in) * float(DATAB.TANGUI(n1, L, 1));
      // n2in acts here as a factor on the tangent. With U = 1 and tangent (1, 0), n2in = 1 puts
      // the marker at p1 + (5, -2) and n2in = -1 at p1 + (-5, 2).
      const float ty = U * float(n2in) * float(DATAB.TANGUI(n1, L, 2));
      X = p1.x + 5.0f * tx + 2.0f * ty;
      Y = p1.y + 5.0f * ty - 2.0f * tx;
      return;
    }
    const Pt p2 = P(N2);
    const float len = dist(p1, p2);
    // Nodes this close may coincide and give no direction, so it is taken from p2 to a
    // neighbouring node, and the marker stands 2U from p1 at right angles to it.
    if (len < 4.0f * U) {
      const int k = (N2 == DATAB.PUMEC(n1, L)) ? N2 + 1 : N2 - 1;
      const Pt pk = P(k);
      const double th = DATAN2G(double(pk.y) - p2.y, double(pk.x) - p2.x);
      X = p1.x + 2.0f * U * float(-std::sin(th));
      Y = p1.y + 2.0f * U * float(std::cos(th));
    } else {
      const float phi1 = dir(p2, p1);
      const bool joined = n1 + 1 <= 300 && DATAB.IPEN(n1 + 1, L) != 0;
      const float phi2 = joined ? dir(p2, P(n1 + 1)) : phi1 + 0.1f;
      float a1 = phi1, a2 = phi2;
      if (a1 <= 0.0f) a1 += 2.0f * PI;
      if (a2 <= 0.0f) a2 += 2.0f * PI;
      // psi is square to the line, on a side picked by comparing the two angles: a1 = 1.0 and a2 =
      // 1.1 give a1 - pi/2, away from a2.
      const float psi = (a1 > a2) ? a1 + PI / 2.0f : a1 - PI / 2.0f;
      // Half of what remains after a gap of 4U or a quarter of the length. With U = 1, len = 20
      // gives (20 - 4) / 2 = 8 and len = 8 gives (8 - 2) / 2 = 3.
      const float m = (len - std::min(4.0f * U, len / 4.0f)) / 2.0f;
      X = p2.x + 2.0f * U * std::cos(psi) + m * std::cos(phi1);
      Y = p2.y + 2.0f * U * std::sin(psi) + m * std::sin(phi1);
    }
  } else if (type == 3) {
    const int N1 = n1, N2 = n2in;
    const int A = MINORE(N1), Am = MINORE(N1 - 1), B = MINORE(N2), Bm = MINORE(N2 - 1);
    auto pumec = [&](int n) { return (n >= 1 && n <= 300) ? DATAB.PUMEC(n, L) : 0; };
    int J = 0, Q = 0, R = 0;
    // The first match wins, so the order of the tests matters. J becomes the joint, R the end
    // towards which the marker is moved, and Q serves only to limit the distance.
    if (A == B) { J = A; Q = Bm; R = Am; }
    else if (A == Bm) { J = A; Q = B; R = Am; }
    else if (Am == B) { J = Am; Q = Bm; R = A; }
    else if (Am == Bm) { J = Am; Q = B; R = A; }
    else if (pumec(N1) == N2 - 1) { J = N1; Q = N2; R = N1 - 1; }
    else if (pumec(N1 - 1) == N2 - 1) { J = N1 - 1; Q = N2; R = N1; }
    else if (pumec(N2) == N1 - 1) { J = N2; Q = N1; R = N2 - 1; }
    else if (pumec(N2 - 1) == N1 - 1) { J = N2 - 1; Q = N1; R = N2; }
    else if (SOLID_NODO(N1, N2)) { J = N2; Q = N2 - 1; R = N1; }
    else if (SOLID_NODO(N1, N2 - 1)) { J = N2 - 1; Q = N2; R = N1; }
    else if (SOLID_NODO(N2, N1)) { J = N1; Q = N2; R = N1 - 1; }
    else if (SOLID_NODO(N2, N1 - 1)) { J = N1 - 1; Q = N2; R = N1; }
    if (J != 0) {
      // On the first link, next to the joint.
      const float d = std::min(dist(P(J), P(Q)), dist(P(J), P(R)));
      // Both forms give 5U at d = 10U, so the marker does not jump there, and it stays between the
      // joint and the end of a short link.
      const float h = d < 10.0f * U ? d / 2.0f : 5.0f * U;
      const float phi = dir(P(J), P(R));
      X = P(J).x + h * std::cos(phi);
      Y = P(J).y + h * std::sin(phi);
    } else {
      // With no joint found the marker stays on the first pair, starting from Am if its code
      // passes frame_or_guide, otherwise from A.
      int a = A, b = Am, c = B, e = Bm;
      if (frame_or_guide(Am)) std::swap(a, b);
      if (frame_or_guide(Bm)) std::swap(c, e);
      const float d = std::min(dist(P(a), P(b)), dist(P(c), P(e)));
      const float h = d < 10.0f * U ? d / 2.0f : 5.0f * U;
      const float phi = dir(P(a), P(b));
      X = P(a).x + h * std::cos(phi);
      Y = P(a).y + h * std::sin(phi);
    }
  }
}
