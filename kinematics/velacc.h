#pragma once
// Velocities and accelerations of the unknowns of a converged position.
#include <vector>

#include "kinematics/kinstate.h"
#include "platform/ftable.h"

// SOLVEL(1..N) and SOLACC(1..N); IER the status of the last linear solution.
void VELOX(int& IER);
// Velocity right-hand side from the driver velocities VEL into RHS (RHS[0] is row 1).
void VETQ(const FArray<float, Dim<1, 40>>& VEL, double* RHS);
// Acceleration right-hand side into RHS; needs SOLVEL of the same position.
void VET2B(double* RHS);

// Angle rates gathered along the dependency walk of vector v: each visited vector
// with a rotary driver adds its driver's velocity (and acceleration when AL is given).
// True when the walk stopped at a vector without a rotary driver.
bool KIN_WALK(int v, double& OM, double* AL);

// Where the rates of a vector come from: its drivers D1 (rotary) and D2 (linear), its
// unknowns KA (angle) and KL (length); OWN: the angle rate is unknown KA's alone (no
// rotary driver, no class); else the rotary drivers met by KIN_WALK are
// KinRunPlan::walk[W0..W1), and WALK_ENDS is KIN_WALK's answer.
struct KinRates {
  int d1 = 0, d2 = 0, ka = 0, kl = 0;
  bool own = false, walk_ends = false;
  int w0 = 0, w1 = 0;
};

// The structure VETQ, VET2B and TAUGAM look up for every vector at every step, taken
// once for a run of the analysis (the model does not change during a run). ID is new
// each time the plan is taken.
struct KinRunPlan {
  int id = 0;
  std::vector<KinRates> rates;  // by vector, 1..NUMVET
  std::vector<int> walk;
};

// The plan of the running analysis (taken at its first call in a run); outside a run,
// one taken now from the model as it stands.
const KinRunPlan& KIN_RUN_PLAN();
// Forgets the run's plan: the next run takes it anew.
void KIN_RUN_PLAN_DROP();

// The rates of a vector (angle rad/s, rad/s^2; length mm/s, mm/s^2) from the drivers and
// SOLVEL, by its record Q and the plan's WALK; the unknowns' accelerations SOLACC join
// them when UNKNOWN_ACC (the acceleration right-hand side takes only the drivers').
inline void KIN_RATES(const KinRates& q, const int* WALK, bool UNKNOWN_ACC, double& OM, double& AL, double& LAM,
                      double& A) {
  const auto& D = KINAZ;
  const auto& R = KINRIS;
  OM = 0.0;
  AL = 0.0;
  if (q.own) {
    OM = R.SOLVEL(q.ka);
    if (UNKNOWN_ACC) AL = R.SOLACC(q.ka);
  } else {
    if (q.d1 >= 1) {
      OM = D.VELOC(q.d1);
      AL = D.ACC(q.d1);
    }
    for (int w = q.w0; w < q.w1; ++w) {
      const int d = WALK[w];
      OM += D.VELOC(d);
      AL += D.ACC(d);
    }
    if (q.walk_ends && q.ka >= 1) {
      OM += R.SOLVEL(q.ka);
      if (UNKNOWN_ACC) AL += R.SOLACC(q.ka);
    }
  }
  LAM = 0.0;
  A = 0.0;
  if (q.d2 >= 1) {
    LAM = D.VELOC(q.d2);
    A = D.ACC(q.d2);
  } else if (q.kl >= 1) {
    LAM = R.SOLVEL(q.kl);
    if (UNKNOWN_ACC) A = R.SOLACC(q.kl);
  }
}
