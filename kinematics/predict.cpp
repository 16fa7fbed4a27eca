#include "kinematics/predict.h"

#include <cmath>
#include <cstdlib>

#include "guides/geometry.h"
#include "guides/guide.h"
#include "kinematics/correction.h"
#include "kinematics/kinstate.h"
#include "laws/leginp.h"
#include "model/datab.h"
#include "model/datac.h"
#include "model/geometry.h"

// Each unknown moves by s = v h + a h^2 / 2; angles and lengths are extrapolated,
// not node coordinates.
void NEWPOS() {
  auto& C = DATAC;
  auto& V = KINVET;
  auto& R = KINRIS;
  const int L = DATAB.LIVELLO;
  const float h = LEGINP.PASSO(L);
  for (int v = 1; v <= C.NUMVET; ++v) {
    const int code = C.KODE(v);
    // A link carried by a slider on a guide (negative INDDIP) turns with its own angle
    // unknown like any other: left behind, its angle would part from the guide tangent
    // for good, the tangency row holding rates only.
    if (code == 1 || code == 6 || code == 9 || code == 11) continue;
    const int a = C.KVETT(1, v), b = C.KVETT(2, v);
    if (a == 0 && b == 0) continue;
    float dA = 0.0f, dL = 0.0f;
    if (a >= 1) {
      dA = (0.5f * R.SOLACC(a) * h + R.SOLVEL(a)) * h;
      V.MATINC(1, v) = dA;
    }
    if (b >= 1) {
      dL = (0.5f * R.SOLACC(b) * h + R.SOLVEL(b)) * h;
      V.MATINC(2, v) = dL;
    }
    const int e = std::abs(C.MATEST(2, v));
    if (code == 10) {
      const int g = (e >= 1 && e <= MAXNODI) ? DATAB.PUMEC(e, L) : 0;
      if (!SET_GUIDA_PATTINO(g, e)) continue;
      int out = 0;
      TROVA_ASCISSA(V.SVETT(v), 1.0f, out);
      const float s = float(double(V.SVETT(v)) + V.MATINC(2, v));
      TROVA_ASCISSA(s, float(V.MATINC(2, v)), out);
      GEO_GUIDA(s, e, out);
      V.SVETT(v) = s;
      const int f = C.MATEST(1, v);
      V.DELTAX(v) = double(GEOGUIDA.XP(e)) - double(DATAB.XM(f, L));
      V.DELTAY(v) = double(GEOGUIDA.YP(e)) - double(DATAB.YM(f, L));
      V.MODULO(v) = std::sqrt(V.DELTAX(v) * V.DELTAX(v) + V.DELTAY(v) * V.DELTAY(v));
      continue;
    }
    const double th = KIN_ATAN2(v, V.DELTAY(v) * V.MODULO(v), V.DELTAX(v) * V.MODULO(v)) + double(dA);
    const double len = V.MODULO(v) + double(dL);
    V.DELTAX(v) = std::cos(th) * len;
    V.DELTAY(v) = std::sin(th) * len;
    V.MODULO(v) = len;
    if (len != 0.0)
      V.MODULO(v) = std::sqrt(V.DELTAX(v) * V.DELTAX(v) + V.DELTAY(v) * V.DELTAY(v)) * len / std::fabs(len);
  }
}
