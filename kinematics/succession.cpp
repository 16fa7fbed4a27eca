/*
 * Turns the node list SN into ordered steps, each placing one non-frame node from a neighbour
 * along the vector that joins them. SUCC_PLAN_BEGIN stores two such walks in SUCCPLAN and raises
 * the active flag, which SUCC_WALK_NOW, KIN_PLAN and KIN_RUN_PLAN test before using stored plans.
 * SUCC_PLAN_END lowers it again.
 */
#include "kinematics/succession.h"

#include <cstdlib>

#include "kinematics/correction.h"
#include "kinematics/driverstep.h"
#include "kinematics/predict.h"
#include "kinematics/system.h"
#include "kinematics/velacc.h"
#include "model/datab.h"
#include "model/datac.h"

namespace {

bool valid_node(int n) { return n >= 1 && n <= MAXNODI; }
bool frame_kind(int k) { return k == 1 || k == 2 || k == 3 || k == 8 || k == 11; }

}  // namespace

void SUCC_WALK(SuccWalk& W, bool tip_abs) {
  auto& C = DATAC;
  const int L = DATAB.LIVELLO;
  W.n = 0;
  W.fails = false;
  for (int k = 2; k <= C.NUMSN; ++k) {
    const int b = C.SN(1, k);
    if (b == 0) break;
    if (!valid_node(b) || frame_kind(DATAB.KOD(b, L))) continue;
    // An entry that opens a new loop has no predecessor there to be placed from.
    if (C.SN(2, k) != C.SN(2, k - 1)) continue;
    // Placed from the following frame node of the same loop, else from the previous node.
    int a = C.SN(1, k - 1);
    if (k + 1 <= C.NUMSN) {
      const int n = C.SN(1, k + 1);
      if (valid_node(n) && frame_kind(DATAB.KOD(n, L)) && C.SN(2, k + 1) == C.SN(2, k)) a = n;
    }
    int j = 0, sign = 0;
    for (int w = 1; w <= C.NUMVET && j == 0; ++w) {
      // For a vector stored as 5 to -7, only the TIP_ABS walk matches: placing 7 from 5 gives sign
      // 1, placing 5 from 7 gives -1.
      const int tip = tip_abs ? std::abs(C.MATEST(2, w)) : C.MATEST(2, w);
      if (C.MATEST(1, w) == b && tip == a) {
        j = w;
        sign = -1;
      } else if (C.MATEST(1, w) == a && tip == b) {
        j = w;
        sign = 1;
      }
    }
    if (j == 0 || !valid_node(a)) {
      W.fails = true;
      return;
    }
    SuccStep& s = W.step(++W.n);
    s.node = b;
    s.from = a;
    s.vec = j;
    s.sign = sign;
    const int code = C.KODE(j);
    const int pm = DATAB.PUMEC(b, L);
    // For code 11, PUMEC is range-checked before it indexes KOD.
    s.guide = pm != 0 && (code == 10 || (code == 11 && valid_node(pm) && DATAB.KOD(pm, L) == KOD_GUIDA));
    s.e = std::abs(C.MATEST(2, j));
    s.joined = valid_node(DATAB.PUUG(b, L));
  }
}

void SUCC_PLAN_BEGIN() {
  SUCC_WALK(SUCCPLAN.ricalc, false);
  SUCC_WALK(SUCCPLAN.taugam, true);
  SUCCPLAN.active = true;
  CORR_PLAN_BEGIN();
  PRED_PLAN_BEGIN();
  DRIVE_PLAN_BEGIN();
  // The closure equations' and the rates' plans are taken at their first use.
  KIN_PLAN_DROP();
  // Left undropped, rates taken in an earlier run would be reused for this one.
  KIN_RUN_PLAN_DROP();
}

void SUCC_PLAN_END() {
  SUCCPLAN.active = false;
  CORR_PLAN_END();
  PRED_PLAN_END();
  DRIVE_PLAN_END();
  KIN_PLAN_DROP();
  KIN_RUN_PLAN_DROP();
}
