#pragma once
// The walk of the node succession that RICALC and TAUGAM repeat every step, taken
// once for a run of the analysis: which nodes are placed, from which neighbour,
// along which vector. The model does not change during a run, so the walk of every
// step would find the same; outside a run the routines walk the succession as ever.
#include "platform/ftable.h"

// Node NODE placed from node FROM along vector VEC, whose sense from FROM to NODE is
// SIGN. GUIDE: TAUGAM takes the node's motion along its guide (at tip E of VEC).
// JOINED: other nodes share the node's position (the PUUG chain).
struct SuccStep {
  int node = 0, from = 0, vec = 0;
  int sign = 0;
  bool guide = false;
  int e = 0;
  bool joined = false;
};

struct SuccWalk {
  int n = 0;           // steps
  bool fails = false;  // after the n steps the walk meets two nodes joined by no vector
  FArray<SuccStep, Dim<1, 310>> step;
};

struct SuccPlan {
  bool active = false;
  SuccWalk ricalc, taugam;  // the two routines match a vector's tip differently
};
inline SuccPlan SUCCPLAN;

// The walk of the current level's model: TIP_ABS matches a vector's end node by its
// magnitude (TAUGAM), else as stored (RICALC).
void SUCC_WALK(SuccWalk& W, bool TIP_ABS);
// The walk a routine takes now: the run's, or W taken anew. Inline: RICALC and TAUGAM
// ask every step.
inline const SuccWalk& SUCC_WALK_NOW(SuccWalk& W, bool TIP_ABS) {
  if (SUCCPLAN.active) return TIP_ABS ? SUCCPLAN.taugam : SUCCPLAN.ricalc;
  SUCC_WALK(W, TIP_ABS);
  return W;
}
// Takes the walks of the current level's model and makes RICALC and TAUGAM use them;
// D1D2D3, NEWPOS and STEEP1_VETTORI take their plans of the run too, and the closure
// equations' and the rates' plans are taken anew at their first use in the run.
void SUCC_PLAN_BEGIN();
// Back to walking the succession, and to the per-vector tests, at each call.
void SUCC_PLAN_END();
