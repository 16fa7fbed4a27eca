#include "kinematics/unknowns.h"

#include "kinematics/kinstate.h"
#include "model/datac.h"

// KVETT(1,v) angle unknown, KVETT(2,v) length (or guide position) unknown of vector v.
// Numbers run from 1 in vector order; a dependency class shares its root's angle.
void SKVETT() {
  auto& C = DATAC;
  auto& S = KINSYS;
  S.VETTPATTIN.fill(0);

  // Pass 1: own unknowns.
  int K = 0;
  for (int v = 1; v <= C.NUMVET; ++v) {
    C.KVETT(1, v) = 0;
    C.KVETT(2, v) = 0;
    const int code = C.KODE(v);
    const int dip = C.INDDIP(v);
    if (code == 2 && dip == 0) {
      C.KVETT(1, v) = ++K;
    } else if (code == 3 || code == 5 || code == 10) {
      C.KVETT(2, v) = ++K;
    } else if (code == 4 && dip < 0) {
      // The link carried by a slider on a guide gets an angle unknown of its own.
      for (int o = 1; o <= C.NUMVET; ++o) {
        if (S.NVETT2PG(o) == v) {
          C.KVETT(1, v) = ++K;
          if (dip >= -300) S.VETTPATTIN(dip) = K;
          break;
        }
      }
    }
  }

  // Pass 2: shared angles, by walking the dependency chain to its root. A root that
  // names itself (a driven class) or a chain longer than the model ends with no unknown.
  for (int v = 1; v <= C.NUMVET; ++v) {
    const int code = C.KODE(v);
    if (code == 1 || code == 3 || code == 6 || code == 9 || code == 11) continue;
    int j = v;
    for (int steps = 0;; ++steps) {
      const int dip = C.INDDIP(j);
      if (dip == 0 && C.KODE(j) == 2) {
        C.KVETT(1, v) = C.KVETT(1, j);
        break;
      }
      if (dip > 0) {
        if (dip == j || dip > C.NUMVET || steps > C.NUMVET) {
          C.KVETT(1, v) = 0;
          break;
        }
        j = dip;
        continue;
      }
      C.KVETT(1, v) = dip >= -300 ? S.VETTPATTIN(dip) : 0;
      break;
    }
  }
}
