#include "kinematics/nodemotion.h"

#include <cstdlib>

#include "app/messages.h"
#include "guides/guide.h"
#include "kinematics/kinstate.h"
#include "kinematics/succession.h"
#include "kinematics/velacc.h"
#include "model/datab.h"
#include "model/datac.h"

namespace {
bool valid_node(int n) { return n >= 1 && n <= MAXNODI; }

// Motion of node An from node B along vector v (sense s from B to An); GUIDE: An
// moves along its guide, at the tip e of v.
void node_motion(int An, int B, int v, double s, bool guide, int e) {
  auto& C = DATAC;
  auto& V = KINVET;
  auto& R = KINRIS;
  auto& A = KINAZ;
  auto& G = GEOGUIDA;

  // Rates of v, the unknowns' accelerations included.
  const int d1 = C.NVINP(1, v), d2 = C.NVINP(2, v);
  const int ka = C.KVETT(1, v), kl = C.KVETT(2, v);
  double om = 0.0, al = 0.0;
  if (d1 < 1 && ka >= 1 && C.INDDIP(v) <= 0) {
    om = R.SOLVEL(ka);
    al = R.SOLACC(ka);
  } else {
    if (d1 >= 1) {
      om = A.VELOC(d1);
      al = A.ACC(d1);
    }
    if (KIN_WALK(v, om, &al) && ka >= 1) {
      om += R.SOLVEL(ka);
      al += R.SOLACC(ka);
    }
  }
  double lam = 0.0, a = 0.0;
  if (d2 >= 1) {
    lam = A.VELOC(d2);
    a = A.ACC(d2);
  } else if (kl >= 1) {
    lam = R.SOLVEL(kl);
    a = R.SOLACC(kl);
  }

  if (V.MODULO(v) == 0.0) {
    ERRORE(" Debug: Modulo nullo in Taugam. Un tasto");
    R.TAUX(An) = R.TAUX(B);
    R.TAUY(An) = R.TAUY(B);
    R.GAMMAX(An) = R.GAMMAX(B);
    R.GAMMAY(An) = R.GAMMAY(B);
    return;
  }

  if (guide) {
    // On a guide at rest: along the tangent, plus the normal term on a curve.
    const double T1 = G.TANG(1, e), T2 = G.TANG(2, e);
    const double kap = G.CURVATURA(e);
    R.TAUX(An) = float(lam * T1);
    R.TAUY(An) = float(lam * T2);
    if (kap == 0.0) {
      R.GAMMAX(An) = float(a * T1);
      R.GAMMAY(An) = float(a * T2);
    } else {
      // The signed curvature: kap NORM points to the centre whichever way the arc turns.
      R.GAMMAX(An) = float(kap * lam * lam * G.NORM(1, e) + a * T1);
      R.GAMMAY(An) = float(kap * lam * lam * G.NORM(2, e) + a * T2);
    }
    return;
  }
  const double Lv = V.MODULO(v), X = V.DELTAX(v), Y = V.DELTAY(v);
  R.TAUX(An) = float(R.TAUX(B) + s * (lam * X / Lv - om * Y));
  R.TAUY(An) = float(R.TAUY(B) + s * (lam * Y / Lv + om * X));
  R.GAMMAX(An) = float(R.GAMMAX(B) + s * (-om * om * X - 2.0 * om * lam * Y / Lv - al * Y + a * X / Lv));
  R.GAMMAY(An) = float(R.GAMMAY(B) + s * (-om * om * Y + 2.0 * om * lam * X / Lv + al * X + a * Y / Lv));
}

}  // namespace

bool TAUGAM() {
  auto& R = KINRIS;
  const int L = DATAB.LIVELLO;
  const int NN = DATAB.NNODI(L);
  for (int n = 1; n <= NN; ++n) R.TAUX(n) = R.TAUY(n) = R.GAMMAX(n) = R.GAMMAY(n) = 0.0f;

  // Walk the node succession from the frame: each node takes a known neighbour's
  // motion plus the derivatives of the vector that joins them.
  static SuccWalk walk;
  const SuccWalk& W = SUCC_WALK_NOW(walk, true);
  for (int i = 1; i <= W.n; ++i) {
    const SuccStep& t = W.step(i);
    node_motion(t.node, t.from, t.vec, double(t.sign), t.guide, t.e);
  }
  if (W.fails) {
    ERRORE(" ERRORE \"1\" NELLA SUB. \"TAUGAM\"");
    return false;
  }

  // Coincident nodes carry the motion of their chain head.
  for (int n = 1; n <= NN; ++n) {
    const int p = DATAB.PUUG(n, L);
    if (!valid_node(p)) continue;
    R.TAUX(p) = R.TAUX(n);
    R.TAUY(p) = R.TAUY(n);
    R.GAMMAX(p) = R.GAMMAX(n);
    R.GAMMAY(p) = R.GAMMAY(n);
  }
  return true;
}
