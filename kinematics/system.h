#pragma once
// The kinematic system: reference geometry, closure sums and residuals.
#include <vector>

#include "kinematics/kinstate.h"
#include "kinematics/succession.h"
#include "platform/ftable.h"

using VetArray = FArray<double, Dim<1, 204>>;

// Column c of JAC as a plain array (F[0] is row 1).
inline double* JAC_COL(int c) { return &KINSYS.JAC(1, c); }
// Reference lengths and angles of the start geometry (MODULO_I, ANGOLO_I).
void RICORD(VetArray& DETAX0, VetArray& DETAY0);
// Closure sums into F(1..2 NUMLOOP) and the slider-on-guide entries (F[0] is F(1)).
void TELAIO(double* F);
// Right-hand side in column N+1 from the sums just written there; RESMAX the largest
// absolute residual. Also the gear entries and the step's increments SPOSTINGR.
void RICRES(const double* TEL0, double& RESMAX);

// What the model fixes of the closure equations, taken once for a run of the analysis
// (while the node succession's walk is planned, the model cannot change): the nonzero
// loop signs, the sliders on guides, the vectors with unknowns and the first vector of
// each unknown, every list in the order the full tables are walked.
struct KinPlan {
  struct Term {
    int v;     // vector (or loop, in a vector's list)
    double m;  // its sign in the loop
  };
  struct Slider {
    int o, r, w, e;  // guide vector, equation, link vector, guide node
    bool free;       // a free slider on a guide: the angle residual
  };
  struct Vec {
    int v, a, b, e;      // vector, angle and length unknowns, tip node
    bool on_guide;       // tip moved along a guide
    int first, last;     // its loops: vec_terms[first .. last - 1]
  };
  bool valid = false;
  int neq = 0, ng = 0;               // equations (KIN_NEQ), gears of the level
  std::vector<int> loop_start;       // loop i: loop_terms[loop_start[i - 1] .. loop_start[i] - 1]
  std::vector<Term> loop_terms;      // by loop, then vector
  std::vector<Slider> sliders;       // by guide vector
  std::vector<Vec> vecs;             // by vector
  std::vector<Term> vec_terms;       // by vector, then loop
  std::vector<int> first_angle, first_length;  // the first vector of each unknown
};
inline KinPlan KINPLAN;
// Takes the plan of the current level's model.
void KIN_PLAN_TAKE();
// The plan of the run under way (taken at its first use), or nullptr outside a run.
inline const KinPlan* KIN_PLAN() {
  if (!SUCCPLAN.active) {
    KINPLAN.valid = false;
    return nullptr;
  }
  if (!KINPLAN.valid) KIN_PLAN_TAKE();
  return &KINPLAN;
}
// Forgets the plan: the next run takes it anew.
inline void KIN_PLAN_DROP() { KINPLAN.valid = false; }
