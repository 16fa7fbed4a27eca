#include "dynamics/variab.h"

#include "dynamics/dynstate.h"
#include "model/datac.h"

namespace {

// The root of vector j's dependency chain: the first vector whose own link is 0. A
// chain that leaves the table or runs longer than the model stops where it is.
int radice(int j) {
  auto& C = DATAC;
  int r = C.INDDIP(j);
  for (int passi = 0; passi <= C.NUMVET; ++passi) {
    if (r < 1 || r > C.NUMVET || C.INDDIP(r) == 0) break;
    r = C.INDDIP(r);
  }
  return r;
}

}  // namespace

void VARIAB(int& NVAR) {
  auto& C = DATAC;
  auto& D = DINAM;
  NVAR = 0;
  for (int j = 1; j <= C.NUMVET; ++j) {
    const int r = (C.KODE(j) == 4 || C.KODE(j) == 5 || C.KODE(j) == 8) ? radice(j) : 0;
    const int angolo_radice = (r >= 1 && r <= C.NUMVET) ? D.MVAR(2, r) : 0;
    switch (C.KODE(j)) {
      case 2: case 6: case 7:
        D.MVAR(2, j) = ++NVAR;
        break;
      case 3: case 9:
        D.MVAR(1, j) = ++NVAR;
        break;
      case 4:
        D.MVAR(2, j) = angolo_radice;
        break;
      case 5: case 8:
        D.MVAR(1, j) = ++NVAR;
        D.MVAR(2, j) = angolo_radice;
        break;
      default:
        break;
    }
  }
}
