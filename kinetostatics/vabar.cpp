/*
 * Sums a link's angular velocity and acceleration along its chain of dependent vectors and turns
 * them into inertia force and couple. CIN_ASTA finds the vector and node, CIN_VABAR_V walks the
 * chain, and CIN_INERZIE combines both with the position of the centre of mass. The remaining
 * functions are shorter ways into these. Results follow whatever step KINRIS, KINAZ and the node
 * positions hold at the call.
 */
#include "kinetostatics/vabar.h"

#include <cmath>

#include "forces/centres.h"
#include "forces/masse.h"
#include "kinematics/kinstate.h"
#include "model/accessors.h"
#include "model/datab.h"
#include "model/datac.h"
#include "model/estrem.h"

namespace {

// Tested before a vector number is used as an index into DATAC.
bool vettore(int v) { return v >= 1 && v <= KIN_MAXVET; }

// The rate of vector C's own quantity: its unknown (code 2) or its driver (codes 6, 7).
void aggiungi(int c, float& om, float& al) {
  const int k = DATAC.KODE(c);
  if (k == 2) {
    const int u = DATAC.KVETT(1, c);
    if (u >= 1 && u <= KIN_MAXEQ) {
      om += KINRIS.SOLVEL(u);
      al += KINRIS.SOLACC(u);
    }
  } else if (k == 6 || k == 7) {
    const int d = DATAC.NVINP(1, c);
    if (d >= 1 && d <= KIN_MAXDRV) {
      om += KINAZ.VELOC(d);
      al += KINAZ.ACC(d);
    }
  }
}

}  // namespace

CinAsta CIN_ASTA(int LINK) {
  CinAsta a;
  // An invalid link keeps vector 0 and node 0, which later give zero rates and no force.
  if (LINK < 1 || LINK > 75 || LINK > MASSE.NELEM(DATAB.LIVELLO)) return a;
  a.vettore = NVETT(MINORE(MASSE.NP(LINK)), MINORE(MASSE.NP2(LINK)));
  a.np = MINORE(MASSE.NP(LINK));
  return a;
}

void CIN_VABAR_V(int V, float& OMEGA, float& ALPHA) {
  OMEGA = 0.0f;
  ALPHA = 0.0f;
  if (!vettore(V)) return;
  // 3-6. Its own rate.
  const int k = DATAC.KODE(V);
  if (k == 2 || k == 6 || k == 7) aggiungi(V, OMEGA, ALPHA);
  // Codes 2 and 6 are complete with their own rate. Code 4 has added nothing so far and takes all
  // its rotation from the chain.
  if (k != 7 && k != 4) return;
  // 7. The chain of the vectors it depends on; a chain never holds more vectors than
  // the model, which also stops a corrupt cycle.
  int c = V;
  for (int passo = 0; passo < KIN_MAXVET; ++passo) {
    const int d = DATAC.INDDIP(c);
    if (d == 0) return;
    // A positive INDDIP is itself the next vector; a negative one is an index into NVETT2PG, which
    // gives the vector.
    if (d > 0) {
      c = d;
    } else {
      if (-d > KIN_MAXVET) return;
      c = KINSYS.NVETT2PG(-d);
    }
    if (!vettore(c)) return;
    const int kc = DATAC.KODE(c);
    if (kc == 2 || kc == 6) {
      aggiungi(c, OMEGA, ALPHA);
      return;
    }
    // A code 7 link adds its driver and passes on, while codes 2 and 6 end the sum. A code 7
    // vector at 2 rad/s depending on a code 2 vector at 3 rad/s gives 5 rad/s.
    if (kc == 7) {
      aggiungi(c, OMEGA, ALPHA);
      continue;
    }
    if (kc == 4 && DATAC.INDDIP(c) >= 1) continue;
    return;
  }
}

void CIN_VABAR(int LINK, float& OMEGA, float& ALPHA) {
  // 1-2. The vector of the link's two end nodes.
  CIN_VABAR_V(CIN_ASTA(LINK).vettore, OMEGA, ALPHA);
}

namespace {

// G within 0.1 mm of frame hinge N.
bool su_cerniera_a_terra(int N, float xg, float yg) {
  if (N < 1 || N > 300 || DATAB.KOD(N, DATAB.LIVELLO) != 1) return false;
  return std::fabs(xg - DATAB.XSOL(N)) < 1.0e-4f && std::fabs(yg - DATAB.YSOL(N)) < 1.0e-4f;
}

}  // namespace

float F_INERZIA(int LINK, int COMPONENT) {
  const int L = DATAB.LIVELLO;
  if (LINK < 1 || LINK > 75 || LINK > MASSE.NELEM(L)) return 0.0f;
  float xg = 0.0f, yg = 0.0f;
  GETBARABSXY(LINK, xg, yg, true);
  return F_INERZIA_AT(LINK, COMPONENT, xg, yg);
}

float F_INERZIA_AT(int LINK, int COMPONENT, float xg, float yg) {
  float fx = 0.0f, fy = 0.0f, c = 0.0f;
  CIN_INERZIE(LINK, CIN_ASTA(LINK), xg, yg, fx, fy, c);
  return COMPONENT == 1 ? fx : fy;
}

void CIN_INERZIE(int LINK, const CinAsta& ASTA, float xg, float yg, float& FX, float& FY, float& C) {
  FX = FY = C = 0.0f;
  const int L = DATAB.LIVELLO;
  if (LINK < 1 || LINK > 75 || LINK > MASSE.NELEM(L)) return;
  float om = 0.0f, al = 0.0f;
  CIN_VABAR_V(ASTA.vettore, om, al);
  // Subtracting from 0 gives +0 rather than -0 for a link without angular acceleration. The couple
  // is set before the node check, so it does not depend on a valid node.
  C = (0.0f - al) * MASSE.MJ(LINK, L);
  const int P = ASTA.np;
  if (P < 1 || P > 300) return;
  const float dx = xg - DATAB.XSOL(P), dy = yg - DATAB.YSOL(P);
  // The end nodes are tried first, then the secondary ones, until one matches.
  bool fermo = su_cerniera_a_terra(MASSE.NP(LINK), xg, yg) || su_cerniera_a_terra(MASSE.NP2(LINK), xg, yg);
  for (int i = 1; i <= MASSE.NNSEC(LINK) && !fermo; ++i) fermo = su_cerniera_a_terra(MASSE.NS(LINK, i), xg, yg);
  float ax = 0.0f, ay = 0.0f;
  if (!fermo) {
    // a_G = a_P + alpha x r - omega^2 r, with r from P to G. For dx = 0.1 m, dy = 0, omega = 10
    // and alpha = 0, the x term is GAMMAX - 10.
    ax = KINRIS.GAMMAX(P) - al * dy - om * om * dx;
    ay = KINRIS.GAMMAY(P) + al * dx - om * om * dy;
  }
  // With zero acceleration this leaves M times gravity: 2 kg and GRAVY = -9.81 give FY = -19.62 N.
  FX = -(ax - MASSE.GRAVX(L)) * MASSE.M(LINK, L);
  FY = -(ay - MASSE.GRAVY(L)) * MASSE.M(LINK, L);
}

float C_INERZIA(int LINK) {
  const int L = DATAB.LIVELLO;
  if (LINK < 1 || LINK > 75 || LINK > MASSE.NELEM(L)) return 0.0f;
  float om = 0.0f, al = 0.0f;
  CIN_VABAR(LINK, om, al);
  return (0.0f - al) * MASSE.MJ(LINK, L);
}
