#include "kinematics/nodemotion.h"

#include <cstdlib>
#include <utility>
#include <vector>

#include "app/messages.h"
#include "guides/guide.h"
#include "kinematics/kinstate.h"
#include "kinematics/succession.h"
#include "kinematics/velacc.h"
#include "model/datab.h"
#include "model/datac.h"

namespace {
bool valid_node(int n) { return n >= 1 && n <= MAXNODI; }

// Node NODE moves as node FROM plus the motion along vector V (sense S from FROM to
// NODE); GUIDE: NODE moves along its guide, at the tip E of V.
struct NodeStep {
  int node = 0, from = 0, v = 0, e = 0;
  double s = 0.0;
  bool guide = false;
  KinRates q;  // the rates of V
};

// The walk of TAUGAM for the rates plan ID: its steps, whether it fails after them,
// the nodes that must start at rest (those it reads before it moves them, and those it
// never moves: the walk moves every other one before any reads it), the pairs (n, p)
// of coincident nodes, p taking n's motion, in node order.
struct NodePlan {
  int id = -1;
  bool fails = false;
  std::vector<NodeStep> steps;
  std::vector<int> rest;
  std::vector<std::pair<int, int>> heads;
};

// TAUGAM's walk, taken anew whenever the rates plan is.
NodePlan NODE_PLAN;

void take_node_plan(NodePlan& T, const KinRunPlan& P) {
  const int L = DATAB.LIVELLO;
  const int NN = DATAB.NNODI(L);
  static SuccWalk walk;
  const SuccWalk& W = SUCC_WALK_NOW(walk, true);
  T.id = P.id;
  T.fails = W.fails;
  T.steps.clear();
  T.rest.clear();
  T.heads.clear();
  // moved[n]: node n already has its motion at this point of the walk.
  static bool moved[MAXNODI + 1];
  static bool rest[MAXNODI + 1];
  for (int n = 1; n <= MAXNODI; ++n) moved[n] = rest[n] = false;
  for (int i = 1; i <= W.n; ++i) {
    const SuccStep& t = W.step(i);
    T.steps.push_back({t.node, t.from, t.vec, t.e, double(t.sign), t.guide, P.rates[std::size_t(t.vec)]});
    if (!moved[t.from]) rest[t.from] = true;
    moved[t.node] = true;
  }
  for (int n = 1; n <= NN; ++n)
    if (rest[n] || !moved[n]) T.rest.push_back(n);
  for (int n = 1; n <= NN; ++n) {
    const int p = DATAB.PUUG(n, L);
    if (valid_node(p)) T.heads.push_back({n, p});
  }
}

// Motion of node An from node B along vector v (sense s from B to An); GUIDE: An
// moves along its guide, at the tip e of v.
void node_motion(const KinRates& q, const int* walk, int An, int B, int v, double s, bool guide, int e) {
  auto& V = KINVET;
  auto& R = KINRIS;
  auto& G = GEOGUIDA;

  // Rates of v, the unknowns' accelerations included.
  double om, al, lam, a;
  KIN_RATES(q, walk, true, om, al, lam, a);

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
  // Walk the node succession from the frame: each node takes a known neighbour's
  // motion plus the derivatives of the vector that joins them.
  const KinRunPlan& P = KIN_RUN_PLAN();
  NodePlan& T = NODE_PLAN;
  if (T.id != P.id) take_node_plan(T, P);
  for (int n : T.rest) R.TAUX(n) = R.TAUY(n) = R.GAMMAX(n) = R.GAMMAY(n) = 0.0f;
  const int* walk = P.walk.data();
  for (const NodeStep& t : T.steps) node_motion(t.q, walk, t.node, t.from, t.v, t.s, t.guide, t.e);
  if (T.fails) {
    ERRORE(" ERRORE \"1\" NELLA SUB. \"TAUGAM\"");
    return false;
  }

  // Coincident nodes carry the motion of their chain head.
  for (const auto& [n, p] : T.heads) {
    R.TAUX(p) = R.TAUX(n);
    R.TAUY(p) = R.TAUY(n);
    R.GAMMAX(p) = R.GAMMAX(n);
    R.GAMMAY(p) = R.GAMMAY(n);
  }
  return true;
}
